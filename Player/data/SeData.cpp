/*
 * Turns one JSON object into a sound effect record: create hands its arguments to createRecord,
 * and init reads the folder head, then the playing settings, then the file path.
 */
#include "data/SeData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void SeData::readFields(Fields& in)
{
    in.field("srcFilename", mSrcFilename);
    in.field("volume", mVolume);
    in.field("pan", mPan);
    in.field("pitch", mPitch);
    in.field("loop", mLoop);
    in.field("srcLoop", mSrcLoop);
}

SeData* SeData::create(const rapidjson::Value& json, const std::string& projectFolder)
{
    return createRecord<SeData>(json, projectFolder);
}

bool SeData::init(const rapidjson::Value& json, const std::string& projectFolder)
{
    if (!json.IsObject())
        return false;
    // True ends init with success at once, so the playing settings and the filename keep their
    // presets.
    if (readFolderHead(*this, json, projectFolder))
        return true;
    JsonFields in(json);
    readFields(in);
    // The filename is set apart from readFields because its value also depends on projectFolder.
    setFilename(projectFile(projectFolder, json, "filename"));
    return in.complete();
}

} // namespace data
} // namespace vexa
