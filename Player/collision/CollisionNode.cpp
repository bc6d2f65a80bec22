/*
 * Ties an owner node to its detection, keeping the owner retained until destruction.
 */
#include "collision/CollisionNode.h"

#include "base/ccMacros.h"
#include "collision/CollisionDetaction.h"
#include "object/Object.h"

#include <new>

CollisionNode* CollisionNode::create(cocos2d::Node* node, int id)
{
    auto* result = new (std::nothrow) CollisionNode();
    if (!result)
        return nullptr;
    result->_node = node;
    result->_object = dynamic_cast<vexa::Object*>(node);
    CC_SAFE_RETAIN(node);
    result->_id = id;
    result->autorelease();
    return result;
}

void CollisionNode::markStale()
{
    // The flag queues the node once however often its owner moves; without a detection there is no
    // queue to join.
    if (_detaction && !_stale) {
        _stale = true;
        _detaction->addStaleNode(this);
    }
}

CollisionNode::~CollisionNode()
{
    CC_SAFE_RELEASE(_node);
}
