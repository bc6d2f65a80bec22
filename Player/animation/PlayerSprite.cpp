/*
 * Lays a project image over an object and drives its opacity from an integer timer. Creation loads
 * the picture and starts a fade from 0. Each update advances the timer first and then copies its
 * value to the sprite, so the opacity changes only while update is called. The end of a fade is
 * read from the timer's state together with its value.
 */
#include "animation/PlayerSprite.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "base/ccMacros.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"

#include <new>
#include <string>

namespace vexa {

PlayerSprite::OpacityTimer* PlayerSprite::OpacityTimer::create()
{
    auto* result = new (std::nothrow) OpacityTimer();
    if (result && result->init(0)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool PlayerSprite::OpacityTimer::init(int value)
{
    if (!EventTimer::init())
        return false;
    _value = _targetValue = _startValue = _previousValue = value;
    setProcessingFunc([this](float) { interpolate(); });
    setEndFunc([this] { snapToTarget(); });
    return true;
}

void PlayerSprite::OpacityTimer::interpolate()
{
    _previousValue = _value;
    if (_startValue == _targetValue || _duration <= 0.0f) {
        _value = _targetValue;
        return;
    }
    const float start = static_cast<float>(_startValue);
    const float target = static_cast<float>(_targetValue);
    // The cast truncates: from 0 to 255 over 2 seconds, at 0.5 elapsed, 127.5 / 2 = 63.75 gives
    // 63. The early return above keeps a zero duration out of this division.
    _value = static_cast<int>(((_duration - _elapsed) * start + target * _elapsed) / _duration);
}

void PlayerSprite::OpacityTimer::snapToTarget()
{
    _previousValue = _value;
    _value = _targetValue;
}

void PlayerSprite::OpacityTimer::fadeTo(int target, float seconds)
{
    // Starting from the current value lets a fade begun halfway through another continue without a
    // jump.
    _startValue = _value;
    _targetValue = target;
    start(seconds);
}

PlayerSprite* PlayerSprite::create(int imageId, int opacity, float seconds)
{
    auto* result = new (std::nothrow) PlayerSprite();
    if (result && result->init(imageId, opacity, seconds)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

PlayerSprite::~PlayerSprite()
{
    CC_SAFE_RELEASE(_opacityTimer);
}

void PlayerSprite::setOpacityTimer(OpacityTimer* timer)
{
    if (timer == _opacityTimer)
        return;
    CC_SAFE_RETAIN(timer);
    CC_SAFE_RELEASE(_opacityTimer);
    _opacityTimer = timer;
}

bool PlayerSprite::init(int imageId, int opacity, float seconds)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    data::ImageData* image = project ? project->getImageData(imageId) : nullptr;
    const char* file = image ? image->getFilename() : nullptr;
    if (!file || !*file)
        return false;
    if (!cocos2d::Sprite::initWithFile(file)) {
        FileReadReport::report(file, "the picture of the image " + std::to_string(imageId) + ": "
                                         + FileReadReport::pictureProblem(file));
        return false;
    }
    OpacityTimer* timer = OpacityTimer::create();
    if (!timer)
        return false;
    _imageId = imageId;
    setOpacity(0);
    timer->fadeTo(opacity, seconds);
    // The timer comes autoreleased; the setter's retain keeps it alive until the destructor
    // releases it.
    setOpacityTimer(timer);
    return true;
}

void PlayerSprite::update(float dt)
{
    if (!_opacityTimer)
        return;
    _opacityTimer->update(dt);
    // Only the low byte is kept, so 256 would show as 0; targets belong in 0 to 255.
    setOpacity(static_cast<uint8_t>(_opacityTimer->getValue() & 0xff));
}

bool PlayerSprite::isFadedOut() const
{
    if (!_opacityTimer)
        return false;
    // The value alone is not enough: a fade-in also reads 0 at its start.
    const EventTimer::EnumState state = _opacityTimer->getState();
    return (state == EventTimer::kStateEnd || state == EventTimer::kStateIdle) && _opacityTimer->getValue() == 0;
}

} // namespace vexa
