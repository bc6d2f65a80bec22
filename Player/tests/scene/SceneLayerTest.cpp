/*
 * Tests what a scene layer does in its tick with its objects and with itself. It numbers the
 * objects for drawing, fades and slides menu layers, and wraps objects round the edges of a
 * looping scene; its sorting helper and the passing on of its scale are tested by direct calls.
 * Each test loads drawOrderGame, whose game type selects the drawing rule, and builds scene 1.
 * Draw orders are worked out during the tick, so they can be read only after one has run.
 */
#include "SceneTestSupport.h"

#include "GameManager.h"
#include "data/ProjectData.h"
#include "object/Object.h"
#include "scene/SceneLayer.h"

#include <vector>

using namespace scenetest;

namespace {

// Game type 0 draws as a side view and 1 as a top view. Parts 11 and 12 share display priority 5,
// and their part priorities run against their ids, so the two ways of ordering give different
// results. Part 13 belongs to display priority 1.
GameParts drawOrderGame(int gameType)
{
    GameParts game;
    game.gameType = gameType;
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", R"("dispPriority": 5)") + "," +
                   objectJson(2, "[" + actionJson(1) + "]", "[]", R"("dispPriority": 1)") + "]";
    game.scenes = "[" +
                  sceneJson(1, R"("layer1": {"name": "Front", "tile": {}})",
                            "[" + placedJson(11, 1, 100, 50, 0, R"("priority": 2)") + "," +
                                placedJson(12, 1, 120, 40, 0, R"("priority": 1)") + "," +
                                placedJson(13, 2, 140, 60, 0, R"("priority": 0)") + "]") +
                  "]";
    return game;
}

// The object is used without a check, so the instance id must be one that is in the scene.
int zOf(vexa::Scene* scene, int instanceId)
{
    return scene->getObjectInstance(-1, instanceId)->getLocalZOrder();
}

} // namespace

TEST_F(SceneTest, SideViewDrawsPlacedObjectsByPartPriorityThenMadeOnesByInstanceId)
{
    loadGame(drawOrderGame(0));
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneLayer* layer = scene->getSceneLayer(1);
    vexa::Object* made =
        vexa::Object::create(layer, 1, -1, cocos2d::Vec2(10, 10), cocos2d::Vec2::ONE, 0.0f, -1, -1, -1, -1);
    ASSERT_NE(made, nullptr);
    layer->addObject(made);
    tick(scene, 1);
    // Display priority groups follow the order in which they first occur (5 before 1), not
    // their value; inside a group placed objects come first.
    EXPECT_EQ(zOf(scene, 12), 1);
    // Numbering starts at 1 and runs on across the groups. In group 5, part priority 1 puts 12
    // before 11 with its 2, then comes the made object; 13 follows in the next group.
    EXPECT_EQ(zOf(scene, 11), 2);
    EXPECT_EQ(made->getLocalZOrder(), 3);
    EXPECT_EQ(zOf(scene, 13), 4);
}

TEST_F(SceneTest, ConnectedObjectsAreDrawnBesideTheirOwnerAndPlacedOnesAgainInTheirOwnGroup)
{
    loadGame(drawOrderGame(0));
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneLayer* layer = scene->getSceneLayer(1);
    vexa::Object* made =
        vexa::Object::create(layer, 2, -1, cocos2d::Vec2(10, 10), cocos2d::Vec2::ONE, 0.0f, -1, -1, -1, -1);
    ASSERT_NE(made, nullptr);
    layer->addObject(made);
    vexa::Object* owner = scene->getObjectInstance(-1, 12);
    // The flag false draws the connected object in front of its owner, and true draws it behind.
    owner->addConnectObjectDispPriority(made, false);
    owner->addConnectObjectDispPriority(scene->getObjectInstance(-1, 13), true);
    tick(scene, 1);
    // Group 5 draws 13 (behind 12), 12, the made one (in front of 12), 11; group 1 draws the
    // placed 13 once more, and the made one not again.
    EXPECT_EQ(zOf(scene, 12), 2);
    EXPECT_EQ(made->getLocalZOrder(), 3);
    EXPECT_EQ(zOf(scene, 11), 4);
    // The pass through group 5 gave 13 the number 1. Its own group comes later and overwrites that
    // with 5, so the last number given is the one that counts.
    EXPECT_EQ(zOf(scene, 13), 5);
}

TEST_F(SceneTest, TopViewDrawsLowerObjectsAboveWithinADisplayPriority)
{
    loadGame(drawOrderGame(1));
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    tick(scene, 1);
    EXPECT_EQ(zOf(scene, 12), 1);
    EXPECT_EQ(zOf(scene, 11), 2);
    EXPECT_EQ(zOf(scene, 13), 3);
    // At 90 object 12 is lower on the screen than both 11 at 50 and 13 at 60, yet it only changes
    // places with 11. Object 13 has another display priority and is not compared with it.
    scene->getObjectInstance(-1, 12)->setPosition(cocos2d::Vec2(120, 90));
    tick(scene, 1);
    EXPECT_EQ(zOf(scene, 11), 1);
    EXPECT_EQ(zOf(scene, 12), 2);
}

TEST_F(SceneTest, SortingByLocalZOrderKeepsTheListOrderOfEqualOrders)
{
    loadGame(drawOrderGame(0));
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneLayer* layer = scene->getSceneLayer(1);
    struct Case {
        std::vector<int> orders;
        std::vector<int> sorted; // indexes into the orders
    };
    // In the first case the two objects of order 3 are at indexes 0 and 2 and must stay in that
    // sequence behind 1 and 2, which gives 1, 3, 0, 2. The second list is already in order and
    // must not change.
    for (const Case& c : {Case {{3, 1, 3, 2}, {1, 3, 0, 2}}, Case {{1, 2, 2, 5}, {0, 1, 2, 3}}}) {
        std::vector<vexa::Object*> made;
        auto* list = cocos2d::__Array::create();
        for (int order : c.orders) {
            made.push_back(
                vexa::Object::create(layer, 1, -1, cocos2d::Vec2(10, 10), cocos2d::Vec2::ONE, 0.0f, -1, -1, -1, -1));
            ASSERT_NE(made.back(), nullptr);
            made.back()->setLocalZOrder(order);
            list->addObject(made.back());
        }
        vexa::SceneLayer::sortObjectByLocalZOrder(list);
        ASSERT_EQ(list->count(), static_cast<ssize_t>(c.sorted.size()));
        for (size_t i = 0; i < c.sorted.size(); ++i)
            EXPECT_EQ(list->getObjectAtIndex(static_cast<ssize_t>(i)), made[static_cast<size_t>(c.sorted[i])]) << i;
    }
}

TEST_F(SceneTest, AFadedOutMenuLayerLeavesTheSceneOnlyWhenItsAlphaReachesZero)
{
    loadGame(drawOrderGame(0));
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneLayer* hud = scene->getMenuLayer(9999);
    ASSERT_NE(hud, nullptr);

    // A menu time scale of 0 holds the fade.
    scene->getGameSpeed()->set(100.0f, 100.0f, 100.0f, 0.0f, 0, true);
    hud->setFade(0.0f, 0.5f, true);
    // One second is twice the length of the fade, so only the menu time scale of 0 can explain
    // that the layer is still there.
    tick(scene, 10, 0.1f);
    EXPECT_EQ(scene->getMenuLayer(9999), hud);
    EXPECT_FALSE(hud->isFadeout());

    scene->getGameSpeed()->set(100.0f, 100.0f, 100.0f, 100.0f, 0, true);
    // 0.4 of the 0.5 seconds have passed, so some alpha is left and the layer must still be in the
    // scene.
    tick(scene, 4, 0.1f);
    EXPECT_EQ(scene->getMenuLayer(9999), hud);
    EXPECT_GT(hud->getAlphaValue()->getValue(), 0.0f);
    // Added steps of 0.1 may miss 0.5 by a rounding error, so the exact tick is left open within a
    // limit. Once the layer has left the scene, hud is not used again.
    for (int i = 0; i < 10 && scene->getMenuLayer(9999); ++i)
        tick(scene, 1, 0.1f);
    EXPECT_EQ(scene->getMenuLayer(9999), nullptr);
    EXPECT_EQ(scene->getMenuLayerList()->count(), 0u);
    // The scene must go on ticking with no menu layer left.
    tick(scene, 2, 0.1f);
}

TEST_F(SceneTest, MenuLayersSlideAndTheCompanionTakesTheScaleFirst)
{
    loadGame(drawOrderGame(0));
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneLayer* hud = scene->getMenuLayer(9999);
    // The form with a time slides to the place; five ticks of 0.1 cover the 0.5 seconds.
    hud->setPosition(cocos2d::Vec2(100, 0), 0.5f);
    tick(scene, 5, 0.1f);
    EXPECT_EQ(hud->cocos2d::Node::getPosition(), cocos2d::Vec2(100, 0));
    EXPECT_TRUE(hud->isSlideout());

    // A scene layer keeps its place: only menu layers apply the slide.
    vexa::SceneLayer* front = scene->getSceneLayer(1);
    front->setPosition(cocos2d::Vec2(100, 0), 0.0f);
    tick(scene, 1, 0.1f);
    EXPECT_EQ(front->cocos2d::Node::getPosition(), cocos2d::Vec2::ZERO);

    front->setScale(2.0f, 3.0f);
    ASSERT_NE(front->getSubSceneLayer(), nullptr);
    EXPECT_FLOAT_EQ(front->getSubSceneLayer()->getScaleY(), 3.0f);
}

TEST_F(SceneTest, ALoopingSceneWrapsObjectsPastItsEdges)
{
    loadGame(drawOrderGame(0));
    auto* sceneData = GameManager::getInstance()->getProjectData()->getSceneData(1);
    sceneData->setHorizontalLoop(true);
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::Object* a = scene->getObjectInstance(-1, 11);
    vexa::Object* b = scene->getObjectInstance(-1, 12);
    // The scene is 640 x 360. 650 wraps to 10 and -5 to 635, while 370 stays beyond the lower edge
    // until vertical looping is turned on.
    a->setPosition(cocos2d::Vec2(650, 370));
    b->setPosition(cocos2d::Vec2(-5, 40));
    tick(scene, 1);
    EXPECT_EQ(a->getPosition(), cocos2d::Vec2(10, 370)) << "only the looping direction wraps";
    EXPECT_EQ(b->getPosition(), cocos2d::Vec2(635, 40));
    EXPECT_EQ(a->getOldPosition(), cocos2d::Vec2(10, 370));

    // The flag is changed after the scene was built and still works in the next tick, which brings
    // 370 to 10.
    sceneData->setVerticalLoop(true);
    tick(scene, 1);
    EXPECT_EQ(a->getPosition(), cocos2d::Vec2(10, 10));
    // The move of the tick is kept: the old position wraps along.
    a->setOldPosition(cocos2d::Vec2(630, 10));
    a->loopHorizontal(false);
    EXPECT_EQ(a->getPosition(), cocos2d::Vec2(10, 10));
    // Both positions move by 640: 645 becomes 5 and the old 630 becomes -10. The step between them
    // stays 15, and the old position may therefore lie outside the scene.
    a->setPosition(cocos2d::Vec2(645, 10));
    a->loopHorizontal(false);
    EXPECT_EQ(a->getPosition(), cocos2d::Vec2(5, 10));
    EXPECT_EQ(a->getOldPosition(), cocos2d::Vec2(-10, 10));
}
