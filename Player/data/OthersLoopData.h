// A 360-degree loop placed in a scene.
#pragma once

#include "data/OthersData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Holds a loop's centre values, radius, start and end points and the conditions for entering it.
// create() leads to init(), which has the base class check the JSON before readFields() fills the
// members.
class OthersLoopData : public OthersData {
public:
    static OthersLoopData* create(const rapidjson::Value& json);

    // Rotation is the one measure here kept as an int while the data has a real number. It is cut
    // toward zero, not rounded, so 90.75 is kept as 90 and -45.9 as -45.
    VEXA_VALUE(double, X, 0.0)
    VEXA_VALUE(double, Y, 0.0)
    VEXA_VALUE(int, Rotation, 0)
    VEXA_VALUE(double, Radius, 0.0)
    VEXA_VALUE(double, StartX, 0.0)
    VEXA_VALUE(double, StartY, 0.0)
    VEXA_VALUE(double, EndX, 0.0)
    VEXA_VALUE(double, EndY, 0.0)
    VEXA_VALUE(int, DispPriority, 0)
    VEXA_VALUE(bool, NeedMoveFlag, false)
    VEXA_VALUE(int, NeedMove, 0)
    VEXA_VALUE(bool, MoveToEnd, false)
    VEXA_VALUE(bool, DisabledFromRight, false)
    VEXA_VALUE(bool, DisabledFromLeft, false)

protected:
    OthersLoopData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
