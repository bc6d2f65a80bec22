// A parametric area shape (rectangle, circle or ellipse) that gives its bounding rectangle and
// its polygon; collision areas blend two of them as a keyframe pair would.
#pragma once

#include "base/CCRef.h"
#include "math/CCGeometry.h"

namespace vexa {

class PolygonShape;

class Shape : public cocos2d::Ref {
public:
    enum Type { kTypeNone = 0, kTypeRectangle = 1, kTypeCircle = 2, kTypeEllipse = 3 };

    // New shapes owned by the caller (one reference, not autoreleased); null when allocation fails.
    static Shape* createWithRectangle(float x, float y, float width, float height, float angle);
    static Shape* createWithCircle(float x, float y, float radius);
    // The ellipse's angle is in radians.
    static Shape* createWithEllipse(float x, float y, float radiusX, float radiusY, float angle);

    ~Shape() override = default;
    virtual cocos2d::Rect getRect() const = 0;
    // A new autoreleased polygon each call.
    virtual PolygonShape* getPolygonShape() const = 0;
    virtual Type getType() const { return _type; }
    virtual void setType(Type type) { _type = type; }

protected:
    explicit Shape(Type type) : _type(type) {}
    Shape(const Shape&) = default;
    Shape& operator=(const Shape&) = default;

private:
    Type _type = kTypeNone;
};

} // namespace vexa
