// A rectangle of the physics parts: a board or box whose body is a box of its size.
#pragma once

#include "data/PhysicsRectangleData.h"
#include "physics/PhysicsBase.h"

namespace vexa {

class PhysicsRectangle : public PhysicsBase {
public:
    static PhysicsRectangle* create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId);
    using PhysicsBase::init;
    virtual bool init(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId);
    void clear() override;

    VEXA_RETAIN(data::PhysicsRectangleData, PhysicsData)

protected:
    PhysicsRectangle() = default;
};

} // namespace vexa
