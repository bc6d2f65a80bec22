/*
 * Tests the parts of a scene that act on many objects at once: variable timers, water, game speed,
 * shake, object lookups and scale. Each test loads the same small game, builds scene 1 and then
 * either drives it with tick in steps of a chosen length or calls one part directly. Lengths in
 * the data count 300 to the second, while tick and update take seconds. Within a tick the
 * environment comes before the layers and the shake before the camera, and several expected values
 * depend on that order.
 */
#include "SceneTestSupport.h"

#include "2d/CCCamera.h"
#include "2d/CCLayer.h"
#include "GameManager.h"
#include "data/ObjectCommandSceneShakeData.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "scene/Camera.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <cmath>

using namespace scenetest;

namespace {

// A player (kind 1) and an enemy (kind 2) on the front layer, one enemy on the back layer.
GameParts playerAndEnemies()
{
    GameParts game;
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "]", "[]", R"("type": 0, "operatable": true)") + "," +
                   objectJson(2, "[" + actionJson(1) + "]", "[]", R"("type": 1)") + "]";
    // The last number of a placed object is its layer index, counted from 0, while getSceneLayer
    // takes ids from 1. Index 0 is therefore layer 1 and index 1 is layer 2.
    game.scenes = "[" +
                  sceneJson(1, R"("layer1": {"name": "Front", "tile": {}}, "layer2": {"name": "Back", "tile": {}})",
                            "[" + placedJson(11, 1, 100, 50, 0) + "," + placedJson(12, 2, 300, 40, 0) + "," +
                                placedJson(13, 2, 200, 60, 1) + "]") +
                  "]";
    return game;
}

vexa::Object* objectWithInstance(vexa::Scene* scene, int instanceId)
{
    // A kind of -1 accepts an object of any kind, so the instance id alone decides.
    return scene->getObjectInstance(-1, instanceId);
}

// Builds the command from JSON, the form in which create takes it. One dispersion serves both
// width and height, and the interval is fixed at 30, which is 0.1 seconds between swings.
vexa::data::ObjectCommandSceneShakeData* shakeCommand(int duration300, bool fadeIn, bool fadeOut, int width,
                                                      int height, int dispersion)
{
    const std::string text = R"({"id": 1, "commandType": 43, "ignored": false, "instanceConfigurable": false,
        "sceneShake": {"duration300": )" + std::to_string(duration300) +
                             R"(, "fadeIn": )" + (fadeIn ? "true" : "false") + R"(, "fadeOut": )" +
                             (fadeOut ? "true" : "false") + R"(, "interval300": 30, "height": )" +
                             std::to_string(height) + R"(, "heightDispersion": )" + std::to_string(dispersion) +
                             R"(, "width": )" + std::to_string(width) + R"(, "widthDispersion": )" +
                             std::to_string(dispersion) + "}}";
    rapidjson::Document json;
    json.Parse(text.c_str());
    return vexa::data::ObjectCommandSceneShakeData::create(json);
}

} // namespace

TEST_F(SceneTest, VariableTimersCountAndChangeDirectionWithoutRestarting)
{
    loadGame(playerAndEnemies());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::Object* player = objectWithInstance(scene, 11);
    ASSERT_NE(player, nullptr);
    auto* hp = dynamic_cast<vexa::data::PlayVariableData*>(
        player->getPlayObjectData()->getVariableList()->objectForKey(vexa::Object::kVariableHp));
    ASSERT_NE(hp, nullptr);

    // The flag true counts up and false counts down. Starting writes the seconds into the variable
    // at once, before a tick has run.
    scene->startVariableTimer(hp, true, 5.0);
    EXPECT_DOUBLE_EQ(hp->getValue(), 5.0);
    tick(scene, 1, 0.5f);
    EXPECT_DOUBLE_EQ(hp->getValue(), 5.5);
    // The other direction runs on from the current value; the seconds given are not taken.
    scene->startVariableTimer(hp, false, 100.0);
    tick(scene, 1, 1.0f);
    EXPECT_DOUBLE_EQ(hp->getValue(), 4.5);
    // The same direction restarts at the seconds, and counting down stops at 0.
    scene->startVariableTimer(hp, false, 2.0);
    EXPECT_DOUBLE_EQ(hp->getValue(), 2.0);
    // Three seconds from 2.0 would reach -1, so this shows the stop at 0.
    tick(scene, 3, 1.0f);
    EXPECT_DOUBLE_EQ(hp->getValue(), 0.0);
    // Starting a timer again on the same variable reuses its entry, and a timer that has reached 0
    // stays listed until it is removed.
    EXPECT_EQ(scene->getVariableTimerList()->count(), 1);

    // A value other than 0 is needed here: a countdown left running would turn 7 into 6 in the
    // next tick, while at 0 it would go unnoticed.
    hp->setValue(7.0);
    scene->removeObjectVariableTimer(player);
    EXPECT_EQ(scene->getVariableTimerList()->count(), 0);
    tick(scene, 1, 1.0f);
    EXPECT_DOUBLE_EQ(hp->getValue(), 7.0);

    // A removed object's timers stop with it.
    scene->startVariableTimer(hp, true, 1.0);
    player->removeSelf(false, true);
    EXPECT_EQ(scene->getVariableTimerList()->count(), 0);
}

TEST_F(SceneTest, LimitedEnvironmentChangesRunOutAndUnlimitedOnesStay)
{
    loadGame(playerAndEnemies());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneWater* water = scene->getWater();
    vexa::SceneGameSpeed* speed = scene->getGameSpeed();

    // 300 is one second, so the change is still in force after the first half-second tick and gone
    // after the second.
    water->set(40.0f, 300, false);
    // The percentages are for objects, effects, tiles and menus, in that order; 200 for tiles
    // becomes a scale of 2.
    speed->set(50.0f, 25.0f, 200.0f, 10.0f, 300, false);
    speed->setObjectTarget(true, 4, 0, 0);
    tick(scene, 1, 0.5f);
    EXPECT_FLOAT_EQ(water->getWater(), 40.0f);
    EXPECT_FLOAT_EQ(speed->getTileTimeScale(), 2.0f);
    tick(scene, 1, 0.5f);
    EXPECT_FLOAT_EQ(water->getWater(), 0.0f);
    // When the time is up, everything returns to its neutral state: water 0 with length -1, the
    // four scales 1 and the object target switched off.
    EXPECT_EQ(water->getDuration300(), -1);
    for (float scale : {speed->getObjectTimeScale(), speed->getEffectTimeScale(), speed->getTileTimeScale(),
                        speed->getMenuTimeScale()})
        EXPECT_FLOAT_EQ(scale, 1.0f);
    EXPECT_FALSE(speed->getTargetObject());

    // A change of no length ends on the next tick; an unlimited one lasts.
    water->set(30.0f, 0, false);
    tick(scene, 1, 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(water->getWater(), 0.0f);
    water->set(25.0f, 0, true);
    tick(scene, 10, 1.0f);
    EXPECT_FLOAT_EQ(water->getWater(), 25.0f);
}

TEST_F(SceneTest, GameSpeedSlowsOnlyTheTargetedObjects)
{
    loadGame(playerAndEnemies());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneGameSpeed* speed = scene->getGameSpeed();
    vexa::Object* player = objectWithInstance(scene, 11);
    vexa::Object* enemy = objectWithInstance(scene, 12);
    vexa::Object* otherEnemy = objectWithInstance(scene, 13);
    ASSERT_TRUE(player && enemy && otherEnemy);
    speed->set(50.0f, 100.0f, 100.0f, 100.0f, 0, true);

    // The call with an object answers for that object and takes the targeting into account. The
    // call without one, used in the test above, returns the plain object scale.
    EXPECT_FLOAT_EQ(speed->getObjectTimeScale(player), 1.0f) << "without the target flag nobody is slowed";
    speed->getTargetObjectList()->addObject(enemy);
    struct Case {
        int targettingType;
        int targetObjectType;
        float player, enemy, otherEnemy;
    };
    // Type 0 goes by the second number: 0 slows everyone, 1 the player and 2 the enemies. Types 1
    // to 3 slow just the enemy that was put in the target list, and type 4 slows everyone whatever
    // the list holds.
    const Case cases[] = {
        {0, 0, 0.5f, 0.5f, 0.5f}, {0, 1, 0.5f, 1.0f, 1.0f}, {0, 2, 1.0f, 0.5f, 0.5f},
        {1, 0, 1.0f, 0.5f, 1.0f}, {2, 0, 1.0f, 0.5f, 1.0f}, {3, 0, 1.0f, 0.5f, 1.0f},
        {4, 0, 0.5f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        speed->setObjectTarget(true, c.targettingType, c.targetObjectType, 0);
        EXPECT_FLOAT_EQ(speed->getObjectTimeScale(player), c.player) << c.targettingType << "/" << c.targetObjectType;
        EXPECT_FLOAT_EQ(speed->getObjectTimeScale(enemy), c.enemy) << c.targettingType << "/" << c.targetObjectType;
        EXPECT_FLOAT_EQ(speed->getObjectTimeScale(otherEnemy), c.otherEnemy)
            << c.targettingType << "/" << c.targetObjectType;
    }
    enemy->removeSelf(true, true);
    EXPECT_EQ(speed->getTargetObjectList()->count(), 0) << "a removed object leaves the targets, which kept it alive";
}

// Each layer numbers its objects from 0, so the player on layer 1 shares its number with the
// enemy on layer 2; the touched and the locked targets slow that enemy alone.
TEST_F(SceneTest, GameSpeedByTouchOrLockSlowsNoNamesakeOnAnotherLayer)
{
    loadGame(playerAndEnemies());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneGameSpeed* speed = scene->getGameSpeed();
    vexa::Object* player = objectWithInstance(scene, 11);
    vexa::Object* otherEnemy = objectWithInstance(scene, 13);
    ASSERT_TRUE(player && otherEnemy);
    // The test means something only if the two numbers are equal. With different numbers, a
    // comparison by number alone would pass too.
    ASSERT_EQ(player->getId(), otherEnemy->getId());
    speed->set(50.0f, 100.0f, 100.0f, 100.0f, 0, true);
    speed->getTargetObjectList()->addObject(otherEnemy);
    for (int targettingType : {2, 3}) {
        speed->setObjectTarget(true, targettingType, 0, 0);
        EXPECT_FLOAT_EQ(speed->getObjectTimeScale(otherEnemy), 0.5f) << targettingType;
        EXPECT_FLOAT_EQ(speed->getObjectTimeScale(player), 1.0f) << targettingType;
    }
}

TEST_F(SceneTest, TheEnvironmentUpdatesBeforeTheLayersInTheSameTick)
{
    loadGame(playerAndEnemies());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::Object* player = objectWithInstance(scene, 11);
    ASSERT_NE(player, nullptr);
    vexa::SceneGameSpeed* speed = scene->getGameSpeed();
    // An object speed of 0 with target type 4 stops every object, so three ticks add nothing to
    // the player's running time.
    speed->set(0.0f, 100.0f, 100.0f, 100.0f, 0, true);
    speed->setObjectTarget(true, 4, 0, 0);
    tick(scene, 3, 0.1f);
    EXPECT_DOUBLE_EQ(player->getDuration(), 0.0) << "a stopped object's time does not run";
    EXPECT_FLOAT_EQ(player->getTimeScale(), 1.0f) << "the object's own time scale is kept";

    // A change of no length runs out in the environment step, before the objects of that tick.
    speed->set(0.0f, 100.0f, 100.0f, 100.0f, 0, false);
    tick(scene, 1, 0.1f);
    // The whole 0.1 of this tick reaches the player. If the layers ran before the environment, the
    // old speed of 0 would still apply and the time would stay 0.
    EXPECT_NEAR(player->getDuration(), 0.1, 1e-6);
}

TEST_F(SceneTest, ShakeMovesTheViewInTheTickItSwingsAndSettlesBackAtRest)
{
    loadGame(playerAndEnemies());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    GameManager::getInstance()->setCurrentScene(scene);
    // The camera gets a layer and a view by hand, so that the position it works out can be read
    // from the view.
    scene->getCamera()->setLayer(cocos2d::Layer::create());
    auto* view = cocos2d::Camera::create();
    view->setContentSize(cocos2d::Size(640, 360));
    scene->getCamera()->setCamera(view);
    // These ticks place the view before any shake, so rest is a position the camera itself has
    // worked out.
    tick(scene, 2, 0.05f);
    const cocos2d::Vec2 rest = view->getPosition();

    // 60 is 0.2 seconds. Without fading or dispersion each swing has its full width of 8 and
    // height of 4, which allows exact comparisons.
    auto* command = shakeCommand(60, false, false, 8, 4, 0);
    ASSERT_NE(command, nullptr);
    scene->getShake()->start(command);
    tick(scene, 1, 0.05f);
    const cocos2d::Vec2 swing = scene->getShake()->getMoveXY();
    // Only the size is checked, since the test leaves open to which side the first swing goes.
    EXPECT_FLOAT_EQ(std::fabs(swing.x), 8.0f);
    EXPECT_FLOAT_EQ(std::fabs(swing.y), 4.0f);
    // The view moves against the offset: a swing of +8 puts it 8 to the left of its rest.
    EXPECT_EQ(view->getPosition(), rest - swing) << "the camera adds the offset of this very tick";

    // The next swing goes to the other side.
    tick(scene, 2, 0.05f);
    // Two ticks of 0.05 make up the interval of 0.1, so exactly one more swing has happened.
    EXPECT_FLOAT_EQ(scene->getShake()->getMoveXY().x, -swing.x);

    // Twenty ticks are a full second, far more than the shake lasts. The limit makes a shake that
    // never ends fail the checks below instead of hanging the test.
    for (int i = 0; i < 20 && scene->getShake()->getState() != vexa::SceneShake::kStateIdle; ++i)
        tick(scene, 1, 0.05f);
    tick(scene, 1, 0.05f);
    EXPECT_EQ(scene->getShake()->getState(), vexa::SceneShake::kStateIdle);
    EXPECT_EQ(scene->getShake()->getMoveXY(), cocos2d::Vec2::ZERO);
    EXPECT_EQ(view->getPosition(), rest);
    // The current scene is shared through the game manager, so it is cleared here and later tests
    // do not find this one.
    GameManager::getInstance()->setCurrentScene(nullptr);
}

TEST_F(SceneTest, ShakeWithFadeInAndOutIsWidestAtHalfItsDuration)
{
    loadGame(playerAndEnemies());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::SceneShake* shake = scene->getShake();
    // With both fades over one second the factor rises through the first half and falls through
    // the second: 0 at the start, 0.5 at 0.25, 1 at 0.5 and 0.5 again at 0.75.
    shake->start(shakeCommand(300, true, true, 8, 8, 0));
    EXPECT_EQ(shake->getFadeType(), vexa::SceneShake::kFadeInOut);
    EXPECT_FLOAT_EQ(shake->fadeFactor(), 0.0f);
    shake->update(0.25f);
    EXPECT_FLOAT_EQ(shake->fadeFactor(), 0.5f);
    shake->update(0.25f);
    EXPECT_FLOAT_EQ(shake->fadeFactor(), 1.0f);
    shake->update(0.25f);
    EXPECT_FLOAT_EQ(shake->fadeFactor(), 0.5f);

    // Starting while a shake is still running replaces it, fade type included. A shake that only
    // fades out begins at its full factor of 1.
    shake->start(shakeCommand(300, true, false, 8, 8, 0));
    EXPECT_EQ(shake->getFadeType(), vexa::SceneShake::kFadeIn);
    shake->start(shakeCommand(300, false, true, 8, 8, 0));
    EXPECT_EQ(shake->getFadeType(), vexa::SceneShake::kFadeOut);
    EXPECT_FLOAT_EQ(shake->fadeFactor(), 1.0f);
}

TEST_F(SceneTest, ObjectLookupsByLockNameContactAndArea)
{
    loadGame(playerAndEnemies());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    vexa::Object* player = objectWithInstance(scene, 11);
    vexa::Object* enemy = objectWithInstance(scene, 12);
    vexa::Object* otherEnemy = objectWithInstance(scene, 13);
    ASSERT_TRUE(player && enemy && otherEnemy);

    EXPECT_EQ(scene->getSceneLayerFront(), scene->getSceneLayer(1));
    EXPECT_EQ(scene->getObjectPlayer(), player);

    EXPECT_EQ(scene->getObjectLocked(11), nullptr);
    // The entry is kept by the object that locks and names the instance it has locked, so a lookup
    // for 11 returns the enemies, not the player.
    otherEnemy->getPlayObjectData()->addLocking(11);
    enemy->getPlayObjectData()->addLocking(11);
    // Layer by layer from the highest id: the back layer's enemy first.
    EXPECT_EQ(scene->getObjectLocked(11), otherEnemy);
    EXPECT_EQ(scene->getObjectAllLocked(11, vexa::SceneLayer::kTypeScene)->count(), 2);
    EXPECT_EQ(scene->getObjectAllLocked(11, vexa::SceneLayer::kTypeMenu)->count(), 0);

    EXPECT_EQ(scene->getObjectInstanceByName(-1, "Part 12"), enemy);
    EXPECT_EQ(scene->getObjectInstanceByName(1, "Part 12"), nullptr) << "the kind must match";
    EXPECT_EQ(scene->getObjectInstanceByName(-1, "part 12"), nullptr) << "names compare exactly";
    EXPECT_EQ(scene->getObjectInstanceByName(-1, "Object 2"), nullptr) << "placed objects answer to their part";
    // This object is made at run time and has no placed part, so it answers to the name of its
    // kind instead.
    vexa::Object* made = vexa::Object::create(scene->getSceneLayer(1), 2, -1, cocos2d::Vec2(10, 10),
                                              cocos2d::Vec2::ONE, 0.0f, -1, -1, -1, -1);
    ASSERT_NE(made, nullptr);
    scene->getSceneLayer(1)->addObject(made);
    EXPECT_EQ(scene->getObjectInstanceByName(2, "Object 2"), made);

    EXPECT_EQ(scene->getObjectAllTouched(true, true, vexa::SceneLayer::kTypeScene)->count(), 0);
    // The contacts are entered by hand, because objects without animation have no areas that could
    // meet. Each flag alone then finds one object, and both flags together find two.
    enemy->getCollisionHitAttackList()->add(player, 0);
    player->getCollisionAttackHitList()->add(enemy, 0);
    EXPECT_EQ(scene->getObjectAllTouched(true, false, vexa::SceneLayer::kTypeScene)->count(), 1);
    EXPECT_EQ(scene->getObjectAllTouched(false, true, vexa::SceneLayer::kTypeScene)->count(), 1);
    EXPECT_EQ(scene->getObjectAllTouched(true, true, vexa::SceneLayer::kTypeBoth)->count(), 2);
    enemy->getCollisionHitAttackList()->clear();
    player->getCollisionAttackHitList()->clear();

    // Objects without animation have no wall areas, so no rectangle finds them.
    EXPECT_EQ(scene->getObjectAll(cocos2d::Rect(0, 0, 640, 360), vexa::SceneLayer::kTypeBoth)->count(), 0);
}

TEST_F(SceneTest, ScaleReachesTheSceneLayersButNotTheMenuLayers)
{
    loadGame(playerAndEnemies());
    vexa::Scene* scene = buildScene(1);
    ASSERT_NE(scene, nullptr);
    scene->setScale(2.0f, 0.5f);
    // Naming cocos2d::Node in the call reads the scale the node itself holds, past any getter of
    // the layer's own class.
    EXPECT_FLOAT_EQ(scene->getSceneLayer(1)->cocos2d::Node::getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(scene->getSceneLayer(2)->cocos2d::Node::getScaleY(), 0.5f);
    EXPECT_FLOAT_EQ(scene->getSceneBackground()->getScaleX(), 2.0f);
    EXPECT_FLOAT_EQ(scene->getMenuLayer(9999)->getScaleX(), 1.0f);
    EXPECT_FLOAT_EQ(scene->cocos2d::Node::getScaleX(), 2.0f);
}
