/*
 * Fills one animation entry from a JSON object: readFields takes the plain values, the keyframe
 * list is read on its own, and the reader decides whether the entry counts as read.
 */
#include "data/AnimationInfoData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void AnimationInfoData::readFields(Fields& in)
{
    in.field("name", mName);
    in.field("totalFrameCount", mTotalFrameCount);
    in.optional("imageWidth", mImageWidth);
    in.optional("imageHeight", mImageHeight);
    in.optional("originX", mOriginX);
    in.optional("originY", mOriginY);
}

AnimationInfoData* AnimationInfoData::create(const rapidjson::Value& json)
{
    return createRecord<AnimationInfoData>(json);
}

bool AnimationInfoData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    setKeyframeList(readIntegers(checked::findArray(json, "keyframeList")));
    // readFields returns nothing, so the reader's own verdict is the only result passed on.
    return in.complete();
}

} // namespace data
} // namespace vexa
