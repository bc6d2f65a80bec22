/*
 * Turns a list of points into a Chipmunk polygon and computes area, moment and centroid from the
 * corners Chipmunk kept. These calculations fetch the corners anew on every call, so nothing is
 * cached that could go stale.
 */
#include "physics/CCPhysicsShapePolygon.h"

#include "physics/CCPhysicsHelper.h"

#include <new>
#include <vector>

namespace cocos2d {

namespace {

// Copies the corners into an array, the form Chipmunk's polygon formulas take. They are in the
// body's frame, with the offset already added.
std::vector<cpVect> cornersOf(const cpShape* shape)
{
    std::vector<cpVect> corners(static_cast<size_t>(cpPolyShapeGetCount(shape)));
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = cpPolyShapeGetVert(shape, static_cast<int>(i));
    }
    return corners;
}

} // namespace

PhysicsShapePolygon* PhysicsShapePolygon::create(const Vec2* points, int count, const PhysicsMaterial& material,
                                                 const Vec2& offset)
{
    // Tested before the cast to size_t below, which would turn a negative count into a huge one.
    if (!points || count < 3) {
        return nullptr;
    }
    std::vector<cpVect> corners(static_cast<size_t>(count));
    for (size_t i = 0; i < corners.size(); ++i) {
        corners[i] = physics::toCp(points[i]);
    }
    // Chipmunk moves the points by the offset, then keeps only their hull: a square's four corners
    // plus its middle leave four corners, so indices need not match those of the input.
    cpShape* polygon = cpPolyShapeNew(nullptr, count, corners.data(), cpTransformTranslate(physics::toCp(offset)), 0.0);
    auto* shape = new (std::nothrow) PhysicsShapePolygon(Type::POLYGON, polygon, material);
    if (shape) {
        shape->autorelease();
    }
    return shape;
}

PhysicsShapePolygon::PhysicsShapePolygon(Type type, cpShape* shape, const PhysicsMaterial& material)
    : PhysicsShape(type, shape, material)
{
}

int PhysicsShapePolygon::getPointsCount() const
{
    return cpPolyShapeGetCount(getCPShape());
}

Vec2 PhysicsShapePolygon::getPoint(int index) const
{
    return physics::toVec2(cpPolyShapeGetVert(getCPShape(), index));
}

float PhysicsShapePolygon::getArea() const
{
    const std::vector<cpVect> corners = cornersOf(getCPShape());
    return static_cast<float>(cpAreaForPoly(static_cast<int>(corners.size()), corners.data(), 0.0));
}

// A flat polygon (a box of no width) has no area; Chipmunk's formulas divide by it.
float PhysicsShapePolygon::calculateMoment(float mass) const
{
    const std::vector<cpVect> corners = cornersOf(getCPShape());
    const int count = static_cast<int>(corners.size());
    if (cpAreaForPoly(count, corners.data(), 0.0) <= 0.0) {
        return 0.0f;
    }
    // The corners carry the offset already; passing it again instead of cpvzero would count it
    // twice.
    return static_cast<float>(cpMomentForPoly(mass, count, corners.data(), cpvzero, 0.0));
}

Vec2 PhysicsShapePolygon::getCenter() const
{
    const std::vector<cpVect> corners = cornersOf(getCPShape());
    const int count = static_cast<int>(corners.size());
    if (cpAreaForPoly(count, corners.data(), 0.0) > 0.0) {
        return physics::toVec2(cpCentroidForPoly(count, corners.data()));
    }
    // Without area the centroid formula would divide by zero, so the corners' average stands in: a
    // box of no width and height 20 at offset (5, 0) sums to (20, 0), and a quarter of that is (5,
    // 0).
    cpVect sum = cpvzero;
    for (const cpVect& corner : corners) {
        sum = cpvadd(sum, corner);
    }
    return physics::toVec2(cpvmult(sum, 1.0 / count));
}

} // namespace cocos2d
