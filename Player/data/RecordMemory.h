// Memory for the records a project holds by the ten thousand (commands, conditions, actions,
// links, scene parts): a record class that derives from RecordMemory is carved from shared
// blocks while the project is read (a Reading lives), instead of taking one heap allocation
// per record; the records of one read live and die together with their project.
#pragma once

#include "base/CCBlockMemory.h"

#include <new>

namespace vexa {
namespace data {

class RecordMemory {
public:
    using Reading = cocos2d::BlockMemory::Filling;

    static void* operator new(std::size_t size)
    {
        if (void* memory = cocos2d::BlockMemory::allocate(size))
            return memory;
        throw std::bad_alloc();
    }
    static void* operator new(std::size_t size, const std::nothrow_t&) noexcept
    {
        return cocos2d::BlockMemory::allocate(size);
    }
    static void operator delete(void* memory) noexcept { cocos2d::BlockMemory::free(memory); }
    static void operator delete(void* memory, const std::nothrow_t&) noexcept { cocos2d::BlockMemory::free(memory); }
};

} // namespace data
} // namespace vexa
