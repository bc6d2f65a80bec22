/*
 * Reads and writes the arbiter of a touching pair directly, caching nothing, so a getter sees what
 * a setter just stored, narrowed from Chipmunk's cpFloat to float.
 */
#include "physics/CCPhysicsContactPreSolve.h"

#include <chipmunk/chipmunk.h>

namespace cocos2d {

float PhysicsContactPreSolve::getRestitution() const
{
    return static_cast<float>(cpArbiterGetRestitution(_arbiter));
}

void PhysicsContactPreSolve::setRestitution(float restitution)
{
    cpArbiterSetRestitution(_arbiter, restitution);
}

float PhysicsContactPreSolve::getFriction() const
{
    return static_cast<float>(cpArbiterGetFriction(_arbiter));
}

void PhysicsContactPreSolve::setFriction(float friction)
{
    cpArbiterSetFriction(_arbiter, friction);
}

} // namespace cocos2d
