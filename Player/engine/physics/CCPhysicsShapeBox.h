#pragma once

#include "math/CCGeometry.h"
#include "physics/CCPhysicsShapePolygon.h"

namespace cocos2d {

/** An axis-aligned rectangle in the body's frame, centred on the offset. */
class PhysicsShapeBox : public PhysicsShapePolygon {
public:
    static PhysicsShapeBox* create(const Size& size, const PhysicsMaterial& material = PHYSICSSHAPE_MATERIAL_DEFAULT,
                                   const Vec2& offset = Vec2::ZERO);

    const Size& getSize() const { return _size; }
    Vec2 getOffset() const { return getCenter(); }

private:
    PhysicsShapeBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset);

    Size _size;
};

} // namespace cocos2d
