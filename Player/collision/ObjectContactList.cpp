#include "collision/ObjectContactList.h"

#include "object/Object.h"

namespace vexa {

namespace {

// The most contacts whose block a list keeps when it is cleared.
constexpr std::size_t kKeptContacts = 64;

} // namespace

void ObjectContactList::add(Object* object, int wallBit)
{
    object->retain();
    _entries.add(object->getListSlot(), static_cast<std::uint32_t>(wallBit));
}

void ObjectContactList::removeFirst(const Object* object)
{
    std::uint32_t sides = 0;
    if (object && _entries.removeFirst(object->getListSlot(), sides))
        ObjectSlotTable::objectAt(object->getListSlot())->release();
}

void ObjectContactList::clear()
{
    // Taken off before it is let go: an object freed here clears its own lists, never this one.
    _entries.clear(kKeptContacts,
                   [](PlaceList<4>::Entry entry) { ObjectSlotTable::objectAt(entry.place)->release(); });
}

} // namespace vexa
