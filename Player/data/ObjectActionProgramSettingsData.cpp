/*
 * Leaves all reading of the JSON to ActionProgramSettingBase::init, whose refusal becomes this
 * record's own, since the class adds no fields.
 */
#include "data/ObjectActionProgramSettingsData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionProgramSettingsData* ObjectActionProgramSettingsData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionProgramSettingsData>(json);
}

bool ObjectActionProgramSettingsData::init(const rapidjson::Value& json)
{
    if (!ActionProgramSettingBase::init(json))
        return false;
    return true;
}

} // namespace data
} // namespace vexa
