#include "collision/CollisionNode.h"

#include "base/ccMacros.h"

#include <new>

CollisionNode* CollisionNode::create(cocos2d::Node* node, int id)
{
    auto* result = new (std::nothrow) CollisionNode();
    if (!result)
        return nullptr;
    result->_node = node;
    CC_SAFE_RETAIN(node);
    result->_id = id;
    result->autorelease();
    return result;
}

CollisionNode::~CollisionNode()
{
    CC_SAFE_RELEASE(_node);
}
