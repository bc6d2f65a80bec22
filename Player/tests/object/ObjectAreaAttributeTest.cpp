// A floor whose effects act on the wall areas that touch it: the area attribute an object reports
// is that of the tiles its wall step meets, and none once it has left them.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

#include <string>

using namespace scenetest;

namespace {

TEST_F(SceneTest, ATouchedFloorGivesItsAreaAttributeOnlyWhileTouched)
{
    std::string tiles;
    for (int column = 0; column < 10; ++column)
        tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
    GameParts game = runnerGame("[" + placedJson(10, 1, 100, 560) + "]", tiles, R"("jumpInitialSpeed": 0)");
    const std::string noEffects = R"("tileData": {})";
    game.tilesets.replace(game.tilesets.find(noEffects), noEffects.size(),
                          R"("tileData": {"0": {"conditionType": 0, "playerFlag": true, "enemyFlag": true,
                                                "areaAttributeFlag": true, "areaAttribute": 5, "changeTileType": 1}})");
    loadGame(game);
    sizeRunnerImage();
    ASSERT_NE(buildScene(1), nullptr);
    auto* runner = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    vexa::data::PlayVariableData* area =
        runner->getPlayObjectData()->getVariableData(vexa::data::PlayObjectData::AreaAttributeId);
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->getValue(), -1.0);
    int frames = 0;
    while (!(runner->getTileWallBit() & 8) && frames++ < 300)
        tick(_scene, 1);
    ASSERT_TRUE(runner->getTileWallBit() & 8) << "the runner lands on the floor";
    tick(_scene, 1);
    EXPECT_EQ(area->getValue(), 5.0) << "standing on the floor";
    runner->setPosition(cocos2d::Vec2(100, 100));
    runner->setOldPosition(cocos2d::Vec2(100, 100));
    tick(_scene, 1);
    EXPECT_EQ(runner->getTileWallBit(), 0) << "in the air";
    EXPECT_EQ(area->getValue(), -1.0) << "the floor's attribute does not stay with it";
}

} // namespace
