#include "data/ObjectActionLinkConditionProbabilityData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionProbabilityData::readFields(Fields& in)
{
    in.field("probability", mProbability);
}

ObjectActionLinkConditionProbabilityData* ObjectActionLinkConditionProbabilityData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionProbabilityData>(json);
}

bool ObjectActionLinkConditionProbabilityData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "probability"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionProbabilityData* ObjectActionLinkConditionProbabilityData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionProbabilityData>(object);
}

bool ObjectActionLinkConditionProbabilityData::init(const ScriptObject* object)
{
    setType(15);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
