/*
 * Builds a command that carries one FilterEffect object instead of plain values, so there is no
 * readFields and the parsing is left to FilterEffect::create.
 */
#include "data/ObjectCommandObjectFilterEffectData.h"

#include "data/FieldReaders.h"
#include "data/JsonAccess.h"

namespace vexa {
namespace data {

ObjectCommandObjectFilterEffectData* ObjectCommandObjectFilterEffectData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandObjectFilterEffectData>(json);
}

bool ObjectCommandObjectFilterEffectData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    // A settings member that is no filter effect leaves the command without one.
    setFilterEffect(FilterEffect::create(checked::settings(json, "objectFilterEffect")));
    // Success depends on the base init alone, so a record can be valid with a null effect; code
    // that uses it must check.
    return true;
}

ObjectCommandObjectFilterEffectData* ObjectCommandObjectFilterEffectData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandObjectFilterEffectData>(object);
}

bool ObjectCommandObjectFilterEffectData::init(const ScriptObject* object)
{
    setCommandType(17);
    // The effect is read from the same script object, not from a nested member as in JSON.
    setFilterEffect(FilterEffect::create(object));
    return true;
}

} // namespace data
} // namespace vexa
