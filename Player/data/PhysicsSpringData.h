// A spring between two connection points.
#pragma once

#include "data/PhysicsBaseData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// The fields ending in 1 and 2 mirror each other, one set for each end: the angle flag, part id,
// sub id, x and y. The spring constant, damping, natural length and width apply to the spring as a
// whole.
class PhysicsSpringData : public PhysicsBaseData {
public:
    static PhysicsSpringData* create(const rapidjson::Value& json);

    VEXA_VALUE(bool, FixConnectAngle1, false)
    VEXA_VALUE(bool, FixConnectAngle2, false)
    VEXA_VALUE(double, SpringConstant, 0.0)
    VEXA_VALUE(double, DampingCoefficient, 0.0)
    VEXA_VALUE(double, NaturalLength, 0.0)
    VEXA_VALUE(double, Width, 0.0)
    VEXA_VALUE(int, ConnectId1, 0)
    VEXA_VALUE(int, ConnectSubId1, -1)
    VEXA_VALUE(int, ConnectX1, 0)
    VEXA_VALUE(int, ConnectY1, 0)
    VEXA_VALUE(int, ConnectId2, 0)
    VEXA_VALUE(int, ConnectSubId2, -1)
    VEXA_VALUE(int, ConnectX2, 0)
    VEXA_VALUE(int, ConnectY2, 0)

protected:
    // Protected, so that a spring is made through create and has passed init.
    PhysicsSpringData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
