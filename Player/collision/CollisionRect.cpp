/*
 * Builds a rectangle area from JSON and turns its percentages into units of a given size, with the
 * y origin measured against that size's height.
 */
#include "collision/CollisionRect.h"

#include <new>

namespace vexa {

struct CollisionRectAlloc : CollisionRect {};

CollisionRect* CollisionRect::create(const rapidjson::Value& json)
{
    CollisionRect* result = new (std::nothrow) CollisionRectAlloc();
    if (result && result->init(json)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool CollisionRect::init(const rapidjson::Value& json)
{
    Collision::init(json);
    // All four keys must be present; otherwise the rectangle stays as it was, and init still
    // succeeds.
    if (hasAll(json, {"x", "y", "width", "height"}))
        _rect = cocos2d::Rect(number(json, "x"), number(json, "y"), number(json, "width"), number(json, "height"));
    return true;
}

cocos2d::Rect CollisionRect::percentRect(const cocos2d::Rect& rect, const cocos2d::Size& size)
{
    cocos2d::Rect result(rect.origin.x * 0.01f * size.width, rect.origin.y * 0.01f * size.height,
                         rect.size.width * 0.01f * size.width, rect.size.height * 0.01f * size.height);
    // For the rectangle 10, 20, 50, 40 on a size of 200 by 100, y becomes 40 - 100 + 20 = -40.
    result.origin.y = result.size.height - size.height + result.origin.y;
    return result;
}

cocos2d::Rect CollisionRect::GetCollisionRect(const cocos2d::Size& size) const
{
    return percentRect(_rect, size);
}

} // namespace vexa
