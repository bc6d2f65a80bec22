// A list of places, each with a value of a few bits, in the order they were added. On a crowded
// spot such a list names thousands of places a step, and when they run one way through a range,
// each after the last (a pile's objects are met in the order they were made, and objects made
// in the places of others take them last given back first), a row of the value bits for each
// place from the first on that way, none where no place is listed, is smaller than a word an
// entry. The list takes that form while its places run one way, once a row would be no larger
// than the block the list is about to need, and goes back to entries for a place that does not
// follow, a repeat or a value of none; it is read in its order in either form.
// The list is no larger than a vector: objects hold three, and the records around them are read
// by every other object's steps.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>

namespace vexa {

template <unsigned kValueBits>
class PlaceList {
public:
    static_assert(kValueBits == 1 || kValueBits == 2 || kValueBits == 4, "values fill words evenly");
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
            if (!_list->_inRow)
                return {_list->_block[_at] >> kValueBits, _list->_block[_at] & kValues};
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
        // Passes over the places of a row that list nothing, a word at a time where it can.
        void skipEmpty()
        {
            if (!_list->_inRow)
                return;
            const std::uint32_t span = _list->rowSpan();
            while (_at < span) {
                if (_at % kPerWord == 0 && _list->_block[kHeader + _at / kPerWord] == 0)
                    _at += kPerWord;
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

    PlaceList() : _wanted(0), _climbs(1), _falls(1), _inRow(0) {}
    PlaceList(const PlaceList&) = delete;
    PlaceList& operator=(const PlaceList&) = delete;

    // Room for count entries in all, whose places lie below end: a list that may take the row form
    // takes a block no larger than the row first, and the rest only if it keeps the entries.
    void reserve(std::size_t count, std::uint32_t end)
    {
        _end = end;
        _wanted = static_cast<std::uint32_t>(std::min<std::size_t>(count, kMostWanted));
        if (!_inRow)
            growTo(std::min<std::size_t>(count, std::max<std::size_t>(rowWords(_end), 1)));
    }
    // A value beyond the value bits is cut to them.
    void add(std::uint32_t place, std::uint32_t value)
    {
        value &= kValues;
        if (_inRow) {
            if (value != 0 && follows(place, _block[kLast], _block[kFalls] != 0) && rowHolds(place)) {
                setRowValue(atOf(place), value);
                _block[kLast] = place;
                ++_count;
                return;
            }
            expand();
        }
        const std::uint32_t last = _count == 0 ? 0 : _block[_count - 1] >> kValueBits;
        _climbs = _climbs && value != 0 && (_count == 0 || follows(place, last, false));
        _falls = _falls && value != 0 && (_count == 0 || follows(place, last, true));
        if (_count == _capacity) {
            if ((_climbs || _falls) && takeRow(place)) {
                add(place, value);
                return;
            }
            // Not in a row: one block of the expected size, not one grown past it.
            growTo(_wanted > _count ? _wanted : std::max<std::size_t>(2 * _capacity, 1));
        }
        _block[_count++] = place << kValueBits | value;
    }
    // Takes the first entry of the place off the list; false when none names it.
    bool removeFirst(std::uint32_t place, std::uint32_t& value)
    {
        if (_inRow) {
            if (!rowHolds(place) || rowValue(atOf(place)) == 0)
                return false;
            value = rowValue(atOf(place));
            setRowValue(atOf(place), 0);
            --_count;
            return true;
        }
        std::uint32_t* const entries = _block.get();
        std::uint32_t* const it = std::find_if(entries, entries + _count,
                                               [place](std::uint32_t entry) { return entry >> kValueBits == place; });
        if (it == entries + _count)
            return false;
        value = *it & kValues;
        std::memmove(it, it + 1, (entries + _count - it - 1) * sizeof(std::uint32_t));
        --_count;
        return true;
    }
    // Takes each entry off, the last first, and hands it to taken once it is off the list. A row
    // goes with it, and so does a block larger than kept entries.
    template <typename Taken>
    void clear(std::size_t kept, Taken&& taken)
    {
        if (_inRow) {
            for (std::uint32_t at = rowSpan(); _count > 0 && at-- > 0;) {
                if (const std::uint32_t value = rowValue(at)) {
                    setRowValue(at, 0);
                    --_count;
                    taken(Entry{placeAt(at), value});
                }
            }
            releaseBlock();
        }
        while (_count > 0) {
            const std::uint32_t entry = _block[--_count];
            taken(Entry{entry >> kValueBits, entry & kValues});
        }
        if (_capacity > kept)
            releaseBlock();
        _climbs = 1;
        _falls = 1;
        _wanted = 0;
        _end = 0;
    }

    std::size_t count() const { return _count; }
    bool empty() const { return _count == 0; }
    bool inRow() const { return _inRow != 0; }
    // The bytes the entries take, in either form.
    std::size_t bytes() const { return std::size_t(_capacity) * sizeof(std::uint32_t); }
    Iterator begin() const { return Iterator(this, 0); }
    Iterator end() const { return Iterator(this, _inRow ? rowSpan() : _count); }

private:
    static constexpr std::uint32_t kPerWord = 32 / kValueBits;
    // A row's block starts with its first place, its places, the place added last and whether
    // the places run down; the values follow, the earlier place in the lower bits of a word.
    enum : std::uint32_t { kFirst, kSpan, kLast, kFalls, kHeader };
    static constexpr std::uint32_t kMostWanted = (1u << 29) - 1;

    static bool follows(std::uint32_t place, std::uint32_t last, bool falls) { return falls ? place < last : place > last; }
    // The words of the values of a row of so many places.
    static std::size_t rowWords(std::size_t span) { return (span + kPerWord - 1) / kPerWord; }
    std::uint32_t rowSpan() const { return _block[kSpan]; }
    std::uint32_t placeAt(std::uint32_t at) const { return _block[kFalls] ? _block[kFirst] - at : _block[kFirst] + at; }
    std::uint32_t atOf(std::uint32_t place) const { return _block[kFalls] ? _block[kFirst] - place : place - _block[kFirst]; }
    bool rowHolds(std::uint32_t place) const
    {
        return (_block[kFalls] ? place <= _block[kFirst] : place >= _block[kFirst]) && atOf(place) < rowSpan();
    }
    std::uint32_t rowValue(std::uint32_t at) const
    {
        return _block[kHeader + at / kPerWord] >> (at % kPerWord * kValueBits) & kValues;
    }
    void setRowValue(std::uint32_t at, std::uint32_t value)
    {
        const unsigned shift = at % kPerWord * kValueBits;
        std::uint32_t& word = _block[kHeader + at / kPerWord];
        word = (word & ~(kValues << shift)) | value << shift;
    }
    // A block of the words for the entries (list form only), keeping them.
    void growTo(std::size_t words)
    {
        if (words <= _capacity)
            return;
        std::unique_ptr<std::uint32_t[]> block(new std::uint32_t[words]);
        if (_count > 0)
            std::memcpy(block.get(), _block.get(), _count * sizeof(std::uint32_t));
        _block = std::move(block);
        _capacity = static_cast<std::uint32_t>(words);
    }
    // Takes the row form for a list that is full and whose places run one way, when the next one
    // lies below the end and a row from the first place on is no larger than the block the list
    // would grow to.
    bool takeRow(std::uint32_t next)
    {
        if (_count == 0 || next >= _end)
            return false;
        const bool falls = !_climbs;
        const std::uint32_t first = _block[0] >> kValueBits;
        const std::uint32_t span = falls ? first + 1 : _end - first;
        const std::size_t grown = std::max<std::size_t>(_wanted, 2 * std::size_t(_count));
        if (kHeader + rowWords(span) > grown)
            return false;
        const std::size_t words = kHeader + rowWords(span);
        std::unique_ptr<std::uint32_t[]> entries(new std::uint32_t[words]());
        entries.swap(_block);
        _capacity = static_cast<std::uint32_t>(words);
        _inRow = 1;
        _block[kFirst] = first;
        _block[kSpan] = span;
        _block[kFalls] = falls ? 1 : 0;
        _block[kLast] = entries[_count - 1] >> kValueBits;
        for (std::uint32_t i = 0; i < _count; ++i)
            setRowValue(atOf(entries[i] >> kValueBits), entries[i] & kValues);
        return true;
    }
    // Back to entries, for one the row cannot hold.
    void expand()
    {
        std::unique_ptr<std::uint32_t[]> entries(new std::uint32_t[std::max<std::size_t>(_wanted, _count + 1)]);
        std::uint32_t n = 0;
        for (Iterator it = begin(); it != end(); ++it)
            entries[n++] = (*it).place << kValueBits | (*it).value;
        _capacity = static_cast<std::uint32_t>(std::max<std::size_t>(_wanted, _count + 1));
        _block = std::move(entries);
        _inRow = 0;
        // The row's places ran one way, but the entry that sent it back does not follow them.
        _climbs = 0;
        _falls = 0;
    }
    void releaseBlock()
    {
        _block.reset();
        _capacity = 0;
        _count = 0;
        _inRow = 0;
    }

    std::unique_ptr<std::uint32_t[]> _block; // the entries, or a row
    std::uint32_t _count = 0;                // the entries listed, in either form
    std::uint32_t _capacity = 0;             // the words of the block
    std::uint32_t _end = 0;                  // the places lie below it; none: the list keeps entries only
    std::uint32_t _wanted : 29;              // the entries the list was told to expect
    // Every entry has a value and a place above (below) the one before.
    std::uint32_t _climbs : 1;
    std::uint32_t _falls : 1;
    std::uint32_t _inRow : 1;
};

} // namespace vexa
