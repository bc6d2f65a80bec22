/*
 * Builds a command record around a list of reset entries, from project JSON or from a script
 * object. Each create goes through createRecord to the init that takes the same argument.
 */
#include "data/ObjectCommandSwitchVariableResetData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"

namespace vexa {
namespace data {

ObjectCommandSwitchVariableResetData* ObjectCommandSwitchVariableResetData::create(const rapidjson::Value& json)
{
    return createRecord<ObjectCommandSwitchVariableResetData>(json);
}

bool ObjectCommandSwitchVariableResetData::init(const rapidjson::Value& json)
{
    if (!ObjectCommandData::init(json))
        return false;
    setSwitchVariableResetList(readArray<SwitchVariableResetEntry>(&checked::settings(json, "switchVariableReset")));
    return true;
}

ObjectCommandSwitchVariableResetData* ObjectCommandSwitchVariableResetData::create(const ScriptObject* object)
{
    return createRecord<ObjectCommandSwitchVariableResetData>(object);
}

bool ObjectCommandSwitchVariableResetData::init(const ScriptObject* object)
{
    // The base init, which takes JSON, is not run on this path, so the type is set by hand.
    setCommandType(32);
    // The plug-in hands over the list itself, which must be an array of entries.
    setSwitchVariableResetList(cocos2d::__Array::create());
    if (!object || !object->isArray())
        return false;
    for (unsigned i = 0; i < object->length(); ++i) {
        // Owned by this pass alone, so the entry must be made before the pass ends.
        std::unique_ptr<ScriptObject> element = object->element(i);
        getSwitchVariableResetList()->addObject(SwitchVariableResetEntry::create(element.get()));
    }
    return true;
}

} // namespace data
} // namespace vexa
