#include "data/OthersLoopData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void OthersLoopData::readFields(Fields& in)
{
    in.field("x", mX);
    in.field("y", mY);
    in.field("rotation", mRotation);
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
