/*
 * Builds a command record with an image, its size, placement, duration and display options. JSON
 * and script input run through the same field list, so a new setting added there is read on both
 * paths.
 */
#include "data/ObjectCommandImageShowData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandImageShowData::readFields(Fields& in)
{
    in.field("imageId", mImageId);
    in.field("defaultSize", mDefaultSize);
    in.field("width", mWidth);
    in.field("height", mHeight);
    in.field("positionType", mPositionType);
    in.field("useConnect", mUseConnect);
    in.field("connectId", mConnectId);
    // The two alignments go through optional while the other sixteen keys go through field; keep
    // that difference when editing the list.
    in.optional("vertAlign", mVertAlign);
    in.optional("horzAlign", mHorzAlign);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    in.field("duration300", mDuration300);
    in.field("durationUnlimited", mDurationUnlimited);
    in.field("closeByOk", mCloseByOk);
    in.field("stopObject", mStopObject);
    in.field("stopGame", mStopGame);
    in.field("priority", mPriority);
    in.field("priorityMostFront", mPriorityMostFront);
}

ObjectCommandImageShowData* ObjectCommandImageShowData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandImageShowData>(json);
}

bool ObjectCommandImageShowData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    // The settings are looked up under this command's own key, after the base init has accepted
    // the same JSON value.
    JsonFields in(checked::settings(json, "imageShow"));
    readFields(in);
    return in.complete();
}

ObjectCommandImageShowData* ObjectCommandImageShowData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandImageShowData>(object);
}

bool ObjectCommandImageShowData::init(const ScriptObject* object)
{
    setCommandType(30);
    ScriptFields in(object);
    readFields(in);
    // There is no completeness check here, so what a script leaves out does not stop the record
    // from being built.
    return true;
}

} // namespace data
} // namespace vexa
