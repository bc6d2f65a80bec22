// Which objects live on a layer: the first population, appearing near the camera, disappearing,
// reappearing and objects carried over from other scenes.
#include "scene/SceneLayer.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "Random.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "data/Retained.h"
#include "object/ConnectObject.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
#include "object/PortalTouchedData.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneGameSpeed.h"
#include "scene/ViewportLight.h"
#include "scene/ViewportLightSceneLayer.h"

#include <algorithm>
#include <map>
#include <vector>

namespace vexa {

namespace {

// Yields null while no scene is current, and the callers read that differently: the appear and
// reappear checks answer no without a camera, while the disappear check skips its camera test and
// goes on to the hit points.
Camera* currentCamera()
{
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    return scene ? scene->getCamera() : nullptr;
}

// The camera margin of a count of tiles on each axis.
cocos2d::Size tileMargin(int tiles)
{
    // The margin grows with the tile size: 3 tiles of 32 by 32 give 96 by 96. Without a project it
    // is zero, which leaves the camera test with no extra room.
    data::ProjectData* proj = currentProjectData();
    if (!proj)
        return cocos2d::Size::ZERO;
    return cocos2d::Size(static_cast<float>(proj->getTileWidth() * tiles),
                         static_cast<float>(proj->getTileHeight() * tiles));
}

// A record of a game flow list naming this scene and the part.
bool listsPart(cocos2d::__Array* list, int sceneId, unsigned int partId)
{
    // A null list counts as an empty one. The match is on scene and part, not on the layer or the
    // object id.
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        auto* record = dynamic_cast<data::ObjectReappearData*>(list->getObjectAtIndex(i));
        if (record && record->isOfPart(sceneId, partId))
            return true;
    }
    return false;
}

// A touched object is listed once for each contact naming the actor.
void removeEveryCopy(cocos2d::__Array* list, Object* object)
{
    // Removing from the array takes out one entry at a time, so a single call would leave the
    // object listed for its other contacts.
    while (list->containsObject(object))
        list->removeObject(object);
}

} // namespace

int SceneLayer::sceneId() const
{
    // Without scene data the id is -1, so the comparisons with stored records can run without a
    // null check of their own.
    return getSceneData() ? getSceneData()->getId() : -1;
}

// Gives a new object its identity on this layer, and runs before the object goes into any list or
// the physics. Layer ids start at 1 and each picks one bit of the mask: layer 3 gives 1 << 2 = 4,
// and layer 33 wraps round to the bit of layer 1.
void SceneLayer::registerObject(Object* object, unsigned int scenePartsId)
{
    object->setId(static_cast<unsigned int>(publishObjectId()));
    object->setLayerId(getLayerId());
    object->setPhyiscBitMask(1 << ((getLayerId() - 1) % 32));
    object->setScenePartsId(scenePartsId);
}

// The entry path for an object made after the first population. appearObject and reappearObject
// build the physics first and then call this. The node's own scheduled update is stopped here, so
// the scheduler does not drive it.
void SceneLayer::placeObject(Object* object)
{
    addCollisionDetaction(object);
    object->unscheduleUpdate();
    addViewportLightObject(object);
    addObject(object);
}

namespace {

// Null for a layer that is not of the scene type, or when there is no scene or no light. Adding to
// and removing from the light then do nothing, so callers need no check.
ViewportLightSceneLayer* viewportLightEntry(SceneLayer* layer)
{
    Scene* scene = layer->getScene();
    ViewportLight* lights = scene && layer->getType() == SceneLayer::kTypeScene ? scene->getViewportLight() : nullptr;
    return lights ? lights->getViewportLightSceneLayer(layer->getLayerId()) : nullptr;
}

} // namespace

void SceneLayer::addViewportLightObject(Object* object)
{
    if (ViewportLightSceneLayer* entry = viewportLightEntry(this))
        entry->addObject(object);
}

void SceneLayer::removeViewportLightObject(Object* object)
{
    if (ViewportLightSceneLayer* entry = viewportLightEntry(this))
        entry->removeObject(object);
}

// Moves an existing object between layers, keeping its id and its scene part id. The local hold is
// needed because the old layer gives up its references before this one takes its own. Passing true
// to removeObject keeps the move from filing a reappearance record, as the object is not gone. The
// old layer's light entry is left before the object is told of its new layer.
void SceneLayer::takeObject(Object* object)
{
    data::Retained<Object> moving;
    moving.reset(object);
    if (SceneLayer* old = object->getSceneLayer()) {
        old->removeViewportLightObject(object);
        old->removeObject(object, true);
    }
    object->setSceneLayer(this);
    object->setLayerId(getLayerId());
    object->setPhyiscBitMask(static_cast<int>(1u << ((getLayerId() - 1) & 31)));
    addViewportLightObject(object);
    addCollisionDetaction(object);
    addObject(object);
}

// Hands out start points in two passes: first every point open to each player is gathered, then
// the players choose in random order. The result maps the index of a part in the list to an object
// id and a player number counted from 1. Project data must exist, which populate checks first. A
// player without a free point is absent from the result.
std::map<ssize_t, SceneLayer::StartPointChoice> SceneLayer::chooseStartPoints(cocos2d::__Array* parts, bool skipIgnored,
                                                                               int startPointGroupIndex)
{
    std::map<ssize_t, StartPointChoice> chosen;
    data::ProjectData* proj = currentProjectData();
    GameManager* game = GameManager::getInstance();
    const int players = std::max(0, proj->getPlayerCount());
    std::vector<std::vector<std::pair<ssize_t, int>>> candidates(players);
    auto* play = game->getPlayData();
    // Player numbers in this list count from 1, so the loop below passes k + 1. The object id must
    // match too: an entry for the same player with another object does not hold the start point
    // back.
    auto ignored = [game](int player, int objectId) {
        cocos2d::__Array* list = game->getIgnoreCreatePlayerList();
        for (ssize_t i = 0; list && i < list->count(); ++i) {
            auto* entry = dynamic_cast<GameManager::IgnoreCreateObjectData*>(list->getObjectAtIndex(i));
            if (entry && entry->getPlayerNo() == player && entry->getObjectId() == objectId)
                return true;
        }
        return false;
    };
    for (ssize_t i = 0; i < parts->count(); ++i) {
        auto* part = static_cast<data::ScenePartObjectData*>(parts->getObjectAtIndex(i));
        if (!part->isStartPointObjectData())
            continue;
        for (int k = 0; k < players; ++k) {
            // Bit k stands for player k + 1. A value of 5, binary 101, opens the point to players
            // 1 and 3.
            if (!(part->getStartPointPlayerBit() & (1 << k)) || part->getStartPointGroupIndex() != startPointGroupIndex)
                continue;
            // The variable 7 + k is read as the object id of player k + 1. If it is missing, -1 or
            // names no object of the project, the k-th entry of the first character line is used
            // instead. A player with neither gets no candidate.
            auto* common = play ? play->getCommonVariableData(7 + k) : nullptr;
            int objectId = common ? static_cast<int>(common->getValue()) : -1;
            if (objectId == -1 || !proj->getObjectData(objectId)) {
                objectId = -1;
                auto* characters = proj->getPlayerCharacterData();
                auto* line = characters ? characters->getPlayerCharacterLine(0) : nullptr;
                if (line && k < line->count()) {
                    if (auto* id = dynamic_cast<cocos2d::__Integer*>(line->getObjectAtIndex(k)))
                        objectId = id->getValue();
                }
            }
            if (objectId == -1)
                continue;
            // A player arriving through a portal leaves the start point to the others.
            if (skipIgnored && ignored(k + 1, objectId))
                continue;
            candidates[k].push_back({i, objectId});
            // Writes the fallback back, so later start points and other readers of the variable
            // see the same object. This happens as soon as a candidate is found, even if another
            // player takes the point in the end.
            if (common)
                common->setValue(objectId);
        }
    }
    // The order matters when players compete for the same points, so it is shuffled rather than
    // favouring the lowest number. If players 1 and 2 both have just point 4 and the order comes
    // out as 2, 1, player 2 gets it and player 1 is left without a point.
    std::vector<int> order(players);
    for (int k = 0; k < players; ++k)
        order[k] = k;
    // Fisher-Yates with the one random source; every candidate can be picked.
    for (int k = players - 1; k > 0; --k)
        std::swap(order[k], order[Random::randomInt(0, k)]);
    for (int k : order) {
        auto& list = candidates[k];
        // Drops the points taken by players earlier in the order, so that a start point holds at
        // most one player.
        list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& c) { return chosen.count(c.first) > 0; }),
                   list.end());
        if (list.empty())
            continue;
        const auto& pick = list[Random::randomInt(0, static_cast<int>(list.size()) - 1)];
        chosen[pick.first] = {pick.second, k + 1};
    }
    return chosen;
}

// Compares the part pointer itself, which addOtherSceneObject carries over to the new object.
// Outside a menu populate skips such a part, as otherwise the arriving object would meet a second
// copy of itself.
bool SceneLayer::arrivesThroughPortal(data::ScenePartObjectData* part) const
{
    cocos2d::__Array* list = GameManager::getInstance()->getPortalTouchedPlayerList();
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        auto* touched = dynamic_cast<PortalTouchedData*>(list->getObjectAtIndex(i));
        Object* object = touched ? touched->getObject() : nullptr;
        if (object && object->getScenePartObjectData() == part)
            return true;
    }
    return false;
}

// Builds the layer's lists from the scene data. The four lists are set before anything can fail,
// so a layer without parts or project still has empty ones. Start points are settled before the
// loop because the choice needs the whole part list; the takeover records are cleared after it
// because the loop reads them. A menu skips the start points, the portal and command checks and
// the scene change records.
void SceneLayer::populate(bool menu, bool skipIgnored, int startPointGroupIndex)
{
    auto* objects = cocos2d::__Array::create();
    setObjectList(objects);
    ++_objectChanges;
    setUncreateObjectList(cocos2d::__Array::create());
    setDeleteObjectList(cocos2d::__Array::create());
    setCreateObjectList(cocos2d::__Array::create());
    data::SceneData* sceneData = getSceneData();
    // Layer ids count from 1, the part lists of the scene data from 0.
    cocos2d::__Array* parts = sceneData ? sceneData->getScenePartObjectList(getLayerId() - 1) : nullptr;
    GameManager* game = GameManager::getInstance();
    if (!parts || !currentProjectData()) {
        setCreateObjectList(cocos2d::__Array::createWithArray(objects));
        return;
    }
    std::map<ssize_t, StartPointChoice> chosen;
    if (!menu && parts->count() > 0)
        chosen = chooseStartPoints(parts, skipIgnored, startPointGroupIndex);

    for (ssize_t i = 0; i < parts->count(); ++i) {
        auto* part = static_cast<data::ScenePartObjectData*>(parts->getObjectAtIndex(i));
        if (!menu && arrivesThroughPortal(part))
            continue;
        // A chosen start point is created with its player's object id and is not put to the appear
        // condition, so a player is placed wherever the camera stands.
        auto found = chosen.find(i);
        if (found != chosen.end()) {
            if (GameManager::getInstance()->isTestplayOnlyObject(found->second.objectId))
                continue;
            Object* object = Object::createWithSceneDataAndScenePartObjectData(this, part, found->second.objectId);
            if (!object)
                continue;
            registerObject(object, part->getId());
            object->getPlayObjectData()->setPlayerId(found->second.playerId);
            objects->addObject(object);
            addChild(object);
            continue;
        }
        // Start points that no player received end here. So do parts listed as not coming back
        // and, outside a menu, parts waiting for a command; reappearObjectByAction can bring the
        // latter back from their records.
        if (part->isStartPointObjectData() || checkNotReappearObject(part) ||
            (!menu && checkCommandReappearObject(part)))
            continue;
        // A part that may not appear yet is kept rather than dropped, so it can still be created
        // later; takeUncreatedPart is what takes it off this list.
        if (!checkObjectAppearCondition(part)) {
            getUncreateObjectList()->addObject(part);
            continue;
        }
        if (GameManager::getInstance()->isTestplayOnlyObject(part->getObjectId()))
            continue;
        Object* object = nullptr;
        // A stored state takes the place of a fresh creation from the part. In a menu the record
        // is removed as soon as it has been used; otherwise the records of the layer are cleared
        // together after the loop.
        if (ObjectTakeoverStatesData* record = getObjectTakeoverStatesAsScene(part)) {
            object = createTakeoverStatesObject(record, part);
            if (object && menu && game->getSceneEndTakeoverStatesObjectList())
                game->getSceneEndTakeoverStatesObjectList()->removeObject(record);
        } else {
            object = Object::createWithSceneDataAndScenePartObjectData(this, part, -1);
            if (object)
                registerObject(object, part->getId());
        }
        if (!object)
            continue;
        objects->addObject(object);
        addChild(object);
    }
    if (!menu) {
        game->removeTakeoverStatesObject(sceneId(), getLayerId());
        collectSceneChangeReappears(objects);
    }
    // A second array with the same objects, so that taking an object out of one list leaves the
    // other unchanged. removeObject therefore has to clear both.
    setCreateObjectList(cocos2d::__Array::createWithArray(objects));
}

// Sorts the scene change records of this scene and layer once the objects exist. A record whose
// part is already present is dropped; the others are put on the delete list and also stay on the
// game's list until checkObjectReappearCondition removes them there.
void SceneLayer::collectSceneChangeReappears(cocos2d::__Array* created)
{
    cocos2d::__Array* list = GameManager::getInstance()->getSceneChangeReappearObjectList();
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        auto* record = dynamic_cast<data::ObjectReappearData*>(list->getObjectAtIndex(i));
        if (!record || record->getSceneId() != sceneId() || record->getSceneLayerId() != getLayerId())
            continue;
        bool present = false;
        for (ssize_t k = 0; k < created->count() && !present; ++k) {
            auto* object = static_cast<Object*>(created->getObjectAtIndex(k));
            present = object->getScenePartObjectData() &&
                      object->getScenePartObjectData()->getId() == record->getScenePartsId();
        }
        // A placed object that came back by itself has spent its record; keeping it would add one
        // more record with every visit.
        if (present)
            list->removeObjectAtIndex(i--);
        else
            getDeleteObjectList()->addObject(record);
    }
}

// Condition 1 lets the part appear at once, condition 0 asks for it near the camera, and any other
// value refuses. An object missing from the project is reported and refused, which in populate
// leaves the part on the uncreated list.
bool SceneLayer::checkObjectAppearCondition(data::ScenePartObjectData* part) const
{
    data::ObjectData* definition =
        currentProjectData() ? currentProjectData()->getObjectData(part->getObjectId()) : nullptr;
    if (!definition) {
        FileReadReport::report(GameManager::getInstance()->getProjectFilePath(),
                               "the part " + std::to_string(part->getId()) + " of the scene " + std::to_string(sceneId())
                                   + " names the object " + std::to_string(part->getObjectId())
                                   + ", which the project does not have; it is not placed");
        return false;
    }
    if (definition->getAppearCondition() == 1)
        return true;
    if (definition->getAppearCondition() != 0)
        return false;
    Camera* camera = currentCamera();
    if (!camera)
        return false;
    // A rectangle of no size: just the placed position is tested, whereas the disappear check
    // passes the object's content size as well.
    const cocos2d::Rect point(static_cast<float>(part->getX()), static_cast<float>(part->getY()), 0.0f, 0.0f);
    return camera->isPositionScreenWithinCamera(point, tileMargin(definition->getAppearConditionTileCount()));
}

// Either reason is enough on its own: out of the camera with its margin, or hit points at or below
// 0, so exactly 0 counts. An object without a definition does not disappear by these rules.
bool SceneLayer::checkObjectDisappearCondition(Object* object) const
{
    data::ObjectData* definition = object->getObjectData();
    if (!definition)
        return false;
    Camera* camera = currentCamera();
    if (definition->getDisappearWhenOutOfCamera() && camera) {
        const cocos2d::Rect rect(object->getLeftDownPosition(), object->getContentSize());
        if (!camera->isPositionScreenWithinCamera(rect, tileMargin(definition->getDisappearCameraMarginTileCount())))
            return true;
    }
    return definition->getDisappearWhenHp0() && object->getPlayObjectData() &&
           object->getPlayObjectData()->getHp() <= 0.0;
}

// This check also changes state. Under condition 0 the record must first be seen outside the
// camera: it is filed with the flag false, leaving the view sets the flag, and the next time its
// place is in view the answer is yes. Without the flag an object removed in plain sight would
// return at once.
bool SceneLayer::checkObjectReappearCondition(data::ObjectReappearData* record)
{
    data::ObjectData* definition =
        currentProjectData() ? currentProjectData()->getObjectData(record->getObjectId()) : nullptr;
    if (!definition)
        return false;
    switch (definition->getReappearCondition()) {
    case 0: {
        Camera* camera = currentCamera();
        if (!camera)
            return false;
        const cocos2d::Rect point(record->getInitialPosition(), cocos2d::Size::ZERO);
        if (!camera->isPositionScreenWithinCamera(point, tileMargin(definition->getReappearConditionTileCount()))) {
            record->setReappearFlag(true);
            return false;
        }
        return record->getReappearFlag();
    }
    case 1:
        // The record is spent here, so the next visit to the scene does not collect it again.
        if (cocos2d::__Array* list = GameManager::getInstance()->getSceneChangeReappearObjectList())
            list->removeObject(record);
        return true;
    default:
        return false;
    }
}

bool SceneLayer::checkNotReappearObject(data::ScenePartObjectData* part) const
{
    return listsPart(GameManager::getInstance()->getNotReappearObjectList(), sceneId(), part->getId());
}

bool SceneLayer::checkCommandReappearObject(data::ScenePartObjectData* part) const
{
    return listsPart(GameManager::getInstance()->getCommandReappearObjectList(), sceneId(), part->getId());
}

// The first record that agrees on scene, layer, part and object wins. The object id is compared
// too, so a state saved for one object is not given to a part that now names another.
ObjectTakeoverStatesData* SceneLayer::getObjectTakeoverStatesAsScene(data::ScenePartObjectData* part) const
{
    cocos2d::__Array* list = GameManager::getInstance()->getSceneEndTakeoverStatesObjectList();
    for (ssize_t i = 0; list && part && i < list->count(); ++i) {
        auto* record = dynamic_cast<ObjectTakeoverStatesData*>(list->getObjectAtIndex(i));
        if (record && record->getSceneId() == sceneId() && record->getSceneLayerId() == getLayerId() &&
            record->getScenePartsId() == part->getId() && record->getObjectId() == part->getObjectId())
            return record;
    }
    return nullptr;
}

bool SceneLayer::checkObjectTakeoverStatesAsScene(data::ScenePartObjectData* part) const
{
    return getObjectTakeoverStatesAsScene(part) != nullptr;
}

// Action, position and direction come from the stored state, scale and rotation from the part.
// Scaling is in percent, so 150 becomes 1.5. The part is attached at the end, which lets
// collectSceneChangeReappears recognise the object as present.
Object* SceneLayer::createTakeoverStatesObject(ObjectTakeoverStatesData* record, data::ScenePartObjectData* part)
{
    if (!record || !part)
        return nullptr;
    Object* object = Object::create(this, record->getObjectId(), record->getActionNo(), record->getPosition(),
                                    cocos2d::Vec2(static_cast<float>(part->getScalingX() * 0.01),
                                                  static_cast<float>(part->getScalingY() * 0.01)),
                                    static_cast<float>(part->getRotation()), record->getDispDirection(), -1, -1, -1);
    if (!object)
        return nullptr;
    registerObject(object, record->getScenePartsId());
    if (record->getPlayObjectData())
        object->setPlayObjectData(record->getPlayObjectData());
    object->setScenePartObjectData(part);
    return object;
}

// A true answer means the part was waiting and has now been taken off the list, so a second call
// for the same entry does not find it. Another scene's id finds nothing, even if the part numbers
// agree.
bool SceneLayer::takeUncreatedPart(int sceneId, int scenePartsId, int objectId)
{
    cocos2d::__Array* parts = sceneId == this->sceneId() ? getUncreateObjectList() : nullptr;
    for (ssize_t i = 0; parts && i < parts->count(); ++i) {
        auto* part = static_cast<data::ScenePartObjectData*>(parts->getObjectAtIndex(i));
        if (static_cast<int>(part->getId()) == scenePartsId && part->getObjectId() == objectId) {
            parts->removeObjectAtIndex(i);
            return true;
        }
    }
    return false;
}

// Creates the object without asking the appear condition again or searching the uncreated list;
// both are for the caller. The physics is built before placeObject adds the object to collision
// detection.
Object* SceneLayer::appearObject(data::ScenePartObjectData* part)
{
    if (GameManager::getInstance()->isTestplayOnlyObject(part->getObjectId()))
        return nullptr;
    Object* object = Object::createWithSceneDataAndScenePartObjectData(this, part, -1);
    if (!object)
        return nullptr;
    registerObject(object, part->getId());
    createPhysicsObjectWithObject(object);
    placeObject(object);
    return object;
}

// A placed object uses its part id as instance id, others get one from the scene, so the part must
// be attached before this call. The scene's count is set to one above the stored variable, which
// itself stays as it is: with 4 stored, the scene gets 5. The object needs its object data and
// play data.
void SceneLayer::setInstanceOfReappeared(Object* object)
{
    Scene* scene = getScene();
    const int objectId = static_cast<int>(object->getObjectData()->getId());
    data::PlayObjectData* own = object->getPlayObjectData();
    if (object->getScenePartObjectData())
        own->setInstanceId(static_cast<int>(object->getScenePartObjectData()->getId()));
    else if (scene)
        own->setInstanceId(scene->getObjectInstanceId(objectId));
    auto* play = GameManager::getInstance()->getPlayData();
    auto* count = play ? play->getVariableData(objectId, Object::kVariableInstanceCount) : nullptr;
    if (scene && count)
        scene->setObjectInstanceCount(objectId, static_cast<int>(count->getValue()) + 1);
}

// Builds a new object from the record's initial values, so it starts afresh instead of in the
// state it was removed in. A null result means the object is reserved for test play or could not
// be created.
Object* SceneLayer::reappearObject(data::ObjectReappearData* record)
{
    if (GameManager::getInstance()->isTestplayOnlyObject(record->getObjectId()))
        return nullptr;
    Object* object = Object::create(this, record->getObjectId(), record->getInitialActionId(),
                                    record->getInitialPosition(), record->getInitialScale(),
                                    record->getInitialRotation(), record->getInitialMoveDirectionId(), -1, -1, -1);
    if (!object)
        return nullptr;
    registerObject(object, record->getScenePartsId());
    // The placed part of the object, when it had one, comes back with it.
    if (cocos2d::__Array* parts = getSceneData() ? getSceneData()->getScenePartObjectList(getLayerId() - 1) : nullptr) {
        // A part id of 0 means the object had no placed part, so it is not matched. The search
        // comes before setInstanceOfReappeared, which takes the instance id from the part.
        for (ssize_t i = 0; i < parts->count(); ++i) {
            auto* part = static_cast<data::ScenePartObjectData*>(parts->getObjectAtIndex(i));
            if (record->getScenePartsId() != 0 && part->getId() == record->getScenePartsId())
                object->setScenePartObjectData(part);
        }
    }
    setInstanceOfReappeared(object);
    createPhysicsObjectWithObject(object);
    placeObject(object);
    return object;
}

void SceneLayer::reappearObjectByAction(int objectId)
{
    GameManager* game = GameManager::getInstance();
    for (cocos2d::__Array* list : {getDeleteObjectList(), game->getSceneChangeReappearObjectList(),
                                   game->getCommandReappearObjectList()}) {
        // Runs from the end so that a removal does not move entries still to be visited. The
        // record is held locally while the object is built from it, and it leaves the list even
        // when no object could be made.
        for (ssize_t i = list ? list->count() - 1 : -1; i >= 0; --i) {
            data::Retained<data::ObjectReappearData> record;
            record.reset(dynamic_cast<data::ObjectReappearData*>(list->getObjectAtIndex(i)));
            if (!record.get() || record.get()->getObjectId() != objectId || record.get()->getSceneId() != sceneId() ||
                record.get()->getSceneLayerId() != getLayerId())
                continue;
            record.get()->setReappearFlag(true);
            reappearObject(record.get());
            list->removeObjectAtIndex(i);
        }
    }
}

// Acts on objects already on the layer and creates none; returning ones are the work of
// reappearObjectByAction.
void SceneLayer::enableObjectByAction(int objectId)
{
    cocos2d::__Array* objects = getObjectList();
    for (ssize_t i = 0; objects && i < objects->count(); ++i) {
        auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
        if (object->getObjectData() && static_cast<int>(object->getObjectData()->getId()) == objectId) {
            object->setDisabled(false);
            object->setVisible(true);
        }
    }
}

// Files the record in the list that its reappear condition reads later. Conditions 2 and 3 need a
// placed part, since those lists are searched by part id, and they leave out the menu scene. They
// also hold back while the scene is changing or has ended, so that clearing a scene does not mark
// its objects as gone for the next visit.
void SceneLayer::keepReappearRecord(Object* object)
{
    data::ObjectReappearData* record = object->getObjectReappearData();
    data::ObjectData* definition = object->getObjectData();
    if (!record || !definition)
        return;
    GameManager* game = GameManager::getInstance();
    const bool menuScene = sceneId() == data::SceneData::MENU_SCENE_ID;
    const unsigned int partsId = object->getScenePartsId();
    switch (definition->getReappearCondition()) {
    case 0:
        // The flag starts false so the place has to leave the camera once before the object can
        // come back.
        record->setReappearFlag(false);
        getDeleteObjectList()->addObject(record);
        break;
    case 1:
        record->setSceneId(sceneId());
        if (game->getSceneChangeReappearObjectList())
            game->getSceneChangeReappearObjectList()->addObject(record);
        break;
    case 2:
        if (partsId != 0 && !menuScene && !game->isSceneChanging() && game->getCommandReappearObjectList()) {
            record->setSceneId(sceneId());
            record->setScenePartsId(partsId);
            game->getCommandReappearObjectList()->addObject(record);
        }
        break;
    case 3:
        if (partsId != 0 && !menuScene && getScene() && getScene()->getScenePhase() != Scene::kPhaseEnded &&
            game->getNotReappearObjectList()) {
            record->setSceneId(sceneId());
            record->setScenePartsId(partsId);
            game->getNotReappearObjectList()->addObject(record);
        }
        break;
    default:
        break;
    }
}

// Groups the objects by id and rebuilds the groups when the array, its length or the change
// counter differs. The counter covers what length misses: one removal and one addition take 10
// objects to 9 and back to 10. Objects without a definition go under -1. The returned reference
// lasts until a later call rebuilds the groups, and the pointers in it are not retained.
const std::vector<Object*>& SceneLayer::getObjectsOfKind(int objectId) const
{
    const cocos2d::__Array* objects = getObjectList();
    const ssize_t count = objects ? objects->count() : 0;
    if (objects != _objectsByKindList || count != _objectsByKindCount || _objectChanges != _objectsByKindChanges) {
        _objectsByKind.clear();
        for (ssize_t i = 0; i < count; ++i) {
            auto* object = static_cast<Object*>(objects->getObjectAtIndex(i));
            _objectsByKind[object->getObjectData() ? static_cast<int>(object->getObjectData()->getId()) : -1].push_back(
                object);
        }
        _objectsByKindList = objects;
        _objectsByKindCount = count;
        _objectsByKindChanges = _objectChanges;
    }
    // Gives an unknown id something that outlives the call, as the result is a reference.
    static const std::vector<Object*> none;
    const auto found = _objectsByKind.find(objectId);
    return found != _objectsByKind.end() ? found->second : none;
}

// Detaches an object from every list that the layer holds it in. It is retained first because
// those lists and the node tree may hold the last references, and it is still needed after
// removeChild. With keepNothing set, no reappearance record is filed, as takeObject needs.
void SceneLayer::removeObject(Object* object, bool keepNothing)
{
    if (!object)
        return;
    object->retain();
    object->unconnectAllConnectObject();
    object->removeAfterimage();
    // A connected object comes back with its base, never by a record of its own.
    if (!keepNothing && !dynamic_cast<ConnectObject*>(object))
        keepReappearRecord(object);
    if (getObjectList())
        getObjectList()->removeObject(object);
    ++_objectChanges;
    if (getCreateObjectList())
        getCreateObjectList()->removeObject(object);
    removeChild(object, true);
    // Leaving the layer, its collision components took its nodes out of the wall detection.
    if (SceneGameSpeed* speed = getScene() ? getScene()->getGameSpeed() : nullptr)
        removeEveryCopy(speed->getTargetObjectList(), object);
    object->release();
}

// Builds a new object on this layer from one of another scene and leaves the original in place.
// Its action, scale, rotation, direction and shown motion go into the creation; the flags,
// vertical speed, variables and switches are carried over afterwards. An object reserved for test
// play is refused.
Object* SceneLayer::addOtherSceneObject(Object* other, const cocos2d::Vec2& position)
{
    if (!other || !other->getObjectData() || other->getObjectData()->getTestplayOnly())
        return nullptr;
    const int objectId = static_cast<int>(other->getObjectData()->getId());
    Object* object = Object::create(this, objectId,
                                    other->getCurrentObjectAction() ? other->getCurrentObjectAction()->getId() : -1,
                                    position, cocos2d::Vec2(other->getScaleX(), other->getScaleY()),
                                    other->getRotation(), other->getMoveDirection(), -1, -1, other->getShownMotionId());
    if (!object)
        return nullptr;
    registerObject(object, other->getScenePartsId());
    object->setSceneIdOfFirstCreated(other->getSceneIdOfFirstCreated());
    object->setScenePartObjectData(other->getScenePartObjectData());
    object->setDisabled(other->getDisabled());
    object->setVisible(other->isVisible());
    object->setJumpActionFlag(other->getJumpActionFlag());
    // A jump or a fall goes on through the portal.
    object->setJumping(other->getJumping());
    if (object->getObjectMovement() && other->getObjectMovement())
        object->getObjectMovement()->setVertVelocity(other->getObjectMovement()->getVertVelocity());
    if (object->getPlayObjectData() && other->getPlayObjectData()) {
        object->getPlayObjectData()->takeOverVariableList(other->getPlayObjectData()->getVariableList());
        object->getPlayObjectData()->takeOverSwitchList(other->getPlayObjectData()->getSwitchList());
    }
    addViewportLightObject(object);
    addChild(object);
    getObjectList()->addObject(object);
    ++_objectChanges;
    getCreateObjectList()->addObject(object);
    // Comes after the part is attached, which decides the instance id, and before the count
    // variable is raised below. With 4 stored, the scene's count becomes 5 here and the variable
    // then follows to 5; the other order would put the scene at 6.
    setInstanceOfReappeared(object);
    addCollisionDetaction(object);
    object->setIsPortalWarped(other->getIsPortalWarped());
    auto* play = GameManager::getInstance()->getPlayData();
    auto* single = play ? play->getVariableData(objectId, Object::kVariableSingleInstanceId) : nullptr;
    auto* count = play ? play->getVariableData(objectId, Object::kVariableInstanceCount) : nullptr;
    if (single)
        single->setValue(object->getInstanceId());
    if (count)
        count->setValue(count->getValue() + 1);
    return object;
}

} // namespace vexa
