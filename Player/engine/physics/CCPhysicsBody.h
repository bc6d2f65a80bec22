#pragma once

#include "2d/CCComponent.h"
#include "base/CCVector.h"
#include "math/CCGeometry.h"
#include "math/Vec2.h"
#include "physics/CCPhysicsShape.h"

#include <vector>

struct cpBody;

namespace cocos2d {

class Node;
class PhysicsJoint;
class PhysicsWorld;

/**
 * A rigid body with its shapes, attached to a node (Node::setPhysicsBody). While the node is in a
 * scene made with physics, the body is in that scene's PhysicsWorld.
 *
 * Node and body: the body sits at the node's position (its anchor point) in world coordinates,
 * plus the position offset, turned with the node's rotation summed over its ancestors. Before
 * each step the world moves a body whose node was moved (also through a parent); after each
 * step it places the node where the body went, converted into the parent's space. Node scale is
 * not applied to shapes.
 *
 * Units: positions in points, rotations as nodes use them (degrees, clockwise), angular
 * velocities and torques as Chipmunk uses them (radians, counter-clockwise positive). Forces,
 * impulses and their offsets are in the body's own frame.
 *
 * Mass: setMass fixes the mass; otherwise it is the shapes' density × area summed (1 when that
 * is none). setMoment fixes the moment; otherwise it is the shapes' moments about the body's
 * origin, with the body's mass shared among the shapes by their own masses. An infinite mass
 * (PHYSICS_INFINITY) makes a dynamic body kinematic: it moves by its velocity only and pushes
 * every dynamic body aside. Disabled rotation makes the moment infinite and stops turning.
 *
 * Collision filter, applied to every pair of shapes of different bodies:
 *   - both bodies have the same non-zero group: a positive group always collides (masks are not
 *     consulted), a negative group never does;
 *   - otherwise they collide when each one's category shares a bit with the other's collision
 *     mask: (A.category & B.collision) != 0 && (B.category & A.collision) != 0.
 * Contact events (EventListenerPhysicsContact) are sent for a colliding pair when either one's
 * category shares a bit with the other's contact-test mask. Defaults: group 0, category and
 * collision masks all bits, contact-test mask none. Static bodies never meet each other; a
 * kinematic body meets static and kinematic ones (with contact events) without pushing them.
 * The tag is the owner's to use; the world does not read it.
 */
class PhysicsBody : public Component {
public:
    static PhysicsBody* create();
    static PhysicsBody* createCircle(float radius, const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                     const Vec2& offset = Vec2::ZERO);
    static PhysicsBody* createBox(const Size& size, const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                  const Vec2& offset = Vec2::ZERO);
    /** Null with fewer than three points. */
    static PhysicsBody* createPolygon(const Vec2* points, int count,
                                      const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                      const Vec2& offset = Vec2::ZERO);
    /** A static body holding one edge segment. */
    static PhysicsBody* createEdgeSegment(const Vec2& a, const Vec2& b,
                                          const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                          float border = 1.0f);

    ~PhysicsBody() override;

    // --- shapes ----------------------------------------------------------------------------
    /** Adds and returns the shape; null when it is null or already belongs to a body. */
    PhysicsShape* addShape(PhysicsShape* shape);
    void removeShape(PhysicsShape* shape);
    void removeAllShapes();
    const Vector<PhysicsShape*>& getShapes() const { return _shapes; }
    PhysicsShape* getFirstShape() const { return _shapes.empty() ? nullptr : _shapes.front(); }

    // --- links ----------------------------------------------------------------------------
    Node* getNode() const { return getOwner(); }
    PhysicsWorld* getWorld() const { return _world; }
    /** Joints that hold this body and are not destroyed. */
    const std::vector<PhysicsJoint*>& getJoints() const { return _joints; }

    // --- kind -----------------------------------------------------------------------------
    /** A static body never moves by the simulation. Bodies start dynamic (edges: static). */
    void setDynamic(bool dynamic);
    bool isDynamic() const { return _dynamic; }
    /** A disabled body leaves the simulation (and its joints rest) but stays in its world. */
    void setEnabled(bool enabled) override;
    void setGravityEnable(bool enable) { _gravityEnabled = enable; }
    bool isGravityEnabled() const { return _gravityEnabled; }
    void setRotationEnable(bool enable);
    bool isRotationEnabled() const { return _rotationEnabled; }

    // --- mass -----------------------------------------------------------------------------
    /** Values of zero or less (and NaN) are ignored. */
    void setMass(float mass);
    float getMass() const { return _mass; }
    /** Values of zero or less (and NaN) are ignored. */
    void setMoment(float moment);
    float getMoment() const { return _moment; }

    // --- motion ---------------------------------------------------------------------------
    /** Damping rates per second: the velocity falls by the factor exp(-rate × dt) each step. */
    void setLinearDamping(float damping) { _linearDamping = damping; }
    float getLinearDamping() const { return _linearDamping; }
    void setAngularDamping(float damping) { _angularDamping = damping; }
    float getAngularDamping() const { return _angularDamping; }
    /** The largest angular speed in radians per second (infinite by default). */
    void setAngularVelocityLimit(float limit) { _angularVelocityLimit = limit; }
    float getAngularVelocityLimit() const { return _angularVelocityLimit; }

    /** Ignored by static bodies. */
    void setVelocity(const Vec2& velocity);
    Vec2 getVelocity() const;
    void setAngularVelocity(float velocity);
    float getAngularVelocity() const;

    void applyImpulse(const Vec2& impulse, const Vec2& offset = Vec2::ZERO);
    /** Forces and torques act during the next step only. */
    void applyForce(const Vec2& force, const Vec2& offset = Vec2::ZERO);
    void applyTorque(float torque);
    /** Drops the forces and torque gathered for the next step. */
    void resetForces();

    // --- placement ------------------------------------------------------------------------
    /** The body's origin in world coordinates (the node's position plus the turned offset). */
    Vec2 getPosition() const;
    /** The world rotation in degrees, clockwise. */
    float getRotation() const;
    /** Where the body's origin sits relative to the node's position, in the node's frame. */
    void setPositionOffset(const Vec2& offset);
    const Vec2& getPositionOffset() const { return _positionOffset; }
    Vec2 world2Local(const Vec2& point) const;
    Vec2 local2World(const Vec2& point) const;

    // --- filter ---------------------------------------------------------------------------
    void setTag(int tag) { _tag = tag; }
    int getTag() const { return _tag; }
    void setGroup(int group) { _group = group; }
    int getGroup() const { return _group; }
    void setCategoryBitmask(int bitmask) { _categoryBitmask = bitmask; }
    int getCategoryBitmask() const { return _categoryBitmask; }
    void setCollisionBitmask(int bitmask) { _collisionBitmask = bitmask; }
    int getCollisionBitmask() const { return _collisionBitmask; }
    void setContactTestBitmask(int bitmask) { _contactTestBitmask = bitmask; }
    int getContactTestBitmask() const { return _contactTestBitmask; }

    /** The collision filter of the class comment. */
    bool collidesWith(const PhysicsBody& other) const;
    /** Whether contact events are sent for this pair (when it collides). */
    bool reportsContactWith(const PhysicsBody& other) const;

    // --- component ------------------------------------------------------------------------
    void onEnter() override;
    void onExit() override;
    void onAdd() override;

    /** The Chipmunk body, for the physics classes. */
    cpBody* getCPBody() const { return _cpBody; }

private:
    friend class PhysicsJoint;
    friend class PhysicsShape;
    friend class PhysicsWorld;

    PhysicsBody() = default;
    bool init() override;

    /** Node → body, when the node's world placement changed since the last sync. */
    void syncFromNode() const;
    /** Body → node, when the simulation moved the body since the last sync. */
    void syncToNode();
    void placeBody(const Vec2& nodePosition, float nodeRotation) const;
    void rememberPlacement(const Vec2& nodePosition, float nodeRotation) const;

    /** Recomputes the mass and moment that are not fixed, then applies the body's state. */
    void updateMassAndMoment();
    float massOfShapes() const;
    float momentOfShapes(float mass) const;
    /** Hands kind, mass and enabled state to Chipmunk (through the world when in one). */
    void applyState();
    /** Sets the Chipmunk body's type, mass and moment. */
    void applyKind();

    void setWorld(PhysicsWorld* world) { _world = world; }
    void addJoint(PhysicsJoint* joint) { _joints.push_back(joint); }
    void removeJoint(PhysicsJoint* joint);

    cpBody* _cpBody = nullptr;
    Vector<PhysicsShape*> _shapes;
    std::vector<PhysicsJoint*> _joints;
    PhysicsWorld* _world = nullptr;

    bool _dynamic = true;
    bool _gravityEnabled = true;
    bool _rotationEnabled = true;
    float _mass = 1.0f;
    bool _massSetByUser = false;
    float _moment = PHYSICS_INFINITY;
    bool _momentSetByUser = false;
    float _linearDamping = 0.0f;
    float _angularDamping = 0.0f;
    float _angularVelocityLimit = PHYSICS_INFINITY;
    Vec2 _positionOffset;

    int _tag = 0;
    int _group = 0;
    int _categoryBitmask = ~0;
    int _collisionBitmask = ~0;
    int _contactTestBitmask = 0;

    // The placement both sides had at the last sync; a difference on one side is a move.
    mutable Vec2 _syncedNodePosition;
    mutable float _syncedNodeRotation = 0.0f;
    mutable double _syncedBodyX = 0.0;
    mutable double _syncedBodyY = 0.0;
    mutable double _syncedBodyAngle = 0.0;
    mutable bool _synced = false;
};

} // namespace cocos2d
