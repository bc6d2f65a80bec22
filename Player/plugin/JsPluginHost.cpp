/*
 * Connects the game to its JavaScript plug-ins through the global script object Vexa.
 * registerVexaObject equips that object with native functions and has to run before plug-in code
 * that uses them; loadJsPlugins then evaluates each enabled plug-in and hands it to
 * Vexa.plugins.reload. Ticks, locale changes and the plug-ins' saved internals all pass through
 * callPlugins to methods of Vexa.plugins. The flag s_loaded gates these calls, which do nothing
 * before a load and after an unload.
 */
#include "plugin/JsPluginHost.h"

#include "FileReadReport.h"
#include "GameManager.h"
#include "data/GameInformationData.h"
#include "data/PluginData.h"
#include "data/ProjectData.h"
#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"
#include "plugin/VexaInstanceNatives.h"
#include "plugin/VexaResourceNatives.h"
#include "plugin/VexaSceneInstanceNatives.h"
#include "plugin/VexaStateNatives.h"

#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"
#include "scripting/js_manual_conversions.h"
#include "scripting/js_object_helpers.h"

#include <js/PropertyAndElement.h>

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace vexa {

// Says that loadJsPlugins ran to its end, not that every plug-in works: it is set even without a
// project or after plug-ins failed.
bool JsPluginHost::s_loaded = false;

namespace {

void appendLog(const std::string& line)
{
    // The line goes in as an argument of "%s", so a percent sign in a plug-in's text is not read
    // as a format.
    DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog("%s", line.c_str());
}

// The plug-in's own script is one expression whose value is the plug-in; the texts of the record
// reach it only as arguments, parsed inside.
const char* const kReloadBody =
    "var obj = (0, eval)('(' + pluginSource + '\\n)');"
    " if (obj != null) Vexa.plugins.reload(obj, pluginId, locale, JSON.parse(internalJson), JSON.parse(paramJson));";

// Null and empty text both give the fallback. This matters for the JSON texts: JSON.parse throws
// on an empty string but accepts "null".
std::string textOr(const char* text, const char* fallback)
{
    return text && *text ? std::string(text) : std::string(fallback);
}

} // namespace

std::string JsPluginHost::scriptFileName(const std::string& filename)
{
    static const std::string kCoffee = ".coffee";
    // Without this check a short name such as "a.js" would make the subtraction below wrap round,
    // and substr would throw.
    if (filename.size() < kCoffee.size())
        return filename;
    std::string ending = filename.substr(filename.size() - kCoffee.size());
    std::transform(ending.begin(), ending.end(), ending.begin(), [](unsigned char c) { return std::tolower(c); });
    // "Map.COFFEE" becomes "Map.js"; a name with another ending comes back unchanged.
    return ending == kCoffee ? filename.substr(0, filename.size() - kCoffee.size()) + ".js" : filename;
}

bool JsPluginHost::registerVexaObject()
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    // Also true when the engine is not started and nothing was registered, so the result does not
    // tell whether Vexa exists.
    if (!core->isStarted())
        return true;
    JSContext* cx = core->getGlobalContext();
    JS::RootedObject global(cx, core->getGlobalObject());
    // The realm must be entered before objects are made or properties touched, because new objects
    // belong to the current realm.
    JSAutoRealm realm(cx, global);
    JS::RootedValue existing(cx);
    JS::RootedObject vexa(cx);
    // An existing Vexa object is kept and added to, so whatever scripts have already put on it
    // stays.
    if (JS_GetProperty(cx, global, "Vexa", &existing) && existing.isObject()) {
        vexa = &existing.toObject();
    } else {
        vexa = JS_NewPlainObject(cx);
        // ObjectOrNullValue takes a null pointer, which allows the creation to be checked
        // afterwards together with the property.
        JS::RootedValue value(cx, JS::ObjectOrNullValue(vexa));
        if (!vexa || !JS_SetProperty(cx, global, "Vexa", value))
            return true;
    }
    GameManager* game = GameManager::getInstance();
    JS::RootedValue version(cx);
    cocos2d::std_string_to_jsval(cx, game->getAppName() + " " + game->getAppVersion(), &version);
    JS_SetProperty(cx, vexa, "version", version);
    cocos2d::defineNatives(cx, vexa, {{"log", &JsPluginHost::logNative}});
    VexaStateNatives::registerAll(cx, vexa);
    VexaResourceNatives::registerAll(cx, vexa);
    VexaInstanceNatives::registerAll(cx, vexa);
    VexaSceneInstanceNatives::registerAll(cx, vexa);
    return true;
}

bool JsPluginHost::loadJsPlugins()
{
    GameManager* game = GameManager::getInstance();
    data::ProjectData* project = game->getProjectData();
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    // Without the script engine nothing is loaded, and the per-tick and save calls stay away.
    if (!core->isStarted())
        return false;
    if (project) {
        data::GameInformationData* information = project->getGameInformation();
        const std::string locale = information ? textOr(information->getMainLanguage(), "") : std::string();
        cocos2d::__Array* plugins = project->getPluginArray();
        // The null test sits in the loop condition, so a project without a plug-in array runs no
        // round.
        for (ssize_t i = 0; plugins && i < plugins->count(); ++i) {
            auto* plugin = dynamic_cast<data::PluginData*>(plugins->getObjectAtIndex(i));
            if (!plugin || !plugin->getEnabled())
                continue;
            // The record's file name already stands inside the game's folder. A missing file is
            // told, then evaluated as an empty text, whose failure is logged as any other.
            const std::string path = scriptFileName(textOr(plugin->getFilename(), ""));
            if (!cocos2d::FileUtils::getInstance()->isFileExist(path))
                FileReadReport::report(path, "the plug-in " + std::to_string(plugin->getId()) + " \""
                                                 + textOr(plugin->getName(), "") + "\": the file does not exist; it is not loaded");
            const std::string source = cocos2d::FileUtils::getInstance()->getStringFromFile(path);
            const std::string internal = textOr(plugin->getInternalJson(), "null");
            const std::string parameters = textOr(plugin->getParamValueJson(), "null");
            JS::RootedValue ignored(core->getGlobalContext());
            // The source runs through an indirect eval, in global scope, and so does not see the
            // parameters of this function. The brackets make a leading "{" an object instead of a
            // block, and the line break before the closing one keeps a final "//" comment from
            // swallowing it. The path is passed along as the script's name.
            if (!core->evalFunction(kReloadBody,
                                    {{"pluginSource", source},
                                     {"pluginId", static_cast<int>(plugin->getId())},
                                     {"locale", locale},
                                     {"internalJson", internal},
                                     {"paramJson", parameters}},
                                    &ignored, path.c_str())) {
                // A failed plug-in is logged with all its arguments, and the loop goes on with the
                // next one.
                appendLog("Runtime error in Vexa.plugins.reload(" + source + ", " + std::to_string(plugin->getId()) +
                          ", " + locale + ", " + internal + ", " + parameters + ")");
            }
        }
    }
    s_loaded = true;
    return true;
}

// Calls one method of Vexa.plugins with that object as its owner. The object is looked up afresh
// each time, so scripts may replace it between calls. False means that nothing is loaded, the
// engine is not started, Vexa or its plugins object is missing, or the call itself failed.
bool JsPluginHost::callPlugins(const char* member, const JS::HandleValueArray& args, JS::MutableHandleValue result)
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    if (!s_loaded || !core->isStarted())
        return false;
    JSContext* cx = core->getGlobalContext();
    JS::RootedObject global(cx, core->getGlobalObject());
    JSAutoRealm realm(cx, global);
    JS::RootedValue vexa(cx);
    if (!JS_GetProperty(cx, global, "Vexa", &vexa) || !vexa.isObject())
        return false;
    JS::RootedObject vexaObject(cx, &vexa.toObject());
    JS::RootedValue plugins(cx);
    if (!JS_GetProperty(cx, vexaObject, "plugins", &plugins) || !plugins.isObject())
        return false;
    return core->executeFunctionWithOwner(plugins, member, args, result);
}

void JsPluginHost::unloadJsPlugins()
{
    if (s_loaded) {
        JS::RootedValue ignored(cocos2d::ScriptingCore::getInstance()->getGlobalContext());
        // Has to come before the flag is cleared, since callPlugins turns away every call once it
        // is false.
        callPlugins("unloadPlugins", JS::HandleValueArray::empty(), &ignored);
    }
    s_loaded = false;
}

void JsPluginHost::updateJsPlugins(float dt)
{
    // Tested before the context is fetched, so a game without loaded plug-ins pays almost nothing
    // per tick.
    if (!s_loaded)
        return;
    JSContext* cx = cocos2d::ScriptingCore::getInstance()->getGlobalContext();
    JS::RootedValueArray<1> args(cx);
    args[0].setNumber(static_cast<double>(dt));
    JS::RootedValue ignored(cx);
    callPlugins("updatePlugins", args, &ignored);
}

void JsPluginHost::callPluginsWithText(const char* member, const std::string& text)
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    if (!s_loaded || !core->isStarted())
        return;
    JSContext* cx = core->getGlobalContext();
    // The text becomes a string of the global's realm.
    JSAutoRealm realm(cx, core->getGlobalObject());
    JS::RootedValueArray<1> args(cx);
    JS::RootedValue ignored(cx);
    // Text that cannot be converted drops the call, and the caller is not told.
    if (cocos2d::std_string_to_jsval(cx, text, args[0]))
        callPlugins(member, args, &ignored);
}

void JsPluginHost::setLocaleJsPlugins(const std::string& locale)
{
    callPluginsWithText("setLocalePlugins", locale);
}

// The fallback "{}" covers every failure: nothing loaded, a failed call, a result that is no
// string or one that does not convert. The caller thus needs no error path of its own.
std::string JsPluginHost::getJsPluginInternals()
{
    if (!s_loaded)
        return "{}";
    JSContext* cx = cocos2d::ScriptingCore::getInstance()->getGlobalContext();
    JS::RootedValue result(cx);
    std::string text;
    // callPlugins leaves its own realm on return, but the result is still converted after that, so
    // this one spans both steps.
    JSAutoRealm realm(cx, cocos2d::ScriptingCore::getInstance()->getGlobalObject());
    if (callPlugins("getPluginInternals", JS::HandleValueArray::empty(), &result) && result.isString() &&
        cocos2d::jsval_to_std_string(cx, result, &text))
        return text;
    return "{}";
}

// Works only after loadJsPlugins: text given earlier is dropped and not kept for later.
void JsPluginHost::setJsPluginInternals(const std::string& internals)
{
    callPluginsWithText("setPluginInternals", internals);
}

// Joins the arguments into one log line. Each part is added with a leading ", " and the first of
// these is cut off at the end, so log("a", 1, true) gives ", a, 1, true" and then "a, 1, true".
bool JsPluginHost::logNative(JSContext* cx, unsigned argc, JS::Value* vp)
{
    JS::CallArgs args = JS::CallArgsFromVp(argc, vp);
    std::string line;
    bool ok = true;
    for (unsigned i = 0; i < args.length(); ++i) {
        JS::HandleValue value = args[i];
        char number[64];
        if (value.isString()) {
            std::string text;
            cocos2d::jsval_to_std_string(cx, value, &text);
            line += ", " + text;
        } else if (value.isInt32()) {
            std::snprintf(number, sizeof(number), ", %d", value.toInt32());
            line += number;
        } else if (value.isDouble()) {
            // Six decimals are written, so 0.5 shows as 0.500000. A huge value is cut to the 63
            // characters that fit; 1e300 would need over 300.
            std::snprintf(number, sizeof(number), ", %lf", value.toDouble());
            line += number;
        } else if (value.isNull()) {
            line += ", null";
        } else if (value.isBoolean()) {
            line += value.toBoolean() ? ", true" : ", false";
        } else if (value.isUndefined()) {
            line += ", undefined";
        } else if (value.isObject()) {
            line += ", Object";
        } else {
            // Symbols and BigInts end up here. The line is still logged, but the native then
            // reports failure to the engine.
            line += ", Unknown value";
            ok = false;
        }
    }
    // A call without arguments leaves the line empty: there is nothing to cut, and an empty line
    // is logged.
    if (line.size() >= 2)
        line.erase(0, 2);
    appendLog(line);
    return ok;
}

} // namespace vexa
