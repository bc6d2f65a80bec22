#pragma once

#include "physics/CCPhysicsShape.h"

namespace cocos2d {

/** A line from A to B in the body's frame, thickened by the border on every side. */
class PhysicsShapeEdgeSegment : public PhysicsShape {
public:
    static PhysicsShapeEdgeSegment* create(const Vec2& a, const Vec2& b,
                                           const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                           float border = 1.0f);

    Vec2 getPointA() const;
    Vec2 getPointB() const;

    float getArea() const override { return 0.0f; }
    float calculateMoment(float mass) const override;
    Vec2 getCenter() const override;

private:
    PhysicsShapeEdgeSegment(const Vec2& a, const Vec2& b, const PhysicsMaterial& material, float border);
};

} // namespace cocos2d
