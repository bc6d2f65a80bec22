/*
 * Reads the settings of a built-in movement pattern from project JSON or from a plug-in's script
 * object. Both init overloads run the same readFields, and differ in the reader they hand it and
 * in how they judge the result.
 */
#include "data/ObjectCommandTemplateMoveData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

// Works with JsonFields or ScriptFields, so a field added here is read from both sources under one
// key.
template <class Fields>
void ObjectCommandTemplateMoveData::readFields(Fields& in)
{
    in.field("moveType", mMoveType);
    in.field("horizontalMoveStartRight", mHorizontalMoveStartRight);
    in.field("horizontalMoveDuration300", mHorizontalMoveDuration300);
    in.field("horizontalInfinite", mHorizontalInfinite);
    in.field("verticalMoveStartDown", mVerticalMoveStartDown);
    in.field("verticalMoveDuration300", mVerticalMoveDuration300);
    in.field("verticalInfinite", mVerticalInfinite);
    in.field("randomMoveDuration300", mRandomMoveDuration300);
    in.field("randomMoveStop300", mRandomMoveStop300);
    in.field("nearPlayerLockedPlayerPrior", mNearPlayerLockedPlayerPrior);
    in.field("apartNearPlayerLockedPlayerPrior", mApartNearPlayerLockedPlayerPrior);
    in.field("fallFromStep", mFallFromStep);
    in.field("ignoreOtherObjectWallArea", mIgnoreOtherObjectWallArea);
    in.field("ignoreWall", mIgnoreWall);
}

ObjectCommandTemplateMoveData* ObjectCommandTemplateMoveData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandTemplateMoveData>(json);
}

bool ObjectCommandTemplateMoveData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "templateMove"));
    readFields(in);
    return in.complete();
}

ObjectCommandTemplateMoveData* ObjectCommandTemplateMoveData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandTemplateMoveData>(object);
}

bool ObjectCommandTemplateMoveData::init(const ScriptObject* object)
{
    // No base init runs for a script object, so the type must be set here.
    setCommandType(0);
    ScriptFields in(object);
    readFields(in);
    // Unlike the JSON path, complete() is not asked, so missing fields do not reject the record.
    return true;
}

} // namespace data
} // namespace vexa
