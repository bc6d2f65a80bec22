/*
 * Provides a 3D float vector whose arithmetic is inline, with only normalising and the constants
 * defined elsewhere. The compound operators go through the in-place methods, while the plain
 * operators build new values, and length and distance both rest on the dot product.
 */
#pragma once

#include "math/CCMathBase.h"

namespace cocos2d {

class Vec3 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xx, float yy, float zz) : x(xx), y(yy), z(zz) {}

    bool isZero() const { return x == 0.0f && y == 0.0f && z == 0.0f; }
    void set(float xx, float yy, float zz) { x = xx; y = yy; z = zz; }
    void setZero() { x = y = z = 0.0f; }
    void add(const Vec3& v) { x += v.x; y += v.y; z += v.z; }
    void subtract(const Vec3& v) { x -= v.x; y -= v.y; z -= v.z; }
    void scale(float s) { x *= s; y *= s; z *= s; }
    void negate() { x = -x; y = -y; z = -z; }

    float dot(const Vec3& v) const { return x * v.x + y * v.y + z * v.z; }
    // The order matters: UNIT_X cross UNIT_Y gives UNIT_Z, and swapping the operands flips the
    // sign.
    Vec3 cross(const Vec3& v) const { return Vec3(y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x); }
    float length() const { return std::sqrt(lengthSquared()); }
    float lengthSquared() const { return dot(*this); }
    float distance(const Vec3& v) const { return (v - *this).length(); }
    /** Scales to unit length; a zero vector stays zero. */
    void normalize();
    Vec3 getNormalized() const;
    // The factor is not clamped, so values outside 0..1 extrapolate: from 0 to 10, an alpha of 1.5
    // gives 15.
    Vec3 lerp(const Vec3& target, float alpha) const { return *this * (1.0f - alpha) + target * alpha; }

    Vec3 operator+(const Vec3& v) const { return Vec3(x + v.x, y + v.y, z + v.z); }
    Vec3 operator-(const Vec3& v) const { return Vec3(x - v.x, y - v.y, z - v.z); }
    Vec3 operator-() const { return Vec3(-x, -y, -z); }
    Vec3 operator*(float s) const { return Vec3(x * s, y * s, z * s); }
    // There is no check for zero; a zero divisor yields infinities or NaN.
    Vec3 operator/(float s) const { return Vec3(x / s, y / s, z / s); }
    Vec3& operator+=(const Vec3& v) { add(v); return *this; }
    Vec3& operator-=(const Vec3& v) { subtract(v); return *this; }
    Vec3& operator*=(float s) { scale(s); return *this; }
    // Components are compared exactly, so values that went through different roundings can differ.
    bool operator==(const Vec3& v) const { return x == v.x && y == v.y && z == v.z; }
    bool operator!=(const Vec3& v) const { return !(*this == v); }

    static const Vec3 ZERO;
    static const Vec3 ONE;
    static const Vec3 UNIT_X;
    static const Vec3 UNIT_Y;
    static const Vec3 UNIT_Z;
};

inline Vec3 operator*(float s, const Vec3& v)
{
    return v * s;
}

} // namespace cocos2d
