/*
 * Holds four floats with component-wise arithmetic, in which w is treated just like the other
 * three.
 */
#pragma once

namespace cocos2d {

class Vec4 {
public:
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    // The default is 0, unlike the quaternion's w, which starts at 1.
    float w = 0.0f;

    constexpr Vec4() = default;
    constexpr Vec4(float xx, float yy, float zz, float ww) : x(xx), y(yy), z(zz), w(ww) {}

    void set(float xx, float yy, float zz, float ww) { x = xx; y = yy; z = zz; w = ww; }
    float dot(const Vec4& v) const { return x * v.x + y * v.y + z * v.z + w * v.w; }

    Vec4 operator+(const Vec4& v) const { return Vec4(x + v.x, y + v.y, z + v.z, w + v.w); }
    Vec4 operator-(const Vec4& v) const { return Vec4(x - v.x, y - v.y, z - v.z, w - v.w); }
    Vec4 operator*(float s) const { return Vec4(x * s, y * s, z * s, w * s); }
    // The comparison is exact, without a tolerance, and a NaN component makes a vector unequal
    // even to itself.
    bool operator==(const Vec4& v) const { return x == v.x && y == v.y && z == v.z && w == v.w; }
    bool operator!=(const Vec4& v) const { return !(*this == v); }
};

} // namespace cocos2d
