// A circle of its centre and radius, as a polygon of 32 points.
#pragma once

#include "collision/Shape.h"

namespace vexa {

class Circle : public Shape {
public:
    Circle() : Shape(kTypeCircle) {}
    Circle(const cocos2d::Vec2& centre, float radius) : Shape(kTypeCircle), _centre(centre), _radius(radius) {}
    Circle(float x, float y, float radius) : Circle(cocos2d::Vec2(x, y), radius) {}
    Circle(const Circle&) = default;
    Circle& operator=(const Circle&) = default;

    cocos2d::Rect getRect() const override;
    PolygonShape* getPolygonShape() const override;
    const cocos2d::Vec2& getCentre() const { return _centre; }
    float getRadius() const { return _radius; }

private:
    cocos2d::Vec2 _centre;
    float _radius = 0.0f;
};

} // namespace vexa
