#include "data/ObjectActionLinkConditionObjectNearData.h"

#include "data/ConditionDirections.h"
#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionObjectNearData::readFields(Fields& in)
{
    in.field("otherDirections", mOtherDirections);
    in.field("objectDirection", mObjectDirection);
    in.field("distanceType", mDistanceType);
    in.field("distance", mDistance);
    in.field("objectType", mObjectType);
    in.field("objectTypeByType", mObjectTypeByType);
    in.field("objectId", mObjectId);
}

ObjectActionLinkConditionObjectNearData* ObjectActionLinkConditionObjectNearData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectNearData>(json);
}

bool ObjectActionLinkConditionObjectNearData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectNear"));
    readFields(in);
    setDirectionBit(directionBitOf(in.source()));
    return in.complete();
}

ObjectActionLinkConditionObjectNearData* ObjectActionLinkConditionObjectNearData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectNearData>(object);
}

bool ObjectActionLinkConditionObjectNearData::init(const ScriptObject* object)
{
    setType(7);
    ScriptFields in(object);
    readFields(in);
    if (object)
        object->readInt("directionBit", mDirectionBit);
    return true;
}

} // namespace data
} // namespace vexa
