/*
 * Builds a command record that carries one object id, taken from the command's settings in JSON or
 * from a script object through the same readFields.
 */
#include "data/ObjectCommandDisappearObjectRecoverData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandDisappearObjectRecoverData::readFields(Fields& in)
{
    in.optional("objectId", mObjectId);
}

ObjectCommandDisappearObjectRecoverData* ObjectCommandDisappearObjectRecoverData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandDisappearObjectRecoverData>(json);
}

bool ObjectCommandDisappearObjectRecoverData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    // The base init has to succeed first; after that the result depends on complete(), asked once
    // the fields have been read.
    JsonFields in(checked::settings(json, "disappearObjectRecover"));
    readFields(in);
    return in.complete();
}

ObjectCommandDisappearObjectRecoverData* ObjectCommandDisappearObjectRecoverData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandDisappearObjectRecoverData>(object);
}

bool ObjectCommandDisappearObjectRecoverData::init(const ScriptObject* object)
{
    setCommandType(11);
    ScriptFields in(object);
    readFields(in);
    // Success is reported whatever the object held; with null, ObjectId stays -1.
    return true;
}

} // namespace data
} // namespace vexa
