/*
 * Runs scene-level object commands in a small built scene and checks the state they leave there.
 * The helper functions write one command as JSON; play() puts it in the actor's action, loads the
 * game and makes the scene current, and tick() then lets the actor run it. The tests read the
 * scene's speed, timers, layers, gravity, shake, camera turn and shaders. Whatever a command needs
 * to find, such as hit records or a camera, must be in place before that first tick. Commands for
 * a later moment are built from JSON and executed directly on the actor's current action.
 */
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "2d/CCCamera.h"
#include "2d/CCLayer.h"
#include "collision/ObjectCollision.h"
#include "data/ObjectCommandData.h"
#include "data/PlayObjectData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "scene/Camera.h"
#include "scene/CameraRotation.h"
#include "scene/SceneBackground.h"
#include "scene/SceneLayer.h"
#include "scene/Shader.h"

#include <rapidjson/document.h>

#include <string>

using namespace scenetest;

namespace {

// The effect flag is on and the tile flag off in each command built here, so at 50 percent the
// effect scale must drop to 0.5 while the tile scale stays 1. Only the choice of objects varies
// between callers.
std::string gameSpeed(double percent, bool targetObject, int targettingType, int targetObjectType, int objectId,
                      int qualifier)
{
    // std::to_string writes the double as 50.000000, which JSON reads as a number, so the value
    // needs no quotes.
    return commandOfMembersJson(
        1, 33, "gameSpeedChange",
        "\"gameSpeed\": " + std::to_string(percent) +
            ", \"duration300\": 0, \"durationUnlimited\": true, \"targetObject\": " +
            (targetObject ? "true" : "false") +
            ", \"targetEffect\": true, \"targetTile\": false, \"targetMenu\": false, \"targettingType\": " +
            std::to_string(targettingType) + ", \"targetObjectType\": " + std::to_string(targetObjectType) +
            ", \"targetObjectId\": " + std::to_string(objectId) + ", \"targetQualifierId\": " +
            std::to_string(qualifier) + ", \"excludePlayerObject\": false, \"excludeEnemyObject\": false");
}

// Hiding and disabling take the same two members under different keys, hence the key as a
// parameter. With except true, the command acts on the layers other than layerIndex.
std::string layerControl(int id, int type, const char* member, int layerIndex, bool except)
{
    return commandOfMembersJson(id, type, member,
                                "\"layerIndex\": " + std::to_string(layerIndex) +
                                    ", \"exceptFlag\": " + (except ? "true" : "false"));
}

// The duration is in 300ths of a second: 30 is 0.1 s, or two ticks of 0.05 s, and 0 turns at once.
std::string flip(int id, bool flipX, int duration300)
{
    // The first literal becomes a std::string because the conditional yields a plain pointer, and
    // two pointers cannot be added.
    return commandOfMembersJson(
        id, 23, "sceneRotateFlip",
        std::string("\"type\": 1, \"rotationFlag\": false, \"rotation\": 0, \"absoluteRotation\": false, "
                    "\"flipX\": ") +
            (flipX ? "true" : "false") + ", \"flipY\": false, \"duration300\": " + std::to_string(duration300));
}

class ObjectSceneCommandTest : public SceneTest {
protected:
    // An actor (kind 1) running the commands on layer 1, an enemy (kind 2) on layer 1 and
    // another on layer 2; kind 2's action 2 runs the given second command list.
    vexa::Scene* play(const std::string& commands)
    {
        GameParts game;
        // Only kind 2 gets the type member here, with value 1; the case that selects enemies by
        // type depends on it.
        game.objects = "[" + objectJson(1, "[" + actionJson(1, "[" + commands + "]") + "]") + "," +
                       objectJson(2, "[" + actionJson(1) + "]", "[]", R"("type": 1)") + "]";
        // The last argument of placedJson counts layers from 0 while the keys count from 1: 0 puts
        // instances 5 and 6 on layer1, and 1 puts instance 7 on layer2. Layer3 stays empty and
        // serves the layer commands.
        game.scenes = "[" +
                      sceneJson(1,
                                R"("layer1": {"name": "A", "tile": {}}, "layer2": {"name": "B", "tile": {}},
                                   "layer3": {"name": "C", "tile": {}})",
                                "[" + placedJson(5, 1, 10, 10, 0) + "," + placedJson(6, 2, 50, 10, 0) + "," +
                                    placedJson(7, 2, 90, 10, 1) + "]") +
                      "]";
        loadGame(game);
        vexa::Scene* scene = buildScene(1);
        // A failed build returns null without touching the manager, and the caller's ASSERT_NE
        // ends the test.
        if (scene)
            GameManager::getInstance()->setCurrentScene(scene);
        return scene;
    }
    // The manager lets go of the scene before the base fixture tears down. Tests with several
    // cases call this by hand and the framework calls it again at the end, so it has to bear two
    // runs in a row.
    void TearDown() override
    {
        GameManager::getInstance()->setCurrentScene(nullptr);
        SceneTest::TearDown();
    }
    // Takes the placement id (5, 6 or 7), not the kind. It reads _scene, so play() must have
    // succeeded, and the pointer belongs to that scene alone.
    vexa::Object* instance(int id) { return _scene->getObjectInstance(-1, id); }
};

} // namespace

TEST_F(ObjectSceneCommandTest, GameSpeedSlowsTheChosenObjectsAndTheFlaggedParts)
{
    struct Case {
        const char* name;
        std::string command;
        float actor, enemy, otherEnemy, effect, tile;
    };
    // Targetting type 0 selects by object type, where 2 takes both enemies. Type 1 selects by
    // object id and qualifier: 2 with 7 is instance 7 alone, 2 with -2 is each instance of kind 2,
    // and object id -1 selects none even with -2.
    const Case cases[] = {
        {"no target flag: objects keep their speed", gameSpeed(50, false, 0, 0, -1, -1), 1, 1, 1, 0.5f, 1},
        {"enemies by type", gameSpeed(50, true, 0, 2, -1, -1), 1, 0.5f, 0.5f, 0.5f, 1},
        {"one instance by id", gameSpeed(50, true, 1, 0, 2, 7), 1, 1, 0.5f, 0.5f, 1},
        {"object id -1 selects nothing", gameSpeed(50, true, 1, 0, -1, -2), 1, 1, 1, 0.5f, 1},
        {"every instance of a kind", gameSpeed(50, true, 1, 0, 2, -2), 1, 0.5f, 0.5f, 0.5f, 1},
    };
    for (const Case& c : cases) {
        vexa::Scene* scene = play(c.command);
        ASSERT_NE(scene, nullptr) << c.name;
        tick(scene, 1);
        vexa::SceneGameSpeed* speed = scene->getGameSpeed();
        EXPECT_FLOAT_EQ(speed->getObjectTimeScale(instance(5)), c.actor) << c.name;
        EXPECT_FLOAT_EQ(speed->getObjectTimeScale(instance(6)), c.enemy) << c.name;
        EXPECT_FLOAT_EQ(speed->getObjectTimeScale(instance(7)), c.otherEnemy) << c.name;
        EXPECT_FLOAT_EQ(speed->getEffectTimeScale(), c.effect) << c.name;
        EXPECT_FLOAT_EQ(speed->getTileTimeScale(), c.tile) << c.name;
        // The JSON gives duration 0, but the unlimited flag wins and is stored as -1.
        EXPECT_EQ(speed->getDuration300(), -1) << c.name;
        // The next case loads a new game, so this scene is given up first. A failed ASSERT leaves
        // the test before this line, and the framework's own call then does the work.
        TearDown();
    }
}

TEST_F(ObjectSceneCommandTest, GameSpeedByTouchTakesTheObjectsWhoseHitsNameTheActor)
{
    vexa::Scene* scene = play(gameSpeed(50, true, 2, 0, -1, -1));
    ASSERT_NE(scene, nullptr);
    vexa::Object* actor = instance(5);
    // The record goes into the touched object's list and names the other one. The command searches
    // for the actor in the lists of others, so swapping the arguments would test something else.
    auto hitBy = [](vexa::Object* touched, vexa::Object* other) {
        touched->getCollisionHitHitList()->add(other, 0);
    };
    // Two records name the actor and make instance 6 a target twice. The third names instance 6,
    // so instance 7 must keep its speed although its hit list is not empty.
    hitBy(instance(6), actor);
    hitBy(instance(6), actor);
    hitBy(instance(7), instance(6));
    tick(scene, 1);
    vexa::SceneGameSpeed* speed = scene->getGameSpeed();
    cocos2d::__Array* targets = speed->getTargetObjectList();
    ASSERT_EQ(targets->count(), 2) << "once for each record that names the actor";
    EXPECT_EQ(targets->getObjectAtIndex(0), instance(6));
    EXPECT_FLOAT_EQ(speed->getObjectTimeScale(instance(6)), 0.5f);
    EXPECT_FLOAT_EQ(speed->getObjectTimeScale(instance(7)), 1.0f) << "touched by another object only";
    EXPECT_FLOAT_EQ(speed->getObjectTimeScale(actor), 1.0f);
}

// Two overlapping hit areas give two records, so the toucher is listed twice; leaving its layer
// must take it out of the targets altogether.
TEST_F(ObjectSceneCommandTest, AnObjectTouchedTwiceIsNoLongerSlowedAfterALayerMove)
{
    vexa::Scene* scene = play(gameSpeed(50, true, 2, 0, -1, -1));
    ASSERT_NE(scene, nullptr);
    vexa::Object* actor = instance(5);
    vexa::Object* touched = instance(6);
    touched->getCollisionHitHitList()->add(actor, 0);
    touched->getCollisionHitHitList()->add(actor, 1);
    tick(scene, 1);
    vexa::SceneGameSpeed* speed = scene->getGameSpeed();
    // Must hold first, or the scale of 1 after the layer move would prove nothing.
    ASSERT_FLOAT_EQ(speed->getObjectTimeScale(touched), 0.5f);
    scene->getSceneLayer(2)->takeObject(touched);
    ASSERT_EQ(touched->getSceneLayer(), scene->getSceneLayer(2));
    // Removing just the first of the two equal entries would leave the object in the list and
    // still at half speed.
    EXPECT_FALSE(speed->getTargetObjectList()->containsObject(touched));
    EXPECT_FLOAT_EQ(speed->getObjectTimeScale(touched), 1.0f);
}

// Each layer numbers its objects from 0: the enemy on layer 2 has the actor's number. Each layer's
// scan clears its own objects' hits, so after a layer move a hit list may name an object now elsewhere.
TEST_F(ObjectSceneCommandTest, GameSpeedByTouchTakesAToucherOnAnotherLayerThatSharesTheActorsNumber)
{
    vexa::Scene* scene = play(gameSpeed(50, true, 2, 0, -1, -1));
    ASSERT_NE(scene, nullptr);
    vexa::Object* actor = instance(5);
    vexa::Object* other = instance(7);
    // The case needs two objects on different layers with equal numbers. Both come first on their
    // layer, so both have number 0; a comparison by number alone could not tell the toucher from
    // the actor and might skip it.
    ASSERT_NE(other->getSceneLayer(), actor->getSceneLayer());
    ASSERT_EQ(other->getId(), actor->getId());
    other->getCollisionHitHitList()->add(actor, 0);
    tick(scene, 1);
    vexa::SceneGameSpeed* speed = scene->getGameSpeed();
    cocos2d::__Array* targets = speed->getTargetObjectList();
    ASSERT_EQ(targets->count(), 1);
    EXPECT_EQ(targets->getObjectAtIndex(0), other);
    EXPECT_FLOAT_EQ(speed->getObjectTimeScale(other), 0.5f);
    EXPECT_FLOAT_EQ(speed->getObjectTimeScale(actor), 1.0f) << "the actor only shares its number";
}

TEST_F(ObjectSceneCommandTest, TimerCountsTheActorsVariableDownFromItsStart)
{
    // Object id -2 with qualifier -1 addresses the acting object's own variable. Second type 0
    // takes the start from the command: 600 / 300 gives 2.0 seconds.
    const std::string start =
        commandOfMembersJson(1, 42, "timer",
                             "\"start\": true, \"timerVariableObjectId\": -2, \"timerVariableQualifierId\": "
                             "-1, \"timerVariableId\": 2, \"countUp\": false, \"secondType\": 0, "
                             "\"second300\": 600, \"secondVariableObjectId\": -1, "
                             "\"secondVariableQualifierId\": -1, \"secondVariableId\": -1");
    vexa::Scene* scene = play(start);
    ASSERT_NE(scene, nullptr);
    tick(scene, 1, 0.5f);
    vexa::data::PlayVariableData* hp = instance(5)->getPlayObjectData()->getVariableData(2);
    ASSERT_NE(hp, nullptr);
    // Started during the layers' update, the timer first counts on the next tick.
    EXPECT_DOUBLE_EQ(hp->getValue(), 2.0);
    // One counted tick of 0.5 s takes 2.0 to 1.5. The timer has time left, so it must still be in
    // the list.
    tick(scene, 1, 0.5f);
    EXPECT_DOUBLE_EQ(hp->getValue(), 1.5);
    EXPECT_EQ(scene->getVariableTimerList()->count(), 1);
}

TEST_F(ObjectSceneCommandTest, TimerFromTheVariableOfAMissingInstanceStartsNothing)
{
    // Second type 1 takes the start from a variable, here of object 99, which is not in the scene.
    // The command must then add no timer at all, rather than one that starts from 0.
    const std::string start =
        commandOfMembersJson(1, 42, "timer",
                             "\"start\": true, \"timerVariableObjectId\": -2, \"timerVariableQualifierId\": "
                             "-1, \"timerVariableId\": 2, \"countUp\": true, \"secondType\": 1, "
                             "\"second300\": 0, \"secondVariableObjectId\": 99, "
                             "\"secondVariableQualifierId\": -1, \"secondVariableId\": 2");
    vexa::Scene* scene = play(start);
    ASSERT_NE(scene, nullptr);
    tick(scene, 2);
    EXPECT_EQ(scene->getVariableTimerList()->count(), 0);
}

TEST_F(ObjectSceneCommandTest, LayerCommandsHideOrStopTheNamedLayerOrEveryOther)
{
    // The index counts from 0 but getSceneLayer() from 1. Hiding with index 0 and the except flag
    // leaves layer 1 shown and hides 2 and 3; disabling index 2 without the flag stops layer 3
    // only.
    vexa::Scene* scene = play(layerControl(1, 46, "layerHide", 0, true) + "," +
                              layerControl(2, 48, "layerDisable", 2, false));
    ASSERT_NE(scene, nullptr);
    tick(scene, 1);
    EXPECT_TRUE(scene->getSceneLayer(1)->getIsVisible());
    EXPECT_FALSE(scene->getSceneLayer(2)->getIsVisible());
    EXPECT_FALSE(scene->getSceneLayer(3)->getIsVisible());
    EXPECT_EQ(scene->getSceneLayer(1)->getActiveFlg(), 1);
    EXPECT_EQ(scene->getSceneLayer(3)->getActiveFlg(), 0);
    EXPECT_TRUE(scene->getMenuLayer(9999)->getIsVisible()) << "menu layers are never touched";
}

TEST_F(ObjectSceneCommandTest, GravityAndShakeCommandsReachTheScene)
{
    const std::string gravity = commandOfMembersJson(1, 21, "sceneGravityChange",
                                                     "\"gravity\": 50, \"direction\": 90, \"duration300\": 300, "
                                                     "\"durationUnlimited\": false");
    const std::string shake =
        commandOfMembersJson(2, 43, "sceneShake",
                             "\"duration300\": 300, \"fadeIn\": false, \"fadeOut\": false, \"interval300\": "
                             "30, \"height\": 4, \"heightDispersion\": 0, \"width\": 8, \"widthDispersion\": 0");
    vexa::Scene* scene = play(gravity + "," + shake);
    ASSERT_NE(scene, nullptr);
    tick(scene, 1);
    EXPECT_FLOAT_EQ(scene->getGravity()->getRotation(), 90.0f);
    EXPECT_EQ(scene->getGravity()->getDuration300(), 300);
    // The command only puts the shake into its starting state; the next tick moves it on to
    // shaking. Ticking twice before this check would miss the first state.
    EXPECT_EQ(scene->getShake()->getState(), vexa::SceneShake::kStateStarting);
    tick(scene, 1);
    EXPECT_EQ(scene->getShake()->getState(), vexa::SceneShake::kStateShaking);
}

TEST_F(ObjectSceneCommandTest, AFlipWhileTurningDoesNothingAndASecondOneTurnsBack)
{
    // Both flips stand in one command list, so the second arrives while the 0.1 s turn of the
    // first is under way. Were it obeyed, the turn would not come to rest at 180.
    vexa::Scene* scene = play(flip(1, true, 30) + "," + flip(2, true, 30));
    ASSERT_NE(scene, nullptr);
    vexa::Camera* camera = scene->getCamera();
    // The layer and camera are set before the first tick because that tick already starts the
    // flip.
    camera->setLayer(cocos2d::Layer::create());
    camera->setCamera(cocos2d::Camera::create());
    vexa::CameraRotation* turn = camera->getCameraRotationY();
    tick(scene, 1, 0.05f);
    // Twenty ticks of 0.05 s are 1 s, ten times the length of the turn; the bound keeps a turn
    // that never becomes idle from hanging the test.
    for (int i = 0; i < 20 && turn->getState() != vexa::EventTimer::kStateIdle; ++i)
        tick(scene, 1, 0.05f);
    EXPECT_FLOAT_EQ(turn->getValue(), 180.0f) << "the second flip, given while turning, was dropped";

    rapidjson::Document json;
    // Parse() copies what it needs, so the temporary string may end with this statement.
    json.Parse(flip(3, true, 0).c_str());
    // Holds a reference to the command, so it stays alive through the tick that follows its
    // execution.
    vexa::data::Retained<vexa::data::ObjectCommandData> again;
    again.reset(vexa::data::ObjectCommandData::create(json));
    ASSERT_NE(again.get(), nullptr);
    instance(5)->getCurrentObjectAction()->execActionSceneRotateFlip(again.get());
    tick(scene, 1, 0.05f);
    // With duration 0 a single tick is enough, and the turn goes back from 180 to 0 instead of on
    // to 360.
    EXPECT_FLOAT_EQ(turn->getValue(), 0.0f);
}

namespace {

// Layer index -1 means the background and all the scene layers. The amounts of the different
// effects are filled in together, and effectType picks the one that applies: 0 the noise, 7 the
// darkness. Duration 0 brings it in at once.
std::string sceneEffect(int id, int layerIndex, int effectType)
{
    return commandOfMembersJson(
        id, 19, "sceneEffect",
        "\"layerIndex\": " + std::to_string(layerIndex) +
            ", \"filterEffect\": {\"effectType\": " + std::to_string(effectType) +
            ", \"noise\": 40, \"mosaic\": 100, \"monochrome\": 100, \"sepia\": 100, \"negaPosiReverse\": "
            "100, \"defocus\": 100, \"chromaticAberration\": 100, \"darkness\": 60, \"imageId\": -1, "
            "\"imageTransparency\": 0, \"imagePlacement\": 0, \"fillA\": 255, \"fillR\": 255, \"fillG\": "
            "255, \"fillB\": 255, \"duration300\": 0}");
}

} // namespace

TEST_F(ObjectSceneCommandTest, ScreenEffectsReachTheBackgroundAndEveryLayerAndLeaveByTheirBits)
{
    // The bit to remove is 1 shifted left by the effect type: 1 << 7 = 128 is the darkness, while
    // the noise, type 0, would be bit 1 and so stays.
    const std::string remove =
        commandOfMembersJson(3, 20, "sceneEffectRemove", "\"layerIndex\": -1, \"removeBit\": 128, \"duration300\": 0");
    vexa::Scene* scene = play(sceneEffect(1, -1, 0) + "," + sceneEffect(2, -1, 7));
    ASSERT_NE(scene, nullptr);
    tick(scene, 1);
    // Noise sits in slot 2 on both, but darkness is in slot 8 on the background and slot 9 on a
    // layer, so the background's slot 9 must be empty.
    EXPECT_NE(scene->getSceneBackground()->getShader(2), nullptr);
    EXPECT_NE(scene->getSceneBackground()->getShader(8), nullptr) << "darkness on the background";
    EXPECT_EQ(scene->getSceneBackground()->getShader(9), nullptr);
    for (int id = 1; id <= 3; ++id) {
        EXPECT_NE(scene->getSceneLayer(id)->getShader(2), nullptr) << "layer " << id;
        EXPECT_NE(scene->getSceneLayer(id)->getShader(9), nullptr) << "darkness on layer " << id;
    }

    rapidjson::Document json;
    json.Parse(remove.c_str());
    vexa::data::Retained<vexa::data::ObjectCommandData> removal;
    removal.reset(vexa::data::ObjectCommandData::create(json));
    ASSERT_NE(removal.get(), nullptr);
    instance(5)->getCurrentObjectAction()->execActionSceneEffectRemove(removal.get());
    // The removal fades the shaders to nothing; the noise stays.
    for (int i = 0; i < 3; ++i)
        tick(scene, 1);
    EXPECT_NE(scene->getSceneLayer(1)->getShader(2), nullptr);
    // The faded shader stays in its slot with intensity 0; this line reads it there, so a removal
    // that emptied the slot would break the test.
    EXPECT_FLOAT_EQ(scene->getSceneLayer(1)->getShader(9)->getIntensity(), 0.0f);
}
