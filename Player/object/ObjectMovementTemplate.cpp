// The look-ahead of template moves: where the object's wall areas will be after this frame's
// move, whether a tile stands in the way and whether one lies under the leading edge.
#include "object/ObjectMovement.h"

#include "animation/Player.h"
#include "collision/ObjectCollision.h"
#include "data/ObjectCommandTemplateMoveData.h"
#include "data/ObjectData.h"
#include "object/Object.h"
#include "object/ObjectTemplateMove.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

cocos2d::Rect grown(const cocos2d::Rect& box, float by)
{
    return cocos2d::Rect(box.origin.x - by, box.origin.y - by, box.size.width + 2.0f * by, box.size.height + 2.0f * by);
}

// The look-ahead box: a single wall area from its corner to a unit short of its far corner, both
// truncated to whole units. Every wall area counts, not only the last, so an object of several
// areas looks ahead with the bounds of all of them in whole units, as the collision measures them.
cocos2d::Rect lookAheadBox(const std::vector<Vertex4>& areas)
{
    if (areas.size() == 1) {
        const cocos2d::Rect area = areas.back().getRect();
        const cocos2d::Vec2 min(std::trunc(area.getMinX()), std::trunc(area.getMinY()));
        const cocos2d::Vec2 max(std::trunc(area.getMaxX() - 1.0f), std::trunc(area.getMaxY() - 1.0f));
        return cocos2d::Rect(min.x, min.y, max.x - min.x, max.y - min.y);
    }
    cocos2d::Vec2 center, min, max;
    ObjectCollision::getRectBounds(Vertex4::getRectMerge(areas), center, min, max);
    return cocos2d::Rect(min.x, min.y, max.x - min.x, max.y - min.y);
}

} // namespace

void ObjectMovement::updateObjectTemplateMove(const cocos2d::Vec2& move, const cocos2d::Vec2& gravity)
{
    if (!_object->isTemplateMoveActive())
        return;
    ObjectTemplateMove* templateMove = _object->getObjectTemplateMove();
    data::ObjectCommandTemplateMoveData* command = templateMove ? templateMove->getObjCommand() : nullptr;
    Player* player = _object->getPlayer();
    if (!command || templateMove->getState() == ObjectTemplateMove::kStateNone || !player)
        return;
    // The wall areas where this frame's move will put them.
    const cocos2d::Vec2 position = player->getPosition();
    player->setPosition(position + move, false);
    std::vector<Vertex4> areas;
    _object->getTimelineList(0, areas);
    player->setPosition(position, false);
    if (areas.empty())
        return;
    if (templateMove->getBoundColliedWall() && checkWallCollision(areas, move, nullptr))
        templateMove->setBoundColliedWall(false);
    bool wall = false;
    bool floor = false;
    checkWallAndFloor(wall, floor, areas, move);
    const int type = command->getMoveType();
    const bool stop =
        wall || (type == data::ObjectCommandTemplateMoveData::Horizontal && !command->getFallFromStep() && !floor);
    // Chasers and fleers standing on the ground halt at a ledge.
    if ((type == data::ObjectCommandTemplateMoveData::TowardPlayer ||
         type == data::ObjectCommandTemplateMoveData::AwayFromPlayer) &&
        _object->getOnFloor() && !gravity.isZero() && !command->getFallFromStep() && !floor)
        _moveX = _moveY = 0.0f;
    if (stop)
        templateMove->getMoveTimer()->end();
    if (templateMove->locked() && !gravity.isZero()) {
        // The move seen with gravity turned onto +x: a positive x runs along gravity.
        const cocos2d::Vec2 along = move.rotateByAngle(cocos2d::Vec2::ZERO, gravity.getAngle(cocos2d::Vec2(1.0f, 0.0f)));
        if (stop || along.x > 0.0f) {
            _moveX = 0.0f;
            templateMove->locked() = false;
        }
    }
}

bool ObjectMovement::checkWallCollision(const std::vector<Vertex4>& areas, const cocos2d::Vec2& move, int* bitsOut)
{
    const cocos2d::Rect box = lookAheadBox(areas);
    const data::ObjectData* definition = _object->getObjectData();
    const bool playerGroup = definition && definition->getType() == data::ObjectData::PlayerGroup;
    // The box one unit out on every side, its centre that of the box itself.
    WallHitInfo hit;
    hit.center = cocos2d::Vec2(std::floor(box.getMidX()), std::floor(box.getMidY()));
    hit.boundMin = box.origin - cocos2d::Vec2(1.0f, 1.0f);
    hit.boundMax = cocos2d::Vec2(box.getMaxX() + 1.0f, box.getMaxY() + 1.0f);
    // The tiles under every probe: each reaches a unit beyond the bounds on its side.
    const std::vector<TileWall> tiles = ObjectCollision::collectTileWalls(_object->getSceneLayer(), grown(box, 2.0f));
    // One-way sides are judged from where the areas stood at the end of the last frame, as the
    // wall step judges them; before a first frame, from the box moved back.
    const ObjectCollision* collision = _object->getObjectWallCollision();
    const cocos2d::Rect former = collision ? collision->getOldWallHitInfoGroup()->getRect() : cocos2d::Rect::ZERO;
    const cocos2d::Rect previous = former.size.width > 0.0f ? former : cocos2d::Rect(box.origin - move, box.size);
    const cocos2d::Vec2 sceneMove(move.x, -move.y);
    // Each side in turn moved out by one unit more: a wall there when the limit on it reaches the edge.
    int bits = 0;
    auto probe = [&](float& edge, float by, int bit, const float& limit) {
        edge += by;
        hit.initHit();
        ObjectCollision::checkWallHits(hit, sceneMove, tiles, previous, playerGroup);
        if (by < 0.0f ? edge <= limit : edge >= limit)
            bits |= bit;
        edge -= by;
    };
    probe(hit.boundMin.x, -1.0f, kWallLeft, hit.hitLeft);
    probe(hit.boundMin.y, -1.0f, kWallDown, hit.hitDown);
    probe(hit.boundMax.x, 1.0f, kWallRight, hit.hitRight);
    probe(hit.boundMax.y, 1.0f, kWallUp, hit.hitUp);
    if (bitsOut)
        *bitsOut = bits;
    return bits != 0;
}

void ObjectMovement::checkWallAndFloor(bool& wall, bool& floor, const std::vector<Vertex4>& areas,
                                       const cocos2d::Vec2& move)
{
    wall = floor = false;
    cocos2d::Rect box = lookAheadBox(areas);
    const data::ObjectData* definition = _object->getObjectData();
    const bool playerGroup = definition && definition->getType() == data::ObjectData::PlayerGroup;
    // The tiles of the cells the box covers: the floor is looked for among them only, so an object
    // floating a unit or more above the tiles has none under it.
    std::vector<TileWall> tiles = ObjectCollision::collectTileWalls(_object->getSceneLayer(), box);
    // Limit tiles stop player-group objects only.
    tiles.erase(std::remove_if(tiles.begin(), tiles.end(),
                               [playerGroup](const TileWall& tile) { return tile.limit != TileWall::None && !playerGroup; }),
                tiles.end());
    if (definition && definition->getCollideWithTile()) {
        for (const TileWall& tile : tiles) {
            cocos2d::Rect r = tile.rect;
            // Tiles that only touch the box across the move are not in its way.
            if (move.x != 0.0f) {
                r.origin.y += kWallShrink;
                r.size.height -= 2.0f * kWallShrink;
            }
            if (move.y != 0.0f) {
                r.origin.x += kWallShrink;
                r.size.width -= 2.0f * kWallShrink;
            }
            if (r.intersectsRect(box)) {
                wall = true;
                break;
            }
        }
    }
    // The floor under the leading one-unit strip, looked for just below the box.
    if (move.x < 0.0f) {
        box.size.width = 1.0f;
    } else if (move.x > 0.0f) {
        box.origin.x = box.getMaxX() - 1.0f;
        box.size.width = 1.0f;
    }
    box.origin.y -= 1.6f;
    for (const TileWall& tile : tiles) {
        if (ObjectCollision::shrink(tile.rect).intersectsRect(box)) {
            floor = true;
            break;
        }
    }
}

} // namespace vexa
