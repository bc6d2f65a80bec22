// A portal move with a connect slide: display copies of the carried player slide from the old
// screen to their place on the new one, and the carried object appears there afterwards.
#include "SceneTestSupport.h"
#include "../FileContents.h"
#include "../ProjectScreen.h"

#include "GameManager.h"
#include "GameScene.h"
#include "animation/Player.h"
#include "data/MoveSettingData.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "data/TransitionPortalData.h"
#include "gui/GuiManager.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ObjectMovement.h"
#include "object/PortalTouchedData.h"
#include "physics/PhysicsBase.h"
#include "scene/Camera.h"
#include "scene/SceneLayer.h"
#include "scene/ViewportLight.h"
#include "scene/ViewportLightObject.h"
#include "scene/ViewportLightSceneLayer.h"
#include "scene/ViewportLightSprite.h"

#include "2d/CCScene.h"
#include "base/CCAutoreleasePool.h"
#include "base/CCDirector.h"

#include <rapidjson/document.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

// One motion with one frame. Times ending in 300 count 300 to the second, so a frameCount300 of 30
// lasts 0.1 s.
const char* kHeroAnimation = R"([{"id": 1, "name": "Hero", "type": 0, "memo": "",
  "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1}],
  "motionList": [{"id": 1, "name": "Stand", "infiniteLoop": true, "directionList": [{"id": 1, "name": "All",
    "resourceInfoId": 1, "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255}], "timelineInfoList": []}]}]}])";

// A portal's move settings: a 0.1 s pre-move and no sound, music or commands.
const char* kMoveSetting = R"({"preMoveEffect": 7, "preMoveDuration300": 30, "preMoveBgmChangeType": 3, "preMoveBgmFadeout": false,
        "preMoveBgmId": -1, "preMoveBgmLoop": false, "preMoveBgmChangeTiming": 2, "preMovePlaySe": false,
        "preMoveSeId": -1, "postMoveEffect": 7, "postMoveDuration300": 0, "postMoveBgmChangeType": 3,
        "postMoveBgmFadeout": false, "postMoveBgmId": -1, "postMoveBgmLoop": false, "postMoveBgmChangeTiming": 2,
        "postMovePlaySe": false, "postMoveSeId": -1, "postMoveChangeSwitchVariable": false,
        "postMoveSwitchVariableAssignList": [], "postMoveExecuteObjectAction": false, "postMoveObjectActionList": [],
        "preMoveConditionType": 0, "preMoveConditionDuration300": 0, "preMoveSwitchVariableCondition": false,
        "preMoveSwitchVariableConditionList": [], "preMoveInvalidateTouchedPlayer": false,
        "preMoveKeepDisplay": false, "preMoveChangeSwitchVariable": false, "preMoveSwitchVariableAssignList": [],
        "preMoveKeyInput": false, "preMoveOperationKeyId": 0, "preMoveTouchedSwitchVariableCondition": false,
        "preMoveTouchedSwitchVariableConditionList": [], "postMoveShowPlayersInTouchedOrder": false,
        "postMoveShowDuration300": 0})";

// Runs whole frames through the director instead of ticking a scene by hand, because the move
// states advance in GameScene. Derived fixtures change the game by overriding the virtual methods,
// which SetUp calls while it puts the project together; startPortalMove then requests a move and
// framesUntil waits for the states it passes through.
class PortalCarryTest : public SceneTest {
protected:
    // The members of the placed objects' definition beside their id, name and actions.
    virtual std::string objectSettings() const { return R"("animationId": 1, "type": 0)"; }
    virtual const char* animations() const { return kHeroAnimation; }
    virtual const char* actions() const { return R"([{"id": 1, "name": "A", "objCommandList": [], "animMotionId": 1}])"; }
    // Transition portals added to the project before the first scene is built.
    virtual void addPortals() {}
    // The scene the heroes start in, with the given layers.
    virtual std::string firstScene(const std::string& layers) const
    {
        // Two heroes on layer 1, placed as parts 5 and 6, so tests can tell the one carried from
        // the one left behind.
        return sceneJson(1, layers, "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 1, 300, 100) + "]");
    }
    // The scene the heroes may be carried into, with the same layers.
    virtual std::string secondScene(const std::string& layers) const { return sceneJson(2, layers); }
    void SetUp() override
    {
        GameParts game;
        game.animations = animations();
        game.images = R"([{"id": 1, "name": "Hero", "filename": "img/hero.png", "srcFilename": "",
                           "horzDivCount": 1, "vertDivCount": 1}])";
        game.objects = "[" + objectJson(1, actions(), "[]", objectSettings()) + "]";
        const std::string layer = R"("layer1": {"name": "L", "tile": {}}, "layer2": {"name": "M", "tile": {}})";
        game.scenes = "[" + firstScene(layer) + "," + secondScene(layer) + "]";
        loadGame(game);
        // Portals go into the loaded project's data, so this has to follow loadGame, and it has to
        // come before the first scene starts.
        addPortals();
        manager = GameManager::getInstance();
        cocos2d::Director::getInstance()->setAnimationInterval(1.0 / 60.0);
        canvas = manager->createCanvas(0, false);
        ASSERT_NE(canvas, nullptr);
        // The fixture keeps its own reference, so the canvas outlives the director's hold on it
        // until TearDown lets go.
        canvas->retain();
        cocos2d::Director::getInstance()->runWithScene(canvas);
        // No screen flow in these projects: a terminate request starts the first scene.
        manager->setNextSceneId(1);
        manager->setNeedTerminateScene(true);
        ASSERT_GE(framesUntil([this] { return sceneId() == 1; }), 0) << "the first scene starts";
    }
    // The game manager goes first, then the director drops the running scene, and only then is the
    // fixture's reference to the canvas given up. The check covers a SetUp that stopped before
    // there was a canvas. Nothing after the purge may go through manager.
    void TearDown() override
    {
        GameManager::purge();
        cocos2d::Director::getInstance()->reset();
        if (canvas)
            canvas->release();
        canvas = nullptr;
        SceneTest::TearDown();
    }
    // Gives -1 while there is no scene or no data for it, so conditions can be polled through a
    // scene change without meeting null.
    int sceneId() const
    {
        vexa::Scene* scene = manager->getCurrentScene();
        return scene && scene->getSceneData() ? static_cast<int>(scene->getSceneData()->getId()) : -1;
    }
    // Returns how many frames ran before the condition held: 0 if it held already, -1 if it did
    // not hold at any check. The condition is tested before each frame, for i from 0 to limit, so
    // a condition that stays false runs limit + 1 frames; tests use that to let time pass, and a
    // limit of 30 runs 31 frames.
    int framesUntil(const std::function<bool()>& condition, int limit = 300)
    {
        for (int i = 0; i <= limit; ++i) {
            if (condition())
                return i;
            cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
        }
        return -1;
    }
    GameScene* gameScene() const { return static_cast<GameScene*>(manager->getCurrentLayer()); }
    // Looks in the current scene on each call. After a move into scene 2 it gives the object that
    // arrived there, not the one the test started with, and after a move to layer 2 it gives the
    // hero who stayed.
    vexa::Object* hero() const
    {
        return static_cast<vexa::Object*>(
            manager->getCurrentScene()->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    }
    // The hero touched a portal of the effect kind leading to the scene's layer at the appear position.
    void startPortalMove(int kind, int toSceneId, int layerId, const cocos2d::Vec2& appear, int visibleDelay300 = 0,
                         bool both = false)
    {
        // Parsed afresh for each move, so the effect kinds set below do not carry over into the
        // next one.
        rapidjson::Document settings;
        settings.Parse(kMoveSetting);
        vexa::data::MoveSettingData* move = vexa::data::MoveSettingData::create(settings);
        ASSERT_NE(move, nullptr);
        // Both halves of the move get the same kind, replacing the 7 written in the settings.
        move->setPreMoveEffect(kind);
        move->setPostMoveEffect(kind);
        manager->setPortalData(move);
        auto* touched = cocos2d::__Array::create();
        cocos2d::__Array* objects = manager->getCurrentScene()->getSceneLayer(1)->getObjectList();
        // Without both, the first object alone is carried. With it all objects of layer 1 are, in
        // list order, which is also the order in which their delays add up.
        for (ssize_t i = 0; i < (both ? objects->count() : 1); ++i)
            touched->addObject(vexa::PortalTouchedData::create(static_cast<vexa::Object*>(objects->getObjectAtIndex(i)),
                                                               appear, layerId, visibleDelay300));
        manager->setPortalTouchedPlayerList(touched);
        // False for a move within the scene, as from 1 to 1, where the object only changes its
        // layer; true from 1 to 2.
        manager->setNeedSceneChange(toSceneId != sceneId());
        manager->setNextSceneId(toSceneId);
        manager->setNeedPortalMove(true);
    }

    GameManager* manager = nullptr;
    // Retained in SetUp and released in TearDown, unlike manager, which is borrowed.
    cocos2d::Scene* canvas = nullptr;
};

TEST_F(PortalCarryTest, ACopyOfTheCarriedPlayerSlidesToItsPlaceAndEndsUnscaled)
{
    ASSERT_NE(hero()->getPlayer(), nullptr);
    // Noted before the move, to show later that the sliding node is another one.
    vexa::Player* own = hero()->getPlayer();
    startPortalMove(7, 2, 1, cocos2d::Vec2(200, 150));

    GameScene* game = gameScene();
    // The copy already exists at kMovePre, while the old scene is still the current one. The same
    // GameScene runs on through the scene change, so this pointer serves for the whole test.
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePre; }), 0);
    ASSERT_EQ(game->getMoveObjectList()->count(), 1);
    auto* slide = static_cast<GameScene::SlideLinkData*>(game->getMoveObjectList()->getObjectAtIndex(0));
    auto* copy = dynamic_cast<vexa::Player*>(slide->getNode());
    ASSERT_NE(copy, nullptr);
    copy->retain(); // to look at it after the move
    // The move empties its list at the end, and the slide's values are read past that point.
    slide->retain();
    EXPECT_NE(copy, own) << "a copy, not the object's own node";
    EXPECT_EQ(copy->getParent(), game->getMoveObjectParent());
    EXPECT_TRUE(copy->isVisible());
    EXPECT_EQ(slide->getAppearPosition(), cocos2d::Vec2(200, 150));
    EXPECT_EQ(copy->getCurrentActionNo(), 1) << "showing the action's motion";

    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePost; }), 0);
    EXPECT_EQ(sceneId(), 2);
    // 30 / 300 = 0.1 s, the pre-move duration; the post-move duration in the settings is 0.
    EXPECT_FLOAT_EQ(slide->getDuration(), 0.1f);
    // Where the slide will end: the copy's present place plus the whole delta. This is only right
    // before the copy has taken a step.
    const cocos2d::Vec2 end = copy->getPosition() + slide->getMoveDelta();
    const cocos2d::Vec2 endScale = cocos2d::Vec2(copy->getScaleX(), copy->getScaleY()) + slide->getScaleDelta();
    EXPECT_FLOAT_EQ(endScale.x, 1.0f);
    EXPECT_FLOAT_EQ(endScale.y, 1.0f);
    // Unzoomed and unturned, the slide moves the copy by the change of the object's place relative
    // to the camera: from its place on the old screen to its appear position on the new one.
    vexa::Scene* second = manager->getCurrentScene();
    // The appear position is given in scene coordinates and the camera centre in engine ones, so
    // the position is converted before the two are subtracted.
    const cocos2d::Vec2 relative = vexa::Scene::getPositionCocos2dFromScene(cocos2d::Vec2(200, 150), second) -
                                   second->getCamera()->getCameraCenterPos();
    // The copy's position stands on both sides, so what is really compared is the delta: the new
    // place relative to the camera minus the slide's screen offset.
    const cocos2d::Vec2 expected = relative + copy->getPosition() - slide->getScreenOffset();
    EXPECT_NEAR(end.x, expected.x, 0.01f);
    EXPECT_NEAR(end.y, expected.y, 0.01f);

    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
    EXPECT_EQ(game->getMoveObjectList()->count(), 0);
    EXPECT_EQ(copy->getParent(), nullptr) << "the copy leaves with the move";
    // The two references are the test's own retain and that of the slide, which the test also
    // keeps alive.
    EXPECT_EQ(copy->getReferenceCount(), 2u) << "and nothing but this test holds it";
    slide->release();
    copy->release();
    // This is now the object on layer 1 of scene 2.
    EXPECT_EQ(hero()->getPosition(), cocos2d::Vec2(200, 150)) << "the object itself is carried";
}

// The objects the replaced creation hook made, by definition id.
std::vector<int> g_createdObjectIds;

// Records the id and hands every argument on unchanged to the default creation, so objects come
// out as they would without the hook.
vexa::Object* recordCreate(vexa::SceneLayer* layer, int objectId, int actionId, cocos2d::Vec2 position,
                           cocos2d::Vec2 scale, float rotation, int moveDirectionId, int courseScenePartId,
                           int courseStartPointId, int motionId)
{
    g_createdObjectIds.push_back(objectId);
    return vexa::Object::_create(layer, objectId, actionId, position, scale, rotation, moveDirectionId,
                                 courseScenePartId, courseStartPointId, motionId);
}

TEST_F(PortalCarryTest, TheSlidingCopyIsMadeThroughTheReplaceableCreateHook)
{
    // The list is global and would otherwise still hold ids from an earlier run of the test.
    g_createdObjectIds.clear();
    // Set after SetUp has placed the heroes, so their creation is not in the list.
    vexa::Object::setCreate(&recordCreate);
    startPortalMove(7, 2, 1, cocos2d::Vec2(200, 150));
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePre; }), 0);
    ASSERT_EQ(game->getMoveObjectList()->count(), 1) << "the copy made by the hook slides";
    // At kMovePre the object has not yet been carried over, so the copy, of definition 1, is the
    // sole creation recorded.
    EXPECT_EQ(g_createdObjectIds, std::vector<int>({ 1 }));
}

// The heroes start on the last screen of a scene three screens wide, where its fixed camera looks.
class PortalCarryScrolledTest : public PortalCarryTest {
protected:
    std::string firstScene(const std::string& layers) const override
    {
        // The camera's area runs from 1280 to 1920, the third screen. The heroes at 1380 and 1580
        // are 100 and 300 into it, the same places on the screen as in the base fixture.
        const std::string camera = R"({"id": 9, "name": "Camera", "partType": 2, "layerIndex": 0, "othersType": 0,
            "camera": {"x": 1280, "y": 0, "width": 640, "height": 360, "followTargetType": 3,
                       "switchObjectId": -1, "switchId": 0}})";
        return sceneJson(1, layers, "[" + placedJson(5, 1, 1380, 100) + "," + placedJson(6, 1, 1580, 100) + "," + camera + "]",
                         R"("horzScreenCount": 3)");
    }
    // As a member it exists before SetUp runs and until after TearDown.
    ProjectScreen screen;
};

// The copy shows over the hero where the camera looks, and slides to the appear position on the new screen.
TEST_F(PortalCarryScrolledTest, TheCopyOfTheCarriedPlayerSlidesFromWhereTheCameraLooks)
{
    vexa::Scene* first = manager->getCurrentScene();
    // Taken while the first scene is still there, since the conversion needs that scene.
    const cocos2d::Vec2 shown = vexa::Scene::getPositionCocos2dFromScene(hero()->getPosition(), first);
    startPortalMove(7, 2, 1, cocos2d::Vec2(200, 150));
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePre; }), 0);
    // The third screen's centre is 1600 and the second's 960, so 1200 tells a scrolled camera from
    // one that has stayed behind.
    ASSERT_GT(canvas->getDefaultCamera()->getPositionX(), 1200.0f) << "the camera looks at the last screen";
    ASSERT_EQ(game->getMoveObjectList()->count(), 1);
    auto* slide = static_cast<GameScene::SlideLinkData*>(game->getMoveObjectList()->getObjectAtIndex(0));
    slide->retain();
    cocos2d::Node* copy = slide->getNode();
    // The copy is placed relative to its parent, so the parent's position has to be added before
    // comparing with a place in the scene.
    const cocos2d::Vec2 start = game->getMoveObjectParent()->getPosition() + copy->getPosition();
    EXPECT_NEAR(start.x, shown.x, 2.0f);
    EXPECT_NEAR(start.y, shown.y, 2.0f);

    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePost; }), 0);
    // The copy may have taken a step already: what is left of the slide is still ahead of it.
    const cocos2d::Vec2 end = game->getMoveObjectParent()->getPosition() + copy->getPosition() +
                              slide->getMoveDelta() * (game->getMoveObjectDuration() / slide->getDuration());
    // Scene 2 is current by now, so its height is the one used to turn the y.
    const cocos2d::Vec2 appear = vexa::Scene::getPositionCocos2dFromScene(cocos2d::Vec2(200, 150), manager->getCurrentScene());
    // The delta is scaled by the share of time left: with 0.05 s of 0.1 s to go, half of it is
    // added to where the copy is.
    EXPECT_NEAR(end.x, appear.x, 2.0f);
    EXPECT_NEAR(end.y, appear.y, 2.0f);
    slide->release();
}

// A save names, for a player carried into another scene, the scene it was placed in, and writes
// a created object's layer before its instance.
TEST_F(PortalCarryTest, ASavedCarriedPlayerNamesTheSceneItWasFirstCreatedIn)
{
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/tessal-carry-save-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    manager->setSaveFolderPath(std::string(pattern) + "/");
    // The slot number becomes part of the file name: slot 1 is read back from play_1.json below.
    manager->getPlayData()->getCommonVariableData(vexa::data::PlayData::FileSlotId)->setValue(1);
    startPortalMove(11, 2, 1, cocos2d::Vec2(200, 150));
    GameScene* game = gameScene();
    // The state is kMoveNone before the move as well as after it. Waiting for it to change first
    // keeps the next wait from returning at once, before anything has moved.
    ASSERT_GE(framesUntil([game] { return game->getMoveState() != GameScene::kMoveNone; }), 0);
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
    ASSERT_EQ(sceneId(), 2);
    // Gives the save a second kind of object, one made during play, to stand beside the carried
    // one.
    ASSERT_GE(vexa::ObjectAction::execActionObjectCreateForScript(1, 20.0f, 40.0f, 2), 0);
    manager->saveData();

    rapidjson::Document save;
    save.Parse(test_support::readFile(std::string(pattern) + "/play_1.json").c_str());
    ASSERT_FALSE(save.HasParseError());
    const rapidjson::Value& players = save["playerDataList"];
    ASSERT_TRUE(players.IsObject());
    int carried = 0, madeHere = 0;
    for (const auto& member : players.GetObject()) {
        const rapidjson::Value& entry = member.value;
        // Part 5 is the hero placed in scene 1. The object made during play has some other value
        // here.
        if (entry["scenePartsId"].GetInt() == 5) {
            ++carried;
            EXPECT_EQ(entry["sceneId"].GetInt(), 1) << "the scene it was placed in";
        } else {
            ++madeHere;
            EXPECT_EQ(entry["sceneId"].GetInt(), 2) << "made during play in the scene it is in";
        }
        // rapidjson keeps members in the order they were written, so an index checks the writer's
        // order and not just that the name is there.
        const auto names = entry.MemberBegin();
        EXPECT_STREQ(names[1].name.GetString(), "instanceId");
        EXPECT_STREQ(names[2].name.GetString(), "layerId");
    }
    EXPECT_EQ(carried, 1);
    EXPECT_EQ(madeHere, 1);
    const rapidjson::Value& created = save["initObjDataList"];
    ASSERT_TRUE(created.IsArray());
    ASSERT_FALSE(created.Empty());
    const std::vector<std::string> order = {"id", "layerId", "instanceId", "px", "py", "sceneId", "scenePartsId",
                                            "playData"};
    std::vector<std::string> names;
    for (const auto& member : created[0].GetObject())
        names.emplace_back(member.name.GetString());
    // Compares the whole list: a missing, extra or moved member fails alike.
    EXPECT_EQ(names, order);
    std::system(("rm -rf '" + std::string(pattern) + "'").c_str());
}

// Stretched to twice its height, the hero arrives stretched: drawn so and sized so from its first
// tick, its own scale variables agreeing.
TEST_F(PortalCarryTest, AnObjectArrivingThroughAPortalKeepsAScaleThatDiffersBetweenItsAxes)
{
    vexa::Object* source = hero();
    source->setScale(cocos2d::Vec2(1.0f, 2.0f));
    // With a limit of 1 this runs two frames, in which the object's update brings its variables
    // into line with the new scale.
    framesUntil([] { return false; }, 1);
    // The variable counts in percent: a scale of 2.0 reads 200.
    ASSERT_DOUBLE_EQ(source->getVariableValue(vexa::Object::kVariableScalingY), 200.0) << "its variable follows";
    // Asks layer 2 directly, with no move state and no frame in between, so what is checked below
    // holds from the moment of arrival.
    vexa::Object* arrived = manager->getCurrentScene()->getSceneLayer(2)->addOtherSceneObject(source, cocos2d::Vec2(64, 80));
    ASSERT_NE(arrived, nullptr);
    EXPECT_FLOAT_EQ(arrived->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(arrived->getScaleY(), 2.0f) << "the object's own scale";
    ASSERT_NE(arrived->getPlayer(), nullptr);
    // The drawn node has a scale of its own beside the object's, so both are checked.
    EXPECT_FLOAT_EQ(arrived->getPlayer()->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(arrived->getPlayer()->getScaleY(), 2.0f) << "drawn twice as high";
    EXPECT_DOUBLE_EQ(arrived->getVariableValue(vexa::Object::kVariableScalingY), 200.0);
}

TEST_F(PortalCarryTest, AMoveWithinTheSceneChangesTheObjectsLayer)
{
    // A move within a scene takes the object itself along, so this pointer can be compared with
    // what layer 2 holds afterwards.
    vexa::Object* carried = hero();
    startPortalMove(11, 1, 2, cocos2d::Vec2(64, 80));
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() != GameScene::kMoveNone; }), 0);
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
    vexa::Scene* scene = manager->getCurrentScene();
    EXPECT_EQ(scene->getSceneLayer(1)->getObjectList()->count(), 1) << "only the hero went";
    ASSERT_EQ(scene->getSceneLayer(2)->getObjectList()->count(), 1);
    EXPECT_EQ(scene->getSceneLayer(2)->getObjectList()->getObjectAtIndex(0), carried) << "the same object";
    EXPECT_EQ(carried->getParent(), scene->getSceneLayer(2));
    EXPECT_EQ(carried->getLayerId(), 2);
    // Layer n has the bit n - 1: 1 << 1 = 2.
    EXPECT_EQ(carried->getPhyiscBitMask(), 2) << "the physics category of layer 2";
    EXPECT_EQ(carried->getPosition(), cocos2d::Vec2(64, 80));
    EXPECT_EQ(game->getMoveObjectList()->count(), 0) << "no slide without a connect kind";
}

TEST_F(PortalCarryTest, CarriedObjectsAppearOneAfterAnotherByTheirDelay)
{
    cocos2d::__Array* objects = manager->getCurrentScene()->getSceneLayer(1)->getObjectList();
    ASSERT_EQ(objects->count(), 2);
    auto* first = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
    auto* second = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
    startPortalMove(11, 1, 2, cocos2d::Vec2(64, 80), 30, true); // 0.1 s apart
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() != GameScene::kMoveNone; }), 0);
    // Both heroes are visible before the move. Without waiting for the first to vanish, the next
    // wait would end at frame 0.
    ASSERT_GE(framesUntil([first] { return !first->isVisible(); }), 0) << "hidden while carried";
    const int firstShows = framesUntil([first] { return first->isVisible(); });
    ASSERT_GE(firstShows, 0);
    // Read in the very frame in which the first one shows.
    EXPECT_FALSE(second->isVisible());
    const int secondShows = framesUntil([second] { return second->isVisible(); });
    ASSERT_GE(secondShows, 0);
    // 30 / 300 s is 0.1 s, or 6 frames at 60 a second. The count starts from the frame in which
    // the first one appeared, and one frame either way is left for rounding.
    EXPECT_NEAR(secondShows, 6, 1) << "the second appears a delay after the first";
}

// A portal naming a layer the scene lacks leaves that player as it is; the others are placed and
// counted as if it had not touched.
TEST_F(PortalCarryTest, AnEntryWhoseLayerTheSceneLacksIsSkipped)
{
    vexa::SceneLayer* start = manager->getCurrentScene()->getSceneLayer(1);
    ASSERT_EQ(start->getObjectList()->count(), 2);
    auto* stays = static_cast<vexa::Object*>(start->getObjectList()->getObjectAtIndex(0));
    auto* goes = static_cast<vexa::Object*>(start->getObjectList()->getObjectAtIndex(1));
    const cocos2d::Vec2 place = stays->getPosition();
    startPortalMove(11, 1, 2, cocos2d::Vec2(64, 80), 30, true); // 0.1 s for each one placed before
    auto* missing = static_cast<vexa::PortalTouchedData*>(manager->getPortalTouchedPlayerList()->getObjectAtIndex(0));
    // The scene has layers 1 and 2 only. The entry is changed after the move was requested but
    // before a frame has run.
    missing->setsceneLayerId(7);
    bool hidden = false;
    // Wraps a wait so that every check also looks at the hero who stays, and remembers if he was
    // ever hidden or disabled. A look at the end alone would miss a state that lasted a few
    // frames.
    const auto watch = [&](const std::function<bool()>& until) {
        return framesUntil([&] {
            hidden = hidden || !stays->isVisible() || stays->getDisabled();
            return until();
        });
    };
    GameScene* game = gameScene();
    ASSERT_GE(watch([goes] { return !goes->isVisible(); }), 0) << "the other is carried";
    // Counting the skipped player would add another 0.1 s and make this about 12 frames.
    EXPECT_NEAR(watch([goes] { return goes->isVisible(); }), 6, 1) << "the other is the first placed";
    ASSERT_GE(watch([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
    EXPECT_FALSE(hidden) << "the skipped player is never hidden or disabled";
    EXPECT_EQ(stays->getSceneLayer(), start);
    EXPECT_EQ(stays->getPosition(), place) << "nor moved";
    // Marking him as warped would say he had arrived through a portal, though he was not moved.
    EXPECT_FALSE(stays->getIsPortalWarped());
    EXPECT_EQ(goes->getSceneLayer(), manager->getCurrentScene()->getSceneLayer(2));
    EXPECT_EQ(goes->getPosition(), cocos2d::Vec2(64, 80));
}

// Once the carried players are placed the touched list is let go: the connect slide, a restart
// and a stop of the game do without it.
TEST_F(PortalCarryTest, TheTouchedListIsLetGoOnceThePlayersArePlaced)
{
    startPortalMove(7, 2, 1, cocos2d::Vec2(200, 150));
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePre; }), 0);
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePost; }), 0);
    // The list is gone as soon as kMovePost is reached, while the copy is still sliding, so the
    // slide must live on what it holds itself.
    EXPECT_EQ(manager->getPortalTouchedPlayerList(), nullptr);
    ASSERT_EQ(game->getMoveObjectList()->count(), 1);
    auto* slide = static_cast<GameScene::SlideLinkData*>(game->getMoveObjectList()->getObjectAtIndex(0));
    EXPECT_FLOAT_EQ(slide->getDuration(), 0.1f) << "the copy slides all the same";
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
    EXPECT_EQ(hero()->getPosition(), cocos2d::Vec2(200, 150));
    // Restart and stop both come after a finished move, and neither may expect the touched list to
    // be there.
    manager->restartProjectData();
    EXPECT_NE(manager->getCurrentScene(), nullptr) << "a scene is built again";
    manager->stopProjectData();
    EXPECT_EQ(manager->getCurrentScene(), nullptr);
    EXPECT_EQ(manager->getPortalTouchedPlayerList(), nullptr);
}

// The placed objects show a gauge above them.
class PortalCarryGaugeTest : public PortalCarryTest {
protected:
    std::string objectSettings() const override
    {
        return R"("animationId": 1, "type": 0, "additionalDisplayList": [{"id": 1, "showText": false, "textId": -1,
            "textColorR": 255, "textColorG": 255, "textColorB": 255, "textColorA": 255, "paramDisplayType": 1,
            "variableObjectId": -2, "variableId": 1, "useParentVariable": false, "paramTextColorR": 255,
            "paramTextColorG": 0, "paramTextColorB": 0, "paramTextColorA": 255, "paramTextFontId": -1,
            "paramGaugeColorR": 0, "paramGaugeColorG": 255, "paramGaugeColorB": 0, "paramGaugeColorA": 255,
            "paramGaugeBgColorR": 0, "paramGaugeBgColorG": 0, "paramGaugeBgColorB": 0, "paramGaugeBgColorA": 255,
            "adjustX": 0, "adjustY": -20, "scaleX": 100, "scaleY": 100, "rotation": 0, "hide": false}])";
    }
};

// The sliding copy is a picture only: the GUI never holds its displays, which would outlive it.
TEST_F(PortalCarryGaugeTest, TheSlidingCopyOfAnObjectWithAGaugeAddsNoDisplay)
{
    // The array is kept and counted again during and after the move, so any display added on the
    // way would show in it.
    cocos2d::__Array* displays = GuiManager::getInstance()->getGuiList();
    const ssize_t shown = displays->count();
    ASSERT_EQ(shown, 2) << "a gauge for each placed object";
    startPortalMove(7, 1, 2, cocos2d::Vec2(200, 150));
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePre; }), 0);
    ASSERT_EQ(game->getMoveObjectList()->count(), 1) << "a copy slides";
    // A copy built with its displays would make this 3.
    EXPECT_EQ(displays->count(), shown);
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0)
        << "the GUI updates through the move without meeting a freed copy";
    // The hero keeps its own gauge, being the same object on another layer, so the count neither
    // grows nor shrinks.
    EXPECT_EQ(displays->count(), shown);
}

// The heroes run (motion 2) in action 1; action 2 names no motion of its own and goes on with the
// one shown.
class PortalCarryMotionTest : public PortalCarryTest {
protected:
    // The run is motion 2, so that a fall back to the first motion, 1, can be told from a motion
    // that was kept.
    const char* animations() const override
    {
        return R"([{"id": 1, "name": "Hero", "type": 0, "memo": "",
          "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1}],
          "motionList": [
            {"id": 1, "name": "Stand", "infiniteLoop": true, "directionList": [{"id": 1, "name": "All",
              "resourceInfoId": 1, "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255}], "timelineInfoList": []}]},
            {"id": 2, "name": "Run", "infiniteLoop": true, "directionList": [{"id": 1, "name": "All",
              "resourceInfoId": 1, "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255}], "timelineInfoList": []}]}]}])";
    }
    // Action 2 has the motion -1 and takeOverMotion, so the number to show cannot be read from the
    // action: it has to come from what the object is showing.
    const char* actions() const override
    {
        return R"([{"id": 1, "name": "Run", "objCommandList": [], "animMotionId": 2},
                   {"id": 2, "name": "Leap", "objCommandList": [], "animMotionId": -1, "takeOverMotion": true}])";
    }
    // The hero leaps on in the run's motion, rising.
    vexa::Object* leapingHero()
    {
        // Switches to action 2 first, and then gives the jump state and the rise of 5.5 that the
        // arrival is compared with.
        vexa::Object* leaping = hero();
        leaping->setup(2, -1, -1, false);
        leaping->setJumping(true);
        leaping->getObjectMovement()->setVertVelocity(cocos2d::Vec2(0.0f, 5.5f));
        return leaping;
    }
};

TEST_F(PortalCarryMotionTest, AnObjectArrivingThroughAPortalKeepsItsMotionItsRiseAndItsJump)
{
    vexa::Object* source = leapingHero();
    ASSERT_NE(source->getPlayer(), nullptr);
    // The starting condition: unless the leap kept motion 2 here, finding 2 on arrival would prove
    // nothing.
    ASSERT_EQ(source->getPlayer()->getCurrentActionNo(), 2) << "the leap shows the run's motion";
    vexa::Object* arrived = manager->getCurrentScene()->getSceneLayer(2)->addOtherSceneObject(source, cocos2d::Vec2(64, 80));
    ASSERT_NE(arrived, nullptr);
    EXPECT_EQ(arrived->getCurrentObjectAction()->getId(), 2);
    ASSERT_NE(arrived->getPlayer(), nullptr) << "its action names no motion: it shows the one it showed";
    EXPECT_EQ(arrived->getPlayer()->getCurrentActionNo(), 2);
    // The rise and the jump belong together: one without the other would leave the object rising
    // while not jumping, or the reverse.
    EXPECT_EQ(arrived->getObjectMovement()->getVertVelocity(), cocos2d::Vec2(0.0f, 5.5f));
    EXPECT_TRUE(arrived->getJumping());
}

TEST_F(PortalCarryMotionTest, TheSlidingCopyShowsTheMotionTheObjectShows)
{
    leapingHero();
    startPortalMove(7, 2, 1, cocos2d::Vec2(200, 150));
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePre; }), 0);
    ASSERT_EQ(game->getMoveObjectList()->count(), 1) << "a copy to slide";
    auto* copy = dynamic_cast<vexa::Player*>(
        static_cast<GameScene::SlideLinkData*>(game->getMoveObjectList()->getObjectAtIndex(0))->getNode());
    ASSERT_NE(copy, nullptr);
    // The copy is made from an action that names no motion, so the object's shown motion has to be
    // handed to it.
    EXPECT_EQ(copy->getCurrentActionNo(), 2);
}

// The carried object has a body in the physics world and a physics part joined to it.
class PortalCarryPhysicsTest : public PortalCarryTest {
protected:
    std::string objectSettings() const override
    {
        return R"("animationId": 1, "type": 0, "physicsSettingFlag": true, "physicsSetting": {"physicsAffected": false,
                  "affectPhysics": true, "followConnectedPhysics": false, "templateId": 0, "density": 1, "mass": 1,
                  "friction": 0.5, "repulsion": 0.2, "nonCollisionGroup": []})";
    }
};

TEST_F(PortalCarryPhysicsTest, ThePhysicsPartsMoveWithTheBody)
{
    vexa::Object* carried = hero();
    cocos2d::Node* body = carried->getphysicsNode();
    ASSERT_NE(body, nullptr);
    cocos2d::__Array* parts = carried->getPhysicsPartsList();
    ASSERT_NE(parts, nullptr);
    auto* part = vexa::PhysicsBase::create();
    // Different offsets on the two axes, so a shift lost or swapped on either one shows.
    part->setPosition(body->getPosition() + cocos2d::Vec2(12, -7));
    // The object's list alone holds this part; it is not added to a layer. What moves it is
    // therefore the object's own handling of its parts.
    parts->addObject(part);
    // Taken from the stored positions instead of written as numbers, since it is compared exactly
    // after the move.
    const cocos2d::Vec2 apart = part->getPosition() - body->getPosition();

    startPortalMove(11, 1, 2, cocos2d::Vec2(64, 80));
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() != GameScene::kMoveNone; }), 0);
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
    vexa::Scene* scene = manager->getCurrentScene();
    // The body must not be made anew on the other layer, because the parts are joined to this one.
    ASSERT_EQ(carried->getphysicsNode(), body) << "the same body goes along";
    // The object keeps scene coordinates and the body engine ones, so the appear position is
    // converted before it is compared with the body.
    const cocos2d::Vec2 appear = vexa::Scene::getPositionCocos2dFromScene(cocos2d::Vec2(64, 80), scene);
    EXPECT_EQ(body->getPosition(), appear) << "the body is where the object appears";
    EXPECT_EQ(part->getPosition() - body->getPosition(), apart) << "the part keeps its place beside the body";
    EXPECT_EQ(carried->getPhyiscBitMask(), 2) << "in the physics category of the new layer";
}

// The placed heroes carry a light.
class PortalCarryLightTest : public PortalCarryTest {
protected:
    // The light's id, 4, is the one its sprite is looked up by below.
    std::string objectSettings() const override
    {
        return R"("animationId": 1, "type": 0, "viewportLightSettingFlag": true, "viewportLightSettingList": [
            {"id": 4, "viewport": false, "objectSwitch": true, "objectSwitchId": -1, "angleRange": 360,
             "radius": 80, "scaleX": 100, "scaleY": 100, "rotation": 0, "positionType": 0}])";
    }
    // Goes through the current scene on each call, so after a move into scene 2 it gives that
    // scene's lights.
    vexa::ViewportLightSceneLayer* lights(int layerId) const
    {
        return manager->getCurrentScene()->getViewportLight()->getViewportLightSceneLayer(layerId);
    }
};

TEST_F(PortalCarryLightTest, ACarriedObjectKeepsItsLightOnTheLayerItArrivesOn)
{
    struct Case {
        const char* name;
        int toScene;
    };
    // The order matters: a move within scene 1 leaves the second hero on layer 1 for the next
    // round. Going to scene 2 first would leave layer 1 of the then current scene with nobody to
    // carry.
    for (const Case& c : {Case{"into the same scene", 1}, Case{"into another scene", 2}}) {
        SCOPED_TRACE(c.name);
        // The first case carries one hero; the second carries the other, still on layer 1.
        startPortalMove(11, c.toScene, 2, cocos2d::Vec2(64, 80));
        GameScene* game = gameScene();
        ASSERT_GE(framesUntil([game] { return game->getMoveState() != GameScene::kMoveNone; }), 0);
        ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
        ASSERT_EQ(sceneId(), c.toScene);
        cocos2d::__Array* arrived = manager->getCurrentScene()->getSceneLayer(2)->getObjectList();
        // One in both rounds: the second hero arrives in scene 2, whose layer 2 was empty, and not
        // beside the first.
        ASSERT_EQ(arrived->count(), 1);
        auto* carried = static_cast<vexa::Object*>(arrived->getObjectAtIndex(0));
        ASSERT_NE(lights(2), nullptr);
        EXPECT_NE(lights(2)->getViewportLightObject(carried), nullptr) << "lit where it arrived";
        EXPECT_EQ(lights(1)->getViewportLightObject(carried), nullptr) << "and no longer where it left";
    }
}

TEST_F(PortalCarryLightTest, ALightsColourStartsWhiteAndMovesWithTheFrames)
{
    vexa::ViewportLightObject* entry = lights(1)->getViewportLightObject(hero());
    ASSERT_NE(entry, nullptr);
    vexa::ViewportLightSprite* sprite = entry->getViewportLightSprite(4);
    ASSERT_NE(sprite, nullptr);
    vexa::TimerColor* colour = sprite->getIntensityColor();
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getValue(), cocos2d::Color3B::WHITE);
    // Starts a change to black that takes one second. Three updates of 0.25 s cover 0.75 s of it,
    // so the colour has to lie strictly between the two ends.
    colour->setValue(cocos2d::Color3B::BLACK, 1.0f);
    for (int frame = 0; frame < 3; ++frame)
        entry->update(0.25f);
    EXPECT_LT(colour->getValue().r, 255) << "on its way to black";
    EXPECT_GT(colour->getValue().r, 0);
}

TEST_F(PortalCarryLightTest, ALitObjectHasOneSetOfLightSpritesThatGoesWithIt)
{
    vexa::SceneLayer* layer = manager->getCurrentScene()->getSceneLayer(1);
    // Light sprites are children of the layer, not of the object, so they are found by type and by
    // the object they name. Children of other types fail the cast and count as 0.
    auto spritesOf = [layer](vexa::Object* object) {
        int count = 0;
        for (cocos2d::Node* child : layer->getChildren()) {
            auto* sprite = dynamic_cast<vexa::ViewportLightSprite*>(child);
            count += sprite && sprite->getObject() == object ? 1 : 0;
        }
        return count;
    };
    vexa::Object* lit = hero();
    // Lights set up twice for one object, on building and again on showing, would give 2.
    EXPECT_EQ(spritesOf(lit), 1) << "one setting, one sprite, although the scene was built and then shown";
    // Keeps the object alive past its removal, so that its reference count can still be read.
    lit->retain();
    lit->removeSelf(false, false);
    // One frame lets the removal finish and the references waiting in the autorelease pool go.
    cocos2d::Director::getInstance()->mainLoop(1.0f / 60.0f);
    EXPECT_EQ(spritesOf(lit), 0) << "its light leaves the layer with it";
    // A light sprite or light entry that still held the object would show here as a higher count.
    EXPECT_EQ(lit->getReferenceCount(), 1u) << "and nothing but this test holds it";
    lit->release();
}

} // namespace

namespace {

// The hero with a wall area, so that it can touch portals.
const char* kWalledAnimation = R"([{"id": 1, "name": "Hero", "type": 0, "memo": "",
  "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1}],
  "motionList": [{"id": 1, "name": "Stand", "infiniteLoop": true, "directionList": [{"id": 1, "name": "All",
    "resourceInfoId": 1, "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255}],
    "timelineInfoList": [{"id": 1, "name": "Wall", "timelineType": 0, "areaList": [{"frame": 0, "x": 0, "y": 0,
      "width": 16, "height": 16, "valid": true, "interpType": 0, "backside": false}]}]}]}]}])";

// A square area whose x and y are its top left corner in the scene. The layer index counts from
// zero: 0 is layer 1 and 1 is layer 2.
std::string portalAreaJson(int x, int y, int size, int layerIndex, int sceneId = 1)
{
    return "{\"x\": " + std::to_string(x) + ", \"y\": " + std::to_string(y) + ", \"width\": " + std::to_string(size) +
           ", \"height\": " + std::to_string(size) + ", \"sceneId\": " + std::to_string(sceneId) +
           ", \"layerIndex\": " + std::to_string(layerIndex) +
           ", \"keepHorzPosition\": false, \"keepVertPosition\": false, "
           "\"rePortalDirectionBit\": 0}";
}

// A door from around the first hero's place on layer 1 to a 64 x 64 area at (400, 200) of layer 2.
class PortalDoorTest : public PortalCarryTest {
protected:
    std::string objectSettings() const override { return R"("animationId": 1, "type": 0, "operatable": true)"; }
    const char* animations() const override { return kWalledAnimation; }
    // The scene of the door's other end.
    virtual int farSceneId() const { return 1; }
    // The door's ends: where the hero stands, and where it leads.
    virtual std::string nearEnd() const { return portalAreaJson(50, 50, 100, 0); }
    // Index 1 is layer 2, so the door changes the layer even when both ends lie in the same scene.
    virtual std::string farEnd() const { return portalAreaJson(400, 200, 64, 1, farSceneId()); }
    // The move through the door, either way.
    virtual std::string moveSetting() const { return kMoveSetting; }
    // Runs from SetUp between loading the project and starting the first scene, so the door is
    // there from the first frame on. Each end has its own entry in the three lists, in the same
    // order.
    void addPortals() override
    {
        const std::string json = "{\"id\": 1, \"name\": \"Door\", \"folder\": false, "
                                 "\"reverseMoveSettingSame\": false, \"areaSettingList\": [" + nearEnd() + "," +
                                 farEnd() + "], \"movableList\": [true, true], \"moveSettingList\": [" +
                                 moveSetting() + "," + moveSetting() + "]}";
        rapidjson::Document document;
        document.Parse(json.c_str());
        vexa::data::TransitionPortalData* door = vexa::data::TransitionPortalData::create(document);
        ASSERT_NE(door, nullptr);
        GameManager::getInstance()->getProjectData()->getTransitionPortalList()->addObject(door);
    }
};

} // namespace

TEST_F(PortalDoorTest, PlayersStandingInADoorArriveAtItsOtherEndAndStayThere)
{
    vexa::Object* first = hero();
    // No move is requested by the test: the near end covers 50 to 150 on both axes, and the hero
    // at (100, 100) stands in it. The other one, at x 300, is outside and is taken along.
    ASSERT_GE(framesUntil([this] { return manager->getCurrentScene()->getSceneLayer(2)->getObjectList()->count() == 2; }), 0)
        << "the door takes both players to layer 2";
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
    EXPECT_EQ(first->getSceneLayer(), manager->getCurrentScene()->getSceneLayer(2));
    // 400 + 64 / 2 = 432 and 200 + 64 / 2 = 232. Both players get this same place.
    EXPECT_EQ(first->getPosition(), cocos2d::Vec2(432, 232)) << "the centre of the other end";
    EXPECT_TRUE(first->getIsPortalWarped());
    // 31 frames, about half a second, during which the player stands in the far end, an area that
    // could itself start a move back.
    framesUntil([] { return false; }, 30);
    EXPECT_EQ(first->getSceneLayer(), manager->getCurrentScene()->getSceneLayer(2))
        << "standing on the arrival door does not send it back";
    EXPECT_EQ(first->getPortalWarpedName(), "potal_1_2_0");
    EXPECT_FALSE(manager->getIsPortalMoving());
}

namespace {

// The same door, its other end on layer 2 of the second scene.
class PortalDoorToSceneTest : public PortalDoorTest {
protected:
    int farSceneId() const override { return 2; }
    // Follows the current scene, so it only means the far side once the change to scene 2 has
    // happened.
    cocos2d::__Array* arrivals() const { return manager->getCurrentScene()->getSceneLayer(2)->getObjectList(); }
};

} // namespace

TEST_F(PortalDoorToSceneTest, PlayersStandingInADoorArriveInTheOtherSceneAndStayThere)
{
    ASSERT_GE(framesUntil([this] { return sceneId() == 2; }), 0) << "the door leads to the second scene";
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
    // Both heroes go though one stands in the door, and the second scene places no objects of its
    // own that could blur the count.
    ASSERT_EQ(arrivals()->count(), 2) << "both players arrive on layer 2, and only they";
    EXPECT_EQ(manager->getCurrentScene()->getSceneLayer(1)->getObjectList()->count(), 0);
    for (ssize_t i = 0; i < 2; ++i) {
        auto* player = static_cast<vexa::Object*>(arrivals()->getObjectAtIndex(i));
        EXPECT_EQ(player->getPosition(), cocos2d::Vec2(432, 232)) << "the centre of the other end";
        EXPECT_TRUE(player->getIsPortalWarped());
        EXPECT_TRUE(player->isVisible());
    }
    framesUntil([] { return false; }, 30);
    EXPECT_EQ(sceneId(), 2) << "standing on the arrival door does not send them back";
    // Counted and fetched again after the wait: had the door sent them back, the current scene
    // would be another one.
    ASSERT_EQ(arrivals()->count(), 2);
    auto* first = static_cast<vexa::Object*>(arrivals()->getObjectAtIndex(0));
    EXPECT_EQ(first->getPosition(), cocos2d::Vec2(432, 232));
    // The same name as in the test above but for the first number, which follows the far end's
    // scene. The spelling is part of the value.
    EXPECT_EQ(first->getPortalWarpedName(), "potal_2_2_0");
    EXPECT_FALSE(manager->getIsPortalMoving());
}

namespace {

// Scenes side by side joined by a door that slides the screen sideways (kind 9), each with a
// camera that follows the player: the first scene two screens high, the second as many as the
// parameter says. The hero stands in the door's near end on the first scene's upper screen; its
// far end lies on the second scene's lowest screen, 188 above the scene's foot in engine coordinates.
class PortalSideSlideTest : public PortalDoorTest, public ::testing::WithParamInterface<int> {
protected:
    static std::string followingCamera()
    {
        return R"({"id": 9, "name": "Camera", "partType": 2, "layerIndex": 0, "othersType": 0,
            "camera": {"x": 0, "y": 0, "width": 640, "height": 360, "followTargetType": 0,
                       "switchObjectId": -1, "switchId": 0}})";
    }
    std::string firstScene(const std::string& layers) const override
    {
        // The scene is 720 high and the hero stands at y 190, on the upper screen, which is 720 -
        // 190 = 530 in engine coordinates.
        return sceneJson(1, layers, "[" + placedJson(5, 1, 100, 190) + "," + followingCamera() + "]",
                         R"("vertScreenCount": 2)");
    }
    std::string secondScene(const std::string& layers) const override
    {
        return sceneJson(2, layers, "[" + followingCamera() + "]", "\"vertScreenCount\": " + std::to_string(GetParam()));
    }
    // Runs from 50 to 150 across and from 140 to 240 down, so the hero at (100, 190) stands in its
    // centre.
    std::string nearEnd() const override { return portalAreaJson(50, 140, 100, 0); }
    // With two screens the area starts at 720 - 220 = 500 and its centre is 532, which is 720 -
    // 532 = 188 above the foot. With three it is 860, 892 and again 188, so the test needs a
    // single number for both heights.
    std::string farEnd() const override { return portalAreaJson(400, 360 * GetParam() - 220, 64, 1, 2); }
    std::string moveSetting() const override
    {
        // Works on a copy, so the shared settings stay as they are. The search needs the exact
        // text: were it not found, replace would throw. The post-move effect keeps its 7.
        std::string setting = kMoveSetting;
        const std::string kind = "\"preMoveEffect\": 7";
        return setting.replace(setting.find(kind), kind.size(), "\"preMoveEffect\": 9");
    }
};

} // namespace

// The far end shows at the height on the screen where the near end showed; the camera then stays
// on the hero who arrived there.
TEST_P(PortalSideSlideTest, TheNewCameraShowsTheFarEndWhereTheNearEndWasShown)
{
    GameScene* game = gameScene();
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePre; }), 0)
        << "the hero stands in the door";
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMovePost; }), 0);
    ASSERT_EQ(sceneId(), 2);
    // How far the near end's centre, at 530, lay above the old camera's centre. It is 0 for a
    // camera at 530 and -10 for one at 540, the highest centre that stays within the scene.
    const float nearEndOnScreen = (720.0f - 190.0f) - game->getPreSceneCameraPos().y;
    vexa::Camera* camera = manager->getCurrentScene()->getCamera();
    // Read as soon as kMovePost begins, before the camera follows the hero again.
    const float linedUp = camera->getCameraCenterPos().y;
    // For an old offset of 0 the new camera has to be at 188, and for -10 at 198, whatever the
    // height of the second scene.
    EXPECT_NEAR(188.0f - linedUp, nearEndOnScreen, 1.0f) << "the far end shows where the near end showed";
    ASSERT_GE(framesUntil([game] { return game->getMoveState() == GameScene::kMoveNone; }), 0);
    framesUntil([] { return false; }, 30);
    // The camera may still settle a little in these 31 frames. A jump to another screen would be
    // hundreds of units, far past the 24 allowed.
    EXPECT_NEAR(camera->getCameraCenterPos().y, linedUp, 24.0f) << "no jump once the camera follows again";
}

// A second scene as high as the first, and one a screen higher.
INSTANTIATE_TEST_SUITE_P(SecondSceneScreensHigh, PortalSideSlideTest, ::testing::Values(2, 3));
