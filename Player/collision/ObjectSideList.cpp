/*
 * Holds one object's touching objects in either of two forms: a vector of words, slot above four
 * side bits, or a byte row with four bits for each place of a range. A non-empty _row marks the
 * second form, which only compact makes; add and reserve go back through expand, while remove,
 * contains and the iterator work on both. Each entry owns one reference to its object, and a
 * change of form hands these over without a retain or release. _perSide counts entries by side and
 * must be tallied with each one added or removed.
 */
#include "collision/ObjectSideList.h"

#include "object/Object.h"

#include <algorithm>
#include <utility>

namespace vexa {

namespace {

// The fewest entries a list keeps as a row: a shorter one is small in either form, and is made
// again every step.
constexpr std::size_t kRowLeast = 64;

} // namespace

// The start may fall on a place emptied by remove, so it moves on to a listed one. The end starts
// at _rowSpan, where skipEmpty stops too, so the two compare equal once a row is read through. An
// iterator does not outlast an add: expand changes what _at counts.
ObjectSideList::Iterator::Iterator(const ObjectSideList* list, std::size_t at) : _list(list), _at(at)
{
    skipEmpty();
}

ObjectSideList::Entry ObjectSideList::Iterator::operator*() const
{
    if (!_list->inRow()) {
        // The word 0x53 is slot 5 with sides 3, up and left.
        const std::uint32_t entry = _list->_entries[_at];
        return {ObjectSlotTable::objectAt(entry >> kSideBits), static_cast<int>(entry & kSides)};
    }
    const std::uint32_t place = _list->rowPlace(_at);
    return {ObjectSlotTable::objectAt(place), _list->rowSides(place)};
}

ObjectSideList::Iterator& ObjectSideList::Iterator::operator++()
{
    ++_at;
    skipEmpty();
    return *this;
}

void ObjectSideList::Iterator::skipEmpty()
{
    if (!_list->inRow())
        return;
    while (_at < _list->_rowSpan && _list->rowSides(_list->rowPlace(_at)) == 0)
        ++_at;
}

void ObjectSideList::add(Object* object, int sides)
{
    // Bits above the four would run into the slot. 16, the wall bit for no side, is cut to 0 and
    // so adds no entry; a row could not tell an entry without sides from an empty place.
    sides &= static_cast<int>(kSides);
    if (!object || sides == 0)
        return;
    // A row has no room for a second entry of a place or for one outside its range, so adding goes
    // through words until compact is called again.
    expand();
    object->retain();
    _entries.push_back(object->getListSlot() << kSideBits | static_cast<std::uint32_t>(sides));
    tally(sides, 1);
}

std::vector<std::uint32_t>::const_iterator ObjectSideList::find(const Object* object) const
{
    if (!object)
        return _entries.end();
    const std::uint32_t slot = object->getListSlot();
    return std::find_if(_entries.begin(), _entries.end(),
                        [slot](std::uint32_t entry) { return entry >> kSideBits == slot; });
}

void ObjectSideList::remove(const Object* object)
{
    // A row lists a place once at most, so one lookup is enough. Removing the last entry leaves a
    // row with a count of 0, over which the iterator runs straight to the end.
    if (inRow()) {
        const std::uint32_t place = object ? object->getListSlot() : 0;
        const int sides = object && rowHolds(place) ? rowSides(place) : 0;
        if (sides == 0)
            return;
        tally(sides, -1);
        setRowSides(place, 0);
        --_rowCount;
        ObjectSlotTable::objectAt(place)->release();
        return;
    }
    // Every entry of the object goes: it is listed once for each of its quads that touched.
    for (auto it = find(object); it != _entries.end(); it = find(object)) {
        // Read before the erase, which makes the iterator invalid.
        Object* listed = ObjectSlotTable::objectAt(*it >> kSideBits);
        tally(static_cast<int>(*it & kSides), -1);
        _entries.erase(it);
        listed->release();
    }
}

void ObjectSideList::clear()
{
    // Taken off before it is let go, the last entry first: an object freed here clears its own
    // lists, never this one.
    for (std::size_t step = _rowSpan; step-- > 0;) {
        const std::uint32_t place = rowPlace(step);
        if (rowSides(place) == 0)
            continue;
        setRowSides(place, 0);
        --_rowCount;
        ObjectSlotTable::objectAt(place)->release();
    }
    // The swap frees the row's memory, and the empty row puts the list back in word form. _entries
    // keeps its block for the next filling.
    std::vector<std::uint8_t>().swap(_row);
    _rowSpan = 0;
    while (!_entries.empty()) {
        Object* listed = ObjectSlotTable::objectAt(_entries.back() >> kSideBits);
        _entries.pop_back();
        listed->release();
    }
    // Reset in one go, not tallied entry by entry: during the releases above, the counts still
    // include what was already taken off.
    _perSide = {};
}

void ObjectSideList::release()
{
    clear();
    std::vector<std::uint32_t>().swap(_entries);
}

void ObjectSideList::reserve(std::size_t count)
{
    // Goes first because expand replaces the block of _entries, and room reserved before it would
    // be lost.
    expand();
    _entries.reserve(count);
}

// References travel with the entries, so no object is retained or released.
void ObjectSideList::swap(ObjectSideList& other)
{
    _entries.swap(other._entries);
    _row.swap(other._row);
    std::swap(_rowLow, other._rowLow);
    std::swap(_rowSpan, other._rowSpan);
    std::swap(_rowStart, other._rowStart);
    std::swap(_rowCount, other._rowCount);
    std::swap(_rowDescending, other._rowDescending);
    std::swap(_perSide, other._perSide);
}

void ObjectSideList::compact()
{
    const std::size_t count = _entries.size();
    if (inRow() || count < kRowLeast)
        return;
    // The slot sits in the high bits, so comparing whole words orders them by slot.
    const auto [low, high] = std::minmax_element(_entries.begin(), _entries.end());
    const std::uint32_t lowest = *low >> kSideBits;
    const std::uint32_t span = (*high >> kSideBits) - lowest + 1;
    // The row must be strictly smaller in bytes: 64 entries take 256, so a range of up to 510
    // places (255 bytes) becomes a row and one of 511 does not.
    if ((span + 1) / 2 >= count * sizeof(std::uint32_t))
        return;
    // Every place of the range is then listed once at most, and the row read round from the
    // first one gives the entries in their order.
    const bool descending = !runsRound(false);
    if (descending && !runsRound(true))
        return;
    _row.assign((span + 1) / 2, 0);
    _rowLow = lowest;
    _rowSpan = span;
    // Slots 7, 8, 9, 4, 5 would give a low of 4, a span of 6 and a start of 3: the steps read 7,
    // 8, 9, wrap to 4 and 5, and end on the empty 6.
    _rowStart = (_entries.front() >> kSideBits) - lowest;
    _rowCount = count;
    _rowDescending = descending;
    for (std::uint32_t entry : _entries)
        setRowSides(entry >> kSideBits, static_cast<int>(entry & kSides));
    std::vector<std::uint32_t>().swap(_entries);
}

bool ObjectSideList::runsRound(bool descending) const
{
    // An entry (the list's first) follows its last, and so round: all but one step go the way.
    int against = 0;
    for (std::size_t i = 0; i < _entries.size() && against < 2; ++i) {
        const std::uint32_t before = _entries[i == 0 ? _entries.size() - 1 : i - 1] >> kSideBits;
        const std::uint32_t place = _entries[i] >> kSideBits;
        // Neighbouring repeats fail here. A repeat further apart needs two steps against the way,
        // so the count rejects it.
        if (place == before)
            return false;
        against += (place < before) != descending ? 1 : 0;
    }
    return against <= 1;
}

// Reads the row in its own order, so the words come out as they were before compact, less those
// removed since. _perSide needs no change, as the same entries stay listed.
void ObjectSideList::expand()
{
    if (!inRow())
        return;
    std::vector<std::uint32_t> entries;
    entries.reserve(_rowCount);
    for (std::size_t step = 0; step < _rowSpan; ++step) {
        const std::uint32_t place = rowPlace(step);
        if (const int sides = rowSides(place))
            entries.push_back(place << kSideBits | static_cast<std::uint32_t>(sides));
    }
    _entries.swap(entries);
    std::vector<std::uint8_t>().swap(_row);
    _rowSpan = 0;
    _rowCount = 0;
}

// rowSides and setRowSides index the row unchecked, so a slot that may lie outside the range has
// to pass here first.
bool ObjectSideList::rowHolds(std::uint32_t place) const
{
    return inRow() && place >= _rowLow && place - _rowLow < _rowSpan;
}

int ObjectSideList::rowSides(std::uint32_t place) const
{
    const std::uint32_t offset = place - _rowLow;
    // Offset 5 is the upper half of byte 2.
    return _row[offset / 2] >> (offset % 2 * kSideBits) & kSides;
}

void ObjectSideList::setRowSides(std::uint32_t place, int sides)
{
    const std::uint32_t offset = place - _rowLow;
    const unsigned shift = offset % 2 * kSideBits;
    std::uint8_t& pair = _row[offset / 2];
    // Clears only this place's half, keeping its neighbour's. Sides must fit four bits, or a lower
    // half would spill into the upper one.
    pair = static_cast<std::uint8_t>((pair & ~(kSides << shift)) | static_cast<std::uint32_t>(sides) << shift);
}

int ObjectSideList::touchedSides() const
{
    int sides = 0;
    for (int i = 0; i < 4; ++i)
        sides |= _perSide[i] > 0 ? 1 << i : 0;
    return sides;
}

bool ObjectSideList::contains(const Object* object, int sides) const
{
    if (!object)
        return false;
    const std::uint32_t slot = object->getListSlot();
    if (inRow())
        return rowHolds(slot) && (rowSides(slot) & sides) != 0;
    // An object can have several entries with different sides, so the search goes on past one that
    // does not match, where find would stop at the first.
    for (std::uint32_t entry : _entries)
        if (entry >> kSideBits == slot && (entry & static_cast<std::uint32_t>(sides)) != 0)
            return true;
    return false;
}

// Called with 1 or -1. Counts rather than bits let a side stay touched until the last entry on it
// goes.
void ObjectSideList::tally(int sides, int by)
{
    for (int i = 0; i < 4; ++i)
        _perSide[i] += (sides >> i & 1) ? by : 0;
}

} // namespace vexa
