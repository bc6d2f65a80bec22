// A pin of the physics parts: it holds two bodies together at one point (the layer makes the
// joints) and drags them along with the object it follows.
#pragma once

#include "data/PhysicsPinData.h"
#include "physics/PhysicsBase.h"

namespace vexa {

class PhysicsPin : public PhysicsBase {
public:
    static PhysicsPin* create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId);
    using PhysicsBase::init;
    virtual bool init(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId);
    void clear() override;
    void update(float seconds) override;

    VEXA_RETAIN(data::PhysicsPinData, PhysicsData)

protected:
    PhysicsPin() = default;
};

} // namespace vexa
