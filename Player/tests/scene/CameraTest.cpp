#include "SceneTestSupport.h"

#include "2d/CCCamera.h"
#include "2d/CCLayer.h"
#include "object/Object.h"
#include "scene/Camera.h"
#include "scene/SceneLayer.h"

using namespace scenetest;

namespace {

// A 640 x 480 screen with 32-pixel tiles: a dead zone of 28 x 64; the scene is 3 x 2 screens.
class CameraTest : public SceneTest {
protected:
    void SetUp() override
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(1, 1, 960, 480) + "]",
                                      R"("horzScreenCount": 3, "vertScreenCount": 2, "limitCameraX": 0,
                                         "limitCameraY": 0, "limitCameraWidth": 1920, "limitCameraHeight": 960)") +
                      "]";
        game.screenWidth = 640;
        game.screenHeight = 480;
        loadGame(game);
        scene = buildScene(1);
        ASSERT_NE(scene, nullptr);
        camera = scene->getCamera();
        attachEngineCamera(camera, cocos2d::Size(640, 480));
    }
    // Follows a scene point until the ease has settled.
    void settle(int ticks = 30)
    {
        for (int i = 0; i < ticks; ++i)
            camera->update(1.0f / 60.0f);
    }

    vexa::Scene* scene = nullptr;
    vexa::Camera* camera = nullptr;
};

} // namespace

TEST_F(CameraTest, DeadZoneSizeComesFromScreenAndTiles)
{
    EXPECT_EQ(camera->getLimitMoveArea(), cocos2d::Size(28, 64));
}

TEST_F(CameraTest, TargetLeavingTheDeadZoneDragsItByTheOvershoot)
{
    auto* object = static_cast<vexa::Object*>(scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    camera->setTargetObject(object);
    settle();
    const cocos2d::Vec2 centre = camera->getCameraCenterPos();
    // 13 pixels stay inside the 28-pixel dead zone centred on the object.
    object->setPosition(object->getPosition() + cocos2d::Vec2(13, 0));
    settle();
    EXPECT_EQ(camera->getCameraCenterPos(), centre);
    // 30 pixels leave it by 16: the zone and the view follow by exactly that much.
    object->setPosition(object->getPosition() + cocos2d::Vec2(17, 0));
    settle();
    EXPECT_FLOAT_EQ(camera->getMoveArea().getMaxX(), object->getPosition().x);
    EXPECT_EQ(camera->getCameraCenterPos(), centre + cocos2d::Vec2(16, 0));
}

TEST_F(CameraTest, ViewStaysInsideTheLimitArea)
{
    camera->setTargetPosition(cocos2d::Vec2(0, 0), false);
    settle();
    // The view's left and top edges rest on the scene's corner.
    EXPECT_EQ(camera->getCameraCenterPos(), cocos2d::Vec2(320, 960 - 240));
    camera->setTargetPosition(cocos2d::Vec2(1919, 959), false);
    settle();
    EXPECT_EQ(camera->getCameraCenterPos(), cocos2d::Vec2(1920 - 320, 240));
}

TEST_F(CameraTest, ScreenTestIsHalfOpenAndRectanglesOverlap)
{
    camera->setTargetPosition(cocos2d::Vec2(960, 480), false);
    settle();
    const cocos2d::Vec2 c = camera->getCameraCenterPos(); // engine coordinates
    const cocos2d::Vec2 sceneCentre(c.x, 960 - c.y);
    EXPECT_TRUE(camera->isPositionScreenWithinCamera(sceneCentre + cocos2d::Vec2(-320, 0)));
    EXPECT_FALSE(camera->isPositionScreenWithinCamera(sceneCentre + cocos2d::Vec2(320, 0)));
    // Larger than the view on every side: no corner is on screen, yet it covers the screen.
    const cocos2d::Rect cover(sceneCentre.x - 1000, sceneCentre.y - 1000, 2000, 2000);
    EXPECT_TRUE(camera->isPositionScreenWithinCamera(cover));
    const cocos2d::Rect away(sceneCentre.x + 400, sceneCentre.y, 10, 10);
    EXPECT_FALSE(camera->isPositionScreenWithinCamera(away));
    EXPECT_TRUE(camera->isPositionScreenWithinCamera(away, cocos2d::Size(100, 0)));
}

// Scenes that give no camera limit, as the fixtures and older data do: the camera looks at the
// scene itself. The view's bottom-left corner is the engine camera's position.
TEST_F(SceneTest, WithoutACameraLimitTheViewStaysOnTheScene)
{
    struct Case {
        const char* name;
        int horz, vert;
        cocos2d::Vec2 target;     // scene coordinates
        cocos2d::Vec2 viewCorner; // engine coordinates
    };
    const Case cases[] = {
        {"one screen, target at its top-left", 1, 1, {0, 0}, {0, 0}},
        {"one screen, target at its bottom-right", 1, 1, {639, 359}, {0, 0}},
        {"three by two screens, top-left", 3, 2, {0, 0}, {0, 360}},
        {"three by two screens, bottom-right", 3, 2, {1919, 719}, {1280, 0}},
        {"three by two screens, middle", 3, 2, {960, 360}, {640, 359 - 180}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameParts game;
        game.scenes = "[" +
                      sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[]",
                                R"("horzScreenCount": )" + std::to_string(c.horz) + R"(, "vertScreenCount": )" +
                                    std::to_string(c.vert)) +
                      "]";
        loadGame(game);
        vexa::Scene* scene = buildScene(1);
        ASSERT_NE(scene, nullptr);
        vexa::Camera* camera = scene->getCamera();
        EXPECT_EQ(camera->getLimitAreaRect(), cocos2d::Rect(0, 0, 640.0f * c.horz, 360.0f * c.vert));
        camera->setLayer(cocos2d::Layer::create());
        auto* engineCamera = cocos2d::Camera::create();
        camera->setCamera(engineCamera);
        engineCamera->setContentSize(cocos2d::Size(640, 360));
        engineCamera->setAnchorPoint(cocos2d::Vec2::ZERO);
        camera->setTargetPosition(c.target, false);
        // The scene's own tick chooses no camera part and steps the camera.
        tick(scene, 30);
        EXPECT_EQ(camera->getNodePosition(), c.viewCorner);
        EXPECT_EQ(engineCamera->getPosition(), c.viewCorner);
        TearDown();
    }
}
