// The play state of one switch: its value and the definition it starts from.
#pragma once

#include "data/PlayValueState.h"
#include "data/RecordFactory.h"
#include "data/SwitchData.h"

#include <rapidjson/fwd.h>

#include <atomic>
#include <cstdint>

namespace vexa {
namespace data {

class PlaySwitchData : public cocos2d::Ref {
public:
    enum EnumType { Plain = 0, Linked = 1 };
    enum EnumState { SwitchedOn = 0, SwitchedOff = 1, Unchanged = 2 };

    static PlaySwitchData* create(SwitchData* definition);
    // An entry of a save document: {"id", "value"}; null when it is not one.
    static PlaySwitchData* create(const rapidjson::Value& json);

    bool getValue() const { return mState.value(); }
    // Answer the previous value.
    bool setValue(bool value)
    {
        noteChange();
        return mState.set(value, getType() == Linked);
    }
    bool setExternalValue(bool value)
    {
        noteChange();
        return mState.setExternal(value, getType() == Linked);
    }
    bool isExternalValue() const { return mState.hasExternalValue(); }
    EnumState isState() const;
    void initValue(bool value)
    {
        noteChange();
        mState.initValue(value);
    }
    // Back to the definition's initial value.
    void reset();
    // Back to the definition's initial value with the external value off, leaving the mark of a
    // pending external value as it is: how a reset command treats a common switch.
    void resetKeepingExternalFlag();
    // {"id", "value"}: the definition's initial value instead when the definition is not saved.
    rapidjson::Value json(rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const;

    // Counts the writes of every switch value, and the changes of which entries an object's
    // switches are (noted by whoever makes them): a reader that keeps a value it read knows it
    // still holds while the count is the same.
    static uint64_t getChangeCount() { return sChangeCount.load(std::memory_order_relaxed); }
    static void noteChange() { sChangeCount.fetch_add(1, std::memory_order_relaxed); }

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_VALUE(int, Type, Plain)
    VEXA_RETAIN(SwitchData, SwitchData)

protected:
    PlaySwitchData() = default;
    virtual bool init(SwitchData* definition);
    virtual bool init(const rapidjson::Value& json);

private:
    VEXA_RECORD
    PlayValueState<bool> mState;
    static inline std::atomic<uint64_t> sChangeCount {0};
};

} // namespace data
} // namespace vexa
