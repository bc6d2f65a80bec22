/*
 * Builds the disappear setting from JSON. create() hands the value to init() through
 * createRecord(), init() fills the plain members with readFields() and then the command list, and
 * the reader's verdict decides whether the caller gets a record or null.
 */
#include "data/ObjectDisappearSettingData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectDisappearSettingData::readFields(Fields& in)
{
    in.required("otherObjectDecrementHp", mOtherObjectDecrementHp);
    in.required("decrement", mDecrement);
    in.required("targetObjectType", mTargetObjectType);
    in.required("targetObjectTypeByType", mTargetObjectTypeByType);
    in.required("targetObjectId", mTargetObjectId);
    in.required("damageRange", mDamageRange);
    in.required("cameraRangeAdjust", mCameraRangeAdjust);
}

ObjectDisappearSettingData* ObjectDisappearSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectDisappearSettingData>(json);
}

bool ObjectDisappearSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    // The list is read apart from the field reader, so what happens here does not enter
    // in.complete(), which speaks for the plain fields only.
    readList<ObjectCommandData>(mObjCommandList, checked::findArray(json, "objCommandList"));
    return in.complete();
}

} // namespace data
} // namespace vexa
