/*
 * Turns one flat JSON object into a display record. create passes the JSON to createRecord, while
 * init checks its shape, wraps it in JsonFields and lets readFields pair each key with a member.
 * The settings lie directly in the object, under no nested key.
 */
#include "data/ObjectAdditionalDisplayData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

// The template body stands in this source file, so only code here can instantiate it; init does so
// with JsonFields. A new member needs a line here besides its declaration, or it keeps its preset.
template <class Fields>
void ObjectAdditionalDisplayData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("showText", mShowText);
    in.field("textId", mTextId);
    in.field("textColorR", mTextColorR);
    in.field("textColorG", mTextColorG);
    in.field("textColorB", mTextColorB);
    in.field("textColorA", mTextColorA);
    in.field("paramDisplayType", mParamDisplayType);
    in.field("variableObjectId", mVariableObjectId);
    in.field("variableId", mVariableId);
    in.field("useParentVariable", mUseParentVariable);
    in.field("paramTextColorR", mParamTextColorR);
    in.field("paramTextColorG", mParamTextColorG);
    in.field("paramTextColorB", mParamTextColorB);
    in.field("paramTextColorA", mParamTextColorA);
    in.field("paramTextFontId", mParamTextFontId);
    in.field("paramGaugeColorR", mParamGaugeColorR);
    in.field("paramGaugeColorG", mParamGaugeColorG);
    in.field("paramGaugeColorB", mParamGaugeColorB);
    in.field("paramGaugeColorA", mParamGaugeColorA);
    in.field("paramGaugeBgColorR", mParamGaugeBgColorR);
    in.field("paramGaugeBgColorG", mParamGaugeBgColorG);
    in.field("paramGaugeBgColorB", mParamGaugeBgColorB);
    in.field("paramGaugeBgColorA", mParamGaugeBgColorA);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    in.field("scaleX", mScaleX);
    in.field("scaleY", mScaleY);
    in.field("rotation", mRotation);
    in.field("hide", mHide);
}

ObjectAdditionalDisplayData* ObjectAdditionalDisplayData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectAdditionalDisplayData>(json);
}

bool ObjectAdditionalDisplayData::init(const rapidjson::Value& json)
{
    // Refused first, because rapidjson looks up members only in an object; an array or null gives
    // false and no field is touched.
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
