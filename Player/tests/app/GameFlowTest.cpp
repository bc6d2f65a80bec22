/*
 * Plays small projects frame by frame through the director and checks how scenes start, change,
 * save, load and restart. Most tests build a project from JSON text: links join flow screens,
 * screens name scenes, and the fixture hands the project to the game manager, runs a canvas and
 * advances frames until a condition holds. Time is counted in frames of 1/60 s while the links
 * give it in 1/300 s, so many expectations are frame counts with some slack. Manager, director,
 * input and debug menu are singletons, so the fixture takes down the game's state after each test,
 * and a few tests do so between their own cases.
 */
#include "GameManager.h"
#include "GameScene.h"
#include "LoadingScene.h"
#include "audio/AudioManager.h"
#include "LogoScene.h"
#include "SceneLinkConditions.h"
#include "ScriptCoreSetup.h"
#include "debug/DebugManager.h"
#include "debug/DebugShaderData.h"
#include "scene/PrimitiveManager.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/Shader.h"
#include "scene/ShaderValue.h"

#include "2d/CCLabel.h"
#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "base/CCInteger.h"
#include "base/CCEventTranslatorSDL.h"
#include "base/CCScheduler.h"
#include "data/FlowLinkData.h"
#include "data/GameInformationData.h"
#include "data/InputMapping.h"
#include "data/InputMappingData.h"
#include "data/RecordLists.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "input/InputButtonState.h"
#include "input/InputDataRaw.h"
#include "input/InputKeyboardData.h"
#include "input/InputController.h"
#include "input/InputManager.h"
#include "platform/CCFileUtils.h"
#include "platform/CCGLViewNull.h"
#include "renderer/CCTexture2D.h"
#include "scripting/ScriptingCore.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "data/ObjectActionData.h"
#include "data/ObjectReappearData.h"
#include "data/ObjectData.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/Tile.h"
#include "scene/TileMap.h"
#include "../ProjectScreen.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>
#include <iterator>
#include <unistd.h>
#include <string>

namespace {

// A link combined by all; with elapsed300 0 or more it waits for that time in the scene.
std::string linkJson(int id, int from, int to, int priority, int elapsed300 = -1)
{
    // The @ marks are filled in below. The effect and time entries are also looked up by their
    // literal text, here and in withEffect, so a change of their spelling or spacing has to be
    // made in both places.
    std::string link = R"({"id": @ID@, "priority": @PRIO@, "screenIdPair": [@FROM@, @TO@], "startPointGroup": 0,
        "changeConditionType": 0, "noInput": false, "useInput": false, "sceneTerminated": false,
        "timeElapsed": false, "timeElapsed300": 0, "switchVariableChanged": false, "memo": "",
        "inputConditionList": [], "switchVariableConditionList": [],
        "preMoveEffect": 11, "preMoveDuration300": 0, "preMoveBgmChangeType": 3, "preMoveBgmFadeout": false,
        "preMoveBgmId": -1, "preMoveBgmLoop": false, "preMoveBgmChangeTiming": 2, "preMovePlaySe": false,
        "preMoveSeId": -1, "postMoveEffect": 11, "postMoveDuration300": 0, "postMoveBgmChangeType": 3,
        "postMoveBgmFadeout": false, "postMoveBgmId": -1, "postMoveBgmLoop": false, "postMoveBgmChangeTiming": 2,
        "postMovePlaySe": false, "postMoveSeId": -1, "postMoveChangeSwitchVariable": false,
        "postMoveExecuteObjectAction": false, "postMoveSwitchVariableAssignList": [], "postMoveObjectActionList": []})";
    // Replaces the first occurrence only. If the key is not in the text, find gives npos and
    // replace throws std::out_of_range, so a misspelt key stops the test instead of leaving the
    // link unchanged.
    const auto put = [&](const std::string& key, const std::string& value) { link.replace(link.find(key), key.size(), value); };
    put("@ID@", std::to_string(id));
    put("@PRIO@", std::to_string(priority));
    put("@FROM@", std::to_string(from));
    put("@TO@", std::to_string(to));
    // The time is given in 1/300 s: 30 stands for a tenth of a second, or 6 frames at 60 frames a
    // second. The default of -1 leaves the time condition off, so the link has no condition at
    // all.
    if (elapsed300 >= 0)
        put(R"("timeElapsed": false, "timeElapsed300": 0)",
            R"("timeElapsed": true, "timeElapsed300": )" + std::to_string(elapsed300));
    return link;
}

// The smallest scene the tests need: one screen, no tileset and no parts. Its layers are absent
// too, so a test that needs a layer must bring its own scene text.
std::string sceneJson(int id)
{
    return R"({"id": )" + std::to_string(id) + R"(, "name": "Scene", "folder": false, "horzScreenCount": 1,
        "vertScreenCount": 1, "tileset": [], "layerMoveSpeed": [], "scenePartList": []})";
}

// Screens: 1 the start node, 2 shows scene 10, 3 scene 20, 4 scene 30.
std::string projectJson(const std::string& links, const std::string& scenes)
{
    // Links join the ids of flow screens and not those of scenes. linkJson(2, 2, 3, 0) therefore
    // leads from scene 10 to scene 20, and a link from screen 1 decides which scene comes first. A
    // project without links still has these four screens.
    return R"({"version": "0.8.0", "gameType": 0, "playerCount": 1, "screenWidth": 640, "screenHeight": 360,
      "loadingSceneId": -1, "tileWidth": 32, "tileHeight": 32, "screenSettings": 0,
      "inputMapping": {"inputMappingList": [], "operationKeyList": []},
      "gameInformation": {"title": "Flow", "language": ["en_US", "ja_JP"], "mainLanguage": "en_US"},
      "soundSetting": {"bgmVolume": 100, "seVolume": 100, "voiceVolume": 100},
      "playerCharacter": [[], [], [], []], "actionProgramSetting": null,
      "imageList": [], "fontList": [], "textList": [], "movieList": [], "bgmList": [], "seList": [], "voiceList": [],
      "animationOnlyList": [], "animationList": [], "transitionPortalList": [], "pluginList": [],
      "transitionFlow": {"flowScreenList": [
          {"id": 1, "scene": true, "sceneMenuId": -1}, {"id": 2, "scene": true, "sceneMenuId": 10},
          {"id": 3, "scene": true, "sceneMenuId": 20}, {"id": 4, "scene": true, "sceneMenuId": 30}],
        "flowLinkList": )" + links + R"(, "flowGroupList": []},
      "sceneList": )" + scenes + R"(, "tilesetList": [], "objectList": [], "variableList": [], "switchList": []})";
}

/** The link's pre-move and post-move effect kinds and durations (1/300 s). */
std::string withEffect(std::string link, int pre, int preDuration300, int post, int postDuration300)
{
    // Expects a link fresh from linkJson, with its effects still at the default text; a second
    // call on the same link would not find that text and throw.
    const auto put = [&](const std::string& from, const std::string& to) { link.replace(link.find(from), from.size(), to); };
    put(R"("preMoveEffect": 11, "preMoveDuration300": 0)",
        R"("preMoveEffect": )" + std::to_string(pre) + R"(, "preMoveDuration300": )" + std::to_string(preDuration300));
    put(R"("postMoveEffect": 11, "postMoveDuration300": 0)",
        R"("postMoveEffect": )" + std::to_string(post) + R"(, "postMoveDuration300": )" + std::to_string(postDuration300));
    return link;
}

// Holds the project, the manager and the canvas of one game. project and manager are borrowed
// pointers, while canvas carries a reference of the fixture's own, so a test can still compare it
// with the running scene after the director has let go of it.
class GameFlow : public ::testing::Test {
protected:
    void load(const std::string& links, const std::string& scenes = "[" + sceneJson(10) + "," + sceneJson(20) + "," +
                                                                     sceneJson(30) + "]")
    {
        rapidjson::Document json;
        json.Parse(projectJson(links, scenes).c_str());
        // A failed ASSERT leaves only this method and not the calling test, which would go on with
        // the project as it stood before.
        ASSERT_FALSE(json.HasParseError());
        project = vexa::data::ProjectData::create(json, "/tmp/");
        ASSERT_NE(project, nullptr);
        manager = GameManager::getInstance();
        // The project is handed over before the play state, which is created from the same project
        // and holds its variables and switches.
        manager->setProjectData(project);
        cocos2d::Director::getInstance()->setAnimationInterval(1.0 / 60.0); // as the launch sets it
        manager->setPlayData(vexa::data::PlayData::create(project));
    }
    void TearDown() override
    {
        // Runs after each test, and some tests call it themselves to load another project. canvas
        // is set to null after its release, so a second run does not release it again. The pool is
        // cleared last, to free the autoreleased objects the singletons have let go of by then.
        GameManager::purge();
        cocos2d::Director::getInstance()->reset();
        if (canvas)
            canvas->release();
        canvas = nullptr;
        InputManager::purge();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    /** The Starter sample's project, its text changed by edit when one is given, and a fresh play state. */
    void loadStarter(const std::function<void(std::string&)>& edit = nullptr)
    {
        const std::string folder = std::string(PLAYER_SAMPLES_DIR) + "/Starter/";
        std::ifstream file(folder + "data/project.json");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The edit works on the raw text before it is parsed, so it can change parts of the sample
        // for which there is no setter. A file that cannot be opened gives an empty text, which
        // the parse check below reports.
        if (edit)
            edit(text);
        rapidjson::Document document;
        document.Parse(text.c_str());
        ASSERT_FALSE(document.HasParseError());
        project = vexa::data::ProjectData::create(document, folder);
        ASSERT_NE(project, nullptr);
        manager = GameManager::getInstance();
        manager->setProjectData(project);
        cocos2d::Director::getInstance()->setAnimationInterval(1.0 / 60.0);
        manager->setPlayData(vexa::data::PlayData::create(project));
    }
    /** A new canvas, with the loading layer when asked, that the director runs from the next frame on. */
    cocos2d::Layer* runCanvas(bool withLoadingScene)
    {
        // Lets go of the canvas of an earlier call, so a test can start several in turn; the new
        // one is retained since it has to outlive the autorelease pool.
        if (canvas)
            canvas->release();
        canvas = manager->createCanvas(0, withLoadingScene);
        canvas->retain();
        auto* director = cocos2d::Director::getInstance();
        // The director takes its first scene through runWithScene and later ones through
        // replaceScene. In both cases the canvas runs only from the next frame on, while its layer
        // can be used at once.
        if (director->getRunningScene())
            director->replaceScene(canvas);
        else
            director->runWithScene(canvas);
        return manager->getCurrentLayer();
    }
    // The unchecked cast relies on the false: without the loading layer the current layer of a new
    // canvas is a GameScene.
    GameScene* startCanvas() { return static_cast<GameScene*>(runCanvas(false)); }
    int runningSceneId() const
    {
        // Gives -1 while there is no scene or the scene has no data yet, as before the first link
        // holds, so conditions can call it in any frame.
        vexa::Scene* scene = manager->getCurrentScene();
        return scene && scene->getSceneData() ? scene->getSceneData()->getId() : -1;
    }
    /** Runs whole frames of the director: the manager, the game scene and the actions. */
    void frames(int count)
    {
        // Passes a fixed time to the director instead of the real clock, which makes frame counts
        // repeatable: 60 frames are one second of play.
        for (int i = 0; i < count; ++i)
            cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
    }
    /** The two ways the project begins again: started anew and restarted. */
    struct Beginning {
        const char* name;
        std::function<void()> begin;
    };
    // The callbacks use the manager pointer of this fixture, so the list has to be asked for after
    // load has set it.
    std::vector<Beginning> startAndRestart()
    {
        return {{"start", [this] { manager->startProjectData(-1); }},
                {"restart", [this] { manager->restartProjectData(); }}};
    }
    /** Runs frames until the condition holds; the frames it took, or −1 when it did not within the limit. */
    int framesUntil(const std::function<bool()>& condition, int limit = 600)
    {
        // The condition is checked before each frame, so one that holds already gives 0, and with
        // a limit of 10 it is checked 11 times around 10 frames. Conditions may have side effects,
        // such as pressing a key, which then happen once before each frame.
        for (int i = 0; i <= limit; ++i) {
            if (condition())
                return i;
            frames(1);
        }
        return -1;
    }

    /** Starts the canvas, saves in the first scene into slot 1 below the folder, goes on to the
        second scene and asks for the save back; the game scene once its load fade has begun. */
    GameScene* startSaveAndLoadInTheNextScene(const std::string& folder)
    {
        // Uses EXPECT throughout, as a function that returns a value cannot use ASSERT. The
        // callers check HasFailure afterwards, because the game scene handed back is of no use
        // when a step went wrong.
        manager->setSaveFolderPath(folder + "/save/");
        GameScene* game = startCanvas();
        EXPECT_GE(framesUntil([&] { return runningSceneId() == 10; }, 10), 0);
        vexa::data::PlayData* play = manager->getPlayData();
        play->getCommonVariableData(vexa::data::PlayData::FileSlotId)->setValue(1);
        manager->saveData();
        EXPECT_GE(framesUntil([&] { return runningSceneId() == 20 && game->getMoveState() == 0; }, 200), 0);
        play->getCommonSwitchData(vexa::data::PlayData::LoadFileId)->setValue(true);
        // Turning on the switch is the whole request: the game notices it within the next two
        // frames and enters the load fade by itself.
        EXPECT_GE(framesUntil([&] { return game->getMoveState() == GameScene::kMoveLoadData; }, 2), 0);
        return game;
    }

    /** Saves into slot 1, runs afterSave, asks for the save back and waits until its scene runs. */
    void saveInSlotOneAndLoad(GameScene* game, const std::function<void()>& afterSave)
    {
        // The slot number is itself a play variable, so it must be set before saveData reads it.
        // afterSave runs between the save and the load, which lets a test change the game in ways
        // the load must undo.
        manager->getPlayData()->getCommonVariableData(vexa::data::PlayData::FileSlotId)->setValue(1);
        manager->saveData();
        afterSave();
        vexa::Scene* saved = manager->getCurrentScene();
        saved->retain(); // so that the new scene is never mistaken for it
        manager->getPlayData()->getCommonSwitchData(vexa::data::PlayData::LoadFileId)->setValue(true);
        // Waiting for another scene object and not for a scene id matters here, since the save is
        // usually loaded in the scene it was made in and the id would not change.
        EXPECT_GE(framesUntil([&] { return manager->getCurrentScene() != saved && game->getMoveState() == 0; }, 300), 0);
        saved->release();
    }

    vexa::data::ProjectData* project = nullptr;
    GameManager* manager = nullptr;
    cocos2d::Scene* canvas = nullptr;
};

/** Sends a key through SDL's event road to the listeners of the running canvas. */
void sendKey(Uint32 type, SDL_Keycode sym)
{
    // Only the type and key code are filled in, the rest stays zero. The event goes straight to
    // the translator and not through SDL's queue, so it reaches the listeners at once, before the
    // next frame.
    SDL_Event event {};
    event.type = type;
    event.key.keysym.sym = sym;
    cocos2d::EventTranslatorSDL(cocos2d::Director::getInstance()->getEventDispatcher()).translate(event);
}

} // namespace

TEST_F(GameFlow, TheFirstSceneStartsFromTheStartNodeAndLinksFollowPriority)
{
    // Both links out of scene 10 wait 30/300 s. The one to scene 30 stands first in the list but
    // has the lower priority, so taking the first match would lead to the wrong scene.
    load("[" + linkJson(1, 1, 2, 0) + "," + linkJson(2, 2, 4, 0, 30) +
         "," + linkJson(3, 2, 3, 5, 30) + "]");
    GameScene* game = startCanvas();
    ASSERT_EQ(game->getCurSceneLinkDataList()->count(), 1);
    EXPECT_EQ(runningSceneId(), -1) << "no scene runs before a link holds";
    EXPECT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    EXPECT_EQ(manager->getNextSceneId(), 10);
    // Three frames are 0.05 s, still well short of the tenth of a second that the links wait.
    frames(3);
    EXPECT_EQ(runningSceneId(), 10) << "the time part needs more than a tenth of a second";
    EXPECT_GE(framesUntil([&] { return runningSceneId() == 20; }, 20), 0)
        << "of two links that hold, the higher priority wins";
    EXPECT_EQ(game->getCurSceneId(), 20);
}

TEST_F(GameFlow, ScenesChangeThroughBothPhasesOfTheirEffect)
{
    // From the start node the effect runs with 0 seconds; then a black fade of 1 s out, 0.5 s in.
    load("[" + withEffect(linkJson(1, 1, 2, 0), 1, 300, 1, 300) + "," + withEffect(linkJson(2, 2, 3, 0), 1, 300, 2, 150) + "]");
    // The second link has no condition, so it holds in the first moment of scene 10. That is why
    // the wait below looks for move state 1 there and not for a scene at rest.
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 1; }, 5), 0)
        << "a link from the start node runs its effect at once; the next link holds at once";
    vexa::Scene* leaving = manager->getCurrentScene();
    const float elapsed = leaving->getElapsedTime();
    // Half of the one-second fade-out: the opacity should be near 127, and the wide range of 80 to
    // 180 allows for frames spent on starting the move.
    frames(30);
    EXPECT_EQ(manager->getCurrentScene(), leaving);
    EXPECT_FLOAT_EQ(leaving->getElapsedTime(), elapsed) << "the scene stands still while it is left";
    EXPECT_TRUE(manager->getIsSceneMoving());
    const int halfway = game->getFadeSpriteBefore()->getOpacity();
    EXPECT_GT(halfway, 80);
    EXPECT_LT(halfway, 180) << "the picture of the old scene fades out";
    // The other half of the second takes about 30 frames more. The scene is exchanged between the
    // two phases, so state 2 and scene 20 appear together.
    const int preMoveLeft = framesUntil([&] { return game->getMoveState() == 2; }, 60);
    EXPECT_GE(preMoveLeft, 25);
    EXPECT_LE(preMoveLeft, 35);
    EXPECT_EQ(runningSceneId(), 20);
    EXPECT_TRUE(game->getFadeSpriteAfter()->isVisible());
    EXPECT_FALSE(game->getFadeSpriteBefore()->isVisible()) << "only the new picture shows in the post-move phase";
    // The fade-in lasts 150/300 s, which is 30 frames, with a little room for the frames in which
    // the state changes.
    const int postMove = framesUntil([&] { return game->getMoveState() == 0; }, 60);
    EXPECT_GE(postMove, 28);
    EXPECT_LE(postMove, 34);
    EXPECT_FALSE(game->getLayerColor()->isVisible());
    EXPECT_FALSE(manager->getIsSceneMoving());
    EXPECT_EQ(game->getCurSceneId(), 20);
    EXPECT_EQ(game->getCurSceneLinkDataList()->count(), 0) << "the links of the new scene are current";
}

TEST_F(GameFlow, ATerminateRequestWithoutALinkChangesTheSceneAtOnce)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    frames(10);
    const float elapsed = manager->getCurrentScene()->getElapsedTime();
    // No link leads out of this scene, so the request falls back on the next scene id, which still
    // names scene 10. The elapsed time dropping below its earlier value shows that the scene was
    // made anew.
    manager->setNeedTerminateScene(true);
    EXPECT_GE(framesUntil([&] { return manager->getCurrentScene()->getElapsedTime() < elapsed && game->getMoveState() == 0; }, 10), 0)
        << "the scene starts again without an effect and the game goes on";
    EXPECT_EQ(runningSceneId(), 10);
    EXPECT_FALSE(manager->getNeedTerminateScene());
}

// A start or restart names the scene it runs as the game's next one: ending that scene then
// starts it again, not the scene the game had moved on to before.
TEST_F(GameFlow, EndingAStartedOrRestartedSceneStartsItAgain)
{
    // The second link takes the game on to scene 20 after 0.1 s, so 20 is the next scene the game
    // remembers when the restart or start comes. Ending the scene would lead there if that value
    // were kept.
    load("[" + linkJson(1, 1, 2, 0) + "," + linkJson(2, 2, 3, 0, 30) + "]");
    const struct {
        const char* name;
        std::function<void()> begin;
        int scene;
    } cases[] = {
        {"restart", [&] { manager->restartProjectData(); }, 10},
        {"start of another scene", [&] { manager->startProjectData(30); }, 30},
    };
    for (const auto& c : cases) {
        // Each case begins with a canvas of its own and plays as far as scene 20, so the second
        // case does not build on the state the first one left.
        GameScene* game = startCanvas();
        ASSERT_GE(framesUntil([&] { return runningSceneId() == 20 && game->getMoveState() == 0; }, 60), 0) << c.name;
        c.begin();
        ASSERT_EQ(runningSceneId(), c.scene) << c.name;
        vexa::Scene* started = manager->getCurrentScene();
        manager->setNeedTerminateScene(true);
        EXPECT_GE(framesUntil([&] { return manager->getCurrentScene() != started && game->getMoveState() == 0; }, 10), 0)
            << c.name;
        EXPECT_EQ(runningSceneId(), c.scene) << c.name;
        EXPECT_EQ(game->getCurSceneId(), c.scene) << c.name << ": its own links are current";
    }
}

// A scene that cannot be shown leaves the one that runs as it was, its physics world included.
TEST_F(GameFlow, ACanvasThatCannotBeMadeLeavesTheRunningSceneItsPhysicsWorld)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10; }, 10), 0);
    // The 7 marks the physics world of the running scene, so that it can be told from a world made
    // for the failed canvas.
    manager->setPhysicsIterations(7);
    cocos2d::Director* director = cocos2d::Director::getInstance();
    const cocos2d::Size window = director->getWinSize();
    const cocos2d::Rect visible(cocos2d::Vec2::ZERO, director->getVisibleSize());
    // One pixel more than the largest texture side makes the canvas fail. The geometry is put back
    // before any frame runs, as the running scene still has to draw in its own size.
    director->setViewGeometry(cocos2d::Size(cocos2d::Texture2D::MAX_SIDE + 1, window.height), cocos2d::Rect::ZERO);
    EXPECT_EQ(manager->createCanvas(0, false), nullptr) << "no scene fits a screen wider than a texture";
    director->setViewGeometry(window, visible);
    frames(2);
    EXPECT_EQ(manager->getPhysicsIterations(), 7) << "the running scene's world, not the one made and dropped";
    EXPECT_EQ(runningSceneId(), 10);
}

TEST_F(GameFlow, StartingTheProjectRunsTheStartSceneWithTheDebugScreenState)
{
    load("[" + linkJson(1, 1, 3, 0) + "]");
    GameScene* game = startCanvas();
    // With -1 the project picks its own start scene. The link from the start node leads to screen
    // 3 and so to scene 20, which runs before any frame has passed.
    manager->startProjectData(-1);
    EXPECT_EQ(runningSceneId(), 20);
    EXPECT_EQ(game->getCurSceneId(), 20);
    vexa::DebugDisplayData* display = vexa::DebugManager::getInstance()->getDisplayData();
    ASSERT_NE(display, nullptr);
    auto* background = dynamic_cast<cocos2d::__Dictionary*>(display->getShaderTable()->objectForKey(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->count(), 3u) << "one entry per debug screen effect";
    EXPECT_NE(vexa::DebugManager::getInstance()->getCaptureTexture(), nullptr);
    // restartScene only leaves a request, which is served in the next frame; startProjectData
    // above acts at once.
    manager->restartScene();
    frames(1);
    EXPECT_EQ(runningSceneId(), 20) << "a restart runs the start scene again";
}

TEST_F(GameFlow, StartingOrRestartingTheProjectEntersTheGameLayerAgain)
{
    load("[" + linkJson(1, 1, 3, 0) + "]");
    GameScene* game = startCanvas();
    frames(1);
    auto* scheduler = cocos2d::Director::getInstance()->getScheduler();
    for (const Beginning& c : startAndRestart()) {
        // The layer is paused by hand, so the check below can tell whether it was really entered
        // again: merely swapping the scene inside it would leave it paused.
        game->pause();
        ASSERT_TRUE(scheduler->isTargetPaused(game)) << c.name;
        c.begin();
        EXPECT_EQ(runningSceneId(), 20) << c.name;
        EXPECT_FALSE(scheduler->isTargetPaused(game)) << c.name << ": the layer's entering resumes it";
        EXPECT_TRUE(game->isRunning()) << c.name;
    }
}

TEST_F(GameFlow, ARestartPutsTheGameOrLoadingLayerBackUpright)
{
    load("[" + linkJson(1, 1, 3, 0) + "]");
    // The canvas is tested with each kind of current layer, as a restart has to straighten the
    // loading layer as well as the game layer.
    for (const bool loading : {false, true}) {
        cocos2d::Layer* layer = runCanvas(loading);
        frames(1);
        manager->startProjectData(-1);
        ASSERT_EQ(runningSceneId(), 20) << loading;
        // Turns and stretches the layer as play could, so that the values 0 and 1 after the
        // restart must come from the restart.
        layer->setRotation(90.0f);
        layer->setScaleX(2.0f);
        manager->restartProjectData();
        EXPECT_EQ(runningSceneId(), 20) << loading;
        EXPECT_FLOAT_EQ(layer->getRotation(), 0.0f) << "loading layer: " << loading;
        EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f) << "loading layer: " << loading;
    }
}

TEST_F(GameFlow, AStartedSceneIsFirstUpdatedByTheLastFrameTime)
{
    load("[" + linkJson(1, 1, 3, 0) + "]");
    startCanvas();
    // One frame of 1/30 s, twice the animation interval set by the fixture. A start that used the
    // interval would give 1/60 s and be noticed.
    cocos2d::Director::getInstance()->mainLoop(1.0f / 30.0f);
    for (const Beginning& c : startAndRestart()) {
        c.begin();
        ASSERT_EQ(runningSceneId(), 20) << c.name;
        EXPECT_FLOAT_EQ(manager->getCurrentScene()->getElapsedTime(), 1.0f / 30.0f)
            << c.name << ": the frame's own time, not the animation interval";
    }
}

TEST_F(GameFlow, AllAndAnyTruthTable)
{
    load("[]");
    rapidjson::Document json;
    using Link = vexa::data::FlowLinkData;
    // Type 0 asks that all used conditions hold and type 1 that any does. With nothing used, "all"
    // is true and "any" is false. An input condition without groups can never be met, and "no
    // input" with no scene before it counts as met.
    const struct {
        const char* name;
        std::function<void(Link&)> set;
        bool holds;
    } cases[] = {
        {"all, nothing used", [](Link& l) { l.setChangeConditionType(0); }, true},
        {"any, nothing used", [](Link& l) { l.setChangeConditionType(1); }, false},
        {"all, input without groups", [](Link& l) { l.setUseInput(true); }, false},
        {"all, no input on the first scene", [](Link& l) { l.setNoInput(true); }, true},
        {"any, no input on the first scene", [](Link& l) { l.setChangeConditionType(1); l.setNoInput(true); }, true},
        {"all, scene not ended", [](Link& l) { l.setSceneTerminated(true); }, false},
        {"any, ended or time, neither", [](Link& l) {
             l.setChangeConditionType(1); l.setSceneTerminated(true); l.setTimeElapsed(true); l.setTimeElapsed300(600);
         }, false},
        {"any, time passed", [](Link& l) { l.setChangeConditionType(1); l.setTimeElapsed(true); l.setTimeElapsed300(299); }, true},
        {"all, time exactly reached", [](Link& l) { l.setTimeElapsed(true); l.setTimeElapsed300(300); }, false},
    };
    // The scene has run for exactly one second, 300 units. The time condition has to be exceeded,
    // so 299 holds, while 300 and 600 do not.
    vexa::SceneLinkConditions::State state;
    state.prevSceneId = -1;
    state.hasScene = true;
    state.sceneElapsedSeconds = 1.0f;
    for (const auto& c : cases) {
        // A new link is parsed for each case, since the setters change it and would carry over
        // into the next case.
        json.Parse(linkJson(1, 1, 2, 0).c_str());
        Link* link = Link::create(json);
        ASSERT_NE(link, nullptr);
        c.set(*link);
        EXPECT_EQ(vexa::SceneLinkConditions::holds(*link, state), c.holds) << c.name;
    }
}

TEST_F(GameFlow, StartSceneFallbacks)
{
    load("[" + linkJson(1, 2, 3, 0) + "]");
    EXPECT_EQ(manager->chooseStartScene(-1), 10) << "without a link from the start node: the first scene";
    EXPECT_EQ(manager->chooseStartScene(20), 20) << "the running scene is kept";
    // Takes down the project so that another can be loaded in the same test. The framework calls
    // TearDown once more at the end, which it allows.
    TearDown();
    load("[" + linkJson(1, 1, 4, 0) + "]");
    EXPECT_EQ(manager->chooseStartScene(-1), 30);
    TearDown();
    load("[]", R"([{"id": 5, "name": "Folder", "folder": true, "children": []}])");
    EXPECT_EQ(manager->chooseStartScene(-1), -1) << "a project of folders only starts nothing";
}

TEST(LogoScene, PictureByLocaleAndFitting)
{
    EXPECT_EQ(LogoScene::logoFile("ja_JP"), "img/logo_ja_JP.png");
    EXPECT_EQ(LogoScene::logoFile("en_US"), "img/logo_en_US.png");
    // A locale without a picture of its own falls back to the English one.
    EXPECT_EQ(LogoScene::logoFile("fr_FR"), "img/logo_en_US.png");
    EXPECT_FLOAT_EQ(LogoScene::fitScale(cocos2d::Size(640, 360), cocos2d::Size(640, 360)), 1.0f);
    // The scale is the smaller of the two side ratios. 1280 by 360 gives 640/1280 = 0.5 against 1,
    // and 100 by 720 gives 6.4 against 360/720 = 0.5, so the whole picture stays visible.
    EXPECT_FLOAT_EQ(LogoScene::fitScale(cocos2d::Size(1280, 360), cocos2d::Size(640, 360)), 0.5f);
    EXPECT_FLOAT_EQ(LogoScene::fitScale(cocos2d::Size(100, 720), cocos2d::Size(640, 360)), 0.5f);
}

TEST_F(GameFlow, ALoadedSaveFadesOutAndInOnItsScene)
{
    char pattern[] = "/tmp/tessal-flow-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string folder = std::string(pattern) + "/save/";
    // The link away from scene 10 waits far longer than the test runs.
    load("[" + linkJson(1, 1, 2, 0) + "," + withEffect(linkJson(2, 2, 3, 0, 300000), 1, 300, 1, 300) + "]");
    manager->setSaveFolderPath(folder);
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    vexa::data::PlayData* play = manager->getPlayData();
    const auto variable = [&](int id) { return play->getCommonVariableData(id); };
    variable(vexa::data::PlayData::FileSlotId)->setValue(1);
    // This variable serves as a marker: it is 5 in the save and 6 in the game that goes on, which
    // shows later whose values are in force.
    variable(vexa::data::PlayData::CopyDestinationFileSlotId)->setValue(5);
    manager->saveData();

    // Elsewhere, with other values, the save is loaded.
    manager->setNextSceneId(20);
    // Ending the scene by hand takes the game to scene 20 without waiting for the link, whose time
    // of 300000/300 s is 1000 seconds.
    manager->setNeedTerminateScene(true);
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 20 && game->getMoveState() == 0; }, 200), 0);
    variable(vexa::data::PlayData::CopyDestinationFileSlotId)->setValue(6);
    play->getCommonSwitchData(vexa::data::PlayData::LoadFileId)->setValue(true);
    ASSERT_GE(framesUntil([&] { return game->getMoveState() == GameScene::kMoveLoadData; }, 2), 0);
    EXPECT_EQ(game->getFadeSpriteBefore()->getOpacity(), 255);
    // One second out and one in are 120 frames. The links play no part here: loading uses a fade
    // of its own, even though the flow would define another.
    const int fade = framesUntil([&] { return game->getMoveState() == 0; }, 300);
    EXPECT_GE(fade, 115) << "one second out and one second in, whatever the links define";
    EXPECT_LE(fade, 125);
    EXPECT_EQ(runningSceneId(), 10);
    EXPECT_EQ(game->getCurSceneId(), 10);
    EXPECT_EQ(game->getCurSceneLinkDataList()->count(), 1) << "the links of the loaded scene are current";
    EXPECT_DOUBLE_EQ(variable(vexa::data::PlayData::CopyDestinationFileSlotId)->getValue(), 5.0);
    EXPECT_FALSE(game->getFadeSpriteBefore()->isVisible());

    // A save whose scene the project no longer has: the fade comes back on the running scene.
    std::string text;
    {
        // The inner block closes the file before it is written again below.
        std::ifstream in(folder + "play_1.json");
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const size_t at = text.find("\"sceneId\":10");
    ASSERT_NE(at, std::string::npos);
    // The searched text "sceneId":10 is twelve characters long with its quotes. Scene 77 does not
    // exist in the project, so the save can be parsed but its scene cannot be made.
    text.replace(at, 12, "\"sceneId\":77");
    std::ofstream(folder + "play_1.json", std::ios::binary) << text;
    manager->setNextSceneId(30);
    manager->setNeedTerminateScene(true);
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 30 && game->getMoveState() == 0; }, 200), 0);
    variable(vexa::data::PlayData::CopyDestinationFileSlotId)->setValue(6);
    play->getCommonSwitchData(vexa::data::PlayData::LoadFileId)->setValue(true);
    ASSERT_GE(framesUntil([&] { return game->getMoveState() == GameScene::kMoveLoadData; }, 2), 0);
    EXPECT_GE(framesUntil([&] { return game->getMoveState() == 0; }, 300), 0);
    // After a load that fails, the game stays where it was: scene 30 still runs, the marker keeps
    // its 6 and nothing of the save has been taken over.
    EXPECT_EQ(runningSceneId(), 30);
    EXPECT_EQ(game->getCurSceneId(), 30);
    EXPECT_DOUBLE_EQ(variable(vexa::data::PlayData::CopyDestinationFileSlotId)->getValue(), 6.0);
    frames(3);
    EXPECT_GT(manager->getCurrentScene()->getElapsedTime(), 0.0f) << "the game goes on";
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

// A slide leaves the old scene's picture a screen away; the fade or the load fade after it still
// shows that picture in place.
TEST_F(GameFlow, AFadeAfterASlideShowsTheOldScenesPictureInPlace)
{
    ProjectScreen screen;
    // The first change slides with kind 5 for 30/300 s in each phase, and the second fades with
    // kind 1. Both use the same sprite for the old picture, so its position after the slide must
    // not reach the fade.
    load("[" + linkJson(1, 1, 2, 0) + "," + withEffect(linkJson(2, 2, 3, 0, 30), 5, 30, 5, 30) + "," +
         withEffect(linkJson(3, 3, 4, 0, 30), 1, 300, 1, 30) + "]");
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 20 && game->getMoveState() == 0; }, 200), 0);
    ASSERT_GE(framesUntil([&] { return game->getMoveState() == 1; }, 60), 0) << "the fade to scene 30 begins";
    EXPECT_FLOAT_EQ(game->getFadeSpriteBefore()->getPositionX(), 0.0f) << "the slide left it a screen to the left";
    EXPECT_FLOAT_EQ(game->getFadeSpriteBefore()->getPositionY(), 0.0f);
    frames(30);
    EXPECT_TRUE(game->getFadeSpriteBefore()->isVisible());
    EXPECT_LT(game->getFadeSpriteBefore()->getOpacity(), 255) << "the picture fades out";
}

TEST_F(GameFlow, ALoadFadeAfterASlideShowsTheOldScenesPictureInPlace)
{
    ProjectScreen screen;
    char pattern[] = "/tmp/tessal-flow-slide-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    load("[" + linkJson(1, 1, 2, 0) + "," + withEffect(linkJson(2, 2, 3, 0, 30), 5, 30, 5, 30) + "]");
    GameScene* game = startSaveAndLoadInTheNextScene(pattern);
    // The helper can only record its failures, so the test stops here when one of its steps did
    // not succeed.
    ASSERT_FALSE(HasFailure());
    // The place is compared with the camera and not with (0, 0), since the picture has to lie
    // where the camera looks.
    EXPECT_EQ(game->getFadeSpriteBefore()->getPosition(), canvas->getDefaultCamera()->getPosition())
        << "the slide left it a screen to the left";
    EXPECT_GE(framesUntil([&] { return game->getMoveState() == 0; }, 300), 0);
    EXPECT_EQ(runningSceneId(), 10);
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

// A scene three screens wide whose fixed camera looks at its last screen, or at the one from x on.
std::string scrolledSceneJson(int id, int x = 1280)
{
    // The third and last screen of the 1920 pixels begins at 1280, the default x. The camera is a
    // scene part of its own, and the scene has a layer 1 for it.
    return R"({"id": )" + std::to_string(id) + R"(, "name": "Wide", "folder": false, "horzScreenCount": 3,
        "vertScreenCount": 1, "tileset": [], "layerMoveSpeed": [], "layer1": {"name": "L", "tile": {}},
        "scenePartList": [{"id": 2, "name": "Camera", "partType": 2, "layerIndex": 0, "othersType": 0,
          "camera": {"x": )" + std::to_string(x) + R"(, "y": 0, "width": 640, "height": 360, "followTargetType": 3,
                     "switchObjectId": -1, "switchId": 0}}]})";
}

// A fade or a slide between scrolled scenes shows its pictures and the backdrop where the
// cameras look; a slide moves them a screen from there, a connected slide both pictures together.
TEST_F(GameFlow, MoveEffectsOfScrolledScenesShowTheirPicturesWhereTheirCamerasLook)
{
    struct Case {
        int kind;
        float preEnd;    // screens from the place, at the end of the pre-move phase
        float postStart; // screens from the place, at the start of the post-move phase
    };
    // Measured in screen widths, kind 1 leaves the pictures in place. Kind 5 moves the old one to
    // the left and brings the new one from the right, kind 6 does the reverse, and kind 9 moves
    // nothing until the second phase, when the new picture comes from the right.
    const Case cases[] = {{1, 0.0f, 0.0f}, {5, -1.0f, 1.0f}, {6, 1.0f, -1.0f}, {9, 0.0f, 1.0f}};
    const float width = 640.0f;
    // A slide of 640 pixels in 60 frames moves about 10.7 pixels a frame, so 12 allows for one
    // frame more or less at the moment of measuring.
    const float slack = 12.0f; // a frame of a one-second slide
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ProjectScreen screen;
        load("[" + linkJson(1, 1, 2, 0) + "," + withEffect(linkJson(2, 2, 3, 0, 30), c.kind, 300, c.kind, 300) + "]",
             "[" + scrolledSceneJson(10) + "," + scrolledSceneJson(20, 640) + "," + sceneJson(30) + "]");
        GameScene* game = startCanvas();
        ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
        ASSERT_GE(framesUntil([&] { return game->getMoveState() == GameScene::kMovePre; }, 60), 0);
        // The camera is read while the old scene is still there. After the exchange it looks
        // elsewhere, at about 640 instead of 1280, and is read again for the second phase.
        const cocos2d::Vec2 looked = canvas->getDefaultCamera()->getPosition();
        ASSERT_GT(looked.x, 1200.0f) << "the left scene's camera looks at its last screen";
        EXPECT_EQ(game->getLayerColor()->getPosition(), looked);
        EXPECT_NEAR(game->getFadeSpriteBefore()->getPositionX(), looked.x, slack);
        EXPECT_FLOAT_EQ(game->getFadeSpriteBefore()->getPositionY(), looked.y);
        cocos2d::Vec2 leftAt;
        // The condition also records the sprite's position while the first phase lasts. When the
        // phase has changed, leftAt therefore holds the last place before the exchange, which
        // could not be read afterwards.
        ASSERT_GE(framesUntil([&] {
                      if (game->getMoveState() == GameScene::kMovePre)
                          leftAt = game->getFadeSpriteBefore()->getPosition();
                      return game->getMoveState() == GameScene::kMovePost;
                  }, 120), 0);
        EXPECT_NEAR(leftAt.x, looked.x + c.preEnd * width, slack);
        ASSERT_EQ(runningSceneId(), 20);
        const cocos2d::Vec2 looks = canvas->getDefaultCamera()->getPosition();
        ASSERT_GT(looks.x, 600.0f) << "the entered scene's camera looks at its second screen";
        ASSERT_LT(looks.x, 700.0f);
        EXPECT_EQ(game->getLayerColor()->getPosition(), looks);
        EXPECT_NEAR(game->getFadeSpriteAfter()->getPositionX(), looks.x + c.postStart * width, slack);
        EXPECT_FLOAT_EQ(game->getFadeSpriteAfter()->getPositionY(), looks.y);
        if (c.kind == 9)
            EXPECT_NEAR(game->getFadeSpriteBefore()->getPositionX(), looks.x, slack) << "the old picture slides along";
        // The same method as above: the last position noted during the second phase is the place
        // where the new picture comes to rest.
        cocos2d::Vec2 enteredAt;
        ASSERT_GE(framesUntil([&] {
                      if (game->getMoveState() == GameScene::kMovePost)
                          enteredAt = game->getFadeSpriteAfter()->getPosition();
                      return game->getMoveState() == 0;
                  }, 120), 0);
        EXPECT_NEAR(enteredAt.x, looks.x, slack) << "the new picture ends in place";
        // Each kind needs a project with other link effects, so the game is taken down before the
        // next round loads it.
        TearDown();
    }
}

// The picture of a scrolled scene fades out, and the loaded one fades in, where its camera looks,
// as the backdrop does.
TEST_F(GameFlow, ALoadFadeOfScrolledScenesShowsTheirPicturesWhereTheirCamerasLook)
{
    ProjectScreen screen;
    char pattern[] = "/tmp/tessal-flow-scrolled-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    load("[" + linkJson(1, 1, 2, 0) + "," + linkJson(2, 2, 3, 0, 30) + "]",
         "[" + scrolledSceneJson(10) + "," + scrolledSceneJson(20) + "," + sceneJson(30) + "]");
    GameScene* game = startSaveAndLoadInTheNextScene(pattern);
    ASSERT_FALSE(HasFailure());
    const cocos2d::Vec2 looked = canvas->getDefaultCamera()->getPosition();
    ASSERT_GT(looked.x, 600.0f) << "the running scene's camera looks at a later screen";
    EXPECT_EQ(game->getFadeSpriteBefore()->getPosition(), looked);
    EXPECT_EQ(game->getLayerColor()->getPosition(), looked);
    // The load fade keeps the same move state through both halves, so the exchange of the scenes
    // in its middle is recognised by the running scene id.
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == GameScene::kMoveLoadData; },
                          120), 0);
    const cocos2d::Vec2 looks = canvas->getDefaultCamera()->getPosition();
    ASSERT_GT(looks.x, 600.0f) << "the loaded scene's camera looks at a later screen";
    // From the exchange on, the sprite used for the old picture shows the loaded one, so its
    // position has to follow the camera of scene 10.
    const cocos2d::Vec2 shown = game->getFadeSpriteBefore()->getPosition();
    EXPECT_FLOAT_EQ(shown.x, looks.x);
    EXPECT_FLOAT_EQ(shown.y, looks.y);
    EXPECT_EQ(game->getLayerColor()->getPosition(), looks);
    EXPECT_GE(framesUntil([&] { return game->getMoveState() == 0; }, 120), 0);
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

// A key of the keyboard's records (SDL's key code of "a").
constexpr int kHeldKey = 97;

TEST_F(GameFlow, ALoadingCanvasBuildsTheNextCanvasAfterItsWait)
{
    load("[]");
    // The project has no links, so the scene to be built after the loading screen is named by
    // hand.
    manager->setNextSceneId(20);
    cocos2d::Scene* loadingCanvas = manager->createCanvas(0, true);
    ASSERT_NE(loadingCanvas, nullptr);
    auto* loading = dynamic_cast<LoadingScene*>(manager->getCurrentLayer());
    ASSERT_NE(loading, nullptr);
    // "Loading" begins at (16, 32), its whole width on the screen.
    auto* label = dynamic_cast<cocos2d::Label*>(loading->getChildByTag(0));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Loading");
    EXPECT_GT(label->getContentSize().width, 32.0f);
    EXPECT_FLOAT_EQ(label->getBoundingBox().getMinX(), 16.0f);
    EXPECT_FLOAT_EQ(label->getBoundingBox().getMinY(), 32.0f);
    canvas = loadingCanvas;
    canvas->retain();
    cocos2d::Director::getInstance()->runWithScene(canvas);
    // A key held through the loading screen: the new scene does not see it pressed.
    ASSERT_TRUE(InputManager::getInstance()->init(manager->getProjectData()->getInputMapping()));
    InputDataRaw* raw = InputManager::getInstance()->getInputDataRaw();
    ASSERT_NE(raw, nullptr);
    const int waited = framesUntil(
        [&] {
            // Presses the key again before each frame, but only while the loading layer is
            // current. Once the layer has changed the key is left alone, so a press found
            // afterwards must have survived the change.
            if (manager->getCurrentLayer() == loading)
                raw->getKeyboard()->getInputData(kHeldKey)->down();
            return manager->getCurrentLayer() != loading;
        },
        200);
    // The loading screen waits about 100 frames before it builds the next canvas; the upper limit
    // allows a few for the change itself.
    EXPECT_GE(waited, 100);
    EXPECT_LE(waited, 103);
    // The records are read again: the reset may have made new ones.
    InputButtonState* held = InputManager::getInstance()->getInputDataRaw()->getKeyboard()->getInputData(kHeldKey);
    EXPECT_FALSE(held->getPress()) << "the key held at the change is not pressed in the new scene";
    EXPECT_FALSE(held->getTrigger());
    EXPECT_NE(dynamic_cast<GameScene*>(manager->getCurrentLayer()), nullptr);
    frames(1);
    // The layer was exchanged in the frame before, but the director runs the new canvas only from
    // the next frame on, hence the single frame above.
    EXPECT_NE(cocos2d::Director::getInstance()->getRunningScene(), loadingCanvas) << "the new canvas runs";
    EXPECT_EQ(manager->getCurrentLayer()->getParent(), cocos2d::Director::getInstance()->getRunningScene());
}

// A key held through the fade of a scene change, or through the fade-out of a save's load, does not
// count as pressed in the scene that follows.
TEST_F(GameFlow, AKeyHeldThroughASceneChangeOrALoadIsNotPressedAfterIt)
{
    char pattern[] = "/tmp/tessal-flow-held-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    load("[" + linkJson(1, 1, 2, 0) + "," + withEffect(linkJson(2, 2, 3, 0, 300000), 1, 300, 1, 300) + "]");
    manager->setSaveFolderPath(std::string(pattern) + "/save/");
    ASSERT_TRUE(InputManager::getInstance()->init(manager->getProjectData()->getInputMapping()));
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    vexa::data::PlayData* play = manager->getPlayData();
    play->getCommonVariableData(vexa::data::PlayData::FileSlotId)->setValue(1);
    manager->saveData();
    // Looks the record up on each call and keeps no pointer, since a reset of the input may
    // replace the records.
    const auto held = [] {
        return InputManager::getInstance()->getInputDataRaw()->getKeyboard()->getInputData(kHeldKey);
    };
    // Held on every frame until the condition holds.
    const auto holdUntil = [&](const std::function<bool()>& condition) {
        // The condition is tested before the key is pressed. In the frame where it holds the key
        // is thus not pressed again, and the checks that follow see what the game left behind.
        return framesUntil(
            [&] {
                if (condition())
                    return true;
                held()->down();
                return false;
            },
            300);
    };

    manager->setNextSceneId(20);
    manager->setNeedTerminateScene(true);
    // The link waits 1000 seconds, so the request alone moves the game, and the link's effect
    // gives a one-second fade during which the key is held. The second phase begins directly after
    // the exchange of the scenes.
    ASSERT_GE(holdUntil([&] { return game->getMoveState() == GameScene::kMovePost; }), 0);
    EXPECT_EQ(runningSceneId(), 20);
    EXPECT_FALSE(held()->getPress()) << "the key held through the change is not pressed in the new scene";
    ASSERT_GE(framesUntil([&] { return game->getMoveState() == 0; }, 100), 0);

    play->getCommonVariableData(vexa::data::PlayData::CopyDestinationFileSlotId)->setValue(6);
    play->getCommonSwitchData(vexa::data::PlayData::LoadFileId)->setValue(true);
    // Stops in the middle of the load fade, as soon as the saved scene runs, so the reset of the
    // keys is seen at the exchange and not at the end of the fade.
    ASSERT_GE(holdUntil([&] { return runningSceneId() == 10; }), 0);
    EXPECT_EQ(game->getMoveState(), GameScene::kMoveLoadData);
    EXPECT_FALSE(held()->getPress()) << "the key held through the load's fade-out is not pressed in the loaded scene";
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

// A game that starts gives the input its key mapping, one that stops takes it away: loading and
// starting another project's file plays with that project's keys.
TEST_F(GameFlow, LoadingAndStartingAProjectPlaysWithItsKeys)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    ASSERT_TRUE(InputManager::getInstance()->init(project->getInputMapping()));
    startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10; }, 10), 0);
    char pattern[] = "/tmp/tessal-flow-keys-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string file = std::string(pattern) + "/project.json";
    std::ofstream(file) << projectJson("[" + linkJson(1, 1, 3, 0) + "]",
                                       "[" + sceneJson(10) + "," + sceneJson(20) + "," + sceneJson(30) + "]");
    // The old project has to stop before another file is loaded. It takes its key mapping away
    // from the input, which would otherwise keep pointing at data of a project that is gone.
    manager->stopProjectData();
    EXPECT_EQ(InputManager::getInstance()->getInputMappingData(), nullptr) << "a stopped game has no keys";
    ASSERT_TRUE(manager->loadJsonFile(file));
    manager->startProjectData(20);
    vexa::data::InputMappingData* keys = manager->getProjectData()->getInputMapping();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(InputManager::getInstance()->getInputMappingData(), keys);
    // The controllers hold the mapping separately from the manager, so both places are checked.
    EXPECT_EQ(InputManager::getInstance()->getController(1)->getInputMappingData(), keys) << "each controller too";
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

TEST_F(GameFlow, SceneImagesLoadAheadOnceAndMusicIsRemembered)
{
    load("[" + linkJson(1, 1, 2, 0) + "]",
         "[" + sceneJson(10) + R"(, {"id": 20, "name": "Music", "folder": false, "horzScreenCount": 1,
            "vertScreenCount": 1, "tileset": [], "layerMoveSpeed": [], "scenePartList": [],
            "playBgmType": 1, "bgmId": 4, "loopBgmFlag": true}])");
    // A scene without images: loading ends at the next frame and is forgotten one frame later.
    manager->loadResources(10);
    // The state is 1 while images are loading, 2 for the one update after the end and then 0
    // again. Scene 10 has no images, so the list is empty and the end comes with the first update.
    EXPECT_EQ(manager->getLoadResourcesState(), 1);
    EXPECT_TRUE(manager->getLoadResourcesList().empty());
    manager->update(0.0f);
    EXPECT_EQ(manager->getLoadResourcesState(), 2);
    manager->update(0.0f);
    EXPECT_EQ(manager->getLoadResourcesState(), 0);

    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    manager->startProjectData(20);
    // The scene's own music, with remember set, is only remembered.
    manager->calcMoveBgmEffect(0.5f, 2, false, -1, false, true);
    // Scene 20 names music 4, which the empty music list does not contain, so nothing can play.
    // With the last argument true only the id and the loop flag are noted for later.
    EXPECT_EQ(manager->getPreMoveBgmId(), 4);
    EXPECT_TRUE(manager->getPreMoveBgmLoopFlag());
    // A fade-out runs for its time, then the fade state clears.
    manager->calcMoveBgmEffect(0.5f, 1, true, -1, false, false);
    EXPECT_TRUE(manager->getIsBgmFadeOut());
    // Half a second is 30 frames. The state is cleared by the manager's own frame update, so it
    // has to be waited for through whole frames.
    const int faded = framesUntil([&] { return !manager->getIsBgmFadeOut(); }, 100);
    EXPECT_GE(faded, 29);
    EXPECT_LE(faded, 33);
}

TEST_F(GameFlow, GameScreenSettingsEditAndCancelOrKeep)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    vexa::DebugManager* debug = vexa::DebugManager::getInstance();
    vexa::DebugDisplayData* display = debug->getDisplayData();
    ASSERT_NE(display, nullptr);

    // The window edits a copy: the edited mode changes at once, while the committed one changes
    // only on confirming. Each opening copies the committed mode again, so an edit that was
    // cancelled does not come back.
    debug->setGameScreenWindowOpen(true);
    debug->chooseFullScreen(true);
    EXPECT_TRUE(display->getEditFullScreen());
    frames(2); // the window's per-frame step captures the scene
    debug->cancelGameScreen();
    EXPECT_FALSE(debug->getGameScreenWindowOpen());
    EXPECT_FALSE(display->getFullScreen()) << "Cancel keeps the committed mode";

    debug->setGameScreenWindowOpen(true);
    EXPECT_FALSE(display->getEditFullScreen()) << "opening starts from the committed mode";
    debug->chooseFullScreen(true);
    debug->confirmGameScreen();
    EXPECT_TRUE(display->getFullScreen());

    auto* information = project->getGameInformation();
    // The number is an index into the project's language list, where 0 is en_US and 1 is ja_JP.
    // The list has two entries, so 7 must be ignored.
    debug->chooseLanguage(1);
    EXPECT_EQ(information->getMainLanguageId(), 1);
    EXPECT_STREQ(information->getMainLanguage(), "ja_JP");
    debug->chooseLanguage(7);
    EXPECT_STREQ(information->getMainLanguage(), "ja_JP") << "an index outside the list changes nothing";
    frames(2);
}

// A canvas change builds a new canvas and runs it in place of the running one; the raw input
// starts afresh.
TEST_F(GameFlow, ACanvasChangeRunsANewCanvas)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    ASSERT_TRUE(InputManager::getInstance()->init(manager->getProjectData()->getInputMapping()));
    startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10; }, 10), 0);
    // Presses a key before the change, so that an idle record afterwards shows the raw input was
    // really renewed.
    InputManager::getInstance()->getInputDataRaw()->getKeyboard()->getInputData(115)->down();
    manager->changeCanvas(30, false);
    EXPECT_EQ(manager->getNextSceneId(), 30);
    EXPECT_TRUE(InputManager::getInstance()->getInputDataRaw()->getKeyboard()->getInputData(115)->isIdle()) << "the raw input starts afresh";
    frames(1);
    cocos2d::Scene* running = cocos2d::Director::getInstance()->getRunningScene();
    // The fixture still holds its reference to the old canvas, so the new one cannot have been
    // placed at the same address and the comparison is sound.
    EXPECT_NE(running, canvas) << "the old canvas is gone";
    EXPECT_EQ(running, manager->getCurrentLayer()->getParent()) << "the new canvas runs";
}

TEST(GameManagerFiles, TheGameDataFileLiesInTheProgramFolder)
{
    const std::string folder = GameManager::getProgramFolder();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), '/');
    EXPECT_EQ(GameManager::getFilePath(), folder + "game_data.json");
}

// One player program plays every project the editor tries out: each keeps its saves in a folder
// of its own, named after the project's folder, so one game's slot never takes another's place.
TEST(GameManagerFiles, EachGameKeepsItsSavesInAFolderNamedAfterItsOwn)
{
    GameManager* manager = GameManager::getInstance();
    // The project's path has to be set first, because the name of the save folder is taken from
    // the folder above "data" in it.
    manager->setProjectFilePath("/games/First/data/project.json");
    manager->setSaveFolderPath("");
    const std::string first = manager->getSaveFolderPath();
    manager->setProjectFilePath("/games/Second/data/project.json");
    manager->setSaveFolderPath("");
    const std::string second = manager->getSaveFolderPath();
    GameManager::purge();
    const auto endsWith = [](const std::string& text, const std::string& end) {
        // The length is compared first: for a text shorter than the ending the subtraction would
        // wrap around and compare would throw.
        return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
    };
    EXPECT_TRUE(endsWith(first, "/First/save/")) << first;
    EXPECT_TRUE(endsWith(second, "/Second/save/")) << second;
}

TEST_F(GameFlow, RequestsAreServedAtTheNextFrameTheLatestOnly)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    // Two requests are made in the same frame and the later one replaces the earlier. Had the
    // start of scene 30 been served as well or last, scene 10 would not be running after one
    // frame.
    manager->startScene(30);
    manager->restartScene();
    frames(1);
    EXPECT_EQ(runningSceneId(), 10) << "only the restart was served";

    // Loading and starting another project file.
    char pattern[] = "/tmp/tessal-flow-project-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string file = std::string(pattern) + "/data/project.json";
    ASSERT_EQ(std::system(("mkdir -p '" + std::string(pattern) + "/data'").c_str()), 0);
    std::ofstream(file) << projectJson("[]", "[" + sceneJson(10) + "," + sceneJson(30) + "]");
    vexa::data::ProjectData* before = manager->getProjectData();
    // Holding the old project keeps its memory in use, so the new one cannot get the same address
    // and be taken for it.
    before->retain();
    // The new project has no links, so scene 30 can only come from the id given here. Loading and
    // starting are one request, served together in the next frame.
    manager->loadAndStartScene(file, 30);
    frames(1);
    EXPECT_NE(manager->getProjectData(), before);
    EXPECT_EQ(manager->getProjectFilePath(), file);
    EXPECT_EQ(runningSceneId(), 30);
    before->release();
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

TEST_F(GameFlow, TheGameScreenWindowTakesOffOnlyTheEffectsItPutOn)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    startCanvas();
    manager->startProjectData(-1);
    vexa::DebugManager* debug = vexa::DebugManager::getInstance();
    ASSERT_NE(debug->getDisplayData(), nullptr);
    auto* background =
        dynamic_cast<cocos2d::__Dictionary*>(debug->getDisplayData()->getEditShaderTable()->objectForKey(0));
    ASSERT_NE(background, nullptr);
    // The entries are looked up by effect kind, and the cast gives null for a kind that is missing
    // or of another type. Kinds 1 and 7 are used: one for the game's own shader and one for the
    // window's.
    const auto entry = [&](int kind) { return dynamic_cast<vexa::DebugShaderData*>(background->objectForKey(kind)); };
    ASSERT_NE(entry(1), nullptr);
    ASSERT_NE(entry(7), nullptr);
    auto* chain = vexa::RenderTextureCtrl::createForSceneLayer(cocos2d::Node::create(), cocos2d::Size(64, 64), 0);
    ASSERT_NE(chain, nullptr);
    chain->retain();
    ASSERT_NE(chain->addShader(1, 0.5f, 0.0f), nullptr); // the game's blur

    debug->applyDebugShaders(chain, 0);
    EXPECT_NE(chain->getShader(1), nullptr) << "a disabled entry leaves the game's shader alone";
    entry(7)->setEnabled(true);
    entry(7)->setValue(0.25f);
    // Applying puts on the enabled entries and removes only what an earlier call put on. The kind
    // 1 shader was added by the game, so it survives both calls even though its entry is disabled.
    debug->applyDebugShaders(chain, 0);
    ASSERT_NE(chain->getShader(7), nullptr);
    EXPECT_FLOAT_EQ(chain->getShader(7)->getValue()->getTarget(), 0.25f);
    entry(7)->setEnabled(false);
    debug->applyDebugShaders(chain, 0);
    EXPECT_EQ(chain->getShader(7), nullptr) << "the window takes off what it put on";
    EXPECT_NE(chain->getShader(1), nullptr);
    chain->release();
}

TEST_F(GameFlow, ASaveKeepsTheMusicOfItsScene)
{
    char pattern[] = "/tmp/tessal-flow-music-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    std::string json = projectJson("[" + linkJson(1, 1, 2, 0) + "]", "[" + sceneJson(10) + "]");
    // 13 is the length of the text "bgmList": [] that is replaced.
    json.replace(json.find(R"("bgmList": [])"), 13,
                 R"("bgmList": [{"id": 1, "name": "Theme", "filename": "audio/bgm001.wav", "volume": 100, "pan": 0,
                    "pitch": 100, "loop": true, "folder": false}])");
    rapidjson::Document document;
    document.Parse(json.c_str());
    // The sample's folder serves as the base folder, so the music file named above is found there
    // although the project itself is made up.
    project = vexa::data::ProjectData::create(document, std::string(PLAYER_SAMPLES_DIR) + "/Starter/");
    ASSERT_NE(project, nullptr);
    manager = GameManager::getInstance();
    manager->setProjectData(project);
    manager->setPlayData(vexa::data::PlayData::create(project));
    manager->setSaveFolderPath(std::string(pattern) + "/save/");
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    // Without a sound device (CI) nothing plays, and the save then names no music.
    const bool playing = AudioManager::getInstance()->playBgm(1, true);
    // Saves into slot 3. Loading reads the same variable, so it must still be 3 when loadData is
    // called.
    manager->getPlayData()->getCommonVariableData(vexa::data::PlayData::FileSlotId)->setValue(3);
    manager->saveData();

    AudioManager::getInstance()->stopAllBgm(0.0f);
    // Loading has two steps: loadData reads and parses the file, and attachLoadData restores the
    // game from the parsed document and drops it. The music was stopped before, so its id can only
    // come from the save.
    ASSERT_TRUE(manager->loadData());
    manager->attachLoadData();
    EXPECT_EQ(manager->getLoadedSaveDocument(), nullptr) << "the parsed save goes once the scene is restored from it";
    EXPECT_EQ(manager->getLoadedBgmId(), playing ? 1 : -1) << "the music that played when the game was saved";
    EXPECT_EQ(manager->getLoadedBgmLoop(), playing);
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

TEST_F(GameFlow, TheStarterSamplePlaysItsFieldScene)
{
    loadStarter();
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 1 && game->getMoveState() == 0; }, 60), 0)
        << "the flow leads from the start straight into the field";

    vexa::SceneLayer* layer = manager->getCurrentScene()->getSceneLayer(1);
    ASSERT_NE(layer, nullptr);
    // The tile maps of a layer are kept in a list, and the cast is unchecked. The sprite and wall
    // checks below name tiles of the sample's map, so they have to follow if its ground is drawn
    // differently.
    auto* ground = static_cast<vexa::TileMap*>(layer->getTileMapList()->getObjectAtIndex(0));
    ASSERT_NE(ground->getTileSprite(0, 21), nullptr) << "the ground is drawn from the tileset image";
    EXPECT_EQ(ground->getWallBit(39, 22), 15);
    // The objects are later taken by their place in this list: 0 is the hero and 1 the walker. The
    // name checks below make a changed order of the sample's parts show up here first.
    ASSERT_EQ(layer->getObjectList()->count(), 4) << "the hero, the walker, the goal flag and the spinner";
    auto* hero = static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0));
    ASSERT_STREQ(hero->getObjectData()->getName(), "Hero");
    EXPECT_NE(hero->getPlayer(), nullptr) << "the hero shows its animation";
    auto* walker = static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(1));
    ASSERT_STREQ(walker->getObjectData()->getName(), "Walker");
    const float start = walker->getPosition().x;
    frames(60);
    EXPECT_GT(walker->getPosition().x, start) << "it walks right first";
    // The walker turns by itself, so within five seconds it must have come back past the place
    // where it started.
    EXPECT_GE(framesUntil([&] { return walker->getPosition().x < start; }, 300), 0) << "then paces back";
}

TEST_F(GameFlow, TheStarterWalkerHurtsTheHeroAndTheFlagLeadsToTheGoalScene)
{
    loadStarter();
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 1 && game->getMoveState() == 0; }, 60), 0);
    cocos2d::__Array* objects = manager->getCurrentScene()->getSceneLayer(1)->getObjectList();
    auto* hero = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
    auto* walker = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
    // 2001 is the id of the sample's life counter. The value is read before the touch, so the test
    // does not depend on the number of lives at the start.
    vexa::data::PlayVariableData* lives = manager->getPlayData()->getCommonVariableData(2001);
    ASSERT_NE(lives, nullptr);
    const double livesBefore = lives->getValue();
    // Gives an empty name when the hero has no current action, as may happen between two actions,
    // so it can be asked in any frame.
    const auto actionName = [hero] {
        vexa::ObjectAction* action = hero->getCurrentObjectAction();
        return std::string(action ? action->getObjectActionData()->getName() : "");
    };

    // Puts the hero onto the walker so that they touch in the next frames. The check that follows
    // compares with exactly one life less, directly after the action has changed, before a second
    // touch could count.
    hero->setPosition(walker->getPosition());
    ASSERT_GE(framesUntil([&] { return actionName() == "Hurt"; }, 10), 0) << "the walker's touch hurts";
    EXPECT_EQ(lives->getValue(), livesBefore - 1) << "a life is taken";

    // Near the flag on the plank the switch "Goal reached" turns on, and the flow moves on.
    hero->setPosition(cocos2d::Vec2(470.0f, 256.0f));
    // The switch is waited for before the scene, so a failure shows whether the flag or the flow
    // did not work. The link may need time for its effect, hence the larger limit below.
    ASSERT_GE(framesUntil([&] { return manager->getPlayData()->getCommonSwitchData(2000)->getValue(); }, 30), 0);
    EXPECT_GE(framesUntil([&] { return runningSceneId() == 2; }, 300), 0) << "the second scene through the flow";
}

TEST_F(GameFlow, TheDebugMenuLayerJoinsEachCanvasThatReplacesTheRunningScene)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    cocos2d::Director* director = cocos2d::Director::getInstance();
    // The logo's scene still runs in the frame that makes the canvas.
    cocos2d::Scene* logo = cocos2d::Scene::create();
    logo->retain();
    // The plain scene has to be running when the canvas is made. The menu layer must then join the
    // canvas that takes over and not the scene that happens to run at that moment.
    director->runWithScene(logo);
    frames(1);
    startCanvas();
    frames(3);
    ASSERT_EQ(director->getRunningScene(), canvas);
    EXPECT_NE(canvas->getChildByName("ImGUILayer"), nullptr) << "the menu bar draws over the game";
    EXPECT_EQ(logo->getChildByName("ImGUILayer"), nullptr) << "not over the scene that left";

    manager->restartCanvas(false); // as F5 does
    frames(3);
    cocos2d::Scene* restarted = director->getRunningScene();
    // canvas still names the canvas from before the restart, since restartCanvas makes the new one
    // without the fixture.
    ASSERT_NE(restarted, canvas);
    EXPECT_NE(restarted->getChildByName("ImGUILayer"), nullptr) << "and over the restarted game";
    logo->release();
}

TEST_F(GameFlow, TheRestartKeysRestartOnlyBetweenSceneMoves)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    ASSERT_TRUE(InputManager::getInstance()->init(project->getInputMapping()));
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    // The scene held, so that a new one can never take its address.
    vexa::Scene* before = nullptr;
    // Remembers the current scene as the one to compare with and lets the earlier one go. It is
    // called again after each expected restart, so restarted always asks about the latest.
    const auto hold = [&] {
        if (before)
            before->release();
        before = manager->getCurrentScene();
        before->retain();
    };
    const auto restarted = [&] { return manager->getCurrentScene() != before; };
    hold();
    PrimitiveNode* shape = PrimitiveManager::getInstance()->createDisk(10, 10, 4, cocos2d::Color4F::RED);
    // The reference keeps the shape alive after the restart has removed it from the manager, so
    // the list can still be asked about it.
    shape->retain();

    sendKey(SDL_KEYDOWN, SDLK_F5);
    ASSERT_GE(framesUntil(restarted, 3), 0) << "F5 restarts the project";
    EXPECT_EQ(runningSceneId(), 10);
    EXPECT_FALSE(PrimitiveManager::getInstance()->getPrimList()->containsObject(shape))
        << "a restart takes every debug shape away";
    shape->release();
    hold();
    // No key-up has been sent yet, so the key counts as held through these frames. Only the press
    // itself may restart, not the state of being down.
    frames(3);
    EXPECT_FALSE(restarted()) << "a held key restarts once";
    sendKey(SDL_KEYUP, SDLK_F5);

    const struct {
        bool portal;
        bool scene;
    } moves[] = { { true, false }, { false, true } };
    // The flags are set by hand to stand for a running move. The key is released and a frame is
    // run before the next round, so that the next key-down is a new press and not a held one.
    for (const auto& move : moves) {
        manager->setIsPortalMoving(move.portal);
        manager->setIsSceneMoving(move.scene);
        sendKey(SDL_KEYDOWN, SDLK_F5);
        frames(3);
        sendKey(SDL_KEYUP, SDLK_F5);
        frames(1);
        EXPECT_FALSE(restarted()) << "no restart while a move runs: portal " << move.portal;
    }
    manager->setIsPortalMoving(false);
    manager->setIsSceneMoving(false);

    // SELECT and START of a first pad that is an Xbox 360 pad, held together, restart even while a
    // portal move runs.
    InputGamepadData* pad = InputManager::getInstance()->getGamepad(0);
    ASSERT_NE(pad, nullptr);
    // The type is worked out from the name, so the name comes first, and setup then prepares the
    // inputs for that type.
    pad->setNameWithChar("Xbox 360 Controller");
    pad->setConnected(true);
    pad->setup(pad->getGamepadType());
    manager->setIsPortalMoving(true);
    // Inputs 6 and 7 are SELECT and START of this pad. Neither the scene flag nor a fade is active
    // here, only the portal move, which holds back the F5 key but not the pad.
    pad->getInput(6)->down();
    pad->getInput(7)->down();
    ASSERT_GE(framesUntil(restarted, 3), 0) << "the pad restarts during a portal move";
    EXPECT_EQ(runningSceneId(), 10);
    hold();
    pad->getInput(6)->up();
    pad->getInput(7)->up();
    // Gives the game frames to see both buttons released; without them the next press could be
    // taken as a continued one.
    frames(2);
    manager->setIsPortalMoving(false);
    pad->getInput(6)->down();
    frames(2);
    EXPECT_FALSE(restarted()) << "SELECT alone does not restart";
    // SELECT has been down for two frames by now, so the buttons need not be pressed in the same
    // frame: the restart comes when both are down.
    pad->getInput(7)->down();
    ASSERT_GE(framesUntil(restarted, 3), 0) << "SELECT and START restart";
    hold();
    frames(5);
    EXPECT_FALSE(restarted()) << "a held pair restarts once";
    pad->getInput(6)->up();
    pad->getInput(7)->up();
    frames(2);

    // Only the name changes, while the same two inputs are pressed again, so the pad's kind alone
    // makes the difference.
    pad->setNameWithChar("Wireless Controller");
    pad->getInput(6)->down();
    pad->getInput(7)->down();
    frames(3);
    EXPECT_FALSE(restarted()) << "only an Xbox 360 pad restarts";
    before->release();
}

// A restart ends the plug-ins on the game as it was and starts them on the reset play state, so
// what their scripts set when they start stays, as at the first start.
TEST_F(GameFlow, ARestartEndsThePluginsOnTheGameAsItWasAndStartsThemOnTheResetOne)
{
    char folder[] = "/tmp/tessal-restart-plugins-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_EQ(std::system(("mkdir -p '" + std::string(folder) + "/plugins'").c_str()), 0);
    // The registry notes the file slot it finds when the plug-ins end; the start sets it to 7.
    std::ofstream(std::string(folder) + "/plugins/prepare.js")
        << "var Vexa = {plugins: {unloadPlugins: function () { globalThis.slotAtEnd = "
           "Vexa.variables.get(12).getValue(); }}};";
    std::ofstream(std::string(folder) + "/plugins/init.js") << "Vexa.variables.get(12).setValue(7);";
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    // The search paths are shared by the whole process. They are noted here and put back at the
    // end, so that later tests do not find the scripts of this folder.
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    files->addSearchPath(std::string(folder) + "/", true);
    load("[" + linkJson(1, 1, 2, 0) + "]");
    // The script core starts before the canvas, so that the plug-in scripts run with the start of
    // the game and can set their variable.
    ASSERT_TRUE(vexa::ScriptCoreSetup::start());
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    vexa::data::PlayVariableData* slot = manager->getPlayData()->getCommonVariableData(vexa::data::PlayData::FileSlotId);
    ASSERT_DOUBLE_EQ(slot->getValue(), 7.0);
    // The 3 is the trace to follow: the plug-ins must see it when they end, because the play state
    // is reset only afterwards. After that the new start sets 7 again, as it did the first time.
    slot->setValue(3);
    manager->restartScene();
    frames(2);
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    // The rooted value keeps the script's result from being collected while the test reads it.
    JS::RootedValue noted(core->getGlobalContext());
    ASSERT_TRUE(core->evalString("globalThis.slotAtEnd", &noted));
    EXPECT_TRUE(noted.isNumber() && noted.toNumber() == 3.0) << "the plug-ins ended after the play state was reset";
    EXPECT_DOUBLE_EQ(slot->getValue(), 7.0) << "the reset undid what the plug-ins' start set";
    files->setSearchPaths(searchPaths);
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
}

TEST_F(GameFlow, TheMenuKeysShowTheMenuBarAndRunTheTestScript)
{
    load("[" + linkJson(1, 1, 2, 0) + "]");
    ASSERT_TRUE(InputManager::getInstance()->init(project->getInputMapping()));
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 10 && game->getMoveState() == 0; }, 10), 0);
    vexa::DebugManager* debug = vexa::DebugManager::getInstance();
    ASSERT_TRUE(debug->isAttached());
    // The bar may be shown or hidden at the start, so the test compares with the state found here
    // and does not assume one.
    const bool shown = debug->getMenuBarShown();
    sendKey(SDL_KEYDOWN, SDLK_F1);
    ASSERT_GE(framesUntil([&] { return debug->getMenuBarShown() != shown; }, 3), 0) << "F1 shows or hides the menu bar";
    frames(3);
    EXPECT_NE(debug->getMenuBarShown(), shown) << "once per press";
    sendKey(SDL_KEYUP, SDLK_F1);
    sendKey(SDL_KEYDOWN, SDLK_F1);
    EXPECT_GE(framesUntil([&] { return debug->getMenuBarShown() == shown; }, 3), 0);
    sendKey(SDL_KEYUP, SDLK_F1);
    frames(1);

    // F4 evaluates the game's "plugins/test.js", in any play.
    char folder[] = "/tmp/tessal-test-script-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    ASSERT_EQ(std::system(("mkdir -p '" + std::string(folder) + "/plugins'").c_str()), 0);
    std::ofstream(std::string(folder) + "/plugins/test.js") << "globalThis.testScriptRuns = (globalThis.testScriptRuns || 0) + 1;";
    cocos2d::FileUtils* files = cocos2d::FileUtils::getInstance();
    const std::vector<std::string> searchPaths = files->getSearchPaths();
    files->addSearchPath(std::string(folder) + "/", true);
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    // Other tests may have left the script core running. Only a core started here is cleaned up at
    // the end.
    const bool startedHere = !core->isStarted();
    ASSERT_TRUE(core->isStarted() || core->start());
    // Counts how often the script has run. Before the first run the variable does not exist, and
    // the expression gives 0; -1 means that the evaluation itself failed.
    const auto runs = [&] {
        JS::RootedValue value(core->getGlobalContext());
        return core->evalString("globalThis.testScriptRuns || 0", &value) && value.isNumber() ? value.toNumber() : -1.0;
    };
    const bool menuBar = debug->getMenuBarShown();
    debug->setMenuBarShown(false); // draw then stops before any window
    const double before = runs();
    sendKey(SDL_KEYDOWN, SDLK_F4);
    // Runs frames until the press is seen as a trigger, which 50 stands for in the input's own
    // numbering of keys. draw is then called in the same state, before another frame turns the
    // trigger into a held key.
    ASSERT_GE(framesUntil([&] { return InputManager::getInstance()->isTriggeredKeyboard(50); }, 3), 0);
    debug->draw();
    EXPECT_EQ(runs(), before + 1);
    sendKey(SDL_KEYUP, SDLK_F4);
    frames(2);
    debug->setMenuBarShown(menuBar);
    files->setSearchPaths(searchPaths);
    if (startedHere)
        core->cleanup();
    std::system(("rm -rf '" + std::string(folder) + "'").c_str());
}

TEST_F(GameFlow, TheDeviceListFollowsThePadsAsTheyComeAndGo)
{
    load("[]");
    ASSERT_TRUE(InputManager::getInstance()->init(project->getInputMapping()));
    vexa::DebugManager* debug = vexa::DebugManager::getInstance();
    // Stands for plugging in a pad: the name decides the type, so it is set before setup. The
    // debug menu learns of it only at its next update.
    const auto plugIn = [](int id, const char* name) {
        InputGamepadData* pad = InputManager::getInstance()->getGamepad(id);
        pad->setNameWithChar(name);
        pad->setConnected(true);
        pad->setup(pad->getGamepadType());
    };
    debug->update(0.0f);
    EXPECT_TRUE(debug->getConnectedDeviceControllers().empty()) << "only the two fixed entries";
    // The list has two fixed entries, 0 and 1, and pads follow from 2 on. Without a pad the index
    // 2 lies outside the list, so the selection stays at 0.
    debug->selectInputDevice(2);
    EXPECT_EQ(debug->getSelectInputDevice(), 0);
    debug->selectInputDevice(1);
    EXPECT_EQ(debug->getSelectInputDevice(), 1) << "the keyboard and mouse";

    // Two device names that both begin with "Xbox 360 Controller" are shown alike, the wireless
    // one gets another name, and an unknown device shows its own. The ids have gaps, so list
    // places and pad ids cannot be confused.
    const struct {
        int id;
        const char* device;
        const char* shown;
    } pads[] = { { 1, "Xbox 360 Controller (XInput)", "Controller 01" }, { 3, "Xbox 360 Controller", "Controller 01" },
                 { 4, "Wireless Controller", "Controller 02" }, { 6, "Generic USB Joystick", "Generic USB Joystick" } };
    for (const auto& pad : pads)
        plugIn(pad.id, pad.device);
    debug->update(0.0f);
    const std::vector<vexa::DebugDeviceController*> connected = debug->getConnectedDeviceControllers();
    ASSERT_EQ(connected.size(), 4u);
    for (size_t i = 0; i < connected.size(); ++i) {
        EXPECT_EQ(connected[i]->getId(), pads[i].id);
        EXPECT_STREQ(connected[i]->getName(), pads[i].device);
        EXPECT_STREQ(connected[i]->getDisplayName(), pads[i].shown);
    }
    debug->selectInputDevice(2);
    // Entry 2 minus the two fixed ones is the first connected pad, which has the id 1.
    EXPECT_EQ(debug->getSelectedDeviceController(), debug->getDeviceController(1)) << "the third entry is the first pad";

    const auto pullOut = [&](int id) {
        InputManager::getInstance()->getGamepad(id)->reset();
        InputManager::getInstance()->getGamepad(id)->setConnected(false);
        debug->update(0.0f);
    };
    // Entry 3 is the second pad, with the id 3. When pad 1 goes, that pad moves up to entry 2, and
    // the selection has to move with it instead of pointing at pad 4.
    debug->selectInputDevice(3);
    pullOut(1);
    EXPECT_EQ(debug->getSelectInputDevice(), 2) << "the entry follows its pad";
    EXPECT_EQ(debug->getSelectedDeviceController(), debug->getDeviceController(3));
    EXPECT_STREQ(debug->getDeviceController(1)->getName(), "");
    // Now the selected pad itself goes. The selection falls back to entry 0 and does not slide on
    // to the next pad; of the four pads 4 and 6 remain.
    pullOut(3);
    EXPECT_EQ(debug->getSelectInputDevice(), 0) << "a pad pulled out is no longer selected";
    EXPECT_EQ(debug->getSelectedDeviceController(), nullptr);
    EXPECT_EQ(debug->getConnectedDeviceControllers().size(), 2u);
    plugIn(1, "Wireless Controller");
    debug->update(0.0f);
    EXPECT_STREQ(debug->getDeviceController(1)->getDisplayName(), "Controller 02") << "named anew when it comes back";
}

TEST_F(GameFlow, OperationSettingsCancelToTheOpeningAndResetToTheStart)
{
    load("[]");
    vexa::DebugManager* debug = vexa::DebugManager::getInstance();
    cocos2d::__Dictionary* list = project->getInputMapping()->getInputMappingList();
    // The entries go in with the ids 7 and 3, and the same JSON is reused with only the id
    // changed, so both begin with equal inputs.
    for (int id : {7, 3}) {
        rapidjson::Document json;
        json.Parse(R"({"id": 1, "keyId": 12, "custom1Input": 0, "custom2Input": 1, "diInput": 2, "pcInput": 33})");
        json["id"].SetInt(id);
        vexa::data::putEntry(list, vexa::data::InputMapping::create(json), id);
    }
    ASSERT_EQ(vexa::data::entryCount(list), 2);
    // Keeps pointers to the mappings themselves. Cancel and reset must therefore write the old
    // values back into these objects; putting other objects into the list would leave the checks
    // below looking at unchanged ones.
    std::vector<vexa::data::InputMapping*> mappings;
    vexa::data::forEachEntry(list, [&](cocos2d::Ref* entry, int) {
        mappings.push_back(static_cast<vexa::data::InputMapping*>(entry));
        return true;
    });
    const auto pcInputs = [&] {
        std::vector<int> values;
        for (auto* mapping : mappings)
            values.push_back(mapping->getPcInput());
        return values;
    };
    const std::vector<int> atStart = pcInputs();

    // Chooses a device first, so that the 0 expected after the opening shows a reset and not just
    // the initial value.
    debug->selectInputDevice(1);
    debug->openOperationSettings();
    EXPECT_TRUE(debug->getOperationSettingsWindowOpen());
    EXPECT_EQ(debug->getSelectInputDevice(), 0) << "the window opens with no device chosen";
    mappings[0]->setPcInput(32 + 93);
    debug->confirmOperationSettings();
    EXPECT_FALSE(debug->getOperationSettingsWindowOpen());
    // From here there are two states to return to: these confirmed values for Cancel, and atStart
    // for Reset.
    const std::vector<int> confirmed = pcInputs();
    EXPECT_EQ(confirmed[0], 32 + 93) << "OK keeps the change";

    debug->openOperationSettings();
    mappings[0]->setPcInput(32 + 40);
    mappings[1]->setPcInput(-1);
    // A second field is changed too, as Cancel has to restore the whole mapping and not just the
    // input that pcInputs compares.
    mappings[1]->setDiInput(5);
    debug->cancelOperationSettings();
    EXPECT_EQ(pcInputs(), confirmed) << "Cancel goes back to the mappings at opening";
    EXPECT_NE(mappings[1]->getDiInput(), 5);

    debug->openOperationSettings();
    // Reset reaches back past the confirmed change: the first mapping returns from 125 to its 33
    // of the start, although OK had kept the 125.
    debug->resetOperationSettings();
    EXPECT_TRUE(debug->getOperationSettingsWindowOpen()) << "Reset keeps the window open";
    EXPECT_EQ(pcInputs(), atStart) << "Reset goes back to the mappings at start-up";
}

TEST_F(GameFlow, ALoadedSaveBringsBackTheObjectsTheSceneDoesNotBuildAndThoseMovedToAnotherLayer)
{
    char pattern[] = "/tmp/tessal-flow-restore-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // Every scene gets a front layer 2 beside its ground layer.
    loadStarter([](std::string& text) {
        // The inserted text is 41 characters long and pushes the found "layer1" back by as much.
        // Going on from at + 60 passes it; a search from at + 1 would find the same place again
        // without end.
        for (size_t at = text.find("\"layer1\": {"); at != std::string::npos; at = text.find("\"layer1\": {", at + 60))
            text.insert(at, R"("layer2": {"name": "Front", "tile": {}}, )");
    });
    manager->setSaveFolderPath(std::string(pattern) + "/save/");
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 1 && game->getMoveState() == 0; }, 60), 0);
    ASSERT_NE(manager->getCurrentScene()->getSceneLayer(2), nullptr);
    cocos2d::__Array* objects = manager->getCurrentScene()->getSceneLayer(1)->getObjectList();
    auto* hero = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
    auto* walker = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
    // The ids are read now, because the walker belongs to the scene that the load will replace.
    // The part id and the instance number later prove that the same placed walker was moved and
    // not a new one made.
    const int walkerId = static_cast<int>(walker->getObjectData()->getId());
    const unsigned walkerPart = walker->getScenePartsId();
    const int walkerInstance = walker->getInstanceId();
    // A second walker made during play, which the scene does not build, a moved hero and the
    // placed walker moved to the front layer.
    ASSERT_GE(vexa::ObjectAction::execActionObjectCreateForScript(walkerId, 300.0f, 100.0f, 1), 0);
    hero->setPosition(hero->getPosition() + cocos2d::Vec2(40.0f, 0.0f));
    const cocos2d::Vec2 heroSaved = hero->getPosition();
    // takeObject moves the walker out of layer 1 into layer 2. The ground list then holds four
    // again: the sample's four, one made and one moved away.
    manager->getCurrentScene()->getSceneLayer(2)->takeObject(walker);
    const cocos2d::Vec2 walkerSaved = walker->getPosition();
    const ssize_t before = objects->count();
    manager->getPlayData()->getCommonVariableData(vexa::data::PlayData::FileSlotId)->setValue(3);
    manager->saveData();

    // Kept alive so that the new scene is never mistaken for it.
    vexa::Scene* saved = manager->getCurrentScene();
    saved->retain();
    manager->getPlayData()->getCommonSwitchData(vexa::data::PlayData::LoadFileId)->setValue(true);
    ASSERT_GE(framesUntil([&] { return manager->getCurrentScene() != saved && game->getMoveState() == 0; }, 300), 0)
        << "the load request rebuilt the scene";
    saved->release();
    cocos2d::__Array* restored = manager->getCurrentScene()->getSceneLayer(1)->getObjectList();
    // The count alone could hide a missing and a doubled object, so the loop below counts the
    // walkers and looks for the one made during play at its exact place.
    EXPECT_EQ(restored->count(), before) << "the walker made during play is made again";
    int walkers = 0;
    bool madeOneBack = false;
    for (ssize_t i = 0; i < restored->count(); ++i) {
        auto* object = static_cast<vexa::Object*>(restored->getObjectAtIndex(i));
        if (static_cast<int>(object->getObjectData()->getId()) != walkerId)
            continue;
        ++walkers;
        madeOneBack = madeOneBack || object->getPosition() == cocos2d::Vec2(300.0f, 100.0f);
    }
    EXPECT_EQ(walkers, 1) << "the placed walker left the ground layer";
    EXPECT_TRUE(madeOneBack) << "at the place it was saved";
    auto* restoredHero = static_cast<vexa::Object*>(restored->getObjectAtIndex(0));
    EXPECT_EQ(restoredHero->getPosition(), heroSaved);
    EXPECT_EQ(restoredHero->getOldPosition(), heroSaved);
    cocos2d::__Array* front = manager->getCurrentScene()->getSceneLayer(2)->getObjectList();
    // Building the scene puts the walker on the ground layer first, so the load has to move it.
    // Were it made again instead, it would stand in both lists.
    ASSERT_EQ(front->count(), 1) << "the moved walker is back on the front layer, once";
    auto* movedWalker = static_cast<vexa::Object*>(front->getObjectAtIndex(0));
    EXPECT_EQ(movedWalker->getScenePartsId(), walkerPart);
    EXPECT_EQ(movedWalker->getInstanceId(), walkerInstance) << "the walker the scene built, moved again";
    EXPECT_EQ(movedWalker->getLayerId(), 2);
    EXPECT_EQ(movedWalker->getPosition(), walkerSaved);
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

// The states objects take over to their next visit come from the save that was loaded, not
// from the game that was left for it.
TEST_F(GameFlow, ALoadedSaveTakesOverTheSavedStatesOfTheScenesLeft)
{
    char pattern[] = "/tmp/tessal-flow-takeover-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    loadStarter();
    const int spinnerId = 4;
    // Makes the spinner hand its state on to the next visit of the scene. The setting is changed
    // in the project data before the canvas starts, so it applies to the spinner built from it.
    project->getObjectData(spinnerId)->setTakeoverStatesAtSceneEnd(true);
    manager->setSaveFolderPath(std::string(pattern) + "/save/");
    GameScene* game = startCanvas();
    // Asks for a scene directly instead of waiting for the flow. The result is true once the scene
    // runs and the move has ended, within five seconds of frames.
    const auto goTo = [&](int sceneId) {
        manager->setNextSceneId(sceneId);
        manager->setNeedTerminateScene(true);
        return framesUntil([&] { return runningSceneId() == sceneId && game->getMoveState() == 0; }, 300) >= 0;
    };
    // Searches anew on each call, since each visit builds the scene and its objects again and an
    // earlier pointer would be stale. Gives null when the spinner is not on the layer.
    const auto spinner = [&]() -> vexa::Object* {
        cocos2d::__Array* objects = manager->getCurrentScene()->getSceneLayer(1)->getObjectList();
        for (ssize_t i = 0; i < objects->count(); ++i) {
            auto* object = static_cast<vexa::Object*>(objects->getObjectAtIndex(i));
            if (static_cast<int>(object->getObjectData()->getId()) == spinnerId)
                return object;
        }
        return nullptr;
    };
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 1 && game->getMoveState() == 0; }, 60), 0);
    ASSERT_NE(spinner(), nullptr);
    const double full = spinner()->getPlayObjectData()->getHp();
    ASSERT_GT(full, 0.0);
    // Left with half its HP, and saved in the other scene.
    spinner()->getPlayObjectData()->setHp(full / 2);
    // Leaving the field records the half HP for the next visit, and the save is made in scene 2
    // while that record is waiting.
    ASSERT_TRUE(goTo(2));
    manager->getPlayData()->getCommonVariableData(vexa::data::PlayData::FileSlotId)->setValue(1);
    manager->saveData();
    // The game goes on past the save: the field is left again with a quarter.
    ASSERT_TRUE(goTo(1));
    ASSERT_NE(spinner(), nullptr);
    // The visit has taken the record over and used it up. Leaving again records the quarter, which
    // is the state of the running game that the load must not keep.
    EXPECT_DOUBLE_EQ(spinner()->getPlayObjectData()->getHp(), full / 2);
    spinner()->getPlayObjectData()->setHp(full / 4);
    ASSERT_TRUE(goTo(2));

    manager->getPlayData()->getCommonSwitchData(vexa::data::PlayData::LoadFileId)->setValue(true);
    ASSERT_GE(framesUntil([&] { return game->getMoveState() == GameScene::kMoveLoadData; }, 2), 0);
    ASSERT_GE(framesUntil([&] { return game->getMoveState() == 0; }, 300), 0);
    // The load replaces the list with the one from the save. Adding to it would give two records
    // for the same spinner, with half and with a quarter.
    EXPECT_EQ(manager->getSceneEndTakeoverStatesObjectList()->count(), 1) << "the save's record alone";
    ASSERT_TRUE(goTo(1));
    ASSERT_NE(spinner(), nullptr);
    EXPECT_DOUBLE_EQ(spinner()->getPlayObjectData()->getHp(), full / 2) << "as it was when the game was saved";
    // The record is gone after the visit that used it, as it serves one visit only.
    EXPECT_EQ(manager->getSceneEndTakeoverStatesObjectList()->count(), 0);
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

// The Starter's field with a second spinner (part 7) at x, beside the placed one (part 6).
void addSecondSpinner(std::string& text, int x)
{
    rapidjson::Document project;
    project.Parse(text.c_str());
    rapidjson::Value& parts = project["sceneList"][0]["scenePartList"];
    for (const auto& part : parts.GetArray()) {
        if (part.HasMember("objectId") && part["objectId"].GetInt() == 4) {
            // Makes a deep copy with the document's own allocator, so it can be added to the same
            // document. The copy keeps everything of the placed spinner except the part id and the
            // x position.
            rapidjson::Value copy(part, project.GetAllocator());
            copy["id"].SetInt(7);
            copy["x"].SetInt(x);
            parts.PushBack(copy, project.GetAllocator());
            // Leaving the loop here is needed and not just quicker: adding to the array can move
            // its elements, and the loop's iterators would then be invalid.
            break;
        }
    }
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    project.Accept(writer);
    text = buffer.GetString();
}

// The field's spinners on its ground layer, in list order.
std::vector<vexa::Object*> spinnersOf(vexa::Scene* scene)
{
    // Looks only at layer 1 and knows the spinner by its object id 4. The list order gives the
    // placed spinner before the added one, as the parts are built in their order in the scene.
    std::vector<vexa::Object*> spinners;
    cocos2d::__Array* objects = scene->getSceneLayer(1)->getObjectList();
    for (ssize_t i = 0; i < objects->count(); ++i) {
        auto* object = static_cast<vexa::Object*>(objects->getObjectAtIndex(i));
        if (object->getObjectData()->getId() == 4)
            spinners.push_back(object);
    }
    return spinners;
}

// An object made again from a save uses up the note of its own scene part only: the one of
// another part of its kind stays.
TEST_F(GameFlow, ALoadedSaveKeepsTheNeverToReappearNoteOfAnotherPart)
{
    char pattern[] = "/tmp/tessal-flow-never-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    loadStarter([](std::string& text) { addSecondSpinner(text, 400); });
    // With this condition an object that is removed leaves a note that keeps its scene part from
    // being built again. Both spinners share the object data, so only the part ids 6 and 7 tell
    // their notes apart.
    project->getObjectData(4)->setReappearCondition(3);
    manager->setSaveFolderPath(std::string(pattern) + "/save/");
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 1 && game->getMoveState() == 0; }, 60), 0);
    std::vector<vexa::Object*> spinners = spinnersOf(manager->getCurrentScene());
    ASSERT_EQ(spinners.size(), 2u);
    vexa::SceneLayer* ground = manager->getCurrentScene()->getSceneLayer(1);
    // The second is gone before the save, the first after it.
    ground->removeObject(spinners[1], false);
    // The save holds the first spinner and the note for the second. The note made for the first
    // after the save belongs to the game that is left, and must be gone after the load.
    saveInSlotOneAndLoad(game, [&] { ground->removeObject(spinners[0], false); });
    spinners = spinnersOf(manager->getCurrentScene());
    ASSERT_EQ(spinners.size(), 1u);
    EXPECT_EQ(spinners[0]->getScenePartsId(), 6u) << "the one saved is made again";
    cocos2d::__Array* notes = manager->getNotReappearObjectList();
    // Exactly one note may be left. A load that matched notes by kind of object would have used up
    // the one of part 7 when it made the spinner of part 6 again.
    ASSERT_EQ(notes->count(), 1);
    EXPECT_EQ(static_cast<vexa::data::ObjectReappearData*>(notes->getObjectAtIndex(0))->getScenePartsId(), 7u)
        << "the one gone before the save stays gone";
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

TEST_F(GameFlow, ALoadedSaveKeepsAPartWaitingForItsAppearConditionWaiting)
{
    char pattern[] = "/tmp/tessal-flow-unmet-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    // At x = 5000 the second spinner lies far outside the camera, so with the appear condition set
    // below it is not built but put on the layer's list of waiting parts.
    loadStarter([](std::string& text) { addSecondSpinner(text, 5000); });
    project->getObjectData(4)->setAppearCondition(0);
    manager->setSaveFolderPath(std::string(pattern) + "/save/");
    GameScene* game = startCanvas();
    ASSERT_GE(framesUntil([&] { return runningSceneId() == 1 && game->getMoveState() == 0; }, 60), 0);
    ASSERT_EQ(manager->getCurrentScene()->getSceneLayer(1)->getUncreateObjectList()->count(), 1)
        << "the spinner far out of the camera waits for it";
    // Adds an object of the same kind that no scene part describes. On loading it must not be
    // mistaken for the waiting part, which would take that part off its list.
    ASSERT_GE(vexa::ObjectAction::execActionObjectCreateForScript(4, 300.0f, 100.0f, 1), 0);
    saveInSlotOneAndLoad(game, [] {});
    // Two spinners and one waiting part, as before the save. Three would mean that the far one had
    // been built by the load, and an empty waiting list that it had been lost.
    EXPECT_EQ(spinnersOf(manager->getCurrentScene()).size(), 2u) << "the placed one and the one made in play";
    EXPECT_EQ(manager->getCurrentScene()->getSceneLayer(1)->getUncreateObjectList()->count(), 1)
        << "the far one still waits for the camera";
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

TEST(GameManagerPurge, ReleasesWhatWasLeftForTheEngineToRelease)
{
    GameManager::getInstance();
    cocos2d::__Integer* left = cocos2d::__Integer::create(1);
    // create leaves the object with one reference that the autorelease pool will drop. This second
    // one keeps it alive, so the count can be read after the purge: 1 when the pool was cleared, 2
    // if not.
    left->retain();
    GameManager::purge();
    EXPECT_EQ(left->getReferenceCount(), 1u) << "the pool let go of it";
    left->release();
}

// Shutting down leaves no debug menu behind, whether play made one or not.
TEST(GameManagerPurge, TheDebugMenuGoesWithTheManager)
{
    // The first round checks that purging makes no debug manager merely to end it, the second that
    // an existing one is ended too.
    for (bool madeDuringPlay : { false, true }) {
        SCOPED_TRACE(madeDuringPlay ? "made during play" : "never made");
        GameManager::getInstance();
        if (madeDuringPlay)
            vexa::DebugManager::getInstance();
        GameManager::purge();
        // Asks for an existing instance, since getInstance would make a new one and hide what the
        // purge left.
        EXPECT_EQ(vexa::DebugManager::getExistingInstance(), nullptr);
        EXPECT_EQ(GameManager::getExistingInstance(), nullptr);
    }
}
