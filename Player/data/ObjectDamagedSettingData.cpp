/*
 * Reads one damage reaction from JSON: its conditions, such as a damage rate or an attribute, its
 * effects, such as blinking or a sound, and its switch. The filter effect is the one nested
 * record.
 */
#include "data/ObjectDamagedSettingData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectDamagedSettingData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("damagedRateFlag", mDamagedRateFlag);
    in.field("damagedRate", mDamagedRate);
    in.field("damagedScript", mDamagedScript);
    in.field("critical", mCritical);
    in.field("criticalRate", mCriticalRate);
    in.field("attributeType", mAttributeType);
    in.field("attributePresetId", mAttributePresetId);
    in.field("attributeValue", mAttributeValue);
    in.field("attributeEqual", mAttributeEqual);
    in.field("duration300", mDuration300);
    in.field("filterEffectFlag", mFilterEffectFlag);
    in.field("wink", mWink);
    in.field("winkInterval300", mWinkInterval300);
    in.field("playSe", mPlaySe);
    in.field("seId", mSeId);
    in.field("objectSwitch", mObjectSwitch);
    in.field("objectSwitchId", mObjectSwitchId);
    in.field("systemSwitchId", mSystemSwitchId);
}

ObjectDamagedSettingData* ObjectDamagedSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectDamagedSettingData>(json);
}

bool ObjectDamagedSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // The flag comes from readFields, so this test must follow it. When it is false, a
    // "filterEffect" in the JSON is ignored; when it is true and the member is absent, a record of
    // defaults is made.
    if (getFilterEffectFlag())
        setFilterEffect(FilterEffect::create(checked::settings(json, "filterEffect")));
    return in.complete();
}

} // namespace data
} // namespace vexa
