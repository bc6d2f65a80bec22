/*
 * Runs a motor on the two bodies held as upper and lower target. init takes the starting direction
 * and idle state from the record; each update then lets switches and afterwards keys change
 * direction, idle and brake, and applies a torque to both bodies unless the motor is idle. The
 * direction is kept as a sign that motorTorque multiplies in, so reversing the motor needs no
 * other change.
 */
#include "physics/PhysicsAxis.h"

#include "data/PlaySwitchData.h"
#include "input/InputManager.h"

#include "physics/CCPhysicsBody.h"

#include <new>

namespace vexa {

namespace {

constexpr float kTurnRight = -1.0f;
constexpr float kTurnLeft = 1.0f;
constexpr int kAnyController = -1;

} // namespace

PhysicsAxis* PhysicsAxis::create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId)
{
    auto* result = new (std::nothrow) PhysicsAxis();
    if (result && result->init(part, sceneData, layerId)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

PhysicsAxis::~PhysicsAxis() = default;

bool PhysicsAxis::init(data::PhysicsPartData* part, data::SceneData* /*sceneData*/, int layerId)
{
    auto* record = recordOf<data::PhysicsAxisData>(part);
    if (!record)
        return false;
    initPart(part, "Axis", layerId);
    setPhysicsData(record);
    setPosition(cocos2d::Vec2::ZERO);
    const cocos2d::Size size(static_cast<float>(record->getWidth()), static_cast<float>(record->getHeight()));
    setContentSize(size);
    drawVisual(record, filledRectangle(size), cocos2d::Vec2::ZERO, "img/axis_tex.png");
    // The direction is set even if the motor starts idle; only the flag for right rotation in the
    // next line makes it run from the start.
    setRotateDirectionValue(record->getReverseDirection() ? kTurnLeft : kTurnRight);
    setIsIdle(!record->getAddRightRotation());
    return true;
}

void PhysicsAxis::clear()
{
    PhysicsBase::clear();
    // With the record gone, update returns right after the follow step and no longer reaches the
    // bodies.
    setPhysicsData(nullptr);
    setAxisUpperTarget(nullptr);
    setAxisLowerTarget(nullptr);
}

bool PhysicsAxis::switchesOn(int switchId, int objectId, int qualifierId) const
{
    if (switchId <= 0)
        return false;
    cocos2d::__Array* list = switchList(switchId, objectId, qualifierId);
    for (ssize_t i = 0; i < list->count(); ++i) {
        // An entry that is no switch counts as off, and one such entry is enough for false.
        auto* entry = dynamic_cast<data::PlaySwitchData*>(list->getObjectAtIndex(i));
        if (!entry || !entry->getValue())
            return false;
    }
    return true;
}

void PhysicsAxis::readSwitches()
{
    data::PhysicsAxisData* record = getPhysicsData();
    // Left is read after right, so left wins when both are on. Idle is only ever cleared here:
    // switching off again neither stops the motor nor changes its direction.
    if (switchesOn(record->getRightRotationSwitchId(), record->getRightRotationSwitchObjectId(),
                   record->getRightRotationSwitchQualifierId())) {
        setRotateDirectionValue(kTurnRight);
        setIsIdle(false);
    }
    if (switchesOn(record->getLeftRotationSwitchId(), record->getLeftRotationSwitchObjectId(),
                   record->getLeftRotationSwitchQualifierId())) {
        setRotateDirectionValue(kTurnLeft);
        setIsIdle(false);
    }
    // Unlike the direction, the brake follows its switch both ways on each update; without a valid
    // id it keeps its state.
    if (record->getAddBrakeFunction() && record->getBrakeSwitchId() > 0)
        setIsBraking(switchesOn(record->getBrakeSwitchId(), record->getBrakeSwitchObjectId(),
                                record->getBrakeSwitchQualifierId()));
}

void PhysicsAxis::readKeys()
{
    data::PhysicsAxisData* record = getPhysicsData();
    InputManager* input = InputManager::getInstance();
    if (input->isTriggered(record->getRightRotationKeyId(), kAnyController)) {
        setRotateDirectionValue(kTurnRight);
        setIsIdle(false);
    }
    if (input->isTriggered(record->getLeftRotationKeyId(), kAnyController)) {
        setRotateDirectionValue(kTurnLeft);
        setIsIdle(false);
    }
    // Written on every call, so with both switches and keys enabled this replaces the brake state
    // that readSwitches has just set.
    setIsBraking(record->getAddBrakeFunction() && input->isPressed(record->getBrakeKeyId(), kAnyController));
}

float PhysicsAxis::motorTorque(float angularVelocity) const
{
    data::PhysicsAxisData* record = getPhysicsData();
    if (!record)
        return 0.0f;
    // A torque of 10 turning right gives 10 * -1 * 48 = -480. Braking at a damping ratio of 50
    // multiplies that by -0.5, so +240 works against the turning.
    const float torque = static_cast<float>(record->getTorque() * getRotateDirectionValue() * 48.0);
    // The brake works only while the body still turns the motor's way.
    if (getIsBraking() && angularVelocity * getRotateDirectionValue() > 0.0f)
        return torque * static_cast<float>(record->getDampingRatio() * -0.01);
    // Also reached while braking if the body stands still or turns the other way, since the
    // product is then not positive.
    return torque;
}

void PhysicsAxis::update(float /*seconds*/)
{
    forceFollowPhysics();
    data::PhysicsAxisData* record = getPhysicsData();
    if (!record)
        return;
    if (record->getEnableBySwitch())
        readSwitches();
    if (record->getUseVerificationKey())
        readKeys();
    // Checked after the inputs, so a motor started by them already turns in this update.
    if (getIsIdle())
        return;
    // The torque is worked out per body because the brake depends on that body's own velocity: one
    // may be braked while the other is still driven.
    for (cocos2d::PhysicsBody* body : {getAxisUpperTarget(), getAxisLowerTarget()}) {
        if (body && body->isDynamic())
            body->applyTorque(motorTorque(body->getAngularVelocity()));
    }
}

} // namespace vexa
