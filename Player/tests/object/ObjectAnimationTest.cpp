// An object with an animation shows its action's motion and gives its areas in layer space,
// following the object as it moves.
#include "../scene/FixtureGame.h"
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "base/CCDirector.h"
#include "animation/Player.h"
#include "data/ImageData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ObjectMovement.h"
#include "physics/CCPhysicsBody.h"
#include "physics/CCPhysicsShapeBox.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"

#include <array>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

// One 32 x 32 still-image cell (the image cut into the given columns and rows) with a 16 x 32
// wall area and an 8 x 8 hit area.
std::string animationJson(int columns = 1, int rows = 1)
{
    // Several tests look for exact pieces of this text and replace them, such as the loop flag,
    // the frame list and the wall's area list with its line break and indentation. A change of
    // spacing here must be repeated there. The single frame of 30 units makes the motion 0.1 s
    // long, which is 6 ticks.
    return R"([{"id": 1, "name": "Hero", "type": 0, "memo": "",
  "resourceInfoList": [{"id": 1, "image": true, "imageId": 1, "hdivCount": )" +
           std::to_string(columns) + R"(, "vdivCount": )" + std::to_string(rows) + R"(}],
  "motionList": [{"id": 1, "name": "Stand", "infiniteLoop": true, "directionList": [{"id": 1, "name": "All",
    "autoGeneration": true, "resourceInfoId": 1,
    "frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}],
    "timelineInfoList": [
      {"id": 1, "name": "Wall", "timelineType": 0, "areaList": [{"frame": 0, "x": 8, "y": 0, "width": 16,
        "height": 32, "valid": true, "interpType": 0, "backside": false}]},
      {"id": 2, "name": "Hit", "timelineType": 1, "areaList": [{"frame": 0, "x": 0, "y": 0, "width": 8,
        "height": 8, "valid": true, "interpType": 0, "backside": true}]}]}]}]}])";
}

// Tile cells "column,row" with the wall bits of their tileset cell (tileset 1: cell 0 solid, cell 1
// open on top only).
std::string tileCells(const std::vector<std::array<int, 3>>& cells)
{
    // The cell {5, 4, 0} becomes "5,4": {"tilesetId": 1, "x": 0, "y": 0}, a solid tile at column
    // 5, row 4. No cells give an empty string, which leaves the layer's tile object empty.
    std::string list;
    for (const auto& cell : cells)
        list += (list.empty() ? "" : ",") + std::string("\"") + std::to_string(cell[0]) + "," +
                std::to_string(cell[1]) + "\": {\"tilesetId\": 1, \"x\": " + std::to_string(cell[2]) + ", \"y\": 0}";
    return list;
}

// SetUp builds a plain hero without tiles, gravity or physics. A test that needs more calls build
// again, which replaces the scene and the object pointer, so pointers taken from the earlier
// object must not be used afterwards.
class ObjectAnimationTest : public SceneTest {
protected:
    void SetUp() override { build("", {}, 0.0); }
    // The hero at scene (100, 100) with extra definition members, on a layer of tiles.
    void build(const std::string& extra, const std::vector<std::array<int, 3>>& tiles, double gravity,
               const std::string& animations = animationJson())
    {
        // SetUp has already built a scene when a test calls build, so the old one goes first. The
        // very first call comes before anything was built, so the base class's TearDown has to
        // cope with having nothing to remove.
        TearDown();
        GameParts game;
        game.animations = animations;
        game.images = R"([{"id": 1, "name": "Hero", "filename": "img/hero.png", "srcFilename": "",
                           "horzDivCount": 1, "vertDivCount": 1}, {"id": 2, "name": "Ground", "filename": ")" +
                      groundPicture() + R"(", "srcFilename": "", "horzDivCount": 1, "vertDivCount": 1}])";
        // The extra members are appended after a comma, and the comma is left out when there are
        // none, since JSON allows no trailing comma. Key 12 moves right and key 11 left, the
        // numbers the tests press.
        game.objects = "[" + objectJson(1, R"([{"id": 1, "name": "A", "objCommandList": [], "animMotionId": 1,
                                                 "moveSpeed": 100}])", "[]",
                                        std::string(R"("animationId": 1, "type": )" + std::to_string(objectType) + R"(, "operatable": true,
                                           "rightMoveKeyId": 12, "leftMoveKeyId": 11, "horizontalMove": 3,
                                           "collideWithTile": true)") +
                                            (extra.empty() ? "" : ", " + extra)) + "]";
        game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 2,
                            "horzTileCount": 2, "vertTileCount": 1, "wallSetting": [15, 1], "tileData": {}}])";
        game.scenes = "[" + sceneJson(1, "\"layer1\": {\"name\": \"L\", \"tile\": {" + tileCells(tiles) + "}}",
                                      "[" + placedJson(5, 1, 100, 100) + "]",
                                      "\"gravityAccel\": " + std::to_string(gravity) + ", \"gravityDirection\": 180") + "]";
        loadGame(game);
        // The size is put into the loaded image data before the scene is built, because the
        // object's player works out its cell and texture size from it. At 32 x 32 with one column
        // and row, the cell is the whole image.
        vexa::data::ImageData* image = GameManager::getInstance()->getProjectData()->getImageData(1);
        // A failed ASSERT in a helper leaves just the helper and not the test that called it,
        // which is why many tests check the object once more after build.
        ASSERT_NE(image, nullptr);
        image->setTexWidth(32);
        image->setTexHeight(32);
        ASSERT_NE(buildScene(1), nullptr);
        object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        ASSERT_NE(object->getPlayer(), nullptr);
    }
    // Gives the first wall area in layer space, where y counts up, so getMinY is the edge the hero
    // stands on. Without a wall area it gives an empty rectangle, which fails the size checks
    // instead of crashing.
    cocos2d::Rect wallBox()
    {
        std::vector<vexa::Vertex4> walls;
        object->getTimelineList(vexa::Player::kTimelineWall, walls);
        return walls.empty() ? cocos2d::Rect::ZERO : walls[0].getRect();
    }
    // Tile rows count down from the top and layer y counts up from the bottom, so the top edge of
    // row r lies at the scene height minus r * 32.
    float sceneHeight() const { return _scene->getSceneSize().y; }
    // Borrowed from the layer's object list. A test that removes the object and still wants to ask
    // it something must retain it first.
    vexa::Object* object = nullptr;
    // Read by build when it writes the definition, so it has to be set before build is called.
    int objectType = 0; // the definition's group: 0 player, 1 enemy
};

TEST_F(ObjectAnimationTest, TheActionsMotionPlaysAndTheWallAreaFollowsTheObject)
{
    vexa::Player* player = object->getPlayer();
    EXPECT_EQ(object->getChildByName("player"), player) << "the animation node goes by its name";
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
    // Both areas come back from one call, which shows that this kind is a filter over the
    // timelines and not a timeline of its own.
    object->getTimelineList(vexa::Player::kTimelineAllButConnect, all);
    EXPECT_EQ(all.size(), 2u) << "wall and hit";
    EXPECT_TRUE(player->getTimelineBackside(2));

    tick(_scene, 1); // the action's speed takes over
    pressOperationKey(12, true);
    tick(_scene, 1);
    // The vector still holds the area from before the move, so it is emptied before the new one is
    // read.
    walls.clear();
    object->getTimelineList(vexa::Player::kTimelineWall, walls);
    ASSERT_EQ(walls.size(), 1u);
    // One tick at a move speed of 100 is a step of 3 units. The tick before the key press adds
    // nothing, and without gravity the height stays the same.
    EXPECT_FLOAT_EQ(walls[0].getRect().origin.x - before.origin.x, 3.0f) << "the area moved with the object";
    EXPECT_FLOAT_EQ(walls[0].getRect().origin.y, before.origin.y);
}

TEST_F(ObjectAnimationTest, TheRenderTextureIsTheSquareOfThePowerOfTwoAboveTheLargerCellSide)
{
    // The cell size comes from the image file's header; one beyond the largest power of two an
    // int holds is kept as it is.
    const struct {
        // 96 x 64 goes up to 128, while 64 is a power of two already and stays. 20 x 33 goes by
        // its larger side to 64. The last width is 2^30 + 128: the next power, 2^31, does not fit
        // a signed 32-bit int. It is also the first number above 2^30 that a float, as used in
        // Size, holds exactly.
        int width, height, side;
    } cases[] = {{96, 64, 128}, {64, 64, 64}, {20, 33, 64}, {1073741952, 8, 1073741952}};
    vexa::data::ProjectData* project = GameManager::getInstance()->getProjectData();
    for (const auto& c : cases) {
        project->getImageData(1)->setTexWidth(c.width);
        project->getImageData(1)->setTexHeight(c.height);
        // The image data is shared and changed for each case, so a new player is made after the
        // change and sees just the new size.
        vexa::Player* player = vexa::Player::create(project->getAnimationData(1));
        ASSERT_NE(player, nullptr);
        player->play(1, 1, false);
        EXPECT_EQ(player->getRenderTextureSize(), cocos2d::Size(c.side, c.side)) << c.width << " x " << c.height;
    }
}

TEST_F(ObjectAnimationTest, AMotionIsFinishedOnceAllItsLoopsHavePlayed)
{
    // The motion is 0.1 s long; a finite one plays three times, an endless one never finishes.
    const struct {
        // One loop takes 6 ticks, so three loops take 18. At 10 ticks the motion is in its second
        // loop, and at 25 it is well past the third. The endless motion gets the same 25 ticks to
        // show that the time alone does not finish it.
        const char* loop;
        int ticks;
        bool finished;
    } cases[] = {
        {R"("infiniteLoop": false, "loopCount": 3)", 10, false},
        {R"("infiniteLoop": false, "loopCount": 3)", 25, true},
        {R"("infiniteLoop": true)", 25, false},
    };
    for (const auto& c : cases) {
        std::string animations = animationJson();
        // The number 20 is the length of the replaced text, "infiniteLoop": true, with its quotes
        // and space.
        animations.replace(animations.find(R"("infiniteLoop": true)"), 20, c.loop);
        build("", {}, 0.0, animations);
        tick(_scene, c.ticks);
        EXPECT_EQ(object->getCurrentObjectAction()->checkLinkConditionAnimationFinished(nullptr), c.finished)
            << c.loop << " after " << c.ticks << " ticks";
    }
}

TEST_F(ObjectAnimationTest, AnImageCutIntoNoColumnsOrRowsHasNoCellButKeepsItsAreas)
{
    struct Case {
        int columns, rows;
    };
    // Columns and rows divide the image into cells, so each zero would be a division by zero. Each
    // is tried alone and then both together, since a check on one would not cover the other.
    for (const Case c : {Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
        build("", {}, 0.0, animationJson(c.columns, c.rows));
        tick(_scene, 3);
        EXPECT_EQ(object->getPlayer()->getCurrentActionNo(), 1) << c.columns << " x " << c.rows;
        // The areas come from the timelines and not from the image, so a missing cell must not
        // take the walls away.
        EXPECT_FLOAT_EQ(wallBox().size.width, 16.0f) << c.columns << " x " << c.rows;
        EXPECT_FLOAT_EQ(wallBox().size.height, 32.0f) << c.columns << " x " << c.rows;
    }
}

TEST_F(ObjectAnimationTest, RealPositionsAreExactWhileDrawingAtWholeUnits)
{
    vexa::Player* player = object->getPlayer();
    // The drawn position drops the fraction toward zero: 10.7 gives 10 and -3.2 gives -3, where
    // rounding down would give -4.
    player->setPosition(10.7f, -3.2f, false);
    EXPECT_EQ(player->getPosition(), cocos2d::Vec2(10.7f, -3.2f));
    EXPECT_EQ(player->getDispPosition(), cocos2d::Vec2(10.0f, -3.0f));
    // Angles are kept from 0 up to 360, so -100 becomes 260, and the side view's turn makes that
    // 260 - 90 = 170.
    player->setCenterRotation(-100.0f);
    EXPECT_FLOAT_EQ(player->getAutoGenerationRotation(), 170.0f) << "auto-generated side view turns by -90";
    EXPECT_FLOAT_EQ(player->getCenterRotation(), 260.0f) << "read back as set, without the side view's turn";
    // The call returns the rotation from before the addition. Then 260 + 110 = 370 wraps round to
    // 10, and the generated picture goes from 170 to 280.
    EXPECT_FLOAT_EQ(player->addCenterRotation(110.0f), 260.0f);
    EXPECT_FLOAT_EQ(player->getAutoGenerationRotation(), 280.0f) << "turned by exactly the added 110";
    EXPECT_FLOAT_EQ(player->getCenterRotation(), 10.0f);
    player->play(-1, 0, false);
    EXPECT_EQ(player->getBasePlayer(), nullptr) << "a negative motion removes the concrete player";
}

TEST_F(ObjectAnimationTest, AFallLandsExactlyOnTheTileEdgeWithoutTunnelling)
{
    // Heavy gravity: falls much faster than a tile per frame by the end.
    build(R"("gravity": 100)", {{2, 9, 0}, {3, 9, 0}, {4, 9, 0}}, 12.0);
    const float floorTop = sceneHeight() - 9 * 32;
    // The limit of 40 ticks ends the test with a failure, instead of an endless loop, if the hero
    // never lands.
    for (int i = 0; i < 40 && !object->getOnFloor(); ++i)
        tick(_scene, 1);
    EXPECT_TRUE(object->getOnFloor());
    // The comparison is exact on purpose: a hero stopped a step too early or too deep in the tile
    // would fail here.
    EXPECT_FLOAT_EQ(wallBox().getMinY(), floorTop) << "the wall area rests on the tile's top edge";
    EXPECT_EQ(object->getTileWallBit() & 8, 8);
    const float y = object->getPosition().y;
    // Gravity goes on pulling while the hero stands, so a few more ticks show that he neither
    // sinks nor jitters.
    tick(_scene, 5);
    EXPECT_FLOAT_EQ(object->getPosition().y, y) << "standing still on the floor";
    EXPECT_TRUE(object->getOnFloor());
}

// The animation advances before the wall step: when the wall area draws up 8 units from the
// second second on, the wall step of that very tick finds no floor under it.
TEST_F(ObjectAnimationTest, TheWallStepMeetsTheAreaOfTheFrameShownInItsTick)
{
    std::string animations = animationJson();
    const std::string frames = R"("frameList": [{"id": 0, "frameCount300": 30, "alpha": 255, "scalingX": 100, "scalingY": 100}])";
    // Checked before replacing, because std::string::replace throws when the start position is
    // npos. A changed template then fails with a plain message.
    ASSERT_NE(animations.find(frames), std::string::npos);
    // The first frame lasts 300 units, which is 60 ticks, and the second area is keyed to frame
    // 60, so both change one second in.
    animations.replace(animations.find(frames), frames.size(),
                       R"("frameList": [{"id": 0, "frameCount300": 300, "alpha": 255, "scalingX": 100, "scalingY": 100},
                                        {"id": 1, "frameCount300": 600, "alpha": 255, "scalingX": 100, "scalingY": 100}])");
    const std::string area = R"("areaList": [{"frame": 0, "x": 8, "y": 0, "width": 16,
        "height": 32, "valid": true, "interpType": 0, "backside": false}])";
    ASSERT_NE(animations.find(area), std::string::npos);
    // Areas are measured down from the top of the cell. Going from 32 to 24 high at the same y
    // lifts the lower edge by 8 units and leaves the upper edge where it was.
    animations.replace(animations.find(area), area.size(),
                       R"("areaList": [{"frame": 0, "x": 8, "y": 0, "width": 16, "height": 32, "valid": true,
                                        "interpType": 0, "backside": false},
                                       {"frame": 60, "x": 8, "y": 0, "width": 16, "height": 24, "valid": true,
                                        "interpType": 0, "backside": false}])");
    build(R"("gravity": 100)", {{2, 9, 0}, {3, 9, 0}, {4, 9, 0}}, 12.0, animations);
    const float floorTop = sceneHeight() - 9 * 32;
    // The landing has to come within these 40 ticks, before the area changes at tick 60. Otherwise
    // the hero would land on the shorter area and the test would prove nothing.
    for (int i = 0; i < 40 && !object->getOnFloor(); ++i)
        tick(_scene, 1);
    ASSERT_TRUE(object->getOnFloor());
    ASSERT_FLOAT_EQ(wallBox().size.height, 32.0f) << "still the first area";
    ASSERT_FLOAT_EQ(wallBox().getMinY(), floorTop);
    EXPECT_EQ(object->getTileWallBit() & 8, 8) << "on the floor";
    // Stops in the very tick in which the shorter area appears. One more tick of falling could
    // close part of the gap and hide the order being tested.
    for (int i = 0; i < 70 && wallBox().size.height > 24.0f; ++i)
        tick(_scene, 1);
    ASSERT_FLOAT_EQ(wallBox().size.height, 24.0f) << "the second area is in force";
    EXPECT_GT(wallBox().getMinY(), floorTop);
    // If the wall step ran before the animation, it would still have met the 32-high area and the
    // floor bit would be set.
    EXPECT_EQ(object->getTileWallBit() & 8, 0) << "its wall step found no floor under the area it has now";
}

TEST_F(ObjectAnimationTest, AWallStopsTheMoveAtItsEdgeAndOneWayTilesLetItPass)
{
    // A solid tile to the right at the object's height; an up-only tile to the left.
    build("", {{4, 2, 0}, {4, 3, 0}, {1, 2, 1}, {1, 3, 1}}, 0.0);
    tick(_scene, 1);
    pressOperationKey(12, true);
    // Twenty ticks at 3 units would carry the hero 60 units, well past the tile's left edge at x
    // 128, so it is the wall that ends the move.
    tick(_scene, 20);
    EXPECT_FLOAT_EQ(wallBox().getMaxX(), 4 * 32.0f) << "the right edge ends on the tile's left edge";
    EXPECT_EQ(object->getTileWallBit() & 4, 4);
    pressOperationKey(12, false);
    pressOperationKey(11, true);
    // Forty ticks allow 120 units to the left. The one-way tile covers x 32 to 64, so a left edge
    // below 64 means that the hero has entered its column.
    tick(_scene, 40);
    EXPECT_LT(wallBox().getMinX(), 2 * 32.0f) << "a tile walled only on top does not stop a sideways move";
}

TEST_F(ObjectAnimationTest, ACornerAFewUnitsHighIsClimbedWithinTheDots)
{
    const struct {
        std::string extra;
        bool climbs;
    } cases[] = {
        {R"("moveAroundWithinDots": true, "dotsToMoveAround": 6)", true},
        {R"("moveAroundWithinDots": false)", false},
    };
    for (const auto& c : cases) {
        // A lone solid tile at column 5, row 4, with nothing above it.
        build(c.extra, {{5, 4, 0}}, 0.0);
        tick(_scene, 1);
        const float tileTop = sceneHeight() - 4 * 32;
        // Stand the wall area 4 units below the tile's top, left of it.
        const cocos2d::Rect box = wallBox();
        // Puts the right edge at x 150, 10 units short of the tile at 160. The vertical shift has
        // the opposite sign because scene y counts down while the area's y counts up.
        object->setPosition(cocos2d::Vec2(object->getPosition().x + (5 * 32 - 10) - box.getMaxX(),
                                          object->getPosition().y + box.getMinY() - (tileTop - 4)));
        // Confirms the set-up, because a sign error in the shift above would otherwise look like a
        // failure to climb.
        ASSERT_FLOAT_EQ(wallBox().getMinY(), tileTop - 4);
        pressOperationKey(12, true);
        // Ten ticks give 30 units, enough for the gap of 10 and a good way over the tile. The step
        // of 4 units is within the 6 allowed dots.
        tick(_scene, 10);
        pressOperationKey(12, false);
        if (c.climbs) {
            EXPECT_FLOAT_EQ(wallBox().getMinY(), tileTop) << "lifted onto the tile";
            EXPECT_GT(wallBox().getMaxX(), 5 * 32.0f) << "and on over it";
        } else {
            EXPECT_FLOAT_EQ(wallBox().getMaxX(), 5 * 32.0f) << "stopped at the tile's side";
        }
        TearDown();
    }
}

} // namespace

TEST_F(ObjectAnimationTest, APhysicsSettingGivesABodyOfTheWallAreasThatFollowsTheObject)
{
    build(R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": false, "affectPhysics": true,
             "followConnectedPhysics": false, "templateId": 0, "density": 1, "mass": 1, "friction": 0.5,
             "repulsion": 0.2, "nonCollisionGroup": [0, 3]})",
          {}, 0.0);
    ASSERT_NE(object, nullptr);
    cocos2d::Node* node = object->getphysicsNode();
    ASSERT_NE(node, nullptr);
    cocos2d::PhysicsBody* body = node->getPhysicsBody();
    ASSERT_NE(body, nullptr);
    ASSERT_EQ(body->getShapes().size(), 1u) << "one box per wall area";
    // Each group number sets one bit of the tag, so groups 0 and 3 give 1 + 8 = 9.
    EXPECT_EQ(body->getTag(), (1 << 0) | (1 << 3)) << "the non-collision groups";
    // The setting asks for a mass of 1, but an object that is not moved by physics gets 2^31
    // instead, so that collisions hardly shift it.
    EXPECT_FLOAT_EQ(body->getMass(), 2147483648.0f) << "affects others without being moved by them";
    EXPECT_EQ(body->getCategoryBitmask(), 1) << "the layer bit";

    object->setPosition(cocos2d::Vec2(140, 100));
    tick(_scene, 1);
    EXPECT_EQ(node->getPosition(), object->getPlayer()->getPosition()) << "the body follows the object";
    // The body is kept up to date on each tick, and this checks that the update does not add a
    // second box beside the first.
    EXPECT_EQ(body->getShapes().size(), 1u);

    // Removal takes the object out of its layer, which may hold the last reference. The holder
    // keeps it alive for the question below and releases it at the end of the test.
    vexa::data::Retained<vexa::Object> keep;
    keep.reset(object);
    object->removeSelf(false, true);
    EXPECT_EQ(object->getphysicsNode(), nullptr) << "the body leaves with the object";
}

// A body is made at an action switch when the object has none yet: here for a definition whose
// physics setting is switched on after the object was made.
TEST_F(ObjectAnimationTest, AnActionSwitchGivesABodyToAnObjectWithoutOne)
{
    build(R"("physicsSettingFlag": false, "physicsSetting": {"physicsAffected": false, "affectPhysics": true,
             "followConnectedPhysics": false, "templateId": 0, "density": 1, "mass": 1, "friction": 0.5,
             "repulsion": 0.2, "nonCollisionGroup": []})",
          {}, 0.0);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getphysicsNode(), nullptr);
    // The flag is changed on the definition after the object was made, so nothing has happened
    // yet. The body comes with the playAction call below.
    object->getObjectData()->setPhysicsSettingFlag(true);
    object->playAction(1, -1, -1, false);
    cocos2d::Node* node = object->getphysicsNode();
    ASSERT_NE(node, nullptr);
    ASSERT_NE(node->getPhysicsBody(), nullptr);
    EXPECT_EQ(node->getPhysicsBody()->getShapes().size(), 1u) << "one box per wall area";
    // No tick has run since the switch, so the new body must be placed by the switch itself.
    EXPECT_EQ(node->getPosition(), object->getPlayer()->getPosition());
}

TEST_F(ObjectAnimationTest, ABodyMovedByPhysicsTakesTheCollisionsPushBack)
{
    build(R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": true, "affectPhysics": true,
             "followConnectedPhysics": false, "templateId": 0, "density": 1, "mass": 1, "friction": 0.5,
             "repulsion": 0.2, "nonCollisionGroup": []})",
          {}, 0.0);
    ASSERT_NE(object, nullptr);
    cocos2d::Node* node = object->getphysicsNode();
    ASSERT_NE(node, nullptr);
    const cocos2d::Vec2 before = node->getPosition();
    // The push-back is set by hand and the body update called directly, without a tick, so that
    // neither movement nor a wall check can change the result.
    object->setCollisionPushBackVec(cocos2d::Vec2(-6, 4));
    object->setupPhysicsBody(false);
    EXPECT_EQ(node->getPosition(), before + cocos2d::Vec2(-6, 4));
    EXPECT_EQ(object->getPlayer()->getPosition(), node->getPosition()) << "the object goes where its body is";
    // Were it kept, the same push would be added again on each update and the object would drift
    // away.
    EXPECT_EQ(object->getCollisionPushBackVec(), cocos2d::Vec2::ZERO) << "a push-back is applied once";
}

TEST_F(ObjectAnimationTest, ABodyThatPhysicsSinksIntoATileIsPushedBackOntoItInPlay)
{
    build(R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": true, "affectPhysics": true,
             "followConnectedPhysics": false, "templateId": 0, "density": 1, "mass": 1, "friction": 0.5,
             "repulsion": 0.2, "nonCollisionGroup": []})",
          {{5, 4, 0}}, 0.0);
    ASSERT_NE(object, nullptr);
    cocos2d::Node* node = object->getphysicsNode();
    ASSERT_NE(node, nullptr);
    tick(_scene, 1);
    // Physics sinks the body a little into the top of the tile.
    const float tileTop = sceneHeight() - 4 * 32;
    const cocos2d::Rect box = wallBox();
    // The node is moved by the difference between where the area is and where it should be. Its
    // left edge goes to x 164, so its 16 units lie within the tile's 160 to 192, and its lower
    // edge sinks 0.4 into the tile.
    node->setPosition(node->getPosition() + cocos2d::Vec2(5 * 32 + 4 - box.getMinX(), tileTop - 0.4f - box.getMinY()));
    tick(_scene, 3);
    // There is no gravity in this scene, so a hero who was not pushed back would stay 0.4 too low,
    // far outside the tolerance.
    EXPECT_NEAR(wallBox().getMinY(), tileTop, 0.01f) << "standing on the tile again";
    EXPECT_EQ(object->getPlayer()->getPosition(), node->getPosition()) << "the object is where its body is";
    EXPECT_EQ(object->getCollisionPushBackVec(), cocos2d::Vec2::ZERO);
}

TEST_F(ObjectAnimationTest, APhysicsAffectedObjectMovesByItsOwnMoveThroughItsBody)
{
    build(R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": true, "affectPhysics": true,
             "followConnectedPhysics": false, "templateId": 0, "density": 1, "mass": 1, "friction": 0.5,
             "repulsion": 0.2, "nonCollisionGroup": []})",
          {}, 0.0);
    // On the program's canvas, whose physics world steps the body.
    ASSERT_TRUE(startOnCanvas(1));
    // Starting on the canvas makes another scene current. The pointer from build does not belong
    // to that scene, so the hero is looked up again.
    object = static_cast<vexa::Object*>(
        GameManager::getInstance()->getCurrentScene()->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    cocos2d::Node* node = object->getphysicsNode();
    ASSERT_NE(node, nullptr);
    const float start = object->getPosition().x;
    pressOperationKey(12, true);
    // The frames run through the director and not through tick, so the physics world takes its
    // steps along with the scene.
    for (int i = 0; i < 30; ++i)
        cocos2d::Director::getInstance()->mainLoop(kFrame);
    pressOperationKey(12, false);
    // Read before another frame runs, so this is still the velocity of the last frame with the key
    // held.
    EXPECT_GT(node->getPhysicsBody()->getVelocity().x, 0.0f) << "the move is the body's velocity";
    EXPECT_GT(object->getPosition().x, start + 20.0f) << "the body carried the object right";
    EXPECT_EQ(object->getPlayer()->getPosition(), node->getPosition()) << "the object is where its body is";
}

TEST_F(ObjectAnimationTest, AnObjectThatFollowsConnectedPhysicsGoesWhereItsBodyGoes)
{
    build(R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": false, "affectPhysics": false,
             "followConnectedPhysics": true, "templateId": 0, "density": 1, "mass": 1, "friction": 0.5,
             "repulsion": 0.2, "nonCollisionGroup": []})",
          {}, 0.0);
    cocos2d::Node* node = object->getphysicsNode();
    ASSERT_NE(node, nullptr);
    tick(_scene, 1);
    // A connected part swings the body away; the object's own keys move it no more.
    node->setPosition(node->getPosition() + cocos2d::Vec2(40, -24));
    node->setRotation(30.0f);
    pressOperationKey(12, true);
    tick(_scene, 1);
    pressOperationKey(12, false);
    EXPECT_EQ(object->getPlayer()->getPosition(), node->getPosition());
    // The position is exactly the body's, converted to scene space. Had the key counted as well, x
    // would be 3 units further right.
    EXPECT_EQ(object->getPosition(), vexa::Scene::getPositionSceneFromCocos2d(node->getPosition(), _scene));
    EXPECT_FLOAT_EQ(object->getPlayer()->getCenterRotation(), node->getRotation()) << "turned as its body";
}

// A player placed without a direction faces the way its first direction is drawn from the start,
// before any action switch, and heads that way; a shape generated from one image faces right in a
// side view.
TEST_F(ObjectAnimationTest, APlayerPlacedWithoutADirectionFacesTheWayItsDirectionIsDrawn)
{
    // This is the object from SetUp, not yet ticked, so the facing comes from its creation.
    // Direction 6 is right and 4 is left.
    EXPECT_EQ(object->getDispDirection(), 6) << "generated from one image, side view";
    EXPECT_EQ(object->getObjectMovement()->getDirection(), cocos2d::Vec2(1, 0)) << "heads where it faces";

    std::string leftOnly = animationJson();
    const std::string generated = R"("autoGeneration": true)";
    // Turns off generation from one image, so the facing now comes from the direction bits of the
    // definition and no longer from the side view's rule.
    leftOnly.replace(leftOnly.find(generated), generated.size(), R"("autoGeneration": false, "directionBit": 16)");
    build("", {}, 0.0, leftOnly);
    EXPECT_EQ(object->getDispDirection(), 4) << "drawn facing left only";

    // An enemy with the same animation, to show that the first facing depends on the group and not
    // on the picture.
    objectType = 1;
    build("", {}, 0.0);
    EXPECT_EQ(object->getDispDirection(), 0) << "an enemy is given no facing";
    EXPECT_NEAR(object->getPlayer()->getCenterRotation(), 90.0f, 1e-3f) << "without a heading the picture stays as drawn";
}

// The picture of a shape generated from one image is turned to the heading it is created with,
// whatever way the object moves.
TEST_F(ObjectAnimationTest, AGeneratedShapeIsTurnedToItsFirstHeading)
{
    struct Case {
        int moveDirection;
        float rotation;
    };
    // The rotation runs clockwise from up: 8 gives 0, 2 gives 180 and 4 gives 270. A move
    // direction of -1 is no heading and gives 90, which the side view's turn of -90 brings back to
    // 0, the picture as drawn.
    for (const Case& c : {Case{4, 270.0f}, Case{2, 180.0f}, Case{8, 0.0f}, Case{-1, 90.0f}}) {
        vexa::Object* created = vexa::Object::create(_scene->getSceneLayer(1), 1, -1, cocos2d::Vec2(50, 50),
                                                     cocos2d::Vec2::ONE, 0.0f, c.moveDirection, -1, -1, -1);
        ASSERT_NE(created, nullptr);
        ASSERT_NE(created->getPlayer(), nullptr);
        // Checked straight after creation, without a tick, so no movement can have set the
        // rotation.
        EXPECT_NEAR(created->getPlayer()->getCenterRotation(), c.rotation, 1e-3f) << "move direction " << c.moveDirection;
    }
}

// A car carried by its connected physics parts still faces its heading, and drives toward it
// while its forward key is held.
TEST_F(ObjectAnimationTest, ACarThatFollowsConnectedPhysicsFacesAndDrivesTowardItsHeading)
{
    // Key 12 is the forward key here and also the move-right key of the definition. A heading to
    // the left therefore tells the two apart: a hero that just moved right would not report
    // direction 4.
    build(R"("moveType": 2, "forwardMoveKeyId": 12, "physicsSettingFlag": true,
             "physicsSetting": {"physicsAffected": false, "affectPhysics": false, "followConnectedPhysics": true,
             "templateId": 0, "density": 1, "mass": 1, "friction": 0.5, "repulsion": 0.2, "nonCollisionGroup": []})",
          {}, 0.0);
    tick(_scene, 1);
    // Set after the first tick, so that the heading from the start of play cannot replace it.
    object->getObjectMovement()->setDirection(cocos2d::Vec2(-1, 0));
    pressOperationKey(12, true);
    tick(_scene, 1);
    EXPECT_EQ(object->getDispDirection(), 4) << "faces its heading, left";
    EXPECT_EQ(object->getMoveDirection(), 4) << "driving forward";
    pressOperationKey(12, false);
    // Letting go of the key ends the drive but not the heading, so the facing must stay left while
    // the move direction goes to 0.
    tick(_scene, 1);
    EXPECT_EQ(object->getMoveDirection(), 0) << "not driving";
    EXPECT_EQ(object->getDispDirection(), 4);
}

// A physics-affected object turned by a command: its body turns with it, its box still the wall
// area, while the picture is turned once, by the object's own rotation.
TEST_F(ObjectAnimationTest, APhysicsAffectedBodyTurnsWithItsObject)
{
    build(R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": true, "affectPhysics": true,
             "followConnectedPhysics": false, "templateId": 0, "density": 1, "mass": 1, "friction": 0.5,
             "repulsion": 0.2, "nonCollisionGroup": []})",
          {}, 0.0);
    cocos2d::Node* node = object->getphysicsNode();
    ASSERT_NE(node, nullptr);
    tick(_scene, 1);
    // Taken before the turn, because afterwards getRect gives the upright rectangle around the
    // turned area, which is larger.
    const cocos2d::Size unturned = wallBox().size;
    const float centreRotation = object->getPlayer()->getCenterRotation();
    object->setRotation(30.0f);
    tick(_scene, 1);
    EXPECT_FLOAT_EQ(node->getRotation(), 30.0f) << "the body took the object's rotation";
    const auto& shapes = node->getPhysicsBody()->getShapes();
    ASSERT_EQ(shapes.size(), 1u);
    // The list holds shapes of the base type, and the size is known to the box type alone. A shape
    // of another kind gives null and fails the next check.
    const auto* box = dynamic_cast<const cocos2d::PhysicsShapeBox*>(shapes.at(0));
    ASSERT_NE(box, nullptr);
    // A body built from the upright rectangle around the turned area would be about 29.9 x 35.7
    // here instead of 16 x 32, and the node's rotation would then turn that larger box again.
    EXPECT_NEAR(box->getSize().width, unturned.width, 0.01f) << "the box is the area, turned by the body";
    EXPECT_NEAR(box->getSize().height, unturned.height, 0.01f);
    EXPECT_FLOAT_EQ(object->getPlayer()->getRotation(), 30.0f);
    // The 30 degrees are already in the player's own rotation. Added to the centre rotation too,
    // they would show as 60.
    EXPECT_NEAR(object->getPlayer()->getCenterRotation(), centreRotation, 0.01f) << "the picture is not turned twice";
}

TEST_F(ObjectAnimationTest, TheWallCorrectionMovesTheObjectOrItsBodyByThePhysicsSetting)
{
    // An unaffected object is moved at once. An affected one keeps its position and stores the
    // correction for its body to take. One that follows connected physics does neither, even with
    // the affected flag set, as the last case shows.
    const struct {
        const char* physics;
        bool moves;
        bool pushesBody;
    } cases[] = {
        {"", true, false},
        {R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": false, "affectPhysics": true})", true,
         false},
        {R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": true})", false, true},
        {R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": true, "followConnectedPhysics": true})",
         false, false},
    };
    for (const auto& c : cases) {
        build(c.physics, {}, 0.0);
        ASSERT_NE(object, nullptr);
        const cocos2d::Vec2 before = object->getPosition();
        object->applyWallCorrection(cocos2d::Vec2(3, 2));
        // The correction is in layer space with y up and the position in scene space with y down,
        // so (3, 2) moves the object by (3, -2).
        EXPECT_EQ(object->getPosition(), c.moves ? before + cocos2d::Vec2(3, -2) : before) << c.physics;
        EXPECT_EQ(object->getCollisionPushBackVec(), c.pushesBody ? cocos2d::Vec2(3, 2) : cocos2d::Vec2::ZERO)
            << c.physics;
    }
}

// X and Y show where the object is drawn, at whole units; the exact position stays its own.
TEST_F(ObjectAnimationTest, PositionVariablesShowTheDrawnPosition)
{
    ASSERT_NE(object, nullptr);
    // In layer space y is the height minus 100.25, whose fraction is .75. Dropping that gives the
    // height minus 101, so the drawn row is 101 although 100.25 alone would round to 100.
    object->setPosition(cocos2d::Vec2(100.5f, 100.25f));
    tick(_scene, 1);
    ASSERT_EQ(object->getPosition(), cocos2d::Vec2(100.5f, 100.25f));
    vexa::data::PlayObjectData* play = object->getPlayObjectData();
    EXPECT_DOUBLE_EQ(play->getVariableData(vexa::Object::kVariableX)->getValue(), 100.0);
    EXPECT_DOUBLE_EQ(play->getVariableData(vexa::Object::kVariableY)->getValue(), 101.0)
        << "the drawn row, the engine's rows counting up from the bottom";
}

// A command's X or scale moves or scales the object, unless physics carries it: then its body
// decides where it is.
TEST_F(ObjectAnimationTest, PositionAndScaleVariablesTakeHoldUnlessPhysicsCarriesTheObject)
{
    const struct {
        const char* physics;
        bool takesHold;
    } cases[] = {
        {"", true},
        {R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": false, "affectPhysics": true})", true},
        {R"("physicsSettingFlag": true, "physicsSetting": {"physicsAffected": true})", false},
        {R"("physicsSettingFlag": true, "physicsSetting": {"followConnectedPhysics": true})", false},
    };
    for (const auto& c : cases) {
        build(c.physics, {}, 0.0);
        ASSERT_NE(object, nullptr);
        // The first tick lets the variables take the object's own values, so the values set below
        // stand out as changes made from outside.
        tick(_scene, 1);
        const cocos2d::Vec2 before = object->getPosition();
        vexa::data::PlayObjectData* play = object->getPlayObjectData();
        // Writing to a variable moves nothing by itself; the next tick carries it over to the
        // object. Scale is in percent, so 200 becomes a factor of 2.
        play->getVariableData(vexa::Object::kVariableX)->setValue(300.0);
        play->getVariableData(vexa::Object::kVariableScalingX)->setValue(200.0);
        tick(_scene, 1);
        // For an object carried by physics the written values must leave no trace: x stays where
        // it was before and the scale stays 1.
        EXPECT_FLOAT_EQ(object->getPosition().x, c.takesHold ? 300.0f : before.x) << c.physics;
        EXPECT_FLOAT_EQ(object->getScaleX(), c.takesHold ? 2.0f : 1.0f) << c.physics;
    }
}

// Uses the plain object from SetUp and is the counterpart to the tests above: a body must come
// from the setting and not from having wall areas.
TEST_F(ObjectAnimationTest, WithoutThePhysicsSettingThereIsNoBody)
{
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getphysicsNode(), nullptr);
}
