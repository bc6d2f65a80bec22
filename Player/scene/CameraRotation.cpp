/*
 * Builds autoreleased camera angles and passes the blend between start and target on to
 * TimerFloat, so an angle follows the same curve as its values.
 */
#include "scene/CameraRotation.h"

#include "TimerFloat.h"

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

float CameraRotation::interpolate(float start, float target, float elapsed, float duration)
{
    return TimerFloat::interpolate(start, target, elapsed, duration);
}

} // namespace vexa
