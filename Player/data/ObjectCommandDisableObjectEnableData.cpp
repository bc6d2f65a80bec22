/*
 * Builds a command record that carries one object id. The JSON and script paths share readFields,
 * so both use the same key and member, but the JSON path can fail and the script path cannot.
 */
#include "data/ObjectCommandDisableObjectEnableData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandDisableObjectEnableData::readFields(Fields& in)
{
    // Read through optional, unlike the keys of most sibling commands, which go through field.
    in.optional("objectId", mObjectId);
}

ObjectCommandDisableObjectEnableData* ObjectCommandDisableObjectEnableData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandDisableObjectEnableData>(json);
}

bool ObjectCommandDisableObjectEnableData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "disableObjectEnable"));
    readFields(in);
    return in.complete();
}

ObjectCommandDisableObjectEnableData* ObjectCommandDisableObjectEnableData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandDisableObjectEnableData>(object);
}

bool ObjectCommandDisableObjectEnableData::init(const ScriptObject* object)
{
    // Set here because this path does not run the base init.
    setCommandType(13);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
