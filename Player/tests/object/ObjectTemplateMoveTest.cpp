// Built-in move patterns started by the template-move command: patrols that turn before walls
// and ledges, bouncing inside a room, random walks with pauses, chasing and fleeing players.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "Random.h"
#include "data/ImageData.h"
#include "data/PlayObjectData.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ObjectMovement.h"
#include "object/ObjectTemplateMove.h"
#include "scene/SceneLayer.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

using Settings = std::map<std::string, std::string>;

// The enemy's wall box runs from x + 8 to x + 24; placed at this y it stands on a tile of row 20.
constexpr float kBoxLeft = 8.0f, kBoxRight = 24.0f;
constexpr double kOnRow20 = 607.5;

// The template-move command with its settings; the given ones replace the defaults.
std::string templateMove(const Settings& settings)
{
    Settings all = {{"moveType", "0"}, {"horizontalMoveStartRight", "false"}, {"horizontalMoveDuration300", "3"},
                    {"horizontalInfinite", "false"}, {"verticalMoveStartDown", "false"},
                    {"verticalMoveDuration300", "3"}, {"verticalInfinite", "false"}, {"randomMoveDuration300", "3"},
                    {"randomMoveStop300", "3"}, {"nearPlayerLockedPlayerPrior", "false"},
                    {"apartNearPlayerLockedPlayerPrior", "false"}, {"fallFromStep", "false"},
                    {"ignoreOtherObjectWallArea", "false"}, {"ignoreWall", "false"}};
    for (const auto& entry : settings)
        all[entry.first] = entry.second;
    std::string members;
    for (const auto& entry : all)
        members += (members.empty() ? "\"" : ", \"") + entry.first + "\": " + entry.second;
    return R"({"id": 1, "commandType": 0, "templateMove": {)" + members + "}}";
}

// An enemy with the runner's 16 x 32 wall area, walking 2 a frame, running one template move.
// Without the animation it has no wall areas.
std::string enemyJson(int id, const Settings& settings, const std::string& extra = "", bool animated = true)
{
    const std::string action = std::string(R"([{"id": 1, "name": "Walk", "moveSpeed": 100, "upDownMoveSpeed": 100, )") +
                               (animated ? R"("animMotionId": 1, )" : "") + R"("objCommandList": [)" +
                               templateMove(settings) + "]}]";
    return objectJson(id, action, "[]",
                      std::string(R"("type": 1, "horizontalMove": 2, "verticalMove": 2)") +
                          (extra.find("collideWithTile") == std::string::npos ? R"(, "collideWithTile": true)" : "") +
                          (animated ? R"(, "animationId": 1)" : "") + (extra.empty() ? R"(, "gravity": 100)" : ", " + extra));
}

class ObjectTemplateMoveTest : public SceneTest {
protected:
    // Tiled scene of the runner game (gravity down) with the enemy placed at (x, y).
    void buildTiled(const Settings& settings, const std::string& tiles, double x, double y,
                    const std::string& extra = "")
    {
        GameParts game = runnerGame("[" + placedJson(7, 2, x, y) + "]", tiles);
        game.objects = "[" + enemyJson(2, settings, extra) + "]";
        loadGame(game);
        ASSERT_NE(GameManager::getInstance()->getProjectData(), nullptr);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        enemy = objectAt(0);
    }
    // A scene without gravity or tiles: the enemy at (x, 100) and players (type 0) at the given xs.
    void buildOpen(const Settings& settings, double x, const std::vector<double>& players)
    {
        GameParts game;
        game.objects = "[" + enemyJson(2, settings, "", false) + "," +
                       objectJson(3, "[" + actionJson(1) + "]", "[]", R"("type": 0)") + "]";
        std::string parts = placedJson(7, 2, x, 100);
        for (size_t i = 0; i < players.size(); ++i)
            parts += "," + placedJson(static_cast<int>(20 + i), 3, players[i], 100);
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + parts + "]",
                                      R"("gravityAccel": 0, "gravityDirection": 180)") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        enemy = objectAt(0);
    }
    vexa::Object* objectAt(int index) const
    {
        return static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(index));
    }
    // The scene x of the enemy over the next frames.
    std::vector<float> walk(int frames)
    {
        std::vector<float> xs;
        for (int i = 0; i < frames; ++i) {
            tick(_scene, 1);
            xs.push_back(enemy->getPosition().x);
        }
        return xs;
    }

    vexa::Object* enemy = nullptr;
};

bool turnsBack(const std::vector<float>& xs)
{
    const auto highest = std::max_element(xs.begin(), xs.end());
    return highest != xs.begin() && highest != xs.end() - 1 && xs.back() < *highest - 10.0f;
}

TEST_F(ObjectTemplateMoveTest, AnInfinitePatrolTurnsBeforeAWallNotOnTheFloorUnderIt)
{
    // A floor along row 20 (scene y 640) and a wall tile standing on it at column 12 (x 384).
    std::string tiles;
    for (int column = 0; column < 20; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    tiles += "," + tileJson(12, 19);
    // Without gravity the floor under its feet is never in the way of its move.
    buildTiled({{"horizontalInfinite", "true"}, {"horizontalMoveStartRight", "true"}}, tiles, 200, kOnRow20,
               R"("gravity": 0)");
    ASSERT_NE(enemy, nullptr);
    const std::vector<float> xs = walk(240);
    EXPECT_GT(xs[40], xs[20]) << "walking on the floor does not turn it";
    EXPECT_TRUE(turnsBack(xs)) << "the wall ahead turns it";
    EXPECT_LE(*std::max_element(xs.begin(), xs.end()) + kBoxRight, 384.0f) << "it never walks into the wall";
    EXPECT_EQ(enemy->getObjectTemplateMove()->getState(), vexa::ObjectTemplateMove::kStateRunning);
}

TEST_F(ObjectTemplateMoveTest, APatrolTurnsAtTheEdgeOfItsPlatformUnlessItMayFall)
{
    // A platform from x 64 to 320 on row 20 and nothing around it.
    std::string tiles;
    for (int column = 2; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    for (bool fall : {false, true}) {
        buildTiled({{"horizontalInfinite", "true"}, {"horizontalMoveStartRight", "true"},
                    {"fallFromStep", fall ? "true" : "false"}},
                   tiles, 200, kOnRow20);
        ASSERT_NE(enemy, nullptr);
        walk(30);
        const float standing = enemy->getPosition().y;
        const std::vector<float> xs = walk(300);
        if (fall) {
            EXPECT_GT(enemy->getPosition().y, standing + 100.0f) << "it walks off the edge";
        } else {
            EXPECT_NEAR(enemy->getPosition().y, standing, 0.01f) << "it stays on the platform";
            EXPECT_TRUE(turnsBack(xs)) << "the missing floor ahead turns it";
            // It turns in the frame its next step would leave the platform, so it overhangs by one step at most.
            EXPECT_GE(*std::min_element(xs.begin(), xs.end()) + kBoxLeft, 64.0f - 2.0f);
            EXPECT_LE(*std::max_element(xs.begin(), xs.end()) + kBoxRight, 320.0f + 2.0f);
        }
        TearDown();
    }
}

TEST_F(ObjectTemplateMoveTest, AVerticalPatrolTurnsAtCeilingAndFloorButNotInTheAir)
{
    // A shaft: a floor on row 20 (scene y 640) and a ceiling tile on row 10 (scene y 320 to 352).
    std::string tiles;
    for (int column = 4; column < 9; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20) + "," + tileJson(column, 10);
    buildTiled({{"moveType", "1"}, {"verticalInfinite", "true"}, {"verticalMoveStartDown", "false"}}, tiles, 200, 500,
               R"("gravity": 0)");
    ASSERT_NE(enemy, nullptr);
    std::vector<float> ys;
    for (int i = 0; i < 400; ++i) {
        tick(_scene, 1);
        ys.push_back(enemy->getPosition().y);
    }
    const float top = *std::min_element(ys.begin(), ys.end());
    const float bottom = *std::max_element(ys.begin(), ys.end());
    EXPECT_GE(top, 352.0f) << "it turns below the ceiling";
    EXPECT_LT(top, 360.0f) << "and not before it";
    EXPECT_LE(bottom, 640.0f - 32.0f) << "it turns above the floor";
    EXPECT_GT(bottom, 600.0f) << "and not before it, though no floor lies under it on the way up";
}

TEST_F(ObjectTemplateMoveTest, TheLookAheadFindsWallsInTheWayAndFloorsUnderTheLeadingEdge)
{
    // A floor whose top is at layer y 320 from x 0 to 640, and a block on it from x 384 to 416.
    std::string tiles;
    for (int column = 0; column < 20; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    tiles += "," + tileJson(12, 19);
    const struct {
        bool collideWithTile;
        float left;
        float bottom;
        cocos2d::Vec2 move;
        bool wall;
        bool floor;
        const char* what;
    } cases[] = {
        {true, 200.0f, 320.0f, {2.0f, 0.0f}, false, true, "standing on the floor, walking"},
        {true, 200.0f, 319.0f, {0.0f, -1.0f}, true, true, "sinking into the floor"},
        {true, 370.0f, 320.0f, {2.0f, 0.0f}, true, true, "running into the block"},
        {false, 370.0f, 320.0f, {2.0f, 0.0f}, false, true, "not colliding with tiles, the block is no wall"},
        {true, 630.0f, 320.0f, {2.0f, 0.0f}, false, false, "the leading edge past the floor's end"},
        {true, 630.0f, 320.0f, {-2.0f, 0.0f}, false, true, "the leading edge still over the floor"},
        {false, 630.0f, 320.0f, {2.0f, 0.0f}, false, false, "ledges count without tile collision too"},
        {true, 368.0f, 320.0f, {2.0f, 0.0f}, false, true, "the box is a unit short of the area's edge"},
        {true, 416.5f, 320.0f, {-2.0f, 0.0f}, false, true,
         "half a unit right of the block: the box starts at the whole unit, on the block's face, in the next cell"},
        {true, 415.5f, 320.0f, {-2.0f, 0.0f}, true, true, "the box's whole unit inside the block"},
        {true, 200.0f, 320.5f, {2.0f, 0.0f}, false, true, "half a unit above the floor: the box's whole unit is on it"},
        {true, 200.0f, 321.0f, {2.0f, 0.0f}, false, false, "a unit above the floor: its cells are outside the box"},
        {true, 200.0f, 321.5f, {-2.0f, 0.0f}, false, false, "and with a fraction more"},
        {true, 624.5f, 320.0f, {2.0f, 0.0f}, false, true, "the leading strip ends a unit short of the area's edge"},
    };
    for (const auto& c : cases) {
        buildTiled({}, tiles, 100, 100,
                   std::string(R"("gravity": 0, "collideWithTile": )") + (c.collideWithTile ? "true" : "false"));
        ASSERT_NE(enemy, nullptr);
        vexa::Vertex4 quad;
        quad[0] = cocos2d::Vec2(c.left, c.bottom + 32.0f);
        quad[1] = cocos2d::Vec2(c.left + 16.0f, c.bottom + 32.0f);
        quad[2] = cocos2d::Vec2(c.left + 16.0f, c.bottom);
        quad[3] = cocos2d::Vec2(c.left, c.bottom);
        bool wall = false;
        bool floor = false;
        cocos2d::Vec2 move = c.move;
        enemy->getObjectMovement()->checkWallAndFloor(wall, floor, {quad}, move);
        EXPECT_EQ(wall, c.wall) << c.what;
        EXPECT_EQ(floor, c.floor) << c.what;
        TearDown();
    }
}

TEST_F(ObjectTemplateMoveTest, TheWallProbesFindTheSidesOnWhichATileTouchesTheBox)
{
    // The floor and block of the test above: floor tiles from layer y 288 to 320, the block from
    // x 384 to 416 and y 320 to 352. The area is 16 x 32 with its lower left corner given.
    std::string tiles;
    for (int column = 0; column < 20; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    tiles += "," + tileJson(12, 19);
    const struct {
        const char* what;
        cocos2d::Vec2 corner;
        int bits;
    } cases[] = {
        {"in the air, clear of everything", {200.0f, 330.0f}, 0},
        {"standing on the floor", {200.0f, 320.0f}, 8},
        {"touching the block's left face", {368.0f, 330.0f}, 4},
        {"a unit short of the block's left face", {367.0f, 330.0f}, 0},
        {"touching the block's right face", {416.0f, 330.0f}, 2},
        {"under the floor, touching its underside", {200.0f, 256.0f}, 1},
        {"on the floor against the block", {368.0f, 320.0f}, 4 | 8},
    };
    buildTiled({}, tiles, 100, 100, R"("gravity": 0, "collideWithTile": false)");
    ASSERT_NE(enemy, nullptr);
    for (const auto& c : cases) {
        vexa::Vertex4 quad;
        quad[0] = cocos2d::Vec2(c.corner.x, c.corner.y + 32.0f);
        quad[1] = cocos2d::Vec2(c.corner.x + 16.0f, c.corner.y + 32.0f);
        quad[2] = cocos2d::Vec2(c.corner.x + 16.0f, c.corner.y);
        quad[3] = c.corner;
        int bits = -1;
        const bool hit = enemy->getObjectMovement()->checkWallCollision({quad}, cocos2d::Vec2::ZERO, &bits);
        EXPECT_EQ(bits, c.bits) << c.what << " (tiles count without tile collision)";
        EXPECT_EQ(hit, c.bits != 0) << c.what;
    }
}

TEST_F(ObjectTemplateMoveTest, TheLookAheadMeasuresEveryWallAreaNotOnlyTheLast)
{
    // The floor and block of the test above; the object's first area runs into the block, its
    // last stands far behind it.
    std::string tiles;
    for (int column = 0; column < 20; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    tiles += "," + tileJson(12, 19);
    buildTiled({}, tiles, 100, 100, R"("gravity": 0, "collideWithTile": true)");
    ASSERT_NE(enemy, nullptr);
    const auto area = [](float left) {
        vexa::Vertex4 quad;
        quad[0] = cocos2d::Vec2(left, 352.0f);
        quad[1] = cocos2d::Vec2(left + 16.0f, 352.0f);
        quad[2] = cocos2d::Vec2(left + 16.0f, 320.0f);
        quad[3] = cocos2d::Vec2(left, 320.0f);
        return quad;
    };
    bool wall = false;
    bool floor = false;
    cocos2d::Vec2 move(2.0f, 0.0f);
    enemy->getObjectMovement()->checkWallAndFloor(wall, floor, {area(370.0f), area(200.0f)}, move);
    EXPECT_TRUE(wall) << "the leading area meets the block";
    EXPECT_TRUE(floor);
}

TEST_F(ObjectTemplateMoveTest, AChaserOnTheGroundHaltsAtALedge)
{
    // The enemy on a platform from x 64 to 320; the player it chases floats far to the right.
    std::string tiles;
    for (int column = 2; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    GameParts game = runnerGame("[" + placedJson(7, 2, 200, kOnRow20) + "," + placedJson(8, 3, 600, 600) + "]", tiles);
    game.objects = "[" + enemyJson(2, {{"moveType", "4"}}) + "," +
                   objectJson(3, "[" + actionJson(1) + "]", "[]", R"("type": 0, "gravity": 0)") + "]";
    loadGame(game);
    GameManager::getInstance()->getProjectData()->getImageData(1)->setTexWidth(32);
    GameManager::getInstance()->getProjectData()->getImageData(1)->setTexHeight(32);
    ASSERT_NE(buildScene(1), nullptr);
    enemy = objectAt(0);
    walk(10);
    const float standing = enemy->getPosition().y;
    walk(200);
    EXPECT_NEAR(enemy->getPosition().y, standing, 0.01f) << "it does not walk off";
    EXPECT_GT(enemy->getPosition().x + kBoxRight, 316.0f) << "it went as far as the edge";
    EXPECT_EQ(enemy->getObjectTemplateMove()->getState(), vexa::ObjectTemplateMove::kStateRunning);
}

TEST_F(ObjectTemplateMoveTest, ATimedPatrolTurnsAfterItsDurationAndTheStopPatternEndsAtOnce)
{
    // 30/300 s legs: six frames right, six frames left.
    buildOpen({{"horizontalMoveStartRight", "true"}, {"horizontalMoveDuration300", "30"}}, 300, {});
    ASSERT_NE(enemy, nullptr);
    std::vector<float> steps;
    float x = enemy->getPosition().x;
    for (int i = 0; i < 14; ++i) {
        tick(_scene, 1);
        steps.push_back(enemy->getPosition().x - x);
        x = enemy->getPosition().x;
    }
    // The pattern steers from the frame after it starts; a leg's timer advances twice in the frame
    // it starts, so each leg is five frames.
    const std::vector<float> expected = {0, 2, 2, 2, 2, 2, -2, -2, -2, -2, -2, 2, 2, 2};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(enemy->getMoveDirection(), 6) << "the action turned with the pattern";

    TearDown();
    buildOpen({{"moveType", "6"}}, 300, {});
    tick(_scene, 1);
    EXPECT_EQ(enemy->getObjectTemplateMove()->getState(), vexa::ObjectTemplateMove::kStateNone);
    EXPECT_EQ(enemy->getObjectTemplateMove()->getObjCommand(), nullptr);
    EXPECT_FALSE(enemy->isTemplateMoveActive());
    EXPECT_FALSE(enemy->getObjectMovement()->getDirectionForceFlag());
}

TEST_F(ObjectTemplateMoveTest, ARandomWalkAlternatesWalksAndPauses)
{
    vexa::Random::seed(7);
    buildOpen({{"moveType", "3"}, {"randomMoveDuration300", "30"}, {"randomMoveStop300", "60"}}, 300, {});
    ASSERT_NE(enemy, nullptr);
    std::string pattern;
    for (int i = 0; i < 40; ++i) {
        tick(_scene, 1);
        pattern += enemy->getObjectMovement()->getDirectionForceFlag() ? 'W' : '.';
    }
    // Walks of 6 frames and pauses of 12, each a frame short.
    EXPECT_EQ(pattern, "WWWWW...........WWWWW...........WWWWW...");

    // With legs shorter than a frame a new walk starts every other frame: all eight ways occur.
    TearDown();
    buildOpen({{"moveType", "3"}, {"randomMoveDuration300", "1"}, {"randomMoveStop300", "1"}}, 300, {});
    std::set<int> directions;
    for (int i = 0; i < 400; ++i) {
        tick(_scene, 1);
        if (enemy->getObjectMovement()->getDirectionForceFlag())
            directions.insert(enemy->getMoveDirection());
    }
    EXPECT_EQ(directions, (std::set<int>{1, 2, 3, 4, 6, 7, 8, 9}));
}

TEST_F(ObjectTemplateMoveTest, AChaserPrefersAPlayerItHasLockedAndAFleerRunsFromTheNearest)
{
    buildOpen({{"moveType", "4"}}, 200, {150, 400});
    ASSERT_NE(enemy, nullptr);
    // The far player is locked on by the enemy.
    objectAt(2)->getPlayObjectData()->addLocking(enemy->getInstanceId());
    tick(_scene, 3);
    EXPECT_GT(enemy->getObjectMovement()->getDirection().x, 0.0f) << "heads for the locked player on the right";

    TearDown();
    buildOpen({{"moveType", "5"}}, 200, {150, 400});
    tick(_scene, 3);
    EXPECT_GT(enemy->getObjectMovement()->getDirection().x, 0.0f) << "flees the nearer player on the left";

    TearDown();
    buildOpen({{"moveType", "4"}}, 200, {});
    tick(_scene, 2);
    EXPECT_EQ(enemy->getObjectTemplateMove()->getState(), vexa::ObjectTemplateMove::kStateEnd)
        << "without players the pattern ends";
    tick(_scene, 1);
    EXPECT_EQ(enemy->getObjectTemplateMove()->getState(), vexa::ObjectTemplateMove::kStateNone);
}

TEST_F(ObjectTemplateMoveTest, ABouncingObjectStaysInsideAClosedRoom)
{
    // A room inside walls one tile thick from 0 to 352 each way; no gravity for the enemy.
    std::string tiles;
    for (int i = 0; i <= 10; ++i) {
        for (const auto& cell : {std::make_pair(i, 0), std::make_pair(i, 10), std::make_pair(0, i), std::make_pair(10, i)})
            tiles += (tiles.empty() ? "" : ",") + tileJson(cell.first, cell.second);
    }
    buildTiled({{"moveType", "2"}}, tiles, 150, 150, R"("gravity": 0)");
    ASSERT_NE(enemy, nullptr);
    enemy->getObjectMovement()->setDirection(cocos2d::Vec2(1.0f, 1.0f));
    int directionChanges = 0;
    cocos2d::Vec2 last = enemy->getObjectMovement()->getDirection();
    for (int i = 0; i < 600; ++i) {
        tick(_scene, 1);
        const cocos2d::Vec2 p = enemy->getPosition();
        ASSERT_TRUE(p.x > 0.0f && p.x < 352.0f && p.y > 0.0f && p.y < 352.0f) << "escaped at frame " << i;
        const cocos2d::Vec2 d = enemy->getObjectMovement()->getDirection();
        if (!d.fuzzyEquals(last, 1e-3f))
            ++directionChanges;
        last = d;
    }
    EXPECT_GE(directionChanges, 4) << "it reflects off the walls";
}

} // namespace

// A bouncing object keeps its heading when its action changes while the pattern runs; without a
// running pattern the change takes the forced heading back.
TEST_F(ObjectTemplateMoveTest, AnActionChangeLeavesARunningPatternsHeadingAlone)
{
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running);
        buildOpen({{"moveType", "2"}}, 150, {});
        ASSERT_NE(enemy, nullptr);
        tick(_scene, 3);
        vexa::ObjectMovement* movement = enemy->getObjectMovement();
        ASSERT_TRUE(movement->getDirectionForceFlag()) << "the pattern steers by a forced heading";
        if (!running)
            enemy->getObjectTemplateMove()->setState(0);
        // Another action of the object: a copy of its only one under a new id.
        auto* actions = enemy->getObjectActionList();
        auto* other =
            vexa::ObjectAction::create(enemy->getCurrentObjectAction()->getObjectActionData(), enemy, false, -1);
        ASSERT_NE(other, nullptr);
        actions->setObject(other, 2);
        enemy->setup(2, -1, -1, false);
        EXPECT_EQ(movement->getDirectionForceFlag(), running);
    }
}

TEST_F(ObjectTemplateMoveTest, AMoveThatIgnoresWallsFallsThroughTheFloorWhichStillCountsForLinks)
{
    std::string tiles;
    for (int column = 0; column < 20; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    for (const bool ignore : {false, true}) {
        buildTiled({{"horizontalInfinite", "true"}, {"fallFromStep", "true"}, {"ignoreWall", ignore ? "true" : "false"}},
                   tiles, 200, kOnRow20);
        ASSERT_NE(enemy, nullptr);
        bool linkSawFloor = false;
        int tileBits = 0;
        for (int i = 0; i < 60 && enemy->getPosition().y < 720.0f; ++i) {
            tick(_scene, 1);
            linkSawFloor = linkSawFloor || (enemy->getLinkConditionTileWallBit() & 8) != 0;
            tileBits |= enemy->getTileWallBit();
        }
        if (ignore) {
            EXPECT_GE(enemy->getPosition().y, 720.0f) << "it fell through the floor";
            EXPECT_EQ(tileBits, 0) << "tiles it passes through are no walls";
            EXPECT_TRUE(linkSawFloor) << "but the link conditions see them";
        } else {
            EXPECT_NEAR(enemy->getPosition().y, kOnRow20, 1.0f) << "it walks on the floor";
            EXPECT_EQ(tileBits & 8, 8);
        }
        TearDown();
    }
}

TEST_F(ObjectTemplateMoveTest, AChaserThatIgnoresObjectWallsPassesThroughThePlayersWallArea)
{
    for (const bool ignore : {false, true}) {
        GameParts game = runnerGame("[" + placedJson(7, 2, 100, 500) + "," + placedJson(8, 3, 300, 500) + "]", "");
        game.objects = "[" +
                       enemyJson(2, {{"moveType", "4"}, {"ignoreOtherObjectWallArea", ignore ? "true" : "false"}},
                                 R"("gravity": 0, "collideWithPlayerGroup": true)") +
                       "," +
                       objectJson(3, R"([{"id": 1, "name": "Stand", "objCommandList": [], "animMotionId": 1}])", "[]",
                                  R"("type": 0, "animationId": 1, "gravity": 0, "collideWithEnemyGroup": true)") +
                       "]";
        loadGame(game);
        GameManager::getInstance()->getProjectData()->getImageData(1)->setTexWidth(32);
        GameManager::getInstance()->getProjectData()->getImageData(1)->setTexHeight(32);
        ASSERT_NE(buildScene(1), nullptr);
        _scene->onEnter();
        enemy = objectAt(0);
        vexa::Object* player = objectAt(1);
        ASSERT_NE(enemy, nullptr);
        ASSERT_NE(player, nullptr);
        float deepest = -100.0f;
        for (int i = 0; i < 150; ++i) {
            tick(_scene, 1);
            // How far the chaser's wall area (x + 8 to x + 24) reaches into the player's.
            deepest = std::max(deepest, enemy->getPosition().x + kBoxRight - (player->getPosition().x + kBoxLeft));
        }
        if (ignore) {
            EXPECT_GT(deepest, 4.0f) << "it walks into the player";
            EXPECT_EQ(enemy->getObjectWallBit(), 0);
        } else {
            EXPECT_LE(deepest, 0.61f) << "it stops at the player's wall area";
            EXPECT_EQ(enemy->getObjectWallBit() & 4, 4);
        }
        TearDown();
    }
}

TEST_F(ObjectTemplateMoveTest, TheWallProbeJudgesOneWayFloorsFromWhereTheAreasStoodLastFrame)
{
    // A floor whose top only is a wall, layer y 288 to 320 from x 384 to 416; the area's bottom
    // is 4 units into it and was 2 units in before this frame's move of 2 down.
    const struct {
        const char* name;
        float formerBottom; // 0: no frame before
        bool touches;
    } cases[] = {
        {"last frame above the floor: it lands", 330.0f, true},
        {"last frame inside the floor: it passes", 318.0f, false},
        {"no former areas: from the box moved back, inside", 0.0f, false},
    };
    const auto quadAt = [](float bottom) {
        vexa::Vertex4 quad;
        quad[0] = cocos2d::Vec2(390.0f, bottom + 32.0f);
        quad[1] = cocos2d::Vec2(406.0f, bottom + 32.0f);
        quad[2] = cocos2d::Vec2(406.0f, bottom);
        quad[3] = cocos2d::Vec2(390.0f, bottom);
        return quad;
    };
    for (const auto& c : cases) {
        // Tile 1 of the runner game's tileset is the one-way floor.
        GameParts game = runnerGame("[" + placedJson(7, 2, 100, 100) + "]", tileJson(12, 20, 1));
        game.objects = "[" + enemyJson(2, {}, R"("gravity": 0)") + "]";
        loadGame(game);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr);
        enemy = objectAt(0);
        ASSERT_NE(enemy, nullptr);
        // The placement's areas stand for the frame before; the cases set their own.
        vexa::WallHitInfoGroup* former = enemy->getObjectWallCollision()->getOldWallHitInfoGroup();
        former->remove();
        if (c.formerBottom > 0.0f)
            former->addWallHitInfo(quadAt(c.formerBottom));
        int bits = 0;
        enemy->getObjectMovement()->checkWallCollision({quadAt(316.0f)}, cocos2d::Vec2(0.0f, -2.0f), &bits);
        EXPECT_EQ(bits != 0, c.touches) << c.name << " (bits " << bits << ")";
        TearDown();
    }
}
