#include "data/ObjectActionLinkConditionScriptData.h"

#include "data/FieldReaders.h"
#include "data/JsonAccess.h"
#include "data/ScriptMember.h"

namespace vexa {
namespace data {

ObjectActionLinkConditionScriptData* ObjectActionLinkConditionScriptData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectActionLinkConditionScriptData>(json);
}

bool ObjectActionLinkConditionScriptData::init(const rapidjson::Value& json)
{
    if (!ObjectActionLinkConditionData::init(json))
        return false;
    const rapidjson::Value& settings = checked::settings(json, "script");
    setScript(checked::text(settings, scriptMember(settings, "script")));
    return true;
}

} // namespace data
} // namespace vexa
