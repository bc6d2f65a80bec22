/*
 * Fills a frame record from JSON through the single field list in readFields; init fails only when
 * json is not an object.
 */
#include "data/FrameData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

// A member missing from the JSON is set to zero and does not keep its preset: an absent "playSeId"
// reads as 0, not -1. Callers that need "no sound" should therefore look at the playSe flag, which
// reads as false when absent.
template <class Fields>
void FrameData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("frameCount300", mFrameCount300);
    in.field("interpType", mInterpType);
    in.field("playSe", mPlaySe);
    in.field("playSeId", mPlaySeId);
    in.field("playVoice", mPlayVoice);
    in.field("playVoiceId", mPlayVoiceId);
    in.field("centerOrigin", mCenterOrigin);
    in.field("originX", mOriginX);
    in.field("originY", mOriginY);
    in.field("offsetX", mOffsetX);
    in.field("offsetY", mOffsetY);
    in.field("centerX", mCenterX);
    in.field("centerY", mCenterY);
    in.field("scalingX", mScalingX);
    in.field("scalingY", mScalingY);
    in.field("flipX", mFlipX);
    in.field("flipY", mFlipY);
    in.field("rotation", mRotation);
    in.field("alpha", mAlpha);
    in.field("r", mR);
    in.field("g", mG);
    in.field("b", mB);
    in.field("imageTileX", mImageTileX);
    in.field("imageTileY", mImageTileY);
}

FrameData* FrameData::create(const rapidjson::Value& json)
{
    return createRecord<FrameData>(json);
}

bool FrameData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
