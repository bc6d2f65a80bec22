/*
 * Builds a switch's play state from its definition or from a saved entry, resets it, and writes it
 * out again. Both init paths end in initValue, so a new record has equal old and current values
 * and nothing pending. A record read from a save has no definition until one is set, and until
 * then it resets to false.
 */
#include "data/PlaySwitchData.h"

#include "data/JsonAccess.h"

namespace vexa {
namespace data {

PlaySwitchData* PlaySwitchData::create(SwitchData* definition)
{
    return createRecord<PlaySwitchData>(definition);
}

PlaySwitchData* PlaySwitchData::create(const rapidjson::Value& json)
{
    return createRecord<PlaySwitchData>(json);
}

bool PlaySwitchData::init(SwitchData* definition)
{
    if (!definition)
        return false;
    setId(definition->getId());
    setSwitchData(definition);
    initValue(definition->getInitialValue());
    return true;
}

bool PlaySwitchData::init(const rapidjson::Value& json)
{
    unsigned int id = 0;
    bool value = false;
    // Both fields are converted before either is stored, so a bad entry leaves the record
    // unchanged.
    if (!checked::convert(checked::find(json, "id"), id) || !checked::convert(checked::find(json, "value"), value))
        return false;
    setId(id);
    initValue(value);
    return true;
}

PlaySwitchData::EnumState PlaySwitchData::isState() const
{
    // A second setValue(true) makes the old value true as well, so the answer drops from
    // SwitchedOn to Unchanged.
    if (!mState.oldValue() && mState.value())
        return SwitchedOn;
    if (mState.oldValue() && !mState.value())
        return SwitchedOff;
    return Unchanged;
}

void PlaySwitchData::reset()
{
    initValue(getSwitchData() ? getSwitchData()->getInitialValue() : false);
}

void PlaySwitchData::resetKeepingExternalFlag()
{
    // The next call bypasses initValue, so the change must be counted here or readers would keep a
    // stale value.
    noteChange();
    mState.initValueKeepingPending(getSwitchData() ? getSwitchData()->getInitialValue() : false);
}

rapidjson::Value PlaySwitchData::json(rapidjson::MemoryPoolAllocator<rapidjson::CrtAllocator>& allocator) const
{
    const SwitchData* definition = getSwitchData();
    const bool value = !definition || definition->getToBeSaved() ? getValue() : definition->getInitialValue();
    rapidjson::Value entry(rapidjson::kObjectType);
    entry.AddMember("id", getId(), allocator);
    entry.AddMember("value", value, allocator);
    return entry;
}

} // namespace data
} // namespace vexa
