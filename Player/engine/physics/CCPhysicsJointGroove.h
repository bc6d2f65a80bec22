#pragma once

#include "math/Vec2.h"
#include "physics/CCPhysicsJoint.h"

namespace cocos2d {

/** Keeps anchor 2 of B on the segment from grooveA to grooveB of A (in A's frame). */
class PhysicsJointGroove : public PhysicsJoint {
public:
    /** Null when the bodies cannot be joined. */
    static PhysicsJointGroove* construct(PhysicsBody* a, PhysicsBody* b, const Vec2& grooveA, const Vec2& grooveB,
                                         const Vec2& anchr2);

    Vec2 getGrooveA() const;
    Vec2 getGrooveB() const;
    Vec2 getAnchr2() const;

private:
    PhysicsJointGroove() = default;
};

} // namespace cocos2d
