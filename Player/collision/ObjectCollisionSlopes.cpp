// The object's first wall area against the slopes, and the closing corrections that set an area
// exactly on a floor, against a wall or on a slope.
#include "collision/ObjectCollision.h"

#include "collision/Slope.h"
#include "object/Object.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

// Slopes under the area first, then those it walks onto; all alike when it stands still.
float slopeOrder(const Slope* slope, const cocos2d::Rect& previous, float moveX)
{
    const float start = slope->getWorldStartPoint().x;
    const float end = slope->getWorldEndPoint().x;
    // With no sideways movement every slope gets the same key, so the stable sort keeps them in
    // the order they were given.
    if (moveX == 0.0f)
        return 100000000.0f;
    // A slope spanning the whole previous width gets the lowest key and is tested before slopes
    // reached at one end.
    if (start <= previous.getMinX() && end >= previous.getMaxX())
        return -9999999.0f;
    // The start lies within the previous width, and the nearer it is to the right edge, the
    // smaller the key. With previous from 10 to 40, a start at 35 gives 5 and one at 15 gives 25,
    // so the slope at 35 goes first.
    if (moveX > 0.0f && start >= previous.getMinX() && start <= previous.getMaxX())
        return previous.getMaxX() - start;
    // These keys are zero or negative. With previous from 10 to 40, an end at 30 gives -20 and one
    // at 12 gives -2, so the slope ending at 30 goes first.
    if (moveX < 0.0f && start <= previous.getMinX() && end <= previous.getMaxX())
        return previous.getMinX() - end;
    return 100000000.0f;
}

// The slopes in the order an area that was at previous and moves by moveX meets them, into ordered.
// An area meets only a handful of slopes: a stable insertion sort needs no scratch block, which a
// library stable sort takes from the heap on every call.
void orderSlopes(const std::vector<Slope*>& slopes, const cocos2d::Rect& previous, float moveX,
                 std::vector<Slope*>& ordered)
{
    // The two lists must be different vectors, since a vector cannot be assigned from its own
    // range.
    ordered.assign(slopes.begin(), slopes.end());
    for (size_t i = 1; i < ordered.size(); ++i) {
        Slope* slope = ordered[i];
        const float key = slopeOrder(slope, previous, moveX);
        size_t j = i;
        // The strict comparison stops at an equal key, which is what keeps the sort stable.
        for (; j > 0 && key < slopeOrder(ordered[j - 1], previous, moveX); --j)
            ordered[j] = ordered[j - 1];
        ordered[j] = slope;
    }
}

// A slope the area may pass through is kept in the object's list until it no longer may; true
// when it went in.
bool notePassable(cocos2d::__Array* passable, Slope* slope, bool pass)
{
    if (!passable)
        return false;
    // Only a new entry returns true; a slope already listed is left alone and reports false, so
    // the held flag is raised once per entry.
    if (pass && !passable->containsObject(slope)) {
        passable->addObject(slope);
        return true;
    }
    if (!pass && passable->containsObject(slope))
        passable->removeObject(slope);
    return false;
}

// A slope the area is no longer near cannot be one it is passing through.
void keepPassableAmong(cocos2d::__Array* passable, const std::vector<Slope*>& near)
{
    // Walking backwards keeps the indices still to be visited valid after a removal. A null list
    // starts at -1 and the loop never runs.
    for (ssize_t i = passable ? passable->count() - 1 : -1; i >= 0; --i) {
        auto* slope = static_cast<Slope*>(passable->getObjectAtIndex(i));
        if (std::find(near.begin(), near.end(), slope) == near.end())
            passable->removeObjectAtIndex(i);
    }
}

} // namespace

void ObjectCollision::notePassableSlopesHeld()
{
    // The wall instance empties the list; this may be the hit instance.
    if (ObjectCollision* walls = _object->getObjectWallCollision())
        walls->_passableSlopesHeld = true;
}

// Tests the slopes in order for the wall area each one picks from the group. The first successful
// checkHit supplies landed and underside; later slopes go through simpleCheckHit, which receives
// neither. The order is fixed from move.x at entry, before any slope is tested.
bool ObjectCollision::checkSlopes(bool* landed, bool* underside, const std::vector<Slope*>& slopes,
                                  cocos2d::Vec2& move, bool slip)
{
    *landed = false;
    *underside = false;
    WallHitInfoGroup* group = &_wallHitInfoGroup;
    WallHitInfoGroup* old = &_oldWallHitInfoGroup;
    const cocos2d::Rect previousRect = old->getRect();
    cocos2d::__Array* passable = _object->getPassableSlopeTouchedList();
    std::vector<Slope*>& candidates = stepLists().orderedSlopes;
    orderSlopes(slopes, previousRect, move.x, candidates);
    keepPassableAmong(passable, candidates);
    bool hit = false;
    for (Slope* slope : candidates) {
        // Read before notePassable below changes the list, so the slope is tested with its state
        // from before this check.
        const bool inPassable = passable && passable->containsObject(slope);
        const int id = slope->getCheckHitWallHitInfoId(group, move);
        const int oldId = slope->getCheckHitWallHitInfoId(old, cocos2d::Vec2::ZERO);
        // A slope that picks no valid area is skipped with its passable entry unchanged.
        if (id < 0 || id >= group->getWallHitInfoListCount())
            continue;
        const WallHitInfo& area = group->getWallHitInfo(id);
        const cocos2d::Rect areaBox = area.getBoundRect();
        // The check rectangle keeps the area's exact size, as the push-back boxes do.
        cocos2d::Rect grown(area.boundMin, area.size);
        _slopeCheckRect.updateCheckRect(grown, group->getWallHitInfoList(), cocos2d::Vec2::ZERO);
        // Where the slope picks no area in the old group, the reference is the current box taken
        // back by move: a box at x 50 with move.x 4 gives 46.
        const cocos2d::Rect reference = oldId >= 0 && oldId < old->getWallHitInfoListCount()
                                            ? old->getWallHitInfo(oldId).getBoundRect()
                                            : cocos2d::Rect(areaBox.origin - move, areaBox.size);
        bool pass = false;
        if (hit) {
            slope->simpleCheckHit(areaBox, reference, move, inPassable, pass);
        } else if (slope->checkHit(areaBox, reference, move, inPassable, _object->getJumping(), *underside, *landed,
                                   pass, slip, _object->getSlopeTouchedFrame())) {
            hit = true;
        }
        if (notePassable(passable, slope, pass))
            notePassableSlopesHeld();
    }
    return hit;
}

// The same walk for one given rectangle: the caller supplies the reference box, no area is looked
// up, and so no slope is skipped.
bool ObjectCollision::checkSlopesForRecord(const cocos2d::Rect& record, const cocos2d::Rect& reference, bool* underside,
                                           bool* landed, const std::vector<Slope*>& slopes, cocos2d::Vec2& move,
                                           bool slip)
{
    *landed = false;
    *underside = false;
    cocos2d::__Array* passable = _object->getPassableSlopeTouchedList();
    bool hit = false;
    std::vector<Slope*> ordered;
    orderSlopes(slopes, reference, move.x, ordered);
    keepPassableAmong(passable, ordered);
    for (Slope* slope : ordered) {
        const bool inPassable = passable && passable->containsObject(slope);
        bool pass = false;
        if (hit)
            slope->simpleCheckHit(record, reference, move, inPassable, pass);
        else if (slope->checkHit(record, reference, move, inPassable, _object->getJumping(), *underside, *landed, pass,
                                 slip, _object->getSlopeTouchedFrame()))
            hit = true;
        if (notePassable(passable, slope, pass))
            notePassableSlopesHeld();
    }
    return hit;
}

// Leaves in c, per axis, the largest gap found between a box edge and a tile edge; subtracting c
// from the box position closes it. Both axes stay zero when nothing qualifies.
bool ObjectCollision::snapToTileEdges(const cocos2d::Rect& box, cocos2d::Vec2& c, const std::vector<TileWall>& tiles,
                                      const cocos2d::Rect& previous, bool playerGroup)
{
    c = cocos2d::Vec2::ZERO;
    bool snapped = false;
    for (const TileWall& tile : tiles) {
        if (tile.limit != TileWall::None && !playerGroup)
            continue;
        const cocos2d::Rect t = shrink(tile.rect);
        const bool solid = tile.wallBits == kWallSolid;
        // Probing 1.6 lower lets a box resting slightly above the tile still overlap it. The two
        // side probes do the same horizontally.
        const cocos2d::Rect below(box.origin.x, box.origin.y - 1.6f, box.size.width, box.size.height);
        if (t.intersectsRect(below) && t.getMaxY() >= below.getMinY() &&
            (solid || ((tile.wallBits & kWallUp) && t.getMaxY() <= previous.getMinY() + 1.0f))) {
            const float g = box.getMinY() - (t.getMaxY() + kWallShrink);
            // A floor gap counts in either direction. With kWallShrink 0.6, a shrunk top at 99.4
            // and a box bottom at 100.3, g is 0.3. A gap of exactly zero never beats c.y, so it
            // does not count as a snap.
            if (g > -kWallShrink && g < kWallShrink && std::fabs(c.y) < std::fabs(g)) {
                c.y = g;
                snapped = true;
            }
        }
        const cocos2d::Rect left(box.origin.x - 1.6f, box.origin.y, box.size.width, box.size.height);
        if (t.intersectsRect(left) && t.getMaxX() >= left.getMinX() &&
            (solid || ((tile.wallBits & kWallRight) && t.getMaxX() <= previous.getMinX() + 1.0f))) {
            const float g = box.getMinX() - (t.getMaxX() + kWallShrink);
            // Only overlap counts at a side: a box reaching 0.2 past the edge gives -0.2, while
            // one standing 0.2 clear is not pulled in. The right side mirrors this with positive
            // gaps, and both compete for c.x by size.
            if (g > -kWallShrink && g < 0.0f && std::fabs(c.x) < std::fabs(g)) {
                c.x = g;
                snapped = true;
            }
        }
        const cocos2d::Rect right(box.origin.x + 1.6f, box.origin.y, box.size.width, box.size.height);
        if (t.intersectsRect(right) && t.getMinX() <= right.getMaxX() &&
            (solid || ((tile.wallBits & kWallLeft) && t.getMinX() >= previous.getMaxX() - 1.0f))) {
            const float g = box.getMaxX() - (t.getMinX() - kWallShrink);
            if (g > 0.0f && g < kWallShrink && std::fabs(c.x) < std::fabs(g)) {
                c.x = g;
                snapped = true;
            }
        }
    }
    return snapped;
}

// If several slopes qualify, the last one in the list sets distance; if none does, distance keeps
// the caller's value.
bool ObjectCollision::snapToSlope(const std::vector<Slope*>& slopes, const cocos2d::Rect& box, float& distance)
{
    bool found = false;
    for (Slope* slope : slopes) {
        float d = 0.0f;
        if (!slope->getPassableFromUpper() && slope->calcDistToUpper(d, box)) {
            distance = d;
            found = true;
        }
    }
    return found;
}

// The list must exist, as it is used without a null test.
void ObjectCollision::addTouchedSlopes(const WallHitInfo& info, const std::vector<Slope*>& slopes,
                                       cocos2d::__Array* touched)
{
    const cocos2d::Rect area = info.getBoundRect();
    // Widening by kWallShrink on each side lets an area lying just clear of a slope still count as
    // touching it; 10 to 40 becomes 9.4 to 40.6.
    const cocos2d::Rect widened(area.origin.x - kWallShrink, area.origin.y - kWallShrink,
                                area.size.width + 2.0f * kWallShrink, area.size.height + 2.0f * kWallShrink);
    for (Slope* slope : slopes) {
        if (!touched->containsObject(slope) && slope->checkHitRect(widened))
            touched->addObject(slope);
    }
}

} // namespace vexa
