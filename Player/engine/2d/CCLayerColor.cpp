#include "2d/CCLayerColor.h"

#include "base/CCDirector.h"
#include "base/ccMacros.h"


namespace cocos2d {

namespace {
LayerColor::DrawFunction s_drawFunction;
} // namespace

void LayerColor::setDrawFunction(DrawFunction drawFunction)
{
    s_drawFunction = std::move(drawFunction);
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

void LayerColor::draw(Renderer* renderer, const Mat4& transform, uint32_t flags)
{
    if (s_drawFunction) {
        s_drawFunction(this, renderer, transform, flags);
    }
}

} // namespace cocos2d
