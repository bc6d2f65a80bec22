// Hints to the processor to start loading memory that is about to be read. A pass over many
// heap objects asks a little ahead of where it is, so the loads of the next objects overlap the
// work on this one instead of each waiting in turn.
#pragma once

#include <cstddef>
#include <cstdint>

namespace cocos2d {

inline void prefetchBytes(const void* start, size_t bytes)
{
    constexpr uintptr_t kCacheLine = 64;
    if (!start || bytes == 0)
        return;
    // Most records are asked for by their size, known where the hint is inlined: one hint a
    // line without a loop, and one at the last byte for a record that starts inside a line.
    // The loop below costs four instructions a line, and some passes ask for thousands a frame.
    if (__builtin_constant_p(bytes)) {
        const char* begin = static_cast<const char*>(start);
#pragma GCC unroll 64
        for (size_t offset = 0; offset < bytes; offset += kCacheLine)
            __builtin_prefetch(begin + offset, 0, 2);
        __builtin_prefetch(begin + bytes - 1, 0, 2);
        return;
    }
    // Every line the bytes touch: a record that starts inside a line may end in one more.
    const uintptr_t first = reinterpret_cast<uintptr_t>(start) & ~(kCacheLine - 1);
    const uintptr_t last = (reinterpret_cast<uintptr_t>(start) + bytes - 1) & ~(kCacheLine - 1);
    for (uintptr_t address = first; address <= last; address += kCacheLine) {
        const char* line = reinterpret_cast<const char*>(address);
        __builtin_prefetch(line, 0, 2);
        // The compiler counts a prefetch as no effect and would drop a loop of nothing else.
        asm volatile("" : : "r"(line));
    }
}

} // namespace cocos2d
