// One segment of a rope: a thin box joined to its neighbours by limit joints. The segments of one
// rope never collide with each other, nor with the body each is told to ignore (a part or tile
// its segment overlapped when the rope was made).
#pragma once

#include "data/PhysicsRopeData.h"
#include "physics/CCPhysicsBody.h"
#include "physics/PhysicsBase.h"

namespace vexa {

class PhysicsRopeParts : public PhysicsBase {
public:
    static PhysicsRopeParts* create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId, int idx);
    using PhysicsBase::init;
    virtual bool init(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId, int idx);
    void clear() override;
    void update(float seconds) override;

    // Lengthens the segment by the length and 8 more (it reaches 4 beyond each end of its stretch)
    // and gives it its drawing and a new body.
    void addContentSizeH(float length);
    // The segments near a rope's free start weigh most: mass by the index.
    void reArangeMass();

    VEXA_VALUE(int, Idx, 0)
    VEXA_RETAIN(data::PhysicsRopeData, PhysicsData)
    VEXA_RETAIN(cocos2d::PhysicsBody, IgnoreBody)
    VEXA_VALUE(cocos2d::Vec2, OldPos, cocos2d::Vec2::ZERO)

protected:
    PhysicsRopeParts() = default;
};

} // namespace vexa
