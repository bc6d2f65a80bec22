#include "data/ObjectCommandSoundPlayData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandSoundPlayData::readFields(Fields& in)
{
    in.field("soundType", mSoundType);
    in.field("seId", mSeId);
    in.field("voiceId", mVoiceId);
    in.field("bgmId", mBgmId);
    in.optional("loop", mLoop);
    in.optional("fadein", mFadein);
    in.optional("duration300", mDuration300);
    in.optional("volume", mVolume);
    in.optional("pan", mPan);
    in.optional("pitch", mPitch);
}

ObjectCommandSoundPlayData* ObjectCommandSoundPlayData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSoundPlayData>(json);
}

bool ObjectCommandSoundPlayData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "soundPlay"));
    readFields(in);
    return in.complete();
}

ObjectCommandSoundPlayData* ObjectCommandSoundPlayData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSoundPlayData>(object);
}

bool ObjectCommandSoundPlayData::init(const ScriptObject* object)
{
    setCommandType(25);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
