/*
 * Builds a command record with an effect, its placement and its duration, using one field list for
 * JSON and script input.
 */
#include "data/ObjectCommandEffectShowData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandEffectShowData::readFields(Fields& in)
{
    in.field("effectId", mEffectId);
    in.field("positionType", mPositionType);
    in.field("useConnect", mUseConnect);
    in.field("connectId", mConnectId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    // The duration and the unlimited flag are stored independently, with no check of one against
    // the other. From a null script object they stay 300 and false, with effect and connect ids at
    // -1.
    in.field("duration300", mDuration300);
    in.field("durationUnlimited", mDurationUnlimited);
}

ObjectCommandEffectShowData* ObjectCommandEffectShowData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandEffectShowData>(json);
}

bool ObjectCommandEffectShowData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "effectShow"));
    readFields(in);
    return in.complete();
}

ObjectCommandEffectShowData* ObjectCommandEffectShowData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandEffectShowData>(object);
}

bool ObjectCommandEffectShowData::init(const ScriptObject* object)
{
    // The script path skips the base init, so the type number has to be given here.
    setCommandType(28);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
