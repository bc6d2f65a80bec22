// The wall step of an object against the tiles of its layer: each wall area walks the frame's
// move in sub-steps and is pushed back out of the tiles it runs into.
#include "collision/ObjectCollision.h"

#include "GameManager.h"
#include "Prefetch.h"
#include "data/ObjectData.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/Tile.h"
#include "scene/TileMap.h"
#include "base/ccMacros.h"
#include "collision/Slope.h"
#include "collision/TileCellWalk.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <new>

namespace vexa {

namespace {

// A move of many area sizes in one frame still resolves in bounded time.
constexpr int kMaxSubSteps = 64;

cocos2d::Rect moved(cocos2d::Rect rect, float dx, float dy)
{
    rect.origin.x += dx;
    rect.origin.y += dy;
    return rect;
}

bool hasTileAt(SceneLayer* layer, const cocos2d::Rect& cell)
{
    return layer && !ObjectCollision::collectTileWalls(layer, ObjectCollision::shrink(cell)).empty();
}

// The signed slide round a tile's corner (up or right positive) when the box overlaps the tile by
// at most dots units past a corner that has no neighbouring tile; 0 for none.
float cornerNeed(const ObjectCollision::TileWall& tile, const cocos2d::Rect& t, const cocos2d::Rect& test,
                 bool vertical, const ObjectCollision::CornerSlide& slide)
{
    const float dots = static_cast<float>(slide.dots);
    const cocos2d::Rect& r = tile.rect;
    if (vertical) {
        if (test.getMidY() > t.getMidY() && !hasTileAt(slide.layer, moved(r, 0.0f, r.size.height))) {
            const float need = t.getMaxY() - test.getMinY();
            return need <= dots ? need : 0.0f;
        }
        if (t.getMidY() > test.getMidY() && !hasTileAt(slide.layer, moved(r, 0.0f, -r.size.height))) {
            const float need = test.getMaxY() - t.getMinY();
            return need <= dots ? -need : 0.0f;
        }
        return 0.0f;
    }
    if (test.getMidX() > t.getMidX() && !hasTileAt(slide.layer, moved(r, r.size.width, 0.0f))) {
        const float need = t.getMaxX() - test.getMinX();
        return need <= dots ? need : 0.0f;
    }
    if (t.getMidX() > test.getMidX() && !hasTileAt(slide.layer, moved(r, -r.size.width, 0.0f))) {
        const float need = test.getMaxX() - t.getMinX();
        return need <= dots ? -need : 0.0f;
    }
    return 0.0f;
}

// A tile whose top corner is a slope's upper end carries the walk on: its side is no wall then.
// The tile's own corner is compared, since a shrunk corner never meets the slope's end.
bool continuesSlope(const cocos2d::Rect& tile, const cocos2d::Rect& test, const cocos2d::Vec2& step,
                    const std::vector<Slope*>* slopes)
{
    if (!slopes)
        return false;
    return std::any_of(slopes->begin(), slopes->end(),
                       [&](const Slope* slope) { return slope->checkConnectTileUp(tile, test, step); });
}

// A list that trades its block with another for a scope, and takes its own back at the end.
class SwappedList {
public:
    SwappedList(std::vector<WallHitInfo>& list, std::vector<WallHitInfo>& other) : _list(list), _other(other)
    {
        _list.swap(_other);
    }
    ~SwappedList() { _list.swap(_other); }
    SwappedList(const SwappedList&) = delete;
    SwappedList& operator=(const SwappedList&) = delete;

private:
    std::vector<WallHitInfo>& _list;
    std::vector<WallHitInfo>& _other;
};

} // namespace

ObjectCollision* ObjectCollision::create(Object* object)
{
    auto* result = new (std::nothrow) ObjectCollision();
    if (result && result->init(object)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

ObjectCollision::~ObjectCollision() = default;

bool ObjectCollision::init(Object* object)
{
    _object = object;
    for (auto* list : {&_objectList, &_portalList}) {
        list->reset(cocos2d::__Array::create());
        if (!list->get())
            return false;
    }
    return _wallHitInfoGroup.init(object) && _oldWallHitInfoGroup.init(object) && _slopeCheckRect.init();
}

ObjectCollision::StepLists& ObjectCollision::stepLists()
{
    static StepLists lists;
    return lists;
}

std::array<cocos2d::Rect, 4> ObjectCollision::quartersOf(const cocos2d::Rect& box)
{
    const float halfW = box.size.width * 0.5f;
    const float halfH = box.size.height * 0.5f;
    return {
        cocos2d::Rect(box.getMinX(), box.getMidY(), halfW, halfH), // upper left
        cocos2d::Rect(box.getMidX(), box.getMidY(), halfW, halfH), // upper right
        cocos2d::Rect(box.getMinX(), box.getMinY(), halfW, halfH), // lower left
        cocos2d::Rect(box.getMidX(), box.getMinY(), halfW, halfH), // lower right
    };
}

cocos2d::Rect ObjectCollision::shrink(const cocos2d::Rect& rect)
{
    return cocos2d::Rect(rect.origin.x + kWallShrink, rect.origin.y + kWallShrink, rect.size.width - 2.0f * kWallShrink,
                         rect.size.height - 2.0f * kWallShrink);
}

std::vector<ObjectCollision::TileWall> ObjectCollision::collectTileWalls(SceneLayer* layer, const cocos2d::Rect& area)
{
    std::vector<TileWall> walls;
    collectTileWalls(layer, area, walls);
    return walls;
}

void ObjectCollision::collectTileWalls(SceneLayer* layer, const cocos2d::Rect& area, std::vector<TileWall>& walls)
{
    collectTileWalls(TileCellGrid(layer), area, walls);
}

void ObjectCollision::collectTileWalls(const TileCellGrid& grid, const cocos2d::Rect& area, std::vector<TileWall>& walls)
{
    walls.clear();
    walkTileCells(
        grid, area,
        [&](TileMap* map, int column, int row, const cocos2d::Rect& cell) {
            const int bits = map->getWallBit(column, row);
            if (bits != 0)
                walls.push_back({cell, bits});
        },
        [&](TileMap* map) {
            // Every map, a loop copy too, holds its limit walls around the scene's own limit area.
            // Most areas lie well away from them.
            if (map->isClearOfLimits(area))
                return;
            for (const TileMap::LimitRect& limit : map->getLimitRects()) {
                if (limit.rect.intersectsRect(area))
                    walls.push_back({limit.rect, 0, static_cast<TileWall::Limit>(TileWall::LimitLeft + limit.side)});
            }
        });
}

bool ObjectCollision::isOverlappingAnyTile(const cocos2d::Rect& box, const std::vector<TileWall>& tiles)
{
    return std::any_of(tiles.begin(), tiles.end(),
                       [&](const TileWall& tile) { return shrink(tile.rect).intersectsRect(box); });
}

void ObjectCollision::pushBackFromTiles(WallHitInfo& info, bool* xHit, bool* yHit, const std::vector<TileWall>& tiles,
                                        cocos2d::Vec2* stepInOut, const cocos2d::Rect& previous, const CornerSlide& slide)
{
    cocos2d::Vec2& step = *stepInOut;
    *xHit = *yHit = false;
    cocos2d::Rect box(info.boundMin, info.size);
    const cocos2d::Rect original = box;
    const cocos2d::Rect& from = slide.arrivedFrom ? *slide.arrivedFrom : previous;
    cocos2d::Rect test = moved(box, -step.x, -step.y);
    for (const TileWall& tile : tiles) {
        test.origin.x = box.origin.x;
        if (tile.limit != TileWall::None && !slide.playerGroup)
            continue;
        const cocos2d::Rect t = shrink(tile.rect);
        if (!t.intersectsRect(test) || continuesSlope(tile.rect, test, step, slide.slopes))
            continue;
        float push = 0.0f;
        bool hit = false;
        if (tile.limit != TileWall::None) {
            // Limit walls push out whatever the direction of motion.
            hit = tile.limit == TileWall::LimitRight || tile.limit == TileWall::LimitLeft;
            push = tile.limit == TileWall::LimitRight ? t.getMinX() - test.getMaxX() - kWallShrink
                                                      : t.getMaxX() - test.getMinX() + kWallShrink;
        } else if (step.x > 0.0f && test.getMaxX() >= t.getMinX()) {
            hit = tile.wallBits == kWallSolid ||
                  ((tile.wallBits & kWallLeft) && t.getMinX() >= from.getMaxX() - 1.6f);
            // A box that passed the tile completely goes back to where the object was last frame.
            push = test.getMaxX() >= t.getMaxX() ? from.getMaxX() - test.getMaxX()
                                                 : t.getMinX() - test.getMaxX() - kWallShrink;
        } else if (step.x < 0.0f && t.getMaxX() >= test.getMinX()) {
            hit = tile.wallBits == kWallSolid ||
                  ((tile.wallBits & kWallRight) && from.getMinX() + 1.6f >= t.getMaxX());
            push = t.getMinX() >= test.getMinX() ? from.getMinX() - test.getMinX()
                                                 : t.getMaxX() - test.getMinX() + kWallShrink;
        }
        if (hit) {
            if (slide.dots > 0 && std::fabs(step.x) > std::fabs(step.y)) {
                // Lift the area onto the tile, or lower it under, when only a few units stand out.
                const float lift = cornerNeed(tile, t, test, true, slide);
                if (lift != 0.0f && !isOverlappingAnyTile(moved(test, push, lift), tiles)) {
                    const float g = std::min(std::fabs(slide.travel.x), std::fabs(lift) + kWallShrink);
                    box.origin.y += lift > 0.0f ? g : -g;
                    step.y = 0.0f;
                    *yHit = true;
                }
            }
            *xHit = true;
            box.origin.x += push;
        }
    }
    if (slide.slopes) {
        for (Slope* slope : *slide.slopes) {
            float push = 0.0f;
            if (slope->checkPushBackX(slide.playerGroup, slide.slopeBoxOf(box), from, tiles, step.x, push, 0.1f)) {
                *xHit = true;
                box.origin.x += push;
            }
        }
    }
    test.origin.x = box.origin.x;
    for (const TileWall& tile : tiles) {
        test.origin.y = box.origin.y;
        if (tile.limit != TileWall::None && !slide.playerGroup)
            continue;
        const cocos2d::Rect t = shrink(tile.rect);
        if (!t.intersectsRect(test))
            continue;
        float push = 0.0f;
        bool hit = false;
        if (tile.limit != TileWall::None) {
            hit = tile.limit == TileWall::LimitUp || tile.limit == TileWall::LimitDown;
            push = tile.limit == TileWall::LimitUp ? t.getMinY() - test.getMaxY() - kWallShrink
                                                   : t.getMaxY() - test.getMinY() + kWallShrink;
        } else if (step.y > 0.0f && test.getMaxY() >= t.getMinY()) {
            hit = tile.wallBits == kWallSolid ||
                  ((tile.wallBits & kWallDown) && t.getMinY() >= from.getMaxY() - 1.6f);
            push = test.getMaxY() >= t.getMaxY() ? from.getMaxY() - test.getMaxY()
                                                 : t.getMinY() - test.getMaxY() - kWallShrink;
        } else if (step.y < 0.0f && t.getMaxY() >= test.getMinY()) {
            hit = tile.wallBits == kWallSolid ||
                  ((tile.wallBits & kWallUp) && from.getMinY() + 1.6f >= t.getMaxY());
            push = t.getMinY() >= test.getMinY() ? from.getMinY() - test.getMinY()
                                                 : t.getMaxY() - test.getMinY() + kWallShrink;
        }
        if (hit) {
            if (!slide.falling && slide.dots > 0 && std::fabs(step.y) > std::fabs(step.x)) {
                const float side = cornerNeed(tile, t, test, false, slide);
                if (side != 0.0f && !isOverlappingAnyTile(moved(test, side, push), tiles)) {
                    const float g = std::min(std::fabs(slide.travel.y), std::fabs(side) + kWallShrink);
                    box.origin.x += side > 0.0f ? g : -g;
                    *xHit = true;
                }
            }
            *yHit = true;
            box.origin.y += push;
        }
    }
    if (slide.slopes) {
        for (Slope* slope : *slide.slopes) {
            float push = 0.0f;
            if (slope->checkPushBackY(slide.slopeBoxOf(box), step.y, push, 0.1f)) {
                *yHit = true;
                box.origin.y += push;
            }
        }
    }
    const cocos2d::Vec2 change = box.origin - original.origin;
    info.boundMin += change;
    info.boundMax += change;
    info.center += change;
}

bool ObjectCollision::isTouchingTile(const cocos2d::Rect& box, const std::vector<TileWall>& tiles)
{
    return std::any_of(tiles.begin(), tiles.end(), [&](const TileWall& tile) {
        const cocos2d::Rect grown(tile.rect.origin, tile.rect.size + cocos2d::Size(1.0f, 1.0f));
        return grown.intersectsRect(box);
    });
}

bool ObjectCollision::isOverlappingTile(const cocos2d::Rect& box, const std::vector<TileWall>& tiles, float lower)
{
    return isOverlappingAnyTile(moved(box, 0.0f, -lower), tiles);
}

bool ObjectCollision::escapeFromTiles(cocos2d::Rect& box, const std::vector<TileWall>& tiles)
{
    const std::array<cocos2d::Rect, 4> quarters = quartersOf(box);
    bool marked[4] = {false, false, false, false};
    float upperFloor = box.getMaxY();
    for (const TileWall& tile : tiles) {
        if (tile.wallBits != kWallSolid)
            continue;
        const cocos2d::Rect t = shrink(tile.rect);
        for (int q = 0; q < 4; ++q) {
            if (!t.intersectsRect(quarters[q]))
                continue;
            marked[q] = true;
            if (q < 2)
                upperFloor = std::min(upperFloor, t.getMinY());
        }
    }
    const int mask = (marked[0] ? 1 : 0) | (marked[1] ? 2 : 0) | (marked[2] ? 4 : 0) | (marked[3] ? 8 : 0);
    if (mask == 0)
        return true;
    // Only a buried box needs the solid tiles on their own.
    std::vector<TileWall> solid;
    std::copy_if(tiles.begin(), tiles.end(), std::back_inserter(solid),
                 [](const TileWall& tile) { return tile.wallBits == kWallSolid; });
    // The side the box arrived from, by the quarters that are blocked.
    enum { UL = 1, UR = 2, LL = 4, LR = 8 };
    int dx = 0;
    int dy = 0;
    switch (mask) {
    case UL | UR:
        if (isOverlappingTile(box, solid, box.getMaxY() - upperFloor + 0.1f))
            return false;
        dy = 1;
        break;
    case LL | LR: dy = -1; break;
    case UL | LL: dx = -1; break;
    case UR | LR: dx = 1; break;
    case UL: case UL | UR | LL: dx = -1; dy = 1; break;
    case UR: case UL | UR | LR: dx = 1; dy = 1; break;
    case LL: case UL | LL | LR: dx = -1; dy = -1; break;
    case LR: case UR | LL | LR: dx = 1; dy = -1; break;
    default: return false; // all four, or two diagonal quarters
    }
    // Treat the box as arriving from one box size away on the free side and push it back out.
    WallHitInfo info = WallHitInfo::fromRect(box);
    cocos2d::Vec2 step(box.size.width * dx, box.size.height * dy);
    bool xHit = false;
    bool yHit = false;
    pushBackFromTiles(info, &xHit, &yHit, solid, &step, cocos2d::Rect::ZERO, CornerSlide());
    box.origin = info.boundMin;
    return true;
}

int ObjectCollision::subStepCount(const cocos2d::Rect& box, const cocos2d::Rect& previous)
{
    const float area = box.size.width * box.size.width + box.size.height * box.size.height;
    if (area <= 0.0f || box.origin == previous.origin)
        return 2;
    const cocos2d::Rect swept = box.unionWithRect(previous);
    const float sweep = swept.size.width * swept.size.width + swept.size.height * swept.size.height;
    const float steps = std::trunc(sweep / area);
    return static_cast<int>(std::max(2.0f, std::min(static_cast<float>(kMaxSubSteps), steps)));
}

void ObjectCollision::prefetchWallStep() const
{
    // Each is a block of its own on the heap, a wait of its own when the step first touches it.
    if (_touchedSlopesHeld)
        prefetchObject(_object->getSlopeTouchedList());
    if (_passableSlopesHeld)
        prefetchObject(_object->getPassableSlopeTouchedList());
}

void ObjectCollision::clearTouchedSlopes()
{
    // Without slopes near in the last step the list is empty: it is not looked at then.
    if (!_touchedSlopesHeld)
        return;
    if (cocos2d::__Array* touched = _object->getSlopeTouchedList())
        touched->removeAllObjects();
    _touchedSlopesHeld = false;
}

void ObjectCollision::getCollisionSlopeListOfLayer(const cocos2d::Vec2& min, const cocos2d::Vec2& max,
                                                   const cocos2d::Vec2& move, std::vector<Slope*>& slopes) const
{
    slopes.clear();
    if (SceneLayer* layer = _object->getSceneLayer())
        layer->collectCollisionSlopes(min, max, move, slopes);
}

cocos2d::Vec2 ObjectCollision::newUpdateWallHitInfo(WallHitInfo& record, int index, WallStep& wall, WallResult& result)
{
    const cocos2d::Vec2& sceneMove = wall.sceneMove;
    const cocos2d::Vec2& layerMove = wall.layerMove;
    SceneLayer* layer = wall.layer;
    const std::vector<TileWall>& tiles = *wall.tiles;
    const std::vector<Slope*>& slopes = *wall.slopes;
    std::vector<Slope*>& walls = *wall.walls;
    cocos2d::__Array* passable = wall.passable;
    const data::ObjectData* definition = wall.definition;
    const bool playerGroup = wall.playerGroup;
    const bool meetsObjects = wall.meetsObjects;
    const bool meetsTiles = wall.meetsTiles;
    const bool snaps = wall.snaps;
    const bool stopsAtTiles = wall.stopsAtTiles;
    const cocos2d::Rect& formerFrame = wall.formerFrame;
    const std::vector<WallHitInfo>& formerAreas = *wall.formerAreas;
    StepLists& lists = stepLists();
    const TileCellGrid& grid = *wall.grid;
    // Each area starts from where the corrections of the areas before it left it.
    record.id = index;
    record.boundMin += result.move;
    record.boundMax += result.move;
    cocos2d::Rect box(record.boundMin, record.size);
    const cocos2d::Vec2 placed = box.origin;
    cocos2d::Rect previous = moved(box, -layerMove.x, -layerMove.y);
    // Where the area was at the end of the last frame: the side it arrived from decides
    // one-way walls. An area new in this frame came with the move.
    cocos2d::Rect arrivedFrom = previous;
    if (static_cast<size_t>(index) < formerAreas.size()) {
        const WallHitInfo& former = formerAreas[static_cast<size_t>(index)];
        arrivedFrom = cocos2d::Rect(former.boundMin + result.move, former.size);
        // An area that changed its shape walks from where it was, so that its edges meet
        // the walls they crossed.
        if (!arrivedFrom.size.equals(box.size))
            previous = arrivedFrom;
    }
    // One-way walls are judged from where all the object's wall areas were at the end of the last
    // frame; an object new in this frame judges each area from where it came.
    const cocos2d::Rect& oneWayFrom = formerFrame.size.width > 0.0f ? formerFrame : arrivedFrom;
    // An area that starts inside the tiles is freed first, or stays where it was; a buried
    // one still measures the walls around it below.
    bool buried = false;
    if (stopsAtTiles && isTouchingTile(previous, tiles)) {
        cocos2d::Rect freed = previous;
        buried = !escapeFromTiles(freed, tiles);
        box.origin += freed.origin - previous.origin;
    }
    if (buried) {
        record.boundMin = previous.origin;
        record.boundMax = record.boundMin + cocos2d::Vec2(record.size.width, record.size.height);
    } else {
        // Only the first area stands on slopes.
        if (index == 0 && !slopes.empty()) {
            cocos2d::Vec2 d = box.origin - previous.origin;
            bool landed = false;
            bool underside = false;
            const data::PlaySwitchData* slip =
                _object->getPlayObjectData()
                    ? _object->getPlayObjectData()->getSwitchData(data::PlayObjectData::SlipOnSlopeId)
                    : nullptr;
            if (checkSlopes(&landed, &underside, slopes, d, slip && slip->getValue())) {
                result.slopeBit |= (landed ? 8 : 0) | (underside ? 1 : 0);
                if (!landed && !underside)
                    result.xHit = true;
                else
                    wall.slopeTaken = true;
                box.origin += d;
            }
            walls.clear();
            for (Slope* slope : slopes)
                if (!passable || !passable->containsObject(slope))
                    walls.push_back(slope);
        }
        if (meetsObjects) {
            takeWallCandidates();
            carryRiders(previous, box.origin - previous.origin);
        }
        const int steps = subStepCount(box, previous);
        CornerSlide slide;
        slide.dots = definition && definition->getMoveAroundWithinDots() ? definition->getDotsToMoveAround() : 0;
        slide.travel = box.origin - previous.origin;
        slide.falling = _object->getFalling();
        slide.layer = layer;
        slide.playerGroup = playerGroup;
        slide.slopes = walls.empty() ? nullptr : &walls;
        slide.arrivedFrom = &oneWayFrom;
        const std::vector<cocos2d::Vec2>& points = _slopeCheckRect.points();
        if (static_cast<size_t>(index) < points.size()) {
            slide.slopeBoxGrown = true;
            slide.slopeBoxOffset = points[static_cast<size_t>(index)];
            slide.slopeBoxSize = _slopeCheckRect.getRect().size;
        }
        cocos2d::Vec2 target = box.origin;
        cocos2d::Vec2 from = previous.origin;
        for (int i = 1; i <= steps; ++i) {
            const cocos2d::Vec2 to = previous.origin + (target - previous.origin) * (static_cast<float>(i) / steps);
            cocos2d::Vec2 step = to - from;
            record.boundMin = to;
            record.boundMax = to + cocos2d::Vec2(record.size.width, record.size.height);
            bool xHit = false;
            bool yHit = false;
            const bool atRest = step == cocos2d::Vec2::ZERO && target == previous.origin;
            const bool acted = meetsObjects && resolveObjectWalls(record, previous, target, to, step);
            if (stopsAtTiles)
                pushBackFromTiles(record, &xHit, &yHit, tiles, &step, previous, slide);
            // An area at rest that the other objects neither stopped nor made shove one meets the
            // same in every sub-step left: each would start where this one did and end the same.
            if (atRest && !acted && !stopsAtTiles && record.boundMin == to)
                break;
            // A slope that carries the area keeps its horizontal speed against a wall.
            result.xHit = result.xHit || (xHit && !wall.slopeTaken);
            result.yHit = result.yHit || (yHit && !wall.slopeTaken);
            from = record.boundMin;
            // A stopped axis stays where the wall stopped it for the rest of the walk.
            if (xHit)
                previous.origin.x = target.x = record.boundMin.x;
            if (yHit)
                previous.origin.y = target.y = record.boundMin.y;
        }
        // Closing: a hair's gap or overlap with a floor or wall is closed, or the area is set on
        // the slope it landed on.
        cocos2d::Rect done(record.boundMin, record.size);
        cocos2d::Vec2 snap;
        float above = 0.0f;
        if (snaps) {
            if (meetsTiles && snapToTileEdges(done, snap, tiles, oneWayFrom, playerGroup))
                record.boundMin -= snap;
            else if (index == 0 && (result.slopeBit & 8) && snapToSlope(walls, done, above))
                record.boundMin.y -= above;
        }
        record.boundMax = record.boundMin + cocos2d::Vec2(record.size.width, record.size.height);
    }
    const cocos2d::Vec2 correction = record.boundMin - placed;
    result.buried = buried;
    if (meetsObjects)
        collectSidesAt(record, result.move + correction);
    const cocos2d::Rect resolved(record.boundMin, record.size);
    // The reach of the touch probes: one unit around the corrected area.
    const cocos2d::Rect around(resolved.origin - cocos2d::Vec2(1, 1), resolved.size + cocos2d::Size(2, 2));
    collectTileWalls(grid, around, lists.probeTiles);
    const int touching = probeTileWallBits(resolved, sceneMove, lists.probeTiles, oneWayFrom, playerGroup);
    // Tiles the object passes through are touched for the link conditions only.
    result.tileWallBit |= meetsTiles ? touching : 0;
    if (meetsTiles && touching && !result.dead) {
        result.dead = touchTiles(layer, around);
    }
    result.linkConditionTileWallBit |= touching;
    result.aheadTileWallBit |= aheadTileWallBits(grid, resolved, sceneMove,
                                                 _object->getObjectMovement()->getGravity(),
                                                 _object->getOnFloor(), oneWayFrom, playerGroup, lists.aheadTiles);
    // Each area adds the slopes it touches and applies what all touched so far do.
    if (!slopes.empty() && _object->getSlopeTouchedList()) {
        // Slopes within the probes' reach count as touched, as tiles do.
        addTouchedSlopes(WallHitInfo::fromRect(around), slopes, _object->getSlopeTouchedList());
        _touchedSlopesHeld = true;
        if (!result.dead)
            result.dead = applySlopeEffects(_object, _object->getSlopeTouchedList());
    }
    return correction;
}

ObjectCollision::WallResult ObjectCollision::updateWall(const cocos2d::Vec2& sceneMove)
{
    WallResult result;
    StepLists& lists = stepLists();
    std::vector<Vertex4>& quads = lists.quads;
    quads.clear();
    _wallHitInfoGroup.remove();
    _wallHitInfoGroupVersion = 0;
    // The areas' records last for the step only: meanwhile they live in a shared block, which stays
    // in the cache from one object to the next (reset empties it). The former areas are those the
    // last late update kept.
    const SwappedList sharedRecords(_wallHitInfoGroup._wallHitInfoList, lists.records);
    if (!_object->getTimelineList(0, quads)) {
        handOverSideLists();
        reset();
        return result;
    }
    _wallHitInfoGroup.addWallHitInfo(quads);
    const cocos2d::Vec2 layerMove(sceneMove.x, -sceneMove.y);
    // Candidates around the whole sweep of the frame: one unit more up, down and to the right, the
    // left edge as it is. The touch probes take the tiles around their own box.
    const cocos2d::Rect areas = _wallHitInfoGroup.getRect();
    cocos2d::Rect sweep(areas.origin.x, areas.origin.y - 1.0f, areas.size.width + 1.0f, areas.size.height + 2.0f);
    sweep.merge(moved(sweep, -layerMove.x, -layerMove.y));
    const cocos2d::Rect formerFrame = _oldWallHitInfoGroup.getRect();
    SceneLayer* layer = _object->getSceneLayer();
    const TileCellGrid grid(layer);
    const std::vector<TileWall>& tiles = lists.sweepTiles;
    collectTileWalls(grid, sweep, lists.sweepTiles);
    std::vector<Slope*>& slopes = lists.nearSlopes;
    getCollisionSlopeListOfLayer(_wallHitInfoGroup.getBoundMin(), _wallHitInfoGroup.getBoundMax(), layerMove, slopes);
    cocos2d::__Array* passable = _object->getPassableSlopeTouchedList();
    if (slopes.empty() && passable && _passableSlopesHeld) {
        passable->removeAllObjects();
        _passableSlopesHeld = false;
    }
    const data::ObjectData* definition = _object->getObjectData();
    const bool playerGroup = definition && definition->getType() == 0;
    // Other objects' wall areas: only an object that collides with some group can meet them, and
    // its template move may let it pass through them.
    const bool meetsObjects = definition &&
                              (definition->getCollideWithPlayerGroup() || definition->getCollideWithEnemyGroup()) &&
                              !_object->isIgnoringObjectWalls();
    // Tiles (and the slopes that act as walls) count for an object that collides with tiles,
    // unless it passes through them ("Free move", a template move); they still count for the
    // link conditions.
    const bool meetsTiles = definition && definition->getCollideWithTile() && !_object->isIgnoringTileWalls();
    // A course places the object exactly: the tiles it meets do not push it back or snap it onto
    // tile edges or slopes.
    const bool snaps = !_object->isMovingOnCourse();
    const bool stopsAtTiles = meetsTiles && snaps;
    if (meetsObjects)
        collectWallCandidates();
    // Emptied directly, not through an assigned empty list: this runs for every object each frame.
    _slopeCheckRect._rect = cocos2d::Rect::ZERO;
    _slopeCheckRect._pointList.clear();
    lists.wallSlopes.clear();
    WallStep wall;
    wall.sceneMove = sceneMove;
    wall.layerMove = layerMove;
    wall.layer = layer;
    wall.grid = &grid;
    wall.tiles = &tiles;
    wall.slopes = &slopes;
    wall.walls = &lists.wallSlopes;
    wall.passable = passable;
    wall.definition = definition;
    wall.playerGroup = playerGroup;
    wall.meetsObjects = meetsObjects;
    wall.meetsTiles = meetsTiles;
    wall.snaps = snaps;
    wall.stopsAtTiles = stopsAtTiles;
    wall.formerFrame = formerFrame;
    wall.formerAreas = &_oldWallHitInfoGroup.getWallHitInfoList();
    int index = 0;
    for (WallHitInfo record : _wallHitInfoGroup.getWallHitInfoList()) {
        result.move += newUpdateWallHitInfo(record, index, wall, result);
        ++index;
    }
    // Tiles under the object's centre.
    if (!result.dead)
        result.dead = applyCentreTileEffects(result.move);
    handOverSideLists();
    reset();
    return result;
}

} // namespace vexa
