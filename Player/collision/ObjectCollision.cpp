#include "collision/ObjectCollision.h"

#include "data/ObjectData.h"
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

void ObjectCollision::reset()
{
    _wallHitInfoGroup->remove();
    _returnedPos = cocos2d::Vec2::ZERO;
    _buriedInWallFlag = false;
    for (cocos2d::__Array* list : {_leftWallObjectList.get(), _rightWallObjectList.get(), _upWallObjectList.get(),
                                   _downWallObjectList.get(), _objectList.get()})
        if (list->count() > 0)
            list->removeAllObjects();
}

void ObjectCollision::addObject(Object* object)
{
    if (object && !_objectList.get()->containsObject(object))
        _objectList.get()->addObject(object);
}

void ObjectCollision::removeObject(Object* object)
{
    _objectList.get()->removeObject(object);
}

void ObjectCollision::updateWallHitInfoGroup()
{
    std::vector<Vertex4> quads;
    _wallHitInfoGroup->remove();
    if (_object->getTimelineList(0, quads))
        _wallHitInfoGroup->addWallHitInfo(quads);
}

void ObjectCollision::lateUpdateWallHitInfoGroup()
{
    std::vector<Vertex4> quads;
    _object->getTimelineList(0, quads);
    for (WallHitInfoGroup* group : {_wallHitInfoGroup, _oldWallHitInfoGroup}) {
        group->remove();
        group->addWallHitInfo(quads);
    }
}

bool ObjectCollision::isWallPair(const Object* a, const Object* b)
{
    const data::ObjectData* da = a ? a->getObjectData() : nullptr;
    const data::ObjectData* db = b ? b->getObjectData() : nullptr;
    if (!da || !db)
        return false;
    auto collidesWith = [](const data::ObjectData* self, const data::ObjectData* other) {
        return (other->getType() == 0 && self->getCollideWithPlayerGroup()) ||
               (other->getType() == 1 && self->getCollideWithEnemyGroup());
    };
    return collidesWith(da, db) && collidesWith(db, da);
}

} // namespace vexa
