// A link's conditions read as alternatives of AND groups: each group is a run of conditions joined
// by CondAnd true, ended by the first one whose CondAnd is false or by the end of the list.
#pragma once

#include "data/EngineTypes.h"
#include "data/ListField.h"

#include <vector>

namespace vexa {
namespace data {

// A new array of groups (arrays of T) from the conditions of dictionary in order; every array is
// made at its final size.
template <class T>
cocos2d::__Array* groupConditions(const cocos2d::__Dictionary* conditions)
{
    std::vector<T*> ordered;
    ordered.reserve(conditions ? conditions->count() : 0);
    for (auto* element = conditions ? conditions->firstElement() : nullptr; element; element = element->next()) {
        if (auto* condition = dynamic_cast<T*>(element->getObject()))
            ordered.push_back(condition);
    }
    // A group ends at each condition whose CondAnd is false, and at the end of the list.
    ssize_t groupCount = 0;
    for (size_t i = 0; i < ordered.size(); ++i) {
        if (!ordered[i]->getCondAnd() || i + 1 == ordered.size())
            ++groupCount;
    }
    auto* groups = cocos2d::__Array::createWithCapacity(groupCount);
    for (size_t start = 0; start < ordered.size();) {
        size_t end = start;
        while (end + 1 < ordered.size() && ordered[end]->getCondAnd())
            ++end;
        auto* group = cocos2d::__Array::createWithCapacity(static_cast<ssize_t>(end - start + 1));
        for (size_t i = start; i <= end; ++i)
            group->addObject(ordered[i]);
        groups->addObject(group);
        start = end + 1;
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
