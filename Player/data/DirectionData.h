// The frames of one motion for one facing, with its area timelines.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"
#include "data/TimelineInfoData.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class AnimationData;

class DirectionData : public cocos2d::Ref {
public:
    static DirectionData* create(const rapidjson::Value& json);
    // The single direction of an effect animation: the animation's own frames.
    static DirectionData* create(AnimationData* animation);

    TimelineInfoData* getTimelineInfoData(int id) const;

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, DirectionBit, 0)
    VEXA_VALUE(bool, AutoGeneration, false)
    VEXA_VALUE(bool, YFlip, false)
    VEXA_VALUE(int, ResourceInfoId, 0)
    VEXA_TEXT(AnimationName)
    VEXA_RETAIN(cocos2d::__Dictionary, TimelineInfoList)
    VEXA_RETAIN(cocos2d::__Dictionary, FrameList)
    VEXA_VALUE(int, ImageWidth, 0)
    VEXA_VALUE(int, ImageHeight, 0)

protected:
    DirectionData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(AnimationData* animation);
};

} // namespace data
} // namespace vexa
