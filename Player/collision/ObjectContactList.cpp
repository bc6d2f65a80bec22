#include "collision/ObjectContactList.h"

#include "object/Object.h"

#include <algorithm>

namespace vexa {

namespace {

// The most contacts whose block a list keeps when it is cleared.
constexpr std::size_t kKeptContacts = 64;

} // namespace

void ObjectContactList::add(Object* object, int wallBit)
{
    object->retain();
    _entries.push_back(object->getListSlot() << kSideBits | (static_cast<std::uint32_t>(wallBit) & kSides));
}

void ObjectContactList::removeFirst(const Object* object)
{
    if (!object)
        return;
    const std::uint32_t slot = object->getListSlot();
    const auto it = std::find_if(_entries.begin(), _entries.end(),
                                 [slot](std::uint32_t entry) { return entry >> kSideBits == slot; });
    if (it == _entries.end())
        return;
    Object* listed = ObjectSlotTable::objectAt(slot);
    _entries.erase(it);
    listed->release();
}

void ObjectContactList::clear()
{
    // Taken off before it is let go: an object freed here clears its own lists, never this one.
    while (!_entries.empty()) {
        Object* listed = ObjectSlotTable::objectAt(_entries.back() >> kSideBits);
        _entries.pop_back();
        listed->release();
    }
    if (_entries.capacity() > kKeptContacts)
        std::vector<std::uint32_t>().swap(_entries);
}

} // namespace vexa
