// An ellipse of its centre and two radii turned by its angle (radians), as a polygon of 32 points.
#pragma once

#include "collision/Shape.h"

namespace vexa {

class Ellipse : public Shape {
public:
    Ellipse() : Shape(kTypeEllipse) {}
    Ellipse(const cocos2d::Vec2& centre, const cocos2d::Vec2& radius, float angle)
        : Shape(kTypeEllipse), _centre(centre), _radius(radius), _angle(angle) {}
    Ellipse(float x, float y, float radiusX, float radiusY, float angle)
        : Ellipse(cocos2d::Vec2(x, y), cocos2d::Vec2(radiusX, radiusY), angle) {}
    Ellipse(const Ellipse&) = default;
    Ellipse& operator=(const Ellipse&) = default;

    cocos2d::Rect getRect() const override;
    PolygonShape* getPolygonShape() const override;
    const cocos2d::Vec2& getCentre() const { return _centre; }
    const cocos2d::Vec2& getRadius() const { return _radius; }
    float getAngle() const { return _angle; }

private:
    cocos2d::Vec2 _centre;
    cocos2d::Vec2 _radius;
    float _angle = 0.0f;
};

} // namespace vexa
