// The place lists under the contact lists and the pair candidates: read back in the order they
// were filled whichever form they take, and small as a row only where their places run one way.
#include "collision/PlaceList.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

using Entry = std::pair<std::uint32_t, std::uint32_t>; // place, value

// Copies the entries into pairs in iteration order, so a whole list can be compared with the
// expected one for any bit width.
template <unsigned kBits>
std::vector<Entry> read(const vexa::PlaceList<kBits>& list)
{
    std::vector<Entry> entries;
    for (const typename vexa::PlaceList<kBits>::Entry entry : list)
        entries.emplace_back(entry.place, entry.value);
    return entries;
}

// Builds count entries that start at from and move by step. A negative step is multiplied as a
// signed number, then wraps when cast to unsigned, so the addition counts down: 399 with 399 steps
// of -1 ends at 0. Going below 0 would wrap to huge places.
std::vector<Entry> run(std::uint32_t from, std::uint32_t count, int step, std::uint32_t value = 9)
{
    std::vector<Entry> entries;
    for (std::uint32_t i = 0; i < count; ++i)
        entries.emplace_back(from + static_cast<std::uint32_t>(step * static_cast<int>(i)), value);
    return entries;
}

std::vector<Entry> joined(std::vector<Entry> first, const std::vector<Entry>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

// One filling of a list and the form it must end in. Whichever form that is, the entries must read
// back unchanged.
struct Case {
    std::string name;
    std::vector<Entry> entries;
    std::uint32_t end;      // the places lie below it; none: the list is never told
    std::size_t expected;   // the entries the list is told to expect
    bool row;
};

TEST(PlaceListTest, ReadsBackInItsOrderAndIsARowOnlyWhereItsPlacesRunOneWay)
{
    // The values fit the list's 4 bits. Each "sends it back" case starts with 300 places that suit
    // a row, so one bad entry must turn the row back into entries without losing any.
    const std::vector<Case> cases = {
        {"up a range it fills", run(3, 400, 1), 410, 400, true},
        {"down from a place to the table's start", run(399, 400, -1), 410, 400, true},
        {"up with the gap of the object itself", joined(run(0, 150, 1), run(151, 250, 1)), 410, 400, true},
        {"a repeat sends it back", joined(run(0, 300, 1), {{299, 3}, {300, 9}}), 410, 302, false},
        {"a place out of the run sends it back", joined(run(0, 300, 1), {{10, 2}, {301, 9}}), 410, 302, false},
        {"a value of none sends it back", joined(run(0, 300, 1), {{300, 0}, {301, 9}}), 410, 302, false},
        {"a place beyond the end is kept", joined(run(0, 300, 1), {{500, 4}}), 410, 301, false},
        {"the other way after the first ones", joined(run(100, 200, 1), run(99, 50, -1)), 410, 250, false},
        {"places far apart stay entries", run(0, 200, 50), 10000, 200, false},
        {"a list never told where places end", run(0, 400, 1), 0, 400, false},
        {"a few", run(0, 3, 1), 410, 3, false},
    };
    for (const Case& c : cases) {
        vexa::PlaceList<4> list;
        // An end of 0 skips reserve, and even an unbroken run of 400 then stays entries.
        if (c.end > 0)
            list.reserve(c.expected, c.end);
        for (const Entry& entry : c.entries)
            list.add(entry.first, entry.second);
        EXPECT_EQ(read(list), c.entries) << c.name;
        EXPECT_EQ(list.count(), c.entries.size()) << c.name;
        EXPECT_EQ(list.inRow(), c.row) << c.name;
        // A row must take less than the 4 bytes an entry would need: 410 places at 4 bits are
        // about 205 bytes against 1600. For 200 places spread up to 10000 a row would need 5000
        // bytes against 800, so those stay entries. The factor of two below allows for spare room.
        if (c.row)
            EXPECT_LT(list.bytes(), c.entries.size() * sizeof(std::uint32_t)) << c.name;
        else
            EXPECT_LE(list.bytes(), 2 * std::max(c.entries.size(), c.expected) * sizeof(std::uint32_t)) << c.name;
    }
}

// 4000 places at one bit are 500 bytes, and with 16 for the header the limit is 516. As entries
// the same 3999 places would need 15996 bytes.
TEST(PlaceListTest, ARowWithoutAnExpectedCountIsTakenWhereItsBlockWouldGrowPastIt)
{
    // A pass's candidates: one bit a place of the table, the count unknown before the pass.
    vexa::PlaceList<1> list;
    list.reserve(0, 4000);
    const std::vector<Entry> entries = run(1, 3999, 1, 1);
    for (const Entry& entry : entries)
        list.add(entry.first, entry.second);
    EXPECT_TRUE(list.inRow());
    EXPECT_EQ(read(list), entries);
    EXPECT_LE(list.bytes(), 4000u / 8u + 4u * sizeof(std::uint32_t)) << "a bit a place and the row's header";
}

TEST(PlaceListTest, EntriesTakenOffAreNoLongerReadAndClearingHandsOutTheLastFirst)
{
    // Both directions are tried, since a row that runs down must also be read, searched and
    // cleared in its own order.
    for (const bool down : {false, true}) {
        vexa::PlaceList<4> list;
        list.reserve(300, 300);
        std::vector<Entry> entries = down ? run(299, 300, -1, 5) : run(0, 300, 1, 5);
        for (const Entry& entry : entries)
            list.add(entry.first, entry.second);
        ASSERT_TRUE(list.inRow()) << down;
        std::uint32_t value = 0;
        // Index 7 is place 7 on the way up and place 292 on the way down. The value taken off is
        // handed back through the second argument.
        EXPECT_TRUE(list.removeFirst(entries[7].first, value)) << down;
        EXPECT_EQ(value, 5u);
        EXPECT_FALSE(list.removeFirst(entries[7].first, value)) << "taken off once only, " << down;
        EXPECT_FALSE(list.removeFirst(1000, value)) << "a place the row does not hold, " << down;
        // The expected list loses the same entry, so the neighbours must close up in order.
        entries.erase(entries.begin() + 7);
        EXPECT_EQ(read(list), entries) << down;
        EXPECT_EQ(list.count(), entries.size()) << down;
        std::vector<Entry> taken;
        // The callback gets each remaining entry, the last added first, hence the comparison with
        // the reversed list.
        list.clear(64, [&taken](vexa::PlaceList<4>::Entry entry) { taken.emplace_back(entry.place, entry.value); });
        EXPECT_EQ(std::vector<Entry>(entries.rbegin(), entries.rend()), taken) << down;
        EXPECT_TRUE(list.empty());
        EXPECT_FALSE(list.inRow());
        EXPECT_EQ(list.bytes(), 0u) << "a row goes with its entries, " << down;
    }
}

} // namespace
