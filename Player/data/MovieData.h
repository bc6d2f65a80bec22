// A movie file of the project.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>
#include <string>

namespace vexa {
namespace data {

class MovieData : public cocos2d::Ref {
public:
    static MovieData* create(const rapidjson::Value& json, const std::string& projectFolder);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_TEXT(Filename)
    VEXA_TEXT(SrcFilename)
    VEXA_VALUE(int, Volume, 100)
    VEXA_VALUE(int, Width, 1)
    VEXA_VALUE(int, Height, 1)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)

protected:
    MovieData() = default;
    virtual bool init(const rapidjson::Value& json, const std::string& projectFolder);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
