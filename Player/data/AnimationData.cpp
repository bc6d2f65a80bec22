/*
 * Reads an animation and answers lookups in it. Common fields come first, because the type among
 * them decides which lists are read next. An effect has its frames wrapped in a built motion and
 * its single resource put in a list, so the lookups for motions and resources work on it as on a
 * normal animation. Lookups give null when nothing matches.
 */
#include "data/AnimationData.h"

#include "data/AnimeParticleData.h"
#include "data/FieldReaders.h"
#include "data/FrameData.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void AnimationData::readFields(Fields& in)
{
    in.field("type", mType);
    in.field("memo", mMemo);
}

AnimationData* AnimationData::create(const rapidjson::Value& json)
{
    return createRecord<AnimationData>(json);
}

bool AnimationData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    // A folder is finished here: its type and lists are not read, yet it counts as a valid record.
    if (readFolderHead(*this, json))
        return true;
    JsonFields in(json);
    readFields(in);
    if (getType() == Normal)
        readNormal(json, in);
    else if (getType() == Effect)
        readEffect(json, in);
    else if (getType() == Particle)
        setParticleList(readDictionary<AnimeParticleData>(checked::findArray(json, "particleList")));
    // Comes last so that it covers the optional fields read for the type as well as the common
    // ones.
    return in.complete();
}

void AnimationData::readOrigin(JsonFields& in, AnimationData& animation)
{
    in.optional("originType", animation.mOriginType);
    in.optional("originX", animation.mOriginX);
    in.optional("originY", animation.mOriginY);
}

void AnimationData::readNormal(const rapidjson::Value& json, JsonFields& in)
{
    readOrigin(in, *this);
    setResourceInfoList(readDictionary<ResourceInfoData>(checked::findArray(json, "resourceInfoList")));
    setMotionList(readDictionary<MotionData>(checked::findArray(json, "motionList")));
}

// An effect animation is shown through one built motion with one direction holding its frames.
void AnimationData::readEffect(const rapidjson::Value& json, JsonFields& in)
{
    readOrigin(in, *this);
    in.optional("frameCount300", mFrameCount300);
    in.optional("infiniteLoop", mInfiniteLoop);
    in.optional("loopCount", mLoopCount);
    in.optional("reversePlay", mReversePlay);
    setFrameList(readDictionary<FrameData>(checked::findArray(json, "frameList")));
    auto* resourceInfos = cocos2d::__Dictionary::create();
    // Without a usable resourceInfo the list is still set, but stays empty.
    if (ResourceInfoData* info = ResourceInfoData::create(checked::settings(json, "resourceInfo")))
        putEntry(resourceInfos, info, static_cast<int>(info->getId()));
    setResourceInfoList(resourceInfos);
    auto* motions = cocos2d::__Dictionary::create();
    // The motion is created from this record, so the frame list and the play settings are filled
    // in before it.
    MotionData* motion = MotionData::create(this);
    putEntry(motions, motion, static_cast<int>(motion->getId()));
    setMotionList(motions);
}

MotionData* AnimationData::getMotionData(int id) const
{
    // Folders have no motions, so they are turned away before the list is touched.
    return getFolder() ? nullptr : entryAs<MotionData>(getMotionList(), id);
}

DirectionData* AnimationData::getDirectionData(int motionId, int directionId) const
{
    MotionData* motion = getMotionData(motionId);
    return motion ? motion->getDirectionData(directionId) : nullptr;
}

ResourceInfoData* AnimationData::getResourceInfoData(int id) const
{
    // A negative id stands for no particular entry: the walk below takes the first one it is
    // given, and the result is null if there is none.
    if (id >= 0)
        return entryAs<ResourceInfoData>(getResourceInfoList(), id);
    ResourceInfoData* first = nullptr;
    forEachEntry(getResourceInfoList(), [&first](cocos2d::Ref* entry, int) {
        first = dynamic_cast<ResourceInfoData*>(entry);
        return false;
    });
    return first;
}

// Gives the offset from the origin to the image's corner, x to the left and y upwards. For a size
// of 100 by 60, Center gives (-50, 30) and Foot (-50, 60). Custom ignores the size: an origin of
// 10 and 20 gives (-10, 20).
cocos2d::Vec2 AnimationData::calcOriginPosition(const cocos2d::Size& size) const
{
    switch (getOriginType()) {
    case Center:
        return cocos2d::Vec2(-size.width * 0.5f, size.height * 0.5f);
    case Foot:
        return cocos2d::Vec2(-size.width * 0.5f, size.height);
    case Custom:
        return cocos2d::Vec2(static_cast<float>(-getOriginX()), static_cast<float>(getOriginY()));
    default:
        return cocos2d::Vec2::ZERO;
    }
}

} // namespace data
} // namespace vexa
