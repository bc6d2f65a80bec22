/*
 * Reads what line and curve courses have in common: looping options, the other single values and
 * the list of points. Both derived types call this init() from their own and add no fields, so a
 * key added to readFields() here reaches both of them.
 */
#include "data/OthersCourseData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/OthersPointData.h"

namespace vexa {
namespace data {

template <class Fields>
void OthersCourseData::readFields(Fields& in)
{
    in.field("r", mR);
    in.field("g", mG);
    in.field("b", mB);
    in.field("a", mA);
    in.field("x", mX);
    in.field("y", mY);
    in.field("loopCount", mLoopCount);
    in.field("loopUnlimited", mLoopUnlimited);
    in.field("connectEndAndStart", mConnectEndAndStart);
    in.field("endReverseMove", mEndReverseMove);
}

bool OthersCourseData::init(const rapidjson::Value& json)
{
    if (!OthersData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    setPointList(readArray<OthersPointData>(checked::findArray(json, "pointList")));
    return true;
}

} // namespace data
} // namespace vexa
