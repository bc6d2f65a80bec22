/*
 * Reads an axis between two physics parts from JSON. PhysicsBaseData::init() first takes the
 * drawing settings and collision groups, then readFields() here adds the size, the motor values,
 * the switches and keys that control it, and the two connections. Both passes read the same JSON
 * object, so the keys of both classes lie side by side in it.
 */
#include "data/PhysicsAxisData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsAxisData::readFields(Fields& in)
{
    in.required("width", mWidth);
    in.required("height", mHeight);
    in.required("addRightRotation", mAddRightRotation);
    in.required("reverseDirection", mReverseDirection);
    in.required("addBrakeFunction", mAddBrakeFunction);
    in.required("enableBySwitch", mEnableBySwitch);
    in.required("rpm", mRpm);
    in.required("torque", mTorque);
    in.required("dampingRatio", mDampingRatio);
    // Right rotation, left rotation and brake each have a switch id, an object id and a qualifier
    // id. The ids are stored as read; no switch is looked up at this point.
    in.required("rightRotationSwitchId", mRightRotationSwitchId);
    in.required("rightRotationSwitchObjectId", mRightRotationSwitchObjectId);
    in.required("rightRotationSwitchQualifierId", mRightRotationSwitchQualifierId);
    in.required("leftRotationSwitchId", mLeftRotationSwitchId);
    in.required("leftRotationSwitchObjectId", mLeftRotationSwitchObjectId);
    in.required("leftRotationSwitchQualifierId", mLeftRotationSwitchQualifierId);
    in.required("brakeSwitchId", mBrakeSwitchId);
    in.required("brakeSwitchObjectId", mBrakeSwitchObjectId);
    in.required("brakeSwitchQualifierId", mBrakeSwitchQualifierId);
    in.required("upperId", mUpperId);
    // The two sub ids are the only axis keys read with optional(). They start at -1, the value
    // PhysicsBaseData calls NO_CONNECT_SUB_ID.
    in.optional("upperSubId", mUpperSubId);
    in.required("upperX", mUpperX);
    in.required("upperY", mUpperY);
    in.required("lowerId", mLowerId);
    in.optional("lowerSubId", mLowerSubId);
    in.required("lowerX", mLowerX);
    in.required("lowerY", mLowerY);
    in.required("useVerificationKey", mUseVerificationKey);
    in.required("rightRotationKeyId", mRightRotationKeyId);
    in.required("leftRotationKeyId", mLeftRotationKeyId);
    in.required("brakeKeyId", mBrakeKeyId);
}

PhysicsAxisData* PhysicsAxisData::create(const rapidjson::Value& json)
{
    return createRecord<PhysicsAxisData>(json);
}

bool PhysicsAxisData::init(const rapidjson::Value& json)
{
    // The base must run first, as it checks that json is an object. If it fails, no axis field has
    // been touched.
    if (!PhysicsBaseData::init(json))
        return false;
    // The base class used a reader of its own, so each class asks complete() about its own pass.
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
