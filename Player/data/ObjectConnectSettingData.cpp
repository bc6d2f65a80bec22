/*
 * Reads one connection to another object from JSON: which object, the switches, the connection
 * point and its offset. Everything is a plain field, so readFields does all the reading.
 */
#include "data/ObjectConnectSettingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectConnectSettingData::readFields(Fields& in)
{
    in.field("id", mId);
    in.field("name", mName);
    in.field("objectId", mObjectId);
    // Both switch ids are read whatever this flag says; the choice between them is left to the
    // code that uses the record.
    in.field("objectSwitch", mObjectSwitch);
    in.field("objectSwitchId", mObjectSwitchId);
    in.field("systemSwitchId", mSystemSwitchId);
    in.field("positionType", mPositionType);
    in.field("connectionId", mConnectionId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
    in.field("childObject", mChildObject);
    in.field("setDirectionToConnectObjectDirection", mSetDirectionToConnectObjectDirection);
    in.field("lowerPriority", mLowerPriority);
}

ObjectConnectSettingData* ObjectConnectSettingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectConnectSettingData>(json);
}

bool ObjectConnectSettingData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    JsonFields in(json);
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
