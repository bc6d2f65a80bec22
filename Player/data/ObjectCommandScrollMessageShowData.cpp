#include "data/ObjectCommandScrollMessageShowData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandScrollMessageShowData::readFields(Fields& in)
{
    in.field("textId", mTextId);
    in.field("colorA", mColorA);
    in.field("colorR", mColorR);
    in.field("colorG", mColorG);
    in.field("colorB", mColorB);
    in.field("backgroundType", mBackgroundType);
    in.field("templateId", mTemplateId);
    in.field("imageId", mImageId);
    in.field("backgroundTransparency", mBackgroundTransparency);
    in.field("backgroundWidth", mBackgroundWidth);
    in.field("backgroundHeight", mBackgroundHeight);
    in.field("positionType", mPositionType);
    in.field("useConnect", mUseConnect);
    in.field("connectId", mConnectId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    in.field("horzAlign", mHorzAlign);
    in.optional("topBottomMargin", mTopBottomMargin);
    in.optional("leftRightMargin", mLeftRightMargin);
    in.field("scrollSpeed", mScrollSpeed);
    in.field("scrollUp", mScrollUp);
    in.field("actionChangeHide", mActionChangeHide);
    in.field("speedUpByKey", mSpeedUpByKey);
    in.field("keyId", mKeyId);
    in.field("objectStop", mObjectStop);
    in.field("gameStop", mGameStop);
    in.field("priorityMostFront", mPriorityMostFront);
}

ObjectCommandScrollMessageShowData* ObjectCommandScrollMessageShowData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandScrollMessageShowData>(json);
}

bool ObjectCommandScrollMessageShowData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "scrollMessageShow"));
    readFields(in);
    return in.complete();
}

ObjectCommandScrollMessageShowData* ObjectCommandScrollMessageShowData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandScrollMessageShowData>(object);
}

bool ObjectCommandScrollMessageShowData::init(const ScriptObject* object)
{
    setCommandType(27);
    setTopBottomMargin(10);
    setLeftRightMargin(10);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
