#pragma once

#include "2d/CCNode.h"
#include "base/ccTypes.h"
#include "renderer/CCCustomCommand.h"
#include "renderer/CCGroupCommand.h"
#include "renderer/CCTexture2D.h"

namespace cocos2d {

class Image;
class Sprite;

// An off-screen picture. Between begin() and end(), visited nodes draw into the texture instead of
// the screen; the drawing happens when the renderer renders, in the order it was queued. The
// texture is shown by the render texture's sprite (a child, flipped vertically, premultiplied
// alpha), which is all that visiting the render texture itself draws.
//
// Projection inside begin/end: by default the current projection scaled so that one point of the
// win size is one texel (a node at (x, y) lands on texel (x, y)); with keepMatrix, unchanged.
class RenderTexture : public Node {
public:
    // Sizes from 1 to Texture2D::MAX_SIDE. depthStencilFormat 0 for none, else a GL depth or
    // stencil format (GL_DEPTH24_STENCIL8 = 0x88F0); any of them gives depth and 8 stencil bits.
    static RenderTexture* create(int width, int height,
                                 Texture2D::PixelFormat format = Texture2D::PixelFormat::RGBA8888,
                                 unsigned int depthStencilFormat = 0);

    bool initWithWidthAndHeight(int width, int height, Texture2D::PixelFormat format,
                                unsigned int depthStencilFormat = 0);

    virtual void begin();
    virtual void beginWithClear(float r, float g, float b, float a);
    virtual void beginWithClear(float r, float g, float b, float a, float depthValue);
    virtual void beginWithClear(float r, float g, float b, float a, float depthValue, int stencilValue);
    virtual void end();
    // begin with a clear of the colour, then end.
    void clear(float r, float g, float b, float a);
    void clearDepth(float depthValue);
    void clearStencil(int stencilValue);

    // The pixels as they are now (after the renderer drew), rows top first unless flipImage is
    // false. The caller releases it. The null backend gives transparent pixels.
    Image* newImage(bool flipImage = true);

    Sprite* getSprite() const { return _sprite; }
    void setSprite(Sprite* sprite);
    void setKeepMatrix(bool keepMatrix) { _keepMatrix = keepMatrix; }
    bool isKeepMatrix() const { return _keepMatrix; }

    // Values that begin() clears with, for the buffers named by setClearFlags.
    void setClearColor(const Color4F& color) { _clearColor = color; }
    const Color4F& getClearColor() const { return _clearColor; }
    void setClearDepth(float depth) { _clearDepth = depth; }
    float getClearDepth() const { return _clearDepth; }
    void setClearStencil(int stencil) { _clearStencil = stencil; }
    int getClearStencil() const { return _clearStencil; }
    // backend::ClearFlags bits that begin() applies on its own (default none).
    void setClearFlags(unsigned int flags) { _clearFlags = flags; }
    unsigned int getClearFlags() const { return _clearFlags; }

    Texture2D* getTexture() const { return _texture; }
    backend::Handle getRenderTarget() const { return _target; }
    int getPixelsWide() const { return _width; }
    int getPixelsHigh() const { return _height; }

    // Draws the sprite only; other children are what gets drawn into the texture.
    void visit(Renderer* renderer, const Mat4& parentTransform, uint32_t parentFlags) override;

protected:
    RenderTexture() = default;
    ~RenderTexture() override;

    void beginWithFlags(unsigned int flags, const Color4F& color, float depth, int stencil);
    Mat4 textureProjection() const;

    Texture2D* _texture = nullptr;
    backend::Handle _target = 0;
    int _width = 0;
    int _height = 0;
    Sprite* _sprite = nullptr;
    bool _keepMatrix = false;
    bool _begun = false;
    Color4F _clearColor = Color4F(0, 0, 0, 0);
    float _clearDepth = 1.0f;
    int _clearStencil = 0;
    unsigned int _clearFlags = 0;
    GroupCommand _groupCommand;
    CustomCommand _beginCommand;
    CustomCommand _clearCommand;
    CustomCommand _endCommand;
};

} // namespace cocos2d
