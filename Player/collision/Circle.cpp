/*
 * Derives a circle's bounding square: centre (5, 5) and radius 2 give origin (3, 3) and side 4.
 */
#include "collision/Circle.h"

#include "collision/PolygonShape.h"

namespace vexa {

cocos2d::Rect Circle::getRect() const
{
    return cocos2d::Rect(_centre.x - _radius, _centre.y - _radius, 2.0f * _radius, 2.0f * _radius);
}

PolygonShape* Circle::getPolygonShape() const
{
    return PolygonShape::createCircle(_centre, _radius, 32);
}

} // namespace vexa
