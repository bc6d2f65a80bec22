// One motion of an animation (walk, jump ...), with one direction record per facing.
#pragma once

#include "data/DirectionData.h"
#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class AnimationData;

class MotionData : public cocos2d::Ref {
public:
    static MotionData* create(const rapidjson::Value& json);
    // The single motion of an effect animation, holding the animation's frames.
    static MotionData* create(AnimationData* animation);

    DirectionData* getDirectionData(int id) const;
    // The direction to show for the facing directionBit; fallbackBit names the facing shown now.
    DirectionData* getDirectionDataByDirectionBit(int directionBit, int fallbackBit) const;

    VEXA_VALUE(unsigned int, Id, 0)
    VEXA_TEXT(Name)
    VEXA_VALUE(int, DispFrameCount300, 0)
    VEXA_VALUE(unsigned int, LoopCount, 0)
    VEXA_VALUE(bool, InfiniteLoop, false)
    VEXA_VALUE(bool, ReversePlay, false)
    VEXA_RETAIN(cocos2d::__Dictionary, DirectionList)

protected:
    MotionData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
    bool init(AnimationData* animation);
};

} // namespace data
} // namespace vexa
