#include "data/ObjectActionLinkConditionObjectFoundData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionObjectFoundData::readFields(Fields& in)
{
    in.field("viewportId", mViewportId);
    in.field("objectType", mObjectType);
    in.field("objectTypeByType", mObjectTypeByType);
    in.field("objectId", mObjectId);
}

ObjectActionLinkConditionObjectFoundData* ObjectActionLinkConditionObjectFoundData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectFoundData>(json);
}

bool ObjectActionLinkConditionObjectFoundData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectFound"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionObjectFoundData* ObjectActionLinkConditionObjectFoundData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectFoundData>(object);
}

bool ObjectActionLinkConditionObjectFoundData::init(const ScriptObject* object)
{
    setType(10);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
