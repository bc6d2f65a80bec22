#include "data/ObjectCommandSoundStopData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandSoundStopData::readFields(Fields& in)
{
    in.field("soundType", mSoundType);
    in.optional("fadeout", mFadeout);
    in.optional("duration300", mDuration300);
}

ObjectCommandSoundStopData* ObjectCommandSoundStopData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSoundStopData>(json);
}

bool ObjectCommandSoundStopData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "soundStop"));
    readFields(in);
    return in.complete();
}

ObjectCommandSoundStopData* ObjectCommandSoundStopData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSoundStopData>(object);
}

bool ObjectCommandSoundStopData::init(const ScriptObject*)
{
    // A plug-in's stop command always stops the sound effects as constructed.
    setCommandType(51);
    return true;
}

} // namespace data
} // namespace vexa
