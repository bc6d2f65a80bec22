// A value that runs in a straight line from where it stands to a target over a timer's run; every
// start runs, also towards the value it already has, so the end of each run is seen.
#pragma once

#include "EventTimer.h"

#include <new>

namespace vexa {

template <typename Value>
class LinearTimer : public EventTimer {
public:
    static LinearTimer* create(Value initial)
    {
        auto* result = new (std::nothrow) LinearTimer();
        if (result && result->init(initial)) {
            result->autorelease();
            return result;
        }
        delete result;
        return nullptr;
    }
    // Moves from the current value to target over seconds.
    void moveTo(Value target, float seconds)
    {
        _start = _value;
        _target = target;
        start(seconds);
    }
    Value getValue() const { return _value; }
    Value getTarget() const { return _target; }

protected:
    LinearTimer() = default;
    virtual bool init(Value initial)
    {
        if (!EventTimer::init())
            return false;
        _value = _target = _start = _previous = initial;
        setProcessingFunc([this](float) {
            _previous = _value;
            _value = _start == _target || _duration <= 0.0f
                         ? _target
                         : static_cast<Value>(((_duration - _elapsed) * _start + _elapsed * _target) / _duration);
        });
        setEndFunc([this] {
            _previous = _value;
            _value = _target;
        });
        return true;
    }

private:
    Value _value {};
    Value _target {};
    Value _start {};
    Value _previous {};
};

} // namespace vexa
