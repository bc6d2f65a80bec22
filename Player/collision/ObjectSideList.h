// The other objects whose wall areas touch an object's, with the sides on which they touch it:
// one entry an object, however many sides and areas meet. On a crowded spot every object touches
// every other on all four sides, and a list a side held each of them four times over. An entry is
// one word of 32 bits, as a contact list's: the other's place in the object table and the sides.
#pragma once

#include "collision/ObjectSlotTable.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexa {

class Object;

class ObjectSideList {
public:
    ObjectSideList() = default;
    ~ObjectSideList() { clear(); }
    ObjectSideList(const ObjectSideList&) = delete;
    ObjectSideList& operator=(const ObjectSideList&) = delete;

    // Retains the object; sides are wall bits (1 up, 2 left, 4 right, 8 down), none is no entry.
    void add(Object* object, int sides);
    // Removes the object's entry.
    void remove(const Object* object);
    void clear();
    // Clears and gives the block back too.
    void release();
    // Makes room for count entries in all.
    void reserve(std::size_t count);
    void swap(ObjectSideList& other);

    std::size_t count() const { return _entries.size(); }
    Object* objectAt(std::size_t index) const { return ObjectSlotTable::objectAt(_entries[index] >> kSideBits); }
    int sidesAt(std::size_t index) const { return static_cast<int>(_entries[index] & kSides); }
    // The sides on which any object touches.
    int touchedSides() const;
    bool touches(int sides) const { return (touchedSides() & sides) != 0; }
    // Whether the object touches on any of the sides.
    bool contains(const Object* object, int sides) const;

private:
    static constexpr unsigned kSideBits = 4;
    static constexpr std::uint32_t kSides = (1u << kSideBits) - 1;
    static_assert(ObjectSlotTable::kSlotBits + kSideBits <= 32, "an entry is one word");

    void tally(int sides, int by);
    // The entry that names the object, or the end.
    std::vector<std::uint32_t>::const_iterator find(const Object* object) const;

    std::vector<std::uint32_t> _entries;
    std::array<int, 4> _perSide{};     // entries that touch on each side, up, left, right, down
};

} // namespace vexa
