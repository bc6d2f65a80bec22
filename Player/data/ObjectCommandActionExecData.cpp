/*
 * Builds the command from either of two sources. One readFields template serves both, so the keys
 * are the same in the stored JSON and in a plug-in's script object.
 */
#include "data/ObjectCommandActionExecData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandActionExecData::readFields(Fields& in)
{
    in.field("objectId", mObjectId);
    in.field("qualifierId", mQualifierId);
    in.field("actionId", mActionId);
}

ObjectCommandActionExecData* ObjectCommandActionExecData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandActionExecData>(json);
}

bool ObjectCommandActionExecData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "actionExec"));
    readFields(in);
    return in.complete();
}

ObjectCommandActionExecData* ObjectCommandActionExecData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandActionExecData>(object);
}

bool ObjectCommandActionExecData::init(const ScriptObject* object)
{
    // The script path does not run the base init, so the kind has to be set here or it stays at
    // NoCommandType, 55.
    setCommandType(40);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
