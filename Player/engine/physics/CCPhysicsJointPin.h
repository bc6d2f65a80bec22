#pragma once

#include "math/Vec2.h"
#include "physics/CCPhysicsJoint.h"

namespace cocos2d {

/** Holds one point of each body together; the bodies may turn about it. */
class PhysicsJointPin : public PhysicsJoint {
public:
    /** Pins at a point given in world coordinates. Null when the bodies cannot be joined. */
    static PhysicsJointPin* construct(PhysicsBody* a, PhysicsBody* b, const Vec2& pivot);
    /** Pins anchor 1 of A onto anchor 2 of B. Null when the bodies cannot be joined. */
    static PhysicsJointPin* construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1, const Vec2& anchr2);

private:
    PhysicsJointPin() = default;
};

} // namespace cocos2d
