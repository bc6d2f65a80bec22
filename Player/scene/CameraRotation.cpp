#include "scene/CameraRotation.h"

#include <new>

namespace vexa {

CameraRotation* CameraRotation::create(float value)
{
    auto* result = new (std::nothrow) CameraRotation();
    if (result && result->init(value)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool CameraRotation::init(float value)
{
    _value = _nextValue = _preValue = _oldValue = value;
    return true;
}

float CameraRotation::setValue(float value, float seconds)
{
    const float before = _value;
    _preValue = _value;
    _nextValue = value;
    _elapsed = 0.0f;
    _duration = seconds > 0.0f ? seconds : 0.0f;
    _running = true;
    return before;
}

float CameraRotation::addValue(float difference, float seconds)
{
    return setValue(_value + difference, seconds);
}

void CameraRotation::update(float seconds)
{
    _oldValue = _value;
    if (!_running)
        return;
    _elapsed += seconds;
    if (_elapsed >= _duration) {
        _value = _nextValue;
        _running = false;
        return;
    }
    _value = ((_duration - _elapsed) * _preValue + _elapsed * _nextValue) / _duration;
}

} // namespace vexa
