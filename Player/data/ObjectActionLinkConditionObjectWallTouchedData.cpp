#include "data/ObjectActionLinkConditionObjectWallTouchedData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionObjectWallTouchedData* ObjectActionLinkConditionObjectWallTouchedData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectWallTouchedData>(json);
}

bool ObjectActionLinkConditionObjectWallTouchedData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionObjectWallData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectWallTouched"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionObjectWallTouchedData* ObjectActionLinkConditionObjectWallTouchedData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectWallTouchedData>(object);
}

bool ObjectActionLinkConditionObjectWallTouchedData::init(const ScriptObject* object)
{
    setType(4);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
