#include "data/ObjectActionLinkConditionAnimationFinishedData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionAnimationFinishedData* ObjectActionLinkConditionAnimationFinishedData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionAnimationFinishedData>(json);
}

bool ObjectActionLinkConditionAnimationFinishedData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    return true;
}

ObjectActionLinkConditionAnimationFinishedData* ObjectActionLinkConditionAnimationFinishedData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionAnimationFinishedData>(object);
}

bool ObjectActionLinkConditionAnimationFinishedData::init(const ScriptObject*)
{
    setType(18);
    return true;
}

} // namespace data
} // namespace vexa
