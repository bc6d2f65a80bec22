#pragma once

#include "2d/CCLayer.h"
#include "renderer/CCTrianglesCommand.h"
#include "renderer/ccRendererTypes.h"

namespace cocos2d {

/**
 * A layer filled with one colour. It cascades nothing by default; its displayed colour and
 * opacity (with the parents' when they cascade) give the four corner colours of its quad.
 */
class LayerColor : public Layer {
public:
    LayerColor() = default;
    ~LayerColor() override;

    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void changeWidth(float width);
    void changeHeight(float height);
    void changeWidthAndHeight(float width, float height);
    void setContentSize(const Size& size) override;

    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }

    /** Corners in node space: bottom-left, bottom-right, top-left, top-right. */
    const Vec2* getSquareVertices() const { return _squareVertices; }
    /** Corner colours in the order of the vertices. */
    const Color4F* getSquareColors() const { return _squareColors; }

    void setGLProgram(GLProgram* program) override;
    GLProgram* getGLProgram() const override;
    void setGLProgramState(GLProgramState* state) override;
    GLProgramState* getGLProgramState() const override { return _glProgramState; }

    void draw(Renderer* renderer, const Mat4& transform, uint32_t flags) override;

protected:
    void updateColor() override;

    BlendFunc _blendFunc = BlendFunc::ALPHA_NON_PREMULTIPLIED;
    Vec2 _squareVertices[4];
    Color4F _squareColors[4];
    GLProgramState* _glProgramState = nullptr;
    V3F_C4B_T2F _vertices[4];
    TrianglesCommand _command;
};

} // namespace cocos2d
