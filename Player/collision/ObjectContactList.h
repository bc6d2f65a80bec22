// The contacts an object made with other objects in the last hit step: for each, the other
// object and the sides on which their areas meet. On a crowded spot every object meets thousands
// of others a step, so an entry is one word of 32 bits: the other's place in the object table and
// the sides in its lowest four bits; a pile's, whose places come up the table one after another,
// take four bits a place of a row instead. A small block stays from one step to the next, so that
// recording a contact allocates nothing; a crowd's block goes when the list is cleared: the next
// step's pair lists are made before any contact, and the lists fill while they empty.
#pragma once

#include "collision/ObjectSlotTable.h"
#include "collision/PlaceList.h"

#include <cstddef>
#include <cstdint>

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
        explicit Iterator(PlaceList<4>::Iterator entry) : _entry(entry) {}
        Contact operator*() const
        {
            const PlaceList<4>::Entry entry = *_entry;
            return {ObjectSlotTable::objectAt(entry.place), static_cast<int>(entry.value)};
        }
        Iterator& operator++()
        {
            ++_entry;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return _entry != other._entry; }

    private:
        PlaceList<4>::Iterator _entry;
    };

    ObjectContactList() = default;
    ~ObjectContactList() { clear(); }
    ObjectContactList(const ObjectContactList&) = delete;
    ObjectContactList& operator=(const ObjectContactList&) = delete;

    // Retains the object; wall bits beyond the four sides are not kept.
    void add(Object* object, int wallBit);
    // Makes room for count contacts in all: a list that knows how many pairs its object takes
    // part in takes one block of that size instead of growing into one up to twice as large.
    void reserve(std::size_t count) { _entries.reserve(count, ObjectSlotTable::size()); }
    // Removes the first contact that names the object.
    void removeFirst(const Object* object);
    void clear();

    std::size_t count() const { return _entries.count(); }
    // The bytes the contacts take.
    std::size_t bytes() const { return _entries.bytes(); }
    bool empty() const { return _entries.empty(); }
    Iterator begin() const { return Iterator(_entries.begin()); }
    Iterator end() const { return Iterator(_entries.end()); }

private:
    static_assert(ObjectSlotTable::kSlotBits + 4 <= 32, "an entry is one word");

    PlaceList<4> _entries;
};

} // namespace vexa
