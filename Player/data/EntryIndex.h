// The entries of small ids of one id-keyed dictionary, looked up once per change of the
// dictionary: an object's own switches and variables are read many times a frame.
#pragma once

#include "data/RecordLists.h"

#include <array>
#include <cstdint>

namespace vexa {
namespace data {

template <class Entry, int Size>
class EntryIndex {
public:
    // The same as entryAs<Entry>(entries, id).
    Entry* find(const cocos2d::__Dictionary* entries, int id) const
    {
        if (!entries || id < 0 || id >= Size)
            return entryAs<Entry>(entries, id);
        if (entries != mEntries || entries->getStamp() != mStamp)
            rebuild(entries);
        return mById[id];
    }

private:
    void rebuild(const cocos2d::__Dictionary* entries) const
    {
        mById.fill(nullptr);
        forEachEntry(entries, [this](cocos2d::Ref* ref, int id) {
            if (id >= 0 && id < Size)
                mById[id] = refAs<Entry>(ref);
            return true;
        });
        mEntries = entries;
        mStamp = entries->getStamp();
    }

    // Held only for comparison: the stamp tells a dictionary that changed, or a new one at the
    // same address, from the one indexed.
    mutable const cocos2d::__Dictionary* mEntries = nullptr;
    mutable uint64_t mStamp = 0;
    mutable std::array<Entry*, Size> mById {};
};

} // namespace data
} // namespace vexa
