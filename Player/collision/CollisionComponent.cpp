/*
 * Ties a collision node's life to its owner's time in the scene. onEnter creates the node, holds
 * it and files it in the broad phase; onExit undoes this in reverse and drops the node, so that
 * entering again makes a new one.
 */
#include "collision/CollisionComponent.h"

#include "base/ccMacros.h"
#include "object/Object.h"

#include <new>
#include <string>

CollisionComponent* CollisionComponent::create(CollisionDetaction* detaction, int id)
{
    auto* result = new (std::nothrow) CollisionComponent();
    if (!result)
        return nullptr;
    result->setName("CollisionComponent" + std::to_string(id));
    if (!result->init(detaction, id)) {
        delete result;
        return nullptr;
    }
    result->autorelease();
    return result;
}

CollisionComponent::~CollisionComponent()
{
    CC_SAFE_RELEASE(_collisionNode);
    CC_SAFE_RELEASE(_detaction);
}

bool CollisionComponent::init(CollisionDetaction* detaction, int id)
{
    if (!cocos2d::Component::init())
        return false;
    // Retaining before releasing keeps the broad phase alive if the same one is passed again.
    CC_SAFE_RETAIN(detaction);
    CC_SAFE_RELEASE(_detaction);
    _detaction = detaction;
    _id = id;
    return true;
}

void CollisionComponent::onEnter()
{
    cocos2d::Component::onEnter();
    // A node left from an earlier enter is kept, so the owner is not filed twice.
    if (_collisionNode || !_owner)
        return;
    _collisionNode = CollisionNode::create(_owner, _id);
    if (!_collisionNode)
        return;
    _collisionNode->retain();
    if (_detaction)
        _detaction->addCollisionNode(_collisionNode);
    // The wall broad phase hears of its object's moves through the object.
    if (auto* object = _id == kWallId ? dynamic_cast<vexa::Object*>(_owner) : nullptr)
        object->setWallCollisionNode(_collisionNode);
}

void CollisionComponent::onExit()
{
    cocos2d::Component::onExit();
    if (!_collisionNode)
        return;
    auto* object = dynamic_cast<vexa::Object*>(_owner);
    // Cleared only if it is still this component's node; another one may have taken its place.
    if (object && object->getWallCollisionNode() == _collisionNode)
        object->setWallCollisionNode(nullptr);
    // A count of 1 means that only this component still holds the node, so no list is left to take
    // it from.
    if (_detaction && _collisionNode->getReferenceCount() > 1)
        _detaction->removeCollisionNode(_collisionNode);
    CC_SAFE_RELEASE_NULL(_collisionNode);
}
