/*
 * Ties the script core's start and cleanup to the debug log, which receives script errors through
 * reportError.
 */
#include "ScriptCoreSetup.h"

#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"

#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"

namespace vexa {

bool ScriptCoreSetup::start()
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    // Set before anything runs, so errors in the boot scripts already reach the log.
    core->setErrorReporter(&ScriptCoreSetup::reportError);
    if (!core->start())
        return false;
    // The engine's own boot scripts lie beside a game's data when it has them.
    for (const char* boot : {"script/jsb_boot.js", "script/jsb.js"}) {
        // The scripts run in list order; a missing one is skipped and the start still succeeds.
        if (cocos2d::FileUtils::getInstance()->isFileExist(boot))
            core->runScript(boot);
    }
    return true;
}

void ScriptCoreSetup::stop()
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    core->cleanup();
    // Detached only after cleanup, so the reporter stays in place while the core shuts down.
    core->setErrorReporter(nullptr);
}

void ScriptCoreSetup::reportError(const std::string& file, unsigned line, const std::string& message)
{
    DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog(
        "%s:%u:%s\n", file.empty() ? "no filename" : file.c_str(), line, message.c_str());
}

} // namespace vexa
