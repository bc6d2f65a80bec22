#pragma once

#include "math/Vec2.h"

namespace cocos2d {

class Mat4;

class Size {
public:
    float width = 0.0f;
    float height = 0.0f;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    explicit Size(const Vec2& point) : width(point.x), height(point.y) {}
    explicit operator Vec2() const { return Vec2(width, height); }

    void setSize(float w, float h) { width = w; height = h; }
    bool equals(const Size& other) const { return *this == other; }

    Size operator+(const Size& s) const { return Size(width + s.width, height + s.height); }
    Size operator-(const Size& s) const { return Size(width - s.width, height - s.height); }
    Size operator*(float a) const { return Size(width * a, height * a); }
    Size operator/(float a) const { return Size(width / a, height / a); }
    bool operator==(const Size& s) const { return width == s.width && height == s.height; }
    bool operator!=(const Size& s) const { return !(*this == s); }

    static const Size ZERO;
};

/**
 * An axis-aligned rectangle: origin (bottom-left) and size. Edge tests are inclusive: touching
 * rectangles intersect, and a point on an edge is contained.
 */
class Rect {
public:
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    Rect(const Vec2& pos, const Size& dimension) : origin(pos), size(dimension) {}

    void setRect(float x, float y, float w, float h);

    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }

    bool equals(const Rect& rect) const { return origin == rect.origin && size == rect.size; }
    bool operator==(const Rect& rect) const { return equals(rect); }
    bool operator!=(const Rect& rect) const { return !equals(rect); }

    bool containsPoint(const Vec2& point) const;
    bool intersectsRect(const Rect& rect) const;
    bool intersectsCircle(const Vec2& center, float radius) const;
    /** The smallest rectangle holding both. */
    Rect unionWithRect(const Rect& rect) const;
    /** Grows this rectangle to hold the other as well. */
    void merge(const Rect& rect);

    static const Rect ZERO;
};

/** The point transformed by the matrix (z = 0). */
Vec2 PointApplyTransform(const Vec2& point, const Mat4& transform);
/** The bounding rectangle of the transformed corners. */
Rect RectApplyTransform(const Rect& rect, const Mat4& transform);

} // namespace cocos2d
