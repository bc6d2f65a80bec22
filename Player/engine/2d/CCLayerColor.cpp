#include "2d/CCLayerColor.h"

#include "base/CCDirector.h"
#include "base/ccMacros.h"
#include "renderer/CCGLProgram.h"
#include "renderer/CCGLProgramState.h"
#include "renderer/CCRenderer.h"

namespace cocos2d {

LayerColor::~LayerColor()
{
    CC_SAFE_RELEASE(_glProgramState);
}

LayerColor* LayerColor::create()
{
    return createAutoreleased<LayerColor>([](LayerColor* layer) { return layer->init(); });
}

LayerColor* LayerColor::create(const Color4B& color)
{
    return createAutoreleased<LayerColor>([&color](LayerColor* layer) { return layer->initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height)
{
    return createAutoreleased<LayerColor>([&](LayerColor* layer) { return layer->initWithColor(color, width, height); });
}

bool LayerColor::init()
{
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color)
{
    const Size size = Director::getInstance()->getWinSize();
    return initWithColor(color, size.width, size.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height)
{
    if (!Layer::init()) {
        return false;
    }
    setGLProgramState(GLProgramState::getOrCreateWithGLProgramName(GLProgram::SHADER_NAME_POSITION_COLOR_NO_MVP));
    _displayedColor = _realColor = Color3B(color);
    _displayedOpacity = _realOpacity = color.a;
    setContentSize(Size(width, height));
    updateColor();
    return true;
}

void LayerColor::changeWidth(float width)
{
    setContentSize(Size(width, _contentSize.height));
}

void LayerColor::changeHeight(float height)
{
    setContentSize(Size(_contentSize.width, height));
}

void LayerColor::changeWidthAndHeight(float width, float height)
{
    setContentSize(Size(width, height));
}

void LayerColor::setContentSize(const Size& size)
{
    _squareVertices[0].set(0.0f, 0.0f);
    _squareVertices[1].set(size.width, 0.0f);
    _squareVertices[2].set(0.0f, size.height);
    _squareVertices[3].set(size.width, size.height);
    Layer::setContentSize(size);
}

void LayerColor::updateColor()
{
    const Color4F color(_displayedColor, _displayedOpacity / 255.0f);
    for (Color4F& corner : _squareColors) {
        corner = color;
    }
}

void LayerColor::setGLProgram(GLProgram* program)
{
    setGLProgramState(program ? GLProgramState::getOrCreateWithGLProgram(program) : nullptr);
}

GLProgram* LayerColor::getGLProgram() const
{
    return _glProgramState ? _glProgramState->getGLProgram() : nullptr;
}

void LayerColor::setGLProgramState(GLProgramState* state)
{
    if (state == _glProgramState) {
        return;
    }
    CC_SAFE_RETAIN(state);
    CC_SAFE_RELEASE(_glProgramState);
    _glProgramState = state;
}

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (!renderer || !_glProgramState || _contentSize.width <= 0 || _contentSize.height <= 0
        || !renderer->checkVisibility(transform, _contentSize)) {
        return;
    }
    for (int i = 0; i < 4; ++i) {
        _vertices[i].vertices.set(_squareVertices[i].x, _squareVertices[i].y, 0.0f);
        const Color4F& color = _squareColors[i];
        _vertices[i].colors = Color4B(roundedColorByte(color.r), roundedColorByte(color.g), roundedColorByte(color.b),
                                      roundedColorByte(color.a));
    }
    TrianglesCommand::Triangles triangles;
    triangles.verts = _vertices;
    triangles.indices = TrianglesCommand::QUAD_INDICES;
    triangles.vertCount = 4;
    triangles.indexCount = 6;
    _command.init(_globalZOrder, nullptr, _glProgramState, _blendFunc, triangles, transform, flags);
    renderer->addCommand(&_command);
}

} // namespace cocos2d
