#include "data/ObjectActionLinkConditionObjectNearData.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionObjectNearData::readFields(Fields& in)
{
    in.field("distanceType", mDistanceType);
    in.field("distance", mDistance);
}

ObjectActionLinkConditionObjectNearData* ObjectActionLinkConditionObjectNearData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectNearData>(json);
}

bool ObjectActionLinkConditionObjectNearData::init(const rapidjson::Value& json)
{
    return initDirections(json, "objectNear", [this](JsonFields& in) { readFields(in); });
}

ObjectActionLinkConditionObjectNearData* ObjectActionLinkConditionObjectNearData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectNearData>(object);
}

bool ObjectActionLinkConditionObjectNearData::init(const ScriptObject* object)
{
    initDirections(object, ObjectNear, [this](ScriptFields& in) { readFields(in); });
    return true;
}

} // namespace data
} // namespace vexa
