// An axis of the physics parts: a pin whose two bodies a motor turns, by its switches, its keys
// or from the start, with a brake against the turning.
#pragma once

#include "data/PhysicsAxisData.h"
#include "physics/PhysicsBase.h"

namespace vexa {

class PhysicsAxis : public PhysicsBase {
public:
    static PhysicsAxis* create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId);
    ~PhysicsAxis() override;
    using PhysicsBase::init;
    virtual bool init(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId);
    void clear() override;
    // The follow step, then the motor.
    void update(float seconds) override;

    // The torque the motor gives a body turning at the angular velocity this frame.
    float motorTorque(float angularVelocity) const;

    VEXA_RETAIN(data::PhysicsAxisData, PhysicsData)
    VEXA_RETAIN(cocos2d::PhysicsBody, AxisUpperTarget)
    VEXA_RETAIN(cocos2d::PhysicsBody, AxisLowerTarget)
    VEXA_VALUE(bool, IsBraking, false)
    VEXA_VALUE(float, RotationRate, 0.0f)
    // -1 turns clockwise (right), +1 counter-clockwise (left).
    VEXA_VALUE(float, RotateDirectionValue, -1.0f)
    // The motor has not been started.
    VEXA_VALUE(bool, IsIdle, true)

protected:
    PhysicsAxis() = default;

private:
    // Whether every switch the setting names is on (none found counts as on); false for id 0 or less.
    bool switchesOn(int switchId, int objectId, int qualifierId) const;
    void readSwitches();
    void readKeys();
};

} // namespace vexa
