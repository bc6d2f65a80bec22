// The heap in large pages. A running scene walks thousands of small records spread over the heap
// every frame; with 4 KB pages most of those walks also miss the processor's cache of address
// translations. Once a scene's records are made, the part of the heap that grew since the last
// time is folded into 2 MB pages where the system offers that; elsewhere nothing happens.
#pragma once

#include <cstdint>
#include <string>

namespace cocos2d {

class LargePages {
public:
    struct Range {
        uintptr_t begin = 0;
        uintptr_t end = 0;
    };

    // Folds what the heap grew by since the last call; false when nothing could be folded (no
    // heap, nothing new, or a system without the call).
    static bool settleHeap();
    // The "[heap]" range of a memory map in the form of /proc/<pid>/maps; empty when it has none
    // or the line cannot be read.
    static Range heapRange(const std::string& maps);
};

} // namespace cocos2d
