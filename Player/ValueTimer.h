#pragma once

#include "EventTimer.h"

namespace vexa {

/**
 * The shared working of the timers that move one value to a target over some seconds. A derived
 * class gives the value type and how the value stands part way (`interpolate`); it is advanced by
 * the owner calling update every tick. Five slots: initial (reset returns to it), current, target,
 * start of the running transition and previous (before the latest step; isChanged compares it).
 */
template <typename Value, typename Derived>
class ValueTimer : public EventTimer {
public:
    Value getValue() const { return _value; }
    bool isChanged() const { return !(_value == _prevValue); }

    /** Starts a transition from the current value; answers the current value at the call. */
    Value setValue(const Value& value, float seconds)
    {
        const Value current = _value;
        const bool same = getState() == kStateIdle ? value == _value : value == _targetValue;
        if (!same) {
            _startValue = _value;
            _targetValue = value;
            // The end action init added runs at every end: one per start would pile up.
            start(seconds);
        }
        return current;
    }

    void reset() { _value = _targetValue = _startValue = _prevValue = _initValue; }

protected:
    ValueTimer() = default;

    virtual bool init(const Value& value)
    {
        if (!EventTimer::init())
            return false;
        _initValue = _value = _targetValue = _startValue = _prevValue = value;
        setProcessingFunc([this](float) { process(); });
        setEndFunc([this]() { finish(); });
        return true;
    }

    const Value& getStartValue() const { return _startValue; }

private:
    void process()
    {
        _prevValue = _value;
        if (_startValue == _targetValue || _duration <= 0.0f)
            _value = _targetValue;
        else
            _value = Derived::interpolate(_startValue, _targetValue, _elapsed, _duration);
    }

    // The value comes to rest on the target: isChanged is false after an end, also after a
    // transition of no length.
    void finish() { _value = _prevValue = _targetValue; }

    Value _initValue {};
    Value _value {};
    Value _targetValue {};
    Value _startValue {};
    Value _prevValue {};
};

} // namespace vexa
