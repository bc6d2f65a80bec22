// Hints to the processor to start loading memory that is about to be read. A pass over many
// heap objects asks a little ahead of where it is, so the loads of the next objects overlap the
// work on this one instead of each waiting in turn.
#pragma once

#include <cstddef>

namespace vexa {

inline void prefetchBytes(const void* start, size_t bytes)
{
    constexpr size_t kCacheLine = 64;
    if (!start)
        return;
    const char* first = static_cast<const char*>(start);
    for (size_t offset = 0; offset < bytes; offset += kCacheLine) {
        const char* line = first + offset;
        __builtin_prefetch(line, 0, 2);
        // The compiler counts a prefetch as no effect and would drop a loop of nothing else.
        asm volatile("" : : "r"(line));
    }
}

template <class T>
void prefetchObject(const T* object)
{
    prefetchBytes(object, sizeof(T));
}

} // namespace vexa
