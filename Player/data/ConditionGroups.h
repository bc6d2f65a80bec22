// A link's conditions read as alternatives of AND groups: each group is a run of conditions joined
// by CondAnd true, ended by the first one whose CondAnd is false or by the end of the list.
#pragma once

#include "data/RecordLists.h"

namespace vexa {
namespace data {

// A new array of groups (arrays of T) from the conditions of dictionary in order.
template <class T>
cocos2d::__Array* groupConditions(const cocos2d::__Dictionary* conditions)
{
    auto* groups = cocos2d::__Array::create();
    cocos2d::__Array* open = nullptr;
    forEachEntry(conditions, [&](cocos2d::Ref* entry, int) {
        auto* condition = dynamic_cast<T*>(entry);
        if (!condition)
            return true;
        if (!open)
            open = cocos2d::__Array::create();
        open->addObject(condition);
        if (!condition->getCondAnd()) {
            groups->addObject(open);
            open = nullptr;
        }
        return true;
    });
    if (open)
        groups->addObject(open);
    return groups;
}

} // namespace data
} // namespace vexa
