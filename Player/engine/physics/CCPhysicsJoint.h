#pragma once

#include "base/CCRef.h"

struct cpConstraint;

namespace cocos2d {

class PhysicsBody;
class PhysicsWorld;

/**
 * A constraint between two bodies. A joint holds both bodies (retained) from its construction;
 * it acts once added to a world (PhysicsWorld::addJoint) while both bodies are enabled and at
 * least one of them can be moved by the simulation (dynamic, finite mass): a joint between two
 * immovable bodies holds nothing and rests.
 *
 * The world destroys a joint when it is removed (removeJoint, removeFromWorld) or when one of
 * its bodies leaves the world. A destroyed joint keeps isDestroyed() true, acts no more and has
 * let go of its bodies; retain a joint to look at it after its world dropped it.
 *
 * Anchors are in the bodies' own frames (relative to the body's position, unturned).
 */
class PhysicsJoint : public Ref {
public:
    PhysicsBody* getBodyA() const { return _bodyA; }
    PhysicsBody* getBodyB() const { return _bodyB; }
    PhysicsWorld* getWorld() const { return _world; }

    /** Whether the two joined bodies collide with each other (they do by default). */
    void setCollisionEnable(bool enable);
    bool isCollisionEnabled() const;

    bool isDestroyed() const { return _destroyed; }
    void removeFromWorld();

    /** The Chipmunk constraint, for the physics classes. */
    cpConstraint* getCPConstraint() const { return _constraint; }

protected:
    PhysicsJoint() = default;
    ~PhysicsJoint() override;

    /** Whether two bodies can be joined: both given and not the same. */
    static bool canJoin(const PhysicsBody* a, const PhysicsBody* b);
    /** Takes the constraint (made between the bodies' Chipmunk bodies) and holds the bodies. */
    void init(PhysicsBody* a, PhysicsBody* b, cpConstraint* constraint);

private:
    friend class PhysicsBody;
    friend class PhysicsWorld;

    void setWorld(PhysicsWorld* world) { _world = world; }
    void destroy();
    void releaseBodies();
    /** Whether the constraint belongs in the world's space now. */
    bool shouldAct() const;

    cpConstraint* _constraint = nullptr;
    PhysicsBody* _bodyA = nullptr;
    PhysicsBody* _bodyB = nullptr;
    PhysicsWorld* _world = nullptr;
    bool _destroyed = false;
};

} // namespace cocos2d
