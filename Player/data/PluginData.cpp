#include "data/PluginData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void PluginData::readFields(Fields& in)
{
    in.field("srcFilename", mSrcFilename);
    in.field("enabled", mEnabled);
}

PluginData* PluginData::create(const rapidjson::Value& json, const std::string& projectFolder)
{
    return createRecord<PluginData>(json, projectFolder);
}

bool PluginData::init(const rapidjson::Value& json, const std::string& projectFolder)
{
    if (!json.IsObject())
        return false;
    if (readFolderHead(*this, json, projectFolder))
        return true;
    JsonFields in(json);
    readFields(in);
    setFilename(projectFile(projectFolder, json, "filename"));
    setInternalJson(cocos2d::__String::create(checked::compactText(checked::find(json, "internalJson"))));
    setParamValueJson(cocos2d::__String::create(checked::compactText(checked::find(json, "paramValueJson"))));
    return in.complete();
}

std::string PluginData::resolveProjectPath(const std::string& path, const std::string& folder)
{
    return projectPath(folder, path);
}

} // namespace data
} // namespace vexa
