/*
 * Ties a Chipmunk constraint to two retained bodies and undoes that tie once. init registers the
 * joint with both bodies; destroy, or the destructor when destroy never ran, unregisters it and
 * releases them. _destroyed records which case holds, while the constraint itself lasts until the
 * destructor.
 */
#include "physics/CCPhysicsJoint.h"

#include "base/ccMacros.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsHelper.h"
#include "physics/CCPhysicsWorld.h"

namespace cocos2d {

PhysicsJoint::~PhysicsJoint()
{
    // A joint in a world is held by it, so one that dies here is in no space.
    if (!_destroyed) {
        // Bodies list their joints by plain pointer, so both must forget this one before it is
        // gone.
        _bodyA->removeJoint(this);
        _bodyB->removeJoint(this);
        releaseBodies();
    }
    cpConstraintFree(_constraint);
}

bool PhysicsJoint::canJoin(const PhysicsBody* a, const PhysicsBody* b)
{
    return a && b && a != b;
}

void PhysicsJoint::init(PhysicsBody* a, PhysicsBody* b, cpConstraint* constraint)
{
    _constraint = constraint;
    _bodyA = a;
    _bodyB = b;
    a->retain();
    b->retain();
    a->addJoint(this);
    b->addJoint(this);
}

void PhysicsJoint::setCollisionEnable(bool enable)
{
    cpConstraintSetCollideBodies(_constraint, enable);
}

bool PhysicsJoint::isCollisionEnabled() const
{
    return cpConstraintGetCollideBodies(_constraint);
}

void PhysicsJoint::removeFromWorld()
{
    if (_world) {
        destroy();
    }
}

void PhysicsJoint::destroy()
{
    if (_destroyed) {
        return;
    }
    // Set before calling out, so a repeated destroy returns at once.
    _destroyed = true;
    _bodyA->removeJoint(this);
    _bodyB->removeJoint(this);
    PhysicsWorld* world = _world;
    _world = nullptr;
    if (world) {
        world->dropJoint(this); // lets go of the bodies once the constraint is out of the space
    } else {
        releaseBodies();
    }
}

void PhysicsJoint::releaseBodies()
{
    CC_SAFE_RELEASE_NULL(_bodyA);
    CC_SAFE_RELEASE_NULL(_bodyB);
}

bool PhysicsJoint::shouldAct() const
{
    auto movable = [](const PhysicsBody* body) {
        // Asks Chipmunk for the type because a dynamic body of infinite mass is kinematic there.
        return cpBodyGetType(body->getCPBody()) == CP_BODY_TYPE_DYNAMIC;
    };
    // _world and _destroyed are tested first, since the body pointers are null after
    // releaseBodies.
    return _world && !_destroyed && _bodyA->isEnabled() && _bodyB->isEnabled() &&
           (movable(_bodyA) || movable(_bodyB));
}

} // namespace cocos2d
