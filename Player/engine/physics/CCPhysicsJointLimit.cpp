/*
 * Wraps Chipmunk's slide joint, with both anchors and both limits stored only in the constraint,
 * which the accessors read and write.
 */
#include "physics/CCPhysicsJointLimit.h"

#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsHelper.h"

#include <new>

namespace cocos2d {

PhysicsJointLimit* PhysicsJointLimit::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1,
                                                const Vec2& anchr2, float min, float max)
{
    if (!canJoin(a, b)) {
        return nullptr;
    }
    auto* joint = new (std::nothrow) PhysicsJointLimit();
    if (!joint) {
        return nullptr;
    }
    // With min 20 and max 50, anchors 60 apart are pulled together, anchors 10 apart are pushed
    // away, and anything between moves freely.
    joint->init(a, b,
                cpSlideJointNew(a->getCPBody(), b->getCPBody(), physics::toCp(anchr1), physics::toCp(anchr2), min,
                                max));
    joint->autorelease();
    return joint;
}

Vec2 PhysicsJointLimit::getAnchr1() const
{
    return physics::toVec2(cpSlideJointGetAnchorA(getCPConstraint()));
}

Vec2 PhysicsJointLimit::getAnchr2() const
{
    return physics::toVec2(cpSlideJointGetAnchorB(getCPConstraint()));
}

float PhysicsJointLimit::getMin() const
{
    return static_cast<float>(cpSlideJointGetMin(getCPConstraint()));
}

void PhysicsJointLimit::setMin(float min)
{
    // Chipmunk also wakes both bodies here, so a sleeping pair reacts to the new limit; setMax
    // does the same.
    cpSlideJointSetMin(getCPConstraint(), min);
}

float PhysicsJointLimit::getMax() const
{
    return static_cast<float>(cpSlideJointGetMax(getCPConstraint()));
}

void PhysicsJointLimit::setMax(float max)
{
    cpSlideJointSetMax(getCPConstraint(), max);
}

} // namespace cocos2d
