#pragma once

#include "physics/CCPhysicsShape.h"

namespace cocos2d {

/** A convex polygon: the convex hull of the points it was made from. */
class PhysicsShapePolygon : public PhysicsShape {
public:
    /** Null with fewer than three points. */
    static PhysicsShapePolygon* create(const Vec2* points, int count,
                                       const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                       const Vec2& offset = Vec2::ZERO);

    /** Corners of the hull, counter-clockwise, in the body's frame. */
    int getPointsCount() const;
    Vec2 getPoint(int index) const;

    float getArea() const override;
    float calculateMoment(float mass) const override;
    Vec2 getCenter() const override;

protected:
    PhysicsShapePolygon(Type type, cpShape* shape, const PhysicsMaterial& material);
};

} // namespace cocos2d
