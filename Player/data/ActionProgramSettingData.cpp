/*
 * Adds no fields of its own: create passes the JSON to createRecord, and init succeeds exactly
 * when the base class accepts it.
 */
#include "data/ActionProgramSettingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ActionProgramSettingData* ActionProgramSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ActionProgramSettingData>(json);
}

bool ActionProgramSettingData::init(const rapidjson::Value& json)
{
    if (!ActionProgramSettingBase::init(json))
        return false;
    return true;
}

} // namespace data
} // namespace vexa
