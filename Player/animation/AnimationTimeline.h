// One area timeline of an animation direction (wall, hit, attack or connection): the area in
// force at the direction's current moment, in image pixels (origin top-left, y down).
#pragma once

#include "base/CCRef.h"
#include "data/TimelineInfoAreaData.h"
#include "data/TimelineInfoData.h"
#include "math/CCGeometry.h"

#include <string>

namespace vexa {

class AnimationTimeline : public cocos2d::Ref {
public:
    enum EnumInterpType { kInterpNone = 0, kInterpLinear = 1, kInterpCurve = 2 };

    static AnimationTimeline* create(data::TimelineInfoData* info);
    ~AnimationTimeline() override;

    virtual bool init(data::TimelineInfoData* info);
    virtual data::TimelineInfoData* getTimelineInfoData() const { return _timelineInfoData; }
    virtual void setTimelineInfoData(data::TimelineInfoData* info);
    virtual const cocos2d::Rect& getRect() const { return _rect; }
    virtual void setRect(const cocos2d::Rect& rect) { _rect = rect; }
    virtual bool getBackSide() const { return _backSide; }
    virtual void setBackSide(bool backSide) { _backSide = backSide; }

    // Recomputes the area for a moment of the direction, in 1/300 s.
    void update(int time300);

protected:
    AnimationTimeline() = default;

private:
    // The place of the last keyframe at or before the frame; -1 before the first.
    int keyframeIndexAt(int frame) const;
    data::TimelineInfoAreaData* keyframeAt(int index) const;
    float getSplineInterpolate(int frame, int index, const std::string& name) const;
    static float getFrameKeyframeValue(const data::TimelineInfoAreaData* area, const std::string& name);

    data::TimelineInfoData* _timelineInfoData = nullptr;
    cocos2d::Rect _rect;
    bool _backSide = false;
};

} // namespace vexa
