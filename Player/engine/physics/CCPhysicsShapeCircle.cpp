/*
 * Wraps a Chipmunk circle. Radius and offset live in the Chipmunk shape alone, so the getters,
 * area and moment read them back from there.
 */
#include "physics/CCPhysicsShapeCircle.h"

#include "physics/CCPhysicsHelper.h"

#include <new>

namespace cocos2d {

PhysicsShapeCircle* PhysicsShapeCircle::create(float radius, const PhysicsMaterial& material, const Vec2& offset)
{
    auto* shape = new (std::nothrow) PhysicsShapeCircle(radius, material, offset);
    if (shape) {
        shape->autorelease();
    }
    return shape;
}

PhysicsShapeCircle::PhysicsShapeCircle(float radius, const PhysicsMaterial& material, const Vec2& offset)
    : PhysicsShape(Type::CIRCLE, cpCircleShapeNew(nullptr, radius, physics::toCp(offset)), material)
{
}

float PhysicsShapeCircle::getRadius() const
{
    return static_cast<float>(cpCircleShapeGetRadius(getCPShape()));
}

Vec2 PhysicsShapeCircle::getOffset() const
{
    return physics::toVec2(cpCircleShapeGetOffset(getCPShape()));
}

float PhysicsShapeCircle::getArea() const
{
    // An inner radius of 0 turns the ring formula into a full disc: radius 10 gives about 314.16.
    return static_cast<float>(cpAreaForCircle(0.0, cpCircleShapeGetRadius(getCPShape())));
}

float PhysicsShapeCircle::calculateMoment(float mass) const
{
    // Works out mass × (radius² / 2 + offset²): mass 2, radius 10 and offset (3, 4) give 2 × (50 +
    // 25) = 150.
    return static_cast<float>(
        cpMomentForCircle(mass, 0.0, cpCircleShapeGetRadius(getCPShape()), cpCircleShapeGetOffset(getCPShape())));
}

} // namespace cocos2d
