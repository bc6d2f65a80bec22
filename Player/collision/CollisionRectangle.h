// A collision area that is a rectangle (turned by an angle, 0 as read).
#pragma once

#include "collision/Collision.h"
#include "collision/Rectangle.h"
#include "data/Retained.h"

namespace vexa {

class CollisionRectangle : public Collision {
public:
    static CollisionRectangle* create(const rapidjson::Value& json);
    bool init(const rapidjson::Value& json) override;
    virtual Rectangle getRectangle() const { return _rectangle; }
    virtual void setRectangle(const Rectangle& rectangle) { _rectangle = rectangle; }
    virtual Shape* getShape() const { return _shape.get(); }
    virtual void setShape(Shape* shape) { _shape.reset(shape); }
    cocos2d::Rect getRect() const { return _rectangle.getRect(); }
    // The stored rectangle as percentages of the size, as a rect area reads it.
    cocos2d::Rect getRect(const cocos2d::Size& size) const;

protected:
    CollisionRectangle() = default;
    std::vector<float> shapeValues() const override;
    Shape* shapeOf(const std::vector<float>& values) const override;

private:
    Rectangle _rectangle;
    data::Retained<Shape> _shape;
};

} // namespace vexa
