/*
 * Defines the shared Vec3 constants and the normalising code, whose copying form runs the in-place
 * one on a copy.
 */
#include "math/Vec3.h"

namespace cocos2d {

const Vec3 Vec3::ZERO(0.0f, 0.0f, 0.0f);
const Vec3 Vec3::ONE(1.0f, 1.0f, 1.0f);
const Vec3 Vec3::UNIT_X(1.0f, 0.0f, 0.0f);
const Vec3 Vec3::UNIT_Y(0.0f, 1.0f, 0.0f);
const Vec3 Vec3::UNIT_Z(0.0f, 0.0f, 1.0f);

void Vec3::normalize()
{
    const float len = length();
    // Skipping tiny lengths also avoids dividing by zero.
    if (len < MATH_TOLERANCE) {
        return;
    }
    scale(1.0f / len);
}

Vec3 Vec3::getNormalized() const
{
    Vec3 v(*this);
    v.normalize();
    return v;
}

} // namespace cocos2d
