/*
 * Builds small scenes from JSON and checks how a tile map files its tiles and how the scene layer
 * and the wall collection find them again. One tileset of two cells serves most cases: its first
 * cell has full walls and an effect, its second a single wall bit and no effect. Tile rows count
 * down from the top of the scene, while the areas asked about are in engine coordinates with y up
 * from the bottom, so the expected numbers are turned over by the scene height of 360. The later
 * tests add a looping scene, with its copies of the map, and a limit area with a wall on each
 * side.
 */
#include "SceneTestSupport.h"
#include "../FileContents.h"

#include "GameManager.h"
#include "data/ProjectData.h"
#include "scene/SceneLayer.h"
#include "scene/Tile.h"
#include "scene/TileMap.h"
#include "collision/ObjectCollision.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace scenetest;

namespace {

// Loads the project, builds scene 1 and hands out its first tile map. The fixture it derives from
// holds the scene, so a test reaches the layer through _scene after build.
class TileMapTest : public SceneTest {
protected:
    // sceneExtra is put into the scene's JSON as it stands, so it must be complete members such as
    // the limit area. walls is the tileset's wall list, one entry per cell. Returns null when the
    // scene does not build, so each test asserts on the result before using the map or the layer.
    vexa::TileMap* build(int tileWidth, int tileHeight, bool loops = false, const std::string& sceneExtra = "",
                         bool pictureMissing = false, const std::string& walls = "[15, 1]")
    {
        GameParts game;
        game.tileWidth = tileWidth;
        game.tileHeight = tileHeight;
        game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 1,
                             "horzTileCount": 2, "vertTileCount": 1, "wallSetting": )" + walls + R"(,
                             "tileData": {"0": {"conditionType": 1, "moveSpeedChanged": true, "changeTileType": 1},
                                          "1": {"conditionType": 1, "changeTileType": 1}}}])";
        // A missing picture is a file name that does not exist under /tmp/; the image entry itself
        // stays, so the failure comes at loading the picture and not at looking up the image.
        game.images = R"([{"id": 1, "name": "Ground", "filename": ")" + (pictureMissing ? std::string("img/none.png") : writeImage("tiles.bmp", 64, 32)) +
                      R"(", "folder": false}])";
        game.scenes = "[" +
                      sceneJson(1, R"("layer1": {"name": "L", "tile": {"3,20": {"tilesetId": 1, "x": 0, "y": 0},
                                                                      "19,22": {"tilesetId": 1, "x": 1, "y": 0},
                                                                      "25,1": {"tilesetId": 1, "x": 0, "y": 0}}})",
                                "[]", sceneExtra) +
                      "]";
        loadGame(game);
        // The loop settings go into the loaded scene data between loadGame and buildScene: before
        // loading there is no such data, and the copies of the map are made while the scene is
        // built.
        vexa::data::SceneData* scene = GameManager::getInstance()->getProjectData()->getSceneData(1);
        scene->setVerticalLoop(loops);
        scene->setHorizontalLoop(loops);
        if (!buildScene(1))
            return nullptr;
        // Index 0 is the scene's own map; in a looping scene its copies follow in the same list.
        return static_cast<vexa::TileMap*>(_scene->getSceneLayer(1)->getTileMapList()->getObjectAtIndex(0));
    }
};

} // namespace

TEST_F(TileMapTest, RowsCountTileHeightsAndColumnsTileWidths)
{
    // A 640 x 360 scene of 32 x 16 tiles: 20 columns and 23 rows.
    vexa::TileMap* map = build(32, 16);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getTileMapWidth(), 20);
    // 360 / 16 is 22.5, rounded up, so the last row, 22, is only half inside the scene.
    EXPECT_EQ(map->getTileMapHeiht(), 23);
    ASSERT_NE(map->getTile(3, 20), nullptr);
    EXPECT_EQ(map->getWallBit(3, 20), 15);
    EXPECT_EQ(map->getWallBit(19, 22), 1);
    EXPECT_EQ(map->getTile(4, 20), nullptr);
    // Cells outside the grid hold nothing; a tile placed beyond the scene is not filed.
    EXPECT_EQ(map->getTile(-1, 0), nullptr);
    // Row 23 is the first one past the grid, whose rows run from 0 to 22.
    EXPECT_EQ(map->getTile(3, 23), nullptr);
    // The scene's JSON does place a tile here, but the columns end at 19.
    EXPECT_EQ(map->getTile(25, 1), nullptr);
    EXPECT_TRUE(_scene->getSceneLayer(1)->isExist());
}

TEST_F(TileMapTest, OnlyTilesWithWallsAreWallTiles)
{
    // The tile at column 19, row 22 stands on the tileset's second cell; its walls decide.
    const struct {
        const char* walls;
        bool wallTile;
    } cases[] = {
        {"[15, 1]", true},
        {"[15, 0]", false},
        {"[15]", false}, // beyond the wall list: no walls
    };
    for (const auto& c : cases) {
        vexa::TileMap* map = build(32, 16, false, "", false, c.walls);
        ASSERT_NE(map, nullptr) << c.walls;
        // getTileSprite gives the drawn tile whatever its walls, while getTile gives it only when
        // it counts as a wall tile. The two must not be mixed up when looking for a tile that has
        // no walls.
        vexa::Tile* tile = map->getTileSprite(19, 22);
        ASSERT_NE(tile, nullptr) << c.walls << ": drawn all the same";
        EXPECT_EQ(map->getTile(19, 22) != nullptr, c.wallTile) << c.walls;
        // Column 19 covers x 608 to 640, and row 22 keeps only its upper 8 pixels, engine y 0 to
        // 8, so this area from (610, 2) to (620, 10) meets the tile. Counting the tile itself
        // keeps other listed tiles out of the result.
        const auto near = _scene->getSceneLayer(1)->getCollisionTileList({610, 2}, {620, 10}, {0, 0});
        EXPECT_EQ(std::count(near.begin(), near.end(), tile), c.wallTile ? 1 : 0) << c.walls;
        // A tile a gimmick registers again is a wall tile whatever its walls.
        map->removeTileReference(19, 22);
        // With the walls "[15, 0]" getTile was null above and must now give the tile, so
        // registering by hand passes over the wall check made while the map was built.
        map->addTileReference(tile);
        EXPECT_NE(map->getTile(19, 22), nullptr) << c.walls;
    }
}

// A tile is filed only when it was made: one whose tileset picture would not load has neither
// walls nor effects, so nothing meets a wall that is not drawn and has no body.
TEST_F(TileMapTest, TilesWhosePictureIsMissingLeaveNoWallsOrEffects)
{
    char logFolder[] = "/tmp/tessal-tile-map-XXXXXX"; // the report's action log goes here
    ASSERT_NE(mkdtemp(logFolder), nullptr);
    GameManager::getInstance()->setSaveFolderPath(std::string(logFolder) + "/save/");
    // The capture has to start before build, because the picture is loaded and its failure
    // reported while the scene is built.
    testing::internal::CaptureStderr();
    vexa::TileMap* map = build(32, 16, false, "", true);
    const std::string told = testing::internal::GetCapturedStderr();
    ASSERT_NE(map, nullptr);
    EXPECT_NE(told.find("the picture of the tileset 1"), std::string::npos) << told;
    // The size comes from the scene and the tile size, 640 / 32, and not from the tiles that were
    // made.
    EXPECT_EQ(map->getTileMapWidth(), 20) << "the grid is there, empty";
    for (const auto& cell : {std::pair{3, 20}, std::pair{19, 22}}) {
        EXPECT_EQ(map->getTileSprite(cell.first, cell.second), nullptr);
        EXPECT_EQ(map->getTile(cell.first, cell.second), nullptr);
        EXPECT_EQ(map->getWallBit(cell.first, cell.second), 0);
        EXPECT_EQ(map->getTile2(cell.first, cell.second), nullptr);
    }
    EXPECT_FALSE(map->hasEffectTiles());
    // In the tests with a picture this same area meets the tile at column 3, row 20; here the list
    // must be empty.
    EXPECT_TRUE(_scene->getSceneLayer(1)->getCollisionTileList({100, 25}, {110, 35}, {0, 0}).empty());
    std::system(("rm -rf '" + std::string(logFolder) + "'").c_str());
}

TEST_F(TileMapTest, TilesOfATilesetTheProjectLacksAreToldOnceAndLeftOut)
{
    GameParts game;
    // Two tiles name the missing tileset, so a report made per tile would show up twice. The
    // project has no tilesets at all.
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {"3,20": {"tilesetId": 7, "x": 0, "y": 0},
                                                                       "4,20": {"tilesetId": 7, "x": 0, "y": 0}}})",
                                  "[]") + "]";
    loadGame(game);
    char logFolder[] = "/tmp/tessal-tile-map-XXXXXX"; // the report's action log goes here
    ASSERT_NE(mkdtemp(logFolder), nullptr);
    // The save folder is a subfolder, because the action log is read below from the folder that
    // holds it, beside save/ and not inside it.
    GameManager::getInstance()->setSaveFolderPath(std::string(logFolder) + "/save/");
    testing::internal::CaptureStderr();
    ASSERT_TRUE(buildScene(1));
    const std::string told = testing::internal::GetCapturedStderr();
    const std::string line = "the scene 1 has tiles of the tileset 7, which the project does not have";
    ASSERT_NE(told.find(line), std::string::npos) << told;
    // The first and the last place found are the same only when the line occurs once. The check
    // above must come first: with no line at all both searches would give npos and be equal too.
    EXPECT_EQ(told.find(line), told.rfind(line)) << "told once";
    auto* map = static_cast<vexa::TileMap*>(_scene->getSceneLayer(1)->getTileMapList()->getObjectAtIndex(0));
    EXPECT_EQ(map->getTile(3, 20), nullptr);
    EXPECT_NE(test_support::readFile(std::string(logFolder) + "/action_log.txt").find(line), std::string::npos);
    std::system(("rm -rf '" + std::string(logFolder) + "'").c_str());
}

TEST_F(TileMapTest, LoopingSceneCopiesTheMapAroundIt)
{
    // With 32 x 32 tiles the grid has 360 / 32 = 11.25, so 12 rows, and both tiles placed in rows
    // 20 and 22 fall outside it.
    ASSERT_NE(build(32, 32, true), nullptr);
    cocos2d::__Array* maps = _scene->getSceneLayer(1)->getTileMapList();
    // The scene's own map and its eight neighbours in a 3 x 3 arrangement.
    ASSERT_EQ(maps->count(), 9);
    EXPECT_TRUE(static_cast<vexa::TileMap*>(maps->getObjectAtIndex(0))->isVisible());
    EXPECT_FALSE(static_cast<vexa::TileMap*>(maps->getObjectAtIndex(1))->isVisible());
    // The first copy stands one scene height up, directly above the scene.
    EXPECT_EQ(static_cast<vexa::TileMap*>(maps->getObjectAtIndex(1))->getPosition(), cocos2d::Vec2(0, 360));
    EXPECT_EQ(static_cast<vexa::TileMap*>(maps->getObjectAtIndex(8))->getWallBit(3, 20), 0) << "row 20 lies below 12 rows";
}

TEST_F(TileMapTest, CollisionTilesCoverTheSweptCellsByTileWidthAndHeight)
{
    ASSERT_NE(build(32, 16), nullptr);
    vexa::SceneLayer* layer = _scene->getSceneLayer(1);
    // The tile at column 3, row 20 covers x 96 to 128 and, with 16-pixel rows in a 360-pixel
    // scene, engine y 24 to 40.
    struct Case {
        const char* name;
        // p0 and p1 are the lower left and upper right corners after the move. The start lies at
        // the corner minus the move: x 140 to 150 moved by 40 began at 100 to 110, so the sweep
        // covers 100 to 150 and crosses the tile at 96 to 128, which the end position alone
        // misses.
        cocos2d::Vec2 p0, p1, move;
        ssize_t expected;
    } cases[] = {
        {"inside", {100, 25}, {110, 35}, {0, 0}, 1},
        {"ended beyond, swept across", {140, 25}, {150, 35}, {40, 0}, 1},
        {"ended beyond, no move", {140, 25}, {150, 35}, {0, 0}, 0},
        {"top edge on the row boundary", {100, 30}, {110, 40}, {0, 0}, 1},
        {"one row higher", {100, 41}, {110, 55}, {0, 0}, 0},
        {"outside the scene", {-100, -100}, {-90, -90}, {0, 0}, 0},
    };
    // The case one row higher starts at y 41, just above the tile's upper edge at 40, and finds
    // nothing, since rows are 16 pixels high here. Taking the tile width of 32 for the height
    // would give other rows.
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<ssize_t>(layer->getCollisionTileList(c.p0, c.p1, c.move).size()), c.expected) << c.name;
}

TEST_F(TileMapTest, CollisionTilesHoldTheLimitTilesTheSweptRectangleMeets)
{
    // A 320 x 160 limit area 64 in and 32 down: the left limit wall covers layer x 32 to 64 and
    // y 168 to 328, the lower one x 64 to 384 and y 152 to 168.
    ASSERT_NE(build(32, 16, false,
                    R"("limitAreaX": 64, "limitAreaY": 32, "limitAreaWidth": 320, "limitAreaHeight": 160)"),
              nullptr);
    // The limit walls are one tile thick: 32 pixels at the sides and 16 above and below. The left
    // one ends at x 64, where the area begins.
    vexa::SceneLayer* layer = _scene->getSceneLayer(1);
    const struct {
        const char* name;
        cocos2d::Vec2 p0, p1, move;
        std::vector<int> limits; // the limit walls listed, by their type and place
    } cases[] = {
        {"inside the area", {100, 200}, {110, 210}, {0, 0}, {}},
        {"on the left wall", {60, 200}, {70, 210}, {0, 0}, {0}},
        {"swept across the left wall", {80, 200}, {90, 210}, {30, 0}, {0}},
        {"in the lower left corner", {60, 160}, {70, 170}, {0, 0}, {0, 3}},
    };
    for (const auto& c : cases) {
        // A list and not a set of bits, so a wall listed twice or in another order fails the
        // comparison too.
        std::vector<int> limits;
        auto* map = static_cast<vexa::TileMap*>(layer->getTileMapList()->getObjectAtIndex(0));
        for (vexa::Tile* tile : layer->getCollisionTileList(c.p0, c.p1, c.move)) {
            // The same list also holds ordinary wall tiles, which are not counted here.
            if (tile->getType() != vexa::Tile::kTypeLimitTile)
                continue;
            const auto& walls = map->getLimitTiles();
            // The index in the map's own limit walls: 0 is the left one and 3 the lower one. A
            // limit tile that does not belong to this map would give the size of the list, which
            // no case expects.
            limits.push_back(static_cast<int>(std::find(walls.begin(), walls.end(), tile) - walls.begin()));
        }
        EXPECT_EQ(limits, c.limits) << c.name;
    }
}

TEST_F(TileMapTest, EffectTilesAreFoundInTheCopiesAroundALoopingScene)
{
    // 32 x 16 tiles in a 640 x 360 scene: the tile at column 3, row 20 covers x 96 to 128 and
    // engine y 24 to 40; the copy above the scene has it at y 384 to 400.
    ASSERT_NE(build(32, 16, true), nullptr);
    vexa::SceneLayer* layer = _scene->getSceneLayer(1);
    auto* map = static_cast<vexa::TileMap*>(layer->getTileMapList()->getObjectAtIndex(0));
    // Effect tiles are filed apart from wall tiles; this one is both, and getTile2 looks only at
    // the effect.
    EXPECT_NE(map->getTile2(3, 20), nullptr) << "its tile data changes the move speed";
    EXPECT_EQ(map->getTile2(19, 22), nullptr) << "a condition without an effect does nothing";
    EXPECT_TRUE(map->hasEffectTiles()) << "the wall step looks for effect tiles in this layer";
    struct Case {
        const char* name;
        // The copies are shifted by the scene's size and not by the grid's: the copy above adds
        // 360, although 23 rows of 16 make 368, and the copy to the right adds 640, so x 740 is x
        // 100 in the scene.
        cocos2d::Vec2 p0, p1;
        ssize_t expected;
    } cases[] = {
        {"in the scene", {100, 25}, {110, 35}, 1},
        {"in the copy above", {100, 385}, {110, 395}, 1},
        {"in the copy below", {100, 25 - 360}, {110, 35 - 360}, 1},
        {"in the copy to the right", {740, 25}, {750, 35}, 1},
        {"between the cells", {130, 45}, {140, 50}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(static_cast<ssize_t>(layer->getCollisionTile2List(c.p0, c.p1).size()), c.expected) << c.name;
}

TEST_F(TileMapTest, TheLoopCopiesPutNoLimitWallsInsideTheScene)
{
    // The limit area is the whole 640 x 360 scene, which loops both ways: the copies' limit walls
    // stand where the scene's own do, around the limit area.
    ASSERT_NE(build(32, 16, true, R"("limitAreaX": 0, "limitAreaY": 0, "limitAreaWidth": 640, "limitAreaHeight": 360)"),
              nullptr);
    using Wall = vexa::TileWall;
    const struct {
        const char* name;
        cocos2d::Rect area;
        // One bit per limit wall met. A wall left by a copy would show at once: the left wall of
        // the copy to the right would cover x 608 to 640 and meet the area at 620 to 630, and the
        // lower wall of the copy above would cover y 344 to 360 and meet the one at 345.
        int limits;
    } cases[] = {
        {"in the last column", {620, 200, 10, 10}, 0},
        {"in the first column", {10, 200, 10, 10}, 0},
        {"in the top row", {100, 345, 10, 10}, 0},
        {"in the bottom row", {100, 5, 10, 10}, 0},
        {"touching the right wall", {630, 200, 10, 10}, 1 << Wall::LimitRight},
        {"touching the left wall", {0, 200, 10, 10}, 1 << Wall::LimitLeft},
    };
    for (const auto& c : cases) {
        int limits = 0;
        // Walls of ordinary tiles carry None and must be left out, or the shift would set a bit
        // for them as well.
        for (const Wall& wall : vexa::ObjectCollision::collectTileWalls(_scene->getSceneLayer(1), c.area))
            limits |= wall.limit != Wall::None ? 1 << wall.limit : 0;
        EXPECT_EQ(limits, c.limits) << c.name;
    }
}

TEST_F(TileMapTest, AreasMeetTheLimitWallsTheyReachOrTouch)
{
    // A 320 x 160 limit area 64 in and 32 down in a 640 x 360 scene: layer x 64 to 384, y 168 to 328.
    ASSERT_NE(build(32, 16, false,
                    R"("limitAreaX": 64, "limitAreaY": 32, "limitAreaWidth": 320, "limitAreaHeight": 160)"),
              nullptr);
    using Wall = vexa::TileWall;
    const struct {
        const char* name;
        // Origin and size, unlike the two corners used for the tile lists: {374, 200, 10, 10} ends
        // at x 384, exactly where the right wall begins, and that touch counts. At 373 the area
        // ends at 383 and misses the wall.
        cocos2d::Rect area;
        int limits; // a bit per limit wall met
    } cases[] = {
        {"inside", {100, 200, 10, 10}, 0},
        {"touching the left wall", {54, 200, 10, 10}, 1 << Wall::LimitLeft},
        {"touching the left wall from inside", {64, 200, 10, 10}, 1 << Wall::LimitLeft},
        {"just right of the left wall", {64.5f, 200, 10, 10}, 0},
        {"touching the right wall", {384, 200, 10, 10}, 1 << Wall::LimitRight},
        {"touching the right wall from inside", {374, 200, 10, 10}, 1 << Wall::LimitRight},
        {"just left of the right wall", {373, 200, 10, 10}, 0},
        {"reaching the outer side of the right wall", {410, 200, 10, 10}, 1 << Wall::LimitRight},
        {"touching the outer side of the right wall", {416, 200, 10, 10}, 1 << Wall::LimitRight},
        {"beyond the right wall", {416.5f, 200, 10, 10}, 0},
        {"into the upper wall", {100, 325, 10, 10}, 1 << Wall::LimitUp},
        {"into the lower wall", {100, 160, 10, 10}, 1 << Wall::LimitDown},
        {"in the lower left corner", {60, 165, 10, 10}, (1 << Wall::LimitLeft) | (1 << Wall::LimitDown)},
    };
    for (const auto& c : cases) {
        int limits = 0;
        for (const Wall& wall : vexa::ObjectCollision::collectTileWalls(_scene->getSceneLayer(1), c.area))
            limits |= wall.limit != Wall::None ? 1 << wall.limit : 0;
        // The right wall covers x 384 to 416 with both edges included, so an area starting at 416
        // still meets it and one at 416.5 does not.
        EXPECT_EQ(limits, c.limits) << c.name;
    }
}
