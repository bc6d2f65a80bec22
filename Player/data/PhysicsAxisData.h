// A rotating axis (motor and brake) joining an upper and a lower physics part.
#pragma once

#include "data/PhysicsBaseData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Adds motor, brake, control and connection settings to the drawing settings of PhysicsBaseData.
// The upper and lower parts are named by id and sub id with an offset, not by pointer, so they
// must be found elsewhere before the axis can be joined.
class PhysicsAxisData : public PhysicsBaseData {
public:
    static PhysicsAxisData* create(const rapidjson::Value& json);

    // UpperSubId and LowerSubId start at -1 while the other ids start at 0. This means an unfilled
    // connection names a placed object itself, and a sub id of 0 stays free to name a part.
    VEXA_VALUE(double, Width, 0.0)
    VEXA_VALUE(double, Height, 0.0)
    VEXA_VALUE(bool, AddRightRotation, false)
    VEXA_VALUE(bool, ReverseDirection, false)
    VEXA_VALUE(bool, AddBrakeFunction, false)
    VEXA_VALUE(bool, EnableBySwitch, false)
    VEXA_VALUE(double, Rpm, 0.0)
    VEXA_VALUE(double, Torque, 0.0)
    VEXA_VALUE(double, DampingRatio, 0.0)
    VEXA_VALUE(int, RightRotationSwitchId, 0)
    VEXA_VALUE(int, RightRotationSwitchObjectId, 0)
    VEXA_VALUE(int, RightRotationSwitchQualifierId, 0)
    VEXA_VALUE(int, LeftRotationSwitchId, 0)
    VEXA_VALUE(int, LeftRotationSwitchObjectId, 0)
    VEXA_VALUE(int, LeftRotationSwitchQualifierId, 0)
    VEXA_VALUE(int, BrakeSwitchId, 0)
    VEXA_VALUE(int, BrakeSwitchObjectId, 0)
    VEXA_VALUE(int, BrakeSwitchQualifierId, 0)
    VEXA_VALUE(int, UpperId, 0)
    VEXA_VALUE(int, UpperSubId, -1)
    VEXA_VALUE(int, UpperX, 0)
    VEXA_VALUE(int, UpperY, 0)
    VEXA_VALUE(int, LowerId, 0)
    VEXA_VALUE(int, LowerSubId, -1)
    VEXA_VALUE(int, LowerX, 0)
    VEXA_VALUE(int, LowerY, 0)
    VEXA_VALUE(bool, UseVerificationKey, false)
    VEXA_VALUE(int, RightRotationKeyId, 0)
    VEXA_VALUE(int, LeftRotationKeyId, 0)
    VEXA_VALUE(int, BrakeKeyId, 0)

protected:
    PhysicsAxisData() = default;
    bool init(const rapidjson::Value& json) override;

    // Hides the template of the same name in PhysicsBaseData and does not override it, since a
    // member template cannot be virtual. The base fields are read only because init() calls the
    // base init().
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
