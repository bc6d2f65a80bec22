#include "data/ObjectCommandScriptEvaluate.h"

#include "data/FieldReaders.h"
#include "data/ScriptMember.h"

namespace vexa {
namespace data {

ObjectCommandScriptEvaluate* ObjectCommandScriptEvaluate::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandScriptEvaluate>(json);
}

bool ObjectCommandScriptEvaluate::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    const rapidjson::Value& settings = checked::settings(json, "scriptEvaluate");
    setScript(checked::text(settings, scriptMember(settings, "script")));
    return true;
}

} // namespace data
} // namespace vexa
