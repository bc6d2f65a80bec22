// A rectangle turned about its centre by its angle (degrees).
#pragma once

#include "collision/Shape.h"

namespace vexa {

class Rectangle : public Shape {
public:
    Rectangle() : Shape(kTypeRectangle) {}
    Rectangle(const cocos2d::Rect& rect, float angle) : Shape(kTypeRectangle), _rect(rect), _angle(angle) {}
    Rectangle(float x, float y, float width, float height, float angle)
        : Rectangle(cocos2d::Rect(x, y, width, height), angle) {}
    Rectangle(const cocos2d::Vec2& origin, const cocos2d::Size& size, float angle)
        : Rectangle(cocos2d::Rect(origin, size), angle) {}
    Rectangle(const Rectangle&) = default;
    Rectangle& operator=(const Rectangle&) = default;

    // The bounding rectangle of the turned rectangle.
    cocos2d::Rect getRect() const override;
    PolygonShape* getPolygonShape() const override;
    // The rectangle before it is turned, and the angle.
    const cocos2d::Rect& getArea() const { return _rect; }
    float getAngle() const { return _angle; }

private:
    cocos2d::Rect _rect;
    float _angle = 0.0f;
};

} // namespace vexa
