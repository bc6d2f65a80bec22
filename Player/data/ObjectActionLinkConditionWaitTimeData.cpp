#include "data/ObjectActionLinkConditionWaitTimeData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionWaitTimeData::readFields(Fields& in)
{
    in.field("time", mTime);
}

ObjectActionLinkConditionWaitTimeData* ObjectActionLinkConditionWaitTimeData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionWaitTimeData>(json);
}

bool ObjectActionLinkConditionWaitTimeData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "waitTime"));
    readFields(in);
    return in.complete();
}

} // namespace data
} // namespace vexa
