/*
 * Wraps Chipmunk's groove joint: construct checks the pair, makes the constraint and passes it to
 * the base class, and the getters read the values back from it.
 */
#include "physics/CCPhysicsJointGroove.h"

#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsHelper.h"

#include <new>

namespace cocos2d {

PhysicsJointGroove* PhysicsJointGroove::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& grooveA,
                                                  const Vec2& grooveB, const Vec2& anchr2)
{
    // Must come first, because both bodies are dereferenced below.
    if (!canJoin(a, b)) {
        return nullptr;
    }
    auto* joint = new (std::nothrow) PhysicsJointGroove();
    if (!joint) {
        return nullptr;
    }
    joint->init(a, b,
                cpGrooveJointNew(a->getCPBody(), b->getCPBody(), physics::toCp(grooveA), physics::toCp(grooveB),
                                 physics::toCp(anchr2)));
    // The autorelease pool takes over the creation reference, so a caller keeping the joint
    // outside a world must retain it.
    joint->autorelease();
    return joint;
}

Vec2 PhysicsJointGroove::getGrooveA() const
{
    return physics::toVec2(cpGrooveJointGetGrooveA(getCPConstraint()));
}

Vec2 PhysicsJointGroove::getGrooveB() const
{
    return physics::toVec2(cpGrooveJointGetGrooveB(getCPConstraint()));
}

Vec2 PhysicsJointGroove::getAnchr2() const
{
    return physics::toVec2(cpGrooveJointGetAnchorB(getCPConstraint()));
}

} // namespace cocos2d
