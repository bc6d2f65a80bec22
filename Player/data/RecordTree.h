// Lookups through the folder trees of listed records (a folder holds children of its own class).
#pragma once

#include "data/RecordLists.h"

#include <cstring>

namespace vexa {
namespace data {

// Depth first in dictionary order: each record is tested before its children.
template <class T, class Match>
T* findInTree(const cocos2d::__Dictionary* list, const Match& match)
{
    T* found = nullptr;
    forEachEntry(list, [&](cocos2d::Ref* entry, int) {
        auto* record = dynamic_cast<T*>(entry);
        if (!record)
            return true;
        if (match(*record))
            found = record;
        else
            found = findInTree<T>(record->getChildren(), match);
        return found == nullptr;
    });
    return found;
}

template <class T>
T* findById(const cocos2d::__Dictionary* list, int id)
{
    return findInTree<T>(list, [id](const T& record) { return static_cast<int>(record.getId()) == id; });
}

template <class T>
T* findByName(const cocos2d::__Dictionary* list, const char* name)
{
    if (!name)
        return nullptr;
    return findInTree<T>(list, [name](const T& record) { return std::strcmp(record.getName(), name) == 0; });
}

// The list that holds the record with that id and the key it is kept under, searching folders
// depth first; null when no list holds it.
template <class T>
cocos2d::__Dictionary* listHolding(cocos2d::__Dictionary* list, int id, int& key)
{
    cocos2d::__Dictionary* found = nullptr;
    forEachEntry(list, [&](cocos2d::Ref* entry, int entryKey) {
        auto* record = dynamic_cast<T*>(entry);
        if (!record)
            return true;
        if (static_cast<int>(record->getId()) == id) {
            found = list;
            key = entryKey;
        } else {
            found = listHolding<T>(record->getChildren(), id, key);
        }
        return found == nullptr;
    });
    return found;
}

// Appends every record that is not a folder, a folder's children where the folder stands.
template <class T>
void appendLeaves(const cocos2d::__Dictionary* list, cocos2d::__Array* out)
{
    forEachEntry(list, [out](cocos2d::Ref* entry, int) {
        auto* record = dynamic_cast<T*>(entry);
        if (!record)
            return true;
        appendLeaves<T>(record->getChildren(), out);
        if (!record->getFolder())
            out->addObject(record);
        return true;
    });
}

template <class T>
cocos2d::__Array* leavesOf(const cocos2d::__Dictionary* list)
{
    auto* result = cocos2d::__Array::create();
    appendLeaves<T>(list, result);
    return result;
}

} // namespace data
} // namespace vexa
