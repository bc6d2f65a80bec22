// A timed camera angle in degrees, eased out like the game flow's timed floats.
#pragma once

#include "ValueTimer.h"

namespace vexa {

class CameraRotation : public ValueTimer<float, CameraRotation> {
public:
    static CameraRotation* create(float value);

    float addValue(float difference, float seconds) { return setValue(getValue() + difference, seconds); }
    float getPreValue() const { return getStartValue(); }

    static float interpolate(float start, float target, float elapsed, float duration);

private:
    CameraRotation() = default;
};

} // namespace vexa
