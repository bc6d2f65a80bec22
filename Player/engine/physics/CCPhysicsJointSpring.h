#pragma once

#include "math/Vec2.h"
#include "physics/CCPhysicsJoint.h"

namespace cocos2d {

/** A damped spring between anchor 1 of A and anchor 2 of B. */
class PhysicsJointSpring : public PhysicsJoint {
public:
    /** The rest length starts as the anchors' present distance. Null when the bodies cannot be joined. */
    static PhysicsJointSpring* construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1, const Vec2& anchr2,
                                         float stiffness, float damping);

    Vec2 getAnchr1() const;
    Vec2 getAnchr2() const;
    float getRestLength() const;
    void setRestLength(float restLength);
    float getStiffness() const;
    void setStiffness(float stiffness);
    float getDamping() const;
    void setDamping(float damping);

private:
    PhysicsJointSpring() = default;
};

} // namespace cocos2d
