#include "data/ObjectActionLinkConditionAttackAreaNearData.h"

#include "data/JsonAccess.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionAttackAreaNearData::readFields(Fields& in)
{
    in.field("distanceType", mDistanceType);
    in.field("distance", mDistance);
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
    return initDirections(json, "attackAreaNear", [this](JsonFields& in) {
        readFields(in);
        setAttributeEqual(attributeEqualOf(in.source()));
    });
}

int ObjectActionLinkConditionAttackAreaNearData::attributeEqualOf(const rapidjson::Value& settings)
{
    const rapidjson::Value* stored = checked::find(settings, "attributeEqual");
    bool equal = false;
    if (checked::convert(stored, equal))
        return equal ? 1 : 0;
    int number = 0;
    checked::convert(stored, number);
    return number;
}

ObjectActionLinkConditionAttackAreaNearData* ObjectActionLinkConditionAttackAreaNearData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionAttackAreaNearData>(object);
}

bool ObjectActionLinkConditionAttackAreaNearData::init(const ScriptObject* object)
{
    initDirections(object, AttackAreaNear, [this](ScriptFields& in) { readFields(in); });
    bool equal = true;
    if (object && object->readBool("attributeEqual", equal))
        setAttributeEqual(equal ? 1 : 0);
    return true;
}

} // namespace data
} // namespace vexa
