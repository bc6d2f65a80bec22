/*
 * Turns one JSON object into an effect setting. The guard in init() comes first, then one pass of
 * readFields() over the members, and in.complete() gives the result that createRecord() acts on.
 */
#include "data/ObjectEffectSettingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

// Everything is read whatever the other members say: both effectId and particleId are taken for
// either animationType, and dispDuration300 is taken even when dispDurationUnlimited is true.
template <class Fields>
void ObjectEffectSettingData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("animationType", mAnimationType);
    in.field("effectId", mEffectId);
    in.field("particleId", mParticleId);
    in.field("objectSwitch", mObjectSwitch);
    in.field("objectSwitchId", mObjectSwitchId);
    in.field("systemSwitchId", mSystemSwitchId);
    in.field("positionType", mPositionType);
    in.field("connectionId", mConnectionId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    in.field("dispDuration300", mDispDuration300);
    in.field("dispDurationUnlimited", mDispDurationUnlimited);
}

ObjectEffectSettingData* ObjectEffectSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectEffectSettingData>(json);
}

bool ObjectEffectSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
