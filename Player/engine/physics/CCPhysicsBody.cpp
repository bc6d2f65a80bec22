/*
 * Couples a Chipmunk body to the node that owns it. Placement flows both ways: the node's world
 * position and rotation are pushed into the body before they are needed, and the simulated result
 * is written back to the node, with the last agreed placement remembered so that only real changes
 * are copied. Mass and moment are derived from the shapes unless set by hand. Changes of kind,
 * mass or moment go through applyState, which hands them to the world when the body is in one and
 * otherwise applies them directly.
 */
#include "physics/CCPhysicsBody.h"

#include "2d/CCNode.h"
#include "2d/CCScene.h"
#include "base/ccMacros.h"
#include "math/CCGeometry.h"
#include "math/Mat4.h"
#include "physics/CCPhysicsHelper.h"
#include "physics/CCPhysicsJoint.h"
#include "physics/CCPhysicsShapeBox.h"
#include "physics/CCPhysicsShapeCircle.h"
#include "physics/CCPhysicsShapeEdgeSegment.h"
#include "physics/CCPhysicsShapePolygon.h"
#include "physics/CCPhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace cocos2d {

namespace {

constexpr float DEFAULT_MASS = 1.0f;

// Chipmunk integrates gravity and the space's damping; the body adds its own switches.
void integrateVelocity(cpBody* chipmunkBody, cpVect gravity, cpFloat damping, cpFloat dt)
{
    if (cpBodyGetType(chipmunkBody) != CP_BODY_TYPE_DYNAMIC) {
        return;
    }
    // The user data is the PhysicsBody that init() stored there.
    const auto* body = static_cast<const PhysicsBody*>(cpBodyGetUserData(chipmunkBody));
    cpBodyUpdateVelocity(chipmunkBody, body->isGravityEnabled() ? gravity : cpvzero, damping, dt);

    cpVect velocity = cpBodyGetVelocity(chipmunkBody);
    cpFloat angularVelocity = cpBodyGetAngularVelocity(chipmunkBody);
    if (body->getLinearDamping() > 0.0f) {
        // Exponential decay does not depend on the step size: two steps of 0.1 s slow the body as
        // much as one of 0.2 s.
        velocity = cpvmult(velocity, std::exp(-body->getLinearDamping() * dt));
    }
    if (body->getAngularDamping() > 0.0f) {
        angularVelocity *= std::exp(-body->getAngularDamping() * dt);
    }
    // A limit of 0 clamps any spin to 0 when rotation is switched off.
    const cpFloat limit = body->isRotationEnabled() ? body->getAngularVelocityLimit() : 0.0f;
    angularVelocity = std::max(-limit, std::min(limit, angularVelocity));
    cpBodySetVelocity(chipmunkBody, velocity);
    cpBodySetAngularVelocity(chipmunkBody, angularVelocity);
}

// The clockwise rotation a transform gives, read off the image of the x axis.
float rotationOf(const Mat4& transform)
{
    // The x axis maps to (m[0], m[1]). If that is (0, 1), the turn is 90 degrees
    // counter-clockwise, so the result is -90.
    return -CC_RADIANS_TO_DEGREES(std::atan2(transform.m[1], transform.m[0]));
}

float worldRotationOf(const Node* node)
{
    return rotationOf(node->getNodeToWorldTransform());
}

// Where a node's position (its anchor point) lies in the world, and how it is turned there.
void worldPlacementOf(const Node* node, Vec2& position, float& rotation)
{
    const Node* parent = node->getParent();
    if (!parent) {
        position = node->getPosition();
        rotation = node->getRotation();
        return;
    }
    const Mat4 parentToWorld = parent->getNodeToWorldTransform();
    position = PointApplyTransform(node->getPosition(), parentToWorld);
    // The angles are simply added and not wrapped into one turn.
    rotation = rotationOf(parentToWorld) + node->getRotation();
}

// The position offset as it points when the body is turned by the angle.
cpVect turnedOffset(const Vec2& offset, cpFloat angle)
{
    // The offset is fixed to the body: (10, 0) points to (0, 10) once the body has turned by pi/2.
    return cpvrotate(physics::toCp(offset), cpvforangle(angle));
}

PhysicsBody* bodyWith(PhysicsShape* shape)
{
    // A shape that could not be created yields no body, so the factories below return null for it.
    PhysicsBody* body = shape ? PhysicsBody::create() : nullptr;
    if (body) {
        body->addShape(shape);
    }
    return body;
}

} // namespace

PhysicsBody* PhysicsBody::create()
{
    auto* body = new (std::nothrow) PhysicsBody();
    if (body && body->init()) {
        body->autorelease();
        return body;
    }
    delete body;
    return nullptr;
}

PhysicsBody* PhysicsBody::createCircle(float radius, const PhysicsMaterial& material, const Vec2& offset)
{
    return bodyWith(PhysicsShapeCircle::create(radius, material, offset));
}

PhysicsBody* PhysicsBody::createBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
{
    return bodyWith(PhysicsShapeBox::create(size, material, offset));
}

PhysicsBody* PhysicsBody::createPolygon(const Vec2* points, int count, const PhysicsMaterial& material,
                                        const Vec2& offset)
{
    return bodyWith(PhysicsShapePolygon::create(points, count, material, offset));
}

PhysicsBody* PhysicsBody::createEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material,
                                            float border)
{
    PhysicsBody* body = bodyWith(PhysicsShapeEdgeSegment::create(a, b, material, border));
    if (body) {
        // An edge body starts out static; setDynamic(true) can change that later.
        body->setDynamic(false);
    }
    return body;
}

bool PhysicsBody::init()
{
    setName("PhysicsBody");
    // Without shapes there is nothing to derive a moment from, so the infinite one keeps the body
    // from being turned, in line with momentOfShapes().
    _cpBody = cpBodyNew(DEFAULT_MASS, INFINITY);
    cpBodySetUserData(_cpBody, this);
    cpBodySetVelocityUpdateFunc(_cpBody, integrateVelocity);
    return true;
}

PhysicsBody::~PhysicsBody()
{
    // Worlds and joints hold the bodies they use, so this one is in no space and has no joints.
    for (PhysicsShape* shape : _shapes) {
        // Shapes can outlive the body when something else retains them, so their back pointers are
        // cleared before the Chipmunk body is freed.
        shape->setBody(nullptr);
    }
    _shapes.clear();
    cpBodyFree(_cpBody);
}

PhysicsShape* PhysicsBody::addShape(PhysicsShape* shape)
{
    // A shape belongs to one body at a time; it must be removed from its old body before it can be
    // added here.
    if (!shape || shape->getBody()) {
        return nullptr;
    }
    _shapes.pushBack(shape);
    shape->setBody(this);
    updateMassAndMoment();
    return shape;
}

void PhysicsBody::removeShape(PhysicsShape* shape)
{
    if (!shape || !_shapes.contains(shape)) {
        return;
    }
    // Erasing drops the list's reference, which may be the last, so the shape is held until it is
    // detached. In a world this reference is not released here but stays with the shape passed to
    // dropShape().
    shape->retain();
    _shapes.eraseObject(shape);
    if (_world) {
        _world->dropShape(shape); // keeps the shape's body until it is out of the space
    } else {
        shape->setBody(nullptr);
        shape->release();
    }
    updateMassAndMoment();
}

void PhysicsBody::removeAllShapes()
{
    // Iterates over a copy because removeShape() changes _shapes.
    const Vector<PhysicsShape*> shapes = _shapes;
    for (PhysicsShape* shape : shapes) {
        removeShape(shape);
    }
}

void PhysicsBody::setDynamic(bool dynamic)
{
    if (dynamic != _dynamic) {
        _dynamic = dynamic;
        applyState();
    }
}

void PhysicsBody::setEnabled(bool enabled)
{
    if (enabled != isEnabled()) {
        Component::setEnabled(enabled);
        applyState();
    }
}

void PhysicsBody::setRotationEnable(bool enable)
{
    _rotationEnabled = enable;
    if (!enable) {
        cpBodySetAngularVelocity(_cpBody, 0.0);
    }
    applyState();
}

void PhysicsBody::setMass(float mass)
{
    // Zero, negative and NaN values are ignored. Infinity is accepted and makes a dynamic body
    // kinematic in applyKind(). A moment that was not set by hand is recomputed from the new mass.
    if (mass > 0.0f) {
        _mass = mass;
        _massSetByUser = true;
        updateMassAndMoment();
    }
}

void PhysicsBody::setMoment(float moment)
{
    if (moment > 0.0f) {
        _moment = moment;
        _momentSetByUser = true;
        updateMassAndMoment();
    }
}

void PhysicsBody::setVelocity(const Vec2& velocity)
{
    // A body with infinite mass still has _dynamic set, so it can be given a velocity although
    // Chipmunk treats it as kinematic.
    if (_dynamic) {
        cpBodySetVelocity(_cpBody, physics::toCp(velocity));
    }
}

Vec2 PhysicsBody::getVelocity() const
{
    return physics::toVec2(cpBodyGetVelocity(_cpBody));
}

void PhysicsBody::setAngularVelocity(float velocity)
{
    if (_dynamic) {
        cpBodySetAngularVelocity(_cpBody, velocity);
    }
}

float PhysicsBody::getAngularVelocity() const
{
    return static_cast<float>(cpBodyGetAngularVelocity(_cpBody));
}

// The body's frame is its node's present one, also before the next step.
void PhysicsBody::applyImpulse(const Vec2& impulse, const Vec2& offset)
{
    // Impulse and offset are both in body coordinates, so the body's angle must be current before
    // Chipmunk converts them to world ones.
    syncFromNode();
    cpBodyApplyImpulseAtLocalPoint(_cpBody, physics::toCp(impulse), physics::toCp(offset));
}

void PhysicsBody::applyForce(const Vec2& force, const Vec2& offset)
{
    syncFromNode();
    cpBodyApplyForceAtLocalPoint(_cpBody, physics::toCp(force), physics::toCp(offset));
}

void PhysicsBody::applyTorque(float torque)
{
    // Setting replaces the stored torque, so the present one is added in to let several calls
    // build up.
    cpBodySetTorque(_cpBody, cpBodyGetTorque(_cpBody) + torque);
}

void PhysicsBody::resetForces()
{
    cpBodySetForce(_cpBody, cpvzero);
    cpBodySetTorque(_cpBody, 0.0);
}

Vec2 PhysicsBody::getPosition() const
{
    syncFromNode();
    return physics::toVec2(cpBodyGetPosition(_cpBody));
}

float PhysicsBody::getRotation() const
{
    syncFromNode();
    return physics::angleToNodeRotation(cpBodyGetAngle(_cpBody));
}

void PhysicsBody::setPositionOffset(const Vec2& offset)
{
    _positionOffset = offset;
    // The node has not moved, so without this the sync would find nothing new and the offset would
    // not take effect.
    _synced = false;
    syncFromNode();
}

Vec2 PhysicsBody::world2Local(const Vec2& point) const
{
    syncFromNode();
    return physics::toVec2(cpBodyWorldToLocal(_cpBody, physics::toCp(point)));
}

Vec2 PhysicsBody::local2World(const Vec2& point) const
{
    syncFromNode();
    return physics::toVec2(cpBodyLocalToWorld(_cpBody, physics::toCp(point)));
}

bool PhysicsBody::collidesWith(const PhysicsBody& other) const
{
    // A shared non-zero group overrides the masks: two bodies in group 3 collide, two in group -3
    // do not.
    if (_group != 0 && _group == other._group) {
        return _group > 0;
    }
    // Both sides must agree. With categories 1 and 2, the first body needs bit 2 in its collision
    // mask and the second needs bit 1.
    return (_categoryBitmask & other._collisionBitmask) != 0 && (other._categoryBitmask & _collisionBitmask) != 0;
}

bool PhysicsBody::reportsContactWith(const PhysicsBody& other) const
{
    // Here one interested side is enough, unlike in collidesWith().
    return (_categoryBitmask & other._contactTestBitmask) != 0 || (other._categoryBitmask & _contactTestBitmask) != 0;
}

void PhysicsBody::onAdd()
{
    Component::onAdd();
    // A remembered placement may stem from another owner, so the first sync has to place the body.
    _synced = false;
    syncFromNode();
}

void PhysicsBody::onEnter()
{
    Component::onEnter();
    Scene* scene = getOwner() ? getOwner()->getScene() : nullptr;
    if (scene && scene->getPhysicsWorld()) {
        scene->getPhysicsWorld()->addBody(this);
    }
}

void PhysicsBody::onExit()
{
    if (_world) {
        _world->removeBody(this);
    }
    Component::onExit();
}

void PhysicsBody::syncFromNode() const
{
    const Node* node = getOwner();
    // Inside a step the simulation owns the placement; the node's move is taken at the next one.
    if (!node || (_world && _world->isLocked())) {
        return;
    }
    Vec2 position;
    float rotation = 0.0f;
    worldPlacementOf(node, position, rotation);
    // An unmoved node leaves the body alone, so its finer double values are not overwritten with
    // rounded floats.
    if (!_synced || position != _syncedNodePosition || rotation != _syncedNodeRotation) {
        placeBody(position, rotation);
    }
}

void PhysicsBody::syncToNode()
{
    Node* node = getOwner();
    if (!node) {
        return;
    }
    const cpVect position = cpBodyGetPosition(_cpBody);
    const cpFloat angle = cpBodyGetAngle(_cpBody);
    // Tracked apart from the position so that a body that merely slid leaves the node's rotation
    // value untouched.
    const bool turned = !_synced || angle != _syncedBodyAngle;
    if (!turned && position.x == _syncedBodyX && position.y == _syncedBodyY) {
        return;
    }
    Node* parent = node->getParent();
    // The reverse of placeBody(): taking off the turned offset gives the node's anchor point in
    // the world.
    const Vec2 origin = physics::toVec2(cpvsub(position, turnedOffset(_positionOffset, angle)));
    node->setPosition(parent ? parent->convertToNodeSpace(origin) : origin);
    if (turned) {
        node->setRotation(physics::angleToNodeRotation(angle) - (parent ? worldRotationOf(parent) : 0.0f));
    }
    Vec2 nodePosition;
    float nodeRotation = 0.0f;
    // Reads the placement back from the node, since the conversion to its parent's space rounds.
    // Remembering the exact values that syncFromNode() will compute keeps it from mistaking the
    // rounding for a move by the user.
    worldPlacementOf(node, nodePosition, nodeRotation);
    rememberPlacement(nodePosition, nodeRotation);
}

void PhysicsBody::placeBody(const Vec2& nodePosition, float nodeRotation) const
{
    const cpFloat angle = physics::nodeRotationToAngle(nodeRotation);
    cpBodySetAngle(_cpBody, angle);
    cpBodySetPosition(_cpBody, cpvadd(physics::toCp(nodePosition), turnedOffset(_positionOffset, angle)));
    if (cpSpace* space = cpBodyGetSpace(_cpBody)) {
        // Moving a body does not refresh the space's index by itself; without this, queries before
        // the next step would find the shapes at the old place.
        cpSpaceReindexShapesForBody(space, _cpBody);
    }
    rememberPlacement(nodePosition, nodeRotation);
}

void PhysicsBody::rememberPlacement(const Vec2& nodePosition, float nodeRotation) const
{
    // Takes the body's own doubles, because syncToNode() compares them exactly to see whether the
    // simulation moved it.
    const cpVect bodyPosition = cpBodyGetPosition(_cpBody);
    _syncedNodePosition = nodePosition;
    _syncedNodeRotation = nodeRotation;
    _syncedBodyX = bodyPosition.x;
    _syncedBodyY = bodyPosition.y;
    _syncedBodyAngle = cpBodyGetAngle(_cpBody);
    _synced = true;
}

void PhysicsBody::updateMassAndMoment()
{
    // The mass comes first because the derived moment is computed from it.
    if (!_massSetByUser) {
        _mass = massOfShapes();
    }
    if (!_momentSetByUser) {
        _moment = momentOfShapes(_mass);
    }
    applyState();
}

float PhysicsBody::massOfShapes() const
{
    float mass = 0.0f;
    for (const PhysicsShape* shape : _shapes) {
        mass += shape->getMass();
    }
    // Shapes without mass, or no shapes at all, still give a positive mass, which a dynamic body
    // needs.
    return mass > 0.0f ? mass : DEFAULT_MASS;
}

float PhysicsBody::momentOfShapes(float mass) const
{
    if (std::isinf(mass) || _shapes.empty()) {
        return PHYSICS_INFINITY;
    }
    float shapesMass = 0.0f;
    for (const PhysicsShape* shape : _shapes) {
        shapesMass += shape->getMass();
    }
    // The body's mass is shared by the shapes' own masses, or evenly when they have none to go by.
    const bool byMass = std::isfinite(shapesMass) && shapesMass > 0.0f;
    float moment = 0.0f;
    for (const PhysicsShape* shape : _shapes) {
        // With a body mass of 6, shapes of mass 1 and 2 get shares of 2 and 4; three massless
        // shapes get 2 each.
        const float share = byMass ? mass * shape->getMass() / shapesMass : mass / static_cast<float>(_shapes.size());
        moment += shape->calculateMoment(share);
    }
    // A sum that is zero, negative or not finite becomes an infinite moment, so the body does not
    // turn.
    return moment > 0.0f && std::isfinite(moment) ? moment : PHYSICS_INFINITY;
}

void PhysicsBody::applyState()
{
    if (_world) {
        _world->updateBody(this);
        return;
    }
    applyKind();
    // Joints may already be in a world while this body is not, and they depend on its kind and
    // mass, so they are refreshed too.
    for (PhysicsJoint* joint : _joints) {
        if (joint->getWorld()) {
            joint->getWorld()->updateJoint(joint);
        }
    }
}

void PhysicsBody::applyKind()
{
    // Static wins over infinite mass: the mass counts only when the body is dynamic.
    const cpBodyType type =
        !_dynamic ? CP_BODY_TYPE_STATIC : (std::isinf(_mass) ? CP_BODY_TYPE_KINEMATIC : CP_BODY_TYPE_DYNAMIC);
    if (cpBodyGetType(_cpBody) != type) {
        cpBodySetType(_cpBody, type);
    }
    if (type == CP_BODY_TYPE_DYNAMIC) {
        // The type must be set before this point, because Chipmunk accepts mass and moment only on
        // dynamic bodies.
        cpBodySetMass(_cpBody, _mass);
        cpBodySetMoment(_cpBody, _rotationEnabled ? _moment : INFINITY);
    }
}

void PhysicsBody::removeJoint(PhysicsJoint* joint)
{
    // Removes each entry for the joint; a joint that is not listed changes nothing.
    _joints.erase(std::remove(_joints.begin(), _joints.end(), joint), _joints.end());
}

} // namespace cocos2d
