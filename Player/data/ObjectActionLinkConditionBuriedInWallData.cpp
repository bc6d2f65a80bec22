#include "data/ObjectActionLinkConditionBuriedInWallData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionBuriedInWallData* ObjectActionLinkConditionBuriedInWallData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionBuriedInWallData>(json);
}

bool ObjectActionLinkConditionBuriedInWallData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionObjectIdData::init(json))
        return false;
    JsonFields in(checked::settings(json, "buriedInWall"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionBuriedInWallData* ObjectActionLinkConditionBuriedInWallData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionBuriedInWallData>(object);
}

bool ObjectActionLinkConditionBuriedInWallData::init(const ScriptObject* object)
{
    setType(22);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
