#include "data/ObjectActionLinkConditionSlopeTouchedData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionSlopeTouchedData::readFields(Fields& in)
{
    in.field("directionType", mDirectionType);
    in.field("downwardType", mDownwardType);
}

ObjectActionLinkConditionSlopeTouchedData* ObjectActionLinkConditionSlopeTouchedData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionSlopeTouchedData>(json);
}

bool ObjectActionLinkConditionSlopeTouchedData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "slopeTouched"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionSlopeTouchedData* ObjectActionLinkConditionSlopeTouchedData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionSlopeTouchedData>(object);
}

bool ObjectActionLinkConditionSlopeTouchedData::init(const ScriptObject* object)
{
    setType(21);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
