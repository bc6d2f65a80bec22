/*
 * Shows a spring joint as a textured strip and makes no body of its own. init keeps the record and
 * the joint, setUp gives the strip its length, and update then moves, turns and scales it to span
 * the joint's anchors. The joint also decides how long the node stays: once it is destroyed, the
 * next update takes the node out of its parent.
 */
#include "physics/PhysicsSpring.h"

#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsJointSpring.h"

#include <new>

namespace vexa {

PhysicsSpring* PhysicsSpring::create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId,
                                     cocos2d::PhysicsJointSpring* joint)
{
    auto* result = new (std::nothrow) PhysicsSpring();
    if (result && result->init(part, sceneData, layerId, joint)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool PhysicsSpring::init(data::PhysicsPartData* part, data::SceneData* /*sceneData*/, int layerId,
                         cocos2d::PhysicsJointSpring* joint)
{
    // The layer always passes a spring record; anything else makes no spring.
    auto* record = part ? dynamic_cast<data::PhysicsSpringData*>(part->getPhysicsData()) : nullptr;
    if (!record)
        return false;
    initPart(part, "Spring", layerId);
    setPhysicsData(record);
    _joint.reset(joint);
    setPosition(cocos2d::Vec2::ZERO);
    setContentSize(cocos2d::Size(static_cast<float>(record->getWidth()), 0.0f));
    return true;
}

PhysicsSpring::~PhysicsSpring() = default;

// The length set here is the divisor of the stretch in update; until this call the height is zero
// and the scale stays untouched.
void PhysicsSpring::setUp(float length)
{
    setContentSize(cocos2d::Size(getContentSize().width, length));
    drawVisual(getPhysicsData(), filledRectangle(getContentSize()), cocos2d::Vec2::ZERO, "img/spring_tex.png");
}

void PhysicsSpring::clear()
{
    PhysicsBase::clear();
    setPhysicsData(nullptr);
    _joint.reset(nullptr);
}

void PhysicsSpring::update(float /*seconds*/)
{
    cocos2d::PhysicsJointSpring* joint = _joint.get();
    if (!joint)
        return;
    // Tested before the visibility check below, so an invisible spring leaves with its joint too.
    if (joint->isDestroyed()) {
        _joint.reset(nullptr);
        // The parent may hold the last reference, so no member may be touched after this call.
        removeFromParent();
        return;
    }
    cocos2d::PhysicsBody* a = joint->getBodyA();
    cocos2d::PhysicsBody* b = joint->getBodyB();
    if (!getPhysicsData() || getPhysicsData()->getInvisible() || !a || !b || !a->getNode() || !b->getNode())
        return;
    const cocos2d::Vec2 pA = a->getNode()->getPosition() + turnedWithNode(joint->getAnchr1(), a->getNode());
    const cocos2d::Vec2 pB = b->getNode()->getPosition() + turnedWithNode(joint->getAnchr2(), b->getNode());
    // With anchors at (0, 0) and (0, 150) and a drawn length of 100, the node sits at (0, 75) and
    // its Y scale becomes 1.5.
    setPosition((pA + pB) * 0.5f);
    setRotationFromTwoVec(pA, pB);
    // A spring drawn with no length keeps its scale: there is nothing to stretch.
    if (getContentSize().height > 0.0f)
        setScaleY((pB - pA).length() / getContentSize().height);
}

} // namespace vexa
