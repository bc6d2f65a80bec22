/*
 * Builds one end of a portal pair and takes players from a touch to the hand-over of the move.
 * init() reads one area as the portal's own place and the other as its destination.
 * addTouchObject() filters each touch, records accepted players through createTouchedData() and
 * sets _ready or _waiting by the condition type. update() runs the clock while _waiting is set and
 * calls handOver() once _ready is. handOver() passes the collected list and the move settings to
 * GameManager and clears the state for the next group, so a touch without a following update()
 * moves nobody.
 */
#include "object/Portal.h"

#include "GameManager.h"
#include "SceneLinkConditions.h"
#include "animation/Player.h"
#include "base/CCBool.h"
#include "data/AreaSettingData.h"
#include "data/ObjectData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "data/SwitchVariableConditionData.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "object/PortalTouchedData.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <cstdio>
#include <new>

namespace vexa {

namespace {

// Move effects from this one on slide a copy of the player from where it stood.
constexpr int kFirstCopyMoveEffect = 7;

// Compared with the number from getPreMoveConditionType(), so the values must stay as they are.
// The first two kinds set _ready directly; the two ForTime kinds only set _waiting and leave
// _ready to the clock in update().
enum PreMoveCondition { kAnyTouches = 0, kAllTouch = 1, kAnyTouchesForTime = 2, kAllTouchForTime = 3 };

// A null object or one without object data counts as no player, so callers need no check of their
// own.
bool isOperablePlayer(Object* object)
{
    data::ObjectData* definition = object ? object->getObjectData() : nullptr;
    return definition && definition->getType() == data::ObjectData::PlayerGroup && definition->getOperatable();
}

} // namespace

// The result is autoreleased: the caller must add it to a parent or retain it to keep it. Null
// when init() refuses the areas or the end.
Portal* Portal::create(int number, int end, cocos2d::__Array* areas, cocos2d::__Array* movables,
                       data::MoveSettingData* moveSetting, data::SceneData* sceneData)
{
    auto* result = new (std::nothrow) Portal();
    if (result && result->init(number, end, areas, movables, moveSetting, sceneData)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool Portal::init(int number, int end, cocos2d::__Array* areas, cocos2d::__Array* movables,
                  data::MoveSettingData* moveSetting, data::SceneData* sceneData)
{
    // A portal without both ends has nowhere to send its players.
    if (!Node::init() || !areas || areas->count() < 2 || end < 0 || end > 1)
        return false;
    // With end 0 the portal stands on areas[0] and leads to areas[1]; with end 1 it is the
    // reverse. The range check above keeps both indexes valid.
    auto* own = dynamic_cast<data::AreaSettingData*>(areas->getObjectAtIndex(end));
    auto* other = dynamic_cast<data::AreaSettingData*>(areas->getObjectAtIndex(1 - end));
    if (!own || !other)
        return false;
    setPortalType(end);
    // A missing or short flag list leaves the end not movable, and addTouchObject() then ignores
    // its touches.
    auto* movable = movables && movables->count() > end ? dynamic_cast<cocos2d::__Bool*>(movables->getObjectAtIndex(end))
                                                        : nullptr;
    setIsMovable(movable && movable->getValue());
    // The scene data is passed in because the node has no parent layer yet through which scene()
    // could find its scene.
    cocos2d::Vec2 origin = Scene::getPositionCocos2dFromScene(
        cocos2d::Vec2(static_cast<float>(own->getX()), static_cast<float>(own->getY())), sceneData);
    // The stored origin is the top-left corner, while a node with a zero anchor is placed by its
    // bottom-left one. A converted y of 400 with a height of 64 gives 336.
    origin.y -= static_cast<float>(own->getHeight());
    setAnchorPoint(cocos2d::Vec2::ZERO);
    setPosition(origin);
    setContentSize(cocos2d::Size(static_cast<float>(own->getWidth()), static_cast<float>(own->getHeight())));
    // Layer indexes count from 0 and layer ids from 1, so index 0 becomes id 1, the form that
    // addTouchObject() compares with the object's layer id.
    setSceneLayerId(own->getLayerIndex() + 1);
    setKeepHorzPosition(own->getKeepHorzPosition());
    setKeepVertPosition(own->getKeepVertPosition());
    char name[64];
    // Scene 3, layer index 0 and number 2 give "potal_3_1_2". Three ints of the greatest length
    // need 41 characters, so the buffer suffices.
    std::snprintf(name, sizeof name, "potal_%d_%d_%d", own->getSceneId(), own->getLayerIndex() + 1, number);
    setName(name);
    setRePortalDirectionBit(own->getRePortalDirectionBit());
    setMoveToSceneId(other->getSceneId());
    setIsSameScene(own->getSceneId() == other->getSceneId());
    setMoveToSceneLayerId(other->getLayerIndex() + 1);
    setMoveToPortalPosition(cocos2d::Vec2(static_cast<float>(other->getX()), static_cast<float>(other->getY())));
    setMoveToPortalSize(cocos2d::Size(static_cast<float>(other->getWidth()), static_cast<float>(other->getHeight())));
    setMoveSettingData(moveSetting);
    // The list must exist before the first touch, since isCollected() and addTouchObject() use it
    // without a null check.
    setTouchedObjectIdList(cocos2d::__Array::create());
    return true;
}

// Compares instance ids and skips entries that hold no object. The object passed in must not be
// null.
bool Portal::isCollected(Object* object) const
{
    cocos2d::__Array* list = getTouchedObjectIdList();
    for (ssize_t i = 0; i < list->count(); ++i) {
        auto* entry = static_cast<PortalTouchedData*>(list->getObjectAtIndex(i));
        if (entry->getObject() && entry->getObject()->getInstanceId() == object->getInstanceId())
            return true;
    }
    return false;
}

// Falls back to the game's current scene while the parent is not a scene layer.
Scene* Portal::scene()
{
    auto* layer = dynamic_cast<SceneLayer*>(getParent());
    return layer ? layer->getScene() : GameManager::getInstance()->getCurrentScene();
}

// Without a scene the result is an empty array, not null, so callers can read its count directly.
cocos2d::__Array* Portal::operablePlayers(int layerType)
{
    Scene* running = scene();
    return running ? running->getObjectAllObjType(data::ObjectData::PlayerGroup, true, layerType)
                   : cocos2d::__Array::create();
}

// Runs for every touch, but only a player's first accepted touch gets past the checks. It never
// starts the move itself: _ready is acted on in update(), so players touching before then still
// join the same list.
void Portal::addTouchObject(Object* object)
{
    data::MoveSettingData* setting = getMoveSettingData();
    if (!setting || !getIsMovable() || !object || object->getLayerId() != getSceneLayerId() || !isOperablePlayer(object))
        return;
    // A player that stays on the portal stops here. Without this it would be listed again at each
    // touch, the switch and variable assignments below would run again, and the count compared
    // with the number of players would be too high.
    if (isCollected(object))
        return;
    if (setting->getPreMoveKeyInput() &&
        !InputManager::getInstance()->isPressed(setting->getPreMoveOperationKeyId(), InputManager::ALL_CONTROLLERS))
        return;
    if (setting->getPreMoveTouchedSwitchVariableCondition() &&
        !checkSwichAndVariablesCondision(setting->getPreMoveTouchedSwitchVariableConditionList()))
        return;
    createTouchedData(object, object->getPosition());
    // Applied before the condition check at the end of this method, so that check sees the values
    // the assignments leave.
    if (setting->getPreMoveChangeSwitchVariable())
        GameManager::getInstance()->calcSwichVariableChange(setting->getPreMoveSwitchVariableAssignList());
    const int layerType = object->getSceneLayer() ? object->getSceneLayer()->getType() : SceneLayer::kTypeScene;
    cocos2d::__Array* players = operablePlayers(layerType);
    const ssize_t touched = getTouchedObjectIdList()->count();
    switch (setting->getPreMoveConditionType()) {
    case kAnyTouches:
        // Once set, _ready holds through later touches until reset() or the failed condition below
        // clears it.
        _ready = _ready || touched > 0;
        // Every other player goes along and appears where this one does.
        for (ssize_t i = 0; _ready && i < players->count(); ++i) {
            auto* other = static_cast<Object*>(players->getObjectAtIndex(i));
            if (other->getInstanceId() != object->getInstanceId() && !isCollected(other))
                createTouchedData(other, object->getPosition());
        }
        break;
    case kAllTouch:
        // With two operable players the first touch gives 1 against 2 and nothing happens; the
        // second gives 2 against 2 and the group is ready.
        _ready = _ready || touched == players->count();
        break;
    case kAnyTouchesForTime:
        _waiting = touched > 0;
        break;
    case kAllTouchForTime:
        // Judged anew at each newly collected player. The time runs from when the last one needed
        // has touched, not from the first touch.
        _waiting = touched == players->count();
        break;
    default:
        break;
    }
    if ((_ready || _waiting) && setting->getPreMoveSwitchVariableCondition() &&
        !checkSwichAndVariablesCondision(setting->getPreMoveSwitchVariableConditionList())) {
        _waiting = _ready = false;
        // With the list emptied, isCollected() no longer holds these players back, so a later
        // touch is judged from the start.
        getTouchedObjectIdList()->removeAllObjects();
    }
}

// Works out where the player appears by carrying its relative place in this area over to the other
// one. On an axis that is not kept the share stays 0.5, the middle. For example, a player 25 into
// a width of 100 has the share 0.25; a destination at x 300 with width 200 puts it at 350, or at
// 400 when the horizontal place is not kept.
void Portal::createTouchedData(Object* object, const cocos2d::Vec2& position)
{
    data::MoveSettingData* setting = getMoveSettingData();
    const cocos2d::Size size = getContentSize();
    float rx = 0.5f, ry = 0.5f;
    const cocos2d::Vec2 q = Scene::getPositionCocos2dFromScene(getPosition(), scene());
    const float top = q.y - (size.height - 1.0f);
    // The size test also prevents a division by zero: an area without width uses the middle.
    if (getKeepHorzPosition() && size.width > 0.0f)
        rx = (position.x - q.x) / size.width;
    if (getKeepVertPosition() && size.height > 0.0f)
        ry = (position.y - top) / size.height;
    const cocos2d::Vec2 to = getMoveToPortalPosition();
    const cocos2d::Size toSize = getMoveToPortalSize();
    const cocos2d::Vec2 appear(to.x + rx * toSize.width, to.y + ry * toSize.height);
    // Every entry gets the same delay in 1/300 s, so 150 is half a second; the touching order
    // itself is kept only by the order of the list.
    const int delay = setting->getPostMoveShowPlayersInTouchedOrder() ? setting->getPostMoveShowDuration300() : 0;
    PortalTouchedData* entry = PortalTouchedData::create(object, appear, getMoveToSceneLayerId(), delay);
    // Must come before the player is disabled, or a player without an entry would stay disabled
    // with no move to take it along.
    if (!entry)
        return;
    entry->setSrcPortalCenterPos(getPosition() + cocos2d::Vec2(size.width * 0.5f, size.height * 0.5f));
    entry->setDstPortalCenterPos(to + cocos2d::Vec2(toSize.width * 0.5f, toSize.height * 0.5f));
    if (setting->getPreMoveInvalidateTouchedPlayer()) {
        object->setDisabled(true);
        if (!setting->getPreMoveKeepDisplay()) {
            object->setVisible(false);
            entry->setNeedObjectMoveEffect(false);
        }
    }
    getTouchedObjectIdList()->addObject(entry);
}

// A null or empty list sets no condition and gives true. Otherwise the walk ends with false at the
// first condition that does not hold.
bool Portal::checkSwichAndVariablesCondision(cocos2d::__Array* conditions)
{
    for (ssize_t i = 0; conditions && i < conditions->count(); ++i) {
        auto* condition = dynamic_cast<data::SwitchVariableConditionData*>(conditions->getObjectAtIndex(i));
        if (!condition)
            return true;
        if (!SceneLinkConditions::switchVariableConditionHolds(*condition))
            return false;
    }
    return true;
}

void Portal::update(float seconds)
{
    data::MoveSettingData* setting = getMoveSettingData();
    if (!setting)
        return;
    if (_waiting) {
        _elapsed += seconds;
        // The duration is in 1/300 s. At 60 updates a second each adds about 5 units, so a
        // duration of 150 is reached after about 30 updates; a duration of 0 is reached at the
        // first.
        if (_elapsed * 300.0f >= static_cast<float>(setting->getPreMoveConditionDuration300()))
            _ready = true;
    }
    if (_ready)
        handOver();
}

void Portal::handOver()
{
    // A collected player that has left the scene since does not travel.
    cocos2d::__Array* collected = getTouchedObjectIdList();
    // Runs backwards because removing an entry shifts the later ones down, which would make a
    // forward loop skip the next one.
    for (ssize_t i = collected->count() - 1; i >= 0; --i) {
        Object* object = static_cast<PortalTouchedData*>(collected->getObjectAtIndex(i))->getObject();
        if (!object || !object->getParent())
            collected->removeObjectAtIndex(i);
    }
    if (collected->count() == 0) {
        // Nobody is left to move, so the clock and flags start over and GameManager is not
        // touched.
        reset();
        return;
    }
    data::MoveSettingData* setting = getMoveSettingData();
    GameManager* manager = GameManager::getInstance();
    // Within the same scene the next scene id is set only while none is pending, so a scene change
    // already requested is not overwritten. A move to another scene sets it in any case.
    if (getIsSameScene()) {
        Scene* current = manager->getCurrentScene();
        if (current && current->getSceneData() && current->getSceneData()->getId() == getMoveToSceneId() &&
            manager->getNextSceneId() == 0)
            manager->setNextSceneId(getMoveToSceneId());
    } else {
        manager->setNextSceneId(getMoveToSceneId());
    }
    manager->setIsPortalMoving(true);
    manager->setNeedSceneChange(!getIsSameScene());
    manager->setPortalData(setting);
    if (!setting->getPostMoveShowPlayersInTouchedOrder()) {
        // Players go in player order; entries without a player number stay behind.
        data::ProjectData* project = manager->getProjectData();
        const int count = project ? project->getPlayerCount() : 1;
        auto* ordered = cocos2d::__Array::create();
        cocos2d::__Array* list = getTouchedObjectIdList();
        // Takes the first entry carrying each player number. Entries collected as player 3, then
        // player 1, come out as 1, 3.
        for (int id = 1; id <= count; ++id) {
            for (ssize_t i = 0; i < list->count(); ++i) {
                auto* entry = static_cast<PortalTouchedData*>(list->getObjectAtIndex(i));
                data::PlayObjectData* play = entry->getObject() ? entry->getObject()->getPlayObjectData() : nullptr;
                data::PlayVariableData* number = play ? play->getVariableData(Object::kVariablePlayerId) : nullptr;
                if (number && static_cast<int>(number->getValue()) == id) {
                    ordered->addObject(entry);
                    break;
                }
            }
        }
        // If no entry has a matching number, the list stays in touching order rather than becoming
        // empty.
        if (ordered->count() > 0)
            setTouchedObjectIdList(ordered);
    }
    // Read again because the ordering above may have put another array in place of the one read at
    // the start.
    cocos2d::__Array* list = getTouchedObjectIdList();
    manager->setPortalTouchedPlayerList(list);
    manager->setNeedPortalMove(true);
    if (setting->getPreMoveEffect() >= kFirstCopyMoveEffect) {
        for (ssize_t i = 0; i < list->count(); ++i) {
            auto* entry = static_cast<PortalTouchedData*>(list->getObjectAtIndex(i));
            Object* object = entry->getObject();
            if (!object)
                continue;
            // Hides the object's animation player rather than the object, and notes the source
            // position now, while the object still stands on its old layer.
            if (object->getPlayer())
                object->getPlayer()->setVisible(false);
            Scene* from = object->getSceneLayer() ? object->getSceneLayer()->getScene() : nullptr;
            entry->setsrcObjectPos(Scene::getPositionCocos2dFromScene(object->getPosition(), from));
        }
    }
    // The list now belongs to the move; the next one collects into a fresh list.
    setTouchedObjectIdList(cocos2d::__Array::create());
    reset();
}

// Leaves the collected list alone; handOver() has emptied or replaced it by the time it calls
// this.
void Portal::reset()
{
    _elapsed = 0.0f;
    _waiting = _ready = false;
}

} // namespace vexa
