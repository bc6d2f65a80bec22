/*
 * Approximates the ellipse by a polygon and takes the bounds from that polygon, not the exact
 * curve.
 */
#include "collision/Ellipse.h"

#include "collision/PolygonShape.h"

namespace vexa {

cocos2d::Rect Ellipse::getRect() const
{
    return getPolygonShape()->getRect();
}

PolygonShape* Ellipse::getPolygonShape() const
{
    return PolygonShape::createEllipse(_centre, _radius.x, _radius.y, _angle, 32);
}

} // namespace vexa
