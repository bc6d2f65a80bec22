#include "collision/ObjectWallIntersect.h"

#include <new>

namespace vexa {

ObjectWallIntersect* ObjectWallIntersect::create(int wallType, const cocos2d::Vec2& point)
{
    auto* result = new (std::nothrow) ObjectWallIntersect();
    if (result && result->init(wallType, point)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool ObjectWallIntersect::init(int wallType, const cocos2d::Vec2& point)
{
    _wallType = wallType;
    _point = point;
    return true;
}

int ObjectWallIntersect::getWallBit(const cocos2d::__Array* intersections)
{
    int bits = 0;
    for (ssize_t i = 0; intersections && i < intersections->count(); ++i) {
        if (auto* entry = dynamic_cast<ObjectWallIntersect*>(intersections->getObjectAtIndex(i)))
            bits |= entry->getWallBit();
    }
    return bits;
}

} // namespace vexa
