// One frame of an animation direction: its data, its cell of a still image and where it lies
// within the direction (1/300 s).
#pragma once

#include "2d/CCSpriteFrame.h"
#include "base/CCRef.h"
#include "data/FrameData.h"
#include "data/RecordMacros.h"
#include "data/ResourceInfoData.h"
#include "math/CCGeometry.h"

namespace vexa {

class AnimationFrame : public cocos2d::Ref {
public:
    static AnimationFrame* create(data::FrameData* frameData, data::ResourceInfoData* resourceInfo);

    virtual bool init(data::FrameData* frameData, data::ResourceInfoData* resourceInfo);

    VEXA_RETAIN(data::FrameData, FrameData)
    VEXA_RETAIN(cocos2d::SpriteFrame, SpriteFrame)
    VEXA_VALUE(cocos2d::Rect, Rect, cocos2d::Rect::ZERO)
    VEXA_VALUE(int, StartFrameCount, 0)
    VEXA_VALUE(int, EndFrameCount, 0)

protected:
    AnimationFrame() = default;
};

} // namespace vexa
