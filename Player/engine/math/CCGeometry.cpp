#include "math/CCGeometry.h"

#include "math/Mat4.h"
#include "math/Vec3.h"

#include <algorithm>

namespace cocos2d {

const Size Size::ZERO(0.0f, 0.0f);
const Rect Rect::ZERO(0.0f, 0.0f, 0.0f, 0.0f);

void Rect::setRect(float x, float y, float w, float h)
{
    origin.set(x, y);
    size.setSize(w, h);
}

bool Rect::containsPoint(const Vec2& point) const
{
    return point.x >= getMinX() && point.x <= getMaxX() && point.y >= getMinY() && point.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& rect) const
{
    return !(getMaxX() < rect.getMinX() || rect.getMaxX() < getMinX() || getMaxY() < rect.getMinY() ||
             rect.getMaxY() < getMinY());
}

bool Rect::intersectsCircle(const Vec2& center, float radius) const
{
    const Vec2 nearest(std::clamp(center.x, getMinX(), getMaxX()), std::clamp(center.y, getMinY(), getMaxY()));
    return nearest.distanceSquared(center) <= radius * radius;
}

Rect Rect::unionWithRect(const Rect& rect) const
{
    Rect result(*this);
    result.merge(rect);
    return result;
}

void Rect::merge(const Rect& rect)
{
    const float minX = std::min(getMinX(), rect.getMinX());
    const float minY = std::min(getMinY(), rect.getMinY());
    const float maxX = std::max(getMaxX(), rect.getMaxX());
    const float maxY = std::max(getMaxY(), rect.getMaxY());
    setRect(minX, minY, maxX - minX, maxY - minY);
}

Vec2 PointApplyTransform(const Vec2& point, const Mat4& transform)
{
    Vec3 v(point.x, point.y, 0.0f);
    transform.transformPoint(&v);
    return Vec2(v.x, v.y);
}

Rect RectApplyTransform(const Rect& rect, const Mat4& transform)
{
    const Vec2 corners[] = {
        PointApplyTransform(Vec2(rect.getMinX(), rect.getMinY()), transform),
        PointApplyTransform(Vec2(rect.getMaxX(), rect.getMinY()), transform),
        PointApplyTransform(Vec2(rect.getMinX(), rect.getMaxY()), transform),
        PointApplyTransform(Vec2(rect.getMaxX(), rect.getMaxY()), transform),
    };
    float minX = corners[0].x;
    float maxX = corners[0].x;
    float minY = corners[0].y;
    float maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

} // namespace cocos2d
