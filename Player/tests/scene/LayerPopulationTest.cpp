/*
 * Checks when a scene layer creates its placed objects, when it drops them and whether they come
 * back. The build method loads a one-object game into a scene three screens wide, and lookAt moves
 * the view and lets ticks pass before a test compares the layer's living, uncreated and deleted
 * lists. Records of objects that return after a scene change, or stay away, are kept by
 * GameManager and so outlast a single scene. The last test does without build and follows a player
 * made at a start point.
 */
#include "SceneTestSupport.h"

#include "2d/CCLayer.h"
#include "GameManager.h"
#include "data/ObjectReappearData.h"
#include "object/Object.h"
#include "scene/Camera.h"
#include "scene/SceneLayer.h"

#include <string>

using namespace scenetest;

namespace {

// A scene three screens wide (1920 x 360) with the camera at the left screen until moved.
class LayerPopulationTest : public SceneTest {
protected:
    // definitionExtra is spliced into the object's definition and parts is the JSON array of
    // placed objects. A failed ASSERT in here returns from build alone, and the calling test goes
    // on.
    void build(const std::string& definitionExtra, const std::string& parts)
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", definitionExtra) + "]";
        game.scenes = "[" +
                      sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", parts,
                                R"("horzScreenCount": 3, "limitCameraX": 0, "limitCameraY": 0,
                                   "limitCameraWidth": 1920, "limitCameraHeight": 360)") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        layer = _scene->getSceneLayer(1);
        vexa::Camera* camera = _scene->getCamera();
        attachEngineCamera(camera);
        _scene->start(cocos2d::Layer::create(), false);
        lookAt(320);
    }
    // Turns the view to a scene x and lets it settle.
    void lookAt(float x)
    {
        // The view is 640 wide, so x is its centre: 320 shows 0 to 640 and 1600 shows 1280 to
        // 1920, the two ends the camera limits allow.
        _scene->getCamera()->setTargetPosition(cocos2d::Vec2(x, 180), true);
        tick(_scene, 60);
    }
    ssize_t objects() const { return layer->getObjectList()->count(); }

    vexa::SceneLayer* layer = nullptr;
};

} // namespace

TEST_F(LayerPopulationTest, PlacedObjectAppearsWhenTheCameraComesNear)
{
    build(R"("appearCondition": 0, "appearConditionTileCount": 1)", "[" + placedJson(5, 1, 1000, 100) + "]");
    EXPECT_EQ(objects(), 0);
    EXPECT_EQ(layer->getUncreateObjectList()->count(), 1);
    // The right edge of the view at 640 plus one tile of margin stays short of 1000.
    lookAt(600);
    // Centred on 600 the view ends at 920, still 80 short of the object at 1000.
    EXPECT_EQ(objects(), 0);
    lookAt(1000);
    ASSERT_EQ(objects(), 1);
    // The entry moves from one list to the other: an object that stayed in both could be created a
    // second time.
    EXPECT_EQ(layer->getUncreateObjectList()->count(), 0);
    EXPECT_EQ(static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0))->getInstanceId(), 5);
}

TEST_F(LayerPopulationTest, DestroyedObjectReappearsOnlyAfterItsStartLeftTheView)
{
    build(R"("reappearCondition": 0)", "[" + placedJson(5, 1, 100, 100) + "]");
    ASSERT_EQ(objects(), 1);
    static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0))->removeSelf(true, false);
    // The object leaves the list at once, with no tick in between.
    EXPECT_EQ(objects(), 0);
    ASSERT_EQ(layer->getDeleteObjectList()->count(), 1);
    tick(_scene, 3);
    EXPECT_EQ(objects(), 0) << "its start point never left the view";
    lookAt(1600);
    // The view now starts at 1280, so the start point at 100 is out of sight. That permits the
    // return but does not cause it; the view has to come back first.
    EXPECT_EQ(objects(), 0);
    lookAt(320);
    ASSERT_EQ(objects(), 1);
    EXPECT_EQ(static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0))->getPosition(),
              cocos2d::Vec2(100, 100));
    EXPECT_EQ(layer->getDeleteObjectList()->count(), 0);
}

TEST_F(LayerPopulationTest, RemovalRecordsFollowTheReappearRule)
{
    struct Case {
        const char* definition;
        bool keepNothing;
        int layerRecords;
        int sceneChangeRecords;
        int notReappearRecords;
    } cases[] = {
        {R"("reappearCondition": 0)", true, 0, 0, 0},
        {R"("reappearCondition": 0)", false, 1, 0, 0},
        {R"("reappearCondition": 1)", false, 0, 1, 0},
        {R"("reappearCondition": 3)", false, 0, 0, 1},
    };
    for (const Case& c : cases) {
        build(c.definition, "[" + placedJson(5, 1, 100, 100) + "]");
        GameManager* game = GameManager::getInstance();
        static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0))->removeSelf(true, c.keepNothing);
        EXPECT_EQ(layer->getDeleteObjectList()->count(), c.layerRecords) << c.definition;
        EXPECT_EQ(game->getSceneChangeReappearObjectList()->count(), c.sceneChangeRecords) << c.definition;
        EXPECT_EQ(game->getNotReappearObjectList()->count(), c.notReappearRecords) << c.definition;
        // Called by hand to end the round before the next build. The test framework calls it again
        // after the last round, so TearDown must bear repeated calls.
        TearDown();
    }
}

TEST_F(LayerPopulationTest, NeverReappearingObjectStaysAwayOnReturn)
{
    build(R"("reappearCondition": 3)", "[" + placedJson(5, 1, 100, 100) + "]");
    static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(0))->removeSelf(true, false);
    // The game is not loaded again, so the record made by the removal is still in GameManager when
    // the scene is built a second time.
    ASSERT_NE(buildScene(1), nullptr);
    EXPECT_EQ(_scene->getSceneLayer(1)->getObjectList()->count(), 0);
}

TEST_F(LayerPopulationTest, SceneChangeRecordOfAPresentObjectIsNotDuplicated)
{
    build(R"("reappearCondition": 1)", "[" + placedJson(5, 1, 100, 100) + "]");
    // Fetched once and read on every visit, so this one array has to be filled and emptied in
    // place.
    cocos2d::__Array* records = GameManager::getInstance()->getSceneChangeReappearObjectList();
    for (int visit = 0; visit < 3; ++visit) {
        // Leaving the scene records the living object for the next visit.
        _scene->end();
        EXPECT_EQ(records->count(), 1) << "visit " << visit;
        vexa::Scene* again = buildScene(1);
        ASSERT_NE(again, nullptr);
        again->start(cocos2d::Layer::create(), false);
        tick(again, 2);
        EXPECT_EQ(again->getSceneLayer(1)->getObjectList()->count(), 1) << "visit " << visit;
        EXPECT_EQ(records->count(), 0) << "the placed object spent its record";
    }
}

TEST_F(LayerPopulationTest, TestPlayOnlyObjectsNeverAppear)
{
    build(R"("testplayOnly": true, "appearCondition": 0)", "[" + placedJson(5, 1, 100, 100) + "]");
    tick(_scene, 2);
    EXPECT_EQ(objects(), 0);
    // The 1 matches the definition's id, not the placed part's 5. A direct request must not get
    // round the test-play rule either.
    layer->reappearObjectByAction(1);
    EXPECT_EQ(objects(), 0);
}

TEST_F(SceneTest, APlayerAtAStartPointTakesItsLayersPhysicsMask)
{
    GameParts game;
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]") + "]";
    game.playerCharacterLine = "[1]";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "Back", "tile": {}}, "layer2": {"name": "Front", "tile": {}})",
                                  "[" + placedJson(5, 99999999, 100, 100, 1,
                                                   R"("startPointGroupIndex": -1, "startPointPlayerBit": 1)") + "]") +
                  "]";
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    // The placed part's layer index 1 counts from zero and means layer 2.
    cocos2d::__Array* objects = _scene->getSceneLayer(2)->getObjectList();
    ASSERT_EQ(objects->count(), 1) << "the player starts at the start point";
    auto* player = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
    EXPECT_EQ(player->getObjectData()->getId(), 1u);
    // Layer n has bit n - 1, so layer 2 gives 1 << 1 = 2.
    EXPECT_EQ(player->getPhyiscBitMask(), 1 << 1) << "the mask of layer 2, as every object the layer makes";
}
