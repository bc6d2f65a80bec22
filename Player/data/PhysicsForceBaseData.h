// The common part of explosions and force fields: strength, direction, range and the part they are
// attached to.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

class PhysicsForceBaseData : public cocos2d::Ref {
public:

    enum EnumRangeType { Fan = 0, Band = 1 };

    VEXA_VALUE(bool, RotateAccordingToConnectedObject, false)
    VEXA_VALUE(bool, LimitDirectionRange, false)
    VEXA_VALUE(bool, EnableBySwitch, false)
    VEXA_VALUE(double, Strength, 0.0)
    VEXA_VALUE(double, Direction, 0.0)
    VEXA_VALUE(int, rangeType, 0)
    VEXA_VALUE(double, FanAngle, 0.0)
    VEXA_VALUE(double, BandWidth, 0.0)
    VEXA_VALUE(int, ConnectId, 0)
    VEXA_VALUE(int, ConnectSubId, -1)
    VEXA_VALUE(int, ConnectX, 0)
    VEXA_VALUE(int, ConnectY, 0)
    VEXA_VALUE(bool, UseVerificationKey, false)

protected:
    PhysicsForceBaseData() = default;
    virtual bool init(const rapidjson::Value& json);

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
