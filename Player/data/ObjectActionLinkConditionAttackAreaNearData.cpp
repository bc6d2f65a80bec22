#include "data/ObjectActionLinkConditionAttackAreaNearData.h"

#include "data/ConditionDirections.h"
#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionAttackAreaNearData::readFields(Fields& in)
{
    in.field("otherDirections", mOtherDirections);
    in.field("objectDirection", mObjectDirection);
    in.field("distanceType", mDistanceType);
    in.field("distance", mDistance);
    in.field("objectType", mObjectType);
    in.field("objectTypeByType", mObjectTypeByType);
    in.field("objectId", mObjectId);
    in.field("attributeType", mAttributeType);
    in.field("attributePresetId", mAttributePresetId);
    in.field("attributeValue", mAttributeValue);
}

ObjectActionLinkConditionAttackAreaNearData* ObjectActionLinkConditionAttackAreaNearData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionAttackAreaNearData>(json);
}

bool ObjectActionLinkConditionAttackAreaNearData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "attackAreaNear"));
    readFields(in);
    setDirectionBit(directionBitOf(in.source()));
    in.field("attributeEqual", mAttributeEqual);
    return in.complete();
}

ObjectActionLinkConditionAttackAreaNearData* ObjectActionLinkConditionAttackAreaNearData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionAttackAreaNearData>(object);
}

bool ObjectActionLinkConditionAttackAreaNearData::init(const ScriptObject* object)
{
    setType(6);
    ScriptFields in(object);
    readFields(in);
    if (object)
        object->readInt("directionBit", mDirectionBit);
    bool equal = true;
    if (object && object->readBool("attributeEqual", equal))
        setAttributeEqual(equal ? 1 : 0);
    return true;
}

} // namespace data
} // namespace vexa
