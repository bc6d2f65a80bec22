/*
 * Reads a force field that can attract and repel. The base class checks the JSON and takes the
 * common force settings, then readFields() adds the reach and two sets of control ids, one for
 * attraction and one for repulsion.
 */
#include "data/PhysicsForceData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void PhysicsForceData::readFields(Fields& in)
{
    in.required("attractiveForce", mAttractiveForce);
    in.required("constantForce", mConstantForce);
    in.required("distance", mDistance);
    in.required("infinite", mInfinite);
    // Attraction and repulsion have switches and keys of their own, where an explosion has a
    // single set, so a new control id has to be added for both.
    in.required("attractiveForceSwitchId", mAttractiveForceSwitchId);
    in.required("attractiveForceSwitchObjectId", mAttractiveForceSwitchObjectId);
    in.required("attractiveForceSwitchQualifierId", mAttractiveForceSwitchQualifierId);
    in.required("repulsiveForceSwitchId", mRepulsiveForceSwitchId);
    in.required("repulsiveForceSwitchObjectId", mRepulsiveForceSwitchObjectId);
    in.required("repulsiveForceSwitchQualifierId", mRepulsiveForceSwitchQualifierId);
    in.required("attractiveForceKeyId", mAttractiveForceKeyId);
    in.required("repulsiveForceKeyId", mRepulsiveForceKeyId);
}

PhysicsForceData* PhysicsForceData::create(const rapidjson::Value& json)
{
    return createRecord<PhysicsForceData>(json);
}

bool PhysicsForceData::init(const rapidjson::Value& json)
{
    // When the base fails, the method returns before a reader is made, and the fields of this
    // class keep their defaults.
    if (!PhysicsForceBaseData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
