// The engine's load hints, and one for a whole record.
#pragma once

#include "base/CCPrefetch.h"

namespace vexa {

using cocos2d::prefetchBytes;

template <class T>
void prefetchObject(const T* object)
{
    prefetchBytes(object, sizeof(T));
}

} // namespace vexa
