// A force of the physics parts: it attracts or repels the bodies of its layer, continuously, at
// full strength or weakening with distance; switches and keys choose the modes.
#pragma once

#include "data/PhysicsForceData.h"
#include "physics/PhysicsForceBase.h"

namespace vexa {

class PhysicsAttraction : public PhysicsForceBase {
public:
    static constexpr int ATTRACT_DIRECTION = -1;
    static constexpr int REPULSIVE_DIRECTION = 1;

    static PhysicsAttraction* create(data::PhysicsForceData* record, data::SceneData* sceneData, int layerId);
    using PhysicsBase::init;
    virtual bool init(data::PhysicsForceData* record, data::SceneData* sceneData, int layerId);
    void update(float seconds) override;

    // The force's answer for one shape its ray crosses: true to go on.
    static bool onRayHit(const ForceData& force, const cocos2d::PhysicsRayCastInfo& info);

    VEXA_RETAIN(data::PhysicsForceData, PhysicsData)
    VEXA_VALUE(bool, IsActiveAttract, false)
    VEXA_VALUE(bool, IsActiveRepulsive, false)

protected:
    PhysicsAttraction() = default;

private:
    void readSwitchesAndKeys();
};

} // namespace vexa
