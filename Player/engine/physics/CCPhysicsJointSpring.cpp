/*
 * Wraps Chipmunk's damped spring, whose settings live in the constraint alone. construct measures
 * the rest length from the bodies' present placement, so place both bodies before calling it.
 */
#include "physics/CCPhysicsJointSpring.h"

#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsHelper.h"

#include <new>

namespace cocos2d {

PhysicsJointSpring* PhysicsJointSpring::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1,
                                                  const Vec2& anchr2, float stiffness, float damping)
{
    if (!canJoin(a, b)) {
        return nullptr;
    }
    // Anchors lie in two different frames, so they are compared in world coordinates: (0, 0) and
    // (30, 40) give 50, and the spring starts without pull or push.
    const float restLength = a->local2World(anchr1).distance(b->local2World(anchr2));
    auto* joint = new (std::nothrow) PhysicsJointSpring();
    if (!joint) {
        return nullptr;
    }
    joint->init(a, b,
                cpDampedSpringNew(a->getCPBody(), b->getCPBody(), physics::toCp(anchr1), physics::toCp(anchr2),
                                  restLength, stiffness, damping));
    joint->autorelease();
    return joint;
}

Vec2 PhysicsJointSpring::getAnchr1() const
{
    return physics::toVec2(cpDampedSpringGetAnchorA(getCPConstraint()));
}

Vec2 PhysicsJointSpring::getAnchr2() const
{
    return physics::toVec2(cpDampedSpringGetAnchorB(getCPConstraint()));
}

float PhysicsJointSpring::getRestLength() const
{
    return static_cast<float>(cpDampedSpringGetRestLength(getCPConstraint()));
}

void PhysicsJointSpring::setRestLength(float restLength)
{
    // Does not move the bodies itself; the spring draws them to the new length in later steps.
    cpDampedSpringSetRestLength(getCPConstraint(), restLength);
}

float PhysicsJointSpring::getStiffness() const
{
    return static_cast<float>(cpDampedSpringGetStiffness(getCPConstraint()));
}

void PhysicsJointSpring::setStiffness(float stiffness)
{
    // Force per unit of stretch: at stiffness 20, a spring 10 beyond its rest length pulls with
    // 200.
    cpDampedSpringSetStiffness(getCPConstraint(), stiffness);
}

float PhysicsJointSpring::getDamping() const
{
    return static_cast<float>(cpDampedSpringGetDamping(getCPConstraint()));
}

void PhysicsJointSpring::setDamping(float damping)
{
    // Acts against the anchors' relative speed along the spring.
    cpDampedSpringSetDamping(getCPConstraint(), damping);
}

} // namespace cocos2d
