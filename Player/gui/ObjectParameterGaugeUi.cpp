/*
 * Draws a variable as a horizontal bar that follows an object. create() returns an autoreleased
 * display that init() has already attached to the object as a child. Size and colours are read
 * from the settings once, in init(), while update() reads position, rotation and the variable's
 * value anew and redraws the bar from nothing, so no fill level is kept between calls.
 */
#include "gui/ObjectParameterGaugeUi.h"

#include "data/ObjectAdditionalDisplayData.h"
#include "data/PlayVariableData.h"
#include "data/VariableData.h"
#include "object/Object.h"

#include "2d/CCDrawNode.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace vexa {

namespace {

cocos2d::Color4F colorOf(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
{
    return cocos2d::Color4F(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

} // namespace

ObjectParameterGaugeUi* ObjectParameterGaugeUi::create(Object* object, data::ObjectAdditionalDisplayData* settings)
{
    auto* display = new (std::nothrow) ObjectParameterGaugeUi();
    if (display && display->init(object, settings)) {
        display->autorelease();
        return display;
    }
    delete display;
    return nullptr;
}

bool ObjectParameterGaugeUi::init(Object* object, data::ObjectAdditionalDisplayData* settings)
{
    if (!object || !settings)
        return false;
    setObject(object);
    setSettings(settings);
    _drawNode.reset(cocos2d::DrawNode::create(2.0f));
    if (!_drawNode.get())
        return false;
    addChild(_drawNode.get());
    // No step after this one can fail, so a display that create() deletes was never attached to
    // the object.
    object->addChild(this);
    // The scale is a percentage: 100 gives a bar 24 wide and 12 high, 50 gives 12 by 6.
    _width = static_cast<float>(settings->getScaleX() * 24.0 * 0.01);
    _height = static_cast<float>(settings->getScaleY() * 12.0 * 0.01);
    _gaugeColor = colorOf(settings->getParamGaugeColorR(), settings->getParamGaugeColorG(),
                          settings->getParamGaugeColorB(), settings->getParamGaugeColorA());
    _backgroundColor = colorOf(settings->getParamGaugeBgColorR(), settings->getParamGaugeBgColorG(),
                               settings->getParamGaugeBgColorB(), settings->getParamGaugeBgColorA());
    return true;
}

void ObjectParameterGaugeUi::update(float /*dt*/)
{
    cocos2d::DrawNode* draw = _drawNode.get();
    // Cleared before the early returns, so a lost object or variable leaves no old bar behind.
    draw->clear();
    if (!getObject()) {
        setDelete(true);
        return;
    }
    draw->setPosition(displayPosition());
    draw->setRotation(static_cast<float>(getSettings()->getRotation()));
    data::PlayVariableData* variable = getPlayVariableData();
    if (!variable)
        return;
    double maximum = variable->getVariableData() ? variable->getVariableData()->getInitialValue() : 0.0;
    // Avoids a division by zero; a value of 0.5 then fills half the bar.
    if (maximum == 0.0)
        maximum = 1.0;
    // NaN needs its own test because std::max would hand it through.
    const double value = std::isnan(variable->getValue()) ? 0.0 : std::max(variable->getValue(), 0.0);
    const float fill = static_cast<float>(std::min(value / maximum, 1.0));
    const float w = _width * 0.5f;
    const float h = _height * 0.5f;
    // The background reaches one unit further on each side and is drawn first, so it stays visible
    // as a frame.
    draw->drawSolidRect(cocos2d::Vec2(-w - 1.0f, -h - 1.0f), cocos2d::Vec2(w + 1.0f, h + 1.0f), _backgroundColor);
    // The bar grows from the left edge: 30 of 40 is a fill of 0.75, which in a bar 24 wide runs
    // from -12 to 6.
    draw->drawSolidRect(cocos2d::Vec2(-w, -h), cocos2d::Vec2(-w + fill * _width, h), _gaugeColor);
}

void ObjectParameterGaugeUi::remove()
{
    removeChild(_drawNode.get(), true);
    if (getParent())
        getParent()->removeChild(this, true);
}

} // namespace vexa
