/*
 * Runs script text as function bodies in the engine's script core and turns what they return into
 * a Result. The public calls differ in the body they build and the named arguments they pass; all
 * go through run(). Error lines take a separate path, through logError() to the sink that was set
 * or else to the debug log window.
 */
#include "object/ScriptRunner.h"

#include "debug/DebugManager.h"
#include "scripting/ScriptingCore.h"

#include <utility>

namespace vexa {

namespace {

// Created at first use, so it is ready even for a call during static initialisation. It is empty
// until setErrorSink() fills it.
std::function<void(const std::string&)>& sink()
{
    static std::function<void(const std::string&)> instance;
    return instance;
}

// ran stays false when the core is not started or the evaluation fails, which tells a failure
// apart from a script returning false or 0. Other return types, such as a string or undefined, set
// ran alone.
ScriptRunner::Result run(const std::string& body, const std::vector<cocos2d::ScriptArgument>& arguments)
{
    ScriptRunner::Result result;
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    if (!core || !core->isStarted())
        return result;
    JSContext* cx = core->getGlobalContext();
    // Rooted so that the garbage collector keeps the returned value while it is read.
    JS::RootedValue value(cx);
    if (!core->evalFunction(body, arguments, &value))
        return result;
    result.ran = true;
    if (value.isBoolean()) {
        result.isBool = true;
        result.truthy = value.toBoolean();
    } else if (value.isInt32()) {
        result.isNumber = true;
        result.isInt = true;
        result.intValue = value.toInt32();
        // Filled for integers too, so a caller can read number whenever isNumber is set.
        result.number = result.intValue;
        result.truthy = result.intValue != 0;
    } else if (value.isDouble()) {
        result.isNumber = true;
        result.number = value.toDouble();
    }
    return result;
}

} // namespace

ScriptRunner::Result ScriptRunner::evaluateCondition(const std::string& script, int objectId, int instanceId)
{
    // The line break keeps a trailing comment in the script, as in "x > 1 // note", from
    // swallowing the closing bracket. The opening bracket on the return line lets the script begin
    // with a line break without ending the return early.
    return run("return (" + script + "\n);", {{"objectId", objectId}, {"instanceId", instanceId}});
}

ScriptRunner::Result ScriptRunner::callPluginLinkCondition(int pluginId, int index, const std::string& valueJson,
                                                           int objectId, int instanceId, int linkId)
{
    static const std::string body =
        "var plugin = Vexa.plugins.getById(pluginId);"
        " if (plugin != null && plugin.execLinkCondition) {"
        "   return plugin.execLinkCondition(index, JSON.parse(valueJson), objectId, instanceId, linkId);"
        " }"
        " return false;";
    // The values go in as arguments and not as pasted text, so quotes in valueJson cannot break
    // the body.
    return run(body, {{"pluginId", pluginId},
                      {"index", index},
                      {"valueJson", valueJson},
                      {"objectId", objectId},
                      {"instanceId", instanceId},
                      {"linkId", linkId}});
}

ScriptRunner::Result ScriptRunner::evaluateValue(const std::string& script, int objectId, int instanceId,
                                                 int actionId, int commandId)
{
    return run("return (" + script + "\n);", {{"objectId", objectId},
                                               {"instanceId", instanceId},
                                               {"actionId", actionId},
                                               {"commandId", commandId}});
}

ScriptRunner::Result ScriptRunner::evaluateTileValue(const std::string& script, int tileX, int tileY)
{
    return run("return (" + script + "\n);", {{"tileX", tileX}, {"tileY", tileY}});
}

ScriptRunner::Result ScriptRunner::runCommand(const std::string& script, int objectId, int instanceId, int actionId,
                                              int commandId)
{
    // Not wrapped in a return, so the script may hold several statements and gives a value only
    // through its own return.
    return run(script + "\n", {{"objectId", objectId},
                               {"instanceId", instanceId},
                               {"actionId", actionId},
                               {"commandId", commandId}});
}

ScriptRunner::Result ScriptRunner::callPluginCommand(int pluginId, int index, const std::string& valueJson,
                                                     int objectId, int instanceId, int actionId, int commandId)
{
    // Without the plug-in interface the command gives 0, and no error.
    static const std::string body =
        "if (typeof Vexa === 'undefined' || Vexa === null || typeof Vexa.plugins !== 'object' ||"
        "     Vexa.plugins === null || typeof Vexa.plugins.execActionCommand !== 'function') {"
        "   return 0;"
        " }"
        " return Vexa.plugins.execActionCommand(pluginId, index, valueJson, objectId, instanceId, actionId,"
        " commandId);";
    return run(body, {{"pluginId", pluginId},
                      {"index", index},
                      {"valueJson", valueJson},
                      {"objectId", objectId},
                      {"instanceId", instanceId},
                      {"actionId", actionId},
                      {"commandId", commandId}});
}

void ScriptRunner::setErrorSink(std::function<void(const std::string&)> newSink)
{
    // An empty function brings back the debug log window as the target.
    sink() = std::move(newSink);
}

void ScriptRunner::logError(const std::string& line)
{
    // The fallback passes the line as an argument to "%s", so percent signs in it are not read as
    // format codes.
    if (sink())
        sink()(line);
    else
        DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog("%s", line.c_str());
}

} // namespace vexa
