// An object with an animation shows its action's motion and gives its areas in layer space,
// following the object as it moves.
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "animation/Player.h"
#include "data/ImageData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

#include <vector>

using namespace scenetest;

namespace {

// One 32 x 32 still-image cell with a 16 x 32 wall area and an 8 x 8 hit area.
const char* kAnimation = R"([{"id": 1, "name": "Hero", "type": 0, "memo": "",
  "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": 1, "vdivCount": 1}],
  "motionList": [{"id": 1, "name": "Stand", "infiniteLoop": true, "directionList": [{"id": 1, "name": "All",
    "autoGeneration": true, "resourceInfoId": 1,
    "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}],
    "timelineInfoList": [
      {"id": 1, "name": "Wall", "timelineType": 0, "areaList": [{"frame": 0, "x": 8, "y": 0, "width": 16,
        "height": 32, "valid": true, "interpType": 0, "backside": false}]},
      {"id": 2, "name": "Hit", "timelineType": 1, "areaList": [{"frame": 0, "x": 0, "y": 0, "width": 8,
        "height": 8, "valid": true, "interpType": 0, "backside": true}]}]}]}]}])";

class ObjectAnimationTest : public SceneTest {
protected:
    void SetUp() override
    {
        GameParts game;
        game.animations = kAnimation;
        game.images = R"([{"id": 1, "name": "Hero", "filename": "img/hero.png", "srcFilename": "",
                           "horzDivCount": 1, "vertDivCount": 1}])";
        game.objects = "[" + objectJson(1, R"([{"id": 1, "name": "A", "objCommandList": [], "animMotionId": 1,
                                                 "moveSpeed": 100}])", "[]",
                                        R"("animationId": 1, "type": 0, "operatable": true, "rightMoveKeyId": 12,
                                           "horizontalMove": 3)") + "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, 100, 100) + "]") + "]";
        loadGame(game);
        vexa::data::ImageData* image = GameManager::getInstance()->getProjectData()->getImageData(1);
        ASSERT_NE(image, nullptr);
        image->setTexWidth(32);
        image->setTexHeight(32);
        ASSERT_NE(buildScene(1), nullptr);
        object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        ASSERT_NE(object->getPlayer(), nullptr);
    }
    vexa::Object* object = nullptr;
};

TEST_F(ObjectAnimationTest, TheActionsMotionPlaysAndTheWallAreaFollowsTheObject)
{
    vexa::Player* player = object->getPlayer();
    EXPECT_EQ(player->getCurrentActionNo(), 1);
    EXPECT_EQ(object->getAnimationDirectionId(), 1);
    EXPECT_EQ(player->getType(), vexa::BasePlayer::kTypeImage);
    EXPECT_EQ(player->getRenderTextureSize(), cocos2d::Size(32, 32));
    std::vector<vexa::Vertex4> walls;
    ASSERT_TRUE(object->getTimelineList(vexa::Player::kTimelineWall, walls));
    ASSERT_EQ(walls.size(), 1u);
    const cocos2d::Rect before = walls[0].getRect();
    EXPECT_FLOAT_EQ(before.size.width, 16.0f);
    EXPECT_FLOAT_EQ(before.size.height, 32.0f);
    std::vector<vexa::Vertex4> all;
    object->getTimelineList(vexa::Player::kTimelineAllButConnect, all);
    EXPECT_EQ(all.size(), 2u) << "wall and hit";
    EXPECT_TRUE(player->getTimelineBackside(2));

    tick(_scene, 1); // the action's speed takes over
    pressOperationKey(12, true);
    tick(_scene, 1);
    walls.clear();
    object->getTimelineList(vexa::Player::kTimelineWall, walls);
    ASSERT_EQ(walls.size(), 1u);
    EXPECT_FLOAT_EQ(walls[0].getRect().origin.x - before.origin.x, 3.0f) << "the area moved with the object";
    EXPECT_FLOAT_EQ(walls[0].getRect().origin.y, before.origin.y);
}

TEST_F(ObjectAnimationTest, RealPositionsAreExactWhileDrawingAtWholeUnits)
{
    vexa::Player* player = object->getPlayer();
    player->setPosition(10.7f, -3.2f, false);
    EXPECT_EQ(player->getPosition(), cocos2d::Vec2(10.7f, -3.2f));
    EXPECT_EQ(player->getDispPosition(), cocos2d::Vec2(10.0f, -3.0f));
    player->setCenterRotation(-100.0f);
    EXPECT_FLOAT_EQ(player->getAutoGenerationRotation(), 170.0f) << "auto-generated side view turns by -90";
    player->play(-1, 0, false);
    EXPECT_EQ(player->getBasePlayer(), nullptr) << "a negative motion removes the concrete player";
}

} // namespace
