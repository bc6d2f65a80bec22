#include "data/ObjectActionLinkConditionAttackAreaTouchedData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionAttackAreaTouchedData::readFields(Fields& in)
{
    in.field("wallBit", mWallBit);
    in.field("objectType", mObjectType);
    in.field("objectTypeByType", mObjectTypeByType);
    in.field("objectId", mObjectId);
    in.field("attributeType", mAttributeType);
    in.field("attributePresetId", mAttributePresetId);
    in.field("attributeValue", mAttributeValue);
    in.field("attributeEqual", mAttributeEqual);
}

ObjectActionLinkConditionAttackAreaTouchedData* ObjectActionLinkConditionAttackAreaTouchedData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionAttackAreaTouchedData>(json);
}

bool ObjectActionLinkConditionAttackAreaTouchedData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "attackAreaTouched"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionAttackAreaTouchedData* ObjectActionLinkConditionAttackAreaTouchedData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionAttackAreaTouchedData>(object);
}

bool ObjectActionLinkConditionAttackAreaTouchedData::init(const ScriptObject* object)
{
    setType(5);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
