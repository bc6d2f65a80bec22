#pragma once

#include "math/Vec2.h"
#include "physics/CCPhysicsJoint.h"

namespace cocos2d {

/** Keeps the distance between anchor 1 of A and anchor 2 of B between min and max. */
class PhysicsJointLimit : public PhysicsJoint {
public:
    /** Null when the bodies cannot be joined. */
    static PhysicsJointLimit* construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1, const Vec2& anchr2,
                                        float min, float max);

    Vec2 getAnchr1() const;
    Vec2 getAnchr2() const;
    float getMin() const;
    void setMin(float min);
    float getMax() const;
    void setMax(float max);

private:
    PhysicsJointLimit() = default;
};

} // namespace cocos2d
