#include "data/ObjectCommandParticleShowData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandParticleShowData::readFields(Fields& in)
{
    in.field("particleId", mParticleId);
    in.field("useConnect", mUseConnect);
    in.field("connectId", mConnectId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    in.field("duration300", mDuration300);
    in.field("durationUnlimited", mDurationUnlimited);
    in.field("positionType", mPositionType);
}

ObjectCommandParticleShowData* ObjectCommandParticleShowData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandParticleShowData>(json);
}

bool ObjectCommandParticleShowData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "particleShow"));
    readFields(in);
    return in.complete();
}

ObjectCommandParticleShowData* ObjectCommandParticleShowData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandParticleShowData>(object);
}

bool ObjectCommandParticleShowData::init(const ScriptObject* object)
{
    setCommandType(41);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
