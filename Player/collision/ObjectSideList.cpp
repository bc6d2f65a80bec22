#include "collision/ObjectSideList.h"

#include "object/Object.h"

#include <algorithm>
#include <utility>

namespace vexa {

void ObjectSideList::add(Object* object, int sides)
{
    sides &= static_cast<int>(kSides);
    if (!object || sides == 0)
        return;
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
    const auto it = find(object);
    if (it == _entries.end())
        return;
    Object* listed = ObjectSlotTable::objectAt(*it >> kSideBits);
    tally(static_cast<int>(*it & kSides), -1);
    _entries.erase(it);
    listed->release();
}

void ObjectSideList::clear()
{
    // Taken off before it is let go: an object freed here clears its own lists, never this one.
    while (!_entries.empty()) {
        Object* listed = ObjectSlotTable::objectAt(_entries.back() >> kSideBits);
        _entries.pop_back();
        listed->release();
    }
    _perSide = {};
}

void ObjectSideList::release()
{
    clear();
    std::vector<std::uint32_t>().swap(_entries);
}

void ObjectSideList::reserve(std::size_t count)
{
    _entries.reserve(count);
}

void ObjectSideList::swap(ObjectSideList& other)
{
    _entries.swap(other._entries);
    std::swap(_perSide, other._perSide);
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
    for (std::uint32_t entry : _entries)
        if (entry >> kSideBits == slot && (entry & static_cast<std::uint32_t>(sides)) != 0)
            return true;
    return false;
}

void ObjectSideList::tally(int sides, int by)
{
    for (int i = 0; i < 4; ++i)
        _perSide[i] += (sides >> i & 1) ? by : 0;
}

} // namespace vexa
