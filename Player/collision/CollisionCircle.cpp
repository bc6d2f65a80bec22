/*
 * Reads a circle from JSON and converts it to and from the number list that the base class blends.
 */
#include "collision/CollisionCircle.h"

#include <new>

namespace vexa {

// Circles from create have this class as their dynamic type, and blend compares exactly that; an
// area of another class would not blend with them.
struct CollisionCircleAlloc : CollisionCircle {};

CollisionCircle* CollisionCircle::create(const rapidjson::Value& json)
{
    CollisionCircle* result = new (std::nothrow) CollisionCircleAlloc();
    if (result && result->init(json)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool CollisionCircle::init(const rapidjson::Value& json)
{
    Collision::init(json);
    // One coordinate alone is not used: without both, the centre is the origin.
    const cocos2d::Vec2 centre = hasAll(json, {"x", "y"}) ? cocos2d::Vec2(number(json, "x"), number(json, "y"))
                                                           : cocos2d::Vec2::ZERO;
    _circle = Circle(centre, number(json, "width"));
    return true;
}

std::vector<float> CollisionCircle::shapeValues() const
{
    return {_circle.getCentre().x, _circle.getCentre().y, _circle.getRadius()};
}

Shape* CollisionCircle::shapeOf(const std::vector<float>& v) const
{
    return Shape::createWithCircle(v[0], v[1], v[2]);
}

} // namespace vexa
