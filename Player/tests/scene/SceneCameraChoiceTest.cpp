/*
 * Tests which camera part a scene chooses and where the camera then looks. The choice test flips
 * common switches between calls to checkChangeCamera and reads the current part. The view tests
 * place two players under a camera part that must show them all, call updateCamera and read the
 * target position and the zoom. Game data is written as JSON text, loaded with loadGame and only
 * then turned into a scene by buildScene, so that order has to be kept.
 */
#include "SceneTestSupport.h"

#include "GameManager.h"
#include "data/PlayObjectData.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "input/InputManager.h"
#include "object/Object.h"
#include "scene/CameraObject.h"
#include "scene/SceneLayer.h"

#include <string>

using namespace scenetest;

namespace {

// A camera part switched by common switch switchId (below 0: always on), showing a fixed point.
std::string cameraPart(int id, int switchObjectId, int switchId, int x)
{
    return "{\"id\": " + std::to_string(id) + ", \"name\": \"Camera\", \"partType\": 2, \"layerIndex\": 0, "
           "\"othersType\": 0, \"camera\": {\"x\": " + std::to_string(x) +
           ", \"y\": 0, \"width\": 640, \"height\": 360, \"followTargetType\": 3, \"switchObjectId\": " +
           std::to_string(switchObjectId) + ", \"switchId\": " + std::to_string(switchId) + "}}";
}

// Builds a fresh scene with three camera parts for a test. Both switches start off, so a test
// begins with only the always-on part switched on.
class SceneCameraChoiceTest : public SceneTest {
protected:
    void SetUp() override
    {
        GameParts game;
        game.switches = R"([{"id": 1, "name": "A", "initialValue": false}, {"id": 2, "name": "B", "initialValue": false}])";
        // Part 7 has switch object -1 and is always on, while parts 3 and 9 follow common switches
        // 1 and 2 through switch object 0. The list order 7, 3, 9 differs from the id order, so
        // choosing by id and choosing by place in the list give different answers.
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                      "[" + cameraPart(7, -1, 0, 0) + "," + cameraPart(3, 0, 1, 100) + "," +
                                          cameraPart(9, 0, 2, 200) + "]") +
                      "]";
        loadGame(game);
        scene = buildScene(1);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the body can use the
        // scene without checking it again.
        ASSERT_NE(scene, nullptr);
    }
    // Changes only the stored value. The scene takes notice at the next checkChangeCamera, which
    // lets a test turn on several switches as if in one tick.
    void setSwitch(int id, bool value)
    {
        GameManager::getInstance()->getPlayData()->getCommonSwitchData(id)->setValue(value);
    }

    vexa::Scene* scene = nullptr;
};

} // namespace

TEST_F(SceneCameraChoiceTest, StartsWithTheSmallestIdAndMovesToTheLastSwitchedOn)
{
    ASSERT_NE(scene->getCurrentCameraObject(), nullptr);
    // The first choice goes by id alone: part 3 wins although its switch is off and part 7 stands
    // before it in the list.
    EXPECT_EQ(scene->getCurrentCameraObject()->getId(), 3);
    // The current part's switch is off while part 7 is always on: part 7 takes over.
    EXPECT_TRUE(scene->checkChangeCamera());
    EXPECT_EQ(scene->getCurrentCameraObject()->getId(), 7);
    // The return value tells whether the part changed, so a second call with the same switches
    // gives false.
    EXPECT_FALSE(scene->checkChangeCamera());
    // Both switches turn on in one tick: the later part in the list wins.
    setSwitch(1, true);
    setSwitch(2, true);
    EXPECT_TRUE(scene->checkChangeCamera());
    EXPECT_EQ(scene->getCurrentCameraObject()->getId(), 9);
}

namespace {

// Two operatable players in a scene three screens wide, seen by a fixed camera part that keeps
// every player in view by scrolling and, when asked, by zooming.
GameParts twoPlayerGame(bool scale, double secondX)
{
    GameParts game;
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", R"("type": 0, "operatable": true)") + "]";
    const std::string camera =
        std::string("{\"id\": 2, \"name\": \"Camera\", \"partType\": 2, \"layerIndex\": 0, \"othersType\": 0, "
                    "\"camera\": {\"x\": 0, \"y\": 0, \"width\": 640, \"height\": 360, \"followTargetType\": 3, "
                    "\"switchObjectId\": -1, \"switchId\": 0, \"scrollToShowAllPlayers\": true, "
                    "\"scaleToShowAllPlayers\": ") +
        (scale ? "true" : "false") + "}}";
    // Both players are the same kind of object, placed at x 100 and at secondX. Three screens of
    // width leave room for a second player at 1200.
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})",
                                  "[" + camera + "," + placedJson(11, 1, 100, 100) + "," +
                                      placedJson(12, 1, secondX, 100) + "]",
                                  R"("horzScreenCount": 3)") +
                  "]";
    return game;
}

} // namespace

TEST_F(SceneTest, SeveralPlayersAreKeptInViewByScrollingToTheirMiddle)
{
    struct Case {
        const char* name;
        double secondX;
        bool scale;
        float targetX;
        float zoom;
    };
    // The view's own target is 320, the middle of its 640. With players at 100 and 300 the box
    // runs from 100 to 320, so its middle is 210. With players at 100 and 1200 the target already
    // lies inside the box, and the middle is 650. Zooming divides the box width of 1100 by 608,
    // slightly less than the view's width, which gives about 1.81; a value above 1 shows more of
    // the scene.
    const Case cases[] = {
        {"close together: the middle of them and the view target", 300, false, 210, 1},
        {"too far and no controller: still the middle", 1200, false, 650, 1},
        {"too far with zooming: the middle, zoomed out", 1200, true, 650, 1100.0f / 608.0f},
    };
    for (const Case& c : cases) {
        loadGame(twoPlayerGame(c.scale, c.secondX));
        vexa::Scene* scene = buildScene(1);
        ASSERT_NE(scene, nullptr) << c.name;
        scene->updateCamera(0.0f);
        EXPECT_FLOAT_EQ(scene->getCamera()->getTargetPosition().x, c.targetX) << c.name;
        // The zoom is reached through the camera scale's own update, so it has to be given time;
        // three steps of 0.1 are enough here.
        for (int i = 0; i < 3; ++i)
            scene->getCamera()->getCameraScale()->update(0.1f);
        EXPECT_NEAR(scene->getCamera()->getZoom().x, c.zoom, 1e-4) << c.name;
        // Clears the game before the next case loads its own. GoogleTest calls TearDown once more
        // after the test, so it has to stand being run twice.
        TearDown();
    }
}

TEST_F(SceneTest, PlayersTooFarApartToScrollTogetherLeaveTheViewAtTheFirstControlledPlayersPlace)
{
    // The players are 32 x 48 pictures, so where they stand is not their centre.
    GameParts game = twoPlayerGame(false, 1200);
    game.images = R"([{"id": 1, "name": "Cell", "filename": ")" + writeImage("cell.bmp", 32, 48) +
                  R"(", "horzDivCount": 1, "vertDivCount": 1}])";
    game.animations = R"([{"id": 1, "name": "Cell", "type": 0, "originType": 0, "resourceInfoList": [{"id": 1,
        "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1}], "motionList": [{"id": 1, "name": "Stand",
        "infiniteLoop": true, "directionList": [{"id": 1, "name": "All", "autoGeneration": true, "resourceInfoId": 1,
        "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}],
        "timelineInfoList": []}]}]}])";
    game.objects = "[" +
                   objectJson(1, R"([{"id": 1, "name": "Stand", "objCommandList": [], "animMotionId": 1}])", "[]",
                              R"("type": 0, "operatable": true, "animationId": 1)") +
                   "]";
    loadGame(game);
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    auto* far = static_cast<vexa::Object*>(scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(1));
    // If the centre and the position had the same x, the last check could not tell which of them
    // the camera uses.
    ASSERT_NE(far->getCenterPosition().x, far->getPosition().x);
    far->getPlayObjectData()->setControllerId(1);
    InputManager* input = InputManager::getInstance();
    // The input manager is shared, so the earlier selection is put back afterwards. It is retained
    // because replacing it could otherwise free it; the macros also accept a null list.
    cocos2d::__Dictionary* before = input->getSelectInputControllerList();
    CC_SAFE_RETAIN(before);
    auto* chosen = cocos2d::__Dictionary::create();
    // Player 1 uses controller 1, the controller the far player's setting names.
    ASSERT_NE(input->getController(1), nullptr);
    chosen->setObject(input->getController(1), 1);
    input->setSelectInputControllerList(chosen);
    scene->updateCamera(0.0f);
    input->setSelectInputControllerList(before);
    CC_SAFE_RELEASE(before);
    // The box is at least 1100 wide, the view is 640 and zooming is off, so both players cannot be
    // shown. With a chosen controller the view goes to that player, whereas the same distance
    // without one gave the middle, 650.
    EXPECT_FLOAT_EQ(scene->getCamera()->getTargetPosition().x, far->getPosition().x)
        << "the box is wider than the view: the player's own x";
}
