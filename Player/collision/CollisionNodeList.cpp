#include "collision/CollisionNodeList.h"

#include <algorithm>
#include <new>

CollisionNodeList* CollisionNodeList::create()
{
    auto* result = new (std::nothrow) CollisionNodeList();
    if (result)
        result->autorelease();
    return result;
}

void CollisionNodeList::clear()
{
    // Taken off one by one, so that the block stays: a new one asked for while the heap holds
    // many small freed records makes it sort them all first.
    while (!_list.empty())
        _list.popBack();
}

void CollisionNodeList::removeCollisionNode(CollisionNode* node)
{
    const auto it = std::find(_list.begin(), _list.end(), node);
    if (it != _list.end())
        _list.erase(it);
}

void CollisionNodeList::removeCollisionNode(cocos2d::Node* owner)
{
    const auto it = std::find_if(_list.begin(), _list.end(),
                                 [owner](CollisionNode* node) { return node->getNode() == owner; });
    if (it != _list.end())
        _list.erase(it);
}
