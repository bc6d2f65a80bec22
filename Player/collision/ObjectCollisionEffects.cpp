// What tiles and slopes do to an object that touches them, for one frame: its move speed, jump,
// slip, gravity effect and friction, a forced move, its HP, its area attribute, or its end.
#include "collision/ObjectCollision.h"

#include "GameManager.h"
#include "animation/Player.h"
#include "collision/Slope.h"
#include "collision/TileCellWalk.h"
#include "data/ObjectData.h"
#include "data/ObjectPhysicsSettingData.h"
#include "data/OthersSlopeData.h"
#include "data/PlayObjectData.h"
#include "data/ProjectData.h"
#include "data/TileData.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/Tile.h"
#include "scene/TileMap.h"

#include <algorithm>
#include <cmath>

namespace vexa {

namespace {

// An object without a definition gets type -1, which matches neither flag, so no tile or slope
// acts on it. Past this check callers may therefore use the definition without testing it for
// null.
bool appliesTo(const data::ObjectData* definition, bool playerFlag, bool enemyFlag)
{
    const int type = definition ? definition->getType() : -1;
    return (playerFlag && type == 0) || (enemyFlag && type == 1);
}

// The effects tiles and slopes share; true when the object is to disappear.
template <class Data>
bool applyCommonEffects(Object* object, const Data* data)
{
    // The values are written straight over what an earlier tile or slope left in the same frame,
    // so where several set the same value, the last one applied wins.
    ObjectMovement* movement = object->getObjectMovement();
    if (data->getMoveSpeedChanged())
        movement->getWallMoveSpeed()->setCurrentValue(static_cast<float>(data->getMoveSpeedChange()));
    if (data->getJumpChanged())
        movement->getWallJump()->setCurrentValue(static_cast<float>(data->getJumpChange()));
    // A forced move is written only when its flag is set, so a tile without the flag leaves the
    // move of an earlier one in place.
    if (data->getMoveXFlag())
        movement->setWallMoveX(static_cast<float>(data->getMoveX()));
    if (data->getMoveYFlag())
        movement->setWallMoveY(static_cast<float>(data->getMoveY()));
    if (data->getSlipChanged()) {
        // Slip closes a percentage of the gap between the base value and 100, and starts from the
        // base, not the current value, so repeated contacts don't add up. With a base of 20, a
        // change of 50 gives 20 + 80 * 0.5 = 60; a change of 100 gives 100 and a change of 0 keeps
        // 20.
        const float base = movement->getWallSlip()->getBaseValue();
        movement->getWallSlip()->setCurrentValue(base + (100.0f - base) * 0.01f * static_cast<float>(data->getSlipChange()));
    }
    if (data->getGravityEffectChanged())
        movement->getWallGravityEffect()->setCurrentValue(static_cast<float>(data->getGravityEffectChange()));
    // Friction has no changed flag of its own: every tile or slope that applies overwrites it, but
    // only for objects whose physics setting is on and marks them as affected.
    const data::ObjectData* definition = object->getObjectData();
    if (definition && definition->getPhysicsSettingFlag() && definition->getPhysicsSetting() &&
        definition->getPhysicsSetting()->getPhysicsAffected())
        movement->getWallFriction()->setCurrentValue(static_cast<float>(data->getPhysicsFriction()));
    // Read last, so even a deadly tile or slope has written its movement values by the time the
    // caller learns of it.
    return data->getGetDead();
}

} // namespace

// Complements applyCommonEffects, which writes a value only when the tile or slope asks for it and
// never takes one back. An object without a movement is left alone.
void ObjectCollision::resetWallEffects(Object* object)
{
    ObjectMovement* movement = object ? object->getObjectMovement() : nullptr;
    if (!movement)
        return;
    for (ObjectMovement::Value* value : {movement->getWallMoveSpeed(), movement->getWallJump(), movement->getWallSlip(),
                                         movement->getWallGravityEffect(), movement->getWallFriction()}) {
        if (value)
            value->setChanged(true);
    }
    // The forced move is zeroed outright, since nothing in the effects clears it once the object
    // has left the tile that set it.
    movement->setWallMoveX(0.0f);
    movement->setWallMoveY(0.0f);
}

namespace {

// Whether a tile map of the layer answers yes: the tile passes are skipped in layers without.
bool anyTileMap(SceneLayer* layer, bool (TileMap::*has)() const)
{
    // A missing layer or a layer without a list counts as having no such tiles, so callers may
    // pass a null layer.
    cocos2d::__Array* maps = layer ? layer->getTileMapList() : nullptr;
    for (ssize_t i = 0; maps && i < maps->count(); ++i) {
        if ((static_cast<TileMap*>(maps->getObjectAtIndex(i))->*has)())
            return true;
    }
    return false;
}

bool hasEffectTiles(SceneLayer* layer)
{
    // The static question comes first: when no map at all has effect tiles, the layer's maps are
    // not gone through.
    return TileMap::anyHasEffectTiles() && anyTileMap(layer, &TileMap::hasEffectTiles);
}

bool hasGimmickTiles(SceneLayer* layer)
{
    return TileMap::anyHasGimmickTiles() && anyTileMap(layer, &TileMap::hasGimmickTiles);
}

} // namespace

std::vector<data::TileData*> ObjectCollision::collectEffectTiles(SceneLayer* layer, const cocos2d::Rect& area,
                                                                 int conditionType)
{
    std::vector<data::TileData*> found;
    appendEffectTiles(layer, area, conditionType, found);
    return found;
}

// Adds to the list without clearing it, so one list can gather tiles from several layers.
// Duplicates stay: data met in two cells is listed twice, and an HP change of -5 then costs 10.
void ObjectCollision::appendEffectTiles(SceneLayer* layer, const cocos2d::Rect& area, int conditionType,
                                        std::vector<data::TileData*>& found)
{
    if (!hasEffectTiles(layer))
        return;
    walkPlacedTileCells(
        layer, area,
        [&](TileMap* map, int column, int row, const cocos2d::Rect&) {
            // Touch effects come with the wall tiles the areas meet, overlap effects from the effect grid.
            data::TileData* data =
                conditionType == 0 ? map->getTouchTileData(column, row) : map->getTileData2(column, row);
            if (data)
                found.push_back(data);
        });
}

// Handles gimmicks and touch effects in one walk and returns true when a tile ends the object.
// Only effects of condition type 0 act here; those of type 1 belong to applyCentreTileEffects.
bool ObjectCollision::touchTiles(SceneLayer* layer, const cocos2d::Rect& area)
{
    const bool gimmicks = hasGimmickTiles(layer);
    const bool effects = hasEffectTiles(layer);
    if (!gimmicks && !effects)
        return false;
    const data::ObjectData* definition = _object->getObjectData();
    const int objectType = definition ? definition->getType() : -1;
    bool dead = false;
    // Cell by cell, a tile is set off before its effects act; a deadly one ends the walk there.
    walkPlacedTileCells(
        layer, area,
        [&](TileMap* map, int column, int row, const cocos2d::Rect&) {
            // The callback has no way to stop the walk, so once a tile was deadly the remaining
            // cells are passed over here. Cells without a wall bit are not touchable and are
            // ignored too.
            if (dead || map->getWallBit(column, row) == 0)
                return;
            Tile* tile = gimmicks ? map->getTileSprite(column, row) : nullptr;
            if (tile && tile->isGimmickTriggeredBy(objectType))
                tile->setTouchTrigger(true);
            const data::TileData* data = effects ? map->getTouchTileData(column, row) : nullptr;
            // A plain assignment is enough because the check at the top lets no cell get this far
            // once dead is true.
            dead = data && applyTileEffect(_object, data, 0);
        });
    return dead;
}

void ObjectCollision::markGimmickTiles(SceneLayer* layer, const cocos2d::Rect& area, int objectType, GimmickMark mark)
{
    // An attack marks any tile that has data, not just those a gimmick trigger accepts, so a layer
    // without gimmick tiles must still be walked for it.
    if (mark != GimmickMark::Attack && !hasGimmickTiles(layer))
        return;
    walkPlacedTileCells(
        layer, area,
        [&](TileMap* map, int column, int row, const cocos2d::Rect&) {
            Tile* tile = map->getTileSprite(column, row);
            // Attacks land only on cells with a wall bit, while the two centre marks also count in
            // open cells.
            if (!tile || (mark == GimmickMark::Attack && map->getWallBit(column, row) == 0))
                return;
            switch (mark) {
            case GimmickMark::CentreTouch:
                // A centre touch needs data in the effect grid at this cell as well as a tile that
                // this object type triggers.
                if (map->getTileData2(column, row) && tile->isGimmickTriggeredBy(objectType))
                    tile->setTouchTrigger(true);
                break;
            case GimmickMark::Attack:
                if (tile->getTileData())
                    tile->setTouchAttackBox(true);
                break;
            case GimmickMark::Overlap:
                if (tile->isGimmickTriggeredBy(objectType))
                    tile->setObjectOverlapped(true);
                break;
            }
        });
}

// Works in two stages: it first gathers the tiles under the centre from all the layers and sets
// their gimmicks off, then applies the effects. A deadly tile in one layer therefore doesn't keep
// gimmicks in another from being triggered.
bool ObjectCollision::applyCentreTileEffects(const cocos2d::Vec2& correction)
{
    // Without effect tiles in any layer there is nothing to find.
    if (!TileMap::anyHasEffectTiles())
        return false;
    SceneLayer* own = _object->getSceneLayer();
    Scene* scene = own ? own->getScene() : nullptr;
    // Stays null when the object has no scene or its layer is of neither kind; the loop macro then
    // runs no rounds and the result is false.
    cocos2d::__Dictionary* layers = nullptr;
    if (scene && own->getType() == SceneLayer::kTypeScene)
        layers = scene->getSceneLayerList();
    else if (scene && own->getType() == SceneLayer::kTypeMenu)
        layers = scene->getMenuLayerList();
    // The list is shared and keeps its contents between calls, hence the clear. Nothing may refill
    // it until applyTileEffects below has finished going through it.
    std::vector<data::TileData*>& found = stepLists().effectTiles;
    found.clear();
    const data::ObjectData* definition = _object->getObjectData();
    const int objectType = definition ? definition->getType() : -1;
    // Tiles that act on an overlapping centre do so from every layer of the object's kind.
    bool centreKnown = false;
    cocos2d::Rect centre;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(layers, element)
    {
        auto* layer = static_cast<SceneLayer*>(element->getObject());
        if (!hasEffectTiles(layer))
            continue;
        // The centre is worked out at most once, at the first layer that has effect tiles, and
        // reused for the others.
        if (!centreKnown) {
            const cocos2d::Vec2 point = _object->getPlayer() ? _object->getPlayer()->getCenterNodePosition()
                                                             : Scene::getPositionCocos2dFromScene(
                                                                   _object->getCenterPosition(), scene);
            // A rectangle of zero size makes the area walk look at a single point, moved by the
            // caller's correction.
            centre = cocos2d::Rect(point + correction, cocos2d::Size::ZERO);
            centreKnown = true;
        }
        appendEffectTiles(layer, centre, 1, found);
        markGimmickTiles(layer, centre, objectType, GimmickMark::CentreTouch);
    }
    return applyTileEffects(_object, found, 1);
}

// Unlike applyCentreTileEffects, this looks only at the object's own layer, applies no effects and
// needs no effect data in the cell.
void ObjectCollision::markGimmickTilesUnderCentre()
{
    SceneLayer* layer = _object->getSceneLayer();
    const data::ObjectData* definition = _object->getObjectData();
    // A null layer has no gimmick tiles, so this also guards the getScene call below.
    if (!definition || !hasGimmickTiles(layer))
        return;
    const cocos2d::Vec2 centre = _object->getPlayer()
                                     ? _object->getPlayer()->getCenterNodePosition()
                                     : Scene::getPositionCocos2dFromScene(_object->getCenterPosition(), layer->getScene());
    markGimmickTiles(layer, cocos2d::Rect(centre, cocos2d::Size::ZERO), definition->getType(), GimmickMark::Overlap);
}

void ObjectCollision::checkAttackHitWall()
{
    std::vector<Vertex4> attacks;
    SceneLayer* layer = _object->getSceneLayer();
    const data::ObjectData* definition = _object->getObjectData();
    if (!layer || !definition || !_object->getTimelineList(2, attacks) || attacks.empty())
        return;
    // One box from min to max stands for all the attack areas, so wall tiles in a gap between two
    // separate areas are marked as well.
    cocos2d::Vec2 centre, min, max;
    getAreaArrayBounds(attacks, centre, min, max);
    markGimmickTiles(layer, cocos2d::Rect(min, cocos2d::Size(max.x - min.x, max.y - min.y)), definition->getType(),
                     GimmickMark::Attack);
}

// Applies the tiles in list order and stops at the first deadly one; those behind it have no
// effect.
bool ObjectCollision::applyTileEffects(Object* object, const std::vector<data::TileData*>& tiles, int conditionType)
{
    for (data::TileData* data : tiles) {
        if (applyTileEffect(object, data, conditionType))
            return true;
    }
    return false;
}

bool ObjectCollision::applyTileEffect(Object* object, const data::TileData* data, int conditionType)
{
    const data::ObjectData* definition = object->getObjectData();
    if (!appliesTo(definition, data->getPlayerFlag(), data->getEnemyFlag()) || data->getConditionType() != conditionType)
        return false;
    // A deadly tile returns before the HP and area attribute steps, so it changes neither.
    if (applyCommonEffects(object, data))
        return true;
    data::PlayObjectData* play = object->getPlayObjectData();
    if (data->getHpChanged() && play) {
        // HP is kept between 0 and the definition's maximum. With a maximum of 100, 90 + 20 gives
        // 100, and 30 - 50 gives 0. Reaching 0 here still returns false: only the tile's own
        // deadly flag reports an end.
        const double hp = play->getHp() + data->getHpChange();
        play->setHp(hp > 0.0 ? std::min(hp, static_cast<double>(definition->getMaxHp())) : 0.0);
    }
    if (data->getAreaAttributeFlag() && play)
        play->setSystemVariableData(data::PlayObjectData::AreaAttributeId, data->getAreaAttribute());
    return false;
}

// Slopes have no condition type to match and set no area attribute. As with tiles, the first
// deadly one ends the loop with true, before its HP change.
bool ObjectCollision::applySlopeEffects(Object* object, cocos2d::__Array* slopes)
{
    const data::ObjectData* definition = object->getObjectData();
    data::PlayObjectData* play = object->getPlayObjectData();
    for (ssize_t i = 0; slopes && i < slopes->count(); ++i) {
        auto* slope = static_cast<Slope*>(slopes->getObjectAtIndex(i)); // the list holds slopes only
        data::OthersSlopeData* data = slope ? slope->getSlopeData() : nullptr;
        if (!data || !appliesTo(definition, data->getPlayerFlag(), data->getEnemyFlag()))
            continue;
        if (applyCommonEffects(object, data))
            return true;
        if (data->getHpChanged() && play) {
            // The fraction of the current HP is dropped before the change is added: 10.7 with a
            // change of -3 becomes 10 - 3 = 7. A result below zero is stored as 0.
            const double hp = std::trunc(play->getHp()) + data->getHpChange();
            play->setHp(hp > 0.0 ? hp : 0.0);
        }
    }
    return false;
}

} // namespace vexa
