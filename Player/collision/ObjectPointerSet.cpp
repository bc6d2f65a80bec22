#include "collision/ObjectPointerSet.h"

#include <algorithm>
#include <cstdint>

namespace vexa {

namespace {

const Object* const kErased = reinterpret_cast<const Object*>(std::uintptr_t(1));
constexpr size_t kFirstCapacity = 16;

size_t hashOf(const Object* object, size_t mask)
{
    const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(object));
    return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> 20) & mask;
}

} // namespace

size_t ObjectPointerSet::find(const Object* object) const
{
    const size_t mask = _slots.size() - 1;
    for (size_t i = hashOf(object, mask);; i = (i + 1) & mask)
        if (_slots[i] == object || _slots[i] == nullptr)
            return i;
}

bool ObjectPointerSet::insert(const Object* object)
{
    // At most half the slots taken, so that a probe ends soon on an empty one.
    if ((_taken + 1) * 2 > _slots.size())
        rehash(_slots.empty() ? kFirstCapacity : (_live + 1) * 4 > _slots.size() ? _slots.size() * 2 : _slots.size());
    const size_t i = find(object);
    if (_slots[i] == object)
        return false;
    _slots[i] = object;
    ++_live;
    ++_taken;
    return true;
}

bool ObjectPointerSet::erase(const Object* object)
{
    if (_live == 0)
        return false;
    const size_t i = find(object);
    if (_slots[i] != object)
        return false;
    _slots[i] = kErased;
    --_live;
    return true;
}

void ObjectPointerSet::clear()
{
    // A block grown for a crowd goes once a clear finds it mostly empty: each clear would
    // otherwise cost a crowd's size, however few objects went in since.
    if (_slots.size() > kFirstCapacity && _taken * 8 < _slots.size())
        std::vector<const Object*>().swap(_slots);
    else if (_taken > 0)
        std::fill(_slots.begin(), _slots.end(), nullptr);
    _live = 0;
    _taken = 0;
}

void ObjectPointerSet::rehash(size_t capacity)
{
    std::vector<const Object*> old(capacity, nullptr);
    old.swap(_slots);
    _taken = _live;
    for (const Object* object : old)
        if (object && object != kErased)
            _slots[find(object)] = object;
}

} // namespace vexa
