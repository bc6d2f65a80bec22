// A disk of the physics parts: a wheel or ball whose body is a circle, or a 36-corner ellipse
// when its two diameters differ.
#pragma once

#include "data/PhysicsDiskData.h"
#include "physics/CCPhysicsShape.h"
#include "physics/PhysicsBase.h"

namespace vexa {

class PhysicsDisk : public PhysicsBase {
public:
    static constexpr int CIRCLE_POINT_MAX = 36;

    static PhysicsDisk* create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId);
    using PhysicsBase::init;
    virtual bool init(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId);
    void clear() override;

    VEXA_RETAIN(data::PhysicsDiskData, PhysicsData)

public:

    // The material and mass of a disk's or a rectangle's body (a mass of 0 or less weighs 0.01).
    static cocos2d::PhysicsMaterial materialOf(const data::PhysicsDiskData* record);
    static float massOf(const data::PhysicsDiskData* record);

protected:
    PhysicsDisk() = default;
};

} // namespace vexa
