// The plug-in host: Vexa and its natives, the plug-ins' calls and saved state, and native plug-ins.
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "ScriptCoreSetup.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/ObjectData.h"
#include "data/ProjectData.h"
#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"
#include "plugin/DllPluginManager.h"
#include "plugin/JsPluginHost.h"
#include "plugin/PluginLifecycle.h"

#include "base/CCString.h"
#include "scripting/ScriptingCore.h"
#include "scripting/js_manual_conversions.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace scenetest;

TEST(JsPluginHost, CoffeeScriptPluginsRunFromTheirCompiledScript)
{
    const struct {
        const char* in;
        const char* out;
    } cases[] = {{"plugins/a.coffee", "plugins/a.js"}, {"plugins/b.Coffee", "plugins/b.js"},
                 {"plugins/c.coffee.txt", "plugins/c.coffee.txt"}, {".coffe", ".coffe"}, {"x.js", "x.js"}};
    for (const auto& c : cases)
        EXPECT_EQ(vexa::JsPluginHost::scriptFileName(c.in), c.out) << c.in;
}

namespace {

// A game with common switch 30 and variable 40, its script engine started and Vexa registered
// over a registry that records its calls in globalThis.calls.
class PluginHostTest : public SceneTest {
protected:
    void SetUp() override
    {
        GameParts game;
        game.switches = R"([{"id": 30, "name": "Door", "initialValue": false, "toBeSaved": true, "memo": ""}])";
        game.variables = R"([{"id": 40, "name": "Coins", "initialValue": 3, "toBeSaved": true, "memo": ""}])";
        game.images = R"([{"id": 1, "name": "Sky", "filename": "sky.png", "srcFilename": "", "horzDivCount": 1,
                            "vertDivCount": 1},
                           {"id": 5, "name": "Folder", "folder": true, "children": [
                             {"id": 2, "name": "Hero", "filename": "hero.png", "srcFilename": "", "horzDivCount": 1,
                              "vertDivCount": 1}]}])";
        game.texts = R"([{"id": 3, "name": "Hello", "fontId": 1, "letterSpacing": 2, "lineSpacing": 4,
                          "text": {"en_US": "Hello"}}])";
        game.objects = "[" + objectJson(7, "[" + actionJson(1) + "]", "[]", "\"operatable\": false") + "]";
        loadGame(game);
        ASSERT_TRUE(vexa::ScriptCoreSetup::start());
        run(R"(globalThis.calls = []; var Vexa = {plugins: {
                 unloadPlugins: function () { calls.push('unload'); },
                 updatePlugins: function (dt) { calls.push('update ' + dt); },
                 setLocalePlugins: function (locale) { calls.push('locale ' + locale); },
                 getPluginInternals: function () { return globalThis.internals; },
                 setPluginInternals: function (text) { calls.push('set ' + text); }}};)");
        vexa::JsPluginHost::registerVexaObject();
    }
    void TearDown() override
    {
        vexa::JsPluginHost::unloadJsPlugins();
        vexa::ScriptCoreSetup::stop();
        SceneTest::TearDown();
    }
    // Runs a script; false when it did not run to its end.
    static bool run(const std::string& script)
    {
        cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
        JS::RootedValue ignored(core->getGlobalContext());
        return core->evalString(script.c_str(), &ignored);
    }
    // The value of an expression as text.
    static std::string value(const std::string& expression)
    {
        cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
        JSContext* cx = core->getGlobalContext();
        JS::RootedValue text(cx);
        std::string result;
        EXPECT_TRUE(core->evalString(("String(" + expression + ")").c_str(), &text)) << expression;
        JSAutoRealm realm(cx, core->getGlobalObject());
        cocos2d::jsval_to_std_string(cx, text, &result);
        return result;
    }
    static std::string lastLogLine()
    {
        cocos2d::__Array* lines = vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->getLogList();
        const std::string line = lines->count() ? static_cast<cocos2d::__String*>(lines->getLastObject())->getCString() : "";
        // Without the line's number.
        return line.size() >= 5 ? line.substr(5) : line;
    }
    static vexa::data::PlayData* play() { return GameManager::getInstance()->getPlayData(); }
};

} // namespace

TEST_F(PluginHostTest, LogJoinsItsArgumentsAndWritesFloatingValuesWithSixDecimals)
{
    ASSERT_TRUE(run(R"(Vexa.log("a", 1, 2.5, null, true))"));
    EXPECT_EQ(lastLogLine(), "a, 1, 2.500000, null, true");
    ASSERT_TRUE(run("Vexa.log()"));
    EXPECT_EQ(lastLogLine(), "");
    EXPECT_EQ(value("Vexa.version"), " ") << "the program's name and version, unset in tests";
}

TEST_F(PluginHostTest, SwitchesAndVariablesFollowTheArgumentRules)
{
    EXPECT_EQ(value("Vexa.switches.get(99)"), "null");
    EXPECT_EQ(value("Vexa.switches.getIdByName('Door')"), "30");
    EXPECT_EQ(value("Vexa.variables.getIdByName('Nothing')"), "-1");
    EXPECT_EQ(value("Vexa.switches.SaveFileId + ',' + Vexa.variables.FileSlotId + ',' + Vexa.controllers.MaxControllerId"),
              "6,12,16");
    ASSERT_TRUE(run("Vexa.switches.get(30).setValue(1)"));
    EXPECT_TRUE(play()->getCommonSwitchData(30)->getValue()) << "a non-zero integer is true";
    EXPECT_FALSE(run("Vexa.switches.get(30).setValue('0'); globalThis.after = 1;"))
        << "a text is no boolean: the script stops";
    EXPECT_TRUE(play()->getCommonSwitchData(30)->getValue()) << "and the switch keeps its value";
    EXPECT_EQ(value("typeof globalThis.after"), "undefined") << "nothing after the failed call ran";
    EXPECT_FALSE(run("try { Vexa.variables.get(1.5); } catch (e) { globalThis.caught = true; }"))
        << "a floating id is no integer; the stop cannot be caught";
    EXPECT_EQ(value("typeof globalThis.caught"), "undefined");
    ASSERT_TRUE(run("Vexa.variables.get(40).setValue(2.5)"));
    EXPECT_DOUBLE_EQ(play()->getCommonVariableData(40)->getValue(), 2.5);
    EXPECT_EQ(value("Vexa.variables.get(40).getValue() + Vexa.variables.get(40).getValue()"), "5")
        << "records can be asked for again";
    EXPECT_FALSE(run("Vexa.variables.get(40).setValue('7')"));
    EXPECT_DOUBLE_EQ(play()->getCommonVariableData(40)->getValue(), 2.5);
    EXPECT_EQ(value("Vexa.actionCommands.objectDestroy(-1)"), "undefined") << "nothing to remove, no failure";
}

TEST_F(PluginHostTest, CollectionsListAndCopyTheProjectsResources)
{
    EXPECT_EQ(value("Vexa.images.getIdList().join(',')"), "1,2") << "images in folders, but not the folders";
    EXPECT_EQ(value("Vexa.images.getIdByName('Hero')"), "2");
    EXPECT_EQ(value("Vexa.images.getIdByName('Nobody')"), "-1");
    EXPECT_EQ(value("Vexa.images.get(5)"), "null") << "a folder is no image";
    EXPECT_EQ(value("[Vexa.images.get(2).name, Vexa.images.get(2).imageId].join(',')"), "Hero,2");
    EXPECT_EQ(value("Vexa.texts.get(3).localeText.en_US + Vexa.texts.get(3).lineSpacing"), "Hello4");
    EXPECT_EQ(value("Vexa.settings.screenWidth"), "640");
    EXPECT_FALSE(run("Vexa.fonts.get('1')")) << "a text is no id";
    EXPECT_EQ(value("Vexa.objects.get(7).operatable"), "false");
    ASSERT_TRUE(run("Vexa.objects.get(7).operatable = 1"));
    EXPECT_TRUE(GameManager::getInstance()->getProjectData()->getObjectData(7)->getOperatable())
        << "operatable writes through to the object's data";
}

TEST_F(PluginHostTest, ThePluginsAreCalledOnlyWhileLoadedAndTheirStateIsAlwaysAText)
{
    vexa::JsPluginHost::updateJsPlugins(0.5f);
    EXPECT_EQ(vexa::JsPluginHost::getJsPluginInternals(), "{}") << "not loaded yet";
    ASSERT_TRUE(vexa::JsPluginHost::loadJsPlugins());
    vexa::JsPluginHost::updateJsPlugins(0.5f);
    vexa::JsPluginHost::setLocaleJsPlugins("ja_JP");
    const std::string hostile = R"({"1": {"note": "\"});x();({\""}})";
    vexa::JsPluginHost::setJsPluginInternals(hostile);
    run("globalThis.internals = 5");
    EXPECT_EQ(vexa::JsPluginHost::getJsPluginInternals(), "{}") << "a number is no state";
    run("globalThis.internals = '{\"1\": 2}'");
    EXPECT_EQ(vexa::JsPluginHost::getJsPluginInternals(), R"({"1": 2})");
    vexa::JsPluginHost::unloadJsPlugins();
    vexa::JsPluginHost::unloadJsPlugins();
    EXPECT_EQ(value("calls.join('|')"), "update 0.5|locale ja_JP|set " + hostile + "|unload")
        << "the state reaches the registry as a text, and unloading twice unloads once";
}

TEST_F(PluginHostTest, StoppingDeletesVexaAndStartingMakesItAgain)
{
    vexa::PluginLifecycle::stop();
    EXPECT_EQ(lastLogLine(), "Vexa: [object Object]");
    EXPECT_EQ(value("String(globalThis.Vexa)"), "null");
    vexa::PluginLifecycle::start();
    EXPECT_EQ(value("typeof Vexa.variables.get"), "function");
}

namespace {

// Copies of the test's native plug-ins in a plug-in folder of their own.
class NativePluginTest : public SceneTest {
protected:
    void SetUp() override
    {
        folder = tempFolder() + "/plugins/linux/";
        std::filesystem::create_directories(folder);
        std::filesystem::copy_file(PLAYER_TEST_NATIVE_PLUGIN, folder + "counting.so");
        std::filesystem::copy_file(PLAYER_TEST_NATIVE_PLUGIN_UNFINISHED, folder + "unfinished.so");
        // The test's own handle keeps the library, and so its counters, across the manager's unload.
        handle = dlopen((folder + "counting.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << dlerror();
        calls = static_cast<int*>(dlsym(handle, "testNativePluginCalls"));
        ASSERT_NE(calls, nullptr);
    }
    void TearDown() override
    {
        DllPluginManager::getInstance()->unloadDllPlugins();
        if (handle)
            dlclose(handle);
        SceneTest::TearDown();
    }
    std::string digest(const std::string& name) const { return DllPluginManager::fileDigest(folder + name); }
    static std::string lastLogLine()
    {
        cocos2d::__Array* lines = vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->getLogList();
        return lines->count() ? static_cast<cocos2d::__String*>(lines->getLastObject())->getCString() : "";
    }

    std::string folder;
    void* handle = nullptr;
    int* calls = nullptr;
};

} // namespace

TEST_F(NativePluginTest, DigestsAreSha256)
{
    std::ofstream(folder + "abc.txt") << "abc";
    EXPECT_EQ(digest("abc.txt"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(digest("missing.so"), "");
}

TEST_F(NativePluginTest, AListedLibraryLoadsUpdatesAndFinalizesOnce)
{
    DllPluginManager* manager = DllPluginManager::getInstance();
    ASSERT_TRUE(manager->loadDllPlugin(folder, "counting.so", digest("counting.so")));
    EXPECT_EQ(calls[0], 1);
    manager->updateDllPlugins(0.25f);
    manager->updateDllPlugins(0.25f);
    EXPECT_EQ(calls[1], 2);
    EXPECT_FALSE(manager->loadDllPlugin(folder, "counting.so", digest("counting.so"))) << "loaded already";
    EXPECT_EQ(calls[0], 1);
    manager->unloadDllPlugins();
    EXPECT_EQ(calls[2], 1);
    EXPECT_EQ(manager->getLoadedCount(), 0u);
    EXPECT_TRUE(manager->loadDllPlugin(folder, "counting.so", digest("counting.so"))) << "again after the unload";
}

TEST_F(NativePluginTest, LibrariesThatAreNotListedRightAreRefused)
{
    DllPluginManager* manager = DllPluginManager::getInstance();
    const struct {
        const char* name;
        std::string sha256;
        const char* reason;
    } cases[] = {
        {"unfinished.so", digest("unfinished.so"), "lacks \"initialize\" or \"finalize\""},
        {"counting.so", std::string(64, '0'), "digest is not the listed one"},
        {"../linux/counting.so", digest("counting.so"), "not a plain file name"},
        {"", "", "not a plain file name"},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(manager->loadDllPlugin(folder, c.name, c.sha256)) << c.name;
        EXPECT_NE(lastLogLine().find(c.reason), std::string::npos) << c.name << ": " << lastLogLine();
    }
    EXPECT_EQ(manager->getLoadedCount(), 0u);
    EXPECT_EQ(calls[0], 0) << "no refused library was initialized";
}

TEST_F(NativePluginTest, TheGamesListNamesTheLibrariesToLoad)
{
    std::filesystem::create_directories(tempFolder() + "/data");
    std::ofstream(tempFolder() + "/data/nativePlugins.json")
        << R"({"nativePluginList": [{"filename": "counting.so", "sha256": ")" << digest("counting.so")
        << R"("}, {"filename": "unfinished.so", "sha256": ")" << digest("unfinished.so") << R"("}]})";
    GameManager::getInstance()->setProjectFilePath(tempFolder() + "/data/project.json");
    EXPECT_FALSE(DllPluginManager::getInstance()->loadDllPlugins()) << "one of the two was refused";
    EXPECT_EQ(DllPluginManager::getInstance()->getLoadedCount(), 1u);
    EXPECT_EQ(calls[0], 1);
    GameManager::getInstance()->setProjectFilePath("");
}
