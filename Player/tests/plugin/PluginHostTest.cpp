// The plug-in host: Vexa and its natives, the plug-ins' calls and saved state, and native plug-ins.
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "ScriptCoreSetup.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/ObjectData.h"
#include "data/ObjectCommandSwitchVariableChangeData.h"
#include "data/ProjectData.h"
#include "debug/DebugExecuteLogWindow.h"
#include "debug/DebugManager.h"
#include "plugin/DllPluginManager.h"
#include "plugin/JsPluginHost.h"
#include "plugin/JsScriptObject.h"
#include "plugin/PluginLifecycle.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

#include "2d/CCLayerColor.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCString.h"
#include "scripting/ScriptingCore.h"
#include "scripting/js_manual_conversions.h"

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <string>

using namespace scenetest;

// The suffix is matched at the end of the name and without regard to case, so b.Coffee changes
// while c.coffee.txt stays. The six characters of .coffe are fewer than the suffix has, which must
// not be taken for a match or read out of range.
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
    // The order matters. The game's data is loaded first, then the engine starts, then a script
    // defines Vexa with a recording registry, and registerVexaObject adds the natives to that
    // object. The tests use both halves: Vexa.log comes from the registration, calls is filled by
    // the registry.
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
        // Object 7 has two actions and its bullet setting switched on. Object 8 carries a bullet
        // entry without the flag, so its list must read as empty. Object 10 lies inside folder 9,
        // to tell a lookup by id from a top-level listing.
        game.objects = "[" +
                       objectJson(7, "[" + actionJson(1) + "," + actionJson(2) + "]", "[]",
                                  R"("operatable": false, "fireBulletSettingFlag": true,
                                     "fireBulletSettingList": [{"id": 4, "name": "Shot", "bulletObjectId": 7}])") +
                       "," + objectJson(8, "[" + actionJson(1) + "]", "[]",
                                        R"("fireBulletSettingList": [{"id": 1, "name": "Off", "bulletObjectId": 7}])") +
                       R"(, {"id": 9, "name": "Kin", "folder": true, "children": [)" +
                       objectJson(10, "[" + actionJson(1) + "]") + "]}]";
        // Only the first animation has motions, and of those only Walk has a direction, with two
        // tracks below it. Mixed-up parent ids would therefore show as a wrong or non-empty list.
        game.animations = R"([{"id": 1, "name": "Hero", "type": 0, "memo": "", "resourceInfoList": [],
          "motionList": [{"id": 1, "name": "Stand", "directionList": []},
                         {"id": 2, "name": "Walk", "directionList": [{"id": 3, "name": "Left", "frameList": [],
                           "timelineInfoList": [{"id": 5, "name": "Wall", "timelineType": 0, "areaList": []},
                                                {"id": 6, "name": "Hit", "timelineType": 1, "areaList": []}]}]}]},
          {"id": 2, "name": "Spark", "type": 1, "memo": "", "resourceInfoList": [], "motionList": []}])";
        const std::string area = R"("keepHorzPosition": false, "keepVertPosition": false, "rePortalDirectionBit": 0)";
        // Portal 1 has both of its ends, with different scenes and sizes and opposite movable
        // flags, so swapped ends are noticed. Portal 2 is hidden inside folder 80.
        game.portals = R"([{"id": 1, "name": "Door", "folder": false, "reverseMoveSettingSame": true, "areaSettingList": [
                              {"x": 1, "y": 2, "width": 32, "height": 48, "sceneId": 1, "layerIndex": 0, )" + area + R"(},
                              {"x": 5, "y": 6, "width": 7, "height": 8, "sceneId": 2, "layerIndex": 1, )" + area + R"(}],
                            "movableList": [true, false], "moveSettingList": []},
                           {"id": 80, "name": "More", "folder": true, "children": [
                             {"id": 2, "name": "Cave", "folder": false, "reverseMoveSettingSame": true,
                              "areaSettingList": [], "movableList": [], "moveSettingList": []}]}])";
        game.playerCharacterLine = "[7, 10]";
        game.menuLayers = R"(, "layer1": {"name": "Pause", "tile": {}})";
        game.scenes = "[" +
                      sceneJson(1, R"("layer1": {"name": "A", "tile": {}}, "layer2": {"name": "B", "tile": {}})",
                                "[" + placedJson(5, 7, 100, 100) + "]") +
                      "]";
        loadGame(game);
        ASSERT_TRUE(vexa::ScriptCoreSetup::start());
        // getPluginInternals hands back whatever a test has put into globalThis.internals, so a
        // test chooses the state the host reads, of any type.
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
        // The plug-ins are unloaded while the engine still runs, because unloading calls into the
        // script registry. A test that has already unloaded them loses nothing by this second
        // call.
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
        // String() turns the result into text, so null and undefined come back as "null" and
        // "undefined" and can be compared like other values. Arrays are joined with commas.
        EXPECT_TRUE(core->evalString(("String(" + expression + ")").c_str(), &text)) << expression;
        // The conversion below runs outside the evaluated script, so the global object's realm is
        // entered for it first.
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
    // The line logged above is still there, so the empty answer means that a call without
    // arguments adds a line of its own.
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
    // The assignment after the call is the probe: it stays undefined if the failing native ends
    // the whole script and not just its own statement.
    EXPECT_FALSE(run("Vexa.switches.get(30).setValue('0'); globalThis.after = 1;"))
        << "a text is no boolean: the script stops";
    EXPECT_TRUE(play()->getCommonSwitchData(30)->getValue()) << "and the switch keeps its value";
    EXPECT_EQ(value("typeof globalThis.after"), "undefined") << "nothing after the failed call ran";
    // The catch block would set caught. It stays undefined, so a plug-in cannot carry on after a
    // wrong argument by wrapping the call in try.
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
    // join writes null and undefined as nothing, so the end of "Folder,5," only says that the
    // folder's filename has no text.
    EXPECT_EQ(value("[Vexa.images.get(5).name, Vexa.images.get(5).imageId, Vexa.images.get(5).filename].join(',')"),
              "Folder,5,") << "a folder is not listed, but get finds its record";
    EXPECT_EQ(value("[Vexa.images.get(2).name, Vexa.images.get(2).imageId].join(',')"), "Hero,2");
    EXPECT_EQ(value("Vexa.texts.get(3).localeText.en_US + Vexa.texts.get(3).lineSpacing"), "Hello4");
    EXPECT_EQ(value("Vexa.settings.screenWidth"), "640");
    EXPECT_FALSE(run("Vexa.fonts.get('1')")) << "a text is no id";
    EXPECT_EQ(value("Vexa.objects.get(7).operatable"), "false");
    // The project starts with false, so true in the native data can only come from this
    // assignment. The integer 1 is accepted as a boolean, as with the switches.
    ASSERT_TRUE(run("Vexa.objects.get(7).operatable = 1"));
    EXPECT_TRUE(GameManager::getInstance()->getProjectData()->getObjectData(7)->getOperatable())
        << "operatable writes through to the object's data";
}

TEST_F(PluginHostTest, NestedCollectionsCarryTheirParentsIds)
{
    EXPECT_EQ(value("Vexa.animations.get(1).motions.getIdList().join(',')"), "1,2");
    ASSERT_TRUE(run("var walk = Vexa.animations.get(1).motions.get(2);"));
    EXPECT_EQ(value("[walk.animationId, walk.motionId, walk.name].join(',')"), "1,2,Walk");
    EXPECT_EQ(value("walk.directions.getIdList().join(',')"), "3") << "the directions of that motion only";
    EXPECT_EQ(value("Vexa.animations.get(1).motions.get(1).directions.getIdList().length"), "0");
    // Looks the track up by name first: Hit gives 6, and get(6) then returns the record, which
    // carries the animation, motion and direction it was reached through as well as its own id
    // twice, as id and trackId.
    ASSERT_TRUE(run("var hit = walk.directions.get(3).tracks.get(walk.directions.get(3).tracks.getIdByName('Hit'));"));
    EXPECT_EQ(value("[hit.animationId, hit.motionId, hit.directionId, hit.id, hit.timelineType, hit.trackId].join(',')"),
              "1,2,3,6,1,6");
    EXPECT_EQ(value("walk.directions.get(4)"), "null");
    EXPECT_EQ(value("walk.directions.getIdByName('Right')"), "-1");
    EXPECT_EQ(value("typeof Vexa.animations.get(2).motions"), "undefined") << "only frame animations have motions";
    EXPECT_EQ(value("Vexa.objects.get(7).actions.getIdList().join(',')"), "1,2");
    EXPECT_EQ(value("Vexa.objects.get(7).actions.getIdByName('Action 2')"), "2");
    EXPECT_EQ(value("[Vexa.objects.get(7).bullets.get(4).name, Vexa.objects.get(7).bullets.get(4).bulletId].join(',')"),
              "Shot,4");
    EXPECT_EQ(value("typeof Vexa.objects.get(7).bullets.get(4).objectId"), "undefined");
    EXPECT_EQ(value("Vexa.objects.get(8).bullets.getIdList().length + ',' + Vexa.objects.get(8).bullets.get(1)"), "0,null")
        << "an object that fires no bullets lists none";
    EXPECT_EQ(value("Vexa.objects.getIdList().join(',')"), "7,8,9") << "the top level, folders included, not their insides";
    EXPECT_EQ(value("Vexa.objects.get(10).name"), "Object 10") << "an object in a folder is found by its id";
    EXPECT_EQ(value("Vexa.objects.get(9).name"), "Kin") << "a listed folder is found too";
    ASSERT_TRUE(run("var orphan = Vexa.animations.get(1).motions; orphan.animationId;"));
    // Calling get on a new object takes away the animationId it reads from this. get then fails
    // and stops the script, while getIdList in the same position answers with an empty list.
    EXPECT_FALSE(run("({get: orphan.get}).get(1)")) << "a collection without its parent's id fails";
    EXPECT_EQ(value("({getIdList: orphan.getIdList}).getIdList().length"), "0");
}

TEST_F(PluginHostTest, PortalsSceneLayersAndPlayerCharactersAnswerByTheirRules)
{
    ASSERT_TRUE(run("var door = Vexa.portals.get(1);"));
    // The ends a and b are the first and second entry of areaSettingList, and movableList is read
    // by the same position: true and false arrive as the numbers 1 and 0.
    EXPECT_EQ(value("[door.a.sceneId, door.a.x, door.a.y, door.a.width, door.a.height, door.a.movable, door.a.portalId].join(',')"),
              "1,1,2,32,48,1,1");
    EXPECT_EQ(value("[door.b.sceneId, door.b.movable, typeof door.b.movable].join(',')"), "2,0,number");
    EXPECT_EQ(value("Vexa.portals.getIdList().join(',')"), "1,80") << "the portal list's entries, its folder among them";
    // Portals are looked up on the list's top level only, by name and by id alike, so Cave is
    // missed although its folder 80 is found.
    EXPECT_EQ(value("Vexa.portals.getIdByName('Cave') + ',' + Vexa.portals.get(2)"), "-1,null")
        << "a portal inside a folder is not looked for";
    EXPECT_EQ(value("Vexa.portals.get(80).name + ',' + Vexa.portals.getIdByName('More')"), "More,80");

    ASSERT_TRUE(run("var scene = Vexa.scenes.get(1);"));
    EXPECT_EQ(value("scene.getLayerIdList().join(',')"), "1,2");
    EXPECT_EQ(value("scene.getLayerIdByName('B') + ',' + scene.getLayerIdByName('b')"), "2,-1");
    // The unknown id 9 gives the index -1. For the id -1 the last place is empty, since join
    // writes null and undefined as nothing.
    EXPECT_EQ(value("[scene.getLayerIndexById(1), scene.getLayerIndexById(2), scene.getLayerIndexById(9),"
                    " scene.getLayerIndexById(-1)].join(',')"),
              "0,1,-1,");
    EXPECT_FALSE(run("scene.getLayerIdByName(2)"));
    EXPECT_FALSE(run("scene.getLayerIndexById(1.5)"));
    // The natives read sceneId from the object they are called on. The text '1' is refused even
    // though scene 1 exists; the integer 5 is valid but names no scene, so the search ends with
    // -1.
    EXPECT_FALSE(run("({f: scene.getLayerIdList, sceneId: '1'}).f()")) << "the scene id must be an integer";
    EXPECT_EQ(value("({f: scene.getLayerIdByName, sceneId: 5}).f('A')"), "-1") << "a missing scene has no layers";

    EXPECT_EQ(value("Vexa.settings.playerCharacters.getCount()"), "4");
    ASSERT_TRUE(run("var first = Vexa.settings.playerCharacters.get(0);"));
    // Slot 0 reports its own index, its length 2 and its objects 7 and 10. An index past the end
    // stops the script, here and for the slots themselves, instead of giving null.
    EXPECT_EQ(value("[first.index, first.getCount(), first.get(0), first.get(1)].join(',')"), "0,2,7,10");
    EXPECT_EQ(value("Vexa.settings.playerCharacters.get(3).getCount()"), "0");
    EXPECT_FALSE(run("first.get(2)")) << "past the end of the slot's list";
    EXPECT_FALSE(run("Vexa.settings.playerCharacters.get(4)"));
}

TEST_F(PluginHostTest, ALayerHasOneScriptObjectThatChangesItAndLetsGoWhenTheLayerGoes)
{
    EXPECT_EQ(value("Vexa.sceneInstances.getCurrent()"), "null") << "no current scene";
    ASSERT_NE(buildScene(1), nullptr);
    GameManager::getInstance()->setCurrentScene(_scene);
    ASSERT_TRUE(run("var here = Vexa.sceneInstances.getCurrent(); var front = here.getLayerByIndex(0);"));
    EXPECT_EQ(value("here.sceneId"), "1");
    EXPECT_EQ(value("front === here.getLayerByIndex(0)"), "true") << "one object per layer";
    EXPECT_EQ(value("front === Vexa.sceneInstances.getCurrent().getLayerByIndex(Vexa.scenes.get(1).getLayerIndexById(1))"),
              "true");
    EXPECT_EQ(value("front !== here.getLayerByIndex(1) && here.getLayerByIndex(5) === null"), "true");
    EXPECT_EQ(value("here.getMenuLayerById(1)"), "null") << "a scene layer is no menu layer";
    ASSERT_NE(_scene->addMenuLayer(1), nullptr);
    EXPECT_EQ(value("here.getMenuLayerById(1) !== null && here.getMenuLayerById(1) !== front"), "true");
    EXPECT_EQ(value("here.getMenuLayerById(2)"), "null");
    EXPECT_FALSE(run("here.getLayerByIndex('0')"));
    ASSERT_TRUE(run("front.setVisible(false); front.setPosition(12, 34.5); front.setOpacity(128); front.setScale(2);"));
    vexa::SceneLayer* layer = _scene->getSceneLayer(1);
    EXPECT_FALSE(layer->isVisible());
    EXPECT_FLOAT_EQ(layer->getPositionX(), 12.0f);
    EXPECT_FLOAT_EQ(layer->getPositionY(), 34.5f);
    EXPECT_EQ(layer->getOpacity(), 128);
    EXPECT_FLOAT_EQ(layer->getScale(), 2.0f);
    EXPECT_EQ(value("[front.isVisible(), front.getPosition().x, front.getOpacity(), front.getScale()].join(',')"),
              "false,12,128,2");
    EXPECT_FALSE(run("front.setOpacity(300)")) << "an opacity is 0 to 255";
    EXPECT_FALSE(run("front.setVisible('yes')"));
    EXPECT_EQ(layer->getOpacity(), 128);

    // The scene is taken out of use, ended and released, and the pointer cleared so it is not used
    // again. Clearing the autorelease pool then drops references still waiting there, so the layer
    // is really destroyed before front is tried.
    GameManager::getInstance()->setCurrentScene(nullptr);
    _scene->end();
    _scene->release();
    _scene = nullptr;
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    // front is still a live script object; only its link to the native layer has been cut, and a
    // call through it must fail with a log line instead of touching freed memory.
    EXPECT_FALSE(run("front.isVisible()")) << "the layer is gone";
    EXPECT_NE(lastLogLine().find("Invalid Native Object"), std::string::npos) << lastLogLine();
}

TEST_F(PluginHostTest, APluginDrawsIntoALayerWithNodesItMakes)
{
    ASSERT_NE(buildScene(1), nullptr);
    GameManager::getInstance()->setCurrentScene(_scene);
    vexa::SceneLayer* layer = _scene->getSceneLayer(1);
    // Counted beforehand, so the test does not depend on what the layer already holds. New
    // children go to the end: box is found at this index and label after it.
    const ssize_t children = layer->getChildrenCount();
    ASSERT_TRUE(run("var front = Vexa.sceneInstances.getCurrent().getLayerByIndex(0);"
                    "var box = cc.LayerColor.create(cc.color(255, 0, 0, 128), 32, 16); box.setPosition(5, 6);"
                    "front.addChild(box, 7);"
                    "var label = cc.Label.createWithSystemFont('Hi', 'Sans', 12); front.addChild(label);"
                    "label.setString('Hello');"));
    ASSERT_EQ(layer->getChildrenCount(), children + 2);
    auto* box = dynamic_cast<cocos2d::LayerColor*>(layer->getChildren().at(static_cast<size_t>(children)));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getContentSize(), cocos2d::Size(32.0f, 16.0f));
    EXPECT_EQ(box->getPosition(), cocos2d::Vec2(5.0f, 6.0f));
    EXPECT_EQ(box->getLocalZOrder(), 7);
    EXPECT_EQ(box->getOpacity(), 128);
    EXPECT_EQ(value("[label.getString(), box.getParent() === front, front.getChildrenCount()].join(',')"),
              "Hello,true," + std::to_string(children + 2));
    EXPECT_EQ(value("front.getParent() !== null"), "true") << "the layer's parent shows as a node";

    // Bad arguments stop the script and change nothing.
    ASSERT_TRUE(run("var outer = cc.LayerColor.create(cc.color(0, 0, 0), 1, 1);"
                    "var inner = cc.LayerColor.create(cc.color(0, 0, 0), 1, 1); outer.addChild(inner);"));
    // The refusals cover a node added to itself or to its own child, a node that already has a
    // parent, an object that is no node, a draw order given as text, a colour part above 255 or
    // given as text, an incomplete colour, a negative width, a font size of 0 and a picture name
    // that is a number.
    for (const char* script : {"outer.addChild(outer)", "inner.addChild(outer)", "front.addChild(box)",
                               "front.addChild({})", "front.addChild(label, 'top')",
                               "cc.LayerColor.create(cc.color(300, 0, 0), 1, 1)",
                               "cc.LayerColor.create(cc.color(0, 0, 0), -1, 1)", "cc.LayerColor.create({r: 1}, 1, 1)",
                               "cc.color('1', 2, 3)", "cc.Label.createWithSystemFont('a', 'Sans', 0)",
                               "cc.Sprite.create(5)"})
        EXPECT_FALSE(run(script)) << script;
    EXPECT_EQ(layer->getChildrenCount(), children + 2);
    // Pictures are the game's own: nothing outside its folder, nothing missing.
    EXPECT_EQ(value("[cc.Sprite.create('/etc/hostname'), cc.Sprite.create('../img/a.png'), cc.Sprite.create('img\\\\a.png'),"
                    " cc.Sprite.create('img/missing.png')].join(',') === ',,,'"),
              "true");

    // Taken away, or never given a parent, a node goes, and its object says so.
    ASSERT_TRUE(run("front.removeChild(box); var loose = cc.LayerColor.create(cc.color(0, 0, 0), 1, 1);"));
    EXPECT_EQ(layer->getChildrenCount(), children + 1);
    // box after its removal and loose from the start have no parent, so only the autorelease pool
    // still holds them; clearing it destroys both. label is held by the layer and survives.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    for (const char* script : {"box.isVisible()", "loose.isVisible()"}) {
        EXPECT_FALSE(run(script)) << script;
        EXPECT_NE(lastLogLine().find("Invalid Native Object"), std::string::npos) << lastLogLine();
    }
    EXPECT_EQ(value("label.getParent() === front"), "true") << "a node with a parent stays";
}

TEST_F(PluginHostTest, ScriptNumbersNoIntCanHoldAreRefusedAndLogged)
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    JSContext* cx = core->getGlobalContext();
    JS::RootedValue settings(cx);
    ASSERT_TRUE(core->evalString("({nan: NaN, inf: -Infinity, big: 1e12, low: -2147483648.9, frac: -3.7, top: 2147483647.5})",
                                 &settings));
    // The object's values are read after the evaluation has ended, so the realm must stay entered
    // for as long as object is used.
    JSAutoRealm realm(cx, core->getGlobalObject());
    const vexa::JsScriptObject object(cx, &settings.toObject());
    // A fraction is cut off towards zero and does not count against the range: -2147483648.9
    // becomes the lowest int, 2147483647.5 the highest, and -3.7 becomes -3. NaN, infinity and
    // 1e12 have no int and leave the default 5. The lowest int is written as a subtraction because
    // 2147483648 itself does not fit an int.
    const struct {
        const char* name;
        bool read;
        int value;
    } cases[] = {{"nan", false, 5}, {"inf", false, 5}, {"big", false, 5}, {"low", true, -2147483647 - 1},
                 {"frac", true, -3}, {"top", true, 2147483647}};
    for (const auto& c : cases) {
        int out = 5;
        EXPECT_EQ(object.readInt(c.name, out), c.read) << c.name;
        EXPECT_EQ(out, c.value) << c.name << ": a refused value leaves the default";
    }
    int out = 0;
    object.readInt("big", out);
    EXPECT_EQ(lastLogLine(), "Plug-in value big = 1e+12 is not a number an int can hold: ignored.");

    // The id 7 is a valid object, so only the coordinate can be the cause. The log names the
    // argument, x here and y below, and the script stops instead of creating the object at a
    // default place.
    EXPECT_FALSE(run("Vexa.actionCommands.objectCreate(7, NaN, 0, 0)")) << "no object at no place";
    EXPECT_EQ(lastLogLine(), "Plug-in value objectCreate x = nan is not a number an int can hold: ignored.");
    EXPECT_FALSE(run("Vexa.actionCommands.objectCreate(7, 0, 1e12, 0)"));
    EXPECT_EQ(lastLogLine(), "Plug-in value objectCreate y = 1e+12 is not a number an int can hold: ignored.");
}

// A plug-in's change command takes a script given as another value as that value's text: a
// number as the engine writes it, a boolean, and null as the empty text.
TEST_F(PluginHostTest, AScriptGivenAsAValueIsThatValuesText)
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    JSContext* cx = core->getGlobalContext();
    JS::RootedValue settings(cx);
    ASSERT_TRUE(core->evalString("({a: 2, b: 2.5, c: null, d: true, e: 'v + 1', f: {}})", &settings));
    JSAutoRealm realm(cx, core->getGlobalObject());
    const vexa::JsScriptObject object(cx, &settings.toObject());
    // Null counts as read and gives the empty text, which differs from the missing g: that one,
    // like the object f, is refused and leaves out at "kept".
    const struct {
        const char* name;
        bool read;
        const char* text;
    } cases[] = {{"a", true, "2"},    {"b", true, "2.5"}, {"c", true, ""}, {"d", true, "true"},
                 {"e", true, "v + 1"}, {"f", false, "kept"},    {"g", false, "kept"}};
    for (const auto& c : cases) {
        std::string out = "kept";
        EXPECT_EQ(object.readScriptText(c.name, out), c.read) << c.name;
        EXPECT_EQ(out, c.text) << c.name;
    }
    // The same rule seen through a whole command: its assignScript is null, so create must succeed
    // and store an empty text.
    JS::RootedValue change(cx);
    ASSERT_TRUE(core->evalString("({variableAssignValueType: 3, assignScript: null})", &change));
    const vexa::JsScriptObject changeObject(cx, &change.toObject());
    vexa::data::ObjectCommandSwitchVariableChangeData* command =
        vexa::data::ObjectCommandSwitchVariableChangeData::create(&changeObject);
    ASSERT_NE(command, nullptr);
    EXPECT_STREQ(command->getAssignScript(), "");
}

TEST_F(PluginHostTest, InstancesAreFoundInTheCurrentSceneWithTheirOwnVariables)
{
    ASSERT_NE(buildScene(1), nullptr);
    // The scene exists already; it is only not current, and instances are looked up through the
    // game manager's current scene.
    EXPECT_EQ(value("Vexa.objectInstances.get(1)"), "null") << "no current scene";
    GameManager::getInstance()->setCurrentScene(_scene);
    // The placed object of the layer. Its instance id is read from the object and written into the
    // scripts below, so the test assumes no number.
    auto* object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    const std::string id = std::to_string(object->getInstanceId());
    EXPECT_EQ(value("Vexa.objectInstances.getIdByName(7, 'Part 5')"), id);
    EXPECT_EQ(value("Vexa.objectInstances.get(" + id + ").objectId"), "7");
    // hp stays in a script global and is used again at the end, after the current scene has been
    // taken away.
    ASSERT_TRUE(run("var hp = Vexa.objectInstances.get(" + id + ").variables; hp.get(hp.HPId).setValue(12.5)"));
    EXPECT_DOUBLE_EQ(object->getPlayObjectData()->getHp(), 12.5);
    EXPECT_FALSE(run("hp.get(hp.HPId).setValue(true)")) << "a boolean is no number";
    ASSERT_TRUE(run("var hero = Vexa.objectInstances.get(" + id + ");"));
    EXPECT_EQ(value("hero.isJumpTop({})"), "false");
    EXPECT_EQ(value("hero.isHpZero({})"), "false");
    EXPECT_FALSE(run("hero.execCommandDisappear(1)")) << "the settings must be an object";
    // The command answers 0 and only marks the instance for later removal, so the object pointer
    // can still be read on the next line.
    EXPECT_EQ(value("hero.execCommandDisappear({})"), "0");
    EXPECT_TRUE(object->getLateRemove()) << "the command ran on the instance";
    GameManager::getInstance()->setCurrentScene(nullptr);
    // hp.get holds on to no instance. With no current scene the lookup finds nothing and gives
    // null, and a command on hero does the same without stopping the script.
    EXPECT_EQ(value("hp.get(hp.HPId)"), "null") << "the instance is looked up again, in the scene current now";
    EXPECT_EQ(value("hero.execCommandTemplateMove({})"), "null");
}

namespace {

// A game whose plug-ins are one readable script and one whose file is not there.
class PluginLoadTest : public SceneTest {
protected:
    void SetUp() override
    {
        const std::string script = tempFolder() + "/good.js";
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the plug-ins are loaded. Its parentheses make the script an expression whose
        // value is the plug-in object.
        std::ofstream(script) << "({name: 'good'})";
        GameParts game;
        // Both entries are enabled and differ in that no file is ever written for gone.js. The
        // internal state {"n": 1} shows up in the registry's record.
        game.plugins = R"([{"id": 1, "name": "Good", "filename": ")" + script.substr(5) +
                       R"(", "srcFilename": "", "enabled": true, "internalJson": {"n": 1}, "paramValueJson": {}},
                          {"id": 2, "name": "Gone", "filename": ")" + tempFolder().substr(5) +
                       R"(/gone.js", "srcFilename": "", "enabled": true, "internalJson": {}, "paramValueJson": {}}])";
        loadGame(game);
        ASSERT_TRUE(vexa::ScriptCoreSetup::start());
        cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
        JS::RootedValue ignored(core->getGlobalContext());
        // This reload notes the plug-in's name, its id and n from its internal state, so a
        // successful load of the first one leaves "good 1 1".
        core->evalString("globalThis.reloaded = []; var Vexa = {plugins: {reload: function (obj, id, locale, internal) {"
                         " reloaded.push(obj.name + ' ' + id + ' ' + internal.n); }, unloadPlugins: function () {}}};",
                         &ignored);
        vexa::JsPluginHost::registerVexaObject();
    }
    void TearDown() override
    {
        vexa::JsPluginHost::unloadJsPlugins();
        vexa::ScriptCoreSetup::stop();
        SceneTest::TearDown();
    }
};

} // namespace

// A readable plug-in reaches the registry; an unreadable one is evaluated as an empty text,
// which fails and is logged with the plug-in's id.
TEST_F(PluginLoadTest, AnUnreadablePluginFailsItsReloadAndIsLogged)
{
    ASSERT_TRUE(vexa::JsPluginHost::loadJsPlugins());

    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    JSContext* cx = core->getGlobalContext();
    JS::RootedValue text(cx);
    ASSERT_TRUE(core->evalString("reloaded.join('|')", &text));
    std::string reloaded;
    {
        JSAutoRealm realm(cx, core->getGlobalObject());
        cocos2d::jsval_to_std_string(cx, text, &reloaded);
    }
    // A second successful reload would add another entry after a |, so this also shows that
    // plug-in 2 never reached the registry.
    EXPECT_EQ(reloaded, "good 1 1");
    cocos2d::__Array* lines = vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->getLogList();
    ASSERT_GT(lines->count(), 0);
    const std::string last = static_cast<cocos2d::__String*>(lines->getLastObject())->getCString();
    EXPECT_NE(last.find("Runtime error in Vexa.plugins.reload(, 2, "), std::string::npos) << last;
}

TEST_F(PluginHostTest, TheGamesCleanUpStopsThePluginsBeforeTheManagersTheyLogThrough)
{
    ASSERT_TRUE(vexa::JsPluginHost::loadJsPlugins());
    // The plug-ins are still loaded here, so the purge has to unload them while the debug manager
    // still exists.
    GameManager::purge();
    EXPECT_EQ(vexa::DebugManager::getExistingInstance(), nullptr)
        << "the plug-ins' clean-up logged into a debug manager made after the purge";
}

TEST_F(PluginHostTest, ThePluginsAreCalledOnlyWhileLoadedAndTheirStateIsAlwaysAText)
{
    // This update must leave no trace: the record at the end holds a single update, from after the
    // load.
    vexa::JsPluginHost::updateJsPlugins(0.5f);
    EXPECT_EQ(vexa::JsPluginHost::getJsPluginInternals(), "{}") << "not loaded yet";
    ASSERT_TRUE(vexa::JsPluginHost::loadJsPlugins());
    vexa::JsPluginHost::updateJsPlugins(0.5f);
    vexa::JsPluginHost::setLocaleJsPlugins("ja_JP");
    // Quotes, brackets and a call that would end a script literal early if the text were pasted
    // into a script as it is. The final check expects it unchanged.
    const std::string hostile = R"({"1": {"note": "\"});x();({\""}})";
    vexa::JsPluginHost::setJsPluginInternals(hostile);
    // A state of another type than text is replaced by "{}"; a text is passed on as it stands, as
    // the next value shows.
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
    // Stopping logs the Vexa object it deletes and leaves the global as null, not undefined;
    // starting puts an object with its natives back.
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
        // The library counts its calls in an array: place 0 for initializing, 1 for updates and 2
        // for finalizing. The pointer leads into the library and is valid only while the library
        // stays loaded.
        calls = static_cast<int*>(dlsym(handle, "testNativePluginCalls"));
        ASSERT_NE(calls, nullptr);
    }
    void TearDown() override
    {
        // The manager is shared by the tests, so what a test loaded is unloaded here, before the
        // test's own handle is closed.
        DllPluginManager::getInstance()->unloadDllPlugins();
        // SetUp may have stopped before the library was opened; TearDown runs all the same, and
        // dlclose must not get a null handle.
        if (handle)
            dlclose(handle);
        SceneTest::TearDown();
    }
    std::string digest(const std::string& name) const { return DllPluginManager::fileDigest(folder + name); }
    // Keeps the number in front of the line, unlike the function of the same name in
    // PluginHostTest, so the tests search in it and do not compare the whole.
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
    // The second load makes a second entry for the same library. Both entries share its counters,
    // so two initializations and later two finalizations are counted there.
    EXPECT_TRUE(manager->loadDllPlugin(folder, "counting.so", digest("counting.so"))) << "a second load appends it again";
    EXPECT_EQ(calls[0], 2);
    EXPECT_EQ(manager->getLoadedCount(), 2u);
    manager->unloadDllPlugins();
    EXPECT_EQ(calls[2], 2) << "each entry is finalized";
    EXPECT_EQ(manager->getLoadedCount(), 0u);
    EXPECT_TRUE(manager->loadDllPlugin(folder, "counting.so", digest("counting.so"))) << "again after the unload";
}

// A library refused by the list's name or digest is told; one that passes them but lacks a
// function is skipped without a word.
TEST_F(NativePluginTest, LibrariesThatAreNotListedRightAreRefused)
{
    DllPluginManager* manager = DllPluginManager::getInstance();
    // The cases fail in different ways: a true digest but missing functions, a digest of the right
    // length that does not match, a path that leads to the real library with its true digest, and
    // an empty name. The third shows that the name is judged by its form, not by the file it
    // reaches.
    const struct {
        const char* name;
        std::string sha256;
        const char* reason; // nullptr: nothing is logged
    } cases[] = {
        {"unfinished.so", digest("unfinished.so"), nullptr},
        {"counting.so", std::string(64, '0'), "digest is not the listed one"},
        {"../linux/counting.so", digest("counting.so"), "not a plain file name"},
        {"", "", "not a plain file name"},
    };
    for (const auto& c : cases) {
        // A marker line. If the load logs nothing, the marker is still the last line; that is what
        // the unfinished library must show.
        vexa::DebugManager::getInstance()->getDebugExecuteLogWindow()->appendExecutionLog("before %s", c.name);
        EXPECT_FALSE(manager->loadDllPlugin(folder, c.name, c.sha256)) << c.name;
        if (c.reason)
            EXPECT_NE(lastLogLine().find(c.reason), std::string::npos) << c.name << ": " << lastLogLine();
        else
            EXPECT_NE(lastLogLine().find(std::string("before ") + c.name), std::string::npos) << lastLogLine();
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
    // The list is looked for beside the project file: data/project.json leads to
    // data/nativePlugins.json. The test never writes project.json itself, as only its path is
    // needed.
    GameManager::getInstance()->setProjectFilePath(tempFolder() + "/data/project.json");
    // One refusal makes the result false, but it does not undo the other load: counting.so is in
    // and initialized.
    EXPECT_FALSE(DllPluginManager::getInstance()->loadDllPlugins()) << "one of the two was refused";
    EXPECT_EQ(DllPluginManager::getInstance()->getLoadedCount(), 1u);
    EXPECT_EQ(calls[0], 1);
    GameManager::getInstance()->setProjectFilePath("");
}

// A game whose script engine is not running still gets its native plug-ins at a start, and the
// per-tick and save calls of the JavaScript plug-ins do not reach the missing engine.
TEST_F(NativePluginTest, AStartWithoutTheScriptEngineStillLoadsTheNativePlugins)
{
    // The test means nothing if an engine is left running by an earlier test, so this is checked
    // first.
    ASSERT_FALSE(cocos2d::ScriptingCore::getInstance()->isStarted());
    std::filesystem::create_directories(tempFolder() + "/data");
    std::ofstream(tempFolder() + "/data/nativePlugins.json")
        << R"({"nativePluginList": [{"filename": "counting.so", "sha256": ")" << digest("counting.so") << R"("}]})";
    GameManager::getInstance()->setProjectFilePath(tempFolder() + "/data/project.json");
    vexa::PluginLifecycle::start();
    EXPECT_EQ(calls[0], 1) << "the native plug-in was not initialized";
    // One call serves both kinds of plug-in: the native library counts one update, and the script
    // side does nothing without its engine.
    vexa::PluginLifecycle::update(0.5f);
    EXPECT_EQ(calls[1], 1);
    EXPECT_EQ(vexa::JsPluginHost::getJsPluginInternals(), "{}");
    vexa::PluginLifecycle::stop();
    EXPECT_EQ(calls[2], 1);
    GameManager::getInstance()->setProjectFilePath("");
}
