#pragma once

#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "renderer/CCTrianglesCommand.h"
#include "renderer/ccRendererTypes.h"

#include <string>

namespace cocos2d {

class SpriteFrame;
class Texture2D;

// A textured quad: a rectangle of a texture stretched over the content size (which starts as
// the rectangle's untrimmed size). Anchor point (0.5, 0.5). Without a texture rectangle of its
// own a sprite shows nothing; a rectangle without a texture shows plain colour.
class Sprite : public Node {
public:
    static Sprite* create();
    static Sprite* create(const std::string& filename);
    static Sprite* create(const std::string& filename, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* spriteFrame);

    bool init() override;
    virtual bool initWithFile(const std::string& filename);
    virtual bool initWithFile(const std::string& filename, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* spriteFrame);

    // Null shows plain colour over the texture rectangle.
    virtual void setTexture(Texture2D* texture);
    virtual void setTexture(const std::string& filename);
    virtual Texture2D* getTexture() const { return _texture; }

    virtual void setTextureRect(const Rect& rect);
    virtual void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }

    virtual void setSpriteFrame(SpriteFrame* spriteFrame);
    // A new frame describing what the sprite shows now.
    virtual SpriteFrame* getSpriteFrame() const;
    virtual bool isFrameDisplayed(SpriteFrame* frame) const;

    void setFlippedX(bool flippedX);
    bool isFlippedX() const { return _flippedX; }
    void setFlippedY(bool flippedY);
    bool isFlippedY() const { return _flippedY; }

    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    const BlendFunc& getBlendFunc() const { return _blendFunc; }

    const V3F_C4B_T2F_Quad& getQuad() const { return _quad; }
    // Where the kept rectangle of a trimmed frame starts inside the content (before stretching).
    const Vec2& getOffsetPosition() const { return _offsetPosition; }

    void setContentSize(const Size& size) override;
    void setOpacityModifyRGB(bool modify) override;
    bool isOpacityModifyRGB() const override { return _opacityModifyRGB; }

    void setGLProgram(GLProgram* program) override;
    GLProgram* getGLProgram() const override;
    void setGLProgramState(GLProgramState* state) override;
    GLProgramState* getGLProgramState() const override { return _glProgramState; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    template <class Init>
    static Sprite* createWith(Init init);

    Sprite();
    ~Sprite() override;

    void updateColor() override;
    void updateBlendFunc();
    // Offset, texture coordinates and vertices from the rectangle, flips and content size.
    void updateQuad();
    void updateVertices();

    Texture2D* _texture = nullptr;
    GLProgramState* _glProgramState = nullptr;
    BlendFunc _blendFunc = BlendFunc::ALPHA_PREMULTIPLIED;
    // The quad's colours and the flags after it change or are compared every frame: one line
    // fewer when they sit together.
    V3F_C4B_T2F_Quad _quad;
    bool _flippedX = false;
    bool _flippedY = false;
    bool _opacityModifyRGB = false;
    Rect _rect;
    bool _rectRotated = false;
    Size _untrimmedSize;
    Vec2 _unflippedOffsetPositionFromCenter;
    Vec2 _offsetPosition;
    TrianglesCommand _trianglesCommand;
};

} // namespace cocos2d
