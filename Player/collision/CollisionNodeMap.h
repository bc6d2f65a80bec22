// The cell lists of a broad phase, one per cell, keyed by the order they were inserted in.
#pragma once

#include "base/CCRef.h"
#include "collision/CollisionNodeList.h"

#include <unordered_map>

class CollisionNodeMap : public cocos2d::Ref {
public:
    static CollisionNodeMap* create();
    ~CollisionNodeMap() override;

    // Files the list under the next key and retains it; the key.
    int insert(CollisionNodeList* list);
    // Replaces the list under the key (the old one is released).
    void insert(int key, CollisionNodeList* list);
    CollisionNodeList* at(int key) const;
    bool empty() const { return _lists.empty(); }
    int size() const { return static_cast<int>(_lists.size()); }
    // Empties every list (its nodes released) and keeps the lists.
    void clear();

protected:
    CollisionNodeMap() = default;

private:
    std::unordered_map<int, CollisionNodeList*> _lists;
    int _counter = 0;
};
