/*
 * Runs a linear fade through the base timer, with a hold state deciding whether an update's time
 * counts.
 */
#include "audio/VolumeTimer.h"

namespace vexa {

VolumeTimer* VolumeTimer::create(float value)
{
    auto* timer = new (std::nothrow) VolumeTimer();
    if (timer && timer->init(value)) {
        timer->autorelease();
        return timer;
    }
    delete timer;
    return nullptr;
}

void VolumeTimer::update(float delta)
{
    switch (_hold) {
    case kPaused:
        return;
    case kResuming:
        // The first update after a resume only clears the hold; its delta is dropped.
        _hold = kRunning;
        return;
    case kRunning:
        ValueTimer::update(delta);
        return;
    }
}

void VolumeTimer::start(float seconds, const std::function<void()>& endCallback)
{
    _hold = kRunning;
    ValueTimer::start(seconds, endCallback);
}

float VolumeTimer::interpolate(float start, float target, float elapsed, float duration)
{
    // From 0 to 0.8 over 2 seconds, after 0.5: (1.5 * 0 + 0.8 * 0.5) / 2 = 0.2. The duration must
    // not be 0.
    return ((duration - elapsed) * start + target * elapsed) / duration;
}

} // namespace vexa
