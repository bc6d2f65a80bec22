// A circular course placed in a scene.
#pragma once

#include "data/OthersData.h"
#include "data/RecordFactory.h"

#include <rapidjson/fwd.h>

namespace vexa {
namespace data {

// Describes a course by two radii, looping options and a list of points. It derives straight from
// OthersData and not from OthersCourseData, so a change to the loop fields or the point list of
// that class does not reach this one.
class OthersCircleCourseData : public OthersData {
public:
    static OthersCircleCourseData* create(const rapidjson::Value& json);

    // The four unsigned char fields hold 0 to 255; a larger int passed to a setter would wrap, 256
    // becoming 0.
    VEXA_VALUE(unsigned char, R, 0)
    VEXA_VALUE(unsigned char, G, 0)
    VEXA_VALUE(unsigned char, B, 0)
    VEXA_VALUE(unsigned char, A, 0)
    VEXA_VALUE(double, X, 0.0)
    VEXA_VALUE(double, Y, 0.0)
    VEXA_VALUE(double, RadiusX, 0.0)
    VEXA_VALUE(double, RadiusY, 0.0)
    VEXA_VALUE(int, LoopCount, 0)
    VEXA_VALUE(bool, LoopUnlimited, false)
    VEXA_VALUE(bool, EndReverseMove, false)
    VEXA_RETAIN(cocos2d::__Array, PointList)

protected:
    OthersCircleCourseData() = default;
    bool init(const rapidjson::Value& json) override;

    template <class Fields>
    void readFields(Fields& in);

private:
    VEXA_RECORD
};

} // namespace data
} // namespace vexa
