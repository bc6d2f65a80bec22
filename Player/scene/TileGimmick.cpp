// A tile's gimmick: when its condition holds (an object touches the tile, leaves it, stands on it,
// an attack meets it, time has passed, switches and variables hold), the tile plays a sound,
// makes an object appear, changes switches and variables, and becomes another tile or disappears.
#include "scene/Tile.h"

#include "GameManager.h"
#include "Random.h"
#include "audio/AudioManager.h"
#include "base/CCDirector.h"
#include "data/ObjectData.h"
#include "data/PlayData.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "data/TileSwitchVariableAssignData.h"
#include "data/TileSwitchVariableConditionData.h"
#include "data/TilesetData.h"
#include "object/EffectAnimation.h"
#include "object/EffectManager.h"
#include "object/Object.h"
#include "object/ScriptRunner.h"
#include "object/ValueComparison.h"
#include "particle/ParticleGroup.h"
#include "particle/ParticleManager.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/TileMap.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace vexa {

namespace {

// Owner ids of switch and variable entries: the common ones, and the objects on the tile.
constexpr int kCommon = 0;
// Names the objects overlapping the tile when the gimmick is evaluated. Positive owner ids are
// object types, and gimmickTargets finds nothing for other negative ids.
constexpr int kOnTile = -6;
// Qualifiers: every instance, or the object type's single instance (conditions and assignments
// number them alike).
constexpr int kAllInstances = data::TileSwitchVariableConditionData::AllInstances;
constexpr int kSingleInstance = data::TileSwitchVariableConditionData::SingleInstance;

data::PlayData* playData()
{
    return GameManager::getInstance()->getPlayData();
}

// An object counts when the id the play data holds for its type equals its own instance id.
// Without play data or object data the answer is no.
bool isSingleInstance(Object* object)
{
    data::PlayData* play = playData();
    return play && object && object->getObjectData() &&
           play->singleInstanceId(static_cast<int>(object->getObjectData()->getId())) == object->getInstanceId();
}

// The single instance of an object type, whichever layer it lives in; none when it has none.
data::PlayObjectData* singleInstanceOf(int objectId)
{
    const std::vector<data::PlayObjectData*> found =
        GameManager::getInstance()->addressedObjects(objectId, kSingleInstance);
    return found.empty() ? nullptr : found.front();
}

} // namespace

bool Tile::isGimmickTriggeredBy(int objectType) const
{
    data::TileData* d = getTileData();
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    // A missing d also leaves tileset null, so the one test below guards the reads of d's flags as
    // well.
    data::TilesetData* tileset = d && project ? project->getTilesetData(getTilesetId()) : nullptr;
    if (!tileset || tileset->getTilesetType() != 1)
        return false;
    return (objectType == 0 && d->getGimmickPlayerFlag()) || (objectType == 1 && d->getGimmickEnemyFlag());
}

// Works in three steps: turn the collision marks into touch state, decide whether the gimmick
// fires, then run its actions. The marks are used up here, so the collision must set them again
// before the next update for a contact to last.
void Tile::updateGimmick(data::TileData* d)
{
    // Marks of yes, yes, no, no over four updates give _touch true, true, false, false, and
    // _touchRelease true in the third update alone.
    if (getTouchTrigger()) {
        if (!_touch) {
            _touch = true;
            _touchRelease = false;
        }
        setTouchTrigger(false);
    } else if (_touch) {
        _touch = false;
        _touchRelease = true;
    }
    bool fire = false;
    switch (d->getPlayerMoveType()) {
    // Holds for as long as the touch lasts, so it can fire in several updates in a row, whereas
    // WallLeft fires in the single update that ends the touch.
    case data::TileData::WallTouched: fire = _touch; break;
    case data::TileData::WallLeft: fire = _touchRelease; break;
    case data::TileData::OnTile:
        fire = getObjectOverlapped();
        // The mark is spent as it is read, so an object that has moved off does not set the tile
        // off again.
        setObjectOverlapped(false);
        break;
    // A move type without a case above can fire only if it is NoMove; an unknown one stays silent.
    default:
        // Without contact only the layer's own map goes off: its loop copies would repeat it.
        fire = d->getPlayerMoveType() == data::TileData::NoMove && !(goesOffWithoutContact(d) && isInLoopCopy());
        break;
    }
    // From here on each setting can only turn fire from true to false, so all the enabled
    // conditions have to hold together.
    if (d->getTileAttackAreaTouched())
        fire = fire && getTouchAttackBox();
    // Delta is in seconds and the passed time in 300ths: a setting of 600 holds once Delta is
    // above 2 seconds. Of the actions, only changeToCell sets Delta back to 0, so a tile that
    // keeps its cell goes on meeting this condition.
    if (d->getTimePassed())
        fire = fire && getDelta() * 300.0f > static_cast<float>(d->getPassedTime());
    // The conditions are looked at even when the gimmick cannot fire anyway.
    if (d->getSwitchVariableCondition()) {
        const bool holds = checkSwitchVariableCondition(d->getSwitchVariableConditionList());
        fire = fire && holds;
    }
    setChangeState(fire);
    // The actions may replace the tile data or take the tile out of its map: keep both alive.
    retain();
    // changeToCell drops the tile's own hold on d, yet d is read again for the next tile when loop
    // copies change along.
    d->retain();
    if (fire)
        runGimmickActions(d);
    setChangeState(false);
    // The release and the attack mark last for one update, whether or not this gimmick looked at
    // them.
    _touchRelease = false;
    setTouchAttackBox(false);
    d->release();
    // May drop the last reference when the tile has just left its map, so no member may be used
    // after this.
    release();
}

// The change of the tile comes last on purpose. The earlier actions use its place, and the
// assignments also use its rectangle to find objects and its cell as script input, all of which
// must still be those of the tile that fired.
void Tile::runGimmickActions(data::TileData* d)
{
    if (d->getPlaySe())
        AudioManager::getInstance()->playSe(d->getPlaySeId());
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    if (d->getAppearObject() && _sceneLayer && scene) {
        GameManager* game = GameManager::getInstance();
        data::ObjectData* definition =
            game->objectNamedBy(d->getAppearObjectId(), game->getProjectFilePath(),
                                "a gimmick of the tileset " + std::to_string(getTilesetId()), "none appears");
        if (definition && !definition->getTestplayOnly()) {
            const cocos2d::Vec2 at = Scene::getPositionCocos2dFromScene(getAnchoredPosition(), scene);
            if (Object* created = Object::create(_sceneLayer, d->getAppearObjectId(), -1, at, cocos2d::Vec2::ONE, 0.0f,
                                                 -1, -1, -1, -1)) {
                created->initialize(_sceneLayer);
                _sceneLayer->addObject(created);
                _sceneLayer->createPhysicsObjectWithObject(created);
            }
        }
    }
    // showGimmickEffects uses the layer and the scene without testing them, so this check is its
    // precondition.
    if (_sceneLayer && scene)
        showGimmickEffects(d, scene);
    // Runs even without a scene; the common switches and variables can still be changed then.
    if (d->getSwitchVariableAssign() != 0)
        changeSwitchVariableAssign(d->getSwitchVariableAssignList());
    switch (d->getChangeTileType()) {
    case data::TileData::ChangeTile:
        // Each tile in the list updates the layer's grids itself. d stays readable after the first
        // change because updateGimmick retains it.
        for (Tile* tile : tilesChangingWith(d))
            tile->changeToCell(d->getChangeTileX(), d->getChangeTileY());
        break;
    case data::TileData::Disappear:
        // The list is complete before the loop starts, so removing one tile from the maps cannot
        // hide a later one from the lookup.
        for (Tile* tile : tilesChangingWith(d))
            tile->disappear();
        break;
    default: break;
    }
}

// A time or switch condition does not count as contact. updateGimmick and tilesChangingWith share
// this test: the first silences the loop copies and the second changes them along, so both must
// use the same rule.
bool Tile::goesOffWithoutContact(data::TileData* d)
{
    return d->getPlayerMoveType() == data::TileData::NoMove && !d->getTileAttackAreaTouched();
}

std::vector<Tile*> Tile::tilesChangingWith(data::TileData* d)
{
    // This tile is in the list even when there is no layer or no map list, so a gimmick that fires
    // changes at least itself.
    std::vector<Tile*> tiles{this};
    cocos2d::__Array* maps = _sceneLayer ? _sceneLayer->getTileMapList() : nullptr;
    if (!maps || !goesOffWithoutContact(d))
        return tiles;
    // The copies of a gimmick that needs no contact never go off themselves: they change with it.
    for (ssize_t i = 0; i < maps->count(); ++i) {
        auto* map = static_cast<TileMap*>(maps->getObjectAtIndex(i));
        // The tile's own map is passed over, since looking there would find this tile a second
        // time. The copies are searched at the same grid position.
        Tile* copy = map != getParent() ? map->getTileSprite(getTileX(), getTileY()) : nullptr;
        // Sharing the record proves that the sprite is a copy of this tile; a different tile found
        // at that position is left as it is.
        if (copy && copy->getRecord() == getRecord())
            tiles.push_back(copy);
    }
    return tiles;
}

void Tile::showGimmickEffects(data::TileData* d, Scene* scene)
{
    data::ProjectData* project = GameManager::getInstance()->getProjectData();
    if (!project)
        return;
    // The effect player takes this centre as it is, while the particle group gets it converted to
    // scene coordinates.
    const cocos2d::Vec2 centre = getAnchoredPosition();
    if (d->getShowEffect()) {
        if (EffectAnimation* effect = EffectManager::getInstance()->addEffectAnimation(
                _sceneLayer->getLayerId(), -1, project->getAnimationData(d->getShowEffectId()), 0))
            effect->getPlayer()->setPosition(centre, false);
    }
    // Null both when the setting is off and when the lookup finds no animation, so one test covers
    // the two cases.
    data::AnimationData* particles = d->getShowParticle() ? project->getAnimationData(d->getShowParticleId()) : nullptr;
    if (particles) {
        const int sceneId = scene->getSceneData() ? static_cast<int>(scene->getSceneData()->getId()) : -1;
        if (ParticleGroup* group = ParticleGroup::create(nullptr, sceneId, _sceneLayer->getLayerId(),
                                                         d->getShowParticleId(),
                                                         Scene::getPositionSceneFromCocos2d(centre, scene), 0, 0.0f,
                                                         true, particles->getParticleList()))
            ParticleManager::getInstance()->getParticleGroupList()->addObject(group);
    }
}

bool Tile::isInLoopCopy() const
{
    // A tile without a parent, such as one that has disappeared, gives null here and counts as not
    // being in a copy.
    const auto* map = dynamic_cast<const TileMap*>(getParent());
    return map && map->getLoopCopy();
}

cocos2d::__Array* Tile::overlappingObjects() const
{
    // The array is autoreleased and belongs to the current evaluation, so do not store it. Without
    // a scene it comes back empty, not null, which lets callers loop over it untested.
    auto* result = cocos2d::__Array::create();
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    if (!scene)
        return result;
    // The query names an object once per wall area; a gimmick changes each object once.
    cocos2d::__Array* found = scene->getObjectAll(convertToLayerSpaceRect(), _sceneLayer->getType());
    for (ssize_t i = 0; i < found->count(); ++i) {
        // Duplicates are dropped while the order of the query is kept. That order matters in
        // changeSwitchVariableAssign, which takes the first single-instance object as its source.
        if (!result->containsObject(found->getObjectAtIndex(i)))
            result->addObject(found->getObjectAtIndex(i));
    }
    return result;
}

namespace {

// The play data that an owner id and qualifier name, for a tile of a layer of layerType.
std::vector<data::PlayObjectData*> gimmickTargets(Scene* scene, int layerType, int objectId, int qualifier,
                                                  cocos2d::__Array* overlapping)
{
    std::vector<data::PlayObjectData*> found;
    // Objects without play data are left out, so the result holds no null entries.
    auto take = [&found](Object* object) {
        if (object && object->getPlayObjectData())
            found.push_back(object->getPlayObjectData());
    };
    // This branch alone reads overlapping, so callers may pass null for any other owner id. A
    // common owner or an unknown qualifier matches no branch and gives an empty list.
    if (objectId == kOnTile && (qualifier == kAllInstances || qualifier == kSingleInstance)) {
        for (ssize_t i = 0; i < overlapping->count(); ++i) {
            auto* object = static_cast<Object*>(overlapping->getObjectAtIndex(i));
            if (qualifier == kAllInstances || isSingleInstance(object))
                take(object);
        }
    } else if (objectId > 0 && scene && qualifier == kAllInstances) {
        // This search covers only layers of the given type, whereas the single instance below is
        // found in whichever layer it lives.
        cocos2d::__Array* objects = scene->getObjectAll(objectId, layerType);
        for (ssize_t i = 0; i < objects->count(); ++i)
            take(static_cast<Object*>(objects->getObjectAtIndex(i)));
    } else if (objectId > 0 && qualifier == kSingleInstance) {
        if (data::PlayObjectData* single = singleInstanceOf(objectId))
            found.push_back(single);
    }
    return found;
}

// The value a variable condition compares with; false when its source does not exist.
bool comparedValue(data::TileSwitchVariableConditionData* c, data::PlayData* play, double& value)
{
    // The value stays 0 with a true result for an unlisted compare type and for a negative owner.
    // A false result is kept for a named variable that cannot be found, and it makes the whole
    // condition list fail.
    value = 0.0;
    if (c->getCompareValueType() == data::TileSwitchVariableConditionData::CompareWithValue) {
        value = c->getComparedValue();
    } else if (c->getCompareValueType() == data::TileSwitchVariableConditionData::CompareWithNaN) {
        value = data::PlayVariableData::NO_VALUE;
    } else if (c->getCompareValueType() == data::TileSwitchVariableConditionData::CompareWithVariable) {
        data::PlayVariableData* source = nullptr;
        if (c->getComparedVariableObjectId() == kCommon) {
            source = play ? play->getCommonVariableData(c->getComparedVariableId()) : nullptr;
        } else if (c->getComparedVariableObjectId() > 0) {
            // A source variable carries no qualifier: for an object type it is read from the
            // single instance.
            data::PlayObjectData* single = singleInstanceOf(c->getComparedVariableObjectId());
            source = single ? single->getVariableData(c->getComparedVariableId()) : nullptr;
        } else {
            return true;
        }
        if (!source)
            return false;
        value = source->getValue();
    }
    return true;
}

} // namespace

// All conditions must hold, and each must hold for all its targets: with two objects on the tile,
// one failing object is enough for a false result. A condition with no target or entry to test is
// passed over, while a variable condition that has targets but lacks its comparison source fails.
bool Tile::checkSwitchVariableCondition(cocos2d::__Array* conditions) const
{
    data::PlayData* play = playData();
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    const int layerType = _sceneLayer ? _sceneLayer->getType() : SceneLayer::kTypeScene;
    // Filled by the first condition that names the objects on the tile and shared by the later
    // ones, so lists that never name them cost no scene query.
    cocos2d::__Array* overlapping = nullptr;
    for (ssize_t i = 0; conditions && i < conditions->count(); ++i) {
        auto* c = dynamic_cast<data::TileSwitchVariableConditionData*>(conditions->getObjectAtIndex(i));
        if (!c)
            continue;
        // Switch and variable conditions keep their owner and qualifier in separate fields, so the
        // kind has to be settled before either is read.
        const int owner = c->getSwtch() ? c->getSwitchObjectId() : c->getVariableObjectId();
        if (owner == kOnTile && !overlapping)
            overlapping = overlappingObjects();
        const int qualifier = c->getSwtch() ? c->getSwitchQualifierId() : c->getVariableQualifierId();
        std::vector<data::PlayObjectData*> owners;
        if (owner != kCommon)
            owners = gimmickTargets(scene, layerType, owner, qualifier, overlapping);
        if (c->getSwtch()) {
            std::vector<data::PlaySwitchData*> switches;
            if (owner == kCommon && play)
                switches.push_back(play->getCommonSwitchData(c->getSwitchId()));
            for (data::PlayObjectData* target : owners)
                switches.push_back(target->getSwitchData(c->getSwitchId()));
            for (data::PlaySwitchData* entry : switches) {
                // Values 0 to 3 are understood. Any other value fails the condition, but only once
                // there is an entry to test.
                const bool known = c->getSwitchValue() >= 0 && c->getSwitchValue() <= 3;
                if (entry && (!known || !ValueComparison::switchPasses(entry, c->getSwitchValue())))
                    return false;
            }
            continue;
        }
        std::vector<data::PlayVariableData*> variables;
        if (owner == kCommon && play)
            variables.push_back(play->getCommonVariableData(c->getVariableId()));
        for (data::PlayObjectData* target : owners)
            variables.push_back(target->getVariableData(c->getVariableId()));
        // Missing variables are skipped; without a target there is nothing to compare.
        variables.erase(std::remove(variables.begin(), variables.end(), nullptr), variables.end());
        if (variables.empty())
            continue;
        double compared = 0.0;
        // Asked only after the test for targets, so a missing source cannot fail a condition that
        // has nothing to compare.
        if (!comparedValue(c, play, compared))
            return false;
        for (data::PlayVariableData* entry : variables) {
            if (!ValueComparison::compare(entry->getValue(), compared, c->getCompareOperator()))
                return false;
        }
    }
    return true;
}

// Sources are read inside the loop, so an entry sees what earlier ones wrote: if the first sets a
// variable to 5 and the second copies it, the copy is 5.
void Tile::changeSwitchVariableAssign(cocos2d::__Array* assignments)
{
    data::PlayData* play = playData();
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    const int layerType = _sceneLayer ? _sceneLayer->getType() : SceneLayer::kTypeScene;
    // Taken once before the loop, so all entries work on the same set of objects. It is never
    // null, which the loop over it below relies on.
    cocos2d::__Array* overlapping = overlappingObjects();
    for (ssize_t i = 0; assignments && i < assignments->count(); ++i) {
        auto* a = dynamic_cast<data::TileSwitchVariableAssignData*>(assignments->getObjectAtIndex(i));
        if (!a)
            continue;
        if (a->getSwtch()) {
            std::vector<data::PlaySwitchData*> switches;
            if (a->getSwitchObjectId() == kCommon && play)
                switches.push_back(play->getCommonSwitchData(a->getSwitchId()));
            for (data::PlayObjectData* target :
                 gimmickTargets(scene, layerType, a->getSwitchObjectId(), a->getSwitchQualifierId(), overlapping))
                switches.push_back(target->getSwitchData(a->getSwitchId()));
            for (data::PlaySwitchData* entry : switches) {
                // Assignments understand 0 to 2, one value fewer than the conditions; any other
                // value leaves the switch unchanged.
                if (entry && a->getSwitchValue() >= 0 && a->getSwitchValue() <= 2)
                    GameManager::assignSwitchData(a->getSwitchValue(), entry);
            }
            continue;
        }
        // An assign type without a case below keeps this 0 and still assigns it.
        double value = 0.0;
        switch (a->getVariableAssignValueType()) {
        case 0: value = a->getAssignValue(); break;
        case 1: {
            const int owner = a->getAssignVariableObjectId();
            data::PlayVariableData* source = nullptr;
            if (owner == kCommon && play) {
                source = play->getCommonVariableData(a->getAssignVariableId());
            } else if (owner > 0) {
                data::PlayObjectData* single = singleInstanceOf(owner);
                source = single ? single->getVariableData(a->getAssignVariableId()) : nullptr;
            } else if (owner == kOnTile) {
                // Only the first single-instance object counts; without the variable the entry is skipped.
                for (ssize_t k = 0; k < overlapping->count(); ++k) {
                    auto* object = static_cast<Object*>(overlapping->getObjectAtIndex(k));
                    if (!isSingleInstance(object))
                        continue;
                    if (object->getPlayObjectData())
                        source = object->getPlayObjectData()->getVariableData(a->getAssignVariableId());
                    break;
                }
            }
            // The continue moves on to the next assignment, so a missing source leaves the targets
            // untouched instead of setting them to 0.
            if (!source)
                continue;
            value = source->getValue();
            break;
        }
        // Drawn once per entry, so all targets of the entry receive the same number.
        case 2: value = Random::randomInt(a->getRandomMin(), a->getRandomMax()); break;
        case 3: {
            const std::string script = a->getAssignScript();
            // An empty script leaves the value at 0 and the assignment still takes place, unlike a
            // missing source variable.
            if (script.empty())
                break;
            // The script receives the tile's cell in the tileset, not its grid position in the
            // scene, and runs once for all targets.
            const ScriptRunner::Result result = ScriptRunner::evaluateTileValue(script, getX(), getY());
            if (!result.ran)
                ScriptRunner::logError("Runtime error in changeSwitchVariableAssign(x: " + std::to_string(getX()) +
                                       ", y: " + std::to_string(getY()) + ", script: " + script + ").");
            // A script that fails or returns something other than a number does not skip the
            // entry: the targets are assigned NO_VALUE.
            value = result.ran && result.isNumber ? result.number : data::PlayVariableData::NO_VALUE;
            break;
        }
        default: break;
        }
        std::vector<data::PlayVariableData*> variables;
        if (a->getVariableObjectId() == kCommon && play)
            variables.push_back(play->getCommonVariableData(a->getVariableId()));
        for (data::PlayObjectData* target :
             gimmickTargets(scene, layerType, a->getVariableObjectId(), a->getVariableQualifierId(), overlapping))
            variables.push_back(target->getVariableData(a->getVariableId()));
        for (data::PlayVariableData* entry : variables)
            GameManager::assignVariableData(a->getVariableAssignOperator(), entry, value);
    }
}

void Tile::changeToCell(int x, int y)
{
    const float tw = getTileSize().width;
    const float th = getTileSize().height;
    const float f = cocos2d::Director::getInstance()->getContentScaleFactor();
    setTextureRect(cocos2d::Rect(x * tw * f, y * th * f, tw * f, th * f));
    setX(x);
    setY(y);
    // A cell outside the tileset leaves the tile without data; it stays on its map, but update
    // then returns at once.
    setTileData(tileDataAt(getTilesetId(), x, y));
    // Restarts both the animation and the passed-time condition, so the new cell's waiting time
    // counts from the change.
    setDelta(0.0f);
    cocos2d::__Array* maps = _sceneLayer ? _sceneLayer->getTileMapList() : nullptr;
    // Each map of the layer, loop copies included, drops its references at this grid position
    // before it takes the tile in again. With the order reversed, the removal would hit the
    // reference just added.
    for (ssize_t i = 0; maps && i < maps->count(); ++i) {
        auto* map = static_cast<TileMap*>(maps->getObjectAtIndex(i));
        map->removeTileReference(getTileX(), getTileY());
        map->removeTile2Reference(getTileX(), getTileY());
        map->addTileReference(this);
    }
}

// Clears the tile from each map of the layer, not just from its parent, since the other maps'
// grids can refer to it too.
void Tile::disappear()
{
    cocos2d::__Array* maps = _sceneLayer ? _sceneLayer->getTileMapList() : nullptr;
    for (ssize_t i = 0; maps && i < maps->count(); ++i) {
        auto* map = static_cast<TileMap*>(maps->getObjectAtIndex(i));
        map->removeTileReference(getTileX(), getTileY());
        map->removeTile2Reference(getTileX(), getTileY());
        map->forgetTileSprite(this);
    }
    // Comes last because it can release the final reference. updateGimmick holds the tile whose
    // gimmick fired, but a loop copy has no such hold and may be deleted here.
    removeFromParent();
}

} // namespace vexa
