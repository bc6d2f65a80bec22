/*
 * Reads a circular course and its points from JSON. Once the base class has accepted the value,
 * readFields() takes the single values and init() builds the point list with OthersPointData as
 * the element type.
 */
#include "data/OthersCircleCourseData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/OthersPointData.h"

namespace vexa {
namespace data {

template <class Fields>
void OthersCircleCourseData::readFields(Fields& in)
{
    in.field("r", mR);
    in.field("g", mG);
    in.field("b", mB);
    in.field("a", mA);
    in.field("x", mX);
    in.field("y", mY);
    in.field("radiusX", mRadiusX);
    in.field("radiusY", mRadiusY);
    in.field("loopCount", mLoopCount);
    in.field("loopUnlimited", mLoopUnlimited);
    in.field("endReverseMove", mEndReverseMove);
}

OthersCircleCourseData* OthersCircleCourseData::create(const rapidjson::Value& json)
{
    return createRecord<OthersCircleCourseData>(json);
}

bool OthersCircleCourseData::init(const rapidjson::Value& json)
{
    if (!OthersData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    // readFields() covers only single values, so the list needs this step of its own; a second
    // list key would have to be added here and not there.
    setPointList(readArray<OthersPointData>(checked::findArray(json, "pointList")));
    return in.complete();
}

} // namespace data
} // namespace vexa
