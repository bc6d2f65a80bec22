/*
 * Builds the frames and timelines of one facing in one of two ways: from its own JSON object, or
 * from an animation whose frames it takes over. Both ways end with a frame dictionary and a
 * resource info id, so users of a direction need not know where it came from.
 */
#include "data/DirectionData.h"

#include "data/AnimationData.h"
#include "data/FieldReaders.h"
#include "data/FrameData.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void DirectionData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("directionBit", mDirectionBit);
    in.field("autoGeneration", mAutoGeneration);
    in.field("yFlip", mYFlip);
    in.field("resourceInfoId", mResourceInfoId);
    in.field("animationName", mAnimationName);
    in.field("imageWidth", mImageWidth);
    in.field("imageHeight", mImageHeight);
}

DirectionData* DirectionData::create(const rapidjson::Value& json)
{
    return createRecord<DirectionData>(json);
}

bool DirectionData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    auto* timelines = cocos2d::__Dictionary::create();
    if (const rapidjson::Value* list = checked::findArray(json, "timelineInfoList")) {
        for (const auto& entry : list->GetArray()) {
            TimelineInfoData* timeline = TimelineInfoData::create(entry);
            // One unreadable timeline rejects the whole direction; a missing list merely leaves
            // the dictionary empty.
            if (!timeline)
                return false;
            // Keyed by the timeline's own id, not its position, which is what getTimelineInfoData
            // looks up.
            putEntry(timelines, timeline, static_cast<int>(timeline->getId()));
        }
    }
    setTimelineInfoList(timelines);
    setFrameList(readDictionary<FrameData>(checked::findArray(json, "frameList")));
    return in.complete();
}

DirectionData* DirectionData::create(AnimationData* animation)
{
    return createRecord<DirectionData>(animation);
}

// The animation must not be null, and its frames and resource infos must already be filled, as
// both are read here.
bool DirectionData::init(AnimationData* animation)
{
    setId(1);
    // A new dictionary with the same keys but the same frame objects: adding an entry here leaves
    // the animation's list alone, while changing a frame shows in both.
    auto* frames = cocos2d::__Dictionary::create();
    forEachEntry(animation->getFrameList(), [frames](cocos2d::Ref* frame, int key) {
        putEntry(frames, frame, key);
        return true;
    });
    setFrameList(frames);
    ResourceInfoData* first = animation->getResourceInfoData(-1);
    // The id -1 asks for the first resource info; an animation without one gives 0.
    setResourceInfoId(first ? static_cast<int>(first->getId()) : 0);
    return true;
}

TimelineInfoData* DirectionData::getTimelineInfoData(int id) const
{
    return entryAs<TimelineInfoData>(getTimelineInfoList(), id);
}

} // namespace data
} // namespace vexa
