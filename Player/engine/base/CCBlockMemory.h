#pragma once

#include <cstddef>

namespace cocos2d {

/**
 * Memory for objects made by the ten thousand at one time (a project's records and their lists).
 * While a Filling lives on a thread, allocate() carves small pieces there from blocks of 64 KB,
 * in order, instead of taking one heap allocation per piece; at other times and for large
 * pieces it takes one each. A block goes back to the heap once its filling is over and every
 * piece in it is freed, on whichever thread. Pieces made together should die together: one
 * long-lived piece keeps its whole block.
 */
class BlockMemory {
public:
    /** Pieces allocated on this thread while it lives come from blocks. Fillings may nest. */
    class Filling {
    public:
        Filling();
        ~Filling();
        Filling(const Filling&) = delete;
        Filling& operator=(const Filling&) = delete;
    };

    /** Storage for size bytes, aligned as the heap aligns; null when there is none. */
    static void* allocate(std::size_t size) noexcept;
    /** Gives back what allocate() answered (null is ignored). */
    static void free(void* memory) noexcept;
};

} // namespace cocos2d
