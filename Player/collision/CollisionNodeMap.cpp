/*
 * Keeps node lists by integer key, holding one reference to each until it is replaced or the map
 * is destroyed.
 */
#include "collision/CollisionNodeMap.h"

#include <new>

CollisionNodeMap* CollisionNodeMap::create()
{
    auto* result = new (std::nothrow) CollisionNodeMap();
    if (result)
        result->autorelease();
    return result;
}

CollisionNodeMap::~CollisionNodeMap()
{
    for (auto& entry : _lists)
        entry.second->release();
}

int CollisionNodeMap::insert(CollisionNodeList* list)
{
    const int key = _counter++;
    insert(key, list);
    return key;
}

void CollisionNodeMap::insert(int key, CollisionNodeList* list)
{
    if (!list)
        return;
    // Retaining before the old list is released lets the same list be put back under its key
    // without being destroyed.
    list->retain();
    auto it = _lists.find(key);
    if (it != _lists.end()) {
        it->second->release();
        it->second = list;
    } else {
        _lists.emplace(key, list);
    }
}

CollisionNodeList* CollisionNodeMap::at(int key) const
{
    const auto it = _lists.find(key);
    return it == _lists.end() ? nullptr : it->second;
}

// Empties the lists but keeps them under their keys, so pointers from at() stay valid.
void CollisionNodeMap::clear()
{
    for (auto& entry : _lists)
        entry.second->clear();
}
