#include "data/ObjectActionLinkConditionObjectHitData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionObjectHitData* ObjectActionLinkConditionObjectHitData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectHitData>(json);
}

bool ObjectActionLinkConditionObjectHitData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionObjectWallData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectHit"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionObjectHitData* ObjectActionLinkConditionObjectHitData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectHitData>(object);
}

bool ObjectActionLinkConditionObjectHitData::init(const ScriptObject* object)
{
    setType(25);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
