/*
 * Checks how the bounds of the heap are read out of the text of a process memory map. The maps are
 * fixed strings, so the results don't depend on the process that runs the tests.
 */
#include "platform/CCLargePages.h"

#include <gtest/gtest.h>

#include <string>

using namespace cocos2d;

TEST(LargePagesTest, TheHeapRangeIsReadFromItsOwnLineOfTheMap)
{
    const std::string maps = "55d0c4a00000-55d0c4a2b000 r--p 00000000 08:01 123 /usr/bin/player\n"
                             "55d0c6000000-55d0c9200000 rw-p 00000000 00:00 0                          [heap]\n"
                             "7f3a10000000-7f3a10021000 rw-p 00000000 00:00 0 \n"
                             "7ffd5c000000-7ffd5c021000 rw-p 00000000 00:00 0                          [stack]\n";
    const LargePages::Range heap = LargePages::heapRange(maps);
    EXPECT_EQ(heap.begin, uintptr_t(0x55d0c6000000));
    EXPECT_EQ(heap.end, uintptr_t(0x55d0c9200000));
}

TEST(LargePagesTest, AMapWithoutAReadableHeapLineGivesNoRange)
{
    // Each map fails in its own way, and the answer must be zero for both bounds, not a
    // half-filled range. The last one holds [heap] inside a file path, so a plain search for that
    // text would take it.
    const struct {
        const char* name;
        std::string maps;
    } cases[] = {
        {"no heap", "7ffd5c000000-7ffd5c021000 rw-p 00000000 00:00 0 [stack]\n"},
        {"empty", ""},
        {"not an address", "zzzz-55d0c9200000 rw-p 00000000 00:00 0 [heap]\n"},
        {"end before begin", "55d0c9200000-55d0c6000000 rw-p 00000000 00:00 0 [heap]\n"},
        {"a file named like the heap", "55d0c6000000-55d0c9200000 rw-p 00000000 08:01 9 /tmp/[heap].bin\n"},
    };
    for (const auto& c : cases) {
        const LargePages::Range heap = LargePages::heapRange(c.maps);
        EXPECT_EQ(heap.begin, 0u) << c.name;
        EXPECT_EQ(heap.end, 0u) << c.name;
    }
}
