/*
 * Builds a command record that has no settings of its own, either from JSON, where the base init
 * decides success, or from a script object, which needs just the type number.
 */
#include "data/ObjectCommandDisableData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectCommandDisableData* ObjectCommandDisableData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandDisableData>(json);
}

bool ObjectCommandDisableData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    return true;
}

ObjectCommandDisableData* ObjectCommandDisableData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandDisableData>(object);
}

bool ObjectCommandDisableData::init(const ScriptObject*)
{
    // The script object is unnamed and never read, so null and a filled object give the same
    // record.
    setCommandType(12);
    return true;
}

} // namespace data
} // namespace vexa
