/*
 * Keeps a rectangle raised to cover the tops of a list of wall areas, with the lower corner of
 * each area relative to that rectangle's origin; every update replaces both.
 */
#include "collision/ObjectCollision.h"

#include <new>

namespace vexa {

ObjectCollision::SlopeCheckRect* ObjectCollision::SlopeCheckRect::create()
{
    auto* result = new (std::nothrow) SlopeCheckRect();
    if (result && result->init()) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectCollision::SlopeCheckRect::init()
{
    _rect = cocos2d::Rect::ZERO;
    _pointList.clear();
    return true;
}

void ObjectCollision::SlopeCheckRect::updateCheckRect(cocos2d::Rect& rect, const std::vector<WallHitInfo>& list,
                                                      const cocos2d::Vec2& offset)
{
    _rect = cocos2d::Rect::ZERO;
    _pointList.clear();
    // The caller's rect itself grows, in height only: with y 0 and height 10, a boundMax.y of 12
    // and an offset.y of 1 give height 13.
    for (const WallHitInfo& info : list) {
        const float top = info.boundMax.y + offset.y;
        if (top > rect.getMaxY())
            rect.size.height += top - rect.getMaxY();
    }
    _rect = rect;
    for (const WallHitInfo& info : list)
        _pointList.push_back(info.boundMin - rect.origin + offset);
}

} // namespace vexa
