// A floor whose effects act on the wall areas that touch it: the area attribute an object reports
// is that of the tiles its wall step meets, and none once it has left them.
#include "../scene/FixtureGame.h"

#include "GameManager.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "object/ObjectMovement.h"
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

// A floor whose only setting is its friction: an object that physics moves takes that friction
// while it stands on the floor; one that physics leaves alone is not given it.
TEST_F(SceneTest, AFrictionOnlyFloorGivesItsFrictionToAPhysicsMovedObject)
{
    const struct {
        const char* name;
        bool physicsAffected;
        float friction;
    } cases[] = {{"moved by physics", true, 0.8f}, {"left alone by physics", false, 0.0f}};
    for (const auto& c : cases) {
        std::string tiles;
        for (int column = 0; column < 10; ++column)
            tiles += (tiles.empty() ? "" : ",") + tileJson(column, 20);
        const std::string physics = std::string(R"("jumpInitialSpeed": 0, "physicsSettingFlag": true,
            "physicsSetting": {"physicsAffected": )") + (c.physicsAffected ? "true" : "false") +
                                    R"(, "affectPhysics": false, "followConnectedPhysics": false, "templateId": 0,
            "density": 1, "mass": 1, "friction": 0.5, "repulsion": 0.2, "nonCollisionGroup": []})";
        // On the floor from the start: a body that physics moves takes its wall correction from the
        // physics world's steps.
        GameParts game = runnerGame("[" + placedJson(10, 1, 100, 608) + "]", tiles, physics);
        const std::string noEffects = R"("tileData": {})";
        game.tilesets.replace(game.tilesets.find(noEffects), noEffects.size(),
                              R"("tileData": {"0": {"conditionType": 0, "playerFlag": true, "enemyFlag": true,
                                                    "physicsFriction": 0.8, "changeTileType": 1}})");
        loadGame(game);
        sizeRunnerImage();
        ASSERT_NE(buildScene(1), nullptr) << c.name;
        auto* runner = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        int frames = 0;
        while (!(runner->getTileWallBit() & 8) && frames++ < 300)
            tick(_scene, 1);
        ASSERT_TRUE(runner->getTileWallBit() & 8) << c.name << ": the runner stands on the floor";
        EXPECT_FLOAT_EQ(runner->getObjectMovement()->getWallFriction()->getCurrentValue(), c.friction) << c.name;
    }
}

} // namespace
