/*
 * Builds scenes from a tileset of 4 x 4 cells and checks the tile sprites that come out of them:
 * where they stand, which part of the picture they show, which physics shapes they carry and how
 * they change over time. Most tests place their tiles with build, ask the map for single tiles and
 * compare them with numbers worked out from the 640 x 360 scene. The timed tests drive the scene
 * layer's update by hand, so the seconds passed are exact, or run whole ticks of the scene. The
 * last test follows images laid over a layer and the background through their fades.
 */
#include "SceneTestSupport.h"
#include "../GifWriter.h"

#include "GameManager.h"
#include "scene/SceneBackground.h"
#include "scene/SceneSprite.h"

#include "physics/CCPhysicsBody.h"
#include "renderer/CCTexture2D.h"
#include "renderer/backend/CCNullBackend.h"
#include "renderer/backend/CCRenderBackend.h"
#include "physics/CCPhysicsShape.h"
#include "scene/LimitTile.h"
#include "scene/SceneLayer.h"
#include "scene/Subtile.h"
#include "scene/Tile.h"
#include "scene/TileMap.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace scenetest;

namespace {

// A 640 x 360 scene of 32 x 32 tiles (20 x 11.25 cells) drawn from a 4 x 4 tileset image.
class TileSpriteTest : public SceneTest {
protected:
    // Takes the tiles as JSON members made by tile, joined by commas, and the tile data keyed by
    // the cell's index in the tileset. Cells 0 and 3 have full walls, cell 1 has two walls and the
    // others none. The picture is 128 x 128, so a cell measures 32 x 32 like a tile. Returns null
    // when the scene does not build.
    vexa::TileMap* build(const std::string& tiles, const std::string& tileData = "{}", const std::string& sceneExtra = "")
    {
        GameParts game;
        game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 1,
                             "horzTileCount": 4, "vertTileCount": 4,
                             "wallSetting": [15, 5, 0, 15, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0], "tileData": )" +
                        tileData + "}]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {)" + tiles + "}}", "[]", sceneExtra) + "]";
        game.images = R"([{"id": 1, "name": "Tiles", "filename": ")" + writeImage("tiles.bmp", 128, 128) +
                      R"(", "folder": false}])";
        loadGame(game);
        if (!buildScene(1))
            return nullptr;
        return static_cast<vexa::TileMap*>(_scene->getSceneLayer(1)->getTileMapList()->getObjectAtIndex(0));
    }
    // column and row are the place in the scene and become the key, while x and y pick the tileset
    // cell: tile(2, 3, 1, 2) puts the cell in column 1, row 2 of the picture at column 2, row 3.
    static std::string tile(int column, int row, int x, int y)
    {
        return "\"" + std::to_string(column) + "," + std::to_string(row) + "\": {\"tilesetId\": 1, \"x\": " +
               std::to_string(x) + ", \"y\": " + std::to_string(y) + "}";
    }
    // The types in the order the body holds its shapes. A tile without a body gives an empty list,
    // so a test that needs to tell the two apart asks for the body itself.
    static std::vector<cocos2d::PhysicsShape::Type> shapes(vexa::Tile* tile)
    {
        std::vector<cocos2d::PhysicsShape::Type> types;
        if (cocos2d::PhysicsBody* body = tile->getPhysicsBody())
            for (cocos2d::PhysicsShape* shape : body->getShapes())
                types.push_back(shape->getType());
        return types;
    }
};

} // namespace

TEST_F(TileSpriteTest, TilesAreCutFromTheirTilesetCellAndClippedAtTheSceneEdge)
{
    vexa::TileMap* map = build(tile(2, 3, 1, 2) + "," + tile(19, 11, 3, 0));
    ASSERT_NE(map, nullptr);
    vexa::Tile* inside = map->getTileSprite(2, 3);
    ASSERT_NE(inside, nullptr);
    // The position is the lower left corner: row 3 begins 96 pixels from the top and is 32 high,
    // so its lower edge is at 360 - 96 - 32 = 232.
    EXPECT_EQ(inside->getPosition(), cocos2d::Vec2(64, 360 - 32 - 96));
    // Rectangles in the picture count y downwards, so no turning over is needed here: cell (1, 2)
    // starts at (32, 64).
    EXPECT_EQ(inside->getTextureRect(), cocos2d::Rect(32, 64, 32, 32));
    // Row 11 starts at y 352 of a 360-pixel scene: 8 pixels of it are inside.
    vexa::Tile* bottom = map->getTileSprite(19, 11);
    ASSERT_NE(bottom, nullptr);
    EXPECT_EQ(bottom->getPosition(), cocos2d::Vec2(608, 0));
    // The upper 8 pixels of the cell are kept and the sprite rests on the scene's lower edge;
    // without the cut it would stand at y -24.
    EXPECT_EQ(bottom->getTextureRect(), cocos2d::Rect(96, 0, 32, 8));
    EXPECT_NE(map->getChildByName("tileset1"), nullptr);
}

TEST_F(TileSpriteTest, ATilesCornersRunClockwiseFromTopLeftOverItsCutSize)
{
    vexa::TileMap* map = build(tile(19, 11, 3, 0));
    ASSERT_NE(map, nullptr);
    // Were the position counted, the first corner would come out at (708, 58) and not at (608, 8).
    map->setPosition(cocos2d::Vec2(100, 50)); // the map's own position is left out
    vexa::Tile* bottom = map->getTileSprite(19, 11);
    ASSERT_NE(bottom, nullptr);
    const cocos2d::Vec2 expected[] = {{608, 8}, {640, 8}, {640, 0}, {608, 0}};
    vexa::Vertex4 world, layer;
    bottom->convertToWorldSpaceVertex4(world);
    bottom->convertToLayerSpaceVertex4(layer);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(world[i], expected[i]) << "corner " << i;
        EXPECT_EQ(layer[i], expected[i]) << "corner " << i;
    }
    // The same corners as a rectangle from the lower left one; the height is the 8 pixels left
    // after the cut and not the tile's 32.
    EXPECT_EQ(bottom->convertToWorldSpaceRect(), cocos2d::Rect(608, 0, 32, 8));
    EXPECT_EQ(bottom->convertToLayerSpaceRect(), cocos2d::Rect(608, 0, 32, 8));
}

TEST_F(TileSpriteTest, WallBitsGiveEdgesAndMergedBoxes)
{
    // A 2 x 2 block of fully walled tiles listed column by column, a lone full tile and a tile
    // walled at the top and right.
    vexa::TileMap* map = build(tile(4, 2, 0, 0) + "," + tile(4, 3, 0, 0) + "," + tile(5, 2, 3, 0) + "," +
                               tile(5, 3, 3, 0) + "," + tile(10, 5, 0, 0) + "," + tile(12, 5, 1, 0));
    ASSERT_NE(map, nullptr);
    using Type = cocos2d::PhysicsShape::Type;
    // Being the first of its block in the list, this tile carries the body for all four, a box of
    // 64 x 64.
    vexa::Tile* corner = map->getTileSprite(4, 2);
    ASSERT_EQ(shapes(corner), std::vector<Type>{Type::BOX});
    EXPECT_EQ(corner->getPhysicsBody()->getFirstShape()->getArea(), 64.0f * 64.0f);
    // The other three have no body and name the tile that holds it, column 4, row 2. Code that
    // wants the body of such a tile has to go through that cell. Two of them use tileset cell 3
    // and not 0, so equal walls are enough for joining.
    for (auto cell : {std::make_pair(4, 3), std::make_pair(5, 2), std::make_pair(5, 3)}) {
        vexa::Tile* tile = map->getTileSprite(cell.first, cell.second);
        EXPECT_EQ(tile->getPhysicsBody(), nullptr);
        EXPECT_EQ(tile->getPhysicsMargedTileX(), 4);
        EXPECT_EQ(tile->getPhysicsMargedTileY(), 2);
    }
    // A full tile that joined no block gets an edge on each side and the box, five shapes in all,
    // where a merged block has just the box.
    EXPECT_EQ(shapes(map->getTileSprite(10, 5)),
              (std::vector<Type>{Type::EDGESEGMENT, Type::EDGESEGMENT, Type::EDGESEGMENT, Type::EDGESEGMENT, Type::BOX}));
    // Only the walled sides get an edge, and a partly walled tile has no box.
    EXPECT_EQ(shapes(map->getTileSprite(12, 5)), (std::vector<Type>{Type::EDGESEGMENT, Type::EDGESEGMENT}));
    EXPECT_EQ(map->getTileSprite(12, 5)->getPhysicsBody()->getCategoryBitmask(), 1);
}

TEST_F(TileSpriteTest, TileDataTintsTheTileAndTilesThatChangeAreNotMerged)
{
    vexa::TileMap* map = build(tile(1, 1, 0, 0) + "," + tile(1, 2, 0, 0),
                               R"({"0": {"a": 128, "r": 10, "g": 20, "b": 30, "changeTileType": 0}})");
    ASSERT_NE(map, nullptr);
    // Both tiles stand in one column with full walls and would otherwise be merged into one box,
    // as in the test before.
    vexa::Tile* tile = map->getTileSprite(1, 1);
    EXPECT_EQ(tile->getOpacity(), 128);
    EXPECT_EQ(tile->getColor(), cocos2d::Color3B(10, 20, 30));
    using Type = cocos2d::PhysicsShape::Type;
    // Four edges and a box, as for a lone tile. A shared box could not follow when one of its
    // tiles changes.
    EXPECT_EQ(shapes(tile).size(), 5u) << "a changing tile keeps a body of its own";
    EXPECT_EQ(shapes(map->getTileSprite(1, 2)).size(), 5u);
}

TEST_F(TileSpriteTest, AutoTileDrawsFourQuartersFromTheirHalfCells)
{
    vexa::TileMap* map = build(R"("3,3": {"tilesetId": 1, "x": 0, "y": 0, "subtileInfo": [[2, 4], [3, 4], [2, 5], [3, 5]]})");
    ASSERT_NE(map, nullptr);
    vexa::Tile* tile = map->getTileSprite(3, 3);
    ASSERT_NE(tile, nullptr);
    // The tile itself is kept invisible, and the picture comes from its four children.
    EXPECT_EQ(tile->getOpacity(), 0);
    ASSERT_EQ(tile->getChildrenCount(), 4);
    // The children follow the order of subtileInfo; the second one is the top right quarter, at
    // (16, 16) from the tile's lower left corner.
    auto* topRight = dynamic_cast<vexa::Subtile*>(tile->getChildren().at(1));
    ASSERT_NE(topRight, nullptr);
    EXPECT_EQ(topRight->getPosition(), cocos2d::Vec2(16, 16));
    // The numbers of a quarter count half cells of 16 pixels and not whole cells of 32.
    EXPECT_EQ(topRight->getTextureRect(), cocos2d::Rect(topRight->getX() * 16, topRight->getY() * 16, 16, 16));
}

TEST_F(TileSpriteTest, TilesetWithoutAnImageDrawsNothingAndLeavesNoWall)
{
    GameParts game;
    // The tileset asks for image 7 while the project's image list is empty. Its wall setting is
    // full, so the wall bits of 0 checked below can come only from the tile not being made.
    game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 7,
                         "horzTileCount": 1, "vertTileCount": 1, "wallSetting": [15], "tileData": {}}])";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {)" + tile(2, 3, 0, 0) + "}}") + "]";
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    auto* map = static_cast<vexa::TileMap*>(_scene->getSceneLayer(1)->getTileMapList()->getObjectAtIndex(0));
    EXPECT_EQ(map->getTileSprite(2, 3), nullptr);
    EXPECT_EQ(map->getWallBit(2, 3), 0) << "a tile that was not made has no walls";
}

TEST_F(TileSpriteTest, LimitTilesWallTheLimitAreaInFromOutside)
{
    // The limit area x 64..576, y 32..288 of the 640 x 360 scene, in scene coordinates.
    vexa::TileMap* map = build("", "{}", R"("limitAreaX": 64, "limitAreaY": 32, "limitAreaWidth": 512,
                                            "limitAreaHeight": 256)");
    ASSERT_NE(map, nullptr);
    // In the list's order of left, right, up and down. Each wall is one tile thick and lies wholly
    // outside the area; the upper and lower ones are as wide as the area and leave the corners
    // open.
    cocos2d::__Array* walls = map->getLimitTileList();
    ASSERT_EQ(walls->count(), 4);
    const cocos2d::Rect expected[] = {
        {32, 360 - 288, 32, 256}, // left
        {576, 360 - 288, 32, 256}, // right
        {64, 360 - 32, 512, 32},   // up
        {64, 360 - 320, 512, 32},  // down
    };
    for (int i = 0; i < 4; ++i) {
        auto* wall = dynamic_cast<vexa::LimitTile*>(walls->getObjectAtIndex(i));
        ASSERT_NE(wall, nullptr);
        // The area's y counts from the top, so 32 to 288 becomes 72 to 328 in the layer, and the
        // lower wall ends at 72: 360 - 320 = 40, plus 32.
        EXPECT_EQ(wall->convertToLayerSpaceRect(), expected[i]) << "wall " << i;
        EXPECT_EQ(wall->getWallBit(), 15);
        EXPECT_EQ(wall->getPhysicsBody(), nullptr);
    }
}

TEST_F(TileSpriteTest, AnimatedTilesStepTheirFramesWithTheLayerAndIdleTilesStayStill)
{
    // Cell 0 animates through cells (0, 0) for 30/300 s and (2, 1) for 60/300 s (its gimmick,
    // as the editor writes it, changes nothing); cell 1 has tile data with nothing to do over time.
    vexa::TileMap* map = build(tile(1, 1, 0, 0) + "," + tile(2, 1, 1, 0),
                               R"({"0": {"tileAnimation": [[0, 0, 30], [2, 1, 60]], "changeTileType": 1},
                                   "1": {"playerMoveType": 0, "changeTileType": 1}})");
    ASSERT_NE(map, nullptr);
    vexa::Tile* animated = map->getTileSprite(1, 1);
    vexa::Tile* idle = map->getTileSprite(2, 1);
    // The layer leaves out tiles marked this way. A tile with something to do over time must not
    // carry the mark, or its animation would stand still.
    EXPECT_FALSE(animated->isNoUpdate());
    EXPECT_TRUE(idle->isNoUpdate());
    struct Step {
        // The time added by this step and not the time since the start: the three steps reach
        // 0.05, 0.15 and 0.35 s. At 300 units a second the last is 105, and the whole animation
        // takes 30 + 60 = 90, which leaves 15, in the first frame again.
        float seconds;
        cocos2d::Rect rect;
    } steps[] = {
        {0.05f, {0, 0, 32, 32}},   // t = 15
        {0.1f, {64, 32, 32, 32}},  // t = 45
        {0.2f, {0, 0, 32, 32}},    // t = 105 wraps to 15
    };
    for (const Step& step : steps) {
        _scene->getSceneLayer(1)->update(step.seconds);
        EXPECT_EQ(animated->getTextureRect(), step.rect) << "after " << animated->getDelta() << " s";
    }
    EXPECT_EQ(idle->getDelta(), 0.0f) << "never updated";
}

// A GIF tileset plays: each new frame of the picture goes into the texture its tiles are cut from.
TEST_F(TileSpriteTest, AGifTilesetPutsEachNewFrameIntoItsTilesTexture)
{
    // Two frames of a tenth of a second: red, then green.
    const std::string gif = test_support::writeGif(
        "tiles", 64, 32, 0,
        {{10, -1, 0, 0, 64, 32, std::vector<uint8_t>(64 * 32, 1)}, {10, -1, 0, 0, 64, 32, std::vector<uint8_t>(64 * 32, 2)}});
    GameParts game;
    game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 1,
                         "horzTileCount": 2, "vertTileCount": 1, "wallSetting": [0, 0], "tileData": {}}])";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {)" + tile(0, 0, 0, 0) + "}}", "[]") + "]";
    // The image list gives names relative to /tmp/, so the five characters of that folder are cut
    // from the full path.
    game.images = R"([{"id": 1, "name": "Tiles", "filename": ")" + gif.substr(gif.find("/tmp/") == 0 ? 5 : 0) +
                  R"(", "folder": false}])";
    // Only the null backend counts how often a texture was written, so on another backend there is
    // nothing to compare and the test is skipped.
    auto* device = dynamic_cast<cocos2d::backend::NullBackend*>(cocos2d::backend::Device::get());
    if (!device)
        GTEST_SKIP() << "the scene tests draw on the null backend";
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    auto* map = static_cast<vexa::TileMap*>(_scene->getSceneLayer(1)->getTileMapList()->getObjectAtIndex(0));
    vexa::Tile* first = map->getTileSprite(0, 0);
    ASSERT_NE(first, nullptr) << "the tile of the GIF tileset is there";
    cocos2d::Texture2D* texture = first->getTexture();
    ASSERT_NE(texture, nullptr);
    // Taken after building, since the first frame may have been written by then; the checks below
    // look only at what is added.
    const int updates = device->findTexture(texture->getName())->updates;
    // 3 ticks are 0.05 s, half of the first frame's time.
    tick(_scene, 3);
    EXPECT_EQ(device->findTexture(texture->getName())->updates, updates) << "the first frame still shows";
    // 9 ticks in all are 0.15 s, within the second frame. The count rises by exactly one, so ticks
    // without a new frame must not write the texture.
    tick(_scene, 6);
    EXPECT_EQ(device->findTexture(texture->getName())->updates, updates + 1) << "the second frame came";
    // 15 ticks are 0.25 s, past the whole length of 0.2 s, so the first frame has come round and
    // is written once more.
    tick(_scene, 6);
    EXPECT_EQ(device->findTexture(texture->getName())->updates, updates + 2) << "and the first again";
    // The GIF was written without the fixture's folder, so it is removed here by hand.
    std::remove(gif.c_str());
}

TEST_F(TileSpriteTest, TilesRunAtTheScenesTileTimeScale)
{
    vexa::TileMap* map = build(tile(1, 1, 0, 0), R"({"0": {"tileAnimation": [[0, 0, 30], [2, 1, 60]]}})");
    ASSERT_NE(map, nullptr);
    vexa::Tile* animated = map->getTileSprite(1, 1);
    GameManager::getInstance()->setCurrentScene(_scene);
    // The third number is the tiles' speed in percent: 0.2 s at 50 gives 0.1 s. That is t = 30,
    // exactly the end of the first frame, and the boundary already belongs to the second.
    _scene->getGameSpeed()->set(100.0f, 100.0f, 50.0f, 100.0f, 0, true);
    _scene->getSceneLayer(1)->update(0.2f);
    EXPECT_FLOAT_EQ(animated->getDelta(), 0.1f);
    EXPECT_EQ(animated->getTextureRect(), cocos2d::Rect(64, 32, 32, 32)) << "t = 30 is the second frame";
    _scene->getGameSpeed()->set(100.0f, 100.0f, 0.0f, 100.0f, 0, true);
    _scene->getSceneLayer(1)->update(0.2f);
    EXPECT_FLOAT_EQ(animated->getDelta(), 0.1f) << "a tile time scale of 0 stops the tiles";
    // The game manager is shared by the tests, so the scene is taken out again before the fixture
    // ends with it.
    GameManager::getInstance()->setCurrentScene(nullptr);
}

TEST_F(TileSpriteTest, SceneImagesFadeInAndAreDroppedOnceFadedOut)
{
    ASSERT_NE(build(tile(1, 1, 0, 0)), nullptr);
    vexa::SceneLayer* layer = _scene->getSceneLayer(1);
    // The image, the opacity to reach, the place and the seconds of the fade. The opacity grows
    // evenly from 0: after 0.25 of 0.5 s it is half of 178, which is 89.
    layer->createSceneSprite(1, 178, cocos2d::Vec2(320, 180), 0.5f);
    layer->createSceneSprite(7, 178, cocos2d::Vec2(320, 180), 0.5f);
    ASSERT_EQ(layer->getSceneSpriteList()->count(), 1) << "an image the project lacks shows nothing";
    auto* sprite = static_cast<vexa::SceneSprite*>(layer->getSceneSpriteList()->getObjectAtIndex(0));
    EXPECT_EQ(sprite->getParent(), layer);
    EXPECT_EQ(sprite->getOpacity(), 0);
    layer->update(0.25f);
    EXPECT_EQ(sprite->getOpacity(), 89);
    layer->update(0.25f);
    EXPECT_EQ(sprite->getOpacity(), 178);
    layer->update(0.25f);
    EXPECT_EQ(layer->getSceneSpriteList()->count(), 1) << "a finished fade-in stays";

    vexa::data::Retained<vexa::SceneSprite> keep;
    // Holds the sprite past its removal from the layer. Without this the parent check below could
    // read a sprite already freed, once the list and the layer let go of it.
    keep.reset(sprite);
    // Starts the fade-out from the opacity reached, 178, so half of the 0.2 s brings it to 89
    // again. The image stays in the list until the fade has run out.
    layer->removeSceneSprite(0.2f);
    layer->update(0.1f);
    EXPECT_EQ(sprite->getOpacity(), 89);
    layer->update(0.1f);
    EXPECT_EQ(layer->getSceneSpriteList()->count(), 0);
    EXPECT_EQ(sprite->getParent(), nullptr);

    vexa::SceneBackground* background = _scene->getSceneBackground();
    // The background handles its images in the same way. With a fade of 0 seconds an update of no
    // time at all is enough: the image stays after the first one and is gone after the one that
    // follows the removal.
    background->createSceneSprite(1, 255, cocos2d::Vec2::ZERO, 0.0f);
    background->update(0.0f);
    ASSERT_EQ(background->getSceneSpriteList()->count(), 1);
    background->removeSceneSprite(0.0f);
    background->update(0.0f);
    EXPECT_EQ(background->getSceneSpriteList()->count(), 0);
}
