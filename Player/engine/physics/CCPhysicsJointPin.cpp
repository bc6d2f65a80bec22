/*
 * Wraps Chipmunk's pivot joint; the world-point overload converts its point and hands over to the
 * anchor overload.
 */
#include "physics/CCPhysicsJointPin.h"

#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsHelper.h"

#include <new>

namespace cocos2d {

PhysicsJointPin* PhysicsJointPin::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& pivot)
{
    if (!canJoin(a, b)) {
        return nullptr;
    }
    // Both anchors name the same world point: for unturned bodies at (0, 0) and (30, 0), pivot
    // (10, 0) gives (10, 0) and (-20, 0).
    return construct(a, b, a->world2Local(pivot), b->world2Local(pivot));
}

PhysicsJointPin* PhysicsJointPin::construct(PhysicsBody* a, PhysicsBody* b, const Vec2& anchr1, const Vec2& anchr2)
{
    if (!canJoin(a, b)) {
        return nullptr;
    }
    auto* joint = new (std::nothrow) PhysicsJointPin();
    if (!joint) {
        return nullptr;
    }
    joint->init(a, b,
                cpPivotJointNew2(a->getCPBody(), b->getCPBody(), physics::toCp(anchr1), physics::toCp(anchr2)));
    joint->autorelease();
    return joint;
}

} // namespace cocos2d
