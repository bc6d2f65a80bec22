#include "object/Object.h"

#include "bullet/Bullet.h"
#include "object/ObjectEffect.h"
#include "particle/ParticleManager.h"

#include "GameManager.h"
#include "GeometryUtils.h"
#include "gui/GuiManager.h"
#include "Prefetch.h"
#include "animation/AnimationMotion.h"
#include "animation/BasePlayer.h"
#include "animation/Player.h"
#include "base/ccMacros.h"
#include "data/ObjectActionData.h"
#include "data/ObjectActionLinkData.h"
#include "data/ObjectCommonActionSettingData.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "input/InputManager.h"
#include "object/ObjectAction.h"
#include "collision/ObjectCollision.h"
#include "collision/Slope.h"
#include "object/ObjectSceneLoop.h"
#include "object/Portal.h"
#include "object/ObjectMovement.h"
#include "data/ObjectPhysicsSettingData.h"
#include "physics/CCPhysicsBody.h"
#include "scene/Camera.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace vexa {

int Object::_objectCount = 0;
int Object::_connectingObjectCount = 0;
Object::CreateFunc Object::create = &Object::_create;
Object::CreateWithPartFunc Object::createWithSceneDataAndScenePartObjectData =
    &Object::_createWithSceneDataAndScenePartObjectData;

Object::HitPhysicsObjData* Object::HitPhysicsObjData::create(const cocos2d::Vec2& normal, cocos2d::PhysicsBody* body)
{
    auto* result = new (std::nothrow) HitPhysicsObjData();
    if (!result)
        return nullptr;
    result->_normal = normal;
    result->_body = body;
    if (body)
        body->retain();
    result->autorelease();
    return result;
}

Object::HitPhysicsObjData::~HitPhysicsObjData()
{
    if (_body)
        _body->release();
}

Object::Object() : _listSlot(ObjectSlotTable::take(this))
{
    ++_objectCount;
}

Object::~Object()
{
    CC_SAFE_RELEASE(_objectMovement);
    if (_player)
        _player->setOnAreasMoved(nullptr);
    CC_SAFE_RELEASE(_player);
    CC_SAFE_RELEASE(_objectWallCollision);
    CC_SAFE_RELEASE(_objectCollision);
    CC_SAFE_RELEASE(_physicsNode);
    --_objectCount;
    if (_connectsObjects)
        --_connectingObjectCount;
    ObjectSlotTable::giveBack(_listSlot);
}

Object* Object::_create(SceneLayer* layer, int objectId, int actionId, cocos2d::Vec2 position, cocos2d::Vec2 scale,
                        float rotation, int moveDirectionId, int courseScenePartId, int courseStartPointId, int motionId)
{
    auto* result = new (std::nothrow) Object();
    if (result && result->init(layer, objectId, actionId, position, scale, rotation, moveDirectionId,
                               courseScenePartId, courseStartPointId, motionId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

Object* Object::_createWithSceneDataAndScenePartObjectData(SceneLayer* layer, data::ScenePartObjectData* part,
                                                           int objectId)
{
    auto* result = new (std::nothrow) Object();
    if (result && result->initWithSceneDataAndScenePartObjectData(layer, part, objectId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

void Object::setPlayObjectData(data::PlayObjectData* play)
{
    data::PlaySwitchData::noteChange();
    mPlayObjectData.reset(play);
    if (play)
        play->followKindInstanceCount();
}

bool Object::init(SceneLayer* layer, int objectId, int actionId, cocos2d::Vec2 position, cocos2d::Vec2 scale,
                  float rotation, int moveDirectionId, int courseScenePartId, int courseStartPointId, int motionId)
{
    if (!Node::init() || !layer)
        return false;
    auto* project = GameManager::getInstance()->getProjectData();
    data::ObjectData* definition = project ? project->getObjectData(objectId) : nullptr;
    if (!definition)
        return false;
    _sceneLayer = layer;
    setSceneData(layer->getSceneData());
    setObjectData(definition);
    // An object set up again counts once, by its new definition.
    if (_connectsObjects)
        --_connectingObjectCount;
    _connectsObjects = definition->getConnectSettingFlag() && definition->getConnectSettingList();
    if (_connectsObjects)
        ++_connectingObjectCount;
    _leavesAfterimages = definition->getAfterimage() && definition->getAfterimageCount() > 0;
    setPlayObjectData(data::PlayObjectData::create(definition));
    if (!getPlayObjectData())
        return false;
    getPlayObjectData()->setControllerId(definition->getOperatable() ? -2 : -1);
    _initialActionId = actionId;
    _initialMoveDirectionId = moveDirectionId;
    // The definition's initial display direction, then the placement's own, then the argument.
    auto faceInitially = [this](bool flag, double degrees) {
        const int direction = getDirectionNoFromDegree(static_cast<float>(degrees));
        if (flag && direction > 0)
            _moveDirection = _moveDirectionOld = direction;
    };
    faceInitially(definition->getInitialDisplayDirectionFlag(), definition->getInitialDisplayDirection());
    if (data::ScenePartObjectData* part = getScenePartObjectData())
        faceInitially(part->getInitialDisplayDirectionFlag(), part->getInitialDisplayDirection());
    if (moveDirectionId >= 1)
        _moveDirection = _moveDirectionOld = moveDirectionId;
    if (!initObjectActionList(definition) || !initStateComponents(definition))
        return false;
    _objectMovement = ObjectMovement::create(this);
    if (!_objectMovement)
        return false;
    _objectMovement->retain();
    _objectWallCollision = ObjectCollision::create(this);
    if (!_objectWallCollision)
        return false;
    _objectWallCollision->retain();
    setObjectTemplateMove(ObjectTemplateMove::create(this));
    setObjectLoopMove(ObjectLoopMove::create(this));
    if (!getObjectTemplateMove() || !getObjectLoopMove())
        return false;
    // The scene's courses exist once the scene is built: the course cursor is made in the first update.
    _courseScenePartId = courseScenePartId;
    _courseStartPointId = courseStartPointId;
    _objectCollision = ObjectCollision::create(this);
    if (!_objectCollision)
        return false;
    _objectCollision->retain();
    if (!initAnimation(definition))
        return false;
    int startAction = actionId;
    if (startAction < 0 && definition->getInitialActionId() >= 0)
        startAction = definition->getInitialActionId();
    ObjectAction* action = getObjectAction(startAction);
    setCurrentObjectAction(action);
    // The id asked for, even when another action stands in for it.
    setPrevObjectActionId(startAction);
    if (action) {
        action->setPreActionID(startAction);
        // The first action's speeds hold from the start: there is no earlier move to carry over.
        setActionSpeeds(0.0f);
    }
    playActionAnimation(action, -1, false, motionId);
    // A player given no direction faces the way its first direction is drawn.
    if (_moveDirection < 0 && definition->getType() == data::ObjectData::PlayerGroup && getCurrentDirectionData())
        setDispDirection(calcDispDirection(getCurrentDirectionData()));
    setInitialMoveDirection(moveDirectionId);
    setScale(scale);
    setRotation(rotation);
    setPosition(position);
    setOldPosition(position);
    // Commands of the first tick read the position from X and Y before any tick wrote them.
    for (int id : {kVariableX, kVariableY}) {
        if (data::PlayVariableData* variable = getPlayObjectData()->getVariableData(id))
            variable->initValue(id == kVariableX ? position.x : position.y);
    }
    setupDebugDisplayArea();
    // The first wall step judges one-way walls from where the areas were placed.
    _objectWallCollision->lateUpdateWallHitInfoGroup();
    auto* reappear = data::ObjectReappearData::create();
    reappear->setObjectId(objectId);
    reappear->setSceneId(getSceneData() ? getSceneData()->getId() : -1);
    reappear->setSceneLayerId(layer->getLayerId());
    reappear->setInitialActionId(actionId);
    reappear->setInitialPosition(position);
    reappear->setInitialScale(scale);
    reappear->setInitialRotation(rotation);
    reappear->setInitialMoveDirectionId(moveDirectionId);
    setObjectReappearData(reappear);
    for (auto setter : {&Object::setCollisionPortalHitList,
                        &Object::setSlopeTouchedList, &Object::setPassableSlopeTouchedList,
                        &Object::setChildrenObjectList, &Object::setConnectObjectDispPriorityList,
                        &Object::setHitPhysicsObjList, &Object::setPhysicsPartsList,
                        &Object::setDrawBackPhysicsPartsList, &Object::setDrawFrontPhysicsPartsList})
        (this->*setter)(cocos2d::__Array::create());
    setTimerPauseAction(EventTimer::create());
    setTimerPauseAnimation(EventTimer::create());
    // The ends of the pauses, set once: a timer keeps every end callback it is given. The timers
    // belong to this object, so their ends never outlive it.
    getTimerPauseAction()->setEndFunc([this] {
        if (getCurrentObjectAction())
            getCurrentObjectAction()->setIgnored(false);
    });
    getTimerPauseAnimation()->setEndFunc([this] {
        BasePlayer* current = getBasePlayer();
        if (AnimationMotion* playing = current ? current->getCurrentAnimationMotion() : nullptr)
            playing->setIgnored(false);
    });
    GuiManager::getInstance()->addObjectParameterGui(this);
    setLocalZOrder(layer->getLayerId() * 1000 + layer->getObjectId() + 1);
    if (action && action->getObjectActionData() && action->getObjectActionData()->getJumpable())
        setJumpActionFlag(true);
    setupPhysicsBody(true);
    setUpArroundCharacterView();
    // The scene's courses and the connected objects' layer exist once the scene is built.
    _lateInit = [this] {
        if (_connectsObjects)
            checkCreateConnectObject();
        changePositionInLimitArea(_sceneLayer ? _sceneLayer->getSceneData() : nullptr);
        fixInCamera();
        setObjectCourseMove(ObjectCourseMove::create(this, _courseScenePartId, _courseStartPointId,
                                                     _sceneLayer ? _sceneLayer->getScene() : nullptr));
    };
    // An object fixed in the camera on a menu layer neither falls nor jumps.
    if (definition->getFixedInCamera() && layer->getType() == SceneLayer::kTypeMenu) {
        _objectMovement->setIgnoredGravity(true);
        _objectMovement->setIgnoredJump(true);
    }
    return true;
}

bool Object::initWithSceneDataAndScenePartObjectData(SceneLayer* layer, data::ScenePartObjectData* part, int objectId)
{
    if (!part)
        return false;
    setScenePartObjectData(part);
    if (objectId <= 0)
        objectId = part->getObjectId();
    const bool ok = init(layer, objectId, part->getInitialActionId(),
                         cocos2d::Vec2(static_cast<float>(part->getX()), static_cast<float>(part->getY())),
                         cocos2d::Vec2(static_cast<float>(part->getScalingX() * 0.01),
                                       static_cast<float>(part->getScalingY() * 0.01)),
                         static_cast<float>(part->getRotation()), -1, part->getCourseScenePartId(),
                         part->getCourseStartPointId(), -1);
    if (!ok)
        return false;
    if (layer->getSceneData())
        setSceneIdOfFirstCreated(layer->getSceneData()->getId());
    getPlayObjectData()->setInstanceId(static_cast<int>(part->getId()));
    getObjectReappearData()->setScenePartsId(part->getId());
    return true;
}

void Object::initialize(SceneLayer* layer, bool countInstance)
{
    if (!layer)
        return;
    layer->addCollisionDetaction(this);
    unscheduleUpdate();
    setId(static_cast<unsigned int>(layer->publishObjectId()));
    Scene* scene = layer->getScene();
    const int objectId = static_cast<int>(getObjectData()->getId());
    int instanceId = 0;
    if (getScenePartObjectData())
        instanceId = static_cast<int>(getScenePartObjectData()->getId());
    else if (scene)
        instanceId = scene->getObjectInstanceId(objectId);
    getPlayObjectData()->setInstanceId(instanceId);
    // Every instance reads the kind's count: one store counts this one in.
    if (scene && countInstance)
        scene->setObjectInstanceCount(objectId, scene->getObjectInstanceCount(objectId) + 1);
    setLayerId(layer->getLayerId());
    setPhyiscBitMask(1 << ((layer->getLayerId() - 1) % 32));
}

bool Object::initObjectActionList(data::ObjectData* definition)
{
    auto* actions = cocos2d::__Dictionary::create();
    auto* commonLinks = cocos2d::__Array::create();
    if (definition->getCommonActionSettingFlag()) {
        cocos2d::DictElement* element = nullptr;
        CCDICT_FOREACH(definition->getCommonActionSettingList(), element)
        {
            auto* setting = dynamic_cast<data::ObjectCommonActionSettingData*>(element->getObject());
            if (!setting || !setting->getObjAction())
                continue;
            ObjectAction* action = ObjectAction::create(setting->getObjAction(), this, true, static_cast<int>(setting->getId()));
            if (!action)
                continue;
            const int actionId = static_cast<int>(setting->getObjAction()->getId());
            actions->setObject(action, static_cast<intptr_t>(actionId));
            // The editor leaves the ends of this link blank: it leads from any action into this one.
            if (data::ObjectActionLinkData* link = setting->getObjActionLink()) {
                link->setActionIdPair(-1, actionId);
                commonLinks->addObject(link);
            }
        }
    }
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(definition->getActionList(), element)
    {
        auto* actionData = dynamic_cast<data::ObjectActionData*>(element->getObject());
        if (!actionData)
            continue;
        if (ObjectAction* action = ObjectAction::create(actionData, this, false, -1))
            actions->setObject(action, static_cast<intptr_t>(actionData->getId()));
    }
    setObjectActionList(actions);
    CCDICT_FOREACH(actions, element)
    {
        static_cast<ObjectAction*>(element->getObject())->registActionLink(commonLinks);
    }
    return true;
}

ObjectAction* Object::getObjectAction(int actionId) const
{
    cocos2d::__Dictionary* actions = getObjectActionList();
    if (!actions || actions->count() == 0)
        return nullptr;
    if (auto* action = data::refAs<ObjectAction>(actions->objectForKey(actionId)))
        return action;
    return static_cast<ObjectAction*>(actions->firstElement()->getObject());
}

ObjectAction* Object::setup(int actionId, int moveDirectionId, int directionId, bool forceInertia)
{
    if (moveDirectionId == -1)
        moveDirectionId = _moveDirectionOld;
    setMoveDirection(moveDirectionId);
    ObjectAction* current = getCurrentObjectAction();
    if (actionId < 0 && current)
        actionId = current->getId();
    // Most links taken go back into the running action: no look-up for it.
    ObjectAction* next = current && current->getId() == actionId ? current : getObjectAction(actionId);
    if (!next)
        return current;
    const bool changed = next != current;
    data::ObjectActionData* nextData = next->getObjectActionData();
    // The same action keeps its frame; so does the return from an action that took the motion over.
    const bool keepFrame = !changed || (current && current->getObjectActionData()->getTakeOverMotion() &&
                                        next->getId() == getPrevObjectActionId());
    data::ObjectData* definition = getObjectData();
    if (changed && nextData->getJumpable() && definition &&
        (definition->getMovableWhenJumping() || definition->getMovableWhenFalling()))
        _fixJumpDirectionPending = true;
    if (!nextData->getTakeOverMotion())
        playActionAnimation(next, directionId, keepFrame);
    next->setup(changed);
    setCurrentObjectAction(next);
    const bool common = next->getIsCommon() || (current && current->getIsCommon());
    if (!common)
        setPrevObjectActionId(actionId);
    next->setPreActionID(getPrevObjectActionId());
    setupDebugDisplayArea();
    // The new action's areas may reach into a wall: the object is put right at once.
    wallCollisionCorrection();
    if (changed) {
        // A running move pattern keeps steering: its heading is not the action's to reset.
        const bool patternRunning = getObjectTemplateMove() && getObjectTemplateMove()->getState() != 0;
        if (!nextData->getTakeOverMotion() && !patternRunning && _objectMovement)
            _objectMovement->resetDirectionForce();
        if (nextData->getJumpable())
            setJumpActionFlag(true);
        setupInertia(forceInertia);
        // A jump starts from rest; so does an action that ignores gravity at full strength.
        if (_objectMovement && (nextData->getJumpable() || (nextData->getIgnoreGravity() && nextData->getGravity() == 100.0)))
            _objectMovement->setVertVelocity(cocos2d::Vec2::ZERO);
    }
    // A bullet steers by its locus only in the action it was fired with; it falls and jumps as
    // its actions say.
    if (auto* bullet = asBullet()) {
        if (current)
            bullet->setBulletIgnored(true);
        if (_objectMovement) {
            _objectMovement->setIgnoredGravity(false);
            _objectMovement->setIgnoredJump(false);
        }
    }
    // An object that had no body yet (no player to shape it from) gets one now.
    if (!_physicsNode)
        setupPhysicsBody(true);
    setPosition(getPosition());
    return next;
}

ObjectAction* Object::playAction(int actionId, int moveDirectionId, int directionId, bool forceInertia)
{
    ObjectAction* action = setup(actionId, moveDirectionId, directionId, forceInertia);
    if (action && action->getObjectActionData()->getJumpable())
        setJumpActionFlag(true);
    _skipActionTimeOnce = true;
    return action;
}

void Object::update(float seconds)
{
    if (getDisabled())
        return;
    // The wait command holds the whole tick, links included, until its time has passed; a
    // negative wait holds it until it is lifted.
    if (getWaitDuration300() < 0)
        return;
    if (getWaitDuration300() > 0) {
        setWaitDuration300(std::max(0, getWaitDuration300() - static_cast<int>(seconds * 300.0f)));
        if (getWaitDuration300() > 0)
            return;
    }
    // Where the tick starts, before the first tick's set-up moves it: the tick's speed counts from here.
    const cocos2d::Vec2 startPosition = getDispPosition();
    const int keptMoveDirection = _moveDirection;
    const int keptDispDirection = _dispDirection;
    // The scene's game speed scales this tick's time scale and is taken off again at its end.
    const float baseTimeScale = getTimeScale();
    setTimeScale(gameSpeedFactor() * baseTimeScale);
    const float t = seconds * getTimeScale();
    setDuration(getDuration() + t);
    // An object disabled or waiting from the start is set up on the first tick it takes part in.
    const bool firstTick = static_cast<bool>(_lateInit);
    if (firstTick) {
        auto lateInit = std::move(_lateInit);
        _lateInit = nullptr;
        lateInit();
    }
    setOldPosition(_scenePosition);
    const bool fixedInCamera = isFixedInCamera();
    if (fixedInCamera)
        setPosition(_cameraFollowPosition - _cameraBasePosition + _cameraOffset + cameraScenePosition());
    updateInputPlayer();
    updateInputPlayerDirection();
    updateAsChildBefore(t);
    ObjectAction* action = getCurrentObjectAction();
    if (!action) {
        setTimeScale(baseTimeScale);
        return;
    }
    // An object placed into a wall is put right before its first action step looks at its walls.
    if (_needInitialWallCorrection) {
        _needInitialWallCorrection = false;
        if (_player)
            wallCollisionCorrection();
    }
    // The first tick, and the tick after an action was played, run the action without its links.
    if (firstTick || _skipActionTimeOnce) {
        action->update(_skipActionTimeOnce ? 0.0f : t);
        _skipActionTimeOnce = false;
    } else {
        // Commands that hold the list finish before any link is looked at.
        const int next = action->getHasHoldCommandList() ? -1 : action->checkActionLinkCondition();
        // A new direction alone also re-enters the action, so the animation turns with it.
        const bool turned = (_moveDirection >= 1 && _moveDirection != keptMoveDirection) ||
                            (_dispDirection >= 1 && _dispDirection != keptDispDirection);
        if (next >= 0 || turned) {
            ObjectAction* before = action;
            setup(next, _moveDirection, -1, false);
            action = getCurrentObjectAction();
            // An action just switched to starts its time on the next tick.
            action->update(action == before ? t : 0.0f);
        } else {
            action->update(t);
        }
    }
    // A disappearing object goes once its disappear commands have run, before it moves again.
    if (getDisappearFlag() && getCurrentObjectAction() && getCurrentObjectAction()->getObjCommandList()->count() == 0) {
        removeSelf(false, false);
        return;
    }
    updateMovement(t);
    setupPhysicsBody(false);
    updateAsChild(t);
    if (!_visibilityAtRest)
        updateVisible(t);
    if (_templateMoveActive)
        getObjectTemplateMove()->update(t);
    // Running into a loop's entrance or exit starts the run round it.
    if (ObjectCollision* walls = getObjectWallCollision())
        walls->updateLoopCourse();
    if (_loopMoveActive)
        getObjectLoopMove()->update(t);
    if (_pauseTimerRunning)
        updatePauseTimers(t);
    if (_leavesAfterimages)
        updateAfterImage(t);
    updateSilhouette(t);
    setTimeScale(baseTimeScale);
    // What the object moved by itself this tick stays; the camera's move is taken off again.
    if (fixedInCamera)
        _cameraFollowPosition = _scenePosition - _cameraOffset + _cameraBasePosition - cameraScenePosition();
    writeBackSystemVariables(startPosition);
}

void Object::prefetchUpdateParts() const
{
    prefetchObject(getCurrentObjectAction());
    prefetchObject(getObjectMovement());
    if (const data::PlayObjectData* play = getPlayObjectData())
        play->prefetchLookups();
    prefetchObject(getObjectWallCollision());
    prefetchObject(_player);
    if (!_visibilityAtRest)
        prefetchObject(getObjectVisible());
    if (_loopMoveActive)
        prefetchObject(getObjectLoopMove());
    if (_templateMoveActive)
        prefetchObject(getObjectTemplateMove());
}

void Object::prefetchUpdateFields() const
{
    // The vtable pointer, the reference count and the visibility.
    prefetchBytes(this, 1);
    // From the field, not its line's start: the span is then a constant of the class.
    const auto* first = reinterpret_cast<const char*>(&_lateInit);
    prefetchBytes(first, reinterpret_cast<const char*>(&mPassableSlopeTouchedList + 1) - first);
}

void Object::prefetchUpdateCommands() const
{
    if (ObjectAction* action = getCurrentObjectAction()) {
        prefetchObject(action->getObjCommandList());
        action->prefetchLinks();
    }
    if (const data::PlayObjectData* play = getPlayObjectData())
        play->prefetchEntries();
    if (_objectMovement)
        _objectMovement->prefetchValues();
    // The wall step empties the list of the slopes it touched last time. (Its own prefetch of
    // the rest comes at the step's start: asked this early, all of it costs more than it saves.)
    if (_objectWallCollision && _objectWallCollision->mayHoldTouchedSlopes())
        prefetchObject(getSlopeTouchedList());
    if (_player)
        _player->prefetchNodeChain();
}

void Object::prefetchDrawOrderFields() const
{
    // The parent, the z order and the fields kept with the definition.
    prefetchBytes(this, 1);
    prefetchBytes(&_localZOrder, 1);
    const auto* first = reinterpret_cast<const char*>(&mObjectData);
    prefetchBytes(first, reinterpret_cast<const char*>(&mConnectObjectDispPriorityList + 1) - first);
}

void Object::prefetchDrawOrderRecords() const
{
    prefetchObject(getConnectObjectDispPriorityList());
}

void Object::prefetchDisappearFields() const
{
    prefetchBytes(this, 1);
    prefetchBytes(&mObjectData, 1);
}

void Object::prefetchPairPassFields() const
{
    prefetchBytes(&_objectCollision, 1);
    prefetchBytes(&_player, 1);
}

void Object::prefetchContactPassFields() const
{
    prefetchBytes(&_objectCollision, 1);
    prefetchBytes(&mIsPortalWarped, 1);
}

void Object::prefetchWallCandidateFields() const
{
    prefetchBytes(&_objectCollision, reinterpret_cast<const char*>(&_freeMoveRead + 1) -
                                          reinterpret_cast<const char*>(&_objectCollision));
    prefetchBytes(&mPlayObjectData, 1);
}

void Object::prefetchWallLiftRiding() const
{
    if (_objectMovement)
        _objectMovement->prefetchLiftRiding();
}

void Object::prefetchCollision() const
{
    if (_objectCollision)
        _objectCollision->prefetchPairFields();
}

void Object::prefetchCurrentDirectionLookup(int step) const
{
    if (_player)
        _player->prefetchCurrentDirectionLookup(step);
}

namespace {

// The coordinate wrapped into [0, size] when it lies outside it.
float wrapped(float value, float size)
{
    if (size <= 0.0f || (value >= 0.0f && value <= size))
        return value;
    return value - std::floor(value / size) * size;
}

} // namespace

void Object::loopHorizontal(bool showCopy)
{
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    if (!scene)
        return;
    const float width = scene->getSceneSize().x;
    const float x = _scenePosition.x;
    const float x2 = wrapped(x, width);
    if (x2 != x) {
        const float moved = x - getOldPosition().x;
        setPosition(cocos2d::Vec2(x2, _scenePosition.y));
        setOldPosition(cocos2d::Vec2(x2 - moved, _scenePosition.y));
    }
    if (showCopy)
        showSceneLoopCopy(width);
}

void Object::showSceneLoopCopy(float width)
{
    const cocos2d::Rect rect = getRect();
    const bool acrossLeft = rect.getMinX() < 0.0f && rect.getMaxX() > 0.0f;
    const bool acrossRight = rect.getMinX() < width && rect.getMaxX() > width;
    if (!acrossLeft && !acrossRight) {
        if (getObjectSceneLoop())
            getObjectSceneLoop()->setVisible(false);
        return;
    }
    if (!getObjectSceneLoop())
        setObjectSceneLoop(ObjectSceneLoop::create(this));
    if (ObjectSceneLoop* copy = getObjectSceneLoop()) {
        copy->setVisible(true);
        copy->update(0.0f);
        copy->place(acrossLeft ? width : -width);
    }
}

void Object::loopVertical(bool /*flag*/)
{
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    if (!scene)
        return;
    const float y = _scenePosition.y;
    const float y2 = wrapped(y, scene->getSceneSize().y);
    if (y2 == y)
        return;
    const float moved = y - getOldPosition().y;
    setPosition(cocos2d::Vec2(_scenePosition.x, y2));
    setOldPosition(cocos2d::Vec2(_scenePosition.x, y2 - moved));
}

void Object::updatePortalActivation()
{
    cocos2d::__Array* portals = getCollisionPortalHitList();
    for (ssize_t i = 0; portals && i < portals->count(); ++i)
        static_cast<Portal*>(portals->getObjectAtIndex(i))->addTouchObject(this);
}

bool Object::isFixedInCamera() const
{
    return getObjectData() && getObjectData()->getFixedInCamera() && _sceneLayer &&
           _sceneLayer->getType() != SceneLayer::kTypeMenu && _sceneLayer->getScene() &&
           _sceneLayer->getScene()->getCamera();
}

cocos2d::Vec2 Object::cameraScenePosition() const
{
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    Camera* camera = scene ? scene->getCamera() : nullptr;
    return camera ? Scene::getPositionCocos2dFromScene(camera->getPosition(), scene) : cocos2d::Vec2::ZERO;
}

void Object::fixInCamera()
{
    if (!isFixedInCamera())
        return;
    _cameraOffset = _scenePosition - cameraScenePosition();
    _cameraBasePosition = _cameraFollowPosition = _scenePosition;
}

float Object::gameSpeedFactor() const
{
    Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    SceneGameSpeed* speed = scene ? scene->getGameSpeed() : nullptr;
    if (!speed)
        return 1.0f;
    return _sceneLayer->getType() == SceneLayer::kTypeMenu ? speed->getMenuTimeScale()
                                                           : speed->getObjectTimeScale(this);
}

void Object::lateUpdate(float seconds)
{
    if (getLateRemove()) {
        removeSelf(true, false);
        return;
    }
    // Slip grows with the time (in 1/300 s) spent touching slopes, whatever the frame rate.
    cocos2d::__Array* touched = getSlopeTouchedList();
    setSlopeTouchedFrame(touched && touched->count() > 0 ? getSlopeTouchedFrame() + seconds * 300.0f : 0.0f);
    if (getNeedAbsorbToTileCorners()) {
        setNeedAbsorbToTileCorners(false);
        absorbToTileCorners();
    }
    cocos2d::__Array* effects = getObjectEffectList();
    for (ssize_t i = 0; effects && i < effects->count(); ++i)
        static_cast<ObjectEffect*>(effects->getObjectAtIndex(i))->update(this);
    // The next tick's wall step tells from these areas which side its areas arrived from.
    _objectWallCollision->lateUpdateWallHitInfoGroup();
}

void Object::writeBackSystemVariables(const cocos2d::Vec2& startPosition)
{
    data::PlayObjectData* play = getPlayObjectData();
    if (!play)
        return;
    // Where physics carries the object, its body decides: a command's value is not taken.
    const bool takesValues = !carriedByPhysics();
    const cocos2d::Vec2 shown = getDispPosition();
    for (int id : {kVariableX, kVariableY}) {
        data::PlayVariableData* variable = play->getVariableData(id);
        if (!variable)
            continue;
        const bool pending = variable->isExternalValue();
        variable->setExternalValue(id == kVariableX ? shown.x : shown.y);
        if (pending && takesValues) {
            // A value a command assigned wins over the live position: the object moves there.
            cocos2d::Vec2 moved = _scenePosition;
            (id == kVariableX ? moved.x : moved.y) = static_cast<float>(variable->getValue());
            setPosition(moved);
        }
    }
    // The scale in percent, the same way: a value a command assigned becomes the object's scale.
    for (int id : {kVariableScalingX, kVariableScalingY}) {
        data::PlayVariableData* variable = play->getVariableData(id);
        if (!variable)
            continue;
        const bool pending = variable->isExternalValue();
        variable->setExternalValue((id == kVariableScalingX ? _scale.x : _scale.y) * 100.0);
        if (pending && takesValues && std::isfinite(variable->getValue())) {
            cocos2d::Vec2 scaled = _scale;
            (id == kVariableScalingX ? scaled.x : scaled.y) = static_cast<float>(variable->getValue() * 0.01);
            setScale(scaled);
        }
    }
    // The distance shown this tick, written as a command would.
    const cocos2d::Vec2 velocity = getDispPosition() - startPosition;
    play->setSystemVariableData(kVariableVelocityX, velocity.x);
    play->setSystemVariableData(kVariableVelocityY, velocity.y);
    // A player on a start point follows the controller of its player number.
    if (_placedOnStartPoint) {
        data::PlayData* common = GameManager::getInstance()->getPlayData();
        data::PlayVariableData* base = common ? common->getCommonVariableData(17) : nullptr;
        if (base)
            play->setSystemVariableData(kVariableControllerId, base->getValue() + play->getPlayerId());
    }
}

cocos2d::Vec2 Object::getDispPosition() const
{
    if (!_player)
        return _scenePosition;
    const Scene* scene = _sceneLayer ? _sceneLayer->getScene() : nullptr;
    return Scene::getPositionSceneFromCocos2d(_player->getDispPosition(), scene);
}

void Object::setPosition(const cocos2d::Vec2& position)
{
    _scenePosition = position;
    syncPlayerPosition();
}

void Object::setScale(const cocos2d::Vec2& scale)
{
    _scale = scale;
    if (_player)
        _player->setScale(scale.x, scale.y);
}

void Object::setRotation(float rotation)
{
    _rotation = rotation;
    if (_player)
        _player->setRotation(rotation);
}

// The node shows only what the damage reactions allow as well.
void Object::setVisible(bool visible)
{
    startVisible(visible, 0.0f);
    updateVisible(0.0f);
}

void Object::startVisible(bool visible, float seconds)
{
    if (getObjectVisible())
        getObjectVisible()->start(visible, seconds);
    wakeVisibility();
}

void Object::setScenePartObjectData(data::ScenePartObjectData* part)
{
    mScenePartObjectData.reset(part);
    _placedOnStartPoint = part && part->isStartPointObjectData();
    _placedPriority = part ? part->getPriority() : 0;
    _placed = part != nullptr;
}

void Object::setObjectVisible(ObjectVisible* visible)
{
    mObjectVisible.reset(visible);
    _holdsInvincibles = visible && visible->getObjectInvincibleList()->count() > 0;
    wakeVisibility();
}

int Object::getInstanceId() const
{
    return getPlayObjectData() ? getPlayObjectData()->getInstanceId() : 0;
}

double Object::getVariableValue(int id) const
{
    data::PlayVariableData* variable = getPlayObjectData() ? getPlayObjectData()->getVariableData(id) : nullptr;
    return variable ? variable->getValue() : 0.0;
}

int Object::getControllerId() const
{
    if (!getPlayObjectData())
        return -1;
    if (_placedOnStartPoint)
        return getPlayObjectData()->getPlayerId();
    // The object's controller setting names a controller; its input is asked of the player who
    // uses that controller, a free player claiming it first.
    return InputManager::getInstance()->getPlayControllerId(getPlayObjectData()->getControllerId());
}

bool Object::isSwitchOn(int switchId) const
{
    data::PlaySwitchData* entry = getPlayObjectData() ? getPlayObjectData()->getSwitchData(switchId) : nullptr;
    return entry && entry->getValue();
}

void Object::readWallSwitches() const
{
    _wallSwitchesReadAt = data::PlaySwitchData::getChangeCount();
    _disabledRead = isSwitchOn(kSwitchDisabled);
    _freeMoveRead = isSwitchOn(kSwitchFreeMove);
}

bool Object::setDisabled(bool disabled)
{
    data::PlaySwitchData* entry = getPlayObjectData() ? getPlayObjectData()->getSwitchData(kSwitchDisabled) : nullptr;
    return entry ? entry->setValue(disabled) : false;
}

void Object::addChildObject(Object* child, const cocos2d::Vec2& offset, int connectionId)
{
    if (!child || child == this || !getChildrenObjectList() || getChildrenObjectList()->containsObject(child))
        return;
    getChildrenObjectList()->addObject(child);
    child->changeParentObject(this, offset, connectionId);
}

void Object::removeChildObject(Object* child)
{
    if (getChildrenObjectList())
        getChildrenObjectList()->removeObject(child);
}

void Object::changeParentObject(Object* parent, const cocos2d::Vec2& offset, int connectionId)
{
    // Kept alive while it leaves its old parent, whose list may hold the last reference.
    retain();
    if (Object* previous = getOwnParentObject(); previous && previous != parent)
        previous->removeChildObject(this);
    setOwnParentObject(parent);
    _parentOffset = offset;
    _parentConnectionId = connectionId;
    release();
}

bool Object::checkAttackableObject(Object* other) const
{
    Object* parent = getOwnParentObject();
    return !(parent && getObjectData() && getObjectData()->getUnattackableToParent() && parent->isSameObject(other));
}

bool Object::isSameObject(const Object* other) const
{
    return other && getId() == other->getId() && getLayerId() == other->getLayerId() &&
           getSceneLayer() == other->getSceneLayer();
}

bool Object::hasTouchedSlopeOfType(int type) const
{
    cocos2d::__Array* touched = getSlopeTouchedList();
    for (ssize_t i = 0; touched && i < touched->count(); ++i) {
        auto* slope = dynamic_cast<Slope*>(touched->getObjectAtIndex(i));
        if (slope && slope->getType() == type)
            return true;
    }
    return false;
}

void Object::setPhyiscBitMask(int mask)
{
    _physicsBitMask = mask;
    cocos2d::PhysicsBody* body = _physicsNode ? _physicsNode->getPhysicsBody() : nullptr;
    data::ObjectData* definition = getObjectData();
    auto* setting = definition && definition->getPhysicsSettingFlag() ? definition->getPhysicsSetting() : nullptr;
    if (!body || !setting || setting->getFollowConnectedPhysics())
        return;
    if (setting->getAffectPhysics() || setting->getPhysicsAffected()) {
        body->setCategoryBitmask(mask);
        body->setCollisionBitmask(mask);
    }
}

void Object::updatePauseTimers(float seconds)
{
    bool running = false;
    for (EventTimer* timer : {getTimerPauseAction(), getTimerPauseAnimation()}) {
        if (!timer)
            continue;
        timer->update(seconds);
        running = running || timer->getState() != EventTimer::kStateIdle;
    }
    _pauseTimerRunning = running;
}

void Object::pauseAction(float seconds)
{
    if (!getCurrentObjectAction() || !getTimerPauseAction())
        return;
    getCurrentObjectAction()->setIgnored(true);
    getTimerPauseAction()->start(seconds);
    _pauseTimerRunning = true;
}

void Object::pauseAnimation(float seconds)
{
    BasePlayer* base = getBasePlayer();
    AnimationMotion* motion = base ? base->getCurrentAnimationMotion() : nullptr;
    if (!motion || !getTimerPauseAnimation())
        return;
    motion->setIgnored(true);
    getTimerPauseAnimation()->start(seconds);
    _pauseTimerRunning = true;
}

void Object::removeParticles(int particleId)
{
    ParticleManager::getInstance()->removeParticlesOfFollowed(this, particleId);
}

} // namespace vexa
