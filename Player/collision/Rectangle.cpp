/*
 * Builds a fresh polygon from the stored rectangle and angle, and reads the bounds from it.
 */
#include "collision/Rectangle.h"

#include "collision/PolygonShape.h"

namespace vexa {

cocos2d::Rect Rectangle::getRect() const
{
    return getPolygonShape()->getRect();
}

PolygonShape* Rectangle::getPolygonShape() const
{
    return PolygonShape::createRectangle(_rect, _angle);
}

} // namespace vexa
