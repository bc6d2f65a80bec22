// One keyframe of an area timeline.
#pragma once

#include "data/RecordFactory.h"
#include "data/RecordMacros.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// A rectangle that applies from a frame number on the timeline. Position and size are doubles, so
// fractions survive reading.
class TimelineInfoAreaData : public cocos2d::Ref {
public:
    static TimelineInfoAreaData* create(const rapidjson::Value& json);

    // Frame numbers are whole, unlike the coordinates.
    VEXA_VALUE(int, Frame, 0)
    VEXA_VALUE(double, X, 0.0)
    VEXA_VALUE(double, Y, 0.0)
    VEXA_VALUE(double, Width, 0.0)
    VEXA_VALUE(double, Height, 0.0)
    VEXA_VALUE(bool, Backside, false)
    VEXA_VALUE(bool, Valid, false)
    VEXA_VALUE(int, InterpType, 0)

protected:
    TimelineInfoAreaData() = default;
    virtual bool init(const rapidjson::Value& json);

    // The body is in the .cpp file, the only place that can instantiate it.
    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
