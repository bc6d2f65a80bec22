// A collision area that is a circle ("width" is its radius).
#pragma once

#include "collision/Circle.h"
#include "collision/Collision.h"

namespace vexa {

class CollisionCircle : public Collision {
public:
    static CollisionCircle* create(const rapidjson::Value& json);
    bool init(const rapidjson::Value& json) override;
    // Hands out a copy, so changes to it reach the area only through setCircle.
    virtual Circle getCircle() const { return _circle; }
    virtual void setCircle(const Circle& circle) { _circle = circle; }
    // Ignores the area's flags: an ignored circle still has a rect, though getShape gives null.
    cocos2d::Rect getRect() const { return _circle.getRect(); }

protected:
    CollisionCircle() = default;
    // Centre x, centre y, radius. shapeOf reads the same order by index without checking the
    // length, so the two must change together.
    std::vector<float> shapeValues() const override;
    Shape* shapeOf(const std::vector<float>& values) const override;

private:
    Circle _circle;
};

} // namespace vexa
