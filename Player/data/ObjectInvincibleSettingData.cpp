/*
 * Builds one invincibility setting from JSON. The plain members come from readFields(), the filter
 * effect is built as a record of its own from the nested settings, and the reader's verdict on the
 * plain members decides whether create() gives a record.
 */
#include "data/ObjectInvincibleSettingData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectInvincibleSettingData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("duration300", mDuration300);
    in.field("infinite", mInfinite);
    in.field("filterEffectFlag", mFilterEffectFlag);
    in.field("wink", mWink);
    in.field("winkInterval300", mWinkInterval300);
    in.field("finishWink", mFinishWink);
    in.field("finishWinkInterval300", mFinishWinkInterval300);
    in.field("finishWinkDuration300", mFinishWinkDuration300);
    in.field("wallAreaAttack", mWallAreaAttack);
    in.field("playBgm", mPlayBgm);
    in.field("bgmId", mBgmId);
    in.field("objectSwitch", mObjectSwitch);
    in.field("objectSwitchId", mObjectSwitchId);
    in.field("systemSwitchId", mSystemSwitchId);
}

ObjectInvincibleSettingData* ObjectInvincibleSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectInvincibleSettingData>(json);
}

bool ObjectInvincibleSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // The effect is requested whether or not filterEffectFlag is set, so the flag, not the
    // pointer, tells if it is to be used. It goes in through the setter because VEXA_RETAIN holds
    // it.
    setFilterEffect(FilterEffect::create(checked::settings(json, "filterEffect")));
    return in.complete();
}

} // namespace data
} // namespace vexa
