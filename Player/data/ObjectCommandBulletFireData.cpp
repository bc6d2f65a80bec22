/*
 * Reads bulletId and connectId either from the command's "bulletFire" settings or from a script
 * object, with JsonFields or ScriptFields as the reader.
 */
#include "data/ObjectCommandBulletFireData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandBulletFireData::readFields(Fields& in)
{
    in.field("bulletId", mBulletId);
    in.field("connectId", mConnectId);
}

ObjectCommandBulletFireData* ObjectCommandBulletFireData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandBulletFireData>(json);
}

bool ObjectCommandBulletFireData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "bulletFire"));
    readFields(in);
    return in.complete();
}

ObjectCommandBulletFireData* ObjectCommandBulletFireData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandBulletFireData>(object);
}

bool ObjectCommandBulletFireData::init(const ScriptObject* object)
{
    // Matches the 9 that ObjectCommandData::create maps to this class. The id and both flags keep
    // their presets of 0 and false, as no base init runs here.
    setCommandType(9);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
