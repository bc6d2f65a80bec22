/*
 * Eases a float to its target by the square of the remaining time.
 */
#include "TimerFloat.h"

namespace vexa {

TimerFloat* TimerFloat::create(float value)
{
    auto* timer = new TimerFloat();
    if (!timer->init(value)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

float TimerFloat::interpolate(float start, float target, float elapsed, float duration)
{
    // From 0 to 10, half of 2 seconds gives 10 - 10 × 1 / 4 = 7.5; duration must not be 0.
    const float remaining = duration - elapsed;
    return target + (start - target) * remaining * remaining / (duration * duration);
}

} // namespace vexa
