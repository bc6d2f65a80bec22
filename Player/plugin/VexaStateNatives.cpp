/*
 * Links scripts to the running play: switches and variables, controller input, and the creation
 * and removal of objects. For switches and variables, get checks that the entry exists and makes a
 * record holding its id and two natives; these look the entry up again by that id, so a record
 * holds no pointer to play data. The controller and action natives need no record and work
 * straight from their arguments. registerAll ties this together, with defineSubObject building the
 * four sub-objects.
 */
#include "plugin/VexaStateNatives.h"

#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/SwitchData.h"
#include "data/VariableData.h"
#include "input/InputController.h"
#include "input/InputGamepadData.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "plugin/JsScriptObject.h"
#include "object/ObjectAction.h"
#include "plugin/VexaRecords.h"
#include "scene/Scene.h"

#include "base/CCDictionary.h"
#include "scripting/js_manual_conversions.h"
#include "scripting/js_object_helpers.h"

#include <js/PropertyAndElement.h>

#include <string>

namespace vexa {

namespace {

data::PlayData* playData()
{
    return GameManager::getInstance()->getPlayData();
}

// Null means either no play data or no such id; the natives treat both alike.
data::PlaySwitchData* commonSwitch(int id)
{
    return playData() ? playData()->getCommonSwitchData(id) : nullptr;
}

data::PlayVariableData* commonVariable(int id)
{
    return playData() ? playData()->getCommonVariableData(id) : nullptr;
}

// A record of the kind ("switch", "variable") with its natives and id.
bool makeRecord(JSContext* cx, JS::CallArgs& args, const char* kind, const char* idName, int id, JSNative getValue,
                JSNative setValue)
{
    JS::RootedObject record(cx, VexaRecords::create(cx, args, kind));
    if (!record)
        return VexaRecords::failNull(args);
    if (!cocos2d::defineNatives(cx, record, {{"getValue", getValue}, {"setValue", setValue}}))
        return false;
    // The getter and setter find their entry through this member, so idName must be the name that
    // they pass to thisInt: "switchId" or "variableId".
    JS::RootedValue value(cx, JS::Int32Value(id));
    JS_SetProperty(cx, record, idName, value);
    args.rval().setObject(*record);
    return true;
}

// This overload and the next give idByName one name for both entry kinds, so a single template
// serves switches and variables.
data::SwitchData* definitionOf(data::PlaySwitchData* entry)
{
    return entry->getSwitchData();
}

data::VariableData* definitionOf(data::PlayVariableData* entry)
{
    return entry->getVariableData();
}

// The id of the first entry of a common list whose definition has exactly that name.
template <class Entry>
bool idByName(JSContext* cx, JS::CallArgs& args, cocos2d::__Dictionary* list)
{
    if (args.length() < 1)
        return VexaRecords::failNull(args);
    // A missing argument fails with null and one of another type with -1; a name that is not found
    // also gives -1, but then the script goes on.
    if (!args[0].isString())
        return VexaRecords::failInt(args, -1);
    std::string name;
    cocos2d::jsval_to_std_string(cx, args[0], &name);
    // Stored before the search, so an absent list or a search without a match leaves -1 as the
    // answer.
    args.rval().setInt32(-1);
    cocos2d::DictElement* element = nullptr;
    if (list) {
        CCDICT_FOREACH(list, element)
        {
            auto* entry = dynamic_cast<Entry*>(element->getObject());
            // Entries of another type or without a definition are passed over. The name is the
            // definition's, but the id returned is the play entry's own.
            if (entry && definitionOf(entry) && name == definitionOf(entry)->getName()) {
                args.rval().setInt32(static_cast<int>(entry->getId()));
                break;
            }
        }
    }
    return true;
}

bool switchGetValue(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    int id = 0;
    if (!VexaRecords::thisInt(cx, args, "switchId", id))
        return VexaRecords::failNull(args);
    // The lookup runs at each call, so a record that a script has kept acts on the play data of
    // the moment; an entry that has gone gives null.
    data::PlaySwitchData* entry = commonSwitch(id);
    if (entry)
        args.rval().setBoolean(entry->getValue());
    else
        args.rval().setNull();
    return true;
}

bool switchSetValue(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    int id = 0;
    if (args.length() < 1 || !VexaRecords::thisInt(cx, args, "switchId", id))
        return VexaRecords::failNull(args);
    // The result tells the cases apart: false for a value of the wrong kind, null for a switch
    // that isn't there, true once the value is set.
    if (!args[0].isBoolean() && !args[0].isInt32())
        return VexaRecords::failBool(args, false);
    data::PlaySwitchData* entry = commonSwitch(id);
    if (!entry) {
        args.rval().setNull();
        return true;
    }
    // An integer counts as on unless it is 0, so 5 and -1 both store true.
    entry->setValue(args[0].isBoolean() ? args[0].toBoolean() : args[0].toInt32() != 0);
    args.rval().setBoolean(true);
    return true;
}

bool switchesGet(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 1 || !args[0].isInt32())
        return VexaRecords::failNull(args);
    // Testing first means that no record is made for an id without a switch; the script gets null
    // and goes on.
    if (!commonSwitch(args[0].toInt32())) {
        args.rval().setNull();
        return true;
    }
    return makeRecord(cx, args, "switch", "switchId", args[0].toInt32(), &switchGetValue, &switchSetValue);
}

bool switchesGetIdByName(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return idByName<data::PlaySwitchData>(cx, args, playData() ? playData()->getCommonSwitchList() : nullptr);
}

bool variableGetValue(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    int id = 0;
    if (!VexaRecords::thisInt(cx, args, "variableId", id))
        return VexaRecords::failNull(args);
    data::PlayVariableData* entry = commonVariable(id);
    if (entry)
        args.rval().setDouble(entry->getValue());
    else
        args.rval().setNull();
    return true;
}

bool variableSetValue(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    int id = 0;
    // isNumber lets integers and fractions through, and toNumber below is valid for both. Unlike
    // with a switch, a value of the wrong kind gives null and not false.
    if (args.length() < 1 || !args[0].isNumber() || !VexaRecords::thisInt(cx, args, "variableId", id))
        return VexaRecords::failNull(args);
    data::PlayVariableData* entry = commonVariable(id);
    if (!entry) {
        args.rval().setNull();
        return true;
    }
    entry->setValue(args[0].toNumber());
    args.rval().setBoolean(true);
    return true;
}

bool variablesGet(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 1 || !args[0].isInt32())
        return VexaRecords::failNull(args);
    if (!commonVariable(args[0].toInt32())) {
        args.rval().setNull();
        return true;
    }
    return makeRecord(cx, args, "variable", "variableId", args[0].toInt32(), &variableGetValue, &variableSetValue);
}

bool variablesGetIdByName(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    return idByName<data::PlayVariableData>(cx, args, playData() ? playData()->getCommonVariableList() : nullptr);
}

InputController* controllerOf(int id)
{
    // Null stands for no controller list, no entry under that id, or an entry of another class;
    // callers treat it as a controller with nothing to report.
    cocos2d::__Dictionary* controllers = InputManager::getInstance()->getInputControllerList();
    return controllers ? dynamic_cast<InputController*>(controllers->objectForKey(id)) : nullptr;
}

// A controller id and an operation key id, both integers.
bool controllerKey(JS::CallArgs& args, InputController*& controller, int& key)
{
    // The failing result is stored here, so the two callers just return false and must not
    // overwrite it.
    if (args.length() < 2)
        return VexaRecords::failNull(args);
    if (!args[0].isInt32() || !args[1].isInt32())
        return VexaRecords::failInt(args, 0);
    // An unknown controller id is not a failure: true is returned with controller null, and the
    // callers answer false or 0.
    controller = controllerOf(args[0].toInt32());
    key = args[1].toInt32();
    return true;
}

bool controllersGetOperationKeyPressed(JSContext*, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    InputController* controller = nullptr;
    int key = 0;
    if (!controllerKey(args, controller, key))
        return false;
    args.rval().setBoolean(controller && controller->isTriggered(key));
    return true;
}

bool controllersGetKeyValue(JSContext*, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    InputController* controller = nullptr;
    int key = 0;
    if (!controllerKey(args, controller, key))
        return false;
    args.rval().setDouble(controller ? static_cast<double>(controller->getValue(key)) : 0.0);
    return true;
}

bool controllersIsConnected(JSContext*, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 1)
        return VexaRecords::failNull(args);
    if (!args[0].isInt32())
        return VexaRecords::failInt(args, 0);
    InputController* controller = controllerOf(args[0].toInt32());
    bool connected = false;
    // A controller set to keyboard and mouse counts as connected with no further test. Otherwise
    // the gamepad it is assigned has to exist and report a connection.
    if (controller && controller->getController() == InputController::kKeyboardMouse) {
        connected = true;
    } else if (controller) {
        InputGamepadData* pad = InputManager::getInstance()->getGamepad(controller->getGamepadNo());
        connected = pad && pad->getConnected();
    }
    args.rval().setBoolean(connected);
    return true;
}

bool actionCommandsObjectCreate(JSContext*, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 4)
        return VexaRecords::failNull(args);
    int x = 0;
    int y = 0;
    // The order matters: isInt32 and isNumber guard the conversions after them, and the first test
    // that fails ends the chain with -1 as the result.
    if (!args[0].isInt32() || !args[1].isNumber() || !args[2].isNumber() || !args[3].isInt32() ||
        !JsScriptObject::toInt(args[1].toNumber(), "objectCreate x", x) ||
        !JsScriptObject::toInt(args[2].toNumber(), "objectCreate y", y))
        return VexaRecords::failInt(args, -1);
    // x and y arrive as whole numbers held in floats. The last argument is raised by one, so a
    // script's 0 is passed as 1.
    args.rval().setInt32(ObjectAction::execActionObjectCreateForScript(
        args[0].toInt32(), static_cast<float>(x), static_cast<float>(y), args[3].toInt32() + 1));
    return true;
}

bool actionCommandsObjectDestroy(JSContext*, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    if (args.length() < 1)
        return VexaRecords::failNull(args);
    if (!args[0].isInt32())
        return VexaRecords::failInt(args, -1);
    Scene* scene = GameManager::getInstance()->getCurrentScene();
    const int instanceId = args[0].toInt32();
    // A negative id, no current scene and an id without an instance all remove nothing. The script
    // gets undefined in each case and can't tell them from a removal.
    if (Object* object = instanceId >= 0 && scene ? scene->getObjectInstance(-1, instanceId) : nullptr)
        object->removeSelf(true, false);
    args.rval().setUndefined();
    return true;
}

// The sub-object as a named object of Vexa with its natives and integer constants.
bool defineSubObject(JSContext* cx, JS::HandleObject vexa, const char* name,
                     std::initializer_list<std::pair<const char*, JSNative>> natives,
                     std::initializer_list<std::pair<const char*, int>> constants)
{
    // The root keeps the new object alive while natives and constants are added, since those steps
    // can trigger a garbage collection.
    JS::RootedObject object(cx, cocos2d::defineNamedObject(cx, vexa, name));
    if (!object || !cocos2d::defineNatives(cx, object, natives))
        return false;
    for (const auto& constant : constants) {
        JS::RootedValue value(cx, JS::Int32Value(constant.second));
        JS_SetProperty(cx, object, constant.first, value);
    }
    return true;
}

} // namespace

bool VexaStateNatives::registerAll(JSContext* cx, JS::HandleObject vexa)
{
    using PlayData = data::PlayData;
    // The && chain stops at the first sub-object that fails, leaving those before it defined and
    // those after it absent. The constants of switches and variables are ids that a script can
    // pass to get: switches.get(switches.SaveFileId) looks up common switch 6.
    return defineSubObject(cx, vexa, "actionCommands",
                           {{"objectCreate", &actionCommandsObjectCreate}, {"objectDestroy", &actionCommandsObjectDestroy}},
                           {}) &&
           defineSubObject(cx, vexa, "controllers",
                           {{"getOperationKeyPressed", &controllersGetOperationKeyPressed},
                            {"getKeyValue", &controllersGetKeyValue},
                            {"isConnected", &controllersIsConnected}},
                           {{"MaxControllerId", 16}}) &&
           defineSubObject(cx, vexa, "switches", {{"get", &switchesGet}, {"getIdByName", &switchesGetIdByName}},
                           {{"InitId", 1}, {"SaveFileId", 6}, {"LoadFileId", 7}, {"CopyFileId", 8},
                            {"DeleteFileId", 9}, {"InitialCameraId", 10}, {"LoadingSceneId", 11},
                            {"QuitTheGameId", 12}}) &&
           defineSubObject(cx, vexa, "variables", {{"get", &variablesGet}, {"getIdByName", &variablesGetIdByName}},
                           {{"PlayerCountId", PlayData::PlayerCountId}, {"_1PObjectId", PlayData::_1PObjectId},
                            {"_2PObjectId", PlayData::_2PObjectId}, {"_3PObjectId", PlayData::_3PObjectId},
                            {"_4PObjectId", PlayData::_4PObjectId},
                            {"PortalMoveStartTimeId", PlayData::PortalMoveStartTimeId},
                            {"FileSlotId", PlayData::FileSlotId},
                            {"CopyDestinationFileSlotId", PlayData::CopyDestinationFileSlotId},
                            {"_1PInstanceId", PlayData::_1PInstanceId}, {"_2PInstanceId", PlayData::_2PInstanceId},
                            {"_3PInstanceId", PlayData::_3PInstanceId}, {"_4PInstanceId", PlayData::_4PInstanceId},
                            {"_1PControllerId", PlayData::_1PControllerId},
                            {"_2PControllerId", PlayData::_2PControllerId},
                            {"_3PControllerId", PlayData::_3PControllerId},
                            {"_4PControllerId", PlayData::_4PControllerId}, {"MouseXId", PlayData::MouseXId},
                            {"MouseYId", PlayData::MouseYId}});
}

} // namespace vexa
