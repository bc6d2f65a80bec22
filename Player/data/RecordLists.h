// Helpers for the engine containers that hold records: keyed entries in insertion order,
// typed lookups that answer null for a missing key, an index out of range or another class.
#pragma once

#include "data/EngineTypes.h"

#include <typeinfo>

namespace vexa {
namespace data {

// Stores entry under key; an entry already under key is dropped and the new one goes last.
void putEntry(cocos2d::__Dictionary* dictionary, cocos2d::Ref* entry, int key);

// For a new record just stored in a list: the list's reference becomes the only one, so the
// record never waits in the autorelease pool (a project read makes tens of thousands).
void keepOnlyInList(cocos2d::Ref* record);

// Visits the entries in insertion order until visit(entry, key) answers false; answers whether it
// ran to the end. A template: the look-ups of an action change call it many times.
template <class Visit>
bool forEachEntry(const cocos2d::__Dictionary* dictionary, const Visit& visit)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(const_cast<cocos2d::__Dictionary*>(dictionary), element)
    {
        if (!visit(element->getObject(), static_cast<int>(element->getIntKey())))
            return false;
    }
    return true;
}

int entryCount(const cocos2d::__Dictionary* dictionary);
int elementCount(const cocos2d::__Array* array);

cocos2d::Ref* entryAt(const cocos2d::__Dictionary* dictionary, int key);
cocos2d::Ref* elementAt(const cocos2d::__Array* array, int index);

// The object as T, or null: one of exactly class T, the usual case, is told by its type alone
// without searching the class tree (hot look-ups run every tick for every object).
template <class T>
T* refAs(cocos2d::Ref* object)
{
    if (object && typeid(*object) == typeid(T))
        return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
}

template <class T>
T* entryAs(const cocos2d::__Dictionary* dictionary, int key)
{
    return refAs<T>(entryAt(dictionary, key));
}

template <class T>
T* elementAs(const cocos2d::__Array* array, int index)
{
    return refAs<T>(elementAt(array, index));
}

// The integer held at index of an array of __Integer; fallback when there is none.
int integerAt(const cocos2d::__Array* array, int index, int fallback);

} // namespace data
} // namespace vexa
