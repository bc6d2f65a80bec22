// A spring of the physics parts: the drawing of a spring joint that the layer made, stretched
// between the joint's two anchors every frame. It leaves its parent once the joint is gone.
#pragma once

#include "data/PhysicsSpringData.h"
#include "physics/PhysicsBase.h"

namespace cocos2d {
class PhysicsJointSpring;
} // namespace cocos2d

namespace vexa {

class PhysicsSpring : public PhysicsBase {
public:
    static PhysicsSpring* create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId,
                                 cocos2d::PhysicsJointSpring* joint);
    using PhysicsBase::init;
    virtual bool init(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId,
                      cocos2d::PhysicsJointSpring* joint);
    void clear() override;
    void update(float seconds) override;
    // The drawn length, and the drawing.
    void setUp(float length);

    VEXA_RETAIN(data::PhysicsSpringData, PhysicsData)

public:
    // Retained, so that its destroy mark can still be read after the world let it go.
    cocos2d::PhysicsJointSpring* getJoint() const { return _joint.get(); }

protected:
    PhysicsSpring() = default;
    ~PhysicsSpring() override;

private:
    data::Retained<cocos2d::PhysicsJointSpring> _joint;
};

} // namespace vexa
