/*
 * Reads the view settings from one flat JSON object: init rejects other kinds of JSON value, then
 * readFields moves each key into its member.
 */
#include "data/ObjectAroundCharacterViewSettingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectAroundCharacterViewSettingData::readFields(Fields& in)
{
    in.field("tileOn", mTileOn);
    in.field("objectOn", mObjectOn);
    in.field("viewType", mViewType);
    in.field("multiplyFill", mMultiplyFill);
    in.field("fillA", mFillA);
    in.field("fillR", mFillR);
    in.field("fillG", mFillG);
    in.field("fillB", mFillB);
    in.field("transparency", mTransparency);
    in.field("width", mWidth);
    in.field("height", mHeight);
}

ObjectAroundCharacterViewSettingData* ObjectAroundCharacterViewSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectAroundCharacterViewSettingData>(json);
}

bool ObjectAroundCharacterViewSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // Asked last, since it reports on the reading that readFields has just done; its answer
    // becomes the result of init.
    return in.complete();
}

} // namespace data
} // namespace vexa
