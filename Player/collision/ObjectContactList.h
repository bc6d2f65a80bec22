// The contacts an object made with other objects in the last hit step: for each, the other
// object and the sides on which their areas meet. On a crowded spot every object meets thousands
// of others a step, so an entry is one word of 32 bits: the other's place in the object table and
// the sides in its lowest four bits. A small block stays from one step to the next, so that
// recording a contact allocates nothing; a crowd's block goes when the list is cleared: the next
// step's pair lists are made before any contact, and the lists fill while they empty.
#pragma once

#include "collision/ObjectSlotTable.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexa {

class Object;

class ObjectContactList {
public:
    struct Contact {
        Object* object; // retained while listed
        int wallBit;    // 1 up, 2 left, 4 right, 8 down
    };

    // Reads the contacts in their order; each is handed out as a value.
    class Iterator {
    public:
        explicit Iterator(const std::uint32_t* entry) : _entry(entry) {}
        Contact operator*() const { return {ObjectSlotTable::objectAt(*_entry >> kSideBits), int(*_entry & kSides)}; }
        Iterator& operator++()
        {
            ++_entry;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _entry != other._entry; }

    private:
        const std::uint32_t* _entry;
    };

    ObjectContactList() = default;
    ~ObjectContactList() { clear(); }
    ObjectContactList(const ObjectContactList&) = delete;
    ObjectContactList& operator=(const ObjectContactList&) = delete;

    // Retains the object; wall bits beyond the four sides are not kept.
    void add(Object* object, int wallBit);
    // Makes room for count contacts in all: a list that knows how many pairs its object takes
    // part in takes one block of that size instead of growing into one up to twice as large.
    void reserve(std::size_t count) { _entries.reserve(count); }
    // Removes the first contact that names the object.
    void removeFirst(const Object* object);
    void clear();

    std::size_t count() const { return _entries.size(); }
    // The contacts the list's block has room for.
    std::size_t capacity() const { return _entries.capacity(); }
    bool empty() const { return _entries.empty(); }
    Iterator begin() const { return Iterator(_entries.data()); }
    Iterator end() const { return Iterator(_entries.data() + _entries.size()); }

private:
    static constexpr unsigned kSideBits = 4;
    static constexpr std::uint32_t kSides = (1u << kSideBits) - 1;
    static_assert(ObjectSlotTable::kSlotBits + kSideBits <= 32, "an entry is one word");

    std::vector<std::uint32_t> _entries;
};

} // namespace vexa
