/*
 * Fills an object-facing condition from project JSON or a script object, both through the
 * readFields inherited from the object-target base.
 */
#include "data/ObjectActionLinkConditionObjectFacingData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionObjectFacingData* ObjectActionLinkConditionObjectFacingData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectFacingData>(json);
}

bool ObjectActionLinkConditionObjectFacingData::init(const rapidjson::Value& json)
{
    // Runs before the "objectFacing" settings are read, and its failure ends the load.
    if (!ObjectActionLinkConditionObjectTargetData::init(json))
        return false;
    JsonFields in(checked::settings(json, "objectFacing"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionObjectFacingData* ObjectActionLinkConditionObjectFacingData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectFacingData>(object);
}

bool ObjectActionLinkConditionObjectFacingData::init(const ScriptObject* object)
{
    // Equals ObjectFacing in the base enum; the script path has no other source for the type.
    setType(9);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
