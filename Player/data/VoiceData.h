// A voice file of the project.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>
#include <string>

namespace vexa {
namespace data {

class VoiceData : public cocos2d::Ref {
public:
    static VoiceData* create(const rapidjson::Value& json, const std::string& projectFolder);

    // The volume as a factor: 100 percent is 1.0.
    float getVolumeNormalize() const { return static_cast<float>(getVolume()) * 0.01f; }

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_TEXT(Filename)
    VEXA_TEXT(SrcFilename)
    VEXA_VALUE(int, Volume, 100)
    VEXA_VALUE(int, Pan, 0)
    VEXA_VALUE(int, Pitch, 0)
    VEXA_VALUE(bool, Loop, false)
    VEXA_VALUE(bool, SrcLoop, false)
    VEXA_VALUE(bool, Folder, false)
    VEXA_RETAIN(cocos2d::__Dictionary, Children)

protected:
    VoiceData() = default;
    virtual bool init(const rapidjson::Value& json, const std::string& projectFolder);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
