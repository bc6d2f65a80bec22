// An explosion of the physics parts: when it goes off (its switch, its key, or at once when it
// has neither) its push on the bodies of its layer grows over its duration to full strength.
#pragma once

#include "data/PhysicsExplosionData.h"
#include "physics/PhysicsForceBase.h"

namespace vexa {

class PhysicsExprosion : public PhysicsForceBase {
public:
    static PhysicsExprosion* create(data::PhysicsExplosionData* record, data::SceneData* sceneData, int layerId);
    using PhysicsBase::init;
    virtual bool init(data::PhysicsExplosionData* record, data::SceneData* sceneData, int layerId);
    void clear() override;
    void update(float seconds) override;

    // The share of the full strength with the remaining ramp: 0 when it goes off, 1 at the end.
    float rampRatio() const;
    // The explosion's answer for one shape its ray crosses: true to go on.
    static bool onRayHit(const ForceData& force, const cocos2d::PhysicsRayCastInfo& info);

    VEXA_RETAIN(data::PhysicsExplosionData, PhysicsData)
    VEXA_VALUE(bool, IsActive, false)
    VEXA_VALUE(bool, IsActiveOnce, false)
    VEXA_VALUE(float, Duration300, 0.0f)

protected:
    PhysicsExprosion() = default;

private:
    // Whether the explosion goes off this frame.
    bool triggered();
};

} // namespace vexa
