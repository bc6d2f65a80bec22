/*
 * Builds a command record that names an effect and the objects it is tied to, with one field list
 * serving both JSON and script input.
 */
#include "data/ObjectCommandEffectRemoveData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandEffectRemoveData::readFields(Fields& in)
{
    // The presets differ in meaning by field: from a null script object the record keeps effect
    // -2, object -1, object type 0 and targetting type 5.
    in.field("effectId", mEffectId);
    in.field("targetObjectId", mTargetObjectId);
    in.field("targetObjectType", mTargetObjectType);
    in.field("targettingType", mTargettingType);
}

ObjectCommandEffectRemoveData* ObjectCommandEffectRemoveData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandEffectRemoveData>(json);
}

bool ObjectCommandEffectRemoveData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "effectRemove"));
    readFields(in);
    // An incomplete settings block makes the JSON init fail, whereas the script init returns true
    // regardless.
    return in.complete();
}

ObjectCommandEffectRemoveData* ObjectCommandEffectRemoveData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandEffectRemoveData>(object);
}

bool ObjectCommandEffectRemoveData::init(const ScriptObject* object)
{
    setCommandType(44);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
