/*
 * Makes a rectangle as a four-cornered Chipmunk polygon and hands it to the polygon base class,
 * which then answers for corners, area, moment and centre.
 */
#include "physics/CCPhysicsShapeBox.h"

#include "physics/CCPhysicsHelper.h"

#include <new>

namespace cocos2d {

namespace {

cpShape* newBox(const Size& size, const Vec2& offset)
{
    // A size of 40 × 20 at offset (10, 0) gives a box from (-10, -10) to (30, 10).
    const cpFloat halfWidth = size.width * 0.5;
    const cpFloat halfHeight = size.height * 0.5;
    return cpBoxShapeNew2(nullptr,
                          cpBBNew(offset.x - halfWidth, offset.y - halfHeight, offset.x + halfWidth,
                                  offset.y + halfHeight),
                          0.0);
}

} // namespace

PhysicsShapeBox* PhysicsShapeBox::create(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
{
    auto* shape = new (std::nothrow) PhysicsShapeBox(size, material, offset);
    if (shape) {
        shape->autorelease();
    }
    return shape;
}

PhysicsShapeBox::PhysicsShapeBox(const Size& size, const PhysicsMaterial& material, const Vec2& offset)
    : PhysicsShapePolygon(Type::BOX, newBox(size, offset), material), _size(size)
{
}

} // namespace cocos2d
