/*
 * Declares the circular shape, which has no fields of its own and adds radius and offset to the
 * common shape interface.
 */
#pragma once

#include "physics/CCPhysicsShape.h"

namespace cocos2d {

class PhysicsShapeCircle : public PhysicsShape {
public:
    static PhysicsShapeCircle* create(float radius, const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                      const Vec2& offset = Vec2::ZERO);

    float getRadius() const;
    Vec2 getOffset() const;

    float getArea() const override;
    float calculateMoment(float mass) const override;
    // A disc's centroid is its middle, so the offset answers for both.
    Vec2 getCenter() const override { return getOffset(); }

private:
    PhysicsShapeCircle(float radius, const PhysicsMaterial& material, const Vec2& offset);
};

} // namespace cocos2d
