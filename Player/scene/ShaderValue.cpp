/*
 * Moves a float linearly from its current value to a target as update feeds it time.
 */
#include "scene/ShaderValue.h"

#include <new>

namespace vexa {

ShaderValue* ShaderValue::create(float value)
{
    auto* result = new (std::nothrow) ShaderValue();
    if (result && result->init(value)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ShaderValue::init(float value)
{
    _value = _start = _target = value;
    return true;
}

void ShaderValue::setValue(float target, float seconds)
{
    // A new move starts from the value reached so far, so interrupting a running one causes no
    // jump.
    _start = _value;
    _target = target;
    _seconds = seconds > 0.0f ? seconds : 0.0f;
    _elapsed = 0.0f;
    _running = true;
}

bool ShaderValue::update(float seconds)
{
    if (!_running)
        return false;
    _elapsed += seconds;
    // A zero duration ends here for any step of 0 or more, before the division below.
    if (_elapsed >= _seconds) {
        _value = _target;
        _running = false;
        return true;
    }
    _value = _start + (_target - _start) * (_elapsed / _seconds);
    return true;
}

} // namespace vexa
