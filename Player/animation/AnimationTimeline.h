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
    virtual void setRect(const cocos2d::Rect& rect)
    {
        _rect = rect;
        forgetSteadyFrames();
    }
    virtual bool getBackSide() const { return _backSide; }
    virtual void setBackSide(bool backSide)
    {
        _backSide = backSide;
        forgetSteadyFrames();
    }

    // Recomputes the area for a moment of the direction, in 1/300 s. Between two keyframes that
    // do not move it the area stays: within the frames it was last worked out for it is kept.
    void update(int time300);

protected:
    AnimationTimeline() = default;

private:
    // The place of the last keyframe at or before the frame; -1 before the first. from and to
    // are the frames [from, to) that find the same place.
    int keyframeIndexAt(int frame, int* from, int* to) const;
    void forgetSteadyFrames()
    {
        _steadyFrom = 1;
        _steadyTo = 0;
    }
    data::TimelineInfoAreaData* keyframeAt(int index) const;
    float getSplineInterpolate(int frame, int index, const std::string& name) const;
    static float getFrameKeyframeValue(const data::TimelineInfoAreaData* area, const std::string& name);

    data::TimelineInfoData* _timelineInfoData = nullptr;
    cocos2d::Rect _rect;
    bool _backSide = false;
    // The frames [_steadyFrom, _steadyTo) over which _rect and _backSide stay; none when empty.
    int _steadyFrom = 1;
    int _steadyTo = 0;
};

} // namespace vexa
