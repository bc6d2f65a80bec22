// The entries of small ids of one id-keyed dictionary, looked up once per change of the
// dictionary: an object's own switches and variables are read many times a frame.
#pragma once

#include "Prefetch.h"
#include "data/RecordLists.h"

#include <array>
#include <cstdint>

namespace vexa {
namespace data {

// Where each id below Size sits in an index: the ids given first, in their order, then the others.
template <int Size, size_t Count>
constexpr std::array<std::uint8_t, Size> slotsWithFirst(const std::array<int, Count>& first)
{
    std::array<std::uint8_t, Size> slots {};
    std::array<bool, Size> placed {};
    int next = 0;
    for (int id : first) {
        slots[id] = static_cast<std::uint8_t>(next++);
        placed[id] = true;
    }
    for (int id = 0; id < Size; ++id) {
        if (!placed[id])
            slots[id] = static_cast<std::uint8_t>(next++);
    }
    return slots;
}

// The first six slots share a cache line with the check of the dictionary: the ids read on
// every tick go there.
template <class Entry, int Size, const std::array<std::uint8_t, Size>& Slots>
class alignas(64) EntryIndex {
public:
    // The same as entryAs<Entry>(entries, id).
    Entry* find(const cocos2d::__Dictionary* entries, int id) const
    {
        if (!entries || id < 0 || id >= Size)
            return entryAs<Entry>(entries, id);
        if (entries != mEntries || entries->getStamp() != mStamp)
            rebuild(entries);
        return mBySlot[Slots[id]];
    }

    // Starts loading the index lines of the first slots, and then (once those are in) the
    // entries they held when last indexed.
    void prefetchSlots(int count) const
    {
        const auto* start = reinterpret_cast<const char*>(this);
        prefetchBytes(start, reinterpret_cast<const char*>(mBySlot.data() + count) - start);
    }
    void prefetchEntries(int count) const
    {
        for (int slot = 0; slot < count; ++slot)
            prefetchObject(mBySlot[slot]);
    }

private:
    // Out of line: the look-up itself stays small enough to be inlined where it is asked.
    [[gnu::noinline]] void rebuild(const cocos2d::__Dictionary* entries) const
    {
        mBySlot.fill(nullptr);
        forEachEntry(entries, [this](cocos2d::Ref* ref, int id) {
            if (id >= 0 && id < Size)
                mBySlot[Slots[id]] = refAs<Entry>(ref);
            return true;
        });
        mEntries = entries;
        mStamp = entries->getStamp();
    }

    // Held only for comparison: the stamp tells a dictionary that changed, or a new one at the
    // same address, from the one indexed.
    mutable const cocos2d::__Dictionary* mEntries = nullptr;
    mutable uint64_t mStamp = 0;
    mutable std::array<Entry*, Size> mBySlot {};
};

} // namespace data
} // namespace vexa
