// A collision area that is an ellipse ("width" and "height" are its radii; angle 0 as read).
#pragma once

#include "collision/Collision.h"
#include "collision/Ellipse.h"

namespace vexa {

class CollisionEllipse : public Collision {
public:
    static CollisionEllipse* create(const rapidjson::Value& json);
    bool init(const rapidjson::Value& json) override;
    virtual Ellipse getEllipse() const { return _ellipse; }
    virtual void setEllipse(const Ellipse& ellipse) { _ellipse = ellipse; }
    cocos2d::Rect getRect() const { return _ellipse.getRect(); }

protected:
    CollisionEllipse() = default;
    std::vector<float> shapeValues() const override;
    Shape* shapeOf(const std::vector<float>& values) const override;

private:
    Ellipse _ellipse;
};

} // namespace vexa
