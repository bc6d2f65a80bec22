#include "scene/BaseLayer.h"

#include "scene/Scene.h"

#include <new>

namespace vexa {

namespace {

const cocos2d::Vec2 kCentre(0.5f, 0.5f);

} // namespace

BaseLayer* BaseLayer::create()
{
    auto* result = new (std::nothrow) BaseLayer();
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool BaseLayer::init()
{
    if (!cocos2d::Layer::init())
        return false;
    setTimerRotation(TimerFloat::create(0.0f));
    setTimerFlipX(TimerFlip::create());
    setTimerFlipY(TimerFlip::create());
    setTimerScale(TimerVec2::create(cocos2d::Vec2::ONE));
    setTimerAnchorPoint(TimerVec2::create(kCentre));
    return getTimerRotation() && getTimerFlipX() && getTimerFlipY() && getTimerScale() && getTimerAnchorPoint();
}

void BaseLayer::update(float seconds)
{
    if (!getTimerRotation())
        return;
    getTimerRotation()->update(seconds);
    cocos2d::Layer::setRotation(getTimerRotation()->getValue());
    getTimerScale()->update(seconds);
    const cocos2d::Vec2 scale = getTimerScale()->getValue();
    getTimerFlipX()->update(seconds);
    setScaleX(getTimerFlipX()->getScale() * scale.x);
    getTimerFlipY()->update(seconds);
    setScaleY(getTimerFlipY()->getScale() * scale.y);
    getTimerAnchorPoint()->update(seconds);
    cocos2d::Layer::setAnchorPoint(getTimerAnchorPoint()->getValue());
}

void BaseLayer::setRotation(float degrees, const cocos2d::Vec2& anchorPoint, float seconds)
{
    // The timer itself leaves a rotation it already heads to (or rests at) alone.
    getTimerRotation()->setValue(degrees, seconds);
    setAnchorPoint(anchorPoint, 0.0f);
}

void BaseLayer::flip(TimerFlip* timer, float currentScale, bool flip, float seconds)
{
    const bool flipped = currentScale < 0.0f;
    if (flipped != flip)
        timer->start(flipped, flip, seconds);
}

void BaseLayer::setFlipX(bool flip, const cocos2d::Vec2& anchorPoint, float seconds)
{
    BaseLayer::flip(getTimerFlipX(), getScaleX(), flip, seconds);
    setAnchorPoint(anchorPoint, 0.0f);
}

void BaseLayer::setFlipY(bool flip, const cocos2d::Vec2& anchorPoint, float seconds)
{
    BaseLayer::flip(getTimerFlipY(), getScaleY(), flip, seconds);
    setAnchorPoint(anchorPoint, 0.0f);
}

void BaseLayer::setScale(const cocos2d::Vec2& scale, float seconds)
{
    getTimerScale()->setValue(scale, seconds);
}

cocos2d::Vec2 BaseLayer::setAnchorPoint(const cocos2d::Vec2& anchorPoint, float seconds)
{
    getTimerAnchorPoint()->setValue(anchorPoint, seconds);
    return anchorPoint;
}

void BaseLayer::reset()
{
    setAnchorPoint(kCentre, 0.0f);
    setScale(cocos2d::Vec2::ONE, 0.0f);
    cocos2d::Layer::setRotation(0.0f);
    getTimerRotation()->reset();
    getTimerScale()->reset();
    getTimerAnchorPoint()->reset();
    getTimerFlipX()->reset();
    getTimerFlipY()->reset();
    setScaleX(1.0f);
    setScaleY(1.0f);
    cocos2d::Layer::setAnchorPoint(kCentre);
}

void BaseLayer::detachScene(Scene* scene)
{
    if (scene && scene->getParent() == this)
        removeChild(scene, true);
}

} // namespace vexa
