/*
 * Brings the game's plug-ins up and down and ticks them, keeping the scripts that set up Vexa
 * ahead of the plug-ins that use it. Stopping runs the other way round, with Vexa removed last.
 */
#include "plugin/PluginLifecycle.h"

#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"
#include "plugin/DllPluginManager.h"
#include "plugin/JsPluginHost.h"

#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"

namespace vexa {

void PluginLifecycle::start()
{
    // Without a running script engine the game's scripts do nothing, but its native plug-ins
    // still come.
    if (cocos2d::ScriptingCore::getInstance()->isStarted())
        runStartScripts();
    DllPluginManager::getInstance()->loadDllPlugins();
    JsPluginHost::loadJsPlugins();
}

void PluginLifecycle::runStartScripts()
{
    cocos2d::ScriptingCore* scripts = cocos2d::ScriptingCore::getInstance();
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    if (files->isFileExist("plugins/prepare.js"))
        scripts->runScript("plugins/prepare.js");
    // Must follow the preparation script, whose Vexa it takes over if there is one, and precede
    // init.js, which may use Vexa.
    JsPluginHost::registerVexaObject();
    // A missing file and an empty one are treated alike: nothing is evaluated and no error is
    // logged.
    const std::string init = files->isFileExist("plugins/init.js") ? files->getStringFromFile("plugins/init.js") : "";
    if (!init.empty() && !scripts->evalString(init.c_str()))
        DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog("%s",
                                                                                    "Runtime error in plugins/init.js");
}

void PluginLifecycle::stop()
{
    // The JavaScript plug-ins are driven through Vexa.plugins, so they have to be unloaded while
    // Vexa still exists.
    JsPluginHost::unloadJsPlugins();
    DllPluginManager::getInstance()->unloadDllPlugins();
    cocos2d::ScriptingCore* scripts = cocos2d::ScriptingCore::getInstance();
    if (scripts->isStarted())
        scripts->evalString("if(Vexa){ Vexa.log(\"Vexa: \" + Vexa); delete Vexa; Vexa = null; }");
}

void PluginLifecycle::update(float dt)
{
    DllPluginManager::getInstance()->updateDllPlugins(dt);
    JsPluginHost::updateJsPlugins(dt);
}

} // namespace vexa
