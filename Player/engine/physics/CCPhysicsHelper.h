#pragma once

// Conversions between the engine's math types and Chipmunk's. Included by the physics sources
// only, so that the public physics headers stay free of Chipmunk.

#include "math/Vec2.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

namespace cocos2d {
namespace physics {

inline cpVect toCp(const Vec2& v)
{
    return cpv(v.x, v.y);
}

inline Vec2 toVec2(cpVect v)
{
    return Vec2(static_cast<float>(v.x), static_cast<float>(v.y));
}

// Nodes turn clockwise in degrees; Chipmunk turns counter-clockwise in radians.
inline cpFloat nodeRotationToAngle(float degrees)
{
    return -static_cast<cpFloat>(degrees) * M_PI / 180.0;
}

inline float angleToNodeRotation(cpFloat radians)
{
    return static_cast<float>(-radians * 180.0 / M_PI);
}

} // namespace physics
} // namespace cocos2d
