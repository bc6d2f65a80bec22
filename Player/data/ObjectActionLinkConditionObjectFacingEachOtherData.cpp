/*
 * Fills a condition on two objects facing each other from project JSON or a script object, both
 * through the readFields inherited from the object-target base.
 */
#include "data/ObjectActionLinkConditionObjectFacingEachOtherData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionObjectFacingEachOtherData* ObjectActionLinkConditionObjectFacingEachOtherData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectFacingEachOtherData>(json);
}

bool ObjectActionLinkConditionObjectFacingEachOtherData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionObjectTargetData::init(json))
        return false;
    // The key differs from the "objectFacing" of the one-sided condition, though both read the
    // same fields.
    JsonFields in(checked::settings(json, "objectFacingEachOther"));
    readFields(in);
    return in.complete();
}

ObjectActionLinkConditionObjectFacingEachOtherData* ObjectActionLinkConditionObjectFacingEachOtherData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectFacingEachOtherData>(object);
}

bool ObjectActionLinkConditionObjectFacingEachOtherData::init(const ScriptObject* object)
{
    // Equals ObjectFacingEachOther in the base enum; 9 would make it the one-sided ObjectFacing.
    setType(8);
    ScriptFields in(object);
    readFields(in);
    return true;
}

} // namespace data
} // namespace vexa
