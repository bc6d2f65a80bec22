// GameManager: which shapes of the physics world collide, and the physics parts touching objects.
#include "GameManager.h"

#include "collision/Slope.h"
#include "object/Object.h"
#include "physics/PhysicsBase.h"
#include "physics/PhysicsRopeParts.h"

#include "2d/CCNode.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsContact.h"
#include "physics/CCPhysicsShape.h"
#include "physics/CCPhysicsShapeEdgeSegment.h"

namespace {

constexpr int kObjectGroup = vexa::PhysicsBase::kObjectGroup;
constexpr int kPartGroup = vexa::PhysicsBase::kPartGroup;
constexpr int kRopeGroup = vexa::PhysicsBase::kRopeGroup;
constexpr int kTileGroup = vexa::PhysicsBase::kTileGroup;
constexpr int kSlopeGroup = vexa::PhysicsBase::kSlopeGroup;

cocos2d::Node* ownerOf(const cocos2d::PhysicsShape* shape)
{
    return shape && shape->getBody() ? shape->getBody()->getNode() : nullptr;
}

/** The object whose body this is: the body's node is a child of the object. */
vexa::Object* objectOf(const cocos2d::PhysicsShape* shape)
{
    cocos2d::Node* node = ownerOf(shape);
    return node ? dynamic_cast<vexa::Object*>(node->getParent()) : nullptr;
}

/** The scene layer of an object's body or a physics part's; 0 when the owner is unknown. */
int layerOf(const cocos2d::PhysicsShape* shape)
{
    cocos2d::Node* owner = nullptr;
    return vexa::PhysicsBase::layerOfShape(shape, owner);
}

/**
 * A rope segment touched: it is marked as contacting, and it does not collide with the body it
 * ignores. Two segments collide only when they belong to different ropes.
 */
bool ropeCollides(const cocos2d::PhysicsShape* rope, const cocos2d::PhysicsShape* other)
{
    auto* segment = dynamic_cast<vexa::PhysicsRopeParts*>(ownerOf(rope));
    if (other->getGroup() == kRopeGroup) {
        auto* otherSegment = dynamic_cast<vexa::PhysicsRopeParts*>(ownerOf(other));
        return !segment || !otherSegment || segment->getScenePartsId() != otherSegment->getScenePartsId();
    }
    if (!segment)
        return true;
    segment->setIsContacting(true);
    return segment->getIgnoreBody() != other->getBody();
}

/** The two ends of an edge shape in its owner's parent space; false for any other shape. */
bool edgeEnds(const cocos2d::PhysicsShape* shape, cocos2d::Vec2& a, cocos2d::Vec2& b)
{
    auto* edge = dynamic_cast<const cocos2d::PhysicsShapeEdgeSegment*>(shape);
    cocos2d::Node* node = ownerOf(shape);
    if (!edge || !node)
        return false;
    a = node->getPosition() + edge->getPointA();
    b = node->getPosition() + edge->getPointB();
    return true;
}

/** A tile's box always collides; its one-way edges only with bodies on their left. */
bool tileCollides(const cocos2d::PhysicsShape* tile, const cocos2d::PhysicsShape* other)
{
    cocos2d::Vec2 a, b;
    cocos2d::Node* otherNode = ownerOf(other);
    if (!otherNode || !edgeEnds(tile, a, b))
        return true;
    return GameManager::checkPassTile(a, b, otherNode->getPosition());
}

/** A slope lets bodies through from the sides its data make passable. */
bool slopeCollides(const cocos2d::PhysicsShape* slopeShape, const cocos2d::PhysicsShape* other)
{
    auto* slope = dynamic_cast<vexa::Slope*>(ownerOf(slopeShape));
    cocos2d::Node* otherNode = ownerOf(other);
    cocos2d::Vec2 a, b;
    if (!slope || !otherNode || !edgeEnds(slopeShape, a, b))
        return true;
    return GameManager::checkPassSlope(a, b, slope->getPassableFromUpper(), slope->getPassableFromLower(),
                                       otherNode->getPosition());
}

} // namespace

bool GameManager::checkPassTile(const cocos2d::Vec2& a, const cocos2d::Vec2& b, const cocos2d::Vec2& position)
{
    const cocos2d::Vec2 d = b - a;
    const cocos2d::Vec2 q = position - a;
    return q.y * d.x - q.x * d.y > 0.0f;
}

bool GameManager::checkPassSlope(const cocos2d::Vec2& start, const cocos2d::Vec2& end, bool passableFromUpper,
                                 bool passableFromLower, const cocos2d::Vec2& position)
{
    const cocos2d::Vec2 d = end - start;
    const cocos2d::Vec2 q = position - start;
    const float side = q.y * d.x - q.x * d.y;
    if (side < 0.0f && passableFromLower)
        return false;
    if (side > 0.0f && passableFromUpper)
        return false;
    return true;
}

bool GameManager::onContactBeginCallback(cocos2d::PhysicsContact& contact)
{
    cocos2d::PhysicsShape* shapeA = contact.getShapeA();
    cocos2d::PhysicsShape* shapeB = contact.getShapeB();
    const int a = shapeA->getGroup();
    const int b = shapeB->getGroup();
    if (a > 0 && b > 0) {
        // Objects and parts on different layers never meet; bodies sharing a tag bit never collide.
        const int layerA = layerOf(shapeA);
        const int layerB = layerOf(shapeB);
        if (layerA != 0 && layerB != 0 && layerA != layerB)
            return false;
        if (shapeA->getBody()->getTag() & shapeB->getBody()->getTag())
            return false;
    }
    if (a == kRopeGroup && !ropeCollides(shapeA, shapeB))
        return false;
    if (a != kRopeGroup && b == kRopeGroup && !ropeCollides(shapeB, shapeA))
        return false;
    if (a == kRopeGroup && b == kRopeGroup)
        return true;
    if (a == kTileGroup && b > 0)
        return tileCollides(shapeA, shapeB);
    if (b == kTileGroup && a > 0)
        return tileCollides(shapeB, shapeA);
    if (a == kSlopeGroup && b > 0)
        return slopeCollides(shapeA, shapeB);
    if (b == kSlopeGroup && a > 0)
        return slopeCollides(shapeB, shapeA);
    const auto hit = [&](cocos2d::PhysicsShape* objectShape, cocos2d::PhysicsShape* partShape) {
        vexa::Object* object = objectOf(objectShape);
        if (object && object->getHitPhysicsObjList())
            object->getHitPhysicsObjList()->addObject(
                vexa::Object::HitPhysicsObjData::create(contact.getContactData()->normal, partShape->getBody()));
    };
    if (a == kObjectGroup && b == kPartGroup)
        hit(shapeA, shapeB);
    else if (a == kPartGroup && b == kObjectGroup)
        hit(shapeB, shapeA);
    return true;
}

bool GameManager::onContactPreSolveCallback(cocos2d::PhysicsContact& /*contact*/,
                                            cocos2d::PhysicsContactPreSolve& /*solve*/)
{
    return true;
}

void GameManager::onContactSeparateCallback(cocos2d::PhysicsContact& contact)
{
    cocos2d::PhysicsShape* shapeA = contact.getShapeA();
    cocos2d::PhysicsShape* shapeB = contact.getShapeB();
    const int a = shapeA->getGroup();
    const int b = shapeB->getGroup();
    cocos2d::PhysicsShape* objectShape = a == kObjectGroup && b == kPartGroup ? shapeA
        : a == kPartGroup && b == kObjectGroup                                 ? shapeB
                                                                               : nullptr;
    if (!objectShape)
        return;
    cocos2d::PhysicsBody* part = (objectShape == shapeA ? shapeB : shapeA)->getBody();
    vexa::Object* object = objectOf(objectShape);
    cocos2d::__Array* hits = object ? object->getHitPhysicsObjList() : nullptr;
    for (ssize_t i = hits ? hits->count() - 1 : -1; i >= 0; --i) {
        auto* record = dynamic_cast<vexa::Object::HitPhysicsObjData*>(hits->getObjectAtIndex(i));
        if (record && record->getBody() == part)
            hits->removeObjectAtIndex(i);
    }
}
