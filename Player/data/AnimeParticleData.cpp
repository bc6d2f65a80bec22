/*
 * Reads one particle emitter from a flat JSON object, with no nested lists or records. create
 * hands the JSON to the record factory, init checks its type and sets up the reader, and
 * readFields copies the values straight into the members. The reader gathers the outcome, which
 * init returns at the end.
 */
#include "data/AnimeParticleData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

// Each key is the member's name without its m and with a small first letter, as in startSize for
// mStartSize; a new setting needs both a line here and a declaration in the header. The template
// is defined in this source file, so it is init's call below that instantiates it.
template <class Fields>
void AnimeParticleData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("description", mDescription);
    in.field("playSe", mPlaySe);
    in.field("playSeId", mPlaySeId);
    in.field("playVoice", mPlayVoice);
    in.field("playVoiceId", mPlayVoiceId);
    in.field("duration300", mDuration300);
    in.field("loop", mLoop);
    in.field("emitVolume", mEmitVolume);
    in.field("instantEmit", mInstantEmit);
    in.field("previousEmit", mPreviousEmit);
    // The lifetime is a whole number while its dispersion is a double. Many of the settings from
    // here on come in such pairs, a value followed by its dispersion, and swapping two keys would
    // still compile.
    in.field("lifetime300", mLifetime300);
    in.field("lifetimeDispersion", mLifetimeDispersion);
    in.field("direction", mDirection);
    in.field("directionDispersion", mDirectionDispersion);
    in.field("speed", mSpeed);
    in.field("speedDispersion", mSpeedDispersion);
    in.field("startSize", mStartSize);
    in.field("startSizeDispersion", mStartSizeDispersion);
    in.field("endSize", mEndSize);
    in.field("endSizeDispersion", mEndSizeDispersion);
    in.field("startRotation", mStartRotation);
    in.field("startRotationDispersion", mStartRotationDispersion);
    in.field("endRotation", mEndRotation);
    in.field("endRotationDispersion", mEndRotationDispersion);
    in.field("addMode", mAddMode);
    in.field("emitterMode", mEmitterMode);
    in.field("rotations", mRotations);
    in.field("rotationsDispersion", mRotationsDispersion);
    in.field("startRotationWidth", mStartRotationWidth);
    in.field("startRotationWidthDispersion", mStartRotationWidthDispersion);
    in.field("endRotationWidth", mEndRotationWidth);
    in.field("endRotationWidthDispersion", mEndRotationWidthDispersion);
    in.field("normalAccel", mNormalAccel);
    in.field("normalAccelDispersion", mNormalAccelDispersion);
    in.field("tangentAccel", mTangentAccel);
    in.field("tangentAccelDispersion", mTangentAccelDispersion);
    // The two gravity settings have no dispersion of their own, unlike the accelerations before
    // them and the position after them.
    in.field("gravityDirection", mGravityDirection);
    in.field("gravity", mGravity);
    in.field("x", mX);
    in.field("xDispersion", mXDispersion);
    in.field("y", mY);
    in.field("yDispersion", mYDispersion);
    // Alpha and the colour channels are integers, dispersions included, whereas sizes, rotations
    // and speeds are doubles; the member's type decides which kind of value is read.
    in.field("startAlpha", mStartAlpha);
    in.field("startAlphaDispersion", mStartAlphaDispersion);
    in.field("startR", mStartR);
    in.field("startRDispersion", mStartRDispersion);
    in.field("startG", mStartG);
    in.field("startGDispersion", mStartGDispersion);
    in.field("startB", mStartB);
    in.field("startBDispersion", mStartBDispersion);
    in.field("endAlpha", mEndAlpha);
    in.field("endAlphaDispersion", mEndAlphaDispersion);
    in.field("endR", mEndR);
    in.field("endRDispersion", mEndRDispersion);
    in.field("endG", mEndG);
    in.field("endGDispersion", mEndGDispersion);
    in.field("endB", mEndB);
    in.field("endBDispersion", mEndBDispersion);
    in.field("templateId", mTemplateId);
    in.field("check", mCheck);
    in.field("touchDisappear", mTouchDisappear);
    in.field("disappearCount", mDisappearCount);
    in.field("touchBound", mTouchBound);
    in.field("repulsion", mRepulsion);
}

AnimeParticleData* AnimeParticleData::create(const rapidjson::Value& json)
{
    return createRecord<AnimeParticleData>(json);
}

bool AnimeParticleData::init(const rapidjson::Value& json)
{
    // RapidJSON's member lookup requires an object, so an array, number or null is turned away
    // before the reader is built.
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // Asked only after readFields has run, since before that the reader has seen none of the
    // fields.
    return in.complete();
}

} // namespace data
} // namespace vexa
