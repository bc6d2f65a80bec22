#include "data/OthersLoopData.h"

#include "data/FieldReaders.h"

#include <cmath>

namespace vexa {
namespace data {

template <class Fields>
void OthersLoopData::readFields(Fields& in)
{
    in.field("x", mX);
    in.field("y", mY);
    // The editor keeps the rotation as a real number and writes it with decimals ("90.000000");
    // the loop keeps its whole degrees. A value no int holds reads as 0.
    double rotation = 0.0;
    in.field("rotation", rotation);
    const bool fits = std::isfinite(rotation) && std::fabs(rotation) < 2147483647.0;
    mRotation = fits ? static_cast<int>(std::trunc(rotation)) : 0;
    in.field("radius", mRadius);
    in.field("startX", mStartX);
    in.field("startY", mStartY);
    in.field("endX", mEndX);
    in.field("endY", mEndY);
    in.field("needMoveFlag", mNeedMoveFlag);
    in.field("needMove", mNeedMove);
    in.field("moveToEnd", mMoveToEnd);
    in.field("disabledFromRight", mDisabledFromRight);
    in.field("disabledFromLeft", mDisabledFromLeft);
}

OthersLoopData* OthersLoopData::create(const rapidjson::Value& json)
{
    return createRecord<OthersLoopData>(json);
}

bool OthersLoopData::init(const rapidjson::Value& json)
{
    if (!OthersData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
