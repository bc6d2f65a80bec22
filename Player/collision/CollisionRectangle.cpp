/*
 * Reads a rectangle area with angle 0 from JSON, scales it through CollisionRect::percentRect, and
 * passes its shape on as a flat list of five floats.
 */
#include "collision/CollisionRectangle.h"

#include "collision/CollisionRect.h"

#include <new>

namespace vexa {

// The constructor is protected; this derived type lets create reach it through new (std::nothrow).
struct CollisionRectangleAlloc : CollisionRectangle {};

CollisionRectangle* CollisionRectangle::create(const rapidjson::Value& json)
{
    CollisionRectangle* result = new (std::nothrow) CollisionRectangleAlloc();
    if (result && result->init(json)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool CollisionRectangle::init(const rapidjson::Value& json)
{
    Collision::init(json);
    _rectangle = Rectangle(number(json, "x"), number(json, "y"), number(json, "width"), number(json, "height"), 0.0f);
    return true;
}

cocos2d::Rect CollisionRectangle::getRect(const cocos2d::Size& size) const
{
    return CollisionRect::percentRect(_rectangle.getArea(), size);
}

std::vector<float> CollisionRectangle::shapeValues() const
{
    const cocos2d::Rect& area = _rectangle.getArea();
    // shapeOf reads these values back by index, so the order here and there must stay the same.
    return {area.origin.x, area.origin.y, area.size.width, area.size.height, _rectangle.getAngle()};
}

Shape* CollisionRectangle::shapeOf(const std::vector<float>& v) const
{
    return Shape::createWithRectangle(v[0], v[1], v[2], v[3], v[4]);
}

} // namespace vexa
