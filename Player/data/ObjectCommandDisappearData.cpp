/*
 * Builds a command record without settings of its own: JSON input is handled wholly by the base
 * init, while script input yields a record that holds the type number and otherwise its presets.
 */
#include "data/ObjectCommandDisappearData.h"

#include "data/FieldReaders.h"

namespace vexa {
namespace data {

ObjectCommandDisappearData* ObjectCommandDisappearData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandDisappearData>(json);
}

bool ObjectCommandDisappearData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    return true;
}

ObjectCommandDisappearData* ObjectCommandDisappearData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandDisappearData>(object);
}

bool ObjectCommandDisappearData::init(const ScriptObject*)
{
    // Nothing is read from the script object, so this init cannot fail, even on null.
    setCommandType(10);
    return true;
}

} // namespace data
} // namespace vexa
