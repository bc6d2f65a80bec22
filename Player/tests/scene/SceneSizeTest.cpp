// Sizes that a scene takes from the project's counts: the tile grids its layers build are bounded
// over all of them, and positions in a scene taller than an int counts keep their place.
#include "SceneTestSupport.h"

#include "GameManager.h"
#include "data/ProjectData.h"
#include "scene/SceneLayer.h"
#include "scene/Tile.h"
#include "scene/TileMap.h"

namespace {

using namespace scenetest;

vexa::TileMap* firstTileMap(vexa::Scene* scene)
{
    auto* maps = scene ? scene->getSceneLayer(1)->getTileMapList() : nullptr;
    return maps && maps->count() > 0 ? static_cast<vexa::TileMap*>(maps->getObjectAtIndex(0)) : nullptr;
}

// The map's own tiles, its limit tiles left out.
int drawnTiles(const vexa::TileMap* map)
{
    int count = 0;
    for (const cocos2d::Node* child : map->getChildren()) {
        const auto* tile = dynamic_cast<const vexa::Tile*>(child);
        count += tile && tile->getType() != vexa::Tile::kTypeLimitTile ? 1 : 0;
    }
    return count;
}

} // namespace

// 8000 screens of 20 x 12 cells make 1,920,000 cells a map: one map takes them, but a scene that
// loops both ways builds nine maps a layer, more than the grids of a scene may have together.
TEST_F(SceneTest, TheTileGridsOfASceneAreBoundedOverEveryMapOfEveryLayer)
{
    GameParts game;
    game.tilesets = R"([{"id": 1, "name": "Ground", "folder": false, "tilesetType": 0, "imageId": 1,
                        "horzTileCount": 1, "vertTileCount": 1, "wallSetting": [15], "tileData": {}}])";
    game.images = R"([{"id": 1, "name": "Tiles", "filename": ")" + writeImage("tiles.bmp", 32, 32) +
                  R"(", "folder": false}])";
    game.scenes = "[" +
                  sceneJson(1, R"("layer1": {"name": "L", "tile": {"0,0": {"tilesetId": 1, "x": 0, "y": 0}}})", "[]",
                            R"("horzScreenCount": 8000)") +
                  "]";
    const struct {
        bool loops;
        int gridWidth;
        const char* told;
    } cases[] = {
        {false, 160000, nullptr},
        {true, 0, "the scene 1: its 8000 x 1 screens make more tile cells than 16777216 over its 1 layer (9 tile maps "
                  "each); its layers are played without their tiles"},
    };
    for (const auto& c : cases) {
        loadGame(game);
        vexa::data::SceneData* data = GameManager::getInstance()->getProjectData()->getSceneData(1);
        data->setVerticalLoop(c.loops);
        data->setHorizontalLoop(c.loops);
        testing::internal::CaptureStderr();
        vexa::Scene* scene = buildScene(1);
        const std::string told = testing::internal::GetCapturedStderr();
        ASSERT_NE(scene, nullptr) << "the scene plays on";
        ASSERT_NE(firstTileMap(scene), nullptr);
        EXPECT_EQ(scene->getSceneLayer(1)->getTileMapList()->count(), c.loops ? 9 : 1);
        EXPECT_EQ(firstTileMap(scene)->getTileMapWidth(), c.gridWidth) << c.loops;
        EXPECT_EQ(drawnTiles(firstTileMap(scene)), c.gridWidth > 0 ? 1 : 0)
            << c.loops << ": a layer without a grid shows no tiles that nothing would meet";
        if (c.told)
            EXPECT_NE(told.find(c.told), std::string::npos) << told;
        else
            EXPECT_EQ(told.find("tile cells"), std::string::npos) << told;
    }
}

// 360 pixels times 10,000,000 screens is more than an int holds.
TEST_F(SceneTest, PositionsInASceneTallerThanAnIntCountsKeepTheirPlace)
{
    GameParts game;
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[]", R"("vertScreenCount": 10000000)") +
                  "]";
    loadGame(game);
    const vexa::data::SceneData* data = GameManager::getInstance()->getProjectData()->getSceneData(1);
    const cocos2d::Vec2 position = vexa::Scene::getPositionCocos2dFromScene(cocos2d::Vec2(5, 10), data);
    EXPECT_FLOAT_EQ(position.x, 5.0f);
    EXPECT_FLOAT_EQ(position.y, 3.6e9f - 10.0f);
}
