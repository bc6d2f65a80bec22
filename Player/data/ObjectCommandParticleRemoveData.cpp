#include "data/ObjectCommandParticleRemoveData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandParticleRemoveData::readFields(Fields& in)
{
    in.field("particleId", mParticleId);
    in.field("targetObjectId", mTargetObjectId);
    in.field("targetObjectType", mTargetObjectType);
    in.field("targettingType", mTargettingType);
}

ObjectCommandParticleRemoveData* ObjectCommandParticleRemoveData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandParticleRemoveData>(json);
}

bool ObjectCommandParticleRemoveData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "particleRemove"));
    readFields(in);
    return in.complete();
}

ObjectCommandParticleRemoveData* ObjectCommandParticleRemoveData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandParticleRemoveData>(object);
}

bool ObjectCommandParticleRemoveData::init(const ScriptObject* object)
{
    setCommandType(45);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
