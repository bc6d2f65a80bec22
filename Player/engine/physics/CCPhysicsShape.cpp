/*
 * Owns one Chipmunk shape and keeps its surface values in step with _material. The Chipmunk
 * shape's user data points back here, which is how fromCPShape finds the wrapper. Density is not
 * given to Chipmunk; it feeds getMass, and a change makes the owning body recompute its mass and
 * moment. Filter values are read from that body too.
 */
#include "physics/CCPhysicsShape.h"

#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsHelper.h"

namespace cocos2d {

PhysicsShape::PhysicsShape(Type type, cpShape* shape, const PhysicsMaterial& material)
    : _type(type), _cpShape(shape), _material(material)
{
    cpShapeSetUserData(_cpShape, this);
    cpShapeSetElasticity(_cpShape, material.restitution);
    cpShapeSetFriction(_cpShape, material.friction);
}

PhysicsShape::~PhysicsShape()
{
    // cpShapeFree does not take the shape out of a space, so it must have left by now.
    cpShapeFree(_cpShape);
}

PhysicsShape* PhysicsShape::fromCPShape(const cpShape* shape)
{
    return static_cast<PhysicsShape*>(cpShapeGetUserData(shape));
}

void PhysicsShape::setMaterial(const PhysicsMaterial& material)
{
    // Compared before _material is overwritten, or the change would go unnoticed.
    const bool densityChanged = material.density != _material.density;
    _material = material;
    cpShapeSetElasticity(_cpShape, material.restitution);
    cpShapeSetFriction(_cpShape, material.friction);
    if (densityChanged) {
        notifyMassChanged();
    }
}

void PhysicsShape::setDensity(float density)
{
    // Changes a copy and goes through setMaterial, so the mass update there is not bypassed.
    PhysicsMaterial material = _material;
    material.density = density;
    setMaterial(material);
}

void PhysicsShape::setRestitution(float restitution)
{
    PhysicsMaterial material = _material;
    material.restitution = restitution;
    setMaterial(material);
}

void PhysicsShape::setFriction(float friction)
{
    PhysicsMaterial material = _material;
    material.friction = friction;
    setMaterial(material);
}

float PhysicsShape::getMass() const
{
    const float area = getArea();
    // An infinite density over no area is still no mass.
    return area > 0.0f ? _material.density * area : 0.0f;
}

int PhysicsShape::getGroup() const
{
    // Zero stands for no body; the masks below do likewise, although a body's own category and
    // collision masks default to all bits.
    return _body ? _body->getGroup() : 0;
}

int PhysicsShape::getCategoryBitmask() const
{
    return _body ? _body->getCategoryBitmask() : 0;
}

int PhysicsShape::getCollisionBitmask() const
{
    return _body ? _body->getCollisionBitmask() : 0;
}

int PhysicsShape::getContactTestBitmask() const
{
    return _body ? _body->getContactTestBitmask() : 0;
}

bool PhysicsShape::containsPoint(const Vec2& point) const
{
    if (!_body) {
        return false;
    }
    // The node may have moved since the last step, and a shape outside a space is never placed.
    _body->syncFromNode();
    const cpBody* body = _body->getCPBody();
    // The point query uses the placement cached in the shape, so that is refreshed first.
    cpShapeUpdate(_cpShape, cpTransformRigid(cpBodyGetPosition(body), cpBodyGetAngle(body)));
    // The distance is negative inside and zero on the outline, so the outline counts as contained.
    return cpShapePointQuery(_cpShape, physics::toCp(point), nullptr) <= 0.0;
}

void PhysicsShape::setBody(PhysicsBody* body)
{
    _body = body;
    // Chipmunk asserts that the shape is not active in a space when its body changes.
    cpShapeSetBody(_cpShape, body ? body->getCPBody() : nullptr);
}

void PhysicsShape::notifyMassChanged()
{
    if (_body) {
        _body->updateMassAndMoment();
    }
}

} // namespace cocos2d
