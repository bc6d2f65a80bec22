/*
 * Wraps a Chipmunk segment with rounded ends. Both end points and the border are kept in the
 * Chipmunk shape and read back when the moment or centre is asked for.
 */
#include "physics/CCPhysicsShapeEdgeSegment.h"

#include "physics/CCPhysicsHelper.h"

#include <new>

namespace cocos2d {

PhysicsShapeEdgeSegment* PhysicsShapeEdgeSegment::create(const Vec2& a, const Vec2& b,
                                                         const PhysicsMaterial& material, float border)
{
    auto* shape = new (std::nothrow) PhysicsShapeEdgeSegment(a, b, material, border);
    if (shape) {
        shape->autorelease();
    }
    return shape;
}

PhysicsShapeEdgeSegment::PhysicsShapeEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material,
                                                 float border)
    : PhysicsShape(Type::EDGESEGMENT, cpSegmentShapeNew(nullptr, physics::toCp(a), physics::toCp(b), border), material)
{
}

Vec2 PhysicsShapeEdgeSegment::getPointA() const
{
    return physics::toVec2(cpSegmentShapeGetA(getCPShape()));
}

Vec2 PhysicsShapeEdgeSegment::getPointB() const
{
    return physics::toVec2(cpSegmentShapeGetB(getCPShape()));
}

float PhysicsShapeEdgeSegment::calculateMoment(float mass) const
{
    // The segment counts as a bar lengthened by its border at both ends: mass 3 from (-5, 0) to
    // (5, 0) with border 1 gives 3 × (12² + 4) / 12 = 37.
    const cpShape* shape = getCPShape();
    return static_cast<float>(
        cpMomentForSegment(mass, cpSegmentShapeGetA(shape), cpSegmentShapeGetB(shape), cpSegmentShapeGetRadius(shape)));
}

Vec2 PhysicsShapeEdgeSegment::getCenter() const
{
    // The border widens both ends alike, so it does not shift the midpoint.
    return (getPointA() + getPointB()) * 0.5f;
}

} // namespace cocos2d
