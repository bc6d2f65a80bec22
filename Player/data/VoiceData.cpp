/*
 * Reads a voice file record from JSON, with VoiceData::init() building the file path from the
 * project folder itself.
 */
#include "data/VoiceData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void VoiceData::readFields(Fields& in)
{
    in.field("srcFilename", mSrcFilename);
    in.field("volume", mVolume);
    in.field("pan", mPan);
    in.field("pitch", mPitch);
    in.field("loop", mLoop);
    in.field("srcLoop", mSrcLoop);
}

VoiceData* VoiceData::create(const rapidjson::Value& json, const std::string& projectFolder)
{
    return createRecord<VoiceData>(json, projectFolder);
}

bool VoiceData::init(const rapidjson::Value& json, const std::string& projectFolder)
{
    if (!json.IsObject())
        return false;
    // A true result ends the read with success before the sound fields are looked at, so a record
    // accepted here need not have them.
    if (readFolderHead(*this, json, projectFolder))
        return true;
    JsonFields in(json);
    readFields(in);
    setFilename(projectFile(projectFolder, json, "filename"));
    return in.complete();
}

} // namespace data
} // namespace vexa
