/*
 * Fills the message command record from a JSON command or from a script object. Both sources go
 * through readFields, which pairs each key with its member, so the two formats cannot drift apart.
 * They differ around that call: JSON first needs the base init to succeed and ends with a
 * completeness check, while a script gets its kind and its own margin defaults beforehand.
 */
#include "data/ObjectCommandMessageShowData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandMessageShowData::readFields(Fields& in)
{
    in.field("textFlag", mTextFlag);
    in.field("textId", mTextId);
    in.field("variableObjectId", mVariableObjectId);
    in.field("variableQualifierId", mVariableQualifierId);
    in.field("variableId", mVariableId);
    in.field("fontId", mFontId);
    in.field("digitFlag", mDigitFlag);
    in.field("digits", mDigits);
    in.field("zeroPadding", mZeroPadding);
    in.field("comma", mComma);
    // Read with optional() like the two margins below: JSON may leave it out, and the preset false
    // then stays.
    in.optional("withoutDecimalPlaces", mWithoutDecimalPlaces);
    in.field("colorA", mColorA);
    in.field("colorR", mColorR);
    in.field("colorG", mColorG);
    in.field("colorB", mColorB);
    in.field("windowType", mWindowType);
    in.field("templateId", mTemplateId);
    in.field("imageId", mImageId);
    in.field("windowTransparency", mWindowTransparency);
    in.field("windowWidth", mWindowWidth);
    in.field("windowHeight", mWindowHeight);
    in.field("positionType", mPositionType);
    in.field("useConnect", mUseConnect);
    in.field("connectId", mConnectId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    in.optional("topBottomMargin", mTopBottomMargin);
    in.optional("leftRightMargin", mLeftRightMargin);
    in.field("horzAlign", mHorzAlign);
    in.field("vertAlign", mVertAlign);
    in.field("duration300", mDuration300);
    in.field("durationUnlimited", mDurationUnlimited);
    in.field("actionChangeHide", mActionChangeHide);
    in.field("closeByKey", mCloseByKey);
    in.field("keyId", mKeyId);
    in.field("objectStop", mObjectStop);
    in.field("gameStop", mGameStop);
    in.field("priorityMostFront", mPriorityMostFront);
}

ObjectCommandMessageShowData* ObjectCommandMessageShowData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandMessageShowData>(json);
}

bool ObjectCommandMessageShowData::init(const rapidjson::Value& json)
{
    // The base reads its part from the whole command; if that fails, the messageShow settings are
    // not looked up at all.
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "messageShow"));
    readFields(in);
    return in.complete();
}

ObjectCommandMessageShowData* ObjectCommandMessageShowData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandMessageShowData>(object);
}

bool ObjectCommandMessageShowData::init(const ScriptObject* object)
{
    setCommandType(26);
    // Scripts get the editor's margins; the JSON reader keeps 0 for an absent margin.
    setTopBottomMargin(10);
    setLeftRightMargin(10);
    // The reader has to come after the margin setters. A script that gives topBottomMargin 4 ends
    // with 4 and one that gives none ends with 10; in the reverse order 10 would overwrite the 4.
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
