// The play state of one switch: its value and the definition it starts from.
#pragma once

#include "data/PlayValueState.h"
#include "data/RecordFactory.h"
#include "data/SwitchData.h"

#include <rapidjson/fwd.h>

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
    bool setValue(bool value) { return mState.set(value, getType() == Linked); }
    bool setExternalValue(bool value) { return mState.setExternal(value, getType() == Linked); }
    bool isExternalValue() const { return mState.hasExternalValue(); }
    EnumState isState() const;
    void initValue(bool value) { mState.initValue(value); }
    // Back to the definition's initial value.
    void reset();
    // {"id", "value"}: the definition's initial value instead when the definition is not saved.
    rapidjson::Value json(rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const;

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
};

} // namespace data
} // namespace vexa
