/*
 * Starts the script engine against a temporary folder and checks what reaches the debug execution
 * log and the script globals. The fixture puts that folder on the file search path, so a script a
 * test writes there can be run by its relative name. The tests then read results back through the
 * last log line or a number evaluated in the engine. Engine, log and file utilities are shared
 * singletons, so the teardown purges the game manager and restores the search paths.
 */
#include "ScriptCoreSetup.h"
#include "../FileContents.h"
#include "GameManager.h"

#include "base/CCString.h"
#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"
#include "platform/CCFileUtils.h"
#include "scripting/ScriptingCore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

class ScriptCoreAtLaunch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the X's in place, so this must be a writable array, and the folder name
        // is read from it only afterwards.
        char pattern[] = "/tmp/tessal-script-core-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = std::string(pattern) + "/";
        searchPaths = cocos2d::FileUtils::getInstance()->getSearchPaths();
        // The flag puts the folder ahead of the other search paths, so its files win over others
        // of the same name.
        cocos2d::FileUtils::getInstance()->addSearchPath(folder, true);
    }
    void TearDown() override
    {
        GameManager::purge();
        cocos2d::FileUtils::getInstance()->setSearchPaths(searchPaths);
        std::system(("rm -rf '" + folder + "'").c_str());
    }

    static cocos2d::__Array* executionLog()
    {
        return vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->getLogList();
    }
    static std::string lastLogLine()
    {
        cocos2d::__Array* lines = executionLog();
        return lines->count() ? static_cast<cocos2d::__String*>(lines->getLastObject())->getCString() : "";
    }
    // A global that is unset reads as 0 through the "|| 0"; -1 means the evaluation failed or gave
    // something other than a number.
    static double globalNumber(const char* name)
    {
        cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
        JS::RootedValue value(core->getGlobalContext());
        const std::string text = std::string("globalThis.") + name + " || 0";
        return core->evalString(text.c_str(), &value) && value.isNumber() ? value.toNumber() : -1.0;
    }

    std::string folder;
    std::vector<std::string> searchPaths;
};

} // namespace

TEST_F(ScriptCoreAtLaunch, ScriptErrorsGoIntoTheExecutionLogWithFileAndLine)
{
    ASSERT_TRUE(vexa::ScriptCoreSetup::start());
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    EXPECT_FALSE(core->evalString("\n(function(){ throw new Error('no file here'); })()"));
    const std::string unnamed = lastLogLine();
    EXPECT_NE(unnamed.find(" no filename:2:"), std::string::npos) << unnamed;
    EXPECT_NE(unnamed.find("no file here\n"), std::string::npos) << unnamed;

    test_support::writeFile(folder + "broken.js", "var fine = 1;\nvar = ;\n");
    EXPECT_FALSE(core->runScript("broken.js"));
    const std::string named = lastLogLine();
    EXPECT_NE(named.find(" broken.js:2:"), std::string::npos) << named;

    // Purging the game manager stops the engine.
    GameManager::purge();
    EXPECT_FALSE(core->isStarted());
}

TEST_F(ScriptCoreAtLaunch, TheBootScriptsRunOnlyWhereTheGameHasThem)
{
    // Only the growth of the log is checked, so lines already in it do not matter.
    const ssize_t before = executionLog()->count();
    ASSERT_TRUE(vexa::ScriptCoreSetup::start());
    EXPECT_EQ(executionLog()->count(), before) << "no boot scripts, no complaint";
    EXPECT_EQ(globalNumber("bootOrder"), 0.0);

    ASSERT_EQ(std::system(("mkdir -p '" + folder + "script'").c_str()), 0);
    test_support::writeFile(folder + "script/jsb_boot.js", "globalThis.bootOrder = 1;");
    // In the right order 1 becomes 1 * 10 + 2 = 12; in the reverse order the boot script would
    // overwrite the result with 1.
    test_support::writeFile(folder + "script/jsb.js", "globalThis.bootOrder = globalThis.bootOrder * 10 + 2;");
    ASSERT_TRUE(vexa::ScriptCoreSetup::start());
    EXPECT_EQ(globalNumber("bootOrder"), 12.0) << "jsb_boot.js first, then jsb.js";
}
