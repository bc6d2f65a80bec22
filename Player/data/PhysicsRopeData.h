// A rope between two connection points, drawn through its points.
#pragma once

#include "data/PhysicsBaseData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// The fields ending in 1 and 2 describe the two ends in the same way: part id, sub id, x and y.
// The sub ids default to -1, the other numbers to 0.
class PhysicsRopeData : public PhysicsBaseData {
public:
    static PhysicsRopeData* create(const rapidjson::Value& json);

    // PointList is a retained array whose elements are themselves arrays of two doubles, x first.
    VEXA_VALUE(double, Length, 0.0)
    VEXA_VALUE(double, Width, 0.0)
    VEXA_RETAIN(cocos2d::__Array, PointList)
    VEXA_VALUE(int, ConnectId1, 0)
    VEXA_VALUE(int, ConnectSubId1, -1)
    VEXA_VALUE(int, ConnectX1, 0)
    VEXA_VALUE(int, ConnectY1, 0)
    VEXA_VALUE(int, ConnectId2, 0)
    VEXA_VALUE(int, ConnectSubId2, -1)
    VEXA_VALUE(int, ConnectX2, 0)
    VEXA_VALUE(int, ConnectY2, 0)

protected:
    PhysicsRopeData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
