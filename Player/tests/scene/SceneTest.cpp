/*
 * Builds one small scene of two layers and three placed objects and checks what the scene makes of
 * it: layer order, instance ids and counts, conversions between coordinates, and a wait that holds
 * the objects still. Each test loads the game first, because buildScene() looks the scene up in
 * the project that loadGame() gives to the GameManager. The scene belongs to the fixture, which
 * releases it after the test.
 */
#include "SceneTestSupport.h"

#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "scene/Camera.h"
#include "scene/SceneLayer.h"

using namespace scenetest;

namespace {

GameParts twoLayerGame()
{
    GameParts game;
    // Both objects need an action with id 1, since the JSON helpers name it as the initial action.
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "," + objectJson(2, "[" + actionJson(1) + "]") + "]";
    // The last number of a placed part is its layer index from 0: parts 11 and 13 of object 1 go
    // to layer 1, and part 12 of object 2 to layer 2.
    game.scenes = "[" +
                  sceneJson(1, R"("layer1": {"name": "Front", "tile": {}}, "layer2": {"name": "Back", "tile": {}})",
                            "[" + placedJson(11, 1, 100, 50, 0) + "," + placedJson(12, 2, 30, 40, 1) + "," +
                                placedJson(13, 1, 200, 60, 0) + "]") +
                  "]";
    return game;
}

} // namespace

TEST_F(SceneTest, BuildsLayersFromTheHighestDownAndAlwaysTheHudMenuLayer)
{
    loadGame(twoLayerGame());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    cocos2d::__Array* keys = scene->getSceneLayerList()->allKeys();
    ASSERT_EQ(keys->count(), 2);
    EXPECT_EQ(static_cast<cocos2d::__Integer*>(keys->getObjectAtIndex(0))->getValue(), 2);
    EXPECT_EQ(static_cast<cocos2d::__Integer*>(keys->getObjectAtIndex(1))->getValue(), 1);
    ASSERT_EQ(scene->getMenuLayerList()->count(), 1u);
    EXPECT_NE(scene->getMenuLayer(9999), nullptr);
    EXPECT_EQ(scene->getSceneSize(), cocos2d::Vec2(640, 360));
}

TEST_F(SceneTest, PlacedObjectsTakeTheirPartIdAsInstanceIdAndCountsFollow)
{
    loadGame(twoLayerGame());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    cocos2d::__Array* front = scene->getSceneLayer(1)->getObjectList();
    ASSERT_EQ(front->count(), 2);
    auto* first = static_cast<vexa::Object*>(front->getObjectAtIndex(0));
    EXPECT_EQ(first->getInstanceId(), 11);
    EXPECT_EQ(first->getPosition(), cocos2d::Vec2(100, 50));
    EXPECT_EQ(scene->getObjectInstanceCount(1), 2);
    EXPECT_EQ(scene->getObjectInstanceCount(2), 1);
    // The counter starts above the largest instance id, and the single instance is the lowest.
    EXPECT_EQ(scene->getInstanceIdCounter(), 13);
    EXPECT_EQ(GameManager::getInstance()->getPlayData()->getVariableData(1, 21)->getValue(), 11);
    // Asking for an id also uses it up: the counter moves from 13 to 14. The variable with the
    // single instance's id stays at 11, since 14 is not lower.
    EXPECT_EQ(scene->getObjectInstanceId(1), 14);
    EXPECT_EQ(GameManager::getInstance()->getPlayData()->getVariableData(1, 21)->getValue(), 11);
    // The next id follows the forced value, hence 41, whichever object asks.
    scene->forceUpdateObjectInstanceId(40);
    EXPECT_EQ(scene->getObjectInstanceId(2), 41);
    EXPECT_EQ(scene->getObjectAll(1, vexa::SceneLayer::kTypeBoth)->count(), 2);
    EXPECT_EQ(scene->getObjectAll(vexa::SceneLayer::kTypeScene)->count(), 3);
    EXPECT_EQ(scene->getObjectAll(vexa::SceneLayer::kTypeMenu)->count(), 0);
}

TEST_F(SceneTest, CoordinateConversionsAreTheirOwnInverse)
{
    loadGame(twoLayerGame());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    const cocos2d::Vec2 p(12, 34);
    // Scene positions count down from the top and cocos2d's up from the bottom: 360 - 34 = 326.
    EXPECT_EQ(vexa::Scene::getPositionCocos2dFromScene(p, scene), cocos2d::Vec2(12, 326));
    EXPECT_EQ(vexa::Scene::getPositionSceneFromCocos2d(vexa::Scene::getPositionCocos2dFromScene(p, scene), scene), p);
    EXPECT_EQ(vexa::Scene::getPositionCocos2dFromScene(p, scene->getSceneData()), cocos2d::Vec2(12, 326));
    EXPECT_FLOAT_EQ(vexa::Scene::getAngleCocos2dFromScene(vexa::Scene::getAngleSceneFromCocos2d(33.0f)), 33.0f);
    const cocos2d::Rect r = vexa::Scene::getRectCocos2dFromScene(cocos2d::Rect(10, 20, 30, 40), scene);
    // A rectangle is placed by its lower edge in cocos2d, so the height comes off too: 360 - 20 -
    // 40 = 300.
    EXPECT_EQ(r, cocos2d::Rect(10, 300, 30, 40));
}

TEST_F(SceneTest, WaitFreezesTheSceneUntilItRunsOut)
{
    loadGame(twoLayerGame());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    auto* object = static_cast<vexa::Object*>(scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    // 150 / 300 is half a second: four ticks of 0.1 leave a rest, and the fifth uses it up and
    // already runs the objects.
    scene->setWaitDuration300(150);
    for (int i = 0; i < 4; ++i) {
        tick(scene, 1, 0.1f);
        EXPECT_GT(scene->getWaitDuration300(), 0) << "tick " << i;
        EXPECT_DOUBLE_EQ(object->getDuration(), 0.0) << "objects do not run while frozen";
    }
    tick(scene, 1, 0.1f);
    EXPECT_EQ(scene->getWaitDuration300(), 0);
    EXPECT_GT(object->getDuration(), 0.0);
    // The scene's own clock counts the frozen time as well.
    EXPECT_FLOAT_EQ(scene->getElapsedTime(), 0.5f);
}
