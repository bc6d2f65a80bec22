#include "animation/AnimationTimeline.h"

#include "SplineInterp.h"
#include "base/ccMacros.h"

#include <new>

#include <algorithm>
#include <limits>

namespace vexa {

namespace {

constexpr int kTime300PerFrame = 5;
const char* const kFields[] = {"x", "y", "width", "height"};

// The value of kFields[field]: the per-frame update reads the fields by position, not by name.
float fieldAt(const data::TimelineInfoAreaData* area, int field)
{
    switch (field) {
    case 0: return static_cast<float>(area->getX());
    case 1: return static_cast<float>(area->getY());
    case 2: return static_cast<float>(area->getWidth());
    case 3: return static_cast<float>(area->getHeight());
    default: return 0.0f;
    }
}

} // namespace

AnimationTimeline* AnimationTimeline::create(data::TimelineInfoData* info)
{
    auto* result = new (std::nothrow) AnimationTimeline();
    if (result && result->init(info)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

AnimationTimeline::~AnimationTimeline()
{
    CC_SAFE_RELEASE(_timelineInfoData);
}

bool AnimationTimeline::init(data::TimelineInfoData* info)
{
    setTimelineInfoData(info);
    _rect = cocos2d::Rect::ZERO;
    _backSide = false;
    return true;
}

void AnimationTimeline::setTimelineInfoData(data::TimelineInfoData* info)
{
    CC_SAFE_RETAIN(info);
    CC_SAFE_RELEASE(_timelineInfoData);
    _timelineInfoData = info;
    forgetSteadyFrames();
}

data::TimelineInfoAreaData* AnimationTimeline::keyframeAt(int index) const
{
    cocos2d::__Array* list = _timelineInfoData ? _timelineInfoData->getAreaList() : nullptr;
    if (!list || index < 0 || index >= list->count())
        return nullptr;
    // The record's reader fills the list with keyframes only.
    return static_cast<data::TimelineInfoAreaData*>(list->getObjectAtIndex(index));
}

int AnimationTimeline::keyframeIndexAt(int frame, int* from, int* to) const
{
    cocos2d::__Array* list = _timelineInfoData ? _timelineInfoData->getAreaList() : nullptr;
    int found = -1;
    *from = std::numeric_limits<int>::min();
    *to = std::numeric_limits<int>::max();
    for (ssize_t i = 0; list && i < list->count(); ++i) {
        // The record's reader fills the list with keyframes only.
        const int at = static_cast<data::TimelineInfoAreaData*>(list->getObjectAtIndex(i))->getFrame();
        if (at > frame) {
            *to = at;
            break;
        }
        *from = std::max(*from, at);
        found = static_cast<int>(i);
    }
    return found;
}

void AnimationTimeline::update(int time300)
{
    const int frame = time300 / kTime300PerFrame;
    if (frame >= _steadyFrom && frame < _steadyTo)
        return;
    _rect = cocos2d::Rect::ZERO;
    _backSide = false;
    // One walk finds the keyframe, its place and the frames it is in force over.
    int from = 0;
    int to = 0;
    const int index = keyframeIndexAt(frame, &from, &to);
    data::TimelineInfoAreaData* cur = keyframeAt(index);
    data::TimelineInfoAreaData* next = keyframeAt(index + 1);
    // Until the next keyframe the area stays, unless it moves toward that one.
    const int interp = cur ? cur->getInterpType() : kInterpNone;
    const bool steady = !cur || !cur->getValid() || (interp != kInterpLinear && interp != kInterpCurve);
    _steadyFrom = steady ? from : 1;
    _steadyTo = steady ? to : 0;
    if (!cur || !cur->getValid())
        return;
    if (!next)
        next = cur;
    float values[4] = {};
    switch (interp) {
    case kInterpNone:
        for (int i = 0; i < 4; ++i)
            values[i] = fieldAt(cur, i);
        break;
    case kInterpLinear: {
        const int span = next->getFrame() - cur->getFrame();
        const int t = frame - cur->getFrame();
        for (int i = 0; i < 4; ++i) {
            const double from = fieldAt(cur, i);
            const double to = fieldAt(next, i);
            values[i] = static_cast<float>(span == 0 || from == to ? to : (from * (span - t) + to * t) / span);
        }
        break;
    }
    case kInterpCurve:
        for (int i = 0; i < 4; ++i)
            values[i] = getSplineInterpolate(frame, index, kFields[i]);
        break;
    default:
        _backSide = cur->getBackside();
        return;
    }
    _rect = cocos2d::Rect(values[0], values[1], values[2], values[3]);
    _backSide = cur->getBackside();
}

float AnimationTimeline::getSplineInterpolate(int frame, int index, const std::string& name) const
{
    data::TimelineInfoAreaData* cur = keyframeAt(index);
    if (!cur)
        return 0.0f;
    data::TimelineInfoAreaData* next = keyframeAt(index + 1);
    if (!next)
        return getFrameKeyframeValue(cur, name);
    // The outer keyframes sit at the same spacing as the two around the moment.
    const int span = next->getFrame() - cur->getFrame();
    SplineInterp spline;
    if (data::TimelineInfoAreaData* before = keyframeAt(index - 1))
        spline.AddPoint(0, getFrameKeyframeValue(before, name));
    spline.AddPoint(span, getFrameKeyframeValue(cur, name));
    spline.AddPoint(2 * span, getFrameKeyframeValue(next, name));
    if (data::TimelineInfoAreaData* after = keyframeAt(index + 2))
        spline.AddPoint(3 * span, getFrameKeyframeValue(after, name));
    return spline.GetInterpolated(static_cast<float>(span + (frame - cur->getFrame())));
}

float AnimationTimeline::getFrameKeyframeValue(const data::TimelineInfoAreaData* area, const std::string& name)
{
    for (int i = 0; i < 4; ++i) {
        if (name == kFields[i])
            return fieldAt(area, i);
    }
    return 0.0f;
}

} // namespace vexa
