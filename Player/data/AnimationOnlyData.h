// An animation file used without an animation definition: a SpriteStudio project, a GIF animation
// or a JSON file with an atlas, with the animations it contains.
#pragma once

#include "data/AnimationInfoData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>
#include <string>

namespace vexa {
namespace data {

class AnimationOnlyData : public cocos2d::Ref {
public:
    static AnimationOnlyData* create(const rapidjson::Value& json, const std::string& projectFolder);

    enum DataType { Other = 0, Gif = 1, JsonAtlas = 2, SpriteStudio = 3 };
    using AnimationInfoData = vexa::data::AnimationInfoData;

    AnimationInfoData* getAnimationInfoData(int index) const;
    AnimationInfoData* getAnimationInfoData(const std::string& name) const;

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_TEXT(Filename)
    VEXA_TEXT(SrcFilename)
    VEXA_RETAIN(cocos2d::__Array, AnimationInfoList)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)
    VEXA_VALUE(int, DataType, 0)
    VEXA_TEXT(BinFilename)
    VEXA_TEXT(AtlasFilename)

protected:
    AnimationOnlyData() = default;
    virtual bool init(const rapidjson::Value& json, const std::string& projectFolder);

private:
    VEXA_RECORD
    bool readFiles(const rapidjson::Value& json, const std::string& projectFolder);
    void applyDataType();
};

} // namespace data
} // namespace vexa
