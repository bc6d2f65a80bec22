// Shoving objects: a mover's wall area clears the objects that are pushed back by objects out of
// its way, as far as tiles and the objects behind them let them go.
#include "collision/ObjectCollision.h"

#include "Vertex4.h"
#include "collision/Slope.h"
#include "data/ObjectData.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

cocos2d::Rect movedRect(cocos2d::Rect rect, const cocos2d::Vec2& by)
{
    rect.origin += by;
    return rect;
}

// Centres compare with a small tolerance: the far edges of wall records are pulled in by one
// float step, which would tell a box standing exactly above its pusher to go sideways.
bool beyond(float a, float b)
{
    return a > b + 0.001f;
}

bool pushable(const Object* object)
{
    const data::ObjectData* definition = object->getObjectData();
    return definition && definition->getPushedbackByObject();
}

// The records' rectangles of an object's wall areas as they are now.
std::vector<cocos2d::Rect> wallRects(Object* object)
{
    std::vector<Vertex4> quads;
    object->getTimelineList(0, quads);
    std::vector<cocos2d::Rect> rects;
    for (const Vertex4& quad : quads)
        rects.push_back(quad.getRect());
    return rects;
}

} // namespace

cocos2d::Vec2 ObjectCollision::getPushVector(WallHitInfoGroup* group, cocos2d::Vec2 move,
                                             const cocos2d::Rect& pusherRect)
{
    cocos2d::Rect p = movedRect(pusherRect, -move);
    cocos2d::Vec2 push;
    auto record = [&](const WallHitInfo& info) { return movedRect(shrink(info.getBoundRect()), push); };
    // Records the pusher already overlapped before its step go out the nearest way.
    for (const WallHitInfo& info : group->getWallHitInfoList()) {
        const cocos2d::Rect r = record(info);
        if (!r.intersectsRect(p))
            continue;
        const bool pr = beyond(p.getMidX(), r.getMidX()), rr = beyond(r.getMidX(), p.getMidX());
        const bool ra = beyond(r.getMidY(), p.getMidY()), pa = beyond(p.getMidY(), r.getMidY());
        if (!pr && !rr && !ra && !pa)
            continue;
        const float dL = p.getMinX() - r.getMaxX() - 0.1f, dR = p.getMaxX() - r.getMinX() + 0.1f;
        const float dU = p.getMaxY() - r.getMinY() + 0.1f, dD = p.getMinY() - r.getMaxY() - 0.1f;
        if (!pr && !rr) {
            push.y += pa ? dD : dU;
        } else if (!ra && !pa) {
            push.x += rr ? dR : dL;
        } else {
            const float m = std::min(rr ? std::fabs(dR) : std::fabs(dL), pa ? std::fabs(dD) : std::fabs(dU));
            move = move + move * m;
            p = movedRect(pusherRect, -move);
            break;
        }
    }
    if (move.x != 0.0f || move.y == 0.0f) {
        cocos2d::Rect test = p;
        test.origin.x = pusherRect.origin.x;
        for (const WallHitInfo& info : group->getWallHitInfoList()) {
            const cocos2d::Rect r = record(info);
            if (!r.intersectsRect(test))
                continue;
            if (beyond(pusherRect.getMidX(), r.getMidX()))
                push.x += pusherRect.getMinX() - r.getMaxX() - kWallShrink;
            else if (beyond(r.getMidX(), pusherRect.getMidX()))
                push.x += pusherRect.getMaxX() - r.getMinX() + kWallShrink;
        }
    }
    if (move.y != 0.0f || move.x == 0.0f) {
        for (const WallHitInfo& info : group->getWallHitInfoList()) {
            const cocos2d::Rect r = record(info);
            if (!r.intersectsRect(pusherRect))
                continue;
            if (beyond(pusherRect.getMidY(), r.getMidY()))
                push.y += pusherRect.getMinY() - r.getMaxY() - kWallShrink;
            else if (beyond(r.getMidY(), pusherRect.getMidY()))
                push.y += pusherRect.getMaxY() - r.getMinY() + kWallShrink;
        }
    }
    return push;
}

cocos2d::Rect ObjectCollision::previousWallRect(const cocos2d::Rect& rect) const
{
    // The wall instance keeps the areas of the last late update, whichever instance pushes.
    const ObjectCollision* walls = _object->getObjectWallCollision();
    const WallHitInfoGroup& former = (walls ? walls : this)->_oldWallHitInfoGroup;
    // Before its first late update the object has no former areas: where it is stands in.
    return former.getWallHitInfoListCount() > 0 ? former.getRect() : rect;
}

void ObjectCollision::limitPush(cocos2d::Vec2& push, const cocos2d::Rect& rect)
{
    limitPushBySlopes(push, rect, {rect});
    limitPushByTiles(push, rect, previousWallRect(rect));
}

std::vector<Slope*> ObjectCollision::pushSlopes(const cocos2d::Vec2& push, const cocos2d::Rect& rect,
                                                std::vector<Slope*>* walls)
{
    std::vector<Slope*> slopes;
    SceneLayer* layer = _object->getSceneLayer();
    if (!layer || !layer->getSlopeList() || layer->getSlopeList()->count() == 0)
        return slopes;
    const cocos2d::Rect moved = movedRect(rect, push);
    getCollisionSlopeListOfLayer(moved.origin, moved.origin + cocos2d::Vec2(moved.size.width, moved.size.height), push,
                                 slopes);
    cocos2d::__Array* passable = _object->getPassableSlopeTouchedList();
    for (Slope* slope : slopes)
        if (walls && (!passable || !passable->containsObject(slope)))
            walls->push_back(slope);
    return slopes;
}

void ObjectCollision::limitPushBySlopes(cocos2d::Vec2& push, const cocos2d::Rect& bounds,
                                        const std::vector<cocos2d::Rect>& records)
{
    if (!_object->getObjectData() || push == cocos2d::Vec2::ZERO)
        return;
    // One look-up for the whole object: each record then meets the same slopes.
    const std::vector<Slope*> slopes = pushSlopes(push, bounds, nullptr);
    if (slopes.empty())
        return;
    const data::PlaySwitchData* slip =
        _object->getPlayObjectData() ? _object->getPlayObjectData()->getSwitchData(data::PlayObjectData::SlipOnSlopeId)
                                     : nullptr;
    for (const cocos2d::Rect& record : records) {
        cocos2d::Vec2 correction = push;
        bool landed = false;
        bool underside = false;
        // The slope walks the push on from where the record stands now, not from where it stood
        // the frame before: an object that moved itself this frame keeps that move.
        if (checkSlopesForRecord(movedRect(record, push), record, &underside, &landed, slopes, correction,
                                 slip && slip->getValue()))
            push += correction;
    }
}

void ObjectCollision::limitPushByTiles(cocos2d::Vec2& push, const cocos2d::Rect& rect, const cocos2d::Rect& previous)
{
    const data::ObjectData* definition = _object->getObjectData();
    SceneLayer* layer = _object->getSceneLayer();
    // A course carries the object through tiles: a push along a row must not throw it out of them.
    if (!definition || !layer || !definition->getCollideWithTile() || _object->isIgnoringTileWalls() ||
        _object->isMovingOnCourse() || push == cocos2d::Vec2::ZERO)
        return;
    // The slopes that stop the push like walls.
    std::vector<Slope*> walls;
    pushSlopes(push, rect, &walls);
    cocos2d::Rect swept = rect;
    swept.merge(movedRect(rect, push));
    const std::vector<TileWall> tiles =
        collectTileWalls(layer, cocos2d::Rect(swept.origin - cocos2d::Vec2(2, 2), swept.size + cocos2d::Size(4, 4)));
    if (tiles.empty() && walls.empty())
        return;
    WallHitInfo info = WallHitInfo::fromRect(cocos2d::Rect(rect.origin + push, rect.size));
    info.object = _object;
    CornerSlide slide;
    slide.layer = layer;
    slide.playerGroup = definition->getType() == 0;
    slide.slopes = walls.empty() ? nullptr : &walls;
    cocos2d::Vec2 step = push;
    bool xHit = false;
    bool yHit = false;
    pushBackFromTiles(info, &xHit, &yHit, tiles, &step, previous, slide);
    if (xHit)
        push.x = info.boundMin.x - rect.origin.x;
    if (yHit)
        push.y = info.boundMin.y - rect.origin.y;
}

void ObjectCollision::pushChain(cocos2d::Vec2& push, const cocos2d::Rect& rect, cocos2d::__Array* visited,
                                Object* pusher, bool restarts)
{
    SceneLayer* layer = _object->getSceneLayer();
    cocos2d::__Array* objects = layer ? layer->getObjectList() : nullptr;
    for (ssize_t i = 0; objects && i < objects->count() && push != cocos2d::Vec2::ZERO; ++i) {
        auto* other = static_cast<Object*>(objects->getObjectAtIndex(i));
        // Wall steps pass through disabled objects, and so does a push, however deep in a row.
        if (other == _object || other->getDisabled() || visited->containsObject(other) ||
            other->getLayerId() != _object->getLayerId() || !isWallPair(_object, other))
            continue;
        // The first pusher's chain starts again from it and its own pusher for each object in its way.
        if (restarts) {
            visited->removeAllObjects();
            visited->addObject(_object);
            if (pusher)
                visited->addObject(pusher);
        }
        const bool otherPushable = pushable(other);
        for (const cocos2d::Rect& wall : wallRects(other)) {
            const cocos2d::Vec2 before = other->getPosition();
            cocos2d::Rect moved = movedRect(rect, cocos2d::Vec2(push.x, 0.0f));
            push.x += checkPushRect(push.x, true, otherPushable, moved, wall, rect.unionWithRect(moved), other, visited);
            // The wall follows what the horizontal push did to its object.
            const cocos2d::Vec2 shifted = other->getPosition() - before;
            const cocos2d::Rect wallNow = movedRect(wall, cocos2d::Vec2(shifted.x, -shifted.y));
            moved = movedRect(rect, push);
            push.y += checkPushRect(push.y, false, otherPushable, moved, wallNow, rect.unionWithRect(moved), other,
                                    visited);
        }
    }
}

void ObjectCollision::moveBy(const cocos2d::Vec2& push)
{
    const cocos2d::Vec2 position = _object->getPosition() + cocos2d::Vec2(push.x, -push.y);
    _object->setPosition(position);
    _object->setOldPosition(position);
}

void ObjectCollision::pushObject(const cocos2d::Vec2& move, const cocos2d::Rect& pusherRect, Object* pusher)
{
    updateWallHitInfoGroup();
    if (_wallHitInfoGroup.getWallHitInfoListCount() == 0)
        return;
    cocos2d::Vec2 push = getPushVector(&_wallHitInfoGroup, move, pusherRect);
    // Slopes first, for every area, then tiles.
    std::vector<cocos2d::Rect> records;
    for (const WallHitInfo& info : _wallHitInfoGroup.getWallHitInfoList())
        records.push_back(info.getBoundRect());
    const cocos2d::Vec2& boundMin = _wallHitInfoGroup.getBoundMin();
    const cocos2d::Vec2& boundMax = _wallHitInfoGroup.getBoundMax();
    limitPushBySlopes(push, cocos2d::Rect(boundMin, cocos2d::Size(boundMax - boundMin)), records);
    // One-way tiles judge the pushed object's records by where its walls were the frame before.
    const cocos2d::Rect previous = previousWallRect(_wallHitInfoGroup.getRect());
    for (const WallHitInfo& info : _wallHitInfoGroup.getWallHitInfoList())
        limitPushByTiles(push, info.getBoundRect(), previous);
    if (push == cocos2d::Vec2::ZERO)
        return;
    auto* visited = cocos2d::__Array::create();
    visited->addObject(_object);
    if (pusher)
        visited->addObject(pusher);
    for (const WallHitInfo& info : _wallHitInfoGroup.getWallHitInfoList())
        pushChain(push, info.getBoundRect(), visited, pusher, true);
    moveBy(push);
}

void ObjectCollision::pushRect(cocos2d::Vec2& push, const cocos2d::Rect& rect, cocos2d::__Array* visited)
{
    visited->addObject(_object);
    limitPush(push, rect);
    pushChain(push, rect, visited, nullptr, false);
    moveBy(push);
}

float ObjectCollision::checkPushRect(float amount, bool horizontal, bool pushableOther, const cocos2d::Rect& moved,
                                     const cocos2d::Rect& wall, const cocos2d::Rect& swept, Object* other,
                                     cocos2d::__Array* visited)
{
    if (amount == 0.0f || !wall.intersectsRect(swept))
        return 0.0f;
    float overlap = 0.0f;
    if (horizontal)
        overlap = amount > 0.0f ? moved.getMaxX() - wall.getMinX() + kWallShrink
                                : moved.getMinX() - wall.getMaxX() - kWallShrink;
    else
        overlap = amount > 0.0f ? moved.getMaxY() - wall.getMinY() + kWallShrink
                                : moved.getMinY() - wall.getMaxY() - kWallShrink;
    if (!pushableOther) {
        const cocos2d::Rect inner(swept.origin.x + kWallShrink, swept.origin.y + kWallShrink,
                                  swept.size.width - kWallShrink, swept.size.height - kWallShrink);
        return wall.intersectsRect(inner) ? -overlap : 0.0f;
    }
    ObjectCollision* collision = other->getObjectCollision();
    if (!collision)
        return -overlap;
    cocos2d::Vec2 push = horizontal ? cocos2d::Vec2(overlap, 0.0f) : cocos2d::Vec2(0.0f, overlap);
    collision->pushRect(push, wall, visited);
    const float g = horizontal ? push.x : push.y;
    // The other went as far as asked: the push stands; otherwise it is cut by what was missing.
    if ((amount > 0.0f && g > amount) || (amount < 0.0f && g < amount))
        return 0.0f;
    return g - overlap;
}

} // namespace vexa
