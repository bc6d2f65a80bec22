// A list of places, each with a value of a few bits, in the order they were added. On a crowded
// spot such a list names thousands of places a step, and when they run one way through a range,
// each after the last (a pile's objects are met in the order they were made, and objects made
// in the places of others take them last given back first), a row of the value bits for each
// place from the first on that way, none where no place is listed, is smaller than a word an
// entry. The list takes that form while its places run one way, once a row would be no larger
// than the block the list is about to need, and goes back to entries for a place that does not
// follow, a repeat or a value of none; it is read in its order in either form.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexa {

template <unsigned kValueBits>
class PlaceList {
public:
    static_assert(kValueBits == 1 || kValueBits == 2 || kValueBits == 4, "values fill bytes evenly");
    static constexpr std::uint32_t kValues = (1u << kValueBits) - 1;

    struct Entry {
        std::uint32_t place;
        std::uint32_t value;
    };

    // Reads the entries in their order; each is handed out as a value.
    class Iterator {
    public:
        Entry operator*() const
        {
            if (!_list->inRow())
                return {_list->_entries[_at] >> kValueBits, _list->_entries[_at] & kValues};
            return {_list->placeAt(_at), _list->rowValue(_at)};
        }
        Iterator& operator++()
        {
            ++_at;
            skipEmpty();
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _at != other._at; }

    private:
        friend class PlaceList;
        Iterator(const PlaceList* list, std::uint32_t at) : _list(list), _at(at) { skipEmpty(); }
        // Passes over the places of a row that list nothing, a byte at a time where it can.
        void skipEmpty()
        {
            if (!_list->inRow())
                return;
            constexpr std::uint32_t kPerByte = 8 / kValueBits;
            const std::uint32_t span = _list->_rowSpan;
            while (_at < span) {
                if (_at % kPerByte == 0 && _list->_row[_at / kPerByte] == 0)
                    _at += kPerByte;
                else if (_list->rowValue(_at) == 0)
                    ++_at;
                else
                    return;
            }
            _at = span;
        }

        const PlaceList* _list;
        std::uint32_t _at; // an entry of the list, or a place of the row counted from its first
    };

    // Room for count entries in all, whose places lie below end: a list that may take the row form
    // takes a block no larger than the row first, and the rest only if it keeps the entries.
    void reserve(std::size_t count, std::uint32_t end)
    {
        _end = end;
        _wanted = count;
        if (inRow())
            return;
        _entries.reserve(std::min(count, std::max<std::size_t>(rowBytes(_end) / sizeof(std::uint32_t), 1)));
    }
    // A value beyond the value bits is cut to them.
    void add(std::uint32_t place, std::uint32_t value)
    {
        value &= kValues;
        if (inRow()) {
            if (value != 0 && follows(place, _rowLast, _rowFalls) && rowHolds(place)) {
                setRowValue(atOf(place), value);
                _rowLast = place;
                ++_rowCount;
                return;
            }
            expand();
        }
        const std::uint32_t last = _entries.empty() ? 0 : _entries.back() >> kValueBits;
        _climbs = _climbs && value != 0 && (_entries.empty() || follows(place, last, false));
        _falls = _falls && value != 0 && (_entries.empty() || follows(place, last, true));
        if (_entries.size() == _entries.capacity()) {
            if ((_climbs || _falls) && takeRow(place)) {
                add(place, value);
                return;
            }
            // Not in a row: one block of the expected size, not one grown past it.
            if (_wanted > _entries.size())
                _entries.reserve(_wanted);
        }
        _entries.push_back(place << kValueBits | value);
    }
    // Takes the first entry of the place off the list; false when none names it.
    bool removeFirst(std::uint32_t place, std::uint32_t& value)
    {
        if (inRow()) {
            if (!rowHolds(place) || rowValue(atOf(place)) == 0)
                return false;
            value = rowValue(atOf(place));
            setRowValue(atOf(place), 0);
            --_rowCount;
            return true;
        }
        const auto it = std::find_if(_entries.begin(), _entries.end(),
                                     [place](std::uint32_t entry) { return entry >> kValueBits == place; });
        if (it == _entries.end())
            return false;
        value = *it & kValues;
        _entries.erase(it);
        return true;
    }
    // Takes each entry off, the last first, and hands it to taken once it is off the list. A row
    // goes with it, and so does a block larger than kept entries.
    template <typename Taken>
    void clear(std::size_t kept, Taken&& taken)
    {
        for (std::uint32_t at = _rowSpan; _rowCount > 0 && at-- > 0;) {
            if (const std::uint32_t value = rowValue(at)) {
                setRowValue(at, 0);
                --_rowCount;
                taken(Entry{placeAt(at), value});
            }
        }
        releaseRow();
        while (!_entries.empty()) {
            const std::uint32_t entry = _entries.back();
            _entries.pop_back();
            taken(Entry{entry >> kValueBits, entry & kValues});
        }
        if (_entries.capacity() > kept)
            std::vector<std::uint32_t>().swap(_entries);
        _climbs = true;
        _falls = true;
        _wanted = 0;
        _end = 0;
    }

    std::size_t count() const { return inRow() ? _rowCount : _entries.size(); }
    bool empty() const { return count() == 0; }
    bool inRow() const { return _rowSpan > 0; }
    // The bytes the entries take, in either form.
    std::size_t bytes() const { return _row.capacity() + _entries.capacity() * sizeof(std::uint32_t); }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, inRow() ? _rowSpan : static_cast<std::uint32_t>(_entries.size())); }

private:
    static bool follows(std::uint32_t place, std::uint32_t last, bool falls) { return falls ? place < last : place > last; }
    // The bytes of a row of so many places.
    static std::size_t rowBytes(std::size_t span) { return (span * kValueBits + 7) / 8; }
    // The places of a row from the first place on, up to the end or down to the lowest place.
    std::uint32_t spanFrom(std::uint32_t first, bool falls) const { return falls ? first + 1 : _end - first; }
    std::uint32_t placeAt(std::uint32_t at) const { return _rowFalls ? _rowFirst - at : _rowFirst + at; }
    std::uint32_t atOf(std::uint32_t place) const { return _rowFalls ? _rowFirst - place : place - _rowFirst; }
    bool rowHolds(std::uint32_t place) const { return (_rowFalls ? place <= _rowFirst : place >= _rowFirst) && atOf(place) < _rowSpan; }
    std::uint32_t rowValue(std::uint32_t at) const
    {
        return _row[at * kValueBits / 8] >> (at * kValueBits % 8) & kValues;
    }
    void setRowValue(std::uint32_t at, std::uint32_t value)
    {
        const unsigned shift = at * kValueBits % 8;
        std::uint8_t& cell = _row[at * kValueBits / 8];
        cell = static_cast<std::uint8_t>((cell & ~(kValues << shift)) | value << shift);
    }
    // Takes the row form for a list that is full and whose places run one way, when the next one
    // lies below the end and a row from the first place on is no larger than the block the list
    // would grow to.
    bool takeRow(std::uint32_t next)
    {
        if (_entries.empty() || next >= _end)
            return false;
        const std::uint32_t first = _entries.front() >> kValueBits;
        const std::uint32_t span = spanFrom(first, !_climbs);
        const std::size_t grown = std::max(_wanted, 2 * _entries.size());
        if (rowBytes(span) > grown * sizeof(std::uint32_t))
            return false;
        _row.assign(rowBytes(span), 0);
        _rowFirst = first;
        _rowFalls = !_climbs;
        _rowSpan = span;
        for (std::uint32_t entry : _entries)
            setRowValue(atOf(entry >> kValueBits), entry & kValues);
        _rowLast = _entries.back() >> kValueBits;
        _rowCount = _entries.size();
        std::vector<std::uint32_t>().swap(_entries);
        return true;
    }
    // Back to entries, for one the row cannot hold.
    void expand()
    {
        std::vector<std::uint32_t> entries;
        entries.reserve(std::max(_wanted, _rowCount + 1));
        for (Iterator it = begin(); it != end(); ++it)
            entries.push_back((*it).place << kValueBits | (*it).value);
        _entries.swap(entries);
        releaseRow();
        // The row's places ran one way, but the entry that sent it back does not follow them.
        _climbs = false;
        _falls = false;
    }
    void releaseRow()
    {
        std::vector<std::uint8_t>().swap(_row);
        _rowSpan = 0;
        _rowCount = 0;
    }

    std::vector<std::uint32_t> _entries;
    std::vector<std::uint8_t> _row; // the values of the places from the first, the earlier lowest in its byte
    std::uint32_t _rowFirst = 0;
    bool _rowFalls = false; // its places run down
    std::uint32_t _rowSpan = 0; // the places of the row, none in the list form
    std::uint32_t _rowLast = 0; // the place added last
    std::size_t _rowCount = 0;
    std::uint32_t _end = 0;    // the places lie below it; none: the list keeps entries only
    std::size_t _wanted = 0;   // the entries the list was told to expect
    // Every entry has a value and a place above (below) the one before.
    bool _climbs = true;
    bool _falls = true;
};

} // namespace vexa
