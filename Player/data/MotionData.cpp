#include "data/MotionData.h"

#include "data/AnimationData.h"
#include "data/DirectionFacing.h"
#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void MotionData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("dispFrameCount300", mDispFrameCount300);
    in.field("loopCount", mLoopCount);
    in.field("infiniteLoop", mInfiniteLoop);
    in.field("reversePlay", mReversePlay);
}

MotionData* MotionData::create(const rapidjson::Value& json)
{
    return createRecord<MotionData>(json);
}

bool MotionData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    setDirectionList(readDictionary<DirectionData>(checked::findArray(json, "directionList")));
    return in.complete();
}

MotionData* MotionData::create(AnimationData* animation)
{
    return createRecord<MotionData>(animation);
}

bool MotionData::init(AnimationData* animation)
{
    setId(1);
    setName(cocos2d::__String::create(animation->getName()));
    setDispFrameCount300(animation->getFrameCount300());
    setLoopCount(static_cast<unsigned int>(animation->getLoopCount()));
    setInfiniteLoop(animation->getInfiniteLoop());
    setReversePlay(animation->getReversePlay());
    auto* directions = cocos2d::__Dictionary::create();
    DirectionData* direction = DirectionData::create(animation);
    putEntry(directions, direction, static_cast<int>(direction->getId()));
    setDirectionList(directions);
    return true;
}

DirectionData* MotionData::getDirectionData(int id) const
{
    return entryAs<DirectionData>(getDirectionList(), id);
}

DirectionData* MotionData::getDirectionDataByDirectionBit(int directionBit, int fallbackBit) const
{
    return facing::chooseDirection(getDirectionList(), directionBit, fallbackBit);
}

} // namespace data
} // namespace vexa
