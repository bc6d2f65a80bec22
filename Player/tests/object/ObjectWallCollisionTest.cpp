// Walls in a running scene: walking along linked slopes, the touch and slip of a box standing
// on one, a character that lands on a ramp and walks up it onto a platform; exact landing on
// tile floors without tunnelling, one-way floors; the walls an object reports around it; the
// debug menu's wall pass; tiles of other layers that act on an object's centre.
#include "../scene/FixtureGame.h"

#include "animation/Player.h"
#include "collision/ObjectCollision.h"
#include "collision/Slope.h"
#include "data/PlayObjectData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "data/ProjectData.h"
#include "debug/DebugManager.h"
#include "GameManager.h"
#include "object/Object.h"
#include "physics/CCPhysicsBody.h"
#include "scene/Camera.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

// The runner's animation with a second wall area, as tall as the first, beside it.
void addSecondWallArea(GameParts& game)
{
    const std::string timelines = R"("timelineInfoList": [)";
    game.animations.replace(game.animations.find(timelines), timelines.size(),
                            timelines + R"({"id": 2, "name": "Wall 2", "timelineType": 0, "areaList": [{"frame": 0,
                                "x": 8, "y": 0, "width": 16, "height": 32, "valid": true, "interpType": 0,
                                "backside": false}]},)");
}

// The scene is 960 high: a scene y is 960 - y in the layer.
constexpr float kHeight = 960.0f;

class ObjectWallCollisionTest : public SceneTest {
protected:
    void build(const std::string& parts, const std::string& tiles, const std::string& moverExtra = "",
               bool collideWithTile = true)
    {
        GameParts game = runnerGame(parts, tiles, moverExtra);
        if (!collideWithTile) {
            const std::string on = R"("collideWithTile": true)";
            game.objects.replace(game.objects.find(on), on.size(), R"("collideWithTile": false)");
        }
        loadGame(game);
        ASSERT_NE(GameManager::getInstance()->getProjectData(), nullptr);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        layer = _scene->getSceneLayer(1);
        ASSERT_NE(layer, nullptr);
    }
    vexa::Slope* slope(int index) const
    {
        auto* s = static_cast<vexa::Slope*>(layer->getSlopeList()->getObjectAtIndex(index));
        s->updateWorldSpaceRect();
        return s;
    }
    vexa::Object* runner() const
    {
        return static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0));
    }
    // The runner's wall area in the layer (y up).
    cocos2d::Rect wall() const
    {
        std::vector<vexa::Vertex4> quads;
        runner()->getTimelineList(0, quads);
        return vexa::Vertex4::getRectMerge(quads);
    }

    // Runs frames until the runner stands on tiles (it jumps now and then); false if it never does.
    bool landOnTiles()
    {
        for (int i = 0; i < 600; ++i) {
            tick(_scene, 1);
            if ((runner()->getTileWallBit() & 8) && !runner()->getJumping() && !runner()->getFalling())
                return true;
        }
        return false;
    }

    vexa::SceneLayer* layer = nullptr;
};

void expectNear(const cocos2d::Vec2& actual, const cocos2d::Vec2& expected, const char* what)
{
    EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
}

TEST_F(ObjectWallCollisionTest, WalkingGoesOnAlongLinkedSlopesAndLevelPastFreeEnds)
{
    // Two rising slopes in a chain (45 degrees), world ends (100, 60)-(200, 160)-(300, 260).
    build("[" + slopeJson(1, 100, 900, 200, 800) + "," + slopeJson(2, 200, 800, 300, 700) + "]", "");
    ASSERT_EQ(layer->getSlopeList()->count(), 2);
    vexa::Slope* first = slope(0);
    vexa::Slope* second = slope(1);
    EXPECT_EQ(first->getLayerId(), 1);
    ASSERT_NE(first->getPhysicsBody(), nullptr);
    EXPECT_EQ(first->getPhysicsBody()->getCategoryBitmask(), 1) << "layer 1 collides with mask 1";
    expectNear(first->getWorldStartPoint(), {100, 60}, "world start");
    expectNear(first->getWorldEndPoint(), {200, 160}, "world end");
    ASSERT_EQ(first->getConnectEndSlope(), second);

    const float step = 100.0f * std::sqrt(0.5f);
    expectNear(first->calcMovePosition(100, {150, 110}, {16, 32}), {150 + step, 110 + step},
               "on along the second slope");
    const float over = 100.0f - 50.0f * std::sqrt(2.0f);
    expectNear(second->calcMovePosition(100, {250, 210}, {16, 32}), {300 + over, 260}, "level past a free upper end");
    expectNear(first->calcMovePosition(-100, {150, 110}, {16, 32}), {100 - over, 60}, "level past a free lower end");
}

TEST_F(ObjectWallCollisionTest, ABoxOnASlopeTouchesItAndSlipsOnlyOnceItHasStoodThere)
{
    build("[" + slopeJson(1, 100, 900, 200, 800) + "," + slopeJson(2, 400, 900, 500, 900, true, true) + "]", "");
    vexa::Slope* ramp = slope(0);
    // The box's lower right corner on the ramp at (150, 110).
    const cocos2d::Rect box(134, 110, 16, 32);
    EXPECT_TRUE(ramp->checkHitRect(cocos2d::Rect(140, 100, 16, 32)));
    EXPECT_FALSE(ramp->checkHitRect(cocos2d::Rect(90, 100, 5, 5)));
    EXPECT_TRUE(ramp->checkUpSide({150, 110})) << "on the line counts as above";
    EXPECT_FALSE(ramp->checkUpSide({150, 100}));

    bool underside = false, landed = false, pass = false;
    cocos2d::Vec2 move = cocos2d::Vec2::ZERO;
    ASSERT_TRUE(ramp->checkHit(box, box, move, false, false, underside, landed, pass, true, 0.0f));
    EXPECT_TRUE(landed);
    expectNear(move, {0, 0.1f}, "standing: no slip before the first frame on the slope");

    move = cocos2d::Vec2::ZERO;
    ASSERT_TRUE(ramp->checkHit(box, box, move, false, false, underside, landed, pass, true,
                               vexa::Slope::SLIP_MAX_FRAME));
    const float slide = 0.75f * std::sqrt(0.5f);
    expectNear(move, {-slide, -slide + 0.1f}, "sliding downhill by the full slip");

    vexa::Slope* passable = slope(1);
    move = cocos2d::Vec2::ZERO;
    EXPECT_FALSE(passable->checkHit(cocos2d::Rect(410, 50, 16, 32), cocos2d::Rect(410, 50, 16, 32), move, false,
                                    false, underside, landed, pass, false, 0.0f));
    EXPECT_TRUE(pass) << "a slope passable from both sides is passed";
}

TEST_F(ObjectWallCollisionTest, ABoxTouchesARampOnlyWhereAnEdgeOfItMeetsTheRamp)
{
    // A rising ramp (100, 60)-(200, 160) and a falling one (300, 160)-(400, 60) in the layer.
    build("[" + slopeJson(1, 100, 900, 200, 800) + "," + slopeJson(2, 300, 800, 400, 900) + "]", "");
    const struct {
        int slope;
        cocos2d::Rect box;
        bool touches;
        const char* what;
    } cases[] = {
        {0, {134, 110, 16, 32}, true, "a corner exactly on the ramp"},
        {0, {134, 110.5f, 16, 32}, false, "half a unit above the ramp"},
        {0, {150.5f, 100, 16, 10}, false, "half a unit below the ramp"},
        {0, {195, 155, 10, 10}, true, "around the upper end"},
        {0, {200.5f, 160.5f, 4, 4}, false, "just past the upper end, in line with the ramp"},
        {0, {90, 50, 120, 120}, false, "the whole ramp inside the box"},
        {0, {0, 0, 1000, 100}, true, "a long box across the ramp"},
        {0, {100, 300, 16, 32}, false, "far above"},
        {1, {340, 110, 10, 10}, true, "the falling ramp through two corners"},
        {1, {340, 120.5f, 10, 10}, false, "half a unit above the falling ramp"},
        {1, {360, 70, 10, 10}, false, "under the falling ramp"},
        {1, {395, 55, 10, 10}, true, "around the falling ramp's lower end"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(slope(c.slope)->checkHitRect(c.box), c.touches) << c.what;
}

TEST_F(ObjectWallCollisionTest, AOneWaySlopeIsPassedFromBelowAndLandedOnFromAbove)
{
    build("[" + slopeJson(1, 100, 900, 200, 800, false, true) + "]", "");
    vexa::Slope* ramp = slope(0);
    bool underside = false, landed = false, pass = false;
    const cocos2d::Rect below(160, 90, 16, 32);
    cocos2d::Vec2 move(0, 4);
    EXPECT_FALSE(ramp->checkHit(below, cocos2d::Rect(below.origin - move, below.size), move, false, false, underside,
                                landed, pass, false, 0.0f));
    EXPECT_TRUE(pass) << "rising through from below";

    pass = false;
    const cocos2d::Rect falling(134, 105, 16, 32);
    move = cocos2d::Vec2(0, -5);
    ASSERT_TRUE(ramp->checkHit(falling, cocos2d::Rect(134, 110, 16, 32), move, false, false, underside, landed, pass,
                               false, 0.0f));
    EXPECT_TRUE(landed);
    EXPECT_FALSE(pass);
    EXPECT_NEAR(falling.getMinY() + move.y, 110.1f, 0.01f) << "set back onto the line under its corner";
}

TEST_F(ObjectWallCollisionTest, ARunnerLandsOnARampAndWalksUpOntoThePlatform)
{
    // A floor, a ramp from (320, 928) up to (480, 768) and a platform from there on.
    std::string tiles;
    for (int column = 0; column < 30; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 29);
    for (int column = 15; column < 30; ++column)
        tiles += "," + tileJson(column, 24);
    build("[" + placedJson(10, 1, 380, 600) + "," + slopeJson(1, 320, 928, 480, 768) + "]", tiles);
    vexa::Slope* ramp = slope(0);
    auto onRamp = [&](const cocos2d::Rect& area) {
        // Height of the ramp under the area's lower right corner.
        return ramp->getWorldStartPoint().y + (area.getMaxX() - ramp->getWorldStartPoint().x);
    };
    bool landed = false;
    for (int i = 0; i < 120 && !landed; ++i) {
        tick(_scene, 1);
        landed = (runner()->getSlopeBit() & 8) != 0;
    }
    ASSERT_TRUE(landed) << "the runner falls onto the ramp";
    EXPECT_TRUE(runner()->hasTouchedSlopeOfType(vexa::Slope::Rising));
    EXPECT_FALSE(runner()->hasTouchedSlopeOfType(vexa::Slope::Falling));
    EXPECT_NEAR(wall().getMinY(), onRamp(wall()), 1.0f) << "standing on the ramp, not in it";

    pressOperationKey(kRightKey, true);
    float lowest = 0.0f;
    for (int i = 0; i < 120; ++i) {
        tick(_scene, 1);
        const cocos2d::Rect area = wall();
        if (area.getMaxX() < ramp->getWorldEndPoint().x)
            lowest = std::min(lowest, area.getMinY() - onRamp(area));
    }
    pressOperationKey(kRightKey, false);
    EXPECT_GT(lowest, -1.0f) << "never sinks into the ramp";
    EXPECT_GT(wall().getMinX(), 480.0f) << "past the ramp's top";
    ASSERT_TRUE(landOnTiles());
    EXPECT_FLOAT_EQ(wall().getMinY(), kHeight - 768.0f) << "on the platform";
}

TEST_F(ObjectWallCollisionTest, TheTimeOnASlopeGrowsWithTheSecondsNotTheFrames)
{
    build("[" + placedJson(10, 1, 380, 600) + "," + slopeJson(1, 320, 928, 480, 768) + "]", "",
          R"("jumpInitialSpeed": 0)");
    // Until it has stood on the ramp for ten frames in a row.
    int standing = 0;
    for (int i = 0; i < 240 && standing < 10; ++i) {
        tick(_scene, 1);
        standing = runner()->getSlopeTouchedList()->count() > 0 ? standing + 1 : 0;
    }
    ASSERT_EQ(standing, 10);
    for (float seconds : {1.0f / 60.0f, 1.0f / 120.0f}) {
        const float before = runner()->getSlopeTouchedFrame();
        tick(_scene, 3, seconds);
        ASSERT_GT(runner()->getSlopeTouchedList()->count(), 0);
        EXPECT_NEAR(runner()->getSlopeTouchedFrame() - before, 3 * seconds * 300.0f, 0.01f) << "in 1/300 s";
    }
}

TEST_F(ObjectWallCollisionTest, TheFormerAreasAreThoseTheLastLateUpdateKept)
{
    // A ramp from (320, 928) up to (480, 768), far below the runner: a move up from near it finds
    // the ramp close, a move from where it stands does not.
    build("[" + placedJson(10, 1, 380, 300) + "," + slopeJson(1, 320, 928, 480, 768) + "]", "");
    const struct {
        const char* name;
        cocos2d::Vec2 sceneMove;
    } cases[] = {
        {"no slope near", cocos2d::Vec2(3, 0)},
        {"a slope near", cocos2d::Vec2(0, 560)},
    };
    vexa::ObjectCollision* walls = runner()->getObjectWallCollision();
    const auto groupOfAreas = [this] {
        std::vector<vexa::Vertex4> quads;
        runner()->getTimelineList(0, quads);
        vexa::WallHitInfoGroup* group = vexa::WallHitInfoGroup::create(nullptr);
        group->addWallHitInfo(quads);
        return group;
    };
    const auto expectSame = [](const vexa::WallHitInfoGroup* former, const vexa::WallHitInfoGroup* expected,
                               const std::string& what) {
        EXPECT_EQ(former->getRect(), expected->getRect()) << what;
        EXPECT_EQ(former->getBoundMin(), expected->getBoundMin()) << what;
        EXPECT_EQ(former->getBoundMax(), expected->getBoundMax()) << what;
        EXPECT_EQ(former->getCenter(), expected->getCenter()) << what;
    };
    for (const auto& c : cases) {
        runner()->lateUpdate(0.0f);
        const vexa::WallHitInfoGroup* before = groupOfAreas();
        runner()->setOldPosition(runner()->getPosition());
        runner()->setPosition(runner()->getPosition() + c.sceneMove);
        runner()->wallCollisionCorrection();
        expectSame(walls->getOldWallHitInfoGroup(), before, std::string(c.name) + ": the areas before the move");
        runner()->lateUpdate(0.0f);
        expectSame(walls->getOldWallHitInfoGroup(), groupOfAreas(), std::string(c.name) + ": the areas as they end");
    }
}

// A floor walled on its top only, the runner standing on it when its last frame ended, then set 4
// units into it by something other than its own move (the old position goes with it, as a push
// sets it) and falling 2 more in its own step: it arrived from above, so the floor holds it.
TEST_F(ObjectWallCollisionTest, AnAreaSetIntoAFloorWalledOnTopMeetsItFromWhereTheLastFrameLeftIt)
{
    std::string tiles;
    for (int column = 0; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20, 1);
    build("[" + placedJson(10, 1, 100, 560) + "]", tiles, R"("jumpInitialSpeed": 0)");
    ASSERT_TRUE(landOnTiles());
    const float top = kHeight - 640.0f;
    ASSERT_FLOAT_EQ(wall().getMinY(), top) << "on the floor";
    runner()->lateUpdate(0.0f);
    const cocos2d::Vec2 sunk = runner()->getPosition() + cocos2d::Vec2(0, 4);
    runner()->setPosition(sunk);
    runner()->setOldPosition(sunk);
    runner()->setPosition(sunk + cocos2d::Vec2(0, 2));
    runner()->wallCollisionCorrection();
    EXPECT_FLOAT_EQ(wall().getMinY(), top) << "back on the floor's top";
    EXPECT_TRUE(runner()->getTileWallBit() & 8) << "standing on it";
}

// A runner fixed in the camera, standing on a floor with a wall two tiles high ahead: the camera
// jumps far right, and the runner's place on the screen takes it past the wall within its tick.
// Its step walks all it moved since the tick began, so the wall stops it on its way.
TEST_F(ObjectWallCollisionTest, AnObjectTheCameraTakesAlongMeetsTheWallOnItsWay)
{
    std::string tiles;
    for (int column = 0; column < 40; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    tiles += "," + tileJson(12, 19) + "," + tileJson(12, 18);
    build("[" + placedJson(10, 1, 100, 560) + "]", tiles, R"("jumpInitialSpeed": 0, "fixedInCamera": true)");
    vexa::Camera* camera = _scene->getCamera();
    ASSERT_NE(camera, nullptr);
    attachEngineCamera(camera, cocos2d::Size(640, 480));
    ASSERT_TRUE(landOnTiles());
    ASSERT_LT(wall().getMaxX(), 384.0f) << "left of the wall";
    // The camera moves in the frame; the object's place on the screen takes it along in the next.
    camera->setTargetFixedPosition(cocos2d::Vec2(1400, 720), true);
    tick(_scene, 2);
    EXPECT_FLOAT_EQ(wall().getMaxX(), 384.0f) << "stopped at the wall's left side";
}

TEST_F(ObjectWallCollisionTest, AFastFallEndsExactlyOnAFloorWithoutPassingIt)
{
    // Falls of up to 40 units a frame onto a floor 32 units thick, solid or a wall on its top only.
    for (int tileX : {0, 1}) {
        std::string tiles;
        for (int column = 0; column < 10; ++column)
            tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20, tileX);
        build("[" + placedJson(10, 1, 100.5, 100.25) + "]", tiles, R"("maxFalldownAmount": 40)");
        ASSERT_TRUE(landOnTiles()) << "tile " << tileX;
        EXPECT_FLOAT_EQ(wall().getMinY(), kHeight - 640.0f) << "tile " << tileX << ": on the floor's top";
        // The collision works on the real position; the drawing takes it in whole units.
        const vexa::Player* player = runner()->getPlayer();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->getDispPosition().x, std::trunc(player->getPosition().x));
        EXPECT_NE(player->getDispPosition().x, player->getPosition().x) << "the half unit stays in the real position";
        TearDown();
    }
}

TEST_F(ObjectWallCollisionTest, AnObjectThatDoesNotCollideWithTilesOrMovesFreelyFallsThroughTheFloorItStillSees)
{
    std::string tiles;
    for (int column = 0; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    // Not colliding with tiles, or colliding with its switch "Free move" on.
    for (bool freeMove : {false, true}) {
        build("[" + placedJson(10, 1, 100, 560) + "]", tiles, R"("jumpInitialSpeed": 0)", freeMove);
        if (freeMove)
            runner()->getPlayObjectData()->getSwitchData(vexa::Object::kSwitchFreeMove)->setValue(true);
        bool seen = false;
        for (int i = 0; i < 120; ++i) {
            tick(_scene, 1);
            EXPECT_EQ(runner()->getTileWallBit(), 0) << "frame " << i << ", free move " << freeMove;
            seen = seen || runner()->getLinkConditionTileWallBit() != 0;
        }
        EXPECT_LT(wall().getMaxY(), kHeight - 672.0f) << "below the floor, free move " << freeMove;
        EXPECT_TRUE(seen) << "the link conditions saw the floor on the way, free move " << freeMove;
        TearDown();
    }
}

TEST_F(ObjectWallCollisionTest, AnObjectReportsTheWallsBesideItAndOneTileAhead)
{
    // A floor, and a wall column whose left side is 2 units right of the standing runner's area.
    std::string tiles;
    for (int column = 0; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 29);
    for (int row = 20; row < 29; ++row)
        tiles += "," + tileJson(8, row);
    build("[" + placedJson(10, 1, 222, 880) + "]", tiles, R"("jumpInitialSpeed": 0)");
    ASSERT_TRUE(landOnTiles());
    const cocos2d::Rect area = wall();
    ASSERT_LT(area.getMaxX(), 256.0f);
    const int touching = runner()->getTileWallBit();
    EXPECT_TRUE(touching & 8) << "the floor";
    EXPECT_EQ((touching & 4) != 0, area.getMaxX() >= 255.0f) << "the wall only when within a unit";
    EXPECT_TRUE(runner()->getAheadTileWallBit() & 4) << "the wall is within a tile ahead";
    EXPECT_EQ(runner()->getLinkConditionTileWallBit(), touching);
}

TEST_F(ObjectWallCollisionTest, ASlopeWithinTheReachOfTheTouchProbesIsTouched)
{
    std::string floor;
    for (int column = 0; column < 10; ++column)
        floor += (floor.empty() ? "" : ",") + tileJson(column, 29);
    const std::string runnerPart = placedJson(10, 1, 222, 880);
    build("[" + runnerPart + "]", floor, R"("jumpInitialSpeed": 0)");
    ASSERT_TRUE(landOnTiles());
    const cocos2d::Rect standing = wall();
    TearDown();
    // A ramp rising to the right from inside the floor, meeting the floor's top the gap to the
    // right of the standing area: one unit of the probes and the 0.6 of the slope test reach it.
    const struct {
        float gap;
        bool touched;
    } cases[] = {{1.0f, true}, {3.0f, true}, {3.4f, false}};
    for (const auto& c : cases) {
        const double x = standing.getMaxX() + c.gap;
        const double y = standing.getMinY();
        build("[" + runnerPart + "," + slopeJson(1, x - 10, kHeight - (y - 10), x + 50, kHeight - (y + 50)) + "]",
              floor, R"("jumpInitialSpeed": 0)");
        ASSERT_TRUE(landOnTiles()) << c.gap;
        tick(_scene, 1);
        EXPECT_FLOAT_EQ(wall().getMaxX(), standing.getMaxX()) << c.gap << ": the area stands where it did";
        EXPECT_EQ(runner()->getSlopeTouchedList()->containsObject(slope(0)), c.touched) << "gap " << c.gap;
        TearDown();
    }
}

TEST_F(ObjectWallCollisionTest, ASlopeThatEndsObjectsRemovesTheRunnerThatLandsOnIt)
{
    std::string deadly = slopeJson(1, 320, 928, 480, 768);
    deadly.replace(deadly.find("\"getDead\": false"), 16, "\"getDead\": true");
    build("[" + placedJson(10, 1, 380, 600) + "," + deadly + "]", "");
    bool gone = false;
    for (int i = 0; i < 120 && !gone; ++i) {
        tick(_scene, 1);
        gone = layer->getObjectList()->count() == 0;
    }
    EXPECT_TRUE(gone);
}

TEST_F(ObjectWallCollisionTest, ASecondWallAreaStartsWhereTheFirstAreasCorrectionLeftIt)
{
    // Two equal wall areas fall fast onto a floor: the first is pushed back onto it, the second
    // then starts there and needs nothing more, so the corrections do not add up twice.
    std::string tiles;
    for (int column = 0; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    GameParts game = runnerGame("[" + placedJson(10, 1, 100.5, 100.25) + "]", tiles, R"("maxFalldownAmount": 40)");
    addSecondWallArea(game);
    loadGame(game);
    sizeRunnerImage();
    ASSERT_NE(buildScene(1), nullptr);
    layer = _scene->getSceneLayer(1);
    std::vector<vexa::Vertex4> quads;
    runner()->getTimelineList(0, quads);
    ASSERT_EQ(quads.size(), 2u);
    ASSERT_TRUE(landOnTiles());
    EXPECT_FLOAT_EQ(wall().getMinY(), kHeight - 640.0f) << "on the floor's top";
    EXPECT_FALSE(runner()->getBuriedInWallFlag());
}

// A floor walled on its top only stops what arrives from above: an object whose lower wall area
// was already below the floor's top falls through it, its upper area too, as one object.
TEST_F(ObjectWallCollisionTest, AnObjectPartlyBelowAFloorWalledOnTopFallsThroughItWithAllItsAreas)
{
    std::string tiles;
    for (int column = 0; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20, 1);
    GameParts game = runnerGame("[" + placedJson(10, 1, 100, 100) + "]", tiles, R"("jumpInitialSpeed": 0)");
    // Feet 8 high at the cell's foot and a head 8 high above the cell, 48 apart.
    const std::string area = R"("y": 0, "width": 16, "height": 32,)";
    game.animations.replace(game.animations.find(area), area.size(), R"("y": 40, "width": 16, "height": 8,)");
    const std::string timelines = R"("timelineInfoList": [)";
    game.animations.replace(game.animations.find(timelines), timelines.size(),
                            timelines + R"({"id": 2, "name": "Head", "timelineType": 0, "areaList": [{"frame": 0,
                                "x": 8, "y": -16, "width": 16, "height": 8, "valid": true, "interpType": 0,
                                "backside": false}]},)");
    loadGame(game);
    sizeRunnerImage();
    ASSERT_NE(buildScene(1), nullptr);
    layer = _scene->getSceneLayer(1);
    tick(_scene, 1);
    ASSERT_FLOAT_EQ(wall().size.height, 64.0f) << "the head and the feet";
    // The floor's top is at layer y 320: the feet go 8 below its bottom, the head 8 above its top.
    const float top = kHeight - 640.0f;
    const cocos2d::Vec2 at = runner()->getPosition() + cocos2d::Vec2(0, wall().getMinY() - (top - 48.0f));
    runner()->setPosition(at);
    runner()->setOldPosition(at);
    runner()->lateUpdate(0.0f);
    ASSERT_FLOAT_EQ(wall().getMinY(), top - 48.0f);
    tick(_scene, 30);
    EXPECT_LT(wall().getMaxY(), top) << "the head fell through the floor";
}

TEST_F(ObjectWallCollisionTest, ABuriedRunnerStillFeelsTheWallsAroundIt)
{
    // A runner placed deep inside a solid block cannot escape: it stays, reports the walls on
    // every side and stands on the block, so it gathers no fall speed to leave with.
    std::string tiles;
    for (int column = 0; column < 20; ++column)
        for (int row = 15; row < 30; ++row)
            tiles += (tiles.empty() ? "" : ",") + tileJson(column, row);
    build("[" + placedJson(10, 1, 320, 700) + "]", tiles, R"("jumpInitialSpeed": 0)");
    for (int i = 0; i < 30; ++i)
        tick(_scene, 1);
    EXPECT_TRUE(runner()->getBuriedInWallFlag());
    EXPECT_EQ(runner()->getTileWallBit(), 15) << "walls on all four sides";
    EXPECT_EQ(runner()->getLinkConditionTileWallBit(), 15);
    EXPECT_TRUE(runner()->getOnFloor());
    EXPECT_EQ(runner()->getObjectMovement()->getVertVelocity(), cocos2d::Vec2::ZERO) << "no fall speed gathered";
}

TEST_F(ObjectWallCollisionTest, TheDebugWallPassLetsPlayerObjectsFlyThroughWalls)
{
    // A wall column right of a runner that stands on a floor.
    std::string tiles;
    for (int column = 0; column < 20; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 29);
    for (int row = 20; row < 29; ++row)
        tiles += "," + tileJson(8, row);
    for (bool wallPass : {false, true}) {
        build("[" + placedJson(10, 1, 200, 880) + "]", tiles, R"("jumpInitialSpeed": 0)");
        ASSERT_TRUE(landOnTiles());
        const float standing = wall().getMinY();
        vexa::DebugManager::getInstance()->setWallPass(wallPass);
        pressOperationKey(kRightKey, true);
        for (int i = 0; i < 60; ++i)
            tick(_scene, 1);
        pressOperationKey(kRightKey, false);
        vexa::DebugManager::getInstance()->setWallPass(false);
        if (wallPass) {
            EXPECT_GT(wall().getMinX(), 9 * 32.0f) << "through the column";
            EXPECT_FLOAT_EQ(wall().getMinY(), standing) << "no gravity pulls it into the floor";
        } else {
            EXPECT_LE(wall().getMaxX(), 8 * 32.0f) << "stopped by the column";
        }
        TearDown();
    }
}

TEST_F(ObjectWallCollisionTest, ATileOfAnotherLayerActsOnTheCentreThatOverlapsIt)
{
    // Layer 1 has the floor; layer 2, a row above it, tiles without walls that set the area
    // attribute of an object whose centre lies on them.
    std::string floor;
    for (int column = 0; column < 10; ++column)
        floor += (floor.empty() ? "" : ",") + tileJson(column, 20);
    std::string marks;
    for (int column = 0; column < 10; ++column)
        marks += (marks.empty() ? "" : ",") + tileJson(column, 19, 2);
    GameParts game = runnerGame("[" + placedJson(10, 1, 100, 560) + "]", floor, R"("jumpInitialSpeed": 0)");
    const std::string tileset = R"("horzTileCount": 2, "vertTileCount": 1, "wallSetting": [15, 1], "tileData": {})";
    game.tilesets.replace(game.tilesets.find(tileset), tileset.size(),
                          R"("horzTileCount": 3, "vertTileCount": 1, "wallSetting": [15, 1, 0], "tileData": {
                              "2": {"conditionType": 1, "playerFlag": true, "enemyFlag": true,
                                    "areaAttributeFlag": true, "areaAttribute": 7, "changeTileType": 1}})");
    const std::string firstLayer = R"("layer1": )";
    game.scenes.insert(game.scenes.find(firstLayer), R"("layer2": {"name": "Marks", "tile": {)" + marks + "}}, ");
    loadGame(game);
    sizeRunnerImage();
    ASSERT_NE(buildScene(1), nullptr);
    layer = _scene->getSceneLayer(1);
    ASSERT_NE(_scene->getSceneLayer(2), nullptr);
    vexa::data::PlayVariableData* area =
        runner()->getPlayObjectData()->getVariableData(vexa::data::PlayObjectData::AreaAttributeId);
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(landOnTiles());
    EXPECT_EQ(area->getValue(), 7.0) << "standing with its centre in the marked row of layer 2";
    runner()->setPosition(cocos2d::Vec2(100, 100));
    runner()->setOldPosition(cocos2d::Vec2(100, 100));
    tick(_scene, 1);
    EXPECT_EQ(area->getValue(), -1.0) << "away from the marks";
}

} // namespace

TEST_F(ObjectWallCollisionTest, AnObjectPlacedOnAFloorKnowsItStandsThereFromItsFirstTick)
{
    std::string tiles;
    for (int column = 0; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    build("[" + placedJson(10, 1, 100, 560) + "]", tiles, R"("jumpInitialSpeed": 0)");
    ASSERT_TRUE(landOnTiles());
    const cocos2d::Vec2 standing = runner()->getPosition();
    TearDown();
    // Placed where it stood, the first tick finds the floor before anything moves: no fall starts.
    build("[" + placedJson(10, 1, standing.x, standing.y) + "]", tiles, R"("jumpInitialSpeed": 0)");
    tick(_scene, 1);
    EXPECT_FALSE(runner()->getFalling());
    EXPECT_TRUE(runner()->getTileWallBit() & 8);
    expectNear(runner()->getPosition(), standing, "where it was placed");
}

TEST_F(ObjectWallCollisionTest, AnActionPlayedOnAnObjectSunkIntoTheFloorPutsItBackOnTheFloorAtOnce)
{
    std::string tiles;
    for (int column = 0; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    build("[" + placedJson(10, 1, 100, 560) + "]", tiles, R"("jumpInitialSpeed": 0)");
    ASSERT_TRUE(landOnTiles());
    const cocos2d::Vec2 standing = runner()->getPosition();
    runner()->setPosition(standing + cocos2d::Vec2(0.0f, 6.0f));
    runner()->playAction(runner()->getCurrentObjectAction()->getId(), -1, -1, false);
    expectNear(runner()->getPosition(), standing, "on the floor before the next tick");
}

TEST_F(ObjectWallCollisionTest, EveryWallAreaAppliesTheEffectsOfTheSlopesTouchedSoFar)
{
    // A ramp that costs 1 HP; a runner with one wall area, then with two side by side.
    std::string slope = slopeJson(1, 320, 928, 480, 768);
    const std::string noHp = R"("hpChanged": false, "hpChange": 0)";
    slope.replace(slope.find(noHp), noHp.size(), R"("hpChanged": true, "hpChange": -1)");
    for (int areas : {1, 2}) {
        GameParts game = runnerGame("[" + placedJson(10, 1, 380, 600) + "," + slope + "]", "",
                                    R"("jumpInitialSpeed": 0, "hp": 1000, "maxHp": 1000)");
        if (areas == 2)
            addSecondWallArea(game);
        loadGame(game);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        layer = _scene->getSceneLayer(1);
        bool onSlope = false;
        for (int i = 0; i < 300 && !onSlope; ++i) {
            tick(_scene, 1);
            onSlope = (runner()->getSlopeBit() & 8) != 0;
        }
        ASSERT_TRUE(onSlope) << areas;
        const double before = runner()->getPlayObjectData()->getHp();
        tick(_scene, 1);
        ASSERT_TRUE(runner()->getSlopeBit() & 8) << areas;
        EXPECT_DOUBLE_EQ(runner()->getPlayObjectData()->getHp(), before - areas) << areas << " wall areas";
        TearDown();
    }
}

TEST_F(ObjectWallCollisionTest, SlopesLeftBehindLeaveTheRunnersListsInTheNextStep)
{
    // A ramp to land on, and far from it a level slope that may be passed from both sides.
    build("[" + placedJson(10, 1, 380, 600) + "," + slopeJson(1, 320, 928, 480, 768) + "," +
              slopeJson(2, 1200, 700, 1400, 700, true, true) + "]",
          "");
    bool landed = false;
    for (int i = 0; i < 120 && !landed; ++i) {
        tick(_scene, 1);
        landed = (runner()->getSlopeBit() & 8) != 0;
    }
    ASSERT_TRUE(landed) << "the runner falls onto the ramp";
    ASSERT_EQ(runner()->getSlopeTouchedList()->count(), 1);

    // Falling through the passable slope: it is noted as passable while the runner meets it.
    // Its position is in scene coordinates (y down), its wall area in the layer (y up).
    const cocos2d::Vec2 lift(1300.0f - wall().getMinX(), (kHeight - 700.0f + 10.0f) - wall().getMinY());
    runner()->setPosition(runner()->getPosition() + cocos2d::Vec2(lift.x, -lift.y));
    bool passing = false;
    for (int i = 0; i < 60 && !passing; ++i) {
        tick(_scene, 1);
        passing = runner()->getPassableSlopeTouchedList()->count() > 0;
    }
    ASSERT_TRUE(passing) << "the runner falls through the level slope";
    EXPECT_FALSE(runner()->getSlopeTouchedList()->containsObject(slope(0))) << "the ramp is behind it";

    // Far from every slope, both lists are empty after one step.
    runner()->setPosition(cocos2d::Vec2(60, kHeight - 100));
    tick(_scene, 1);
    EXPECT_EQ(runner()->getSlopeTouchedList()->count(), 0);
    EXPECT_EQ(runner()->getPassableSlopeTouchedList()->count(), 0);
}
