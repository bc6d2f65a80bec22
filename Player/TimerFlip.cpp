/*
 * Turns the base timer's progress into a mirror scale: start sets the two end scales, update
 * follows the timer's state, and end puts the scale on its target.
 */
#include "TimerFlip.h"

namespace vexa {

TimerFlip* TimerFlip::create()
{
    auto* timer = new TimerFlip();
    if (!timer->init()) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool TimerFlip::init()
{
    if (!EventTimer::init())
        return false;
    reset();
    return true;
}

void TimerFlip::reset() { _fromScale = _toScale = _scale = 1.0f; }

void TimerFlip::start(bool fromFlipped, bool toFlipped, float seconds)
{
    // Equal sides leave a running flip and the scale as they are.
    if (fromFlipped == toFlipped)
        return;
    EventTimer::start(seconds, nullptr);
    _fromScale = fromFlipped ? -1.0f : 1.0f;
    _toScale = toFlipped ? -1.0f : 1.0f;
}

void TimerFlip::update(float delta)
{
    const EnumState before = getState();
    EventTimer::update(delta);
    const EnumState state = getState();
    if (before == kStateStart && state == kStateIdle) {
        _scale = _toScale; // a run of no length ended in its first tick
    } else if (state == kStateStart || state == kStateProcessing) {
        // A 2-second flip from 1 to -1 stands at (1.5 × 1 + 0.5 × -1) / 2 = 0.5 after half a
        // second.
        if (_fromScale == _toScale || _duration <= 0.0f)
            _scale = _toScale;
        else
            _scale = ((_duration - _elapsed) * _fromScale + _elapsed * _toScale) / _duration;
    } else if (state == kStateEnd) {
        end();
    }
}

void TimerFlip::end()
{
    _state = kStateEnd;
    _scale = _toScale;
}

} // namespace vexa
