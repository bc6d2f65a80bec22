/*
 * Fills the three volume settings from one JSON object; anything but an object is refused before a
 * field is read, and otherwise the reader's complete() decides the result.
 */
#include "data/SoundSettingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void SoundSettingData::readFields(Fields& in)
{
    in.field("bgmVolume", mBgmVolume);
    in.field("seVolume", mSeVolume);
    in.field("voiceVolume", mVoiceVolume);
}

SoundSettingData* SoundSettingData::create(const rapidjson::Value& json)
{
    return createRecord<SoundSettingData>(json);
}

bool SoundSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
