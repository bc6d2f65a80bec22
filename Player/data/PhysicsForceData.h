// A force field that attracts or repels physics bodies.
#pragma once

#include "data/PhysicsForceBaseData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Holds settings on top of those of its base. Attraction and repulsion each have a switch, named
// by id, object id and qualifier id, and a key id of their own, so each direction can be tied to
// its own input.
class PhysicsForceData : public PhysicsForceBaseData {
public:
    static PhysicsForceData* create(const rapidjson::Value& json);

    VEXA_VALUE(bool, AttractiveForce, false)
    VEXA_VALUE(bool, ConstantForce, false)
    VEXA_VALUE(double, Distance, 0.0)
    VEXA_VALUE(bool, Infinite, false)
    VEXA_VALUE(int, AttractiveForceSwitchId, 0)
    VEXA_VALUE(int, AttractiveForceSwitchObjectId, 0)
    VEXA_VALUE(int, AttractiveForceSwitchQualifierId, 0)
    VEXA_VALUE(int, RepulsiveForceSwitchId, 0)
    VEXA_VALUE(int, RepulsiveForceSwitchObjectId, 0)
    VEXA_VALUE(int, RepulsiveForceSwitchQualifierId, 0)
    VEXA_VALUE(int, AttractiveForceKeyId, 0)
    VEXA_VALUE(int, RepulsiveForceKeyId, 0)

protected:
    // Protected like init, so outside code gets a record through create and not one that has read
    // no JSON.
    PhysicsForceData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
