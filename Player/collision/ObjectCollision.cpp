#include "collision/ObjectCollision.h"

#include "animation/Player.h"
#include "data/ObjectData.h"
#include "object/Object.h"

#include <cfloat>
#include <cmath>
#include <new>

namespace vexa {

namespace {

// The most candidates whose block an object keeps from one step to the next.
constexpr ssize_t kKeptCandidates = 64;

} // namespace

void ObjectCollision::reset()
{
    _wallHitInfoGroup.remove();
    _wallHitInfoGroupVersion = 0;
    _returnedPos = cocos2d::Vec2::ZERO;
    _buriedInWallFlag = false;
    if (_sidesFilled) {
        _wallSides.clear();
        _sidesFilled = false;
    }
    // Most objects meet no other: their list, a block of its own, is not looked at then.
    if (_objectsHeld) {
        releaseObjects();
        _objectsHeld = false;
    }
}

void ObjectCollision::setObjectList(cocos2d::__Array* list)
{
    _objectList.reset(list);
    _objectsHeld = true;
    _candidatesMark = 0;
}

void ObjectCollision::clearObjects()
{
    _candidatesMark = 0;
    if (_objectList.get()->count() > 0)
        _objectList.get()->removeAllObjects();
}

void ObjectCollision::releaseObjects()
{
    cocos2d::__Array* list = _objectList.get();
    _candidatesHint = list->count();
    clearObjects();
    // Nothing reads the list once the step is over: a crowd's block goes with it, or every object
    // of the crowd would keep one as large as the crowd. A small block stays, sparing its allocation.
    if (list->capacity() > kKeptCandidates)
        list->reduceMemoryFootprint();
}

void ObjectCollision::reserveObjects()
{
    // The last step's count: a crowd's list takes one block of its size instead of growing into it.
    if (_objectList.get()->capacity() < _candidatesHint)
        _objectList.get()->reserve(_candidatesHint);
}

void ObjectCollision::addObject(Object* object)
{
    if (object && stepLists().candidateSet.insert(object)) {
        _objectList.get()->addObject(object);
        _objectsHeld = true;
        _candidatesMark = 0;
    }
}

void ObjectCollision::releasePairCandidates()
{
    _pairCandidatesHint = _pairCandidates.count();
    // As for the wall candidates: a crowd's block goes, a small one stays.
    _pairCandidates.clear(static_cast<std::size_t>(kKeptCandidates), [](PlaceList<1>::Entry) {});
}

void ObjectCollision::reservePairCandidates()
{
    _pairCandidates.reserve(_pairCandidatesHint, _pairTableSize);
}

void ObjectCollision::addPairCandidate(ObjectCollision& other)
{
    // The broad phase offers each pair once: no look-up is needed to keep the list free of repeats.
    _pairCandidates.add(other._pairIndex, 1);
    ++_pairsMet;
    ++other._pairsMet;
}

bool ObjectCollision::isInPairPass(const cocos2d::__Array* table) const
{
    return static_cast<ssize_t>(_pairIndex) < table->count() && table->getObjectAtIndex(_pairIndex) == _object;
}

const std::vector<Vertex4>& ObjectCollision::wallAreasOf(const Object* object)
{
    std::vector<Vertex4>& quads = stepLists().otherQuads;
    quads.clear();
    object->getTimelineList(0, quads);
    return quads;
}

void ObjectCollision::updateWallHitInfoGroup()
{
    updateWallHitInfoGroup(_object->getPlayer());
}

void ObjectCollision::updateWallHitInfoGroup(const Player* player)
{
    // Other objects' steps ask for the group many times a frame: it is made again only when the
    // player's wall areas changed since it was made of them.
    if (player && _wallHitInfoGroupVersion != 0 && player->getWallQuadsVersion() == _wallHitInfoGroupVersion)
        return;
    _wallHitInfoGroup.remove();
    _wallHitInfoGroup.addWallHitInfo(wallAreasOf(_object));
    _wallHitInfoGroupVersion = player ? player->getWallQuadsVersion() : 0;
}

void ObjectCollision::lateUpdateWallHitInfoGroup()
{
    const std::vector<Vertex4>& quads = wallAreasOf(_object);
    _wallHitInfoGroupVersion = 0;
    for (WallHitInfoGroup* group : {&_wallHitInfoGroup, &_oldWallHitInfoGroup}) {
        group->remove();
        group->addWallHitInfo(quads);
    }
}

void ObjectCollision::getAreaArrayBounds(const std::vector<Vertex4>& quads, cocos2d::Vec2& center,
                                         cocos2d::Vec2& min, cocos2d::Vec2& max)
{
    if (quads.empty()) {
        min = cocos2d::Vec2(-FLT_MAX, -FLT_MAX);
        max = cocos2d::Vec2(FLT_MAX, FLT_MAX);
        center = cocos2d::Vec2::ZERO;
        return;
    }
    getRectBounds(quads.back().getRect(), center, min, max);
}

void ObjectCollision::getRectBounds(const cocos2d::Rect& r, cocos2d::Vec2& center, cocos2d::Vec2& min,
                                    cocos2d::Vec2& max)
{
    min = cocos2d::Vec2(std::trunc(r.getMinX()), std::trunc(r.getMinY()));
    max = cocos2d::Vec2(std::trunc(r.getMaxX() - 1.0f), std::trunc(r.getMaxY() - 1.0f));
    center = cocos2d::Vec2(std::floor((min.x + max.x) * 0.5f), std::floor((min.y + max.y) * 0.5f));
}

void ObjectCollision::getNodeBounds(const cocos2d::Node* node, cocos2d::Vec2& center, cocos2d::Vec2& min,
                                    cocos2d::Vec2& max)
{
    min = node->getPosition();
    if (const cocos2d::Node* parent = node->getParent())
        min += parent->getPosition();
    max = min + cocos2d::Vec2(node->getContentSize().width, node->getContentSize().height);
    center = cocos2d::Vec2(std::floor((min.x + max.x) * 0.5f), std::floor((min.y + max.y) * 0.5f));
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
    // Copies of one object meet each other as one of them meets another.
    return collidesWith(da, db) && (da == db || collidesWith(db, da));
}

} // namespace vexa
