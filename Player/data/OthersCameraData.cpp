/*
 * Fills a camera record from one JSON object. create() goes through createRecord; init() lets the
 * base class check the value, then runs readFields() and answers with the reader's complete().
 */
#include "data/OthersCameraData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void OthersCameraData::readFields(Fields& in)
{
    in.field("initialPlayerPosition", mInitialPlayerPosition);
    in.field("x", mX);
    in.field("y", mY);
    in.field("width", mWidth);
    in.field("height", mHeight);
    // Stored as a plain int, to be compared with EnumFollowTargetType: a 1 in the data means
    // FollowObject.
    in.field("followTargetType", mFollowTargetType);
    in.field("objectId", mObjectId);
    in.field("courseScenePartId", mCourseScenePartId);
    in.field("startPointId", mStartPointId);
    in.field("scrollToShowAllPlayers", mScrollToShowAllPlayers);
    in.field("scaleToShowAllPlayers", mScaleToShowAllPlayers);
    in.field("maxScaling", mMaxScaling);
    in.field("switchObjectId", mSwitchObjectId);
    in.field("switchQualifierId", mSwitchQualifierId);
    in.field("switchId", mSwitchId);
}

OthersCameraData* OthersCameraData::create(const rapidjson::Value& json)
{
    return createRecord<OthersCameraData>(json);
}

bool OthersCameraData::init(const rapidjson::Value& json)
{
    // OthersData::init() checks only that json is an object, so an array or a JSON null stops here
    // with the camera's fields still at their defaults.
    if (!OthersData::init(json))
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
