/*
 * Reads an elliptical collision area from JSON and flattens it to five floats, from which a Shape
 * can be built.
 */
#include "collision/CollisionEllipse.h"

#include <new>

namespace vexa {

struct CollisionEllipseAlloc : CollisionEllipse {};

CollisionEllipse* CollisionEllipse::create(const rapidjson::Value& json)
{
    CollisionEllipse* result = new (std::nothrow) CollisionEllipseAlloc();
    if (result && result->init(json)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool CollisionEllipse::init(const rapidjson::Value& json)
{
    Collision::init(json);
    // Both coordinates are taken together: when hasAll fails, the centre is (0, 0), never one read
    // value beside a default.
    const cocos2d::Vec2 centre = hasAll(json, {"x", "y"}) ? cocos2d::Vec2(number(json, "x"), number(json, "y"))
                                                           : cocos2d::Vec2::ZERO;
    const cocos2d::Vec2 radius = hasAll(json, {"width", "height"})
        ? cocos2d::Vec2(number(json, "width"), number(json, "height"))
        : cocos2d::Vec2::ZERO;
    _ellipse = Ellipse(centre, radius, 0.0f);
    return true;
}

std::vector<float> CollisionEllipse::shapeValues() const
{
    return {_ellipse.getCentre().x, _ellipse.getCentre().y, _ellipse.getRadius().x, _ellipse.getRadius().y,
            _ellipse.getAngle()};
}

// Needs at least five values in the order shapeValues() writes them: centre x, centre y, radius x,
// radius y, angle.
Shape* CollisionEllipse::shapeOf(const std::vector<float>& v) const
{
    return Shape::createWithEllipse(v[0], v[1], v[2], v[3], v[4]);
}

} // namespace vexa
