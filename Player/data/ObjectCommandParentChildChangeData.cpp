#include "data/ObjectCommandParentChildChangeData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectCommandParentChildChangeData::readFields(Fields& in)
{
    in.field("relation", mRelation);
    in.field("targettingType", mTargettingType);
    in.field("targetObjectId", mTargetObjectId);
    in.field("ignorePlayerObject", mIgnorePlayerObject);
    in.field("ignoreEnemyObject", mIgnoreEnemyObject);
    in.field("changeTimingPosition", mChangeTimingPosition);
    in.field("connectId", mConnectId);
    in.field("adjustX", mAdjustX);
    in.field("adjustY", mAdjustY);
}

ObjectCommandParentChildChangeData* ObjectCommandParentChildChangeData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandParentChildChangeData>(json);
}

bool ObjectCommandParentChildChangeData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    JsonFields in(checked::settings(json, "parentChildChange"));
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
