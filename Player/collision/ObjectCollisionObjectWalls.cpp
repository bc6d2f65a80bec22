// Other objects' wall areas as walls: the side lists of an area, the limits they narrow, and
// the push-back of an area out of another object's wall areas.
#include "collision/ObjectCollision.h"

#include "GameManager.h"
#include "Prefetch.h"
#include "animation/Player.h"
#include "Vertex4.h"
#include "data/ObjectData.h"
#include "data/ObjectPhysicsSettingData.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "collision/CollisionNode.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vexa {

namespace {

// How far ahead a pass over the candidates asks for their records.
constexpr size_t kCandidatesAhead = 4;

// Each object met is first asked whether it is disabled or moves freely, which its own record
// keeps, then whether it rides lifts, which its movement keeps: one record a stage, each asked
// for once the one above it is in.
void prefetchCandidatesAhead(cocos2d::__Array* objects, ssize_t index)
{
    constexpr ssize_t kStage = 4;
    if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(index + 3 * kStage)))
        ahead->prefetchWallCandidateFields();
    if (auto* ahead = static_cast<Object*>(objects->getObjectAtIndex(index + 2 * kStage)))
        ahead->prefetchWallLiftRiding();
}

bool pushedBackByObjects(const Object* object)
{
    const data::ObjectData* definition = object->getObjectData();
    return definition && definition->getPushedbackByObject();
}

// The move one object takes over from another it touches: the other's move, what is left of
// it against its own when they oppose, and at most its own otherwise.
float takeOver(float own, float other)
{
    if (own == 0.0f)
        return other;
    if ((own < 0.0f) != (other < 0.0f) && other != 0.0f)
        return own + other;
    return std::fabs(own) > std::fabs(other) ? own - other : own;
}

} // namespace

void ObjectCollision::collectWallCandidates()
{
    clearObjects();
    reserveObjects();
    stepLists().candidateSet.clear();
    SceneLayer* layer = _object->getSceneLayer();
    Scene* scene = layer ? layer->getScene() : nullptr;
    if (!scene)
        return;
    const int layerId = _object->getLayerId();
    scene->updateWallCollision(_object, [this, layerId](CollisionNode* node) {
        Object* other = node->getObject();
        // Only objects whose wall areas this object may meet at all are kept.
        if (other && other != _object && other->getLayerId() == layerId && isWallPair(_object, other))
            addObject(other);
    });
    _candidatesMark = scene->getWallQueryMark(_object);
}

bool ObjectCollision::wallCandidatesHold() const
{
    SceneLayer* layer = _object->getSceneLayer();
    Scene* scene = layer ? layer->getScene() : nullptr;
    return _candidatesMark != 0 && scene && scene->getWallQueryMark(_object) == _candidatesMark;
}

void ObjectCollision::collectObjectWallSides(const WallHitInfo& info, Object* object, cocos2d::__Array* objects,
                                             ObjectSideList& sides)
{
    const float minX = info.boundMin.x, minY = info.boundMin.y, maxX = info.boundMax.x, maxY = info.boundMax.y;
    const cocos2d::Vec2 center = info.center;
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* other = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (!isWallPair(object, other))
            continue;
        // One entry for each of the other's quads that touches, with the sides it touches on: an
        // object touching with two quads is listed twice.
        auto side = [&](const cocos2d::Rect& r) {
            const float x = r.getMinX(), y = r.getMinY(), X = r.getMaxX(), Y = r.getMaxY();
            int touched = 0;
            if (maxY >= y + kWallShrink && minY <= Y - 2.0f * kWallShrink) {
                if (x <= center.x && X >= minX - kWallShrink)
                    touched |= kWallLeft;
                if (X >= center.x && x <= maxX + kWallShrink)
                    touched |= kWallRight;
            }
            if (maxX >= x + kWallShrink && minX <= X - 2.0f * kWallShrink) {
                if (center.y >= y && Y >= minY - kWallShrink)
                    touched |= kWallDown;
                if (Y >= center.y && y <= maxY + kWallShrink)
                    touched |= kWallUp;
            }
            sides.add(other, touched);
        };
        // The other's group of wall areas holds its quads in their order and is made again only
        // when they changed: it is read in place of a fresh copy for every object that meets it.
        if (ObjectCollision* kept = other->getObjectCollision()) {
            kept->updateWallHitInfoGroup(other->getPlayer());
            for (const WallHitInfo& record : kept->_wallHitInfoGroup.getWallHitInfoList())
                side(record.vertex4.getRect());
        } else {
            for (const Vertex4& quad : wallAreasOf(other))
                side(quad.getRect());
        }
    }
}

void ObjectCollision::checkObjectWallHits(Object* object, WallHitInfo& info, cocos2d::__Array* objects)
{
    const bool pushedBack = pushedBackByObjects(object);
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* other = static_cast<Object*>(objects->getObjectAtIndex(i));
        const bool otherPushedBack = pushedBackByObjects(other);
        if (!isWallPair(object, other) || (!pushedBack && otherPushedBack))
            continue;
        std::vector<Vertex4> quads;
        other->getTimelineList(0, quads);
        bool met = false;
        for (const Vertex4& quad : quads) {
            const cocos2d::Rect r = quad.getRect();
            met = addWallRect(info, r, r.size) == 1 || met;
        }
        if (!met || !otherPushedBack || !object->getObjectMovement() || !other->getObjectMovement())
            continue;
        const cocos2d::Vec2& a = object->getObjectMovement()->getMoveVelocity();
        const cocos2d::Vec2& b = other->getObjectMovement()->getMoveVelocity();
        info.wallMove += cocos2d::Vec2(takeOver(a.x, b.x), takeOver(a.y, b.y));
    }
}

int ObjectCollision::pushOutOfWallHitInfoGroup(WallHitInfo& info, bool* xHit, bool* yHit, WallHitInfoGroup* group,
                                               const cocos2d::Vec2& step)
{
    *xHit = *yHit = false;
    // Without a step there is no side to push out to: an area at rest among others (a pile of
    // objects) is left where it is.
    if (step.x == 0.0f && step.y == 0.0f)
        return 0;
    const cocos2d::Vec2 start = info.boundMin - step;
    const cocos2d::Size size(info.boundMax.x - info.boundMin.x, info.boundMax.y - info.boundMin.y);
    cocos2d::Rect test(info.boundMin.x, start.y, size.width, size.height);
    bool found = false;
    float last = 0.0f;
    for (const WallHitInfo& record : group->getWallHitInfoList()) {
        const cocos2d::Rect wall = shrink(record.getBoundRect());
        if (!wall.intersectsRect(test))
            continue;
        float d = 0.0f;
        if (step.x > 0.0f)
            d = wall.getMinX() - info.boundMax.x - kWallShrink;
        else if (step.x < 0.0f)
            d = wall.getMaxX() - info.boundMin.x + kWallShrink;
        else if (found)
            d = last;
        else
            continue;
        found = true;
        last = d;
        info.boundMin.x += d;
        info.boundMax.x += d;
        info.center.x += d;
        *xHit = true;
        test.origin.x = info.boundMin.x;
    }
    test.origin.y = info.boundMin.y;
    for (const WallHitInfo& record : group->getWallHitInfoList()) {
        const cocos2d::Rect wall = shrink(record.getBoundRect());
        if (!wall.intersectsRect(test) || step.y == 0.0f)
            continue;
        const float d = step.y > 0.0f ? wall.getMinY() - info.boundMax.y - kWallShrink
                                      : wall.getMaxY() - info.boundMin.y + kWallShrink;
        info.boundMin.y += d;
        info.boundMax.y += d;
        info.center.y += d;
        *yHit = true;
        test.origin.y = info.boundMin.y;
    }
    return (*xHit || *yHit) ? 1 : 0;
}

bool ObjectCollision::pushBackFromObjectWalls(cocos2d::Vec2& step, WallHitInfoGroup* group, cocos2d::Rect& box,
                                              const cocos2d::Rect& newBox)
{
    const std::array<cocos2d::Rect, 4> quarters = quartersOf(box);
    int mask = 0;
    for (const WallHitInfo& record : group->getWallHitInfoList()) {
        const cocos2d::Rect wall = shrink(record.getBoundRect());
        for (int q = 0; q < 4; ++q)
            mask |= wall.intersectsRect(quarters[q]) ? 1 << q : 0;
    }
    if (mask == 0)
        return true;
    enum { UL = 1, UR = 2, LL = 4, LR = 8 };
    float dx = 0.0f;
    float dy = 0.0f;
    switch (mask) {
    case UL | UR | LL | LR: {
        // Buried in the other's areas: back the way the area came, as a unit direction so that
        // the clearances below keep their length.
        cocos2d::Vec2 back = box.origin - newBox.origin;
        if (back == cocos2d::Vec2::ZERO)
            return false;
        back.normalize();
        dx = back.x;
        dy = back.y;
        break;
    }
    case UL | UR | LL: dx = -1; dy = 1; break;
    case UL | UR | LR: dx = 1; dy = 1; break;
    case UL | UR: dy = 1; break;
    case UL | LL | LR: dx = -1; dy = -1; break;
    case UL | LL: dx = -1; break;
    case UL: dx = -1; dy = step.y != 0.0f ? 1.0f : 0.0f; break;
    case UR | LL | LR: dx = 1; dy = -1; break;
    case UR | LR: dx = 1; break;
    case UR: dx = 1; dy = step.y != 0.0f ? 1.0f : 0.0f; break;
    case LL | LR: dy = -1; break;
    case LL: dx = -1; dy = -1; break;
    case LR: dx = 1; dy = -1; break;
    default: return false; // two diagonal quarters
    }
    const cocos2d::Vec2& gMin = group->getBoundMin();
    const cocos2d::Vec2& gMax = group->getBoundMax();
    const float cx = dx < 0.0f ? gMin.x - box.getMaxX() - 1.0f : dx > 0.0f ? gMax.x - box.getMinX() + 1.0f : 0.0f;
    const float cy = dy < 0.0f ? gMin.y - box.getMaxY() - 1.0f : dy > 0.0f ? gMax.y - box.getMinY() + 1.0f : 0.0f;
    cocos2d::Vec2 escape;
    if (dy == 0.0f)
        escape = cocos2d::Vec2(std::fabs(cx) * dx, 0.0f);
    else if (dx == 0.0f)
        escape = cocos2d::Vec2(0.0f, std::fabs(cy) * dy);
    else {
        const float m = std::min(std::fabs(cx), std::fabs(cy));
        escape = cocos2d::Vec2(m * dx, m * dy);
    }
    // The area arrives from the free side in steps no longer than the other's areas.
    WallHitInfo info = WallHitInfo::fromRect(box);
    const cocos2d::Rect swept = box.unionWithRect(cocos2d::Rect(box.origin - escape, box.size));
    const float gw = gMax.x - gMin.x, gh = gMax.y - gMin.y;
    const float groupDiagonal = gw * gw + gh * gh;
    const int n = groupDiagonal > 0.0f
                      ? std::max(2, static_cast<int>(std::trunc(
                                        (swept.size.width * swept.size.width + swept.size.height * swept.size.height) /
                                        groupDiagonal)))
                      : 2;
    bool xHit = false;
    bool yHit = false;
    pushOutOfWallHitInfoGroup(info, &xHit, &yHit, group, -escape / static_cast<float>(n));
    if (xHit)
        box.origin.x = info.boundMin.x;
    if (yHit)
        box.origin.y = info.boundMin.y;
    return xHit || yHit;
}

void ObjectCollision::takeWallCandidates()
{
    std::vector<WallCandidate>& candidates = stepLists().wallCandidates;
    candidates.clear();
    for (ssize_t i = 0; i < _objectList.get()->count(); ++i) {
        prefetchCandidatesAhead(_objectList.get(), i);
        auto* other = static_cast<Object*>(_objectList.get()->getObjectAtIndex(i));
        ObjectCollision* collision = other->getObjectCollision();
        // The list holds only objects of this layer whose wall areas meet this object's
        // (collectWallCandidates): each of them stops it.
        if (other->getDisabled() || !collision || other->isIgnoringObjectWalls())
            continue;
        // A rider that a course carries is not taken along.
        ObjectMovement* movement = other->getObjectMovement();
        const bool rides = movement && movement->getCanMoveLift() && !other->isMovingOnCourse();
        candidates.push_back({other, collision, other->getPlayer(), pushedBackByObjects(other), rides});
    }
}

void ObjectCollision::carryRiders(const cocos2d::Rect& previous, cocos2d::Vec2 travel)
{
    const ObjectSideList& own = _object->getWallObjectSides();
    // Carrying moves the riders only: the table of the list stands.
    for (const WallCandidate& candidate : stepLists().wallCandidates) {
        // Riders are the objects that stood on this one last frame and can ride lifts; the lists
        // of who stood on whom are searched last.
        if (!candidate.rides)
            continue;
        Object* rider = candidate.object;
        ObjectCollision* collision = candidate.collision;
        if (!rider->getWallObjectSides().contains(_object, kWallDown) && !own.contains(rider, kWallUp))
            continue;
        collision->updateWallHitInfoGroup(candidate.player);
        WallHitInfoGroup* group = collision->getWallHitInfoGroup();
        const float gap = group->getBoundMin().y - previous.getMaxY();
        if (group->getWallHitInfoListCount() == 0 || gap < -kWallShrink || gap > kWallShrink)
            continue;
        // The rider lands exactly on the area's new top; walls still stop it.
        cocos2d::Vec2 step(travel.x, travel.y - gap);
        const cocos2d::Rect riderRect = group->getRect();
        WallHitInfo record = WallHitInfo::fromRect(cocos2d::Rect(riderRect.origin + step, riderRect.size));
        record.object = rider;
        const data::ObjectData* definition = rider->getObjectData();
        if (definition && definition->getCollideWithTile()) {
            cocos2d::Rect swept = riderRect;
            swept.merge(cocos2d::Rect(record.boundMin, riderRect.size));
            const std::vector<TileWall> tiles = collectTileWalls(
                rider->getSceneLayer(), cocos2d::Rect(swept.origin - cocos2d::Vec2(2, 2), swept.size + cocos2d::Size(4, 4)));
            CornerSlide slide;
            slide.layer = rider->getSceneLayer();
            slide.playerGroup = definition->getType() == 0;
            bool xHit = false;
            bool yHit = false;
            pushBackFromTiles(record, &xHit, &yHit, tiles, &step, riderRect, slide);
        }
        const cocos2d::Vec2 d = record.boundMin - riderRect.origin;
        rider->setPosition(rider->getPosition() + cocos2d::Vec2(d.x, -d.y));
    }
}

bool ObjectCollision::resolveObjectWalls(WallHitInfo& record, const cocos2d::Rect& previous, cocos2d::Vec2& target,
                                         const cocos2d::Vec2& to, cocos2d::Vec2& step)
{
    bool acted = false;
    const cocos2d::Rect oldFrame = _oldWallHitInfoGroup.getRect();
    const std::vector<WallCandidate>& candidates = stepLists().wallCandidates;
    for (size_t i = 0; i < candidates.size(); ++i) {
        // On a crowded spot each candidate's group is a wait of its own: the next ones are asked for early.
        if (i + kCandidatesAhead < candidates.size()) {
            const WallCandidate& ahead = candidates[i + kCandidatesAhead];
            prefetchObject(&ahead.collision->_wallHitInfoGroup);
            prefetchObject(&ahead.collision->_wallHitInfoGroupVersion);
            if (ahead.player)
                ahead.player->prefetchWallQuadsVersion();
        }
        const WallCandidate& candidate = candidates[i];
        Object* other = candidate.object;
        ObjectCollision* collision = candidate.collision;
        collision->updateWallHitInfoGroup(candidate.player);
        WallHitInfoGroup* group = collision->getWallHitInfoGroup();
        if (group->getWallHitInfoListCount() == 0 || !record.getBoundRect().intersectsRect(group->getRect()))
            continue;
        // An object that is pushed back by objects is shoved out of the way first (unless a
        // course carries it); against one that is pushed back while this one is not, an object
        // standing still pushes from where its areas were.
        cocos2d::Vec2 push = step;
        if (candidate.pushedBack) {
            if (!pushedBackByObjects(_object) && push == cocos2d::Vec2::ZERO)
                push = cocos2d::Vec2(previous.getMidX() - oldFrame.getMidX(), previous.getMidY() - oldFrame.getMidY());
            ObjectCollision* shoved = other->getObjectWallCollision();
            if (shoved && !other->isMovingOnCourse()) {
                shoved->pushObject(push, record.getBoundRect(), _object);
                collision->updateWallHitInfoGroup(candidate.player);
                acted = true;
            }
        }
        // A course carries this object through the other's areas.
        if (_object->isMovingOnCourse())
            continue;
        cocos2d::Rect from = previous;
        pushBackFromObjectWalls(push, group, from, cocos2d::Rect(target, record.size));
        step = to - from.origin;
        bool xHit = false;
        bool yHit = false;
        pushOutOfWallHitInfoGroup(record, &xHit, &yHit, group, step);
        if (xHit)
            target.x = record.boundMin.x;
        if (yHit)
            target.y = record.boundMin.y;
        if (xHit || yHit) {
            step = record.boundMin - previous.origin;
            acted = true;
        }
    }
    return acted;
}

void ObjectCollision::collectSidesAt(const WallHitInfo& record, const cocos2d::Vec2& correction)
{
    const data::ObjectData* definition = _object->getObjectData();
    const data::ObjectPhysicsSettingData* physics = definition ? definition->getPhysicsSetting() : nullptr;
    // The candidates are looked for again where the area now is, unless nothing was corrected and
    // nothing changed since the list was found: it then holds that answer already. An object that
    // its connected physics parts carry is not moved there: it meets no other object's wall areas
    // from here on.
    if (definition && definition->getPhysicsSettingFlag() && physics && physics->getFollowConnectedPhysics()) {
        clearObjects();
    } else if (correction != cocos2d::Vec2::ZERO || !wallCandidatesHold()) {
        const cocos2d::Vec2 position = _object->getPosition();
        _object->setPosition(position + cocos2d::Vec2(correction.x, -correction.y));
        collectWallCandidates();
        _object->setPosition(position);
    }
    WallHitInfo info = record;
    const cocos2d::Vec2 size(record.size.width, record.size.height);
    info.boundMax = info.boundMin + size;
    info.center = info.boundMin + size * 0.5f;
    // A candidate of one wall area gives one entry at most: a crowd's list takes one block of its
    // size instead of growing into one up to twice that, which the object would keep.
    _wallSides.reserve(_wallSides.count() + static_cast<std::size_t>(_objectList.get()->count()));
    collectObjectWallSides(info, _object, _objectList.get(), _wallSides);
    _sidesFilled = true;
}

void ObjectCollision::handOverSideLists()
{
    // A list that nothing filled since the last reset is not looked at: it is a block of its own.
    const bool nothing = !_sidesFilled || _wallSides.count() == 0;
    // Most objects meet no other object: nothing to hand over once the object's list is empty.
    if (nothing && !_sidesHeld)
        return;
    _sidesHeld = !nothing;
    // The object takes the step's list as it is, and the list it held goes with its block: an
    // object keeps one block, however many others it meets.
    ObjectSideList& held = _object->getWallObjectSides();
    held.swap(_wallSides);
    _wallSides.release();
    held.compact();
    const int bits = held.touchedSides();
    int sameLayerBits = 0;
    for (auto it = held.begin(); it != held.end() && sameLayerBits != bits; ++it) {
        const ObjectSideList::Entry entry = *it;
        if (entry.object->getLayerId() == _object->getLayerId())
            sameLayerBits |= entry.sides;
    }
    _object->setObjectWallBit(bits);
    _object->setObjectSameLayerWallBit(sameLayerBits);
}

} // namespace vexa
