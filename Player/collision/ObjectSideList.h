// The other objects whose wall areas touch an object's, with the sides on which they touch it:
// one entry for each wall area of the other that touches, however many sides it meets. On a
// crowded spot every object touches every other on all four sides, and a list a side held each of
// them four times over. An entry is one word of 32 bits, as a contact list's: the other's place in
// the object table and the sides.
// A long list whose places run one way round a range it mostly fills, each after the last (a
// pile's: the objects met after the object, then those before it, all made one after another),
// is kept as a row instead: four bits of sides for each place of the range, none where no object
// is listed, read from the first entry's place one way round, in the list's order.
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
    struct Entry {
        Object* object; // retained while listed
        int sides;      // wall bits, 1 up, 2 left, 4 right, 8 down
    };

    // Reads the entries in their order; each is handed out as a value.
    class Iterator {
    public:
        Entry operator*() const;
        Iterator& operator++();
        bool operator!=(const Iterator& other) const { return _at != other._at; }

    private:
        friend class ObjectSideList;
        Iterator(const ObjectSideList* list, std::size_t at);
        // Passes over the places of a row that list no object.
        void skipEmpty();

        const ObjectSideList* _list;
        std::size_t _at; // an entry of the list, or a place of the row counted in its order
    };

    ObjectSideList() = default;
    ~ObjectSideList() { clear(); }
    ObjectSideList(const ObjectSideList&) = delete;
    ObjectSideList& operator=(const ObjectSideList&) = delete;

    // Retains the object; sides are wall bits (1 up, 2 left, 4 right, 8 down), none is no entry.
    void add(Object* object, int sides);
    // Removes the object's entries.
    void remove(const Object* object);
    void clear();
    // Clears and gives the block back too.
    void release();
    // Makes room for count entries in all.
    void reserve(std::size_t count);
    void swap(ObjectSideList& other);
    // Takes the row form when the entries allow it (each object listed once) and it is the
    // smaller; the entries and their order stay as they are.
    void compact();

    std::size_t count() const { return inRow() ? _rowCount : _entries.size(); }
    // The bytes the entries take, in either form.
    std::size_t bytes() const { return _row.capacity() + _entries.capacity() * sizeof(std::uint32_t); }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, inRow() ? _rowSpan : _entries.size()); }
    // The sides on which any object touches.
    int touchedSides() const;
    bool touches(int sides) const { return (touchedSides() & sides) != 0; }
    // Whether the object touches on any of the sides.
    bool contains(const Object* object, int sides) const;

private:
    static constexpr unsigned kSideBits = 4;
    static constexpr std::uint32_t kSides = (1u << kSideBits) - 1;
    static_assert(ObjectSlotTable::kSlotBits + kSideBits <= 32, "an entry is one word");

    bool inRow() const { return !_row.empty(); }
    // The place of the row's step'th place in its order.
    std::uint32_t rowPlace(std::size_t step) const
    {
        const std::size_t offset = _rowDescending ? (_rowStart >= step ? _rowStart - step : _rowStart + _rowSpan - step)
                                                  : (_rowStart + step < _rowSpan ? _rowStart + step : _rowStart + step - _rowSpan);
        return _rowLow + static_cast<std::uint32_t>(offset);
    }
    // Whether the places run one way round their range from the first: up (or down) each after
    // the last, once from the range's end back to its other end at most.
    bool runsRound(bool descending) const;
    // The sides the row keeps for a place of its range; none for a place it does not list.
    int rowSides(std::uint32_t place) const;
    void setRowSides(std::uint32_t place, int sides);
    // Whether the row's range holds the place.
    bool rowHolds(std::uint32_t place) const;
    // Back to the list form, for an entry added after the row was made.
    void expand();
    void tally(int sides, int by);
    // The entry that names the object, or the end.
    std::vector<std::uint32_t>::const_iterator find(const Object* object) const;

    std::vector<std::uint32_t> _entries;
    std::vector<std::uint8_t> _row;    // two places a byte, the lower from the range's low end
    std::uint32_t _rowLow = 0;         // the lowest place of the range
    std::uint32_t _rowSpan = 0;        // the places of the range
    std::uint32_t _rowStart = 0;       // the first entry's place, from the range's low end
    std::size_t _rowCount = 0;         // the entries the row lists
    bool _rowDescending = false;       // whether its places run down
    std::array<int, 4> _perSide{};     // entries that touch on each side, up, left, right, down
};

} // namespace vexa
