// A plug-in script of the project, with its internal data and parameter values as JSON text.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>
#include <string>

namespace vexa {
namespace data {

class PluginData : public cocos2d::Ref {
public:
    static PluginData* create(const rapidjson::Value& json, const std::string& projectFolder);

    // The plug-in file path inside folder: a relative path with its "." and ".." steps resolved.
    // An absolute path or one that leaves folder gives an empty text.
    static std::string resolveProjectPath(const std::string& path, const std::string& folder);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_TEXT(Filename)
    VEXA_TEXT(SrcFilename)
    VEXA_VALUE(bool, Enabled, false)
    VEXA_TEXT(InternalJson)
    VEXA_TEXT(ParamValueJson)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)

protected:
    PluginData() = default;
    virtual bool init(const rapidjson::Value& json, const std::string& projectFolder);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
