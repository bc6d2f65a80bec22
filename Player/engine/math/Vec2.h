#pragma once

#include "math/CCMathBase.h"

namespace cocos2d {

/**
 * A 2D vector or point. Angles taken or returned by Vec2 are in radians, counter-clockwise
 * positive (nodes use degrees, clockwise positive).
 */
class Vec2 {
public:
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xx, float yy) : x(xx), y(yy) {}
    /** The vector from p1 to p2. */
    Vec2(const Vec2& p1, const Vec2& p2) : x(p2.x - p1.x), y(p2.y - p1.y) {}

    bool isZero() const { return x == 0.0f && y == 0.0f; }
    bool isOne() const { return x == 1.0f && y == 1.0f; }

    void set(float xx, float yy) { x = xx; y = yy; }
    void set(const Vec2& v) { *this = v; }
    void setZero() { x = y = 0.0f; }
    void add(const Vec2& v) { x += v.x; y += v.y; }
    void subtract(const Vec2& v) { x -= v.x; y -= v.y; }
    void scale(float s) { x *= s; y *= s; }
    void negate() { x = -x; y = -y; }
    void clamp(const Vec2& min, const Vec2& max);

    float distance(const Vec2& v) const;
    float distanceSquared(const Vec2& v) const;
    float length() const;
    float lengthSquared() const { return x * x + y * y; }
    float dot(const Vec2& v) const { return x * v.x + y * v.y; }
    /** Scales to unit length; a zero vector stays zero. */
    void normalize();
    Vec2 getNormalized() const;
    /** Rotates this point about a point by an angle in radians. */
    void rotate(const Vec2& point, float angle);

    static float angle(const Vec2& v1, const Vec2& v2);
    static float dot(const Vec2& v1, const Vec2& v2) { return v1.dot(v2); }

    Vec2 operator+(const Vec2& v) const { return Vec2(x + v.x, y + v.y); }
    Vec2 operator-(const Vec2& v) const { return Vec2(x - v.x, y - v.y); }
    Vec2 operator-() const { return Vec2(-x, -y); }
    Vec2 operator*(float s) const { return Vec2(x * s, y * s); }
    Vec2 operator/(float s) const { return Vec2(x / s, y / s); }
    Vec2& operator+=(const Vec2& v) { add(v); return *this; }
    Vec2& operator-=(const Vec2& v) { subtract(v); return *this; }
    Vec2& operator*=(float s) { scale(s); return *this; }
    Vec2& operator/=(float s) { x /= s; y /= s; return *this; }
    bool operator==(const Vec2& v) const { return x == v.x && y == v.y; }
    bool operator!=(const Vec2& v) const { return !(*this == v); }
    bool operator<(const Vec2& v) const { return x == v.x ? y < v.y : x < v.x; }

    bool equals(const Vec2& v) const { return *this == v; }
    bool fuzzyEquals(const Vec2& v, float variance) const;

    float getLength() const { return length(); }
    float getLengthSq() const { return lengthSquared(); }
    float getDistance(const Vec2& v) const { return distance(v); }
    float getDistanceSq(const Vec2& v) const { return distanceSquared(v); }
    /** Angle of this vector from the x axis. */
    float getAngle() const;
    /** Signed angle from this vector to another; 0 when its magnitude is below FLT_EPSILON. */
    float getAngle(const Vec2& other) const;
    /** z of the 3D cross product. */
    float cross(const Vec2& v) const { return x * v.y - y * v.x; }
    /** Rotated by +90 degrees. */
    Vec2 getPerp() const { return Vec2(-y, x); }
    /** Rotated by -90 degrees. */
    Vec2 getRPerp() const { return Vec2(y, -x); }
    Vec2 getMidpoint(const Vec2& other) const { return Vec2((x + other.x) / 2.0f, (y + other.y) / 2.0f); }
    Vec2 getClampPoint(const Vec2& min, const Vec2& max) const;
    Vec2 project(const Vec2& other) const;
    /** Complex multiplication: rotates this by the angle of other and scales by its length. */
    Vec2 rotate(const Vec2& other) const { return Vec2(x * other.x - y * other.y, x * other.y + y * other.x); }
    Vec2 unrotate(const Vec2& other) const { return Vec2(x * other.x + y * other.y, y * other.x - x * other.y); }
    Vec2 lerp(const Vec2& other, float alpha) const { return *this * (1.0f - alpha) + other * alpha; }
    /** This point rotated about a pivot by an angle in radians (counter-clockwise). */
    Vec2 rotateByAngle(const Vec2& pivot, float angle) const;

    static Vec2 forAngle(float a);

    /**
     * Whether the lines AB and CD cross; S and T receive the crossing's parameters along AB and CD.
     * Parallel lines (collinear ones included) and degenerate segments never cross.
     */
    static bool isLineIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D,
                                float* S = nullptr, float* T = nullptr);
    /** Whether the lines are collinear (lie on one line). */
    static bool isLineOverlap(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);
    /** Whether the lines are parallel and distinct. */
    static bool isLineParallel(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);
    /** Whether collinear segments share some part. */
    static bool isSegmentOverlap(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D,
                                 Vec2* S = nullptr, Vec2* E = nullptr);
    /** Whether the segments cross; touching end points count, parallel segments never cross. */
    static bool isSegmentIntersect(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);
    /** The crossing point of the lines AB and CD, or ZERO when they do not cross. */
    static Vec2 getIntersectPoint(const Vec2& A, const Vec2& B, const Vec2& C, const Vec2& D);

    static const Vec2 ZERO;
    static const Vec2 ONE;
    static const Vec2 UNIT_X;
    static const Vec2 UNIT_Y;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
    static const Vec2 ANCHOR_TOP_LEFT;
    static const Vec2 ANCHOR_BOTTOM_RIGHT;
    static const Vec2 ANCHOR_TOP_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_RIGHT;
    static const Vec2 ANCHOR_MIDDLE_LEFT;
    static const Vec2 ANCHOR_MIDDLE_TOP;
    static const Vec2 ANCHOR_MIDDLE_BOTTOM;
};

inline Vec2 operator*(float s, const Vec2& v)
{
    return v * s;
}

using Point = Vec2;

} // namespace cocos2d
