/*
 * Reads the settings that explosions and force fields share. The derived init() methods call this
 * one first and stop if it returns false, so their own keys are read only after these.
 */
#include "data/PhysicsForceBaseData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsForceBaseData::readFields(Fields& in)
{
    in.required("rotateAccordingToConnectedObject", mRotateAccordingToConnectedObject);
    in.required("limitDirectionRange", mLimitDirectionRange);
    in.required("enableBySwitch", mEnableBySwitch);
    in.required("strength", mStrength);
    in.required("direction", mDirection);
    // The member is mrangeType with a small r, because the macro is given the name rangeType. A
    // value of 0 means Fan and 1 means Band.
    in.required("rangeType", mrangeType);
    in.required("fanAngle", mFanAngle);
    in.required("bandWidth", mBandWidth);
    in.required("connectId", mConnectId);
    // The only optional() key here; its member starts at -1, not 0.
    in.optional("connectSubId", mConnectSubId);
    in.required("connectX", mConnectX);
    in.required("connectY", mConnectY);
    in.required("useVerificationKey", mUseVerificationKey);
}

bool PhysicsForceBaseData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
