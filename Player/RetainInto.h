#pragma once

#include "base/ccMacros.h"

namespace vexa {

/** Stores the value in a member that holds a reference: the new value is retained, the old one released. */
template <class T>
void retainInto(T*& member, T* value)
{
    if (member == value)
        return;
    CC_SAFE_RETAIN(value);
    CC_SAFE_RELEASE(member);
    member = value;
}

} // namespace vexa
