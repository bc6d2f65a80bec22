// One direction of a motion: its frames in play order and its area timelines.
#pragma once

#include "animation/AnimationFrame.h"
#include "animation/AnimationTimeline.h"
#include "base/CCArray.h"
#include "base/CCDictionary.h"
#include "data/DirectionData.h"

namespace vexa {

class AnimationDirection : public cocos2d::Ref {
public:
    static AnimationDirection* create(data::DirectionData* directionData, data::ResourceInfoData* resourceInfo);

    virtual bool init(data::DirectionData* directionData, data::ResourceInfoData* resourceInfo);
    const char* getName() const;
    // Null outside the list.
    AnimationFrame* getAnimationFrame(int index) const;
    int getAnimationFrameCount() const;
    // Every timeline to the moment, in 1/300 s.
    void update(int time300);

    VEXA_RETAIN(cocos2d::__Array, AnimationFrameList)
    VEXA_RETAIN(data::DirectionData, DirectionData)
    VEXA_VALUE(int, MaxFrameCount300, 0)
    VEXA_VALUE(int, MaxFrame, 0)
    VEXA_RETAIN(cocos2d::__Dictionary, AnimationTimelineList)

protected:
    AnimationDirection() = default;
};

} // namespace vexa
