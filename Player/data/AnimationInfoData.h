// One animation inside an animation-only file.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Holds what init reads for a single animation; AnimationOnlyData makes one for each list entry
// and gives up on its list when create returns null. The image size starts at 512 by 512 and the
// origin at 0, 0.
class AnimationInfoData : public cocos2d::Ref {
public:
    static AnimationInfoData* create(const rapidjson::Value& json);

    VEXA_TEXT(Name)
    VEXA_VALUE(int, TotalFrameCount, 0)
    VEXA_RETAIN(cocos2d::__Array, KeyframeList)
    VEXA_VALUE(int, ImageWidth, 512)
    VEXA_VALUE(int, ImageHeight, 512)
    VEXA_VALUE(int, OriginX, 0)
    VEXA_VALUE(int, OriginY, 0)

protected:
    AnimationInfoData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
