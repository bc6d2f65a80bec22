#include "data/ObjectActionLinkConditionObjectFacingDirectionData.h"

#include "data/ConditionDirections.h"
#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionObjectFacingDirectionData::readFields(Fields& in)
{
    in.field("otherDirections", mOtherDirections);
    in.field("objectDirection", mObjectDirection);
    in.field("objectType", mObjectType);
    in.field("objectTypeByType", mObjectTypeByType);
    in.field("objectId", mObjectId);
}

ObjectActionLinkConditionObjectFacingDirectionData* ObjectActionLinkConditionObjectFacingDirectionData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectFacingDirectionData>(json);
}

bool ObjectActionLinkConditionObjectFacingDirectionData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectFacingDirection"));
    readFields(in);
    setDirectionBit(directionBitOf(in.source()));
    return in.complete();
}

ObjectActionLinkConditionObjectFacingDirectionData* ObjectActionLinkConditionObjectFacingDirectionData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectFacingDirectionData>(object);
}

bool ObjectActionLinkConditionObjectFacingDirectionData::init(const ScriptObject* object)
{
    setType(11);
    ScriptFields in(object);
    readFields(in);
    if (object)
        object->readInt("directionBit", mDirectionBit);
    return true;
}

} // namespace data
} // namespace vexa
