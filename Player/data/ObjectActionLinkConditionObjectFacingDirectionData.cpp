/*
 * Fills a condition on another object's facing direction from project JSON or a script object,
 * leaving the reading to initDirections of the directions base.
 */
#include "data/ObjectActionLinkConditionObjectFacingDirectionData.h"

namespace vexa {
namespace data {

namespace {

// The condition has no settings beyond the shared ones.
const auto kNoOwnFields = [](auto&) {};

} // namespace

ObjectActionLinkConditionObjectFacingDirectionData* ObjectActionLinkConditionObjectFacingDirectionData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionObjectFacingDirectionData>(json);
}

bool ObjectActionLinkConditionObjectFacingDirectionData::init(const rapidjson::Value& json)
{
    // This overload also accepts the older single "direction" number.
    return initDirections(json, "objectFacingDirection", kNoOwnFields);
}

ObjectActionLinkConditionObjectFacingDirectionData* ObjectActionLinkConditionObjectFacingDirectionData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionObjectFacingDirectionData>(object);
}

bool ObjectActionLinkConditionObjectFacingDirectionData::init(const ScriptObject* object)
{
    // Here the type is passed in, and only "directionBit" is read for the direction set, so a null
    // object keeps 990.
    initDirections(object, ObjectFacingDirection, kNoOwnFields);
    return true;
}

} // namespace data
} // namespace vexa
