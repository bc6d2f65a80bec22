// What the three sound kinds of the project (background music, sound effects, voices) share:
// one file each with its playing settings, in a folder tree. Each kind is a class of its own,
// so that a folder's children are records of the folder's kind.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>
#include <string>

namespace vexa {
namespace data {

template <class Kind>
class SoundFileData : public cocos2d::Ref {
public:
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
    SoundFileData() = default;
    virtual bool init(const rapidjson::Value& json, const std::string& projectFolder);

    template <class Fields>
    void readFields(Fields& in);
};

} // namespace data
} // namespace vexa
