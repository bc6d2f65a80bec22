#include "collision/ObjectCollision.h"

#include "object/Object.h"

#include <new>

namespace vexa {

ObjectCollision::ObjectWallIntersectTemp* ObjectCollision::ObjectWallIntersectTemp::create(
    Object* object, cocos2d::__Array* intersections)
{
    auto* result = new (std::nothrow) ObjectWallIntersectTemp();
    if (result && result->init(object, intersections)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ObjectCollision::ObjectWallIntersectTemp::~ObjectWallIntersectTemp() = default;

bool ObjectCollision::ObjectWallIntersectTemp::init(Object* object, cocos2d::__Array* intersections)
{
    _object.reset(object);
    _intersectList.reset(intersections);
    return true;
}

} // namespace vexa
