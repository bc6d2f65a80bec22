#include "GameManager.h"
#include "GameScene.h"
#include "LogoScene.h"
#include "SceneLinkConditions.h"
#include "debug/DebugManager.h"

#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"
#include "data/FlowLinkData.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "input/InputManager.h"
#include "scene/Scene.h"

#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include <functional>
#include <string>

namespace {

// A link combined by all; with elapsed300 0 or more it waits for that time in the scene.
std::string linkJson(int id, int from, int to, int priority, int elapsed300 = -1)
{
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
    const auto put = [&](const std::string& key, const std::string& value) { link.replace(link.find(key), key.size(), value); };
    put("@ID@", std::to_string(id));
    put("@PRIO@", std::to_string(priority));
    put("@FROM@", std::to_string(from));
    put("@TO@", std::to_string(to));
    if (elapsed300 >= 0)
        put(R"("timeElapsed": false, "timeElapsed300": 0)",
            R"("timeElapsed": true, "timeElapsed300": )" + std::to_string(elapsed300));
    return link;
}

std::string sceneJson(int id)
{
    return R"({"id": )" + std::to_string(id) + R"(, "name": "Scene", "folder": false, "horzScreenCount": 1,
        "vertScreenCount": 1, "tileset": [], "layerMoveSpeed": [], "scenePartList": []})";
}

// Screens: 1 the start node, 2 shows scene 10, 3 scene 20, 4 scene 30.
std::string projectJson(const std::string& links, const std::string& scenes)
{
    return R"({"version": "0.8.0", "gameType": 0, "playerCount": 1, "screenWidth": 640, "screenHeight": 360,
      "loadingSceneId": -1, "tileWidth": 32, "tileHeight": 32, "screenSettings": 0,
      "inputMapping": {"inputMappingList": [], "operationKeyList": []},
      "gameInformation": {"title": "Flow", "language": ["en_US"]},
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

class GameFlow : public ::testing::Test {
protected:
    void load(const std::string& links, const std::string& scenes = "[" + sceneJson(10) + "," + sceneJson(20) + "," +
                                                                     sceneJson(30) + "]")
    {
        rapidjson::Document json;
        json.Parse(projectJson(links, scenes).c_str());
        ASSERT_FALSE(json.HasParseError());
        project = vexa::data::ProjectData::create(json, "/tmp/");
        ASSERT_NE(project, nullptr);
        manager = GameManager::getInstance();
        manager->setProjectData(project);
        cocos2d::Director::getInstance()->setAnimationInterval(1.0 / 60.0); // as the launch sets it
        manager->setPlayData(vexa::data::PlayData::create(project));
    }
    void TearDown() override
    {
        if (canvas)
            canvas->release();
        GameManager::purge();
        InputManager::destroyInstance();
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    GameScene* startCanvas()
    {
        canvas = manager->createCanvas(0, false);
        canvas->retain();
        return static_cast<GameScene*>(manager->getCurrentLayer());
    }
    int runningSceneId() const
    {
        vexa::Scene* scene = manager->getCurrentScene();
        return scene && scene->getSceneData() ? scene->getSceneData()->getId() : -1;
    }
    void tick(GameScene* game, int count)
    {
        for (int i = 0; i < count; ++i) {
            game->update(1.0f / 60.0f);
            cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
        }
    }

    vexa::data::ProjectData* project = nullptr;
    GameManager* manager = nullptr;
    cocos2d::Scene* canvas = nullptr;
};

} // namespace

TEST_F(GameFlow, TheFirstSceneStartsFromTheStartNodeAndLinksFollowPriority)
{
    load("[" + linkJson(1, 1, 2, 0) + "," + linkJson(2, 2, 4, 0, 30) +
         "," + linkJson(3, 2, 3, 5, 30) + "]");
    GameScene* game = startCanvas();
    ASSERT_EQ(game->getCurSceneLinkDataList()->count(), 1);
    EXPECT_EQ(runningSceneId(), -1) << "no scene runs before a link holds";
    tick(game, 1);
    EXPECT_EQ(runningSceneId(), 10);
    EXPECT_EQ(manager->getNextSceneId(), 10);
    tick(game, 5);
    EXPECT_EQ(runningSceneId(), 10) << "the time part needs more than a tenth of a second";
    tick(game, 6);
    EXPECT_EQ(runningSceneId(), 20) << "of two links that hold, the higher priority wins";
    EXPECT_EQ(game->getCurSceneId(), 20);
}

TEST_F(GameFlow, StartingTheProjectRunsTheStartSceneWithTheDebugScreenState)
{
    load("[" + linkJson(1, 1, 3, 0) + "]");
    GameScene* game = startCanvas();
    manager->startProjectData(-1);
    EXPECT_EQ(runningSceneId(), 20);
    EXPECT_EQ(game->getCurSceneId(), 20);
    vexa::DebugDisplayData* display = vexa::DebugManager::getInstance()->getDisplayData();
    ASSERT_NE(display, nullptr);
    auto* background = dynamic_cast<cocos2d::__Dictionary*>(display->getShaderTable()->objectForKey(0));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->count(), 3u) << "one entry per debug screen effect";
    EXPECT_NE(vexa::DebugManager::getInstance()->getCaptureTexture(), nullptr);
    manager->restartScene();
    manager->update(0.0f);
    EXPECT_EQ(runningSceneId(), 20) << "a restart runs the start scene again";
}

TEST_F(GameFlow, AllAndAnyTruthTable)
{
    load("[]");
    rapidjson::Document json;
    using Link = vexa::data::FlowLinkData;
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
    vexa::SceneLinkConditions::State state;
    state.prevSceneId = -1;
    state.hasScene = true;
    state.sceneElapsedSeconds = 1.0f;
    for (const auto& c : cases) {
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
    EXPECT_EQ(LogoScene::logoFile("fr_FR"), "img/logo_en_US.png");
    EXPECT_FLOAT_EQ(LogoScene::fitScale(cocos2d::Size(640, 360), cocos2d::Size(640, 360)), 1.0f);
    EXPECT_FLOAT_EQ(LogoScene::fitScale(cocos2d::Size(1280, 360), cocos2d::Size(640, 360)), 0.5f);
    EXPECT_FLOAT_EQ(LogoScene::fitScale(cocos2d::Size(100, 720), cocos2d::Size(640, 360)), 0.5f);
}
