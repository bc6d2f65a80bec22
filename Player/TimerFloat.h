#pragma once

#include "ValueTimer.h"

namespace vexa {

/** A float that eases out to its target over some seconds. */
class TimerFloat : public ValueTimer<float, TimerFloat> {
public:
    static TimerFloat* create(float value);

    /** As setValue towards the current value plus the delta. */
    float addValue(float delta, float seconds) { return setValue(getValue() + delta, seconds); }

    /** target + (start − target) × ((T − t) / T)²: full speed at the start, none at the target. */
    static float interpolate(float start, float target, float elapsed, float duration);

private:
    TimerFloat() = default;
};

} // namespace vexa
