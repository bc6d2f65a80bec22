// The pointer set that keeps repeats out of a wall candidate list: one set serves every object's
// list in turn, a crowd's and a lone object's alike.
#include "collision/ObjectPointerSet.h"

#include <gtest/gtest.h>

namespace {

// Addresses only: the set never reads what they point to.
constexpr int kCells = 300;
alignas(16) char cells[kCells][16];

const vexa::Object* at(int index)
{
    return reinterpret_cast<const vexa::Object*>(cells[index]);
}

TEST(ObjectPointerSetTest, EachRoundAfterAClearFindsItsOwnRepeatsOnly)
{
    // A crowd, lone objects after it (whose clear gives the crowd's block back), another crowd.
    const int rounds[] = {200, 3, 1, 120, 2, 250};
    vexa::ObjectPointerSet set;
    int last = 0;
    for (int count : rounds) {
        set.clear();
        EXPECT_TRUE(set.insert(at(last > 0 ? last - 1 : 0))) << "the last round's objects are gone, " << count;
        for (int i = 0; i < count; ++i)
            set.insert(at(i));
        for (int i = 0; i < count; ++i)
            ASSERT_FALSE(set.insert(at(i))) << "a repeat went in, round of " << count << ", object " << i;
        EXPECT_TRUE(set.insert(at(count))) << "a new one goes in, round of " << count;
        EXPECT_TRUE(set.erase(at(0)));
        EXPECT_TRUE(set.insert(at(0))) << "an erased one goes in again, round of " << count;
        last = count;
    }
}

} // namespace
