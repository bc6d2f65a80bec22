#include "data/MovieData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void MovieData::readFields(Fields& in)
{
    in.field("srcFilename", mSrcFilename);
    in.field("volume", mVolume);
    in.field("width", mWidth);
    in.field("height", mHeight);
}

MovieData* MovieData::create(const rapidjson::Value& json, const std::string& projectFolder)
{
    return createRecord<MovieData>(json, projectFolder);
}

bool MovieData::init(const rapidjson::Value& json, const std::string& projectFolder)
{
    if (!json.IsObject())
        return false;
    if (readFolderHead(*this, json, projectFolder))
        return true;
    JsonFields in(json);
    readFields(in);
    setFilename(projectFile(projectFolder, json, "filename"));
    return in.complete();
}

} // namespace data
} // namespace vexa
