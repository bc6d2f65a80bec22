// A link's conditions read as alternatives of AND groups: each group is a run of conditions joined
// by CondAnd true, ended by the first one whose CondAnd is false or by the end of the list.
#pragma once

#include "data/EngineTypes.h"
#include "data/ListField.h"

namespace vexa {
namespace data {

namespace conditionGroups {

template <class T>
T* conditionAt(const cocos2d::DictElement* element)
{
    return dynamic_cast<T*>(element->getObject());
}

// The number of conditions in the group that starts at first.
template <class T>
ssize_t runLength(const cocos2d::DictElement* first)
{
    ssize_t length = 0;
    for (const cocos2d::DictElement* element = first; element; element = element->next()) {
        T* condition = conditionAt<T>(element);
        if (!condition)
            continue;
        ++length;
        if (!condition->getCondAnd())
            break;
    }
    return length;
}

template <class T>
ssize_t groupCount(const cocos2d::__Dictionary* conditions)
{
    ssize_t groups = 0;
    bool open = false;
    for (const cocos2d::DictElement* element = conditions->firstElement(); element; element = element->next()) {
        if (T* condition = conditionAt<T>(element)) {
            open = condition->getCondAnd();
            if (!open)
                ++groups;
        }
    }
    return open ? groups + 1 : groups;
}

} // namespace conditionGroups

// A new array of groups (arrays of T) from the conditions of dictionary in order; every array is
// made at its final size.
template <class T>
cocos2d::__Array* groupConditions(const cocos2d::__Dictionary* conditions)
{
    if (!conditions)
        return cocos2d::__Array::create();
    auto* groups = cocos2d::__Array::createWithCapacity(conditionGroups::groupCount<T>(conditions));
    cocos2d::__Array* open = nullptr;
    for (const cocos2d::DictElement* element = conditions->firstElement(); element; element = element->next()) {
        T* condition = conditionGroups::conditionAt<T>(element);
        if (!condition)
            continue;
        if (!open) {
            open = cocos2d::__Array::createWithCapacity(conditionGroups::runLength<T>(element));
            groups->addObject(open);
        }
        open->addObject(condition);
        if (!condition->getCondAnd())
            open = nullptr;
    }
    return groups;
}

// groupConditions into a list field; no conditions leave the groups to be made when asked for.
template <class T>
void groupConditions(const cocos2d::__Dictionary* conditions, ListField<cocos2d::__Array>& groups)
{
    if (!conditions || conditions->count() == 0)
        groups.resetEmpty();
    else
        groups.reset(groupConditions<T>(conditions));
}

} // namespace data
} // namespace vexa
