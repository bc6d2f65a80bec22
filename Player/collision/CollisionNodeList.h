// The nodes of one broad-phase cell, or of the whole broad phase; each element is retained.
#pragma once

#include "base/CCRef.h"
#include "base/CCVector.h"
#include "collision/CollisionNode.h"

class CollisionNodeList : public cocos2d::Ref {
public:
    static CollisionNodeList* create();

    cocos2d::Vector<CollisionNode*>& getList() { return _list; }
    const cocos2d::Vector<CollisionNode*>& getList() const { return _list; }
    ssize_t size() const { return _list.size(); }
    CollisionNode* at(ssize_t index) const { return _list.at(index); }
    bool contains(CollisionNode* node) const { return _list.contains(node); }
    void pushBack(CollisionNode* node) { _list.pushBack(node); }
    // Empties the list and keeps room for as many nodes: the cells are filled again every tick.
    void clear();
    // Removes the first equal element; nothing when absent.
    void removeCollisionNode(CollisionNode* node);
    // Removes the first element that belongs to the node.
    void removeCollisionNode(cocos2d::Node* owner);

protected:
    CollisionNodeList() = default;

private:
    cocos2d::Vector<CollisionNode*> _list;
};
