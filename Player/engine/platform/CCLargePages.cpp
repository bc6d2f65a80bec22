#include "platform/CCLargePages.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace cocos2d {

namespace {

constexpr uintptr_t kLargePage = uintptr_t(2) << 20;
// The advice that folds the pages already in use of a range in place (Linux 6.1 on; older
// kernels answer that they do not know it). Older system headers lack its name.
constexpr int kAdviceCollapse = 25;

// Where the heap ended at the last call: a later call folds only what grew since, so a scene
// change costs what the new scene added, not the whole heap again.
uintptr_t s_settledEnd = 0;

std::string currentMaps()
{
    std::ifstream file("/proc/self/maps");
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

} // namespace

LargePages::Range LargePages::heapRange(const std::string& maps)
{
    std::istringstream lines(maps);
    std::string line;
    while (std::getline(lines, line)) {
        if (line.size() < 6 || line.compare(line.size() - 6, 6, "[heap]") != 0)
            continue;
        std::istringstream fields(line);
        uintptr_t begin = 0, end = 0;
        char dash = 0;
        if (fields >> std::hex >> begin >> dash >> end && dash == '-' && begin < end)
            return {begin, end};
        return {};
    }
    return {};
}

bool LargePages::settleHeap()
{
#if defined(__linux__)
    const Range heap = heapRange(currentMaps());
    // The last large page of the previous call may have been part filled: it is folded again.
    const uintptr_t from = std::max(heap.begin, s_settledEnd & ~(kLargePage - 1));
    if (heap.end <= from)
        return false;
    const bool folded = madvise(reinterpret_cast<void*>(from), heap.end - from, kAdviceCollapse) == 0;
    s_settledEnd = heap.end;
    return folded;
#else
    return false;
#endif
}

} // namespace cocos2d
