#pragma once

#include "math/Vec3.h"

namespace cocos2d {

class Mat4;

/** A rotation as a quaternion (x, y, z vector part, w scalar part). Angles in radians. */
class Quaternion {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}
    /** The rotation about an axis by an angle in radians. */
    Quaternion(const Vec3& axis, float angle);
    explicit Quaternion(const Mat4& rotation);

    static const Quaternion& identity();
    static const Quaternion& zero();
    static void createFromRotationMatrix(const Mat4& m, Quaternion* dst);
    static void createFromAxisAngle(const Vec3& axis, float angle, Quaternion* dst);

    bool isIdentity() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 1.0f; }
    bool isZero() const { return x == 0.0f && y == 0.0f && z == 0.0f && w == 0.0f; }

    void set(float xx, float yy, float zz, float ww) { x = xx; y = yy; z = zz; w = ww; }
    void setIdentity() { set(0.0f, 0.0f, 0.0f, 1.0f); }
    void conjugate() { x = -x; y = -y; z = -z; }
    Quaternion getConjugated() const { return Quaternion(-x, -y, -z, w); }
    /** Inverts in place; false (unchanged) for the zero quaternion. */
    bool inverse();
    Quaternion getInversed() const;
    void multiply(const Quaternion& q) { *this = *this * q; }
    void normalize();
    Quaternion getNormalized() const;
    /** The rotation angle in radians; the unit axis goes to *axis. */
    float toAxisAngle(Vec3* axis) const;

    /**
     * Linear blend from q1 (t = 0) to q2 (t = 1), normalised so the result stays a rotation
     * (a plain component blend would scale and shear whatever it is applied to).
     */
    static void lerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst);
    /** Spherical blend along the shorter arc. */
    static void slerp(const Quaternion& q1, const Quaternion& q2, float t, Quaternion* dst);

    Quaternion operator*(const Quaternion& q) const;
    Quaternion& operator*=(const Quaternion& q) { multiply(q); return *this; }
    /** The vector rotated by this (unit) quaternion. */
    Vec3 operator*(const Vec3& v) const;
    bool operator==(const Quaternion& q) const { return x == q.x && y == q.y && z == q.z && w == q.w; }
    bool operator!=(const Quaternion& q) const { return !(*this == q); }

    static const Quaternion ZERO;
};

} // namespace cocos2d
