#include "collision/ObjectSlotTable.h"

#include <cstdio>
#include <cstdlib>

namespace vexa {

std::uint32_t ObjectSlotTable::take(Object* object)
{
    if (!_free.empty()) {
        const std::uint32_t slot = _free.back();
        _free.pop_back();
        _objects[slot] = object;
        return slot;
    }
    // Each object is far larger than the table's share of it: memory runs out long before the places.
    if (_objects.size() >= (std::size_t(1) << kSlotBits)) {
        std::fprintf(stderr, "player: more than %zu objects at once\n", std::size_t(1) << kSlotBits);
        std::abort();
    }
    _objects.push_back(object);
    return static_cast<std::uint32_t>(_objects.size() - 1);
}

void ObjectSlotTable::giveBack(std::uint32_t slot)
{
    _objects[slot] = nullptr;
    _free.push_back(slot);
}

} // namespace vexa
