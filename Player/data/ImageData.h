// An image file of the project.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>
#include <string>

namespace vexa {
namespace data {

// Holds the image's texts, division counts and pixel size with their defaults. Objects come from
// create(), since the constructor is protected. TexWidth and TexHeight are not JSON fields: init
// measures them from the file, so a later change of Filename does not update them by itself.
class ImageData : public cocos2d::Ref {
public:
    static ImageData* create(const rapidjson::Value& json, const std::string& projectFolder);

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_TEXT(Filename)
    VEXA_TEXT(SrcFilename)
    VEXA_VALUE(int, HorzDivCount, 0)
    VEXA_VALUE(int, VertDivCount, 0)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)
    VEXA_VALUE(int, TexWidth, 0)
    VEXA_VALUE(int, TexHeight, 0)

protected:
    ImageData() = default;
    virtual bool init(const rapidjson::Value& json, const std::string& projectFolder);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    void readTextureSize();
};

} // namespace data
} // namespace vexa
