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
    if (_list.empty())
        return;
    const size_t room = _list.capacity();
    _list.clear();
    _list.reserve(room);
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
