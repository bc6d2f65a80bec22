/*
 * Reads an explosion from JSON. PhysicsForceBaseData::init() takes strength, direction, range and
 * connection first, and readFields() then adds the duration, the reach and the ids that trigger
 * it.
 */
#include "data/PhysicsExplosionData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsExplosionData::readFields(Fields& in)
{
    in.required("duration300", mDuration300);
    in.required("effectiveDistance", mEffectiveDistance);
    in.required("effectiveInfinite", mEffectiveInfinite);
    // The base class reads enableBySwitch and useVerificationKey; the switch and key ids that go
    // with them are read here.
    in.required("switchId", mSwitchId);
    in.required("switchObjectId", mSwitchObjectId);
    in.required("switchQualifierId", mSwitchQualifierId);
    in.required("keyId", mKeyId);
}

PhysicsExplosionData* PhysicsExplosionData::create(const rapidjson::Value& json)
{
    return createRecord<PhysicsExplosionData>(json);
}

bool PhysicsExplosionData::init(const rapidjson::Value& json)
{
    if (!PhysicsForceBaseData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
