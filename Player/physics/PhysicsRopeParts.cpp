/*
 * Builds one rope segment and pulls it towards its neighbours. After init the segment has a width
 * but no height and no body; addContentSizeH supplies both, and reArangeMass needs that body to
 * set the mass by index. Each update damps the segment's own movement and then shifts the nodes on
 * both sides of its limit joints to narrow the gaps between their anchors. OldPos carries the
 * position from one update to the next.
 */
#include "physics/PhysicsRopeParts.h"

#include "object/Object.h"

#include "2d/CCDrawNode.h"
#include "physics/CCPhysicsJointLimit.h"

#include <cmath>
#include <new>

namespace vexa {

namespace {

// A side of a joint the relaxation may move: a dynamic body, on an object only when physics moves it.
bool movableByRelaxation(cocos2d::PhysicsBody* body)
{
    // The body must have a node, as it is dereferenced below; update checks this before it calls.
    if (!body->isDynamic())
        return false;
    // A node with no parent, or with a parent that is no Object, gives null here and counts as
    // movable.
    auto* object = dynamic_cast<Object*>(body->getNode()->getParent());
    if (!object)
        return true;
    // An object without a definition or without a physics setting counts as fixed.
    data::ObjectData* definition = object->getObjectData();
    data::ObjectPhysicsSettingData* setting = definition ? definition->getPhysicsSetting() : nullptr;
    return setting && setting->getPhysicsAffected();
}

} // namespace

PhysicsRopeParts* PhysicsRopeParts::create(data::PhysicsPartData* part, data::SceneData* sceneData, int layerId,
                                           int idx)
{
    auto* result = new (std::nothrow) PhysicsRopeParts();
    if (result && result->init(part, sceneData, layerId, idx)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool PhysicsRopeParts::init(data::PhysicsPartData* part, data::SceneData* /*sceneData*/, int layerId, int idx)
{
    auto* record = recordOf<data::PhysicsRopeData>(part);
    if (!record)
        return false;
    setIdx(idx);
    initPart(part, "RopeParts_" + std::to_string(idx), layerId);
    setPhysicsData(record);
    setContentSize(cocos2d::Size(static_cast<float>(record->getWidth()), 0.0f));
    return true;
}

void PhysicsRopeParts::clear()
{
    PhysicsBase::clear();
    setPhysicsData(nullptr);
    setIgnoreBody(nullptr);
}

// Adds to the present height: a length of 20 makes a fresh segment 28 high, and a second such call
// makes it 56. The body is built anew from the whole size each time.
void PhysicsRopeParts::addContentSizeH(float length)
{
    const cocos2d::Size size(getContentSize().width, getContentSize().height + length + 8.0f);
    setContentSize(size);
    drawVisual(getPhysicsData(), filledRectangle(size), cocos2d::Vec2::ZERO, "img/rope_tex.png");
    cocos2d::PhysicsBody* body = cocos2d::PhysicsBody::createBox(size, cocos2d::PhysicsMaterial(1.0f, 0.0f, 0.5f));
    if (!body)
        return;
    // A width of zero counts as 1, so that it does not bring the mass down to zero.
    const float w = size.width > 0.0f ? size.width : 1.0f;
    const float h = size.height;
    body->setMass(h * w * 1.0f * 0.1f);
    // Set after the mass, which it reads back. A segment 10 wide and 28 high gets mass 28 and
    // moment (784 + 100) * 28 / 3 = 8250.7.
    body->setMoment((h * h + w * w) * body->getMass() / 3.0f);
    body->setAngularVelocityLimit(1.0f);
    attachBody(body, kRopeGroup, getPhysicsData());
}

void PhysicsRopeParts::reArangeMass()
{
    cocos2d::PhysicsBody* body = getPhysicsBody();
    if (!body || !getPhysicsData())
        return;
    cocos2d::__Array* points = getPhysicsData()->getPointList();
    const int n = points ? static_cast<int>(points->count()) : 0;
    // Index 0 shares the divisor of index 1, which avoids a division by zero.
    const int d = getIdx() > 0 ? getIdx() : 1;
    // Whole-number division: with 5 points q is 6 for indexes 0 and 1, 3 for index 2, 2 for index
    // 3, 1 for 4 to 6 and 0 from 7 on. At 0 the mass stays as it was, and only the moment is
    // worked out again.
    const int q = (n + 1) / d;
    const cocos2d::Size size = getContentSize();
    if (q != 0)
        body->setMass(static_cast<float>(q) * size.width * size.height);
    body->setMoment((size.height * size.height + size.width * size.width) * body->getMass() / 3.0f);
}

void PhysicsRopeParts::update(float /*seconds*/)
{
    // The copy is walked: moving nodes may change the body's joints.
    const std::vector<cocos2d::PhysicsJoint*> joints =
        getPhysicsBody() ? getPhysicsBody()->getJoints() : std::vector<cocos2d::PhysicsJoint*>();
    // Keeps half of the movement since the last update: from 0 to 10 becomes 5.
    setPosition(getOldPos() + (getPosition() - getOldPos()) * 0.5f);
    for (cocos2d::PhysicsJoint* joint : joints) {
        auto* limit = dynamic_cast<cocos2d::PhysicsJointLimit*>(joint);
        if (!limit || !limit->getBodyA() || !limit->getBodyB())
            continue;
        cocos2d::PhysicsBody* a = limit->getBodyA();
        cocos2d::PhysicsBody* b = limit->getBodyB();
        cocos2d::Node* nodeA = a->getNode();
        cocos2d::Node* nodeB = b->getNode();
        if (!nodeA || !nodeB)
            continue;
        const bool moveA = movableByRelaxation(a);
        const bool moveB = movableByRelaxation(b);
        // Anchors lie in the bodies' own frames: a turned body holds its end turned, moved or not.
        const cocos2d::Vec2 anchorA = turnedWithNode(limit->getAnchr1(), nodeA);
        const cocos2d::Vec2 anchorB = turnedWithNode(limit->getAnchr2(), nodeB);
        cocos2d::Vec2 pA = nodeA->getPosition() + anchorA;
        cocos2d::Vec2 pB = nodeB->getPosition() + anchorB;
        const cocos2d::Vec2 d = pB - pA;
        // Coinciding anchors end the frame's relaxation.
        if (d.length() == 0.0f)
            return;
        // Each movable side goes half the gap. With a gap of 8, two movable sides meet in the
        // middle, while a single one leaves 4 for later updates.
        if (moveA)
            pA += d * 0.5f;
        if (moveB)
            pB -= d * 0.5f;
        // Taking the anchor off again turns the anchor point back into a node position, so a side
        // that may not move gets its own position back. Later joints in the list start from the
        // positions set here.
        nodeA->setPosition(pA - anchorA);
        nodeB->setPosition(pB - anchorB);
    }
    // Stored after the loop, so the next halving measures from where the joints left the segment.
    setOldPos(getPosition());
}

} // namespace vexa
