#include "data/ObjectActionLinkConditionWallTouchedData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionWallTouchedData* ObjectActionLinkConditionWallTouchedData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionWallTouchedData>(json);
}

bool ObjectActionLinkConditionWallTouchedData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionWallBitData::init(json))
        return false;
    JsonFields in(checked::settings(json, "wallTouched"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionWallTouchedData* ObjectActionLinkConditionWallTouchedData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionWallTouchedData>(object);
}

bool ObjectActionLinkConditionWallTouchedData::init(const ScriptObject* object)
{
    setType(0);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
