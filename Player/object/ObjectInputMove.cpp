// The player's input step and the movement step of an object's tick.
#include "object/Object.h"

#include "GeometryUtils.h"
#include "animation/BasePlayer.h"
#include "animation/Player.h"
#include "collision/ObjectCollision.h"
#include "data/ObjectActionData.h"
#include "data/ObjectMoveDispDirectionSettingData.h"
#include "data/ObjectPhysicsSettingData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "gui/GuiManager.h"
#include "input/InputManager.h"
#include "object/ObjectAction.h"
#include "object/ObjectMovement.h"

namespace vexa {

namespace {

constexpr int kDirectionUpLeft = 7, kDirectionUpRight = 9, kDirectionDownLeft = 1, kDirectionDownRight = 3,
              kDirectionUp = 8, kDirectionDown = 2, kDirectionLeft = 4, kDirectionRight = 6;

// A shown display that stops the objects stops their move keys as well.
bool objectsStopped()
{
    return GuiManager::getInstance()->getObjectStop();
}

} // namespace

void Object::setupInertia(bool force)
{
    ObjectAction* action = getCurrentObjectAction();
    data::ObjectActionData* actionData = action ? action->getObjectActionData() : nullptr;
    if (!_objectMovement || !actionData)
        return;
    const data::PlayVariableData* takeover = getPlayObjectData() ? getPlayObjectData()->getVariableData(kVariableInertia) : nullptr;
    const float duration300 = takeover ? static_cast<float>(takeover->getValue()) : 0.0f;
    const bool gradual = force || duration300 > 0.0f;
    setActionSpeeds(gradual ? duration300 / 300.0f : 0.0f);
    if (!gradual) {
        setFalling(false);
        setJumpTop(false);
    }
}

void Object::setActionSpeeds(float seconds)
{
    ObjectAction* action = getCurrentObjectAction();
    data::ObjectActionData* actionData = action ? action->getObjectActionData() : nullptr;
    if (!_objectMovement || !actionData)
        return;
    _objectMovement->setSpeeds(static_cast<float>(actionData->getMoveSpeed()),
                               static_cast<float>(actionData->getUpDownMoveSpeed()),
                               static_cast<float>(actionData->getTurnSpeed()), seconds);
}

int Object::readDirectionKeys(int up, int down, int left, int right)
{
    InputManager* input = InputManager::getInstance();
    const int player = getControllerId();
    // Each key is asked for the direction it would give, so that mouse bindings point at the
    // cursor; a key that is not held at all holds in no direction, which spares most questions.
    const int keys[4] = {up, down, left, right};
    const InputManager::HeldKeys found = input->heldKeys(keys, 4, player);
    if (!found.held)
        return -1;
    // Held keys that no controller reads from the mouse hold in every direction: nothing more to ask.
    const bool pointing = found.pointing;
    const cocos2d::Vec2 center = pointing ? getCenterPosition() : cocos2d::Vec2::ZERO;
    // Key i (up, down, left, right) held toward the direction.
    auto held = [&](int direction, int i) {
        return (found.held >> i & 1u) != 0 &&
               (!pointing || input->isPressed(static_cast<InputController::EnumMove>(direction), center, keys[i], player));
    };
    // A diagonal needs both its keys held: a key that is not bound is never held.
    const struct {
        int direction;
        int first;
        int second;
    } candidates[] = {
        {kDirectionUpLeft, 0, 2}, {kDirectionUpRight, 0, 3}, {kDirectionDownLeft, 1, 2}, {kDirectionDownRight, 1, 3},
        {kDirectionUp, 0, -1},    {kDirectionDown, 1, -1},   {kDirectionLeft, 2, -1},    {kDirectionRight, 3, -1},
    };
    for (const auto& candidate : candidates) {
        if (held(candidate.direction, candidate.first) &&
            (candidate.second < 0 || held(candidate.direction, candidate.second)))
            return candidate.direction;
    }
    return -1;
}

int Object::updateInputPlayer()
{
    data::ObjectData* definition = getObjectData();
    if (!definition || definition->getType() != data::ObjectData::PlayerGroup || !definition->getOperatable() ||
        getOwnParentObject() || !_objectMovement)
        return -1;
    if (definition->getMoveType() != ObjectMovement::kMoveNormal)
        return updateInputPlayerMoveTankCar();
    return updateInputPlayerMoveNormal();
}

int Object::updateInputPlayerMoveTankCar()
{
    data::ObjectData* definition = getObjectData();
    int d = -1;
    ObjectAction* action = getCurrentObjectAction();
    data::ObjectActionData* actionData = action ? action->getObjectActionData() : nullptr;
    if ((definition->getMovableWhenJumping() && getJumping()) || (definition->getMovableWhenFalling() && getFalling()))
        d = _inputDirectionId;
    else if ((!actionData || !actionData->getIgnoreMoveInput()) && !isMovingAutoOnLoop() && !objectsStopped())
        d = readDirectionKeys(definition->getForwardMoveKeyId(), definition->getBackwardMoveKeyId(),
                              definition->getLeftTurnKeyId(), definition->getRightTurnKeyId());
    setInputDirectionId(d);
    _objectMovement->setInputDirection(getDirectionVectorFromDirectionNo(d));
    return d;
}

void Object::updateInputPlayerDirection()
{
    data::ObjectData* definition = getObjectData();
    data::ObjectMoveDispDirectionSettingData* setting =
        definition && definition->getMoveDispDirectionSettingFlag() ? definition->getMoveDispDirectionSetting() : nullptr;
    ObjectAction* action = getCurrentObjectAction();
    if (!setting || definition->getType() != data::ObjectData::PlayerGroup || !action ||
        !setting->checkExistsActionInfo(action->getId()))
        return;
    const int d = readDirectionKeys(setting->getUpOperationKeyId(), setting->getDownOperationKeyId(),
                                    setting->getLeftOperationKeyId(), setting->getRightOperationKeyId());
    if (d != -1 && d != _dispDirection && isAutoGeneration())
        setDispDirection(d);
}

void Object::updateVehicleDirections()
{
    const data::ObjectData* definition = getObjectData();
    if (!definition || definition->getMoveType() == ObjectMovement::kMoveNormal)
        return;
    // The display follows the heading; the move direction is the heading's (or its opposite
    // when backing), none while not driving.
    const int heading = getDirectionNoFromDegree(getDegreeFromVector(_objectMovement->getDirection()));
    setDispDirection(heading);
    const float drive = _objectMovement->getInputDirection().y;
    setMoveDirection(drive > 0.0f ? heading : (drive < 0.0f ? 10 - heading : 0));
}

int Object::updateInputPlayerMoveNormal()
{
    data::ObjectData* definition = getObjectData();
    int d = -1;
    const bool jumpLocked = definition->getMovableWhenJumping() && getJumping();
    const bool fallLocked = definition->getMovableWhenFalling() && getFalling();
    ObjectAction* action = getCurrentObjectAction();
    data::ObjectActionData* actionData = action ? action->getObjectActionData() : nullptr;
    if ((!actionData || !actionData->getIgnoreMoveInput()) && !isMovingAutoOnLoop() && !objectsStopped()) {
        d = readDirectionKeys(definition->getUpMoveKeyId(), definition->getDownMoveKeyId(),
                              definition->getLeftMoveKeyId(), definition->getRightMoveKeyId());
        if (_fixJumpDirectionPending && (jumpLocked || fallLocked)) {
            _fixJumpDirectionPending = false;
            _objectMovement->setFixedJumpDirectionId(d);
        }
    }
    if (d != -1 && !(actionData && actionData->getKeepDirection()))
        setMoveDirection(d);
    if (jumpLocked)
        d = _objectMovement->getFixedJumpDirectionId();
    else if (fallLocked)
        d = _inputDirectionId;
    setInputDirectionId(d);
    const cocos2d::Vec2 direction = getDirectionVectorFromDirectionNo(d);
    _objectMovement->setDirection(direction);
    if (direction != cocos2d::Vec2::ZERO)
        _objectMovement->resetDirectionForce();
    return d;
}

void Object::updateMovement(float seconds)
{
    const data::ObjectData* definition = getObjectData();
    const data::ObjectPhysicsSettingData* physics =
        definition && definition->getPhysicsSettingFlag() ? definition->getPhysicsSetting() : nullptr;
    // The animation advances before the wall step, which then meets this frame's areas.
    auto advancePlayer = [this, seconds] {
        if (!_player)
            return;
        applyFixedAnimationFrame();
        // The hit shapes of the debug display tell when they attack.
        _player->setWallAreaAttackFlag(isWallAreaAttack());
        _player->update(seconds);
    };
    if (physics && physics->getFollowConnectedPhysics()) {
        // The connected physics parts carry the object: it has no move of its own.
        // A vehicle still faces its heading and drives toward it while its parts carry it.
        updateVehicleDirections();
        placeAtPhysicsNode();
        advancePlayer();
        wallCollisionCorrection();
    } else {
        _objectMovement->update(seconds);
        updateVehicleDirections();
        updateCenterRotation();
        const cocos2d::Vec2 move(_objectMovement->getMoveX(), _objectMovement->getMoveY());
        addPosition(move);
        if (physics && physics->getPhysicsAffected()) {
            // The body turns as its object does, and the move is its velocity.
            if (_physicsNode && _player)
                _physicsNode->setRotation(_player->getRotation());
            moveBodyBy(move);
        }
        advancePlayer();
        wallCollisionCorrection();
    }
}

void Object::applyFixedAnimationFrame()
{
    BasePlayer* inner = getBasePlayer();
    data::PlayVariableData* frame =
        inner && getPlayObjectData() ? getPlayObjectData()->getVariableData(kVariableFixedAnimationFrame) : nullptr;
    // A command holds the animation on a frame (or lets it go, below 0) through variable 18.
    if (!frame || !(frame->getValue() > -2147483649.0 && frame->getValue() < 2147483648.0))
        return;
    const int frameNo = static_cast<int>(frame->getValue());
    if (frameNo != inner->getFixedFrameNo())
        inner->setFixedFrameNo(frameNo);
}

void Object::wallCollisionCorrection()
{
    // The debug menu's wall pass: player objects go through everything.
    if (_objectMovement->isFreeMovingEnabled())
        return;
    _objectWallCollision->prefetchWallStep();
    // The area attribute is that of the tiles met in this step only.
    if (getPlayObjectData())
        getPlayObjectData()->setSystemVariableData(data::PlayObjectData::AreaAttributeId, -1);
    _objectWallCollision->clearTouchedSlopes();
    ObjectCollision::resetWallEffects(this);
    // The step's move is all the object moved since the tick began, whatever moved it.
    const ObjectCollision::WallResult walls = _objectWallCollision->updateWall(_scenePosition - getOldPosition());
    applyWallCorrection(walls.move);
    setTileWallBit(walls.tileWallBit);
    setLinkConditionTileWallBit(walls.linkConditionTileWallBit);
    setAheadTileWallBit(walls.aheadTileWallBit);
    setSlopeBit(walls.slopeBit);
    setReturnedPos(walls.move);
    setBuriedInWallFlag(walls.buried);
    if (walls.xHit)
        _objectMovement->resetX();
    if (walls.yHit)
        _objectMovement->resetY();
    // A deadly tile or slope ends the object in the late update, not within its own step.
    if (walls.dead)
        setLateRemove(true);
    _objectWallCollision->markGimmickTilesUnderCentre();
    if (getPlayObjectData() && getPlayObjectData()->getHitTileGroup())
        _objectWallCollision->checkAttackHitWall();
}

void Object::applyWallCorrection(const cocos2d::Vec2& layerMove)
{
    const data::ObjectData* definition = getObjectData();
    const data::ObjectPhysicsSettingData* physics =
        definition && definition->getPhysicsSettingFlag() ? definition->getPhysicsSetting() : nullptr;
    // An object that follows its connected physics parts goes where they go.
    if (physics && physics->getFollowConnectedPhysics())
        return;
    // Physics moves the body of an affected object: the body takes the correction in its next
    // step, and the object follows the body.
    if (physics && physics->getPhysicsAffected())
        setCollisionPushBackVec(layerMove);
    else
        addPosition(layerMove);
}

} // namespace vexa
