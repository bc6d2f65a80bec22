/*
 * Builds the jump-peak condition, which has no settings of its own, so only the common values are
 * ever filled.
 */
#include "data/ObjectActionLinkConditionJumpTopData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionJumpTopData* ObjectActionLinkConditionJumpTopData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionJumpTopData>(json);
}

bool ObjectActionLinkConditionJumpTopData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    return true;
}

ObjectActionLinkConditionJumpTopData* ObjectActionLinkConditionJumpTopData::create(const ScriptObject* object)
{
    return createRecord<ObjectActionLinkConditionJumpTopData>(object);
}

// The script object goes unused, so null and any other object give the same record: type 19
// (JumpTop) with the presets.
bool ObjectActionLinkConditionJumpTopData::init(const ScriptObject*)
{
    setType(19);
    return true;
}

} // namespace data
} // namespace vexa
