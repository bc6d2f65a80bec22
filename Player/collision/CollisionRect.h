// A collision area that is a plain rectangle, read as percentages of a size.
#pragma once

#include "collision/Collision.h"

namespace vexa {

class CollisionRect : public Collision {
public:
    static CollisionRect* create(const rapidjson::Value& json);
    bool init(const rapidjson::Value& json) override;
    virtual cocos2d::Rect getRect() const { return _rect; }
    virtual void setRect(const cocos2d::Rect& rect) { _rect = rect; }
    // The rect as percentages of the size, its origin counted from the top.
    cocos2d::Rect GetCollisionRect(const cocos2d::Size& size) const;
    // The same for any rectangle.
    static cocos2d::Rect percentRect(const cocos2d::Rect& rect, const cocos2d::Size& size);

protected:
    CollisionRect() = default;

private:
    cocos2d::Rect _rect;
};

} // namespace vexa
