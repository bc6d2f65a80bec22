/*
 * Fills an action-change condition from project JSON or a script object, using one field list for
 * both sources.
 */
#include "data/ObjectActionLinkConditionObjectActionChangedData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

template <class Fields>
void ObjectActionLinkConditionObjectActionChangedData::readFields(Fields& in)
{
    in.field("objectId", mObjectId);
    in.field("actionId", mActionId);
    in.field("otherActions", mOtherActions);
}

ObjectActionLinkConditionObjectActionChangedData* ObjectActionLinkConditionObjectActionChangedData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectActionChangedData>(json);
}

bool ObjectActionLinkConditionObjectActionChangedData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectActionChanged"));
    readFields(in);
    // The reader's verdict on the fields becomes the result of the load, unlike the script path,
    // which always succeeds.
    return in.complete();
}

ObjectActionLinkConditionObjectActionChangedData* ObjectActionLinkConditionObjectActionChangedData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectActionChangedData>(object);
}

bool ObjectActionLinkConditionObjectActionChangedData::init(const ScriptObject* object)
{
    // Equals ObjectActionChanged in the base enum. A null object leaves objectId and actionId at
    // -1 and otherActions false, so the record is still valid to create.
    setType(20);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
