// What an object sets up for itself: the around-character view mask, its place inside the
// scene's limit area, and dropping and regaining its animation player as motions go and come.
#include "../scene/FixtureGame.h"
#include "../render/RenderFixtures.h"
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "animation/Player.h"
#include "collision/ObjectCollision.h"
#include "data/ObjectActionData.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ObjectMovement.h"
#include "scene/RenderTextureCtrl.h"
#include "scene/SceneLayer.h"

#include <cmath>
#include <string>

using namespace scenetest;

namespace {

// Loads a small game made from JSON text, runs its scene for a tick or a few, and compares the
// object's state with worked-out results. build() covers the usual case of one runner on layer 1:
// it writes the JSON, loads it, changes the loaded scene data and only then builds the scene.
// Tests that need other objects, layers or connections do those steps themselves in the same
// order. The loaded project and _scene are shared state, so a test that loops over cases tears
// down after each one, and object pointers from a case must not outlive it.
class ObjectViewAndPlacementTest : public SceneTest {
protected:
    // Returns the first object of layer 1, or nullptr when the scene could not be built, so
    // callers assert on the result before using it. moverExtra is a fragment of JSON members for
    // the runner. A limit area of Rect::ZERO stands for no limit area.
    vexa::Object* build(const std::string& moverExtra = "", const cocos2d::Rect& limitArea = cocos2d::Rect::ZERO,
                        bool gravity = true, bool scaledToNothing = false)
    {
        GameParts game = runnerGame("[" + placedJson(7, 1, 100, 300) + "]", "", moverExtra);
        // Rewrites the animation text before it is loaded. The searched text must match the
        // fixture's JSON to the letter: if it is not found, replace() gets npos and throws
        // std::out_of_range.
        if (scaledToNothing) {
            const std::string scaling = R"("scalingX": 100, "scalingY": 100)";
            game.animations.replace(game.animations.find(scaling), scaling.size(), R"("scalingX": 0, "scalingY": 0)");
        }
        loadGame(game);
        // The limit area and gravity are set on the loaded project data, so this has to come after
        // loadGame() and before buildScene().
        vexa::data::SceneData* data = GameManager::getInstance()->getProjectData()->getSceneData(1);
        data->setLimitAreaX(limitArea.origin.x);
        data->setLimitAreaY(limitArea.origin.y);
        data->setLimitAreaWidth(limitArea.size.width);
        data->setLimitAreaHeight(limitArea.size.height);
        if (!gravity)
            data->setGravityAccel(0.0);
        vexa::Scene* scene = buildScene(1);
        return scene ? static_cast<vexa::Object*>(scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0))
                     : nullptr;
    }
};

// Gives a fragment without outer braces, to be passed as moverExtra. flag is the switch for the
// whole setting, while the other three go into the nested object, so aroundView(false, true, true,
// 2) describes a full view that is switched off. Transparency and size are the same for every
// case.
std::string aroundView(bool flag, bool tileOn, bool objectOn, int viewType)
{
    // Both branches return std::string, because the result is joined to a string literal with +,
    // which two plain character pointers would not allow.
    auto text = [](bool value) { return value ? std::string("true") : std::string("false"); };
    return "\"aroundCharacterViewSettingFlag\": " + text(flag) +
           ", \"aroundCharacterViewSetting\": {\"tileOn\": " + text(tileOn) + ", \"objectOn\": " + text(objectOn) +
           ", \"viewType\": " + std::to_string(viewType) + ", \"transparency\": 40, \"width\": 48, \"height\": 64}";
}

} // namespace

// In the expected bits 1 stands for tiles and 2 for objects, so both give 3. A mask node needs the
// setting on, at least one bit and a view type other than 0: the silhouette case keeps its bit 1
// yet has no mask, and a rectangle with neither bit has none either.
TEST_F(ObjectViewAndPlacementTest, TheAroundCharacterViewMakesItsMaskAsSet)
{
    const struct {
        const char* name;
        std::string extra;
        int bits;
        bool mask;
    } cases[] = {
        {"no view setting", "", 0, false},
        {"the setting switched off", aroundView(false, true, true, 2), 0, false},
        {"a rectangle behind tiles and objects", aroundView(true, true, true, 2), 3, true},
        {"an ellipse behind objects", aroundView(true, false, true, 1), 2, true},
        {"neither hiding chosen", aroundView(true, false, false, 2), 0, false},
        {"a silhouette (no mask)", aroundView(true, true, false, 0), 1, false},
    };
    for (const auto& c : cases) {
        vexa::Object* runner = build(c.extra);
        ASSERT_NE(runner, nullptr) << c.name;
        EXPECT_EQ(runner->getAroundViewMask(), c.bits) << c.name;
        cocos2d::DrawNode* mask = runner->getTransparentMaskNode();
        EXPECT_EQ(mask != nullptr, c.mask) << c.name;
        // The check above does not stop the test when it fails, so this guard keeps a missing mask
        // from being dereferenced.
        if (mask) {
            EXPECT_FALSE(mask->isVisible()) << c.name << ": drawn only by the render passes";
            EXPECT_EQ(mask->getBlendFunc().src, 0u) << c.name;
            EXPECT_EQ(mask->getBlendFunc().dst, 0x0302u) << c.name;
        }
        // The test framework tears down once more after the last case, so TearDown() has to bear
        // being called twice in a row.
        TearDown();
    }
}

TEST_F(ObjectViewAndPlacementTest, APlayerStartsInsideTheLimitArea)
{
    // The runner's wall area spans x 108 to 124 and y 300 to 332 (scene coordinates).
    const struct {
        // The wall area starts 8 units right of the object's position and is 16 by 32. A left
        // limit of 200 therefore puts the object at 200 - 8 = 192. With limits of 120 and 320 the
        // area sticks out by 124 - 120 = 4 and 332 - 320 = 12, which gives (96, 288). An area 10
        // wide cannot hold the 16 of the wall area, and the object stays, as it does when its wall
        // areas have no size.
        const char* name;
        cocos2d::Rect area;
        cocos2d::Vec2 at;
        bool scaledToNothing = false;
    } cases[] = {
        {"no limit area", cocos2d::Rect::ZERO, {100, 300}},
        {"wall areas of no size, no limit area", cocos2d::Rect::ZERO, {100, 300}, true},
        {"wall areas of no size, out of the area", cocos2d::Rect(200, 0, 400, 960), {100, 300}, true},
        {"inside it", cocos2d::Rect(0, 0, 640, 960), {100, 300}},
        {"out on the left", cocos2d::Rect(200, 0, 400, 960), {192, 300}},
        {"out on the right and below", cocos2d::Rect(0, 0, 120, 320), {96, 288}},
        {"an area narrower than the wall area", cocos2d::Rect(200, 0, 10, 960), {100, 300}},
    };
    for (const auto& c : cases) {
        vexa::Object* runner = build("", c.area, true, c.scaledToNothing);
        ASSERT_NE(runner, nullptr) << c.name;
        tick(_scene, 1);
        // The first tick places it, then gravity starts to pull.
        EXPECT_NEAR(runner->getPosition().x, c.at.x, 0.01f) << c.name;
        // Gravity is on here, so y gets a whole unit of tolerance where x gets a hundredth.
        EXPECT_NEAR(runner->getPosition().y, c.at.y, 1.0f) << c.name;
        // The tick's speed counts from where it was placed.
        const double velocityX =
            runner->getPlayObjectData()->getVariableData(vexa::Object::kVariableVelocityX)->getValue();
        // No sideways speed may come from the placement itself being read as a jump: the value
        // expected is the distance from x 100 to the place checked above, 92 for the left case, -4
        // for the right one and 0 where nothing is corrected.
        EXPECT_NEAR(velocityX, c.at.x - 100, 0.01) << c.name;
        TearDown();
    }
}

// An object disabled from the start is set up on the first tick it takes part in: it is put
// inside the limit area only once it is enabled.
TEST_F(ObjectViewAndPlacementTest, ADisabledObjectIsPlacedInsideTheLimitAreaWhenEnabled)
{
    // The wall area begins at x 108, outside a limit area that starts at 200, so the object has a
    // correction waiting. Without gravity nothing else moves it.
    vexa::Object* runner = build("", cocos2d::Rect(200, 0, 400, 960), false);
    ASSERT_NE(runner, nullptr);
    runner->setDisabled(true);
    // Several ticks, to show that time passing in the scene does not place a disabled object.
    tick(_scene, 3);
    EXPECT_NEAR(runner->getPosition().x, 100.0f, 0.01f) << "a disabled object stays as placed";
    runner->setDisabled(false);
    tick(_scene, 1);
    EXPECT_NEAR(runner->getPosition().x, 192.0f, 0.01f) << "put inside on its first tick";
}

TEST_F(ObjectViewAndPlacementTest, AnActionWithoutItsMotionLeavesTheObjectWithoutAPlayer)
{
    vexa::Object* runner = build();
    ASSERT_NE(runner, nullptr);
    tick(_scene, 1);
    ASSERT_NE(runner->getPlayer(), nullptr);
    EXPECT_TRUE(runner->isAutoGeneration()) << "the runner is drawn in one generated direction";
    // Only action 2 loses its motion; action 1 keeps its own and can bring the player back further
    // down. The id has to change before playAction() is called.
    runner->getObjectAction(2)->getObjectActionData()->setAnimMotionId(99);
    runner->playAction(2, -1, -1, false);
    EXPECT_EQ(runner->getPlayer(), nullptr);
    EXPECT_EQ(runner->getBasePlayer(), nullptr);
    EXPECT_FALSE(runner->isAutoGeneration());
    std::vector<vexa::Vertex4> areas;
    runner->getTimelineList(0, areas);
    EXPECT_TRUE(areas.empty()) << "no player, no areas";
    // The object must also get through whole ticks while it has no player.
    tick(_scene, 2);
    runner->playAction(1, -1, -1, false);
    ASSERT_NE(runner->getPlayer(), nullptr) << "a motion again: a player again";
    // Checked without a tick in between: the new player has to stand at the object's place as soon
    // as playAction() returns, converted from scene to layer coordinates.
    EXPECT_EQ(runner->getPlayer()->getPosition(), vexa::Scene::getPositionCocos2dFromScene(runner->getPosition(), _scene));
}

TEST_F(ObjectViewAndPlacementTest, ATankDrawnInOneGeneratedDirectionTurnsItsDrawingWithItsHeading)
{
    vexa::Object* tank = build(R"("moveType": 1, "forwardMoveKeyId": 9, "backwardMoveKeyId": 10,
                                  "leftTurnKeyId": 11, "rightTurnKeyId": 12)",
                               cocos2d::Rect::ZERO, false);
    ASSERT_NE(tank, nullptr);
    tick(_scene, 1);
    ASSERT_NE(tank->getPlayer(), nullptr);
    ASSERT_TRUE(tank->isAutoGeneration());
    // The heading is set directly instead of by turn keys, and each heading gets one tick before
    // the drawing's rotation is read.
    tank->getObjectMovement()->setDirection(cocos2d::Vec2(0.0f, 1.0f));
    tick(_scene, 1);
    const float up = tank->getPlayer()->getAutoGenerationRotation();
    tank->getObjectMovement()->setDirection(cocos2d::Vec2(1.0f, 0.0f));
    tick(_scene, 1);
    // Adding 360 before fmod keeps a difference that crosses the full turn positive: from 270 to 0
    // gives -270 + 360 = 90, and from 0 to 90 gives 450, which also comes down to 90.
    EXPECT_NEAR(std::fmod(tank->getPlayer()->getAutoGenerationRotation() - up + 360.0f, 360.0f), 90.0f, 1e-3f)
        << "heading right is a quarter turn from heading up";
}

// An object on the back layer cuts its see-through mask into the front layer's tile texture, its
// object texture or both, as its setting asks; its own layer never, nor a redraw without objects.
TEST_F(ObjectViewAndPlacementTest, TheMaskIsCutIntoTheLayerAboveWhereItHides)
{
    // tileOn and objectOn are the setting under test; intoTiles and intoObjects are how many mask
    // draws the front layer's two textures should then receive.
    struct Case {
        const char* name;
        bool tileOn, objectOn;
        int intoTiles, intoObjects;
    };
    const Case cases[] = {
        {"behind tiles and objects", true, true, 1, 1},
        {"behind tiles", true, false, 1, 0},
        {"behind objects", false, true, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A recording device: the layers' textures exist and every draw is kept.
        auto backend = std::make_unique<cocos2d::backend::NullBackend>();
        // The plain pointer is taken before ownership moves to the device, since the draws are
        // read through it later.
        cocos2d::backend::NullBackend* device = backend.get();
        cocos2d::backend::Device::install(std::move(backend));
        cocos2d::Director::getInstance()->setProjection(cocos2d::Director::Projection::_2D);
        cocos2d::GLViewNull* view = cocos2d::GLViewNull::create(cocos2d::Size(640, 360));
        // create() hands out an autoreleased view, so the test keeps its own reference and gives
        // it back at the end of each case.
        view->retain();
        view->attachToDirector();
        device->setRecording(true);

        GameParts game = runnerGame("[]", "", aroundView(true, c.tileOn, c.objectOn, 2));
        // The scene made by runnerGame() is replaced whole by one with two layers, the runner
        // being placed on the back one.
        game.scenes = "[" +
                      sceneJson(1, R"("layer1": {"name": "Front", "tile": {}}, "layer2": {"name": "Back", "tile": {}})",
                                "[" + placedJson(7, 1, 100, 300, 1) + "]") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        vexa::RenderTextureCtrl* front = _scene->getSceneLayer(1)->getRenderTexture();
        vexa::RenderTextureCtrl* back = _scene->getSceneLayer(2)->getRenderTexture();
        ASSERT_TRUE(front && back);
        tick(_scene, 1);
        // Flushes what the tick queued, so that those draws are not counted with the redraws
        // below.
        cocos2d::Director::getInstance()->getRenderer()->render(); // the tick's own frame
        // Recognises a mask by its render target together with the blend pair that the first test
        // expects on the mask node. Each matching draw adds 1.
        const auto masksInto = [device](cocos2d::RenderTexture* texture) {
            int count = 0;
            for (const auto& draw : device->getDraws())
                count += draw.target == texture->getRenderTarget() && draw.blend.src == 0 && draw.blend.dst == 0x0302;
            return count;
        };
        for (bool withoutObjects : {false, true}) {
            // The records are dropped before each redraw, so the counts belong to that redraw
            // alone. For "behind tiles" they are 1 and 0 with objects, then 0 and 0 without.
            device->forgetRecords();
            _scene->updateSceneRenderTextureList(0.0f, withoutObjects);
            cocos2d::Director::getInstance()->getRenderer()->render();
            EXPECT_EQ(masksInto(front->getTileRenderTexture()), withoutObjects ? 0 : c.intoTiles) << withoutObjects;
            EXPECT_EQ(masksInto(front->getObjRenderTexture()), withoutObjects ? 0 : c.intoObjects) << withoutObjects;
            EXPECT_EQ(masksInto(back->getTileRenderTexture()) + masksInto(back->getObjRenderTexture()), 0)
                << "not into its own layer";
        }
        // The scene goes first, then the render state, and the view last, as the scene's textures
        // were made with both in place.
        TearDown();
        render_test::releaseRenderState();
        view->release();
    }
}

TEST_F(ObjectViewAndPlacementTest, WallAreasFollowAScaleSetOnANodeBetweenTheObjectAndItsPicture)
{
    vexa::Object* runner = build("", cocos2d::Rect::ZERO, false);
    ASSERT_NE(runner, nullptr);
    tick(_scene, 1);
    ASSERT_NE(runner->getPlayer(), nullptr);
    std::vector<vexa::Vertex4> before;
    ASSERT_TRUE(runner->getTimelineList(0, before));
    // The scale is put on the player's centre node, not on the object, so the areas only double if
    // they are worked out through the nodes in between.
    runner->getPlayer()->getCenterNode()->setScale(2.0f);
    tick(_scene, 1);
    std::vector<vexa::Vertex4> after;
    ASSERT_TRUE(runner->getTimelineList(0, after));
    ASSERT_EQ(after.size(), before.size());
    EXPECT_FLOAT_EQ(after[0].getRect().size.width, 2.0f * before[0].getRect().size.width);
    EXPECT_FLOAT_EQ(after[0].getRect().size.height, 2.0f * before[0].getRect().size.height);
    // Going back to 1 must restore the first width, which shows that the scale is taken anew and
    // does not pile up from tick to tick.
    runner->getPlayer()->getCenterNode()->setScale(1.0f);
    tick(_scene, 1);
    after.clear();
    ASSERT_TRUE(runner->getTimelineList(0, after));
    EXPECT_FLOAT_EQ(after[0].getRect().size.width, before[0].getRect().size.width);
}

TEST_F(ObjectViewAndPlacementTest, AnObjectWithoutActionsHasNoPlayer)
{
    GameParts game = runnerGame("[" + placedJson(7, 1, 100, 300) + "]", "");
    // Replaces the object list with one object whose action list is empty, while it still names an
    // animation.
    game.objects = "[" + objectJson(1, "[]", "[]", R"("type": 1, "animationId": 1)") + "]";
    loadGame(game);
    ASSERT_TRUE(sizeRunnerImage());
    ASSERT_NE(buildScene(1), nullptr);
    auto* idle = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    ASSERT_EQ(idle->getCurrentObjectAction(), nullptr);
    EXPECT_EQ(idle->getPlayer(), nullptr) << "no action, no motion to show";
    // Looks among the children as well, so a player node left attached would be noticed even if
    // the getter returned null.
    EXPECT_EQ(idle->getChildByName("player"), nullptr);
    tick(_scene, 2);
    EXPECT_EQ(idle->getPosition(), cocos2d::Vec2(100, 300));
}

// The connected objects come first in the first tick: made where their base was placed, they
// follow it once it has been put inside the limit area.
TEST_F(ObjectViewAndPlacementTest, TheConnectedObjectsAreMadeBeforeTheBaseIsPutInsideTheLimitArea)
{
    // The connection names objectId 2, which is the id of the object added to the list below.
    GameParts game = runnerGame("[" + placedJson(7, 1, 100, 300) + "]", "",
                                R"("connectSettingFlag": true, "connectSettingList": [
                                   {"id": 4, "name": "Shield", "objectId": 2, "objectSwitch": false,
                                    "objectSwitchId": -1, "systemSwitchId": -1, "positionType": 0,
                                    "connectionId": 0, "adjustX": 0, "adjustY": 0, "childObject": false,
                                    "setDirectionToConnectObjectDirection": false, "lowerPriority": false}])");
    // Takes off the closing bracket of the JSON array so that a second object can be appended,
    // after which the bracket is put back.
    game.objects.pop_back();
    game.objects += "," + objectJson(2, "[" + actionJson(1) + "]", "[]", R"("type": 1)") + "]";
    loadGame(game);
    vexa::data::SceneData* data = GameManager::getInstance()->getProjectData()->getSceneData(1);
    data->setLimitAreaX(200);
    data->setLimitAreaY(0);
    data->setLimitAreaWidth(400);
    data->setLimitAreaHeight(960);
    data->setGravityAccel(0.0);
    ASSERT_TRUE(sizeRunnerImage());
    ASSERT_NE(buildScene(1), nullptr);
    cocos2d::__Array* objects = _scene->getSceneLayer(1)->getObjectList();
    auto* runner = static_cast<vexa::Object*>(objects->getObjectAtIndex(0));
    tick(_scene, 1);
    ASSERT_EQ(objects->count(), 2);
    auto* shield = static_cast<vexa::Object*>(objects->getObjectAtIndex(1));
    // The initial position shows the order: had the base been moved first, the shield would have
    // been made at x 192 instead of 100.
    EXPECT_EQ(shield->getObjectReappearData()->getInitialPosition(), cocos2d::Vec2(100, 300));
    EXPECT_NEAR(runner->getPosition().x, 192.0f, 0.01f);
    // The shield catches up with the base's correction in the second tick.
    tick(_scene, 1);
    EXPECT_NEAR(shield->getPosition().x, runner->getPosition().x, 0.01f) << "it follows its base";
}

// Before its first tick an object's former wall areas are those of its placement: its first wall
// step judges one-way walls from there.
TEST_F(ObjectViewAndPlacementTest, AnObjectsFormerWallAreasAreThoseOfItsPlacement)
{
    GameParts game = runnerGame("[" + placedJson(7, 1, 100, 300) + "]", "");
    const std::string player = R"("type": 0)";
    // Changes the first match only, turning the runner from type 0 into type 1 before the game is
    // loaded.
    game.objects.replace(game.objects.find(player), player.size(), R"("type": 1)");
    loadGame(game);
    ASSERT_TRUE(sizeRunnerImage());
    ASSERT_NE(buildScene(1), nullptr);
    auto* enemy = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    // No tick has run yet, so both the current and the former areas must come from building the
    // scene. The runner has a single wall area, which is why the group's rectangle can be compared
    // with the first one.
    std::vector<vexa::Vertex4> areas;
    ASSERT_TRUE(enemy->getTimelineList(0, areas));
    const cocos2d::Rect former = enemy->getObjectWallCollision()->getOldWallHitInfoGroup()->getRect();
    EXPECT_EQ(former, areas.front().getRect());
}
