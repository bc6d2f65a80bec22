// The object table by whose places the contact and side lists name objects: a place given back
// goes to the next object made, and names that one from then on.
#include "collision/ObjectSlotTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Addresses only: the table never reads what they point to.
constexpr int kCells = 6;
alignas(16) char cells[kCells][16];

vexa::Object* at(int index)
{
    return reinterpret_cast<vexa::Object*>(cells[index]);
}

TEST(ObjectSlotTableTest, APlaceGivenBackNamesTheNextObjectThatTakesIt)
{
    std::vector<std::uint32_t> slots;
    for (int i = 0; i < 4; ++i)
        slots.push_back(vexa::ObjectSlotTable::take(at(i)));
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(vexa::ObjectSlotTable::objectAt(slots[i]), at(i)) << "object " << i;
        for (int j = 0; j < i; ++j)
            EXPECT_NE(slots[i], slots[j]) << "objects " << j << " and " << i << " share a place";
    }
    vexa::ObjectSlotTable::giveBack(slots[1]);
    const std::uint32_t taken = vexa::ObjectSlotTable::take(at(4));
    EXPECT_EQ(taken, slots[1]) << "the place given back is taken again before the table grows";
    EXPECT_EQ(vexa::ObjectSlotTable::objectAt(taken), at(4));
    for (int i : {0, 2, 3})
        EXPECT_EQ(vexa::ObjectSlotTable::objectAt(slots[i]), at(i)) << "the others keep their places, " << i;
    for (std::uint32_t slot : {slots[0], taken, slots[2], slots[3]})
        vexa::ObjectSlotTable::giveBack(slot);
}

} // namespace
