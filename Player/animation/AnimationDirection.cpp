/*
 * Builds one direction of a motion from its data: frames laid end to end on a time axis of 1/300
 * s, and timelines keyed by id. create hands back an autoreleased object or null, init fills the
 * lists, and update passes a moment on to the timelines. Picking the frame for a moment is
 * AnimationMotion's work, done from the start and end counts set here.
 */
#include "animation/AnimationDirection.h"

#include <new>

namespace vexa {

AnimationDirection* AnimationDirection::create(data::DirectionData* directionData, data::ResourceInfoData* resourceInfo)
{
    auto* result = new (std::nothrow) AnimationDirection();
    if (result && result->init(directionData, resourceInfo)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool AnimationDirection::init(data::DirectionData* directionData, data::ResourceInfoData* resourceInfo)
{
    if (!directionData)
        return false;
    auto* frames = cocos2d::__Array::create();
    int sum = 0;
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(directionData->getFrameList(), element)
    {
        auto* frameData = dynamic_cast<data::FrameData*>(element->getObject());
        AnimationFrame* frame = frameData ? AnimationFrame::create(frameData, resourceInfo) : nullptr;
        if (!frame)
            continue;
        // Each frame begins where the last one ended: lengths 30 and 60 give 0 to 30 and 30 to 90.
        // Entries skipped above take no time.
        frame->setStartFrameCount(sum);
        sum += frameData->getFrameCount300();
        frame->setEndFrameCount(sum);
        frames->addObject(frame);
    }
    setAnimationFrameList(frames);
    setDirectionData(directionData);
    setMaxFrameCount300(sum);
    // Five units of 1/300 s make 1/60 s, so a sum of 90 gives 18.
    setMaxFrame(static_cast<int>(static_cast<unsigned int>(sum) / 5u));
    auto* timelines = cocos2d::__Dictionary::create();
    CCDICT_FOREACH(directionData->getTimelineInfoList(), element)
    {
        auto* info = dynamic_cast<data::TimelineInfoData*>(element->getObject());
        // An entry without a timeline is left out; the direction still loads.
        if (AnimationTimeline* timeline = info ? AnimationTimeline::create(info) : nullptr)
            timelines->setObject(timeline, static_cast<intptr_t>(info->getId()));
    }
    setAnimationTimelineList(timelines);
    return true;
}

const char* AnimationDirection::getName() const
{
    return getDirectionData() ? getDirectionData()->getName() : "";
}

AnimationFrame* AnimationDirection::getAnimationFrame(int index) const
{
    cocos2d::__Array* frames = getAnimationFrameList();
    if (!frames || index < 0 || index >= frames->count())
        return nullptr;
    // init puts only AnimationFrame objects in this list, which the static cast relies on.
    return static_cast<AnimationFrame*>(frames->getObjectAtIndex(index));
}

int AnimationDirection::getAnimationFrameCount() const
{
    return getAnimationFrameList() ? static_cast<int>(getAnimationFrameList()->count()) : 0;
}

void AnimationDirection::update(int time300)
{
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(getAnimationTimelineList(), element)
    {
        static_cast<AnimationTimeline*>(element->getObject())->update(time300);
    }
}

} // namespace vexa
