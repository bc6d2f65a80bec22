/*
 * Runs object commands in a small loaded scene and checks what a tick leaves on objects, layers
 * and play data. The fixture's build() puts the game together as JSON, loads it and points layer
 * and actor into the new scene; a test then ticks that scene and reads the outcome through the
 * lookup helpers or the layer's lists. Changes to play data belong between build() and the tick,
 * since the commands read them while they run. Objects are mostly checked by instance id, 5 for
 * the actor and 6 to 8 for the bystanders, because list positions shift when objects come and go.
 */
#include "../scene/SceneTestSupport.h"

#include "GameManager.h"
#include "data/PlayData.h"
#include "data/PlaySwitchData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "scene/Scene.h"
#include "scene/SceneLayer.h"
#include "scene/ViewportLight.h"
#include "scene/ViewportLightSceneLayer.h"

#include <string>

using namespace scenetest;

namespace {

// The extra text is placed behind a comma inside the settings object, so it has to be one or more
// JSON members without braces and must not be empty.
std::string lock(const std::string& extra)
{
    return commandJson(1, "objectLock", "{\"useType\": 2, \"switchId\": -1, \"variableId\": -1, " + extra + "}");
}

// Object 1 (player group) runs the commands from (100, 100) on layer 1; objects 2 (enemy group,
// at 200 and 300) and 3 (player group, at 400) stand by. The scene has two layers.
class ObjectOnObjectsCommandTest : public SceneTest {
protected:
    // The commands are the actor's only action. Both optional texts are appended directly behind
    // existing JSON, so each must begin with its own comma when it is given. The return type has
    // to stay void because ASSERT_NE returns without a value.
    void build(const std::string& commands, const std::string& actorExtra = "", const std::string& morePlaced = "")
    {
        GameParts game;
        // Later expectations rest on these numbers: the attack of 4 to 8 becomes 6 to 12 when
        // scaled by 150, and variable 40 keeps its 7 unless a command assigns to it.
        game.objects = "[" +
                       objectJson(1, "[" + actionJson(1, "[" + commands + "]") + "]", "[]",
                                  R"("type": 0, "minAttack": 4, "maxAttack": 8, "reappearCondition": 0,
                                     "variableList": [{"id": 40, "name": "Coins", "initialValue": 7}])" +
                                      actorExtra) +
                       "," + objectJson(2, "[" + actionJson(1) + "]", "[]", R"("type": 1)") + "," +
                       objectJson(3, "[" + actionJson(1) + "]", "[]", R"("type": 0)") + "]";
        // Instances 6, 7 and 8 stand 100, 200 and 300 px to the right of the actor, which the
        // light tests measure against. Layer 2 starts empty, so whatever is found there was moved
        // or placed by the test itself.
        game.scenes = "[" +
                      sceneJson(1, R"("layer1": {"name": "A", "tile": {}}, "layer2": {"name": "B", "tile": {}})",
                                "[" + placedJson(5, 1, 100, 100) + "," + placedJson(6, 2, 200, 100) + "," +
                                    placedJson(7, 2, 300, 100) + "," + placedJson(8, 3, 400, 100) + morePlaced + "]") +
                      "]";
        loadGame(game);
        ASSERT_NE(buildScene(1), nullptr);
        // Read again after every build, as pointers taken from the scene of an earlier build do
        // not belong to this one.
        layer = _scene->getSceneLayer(1);
        actor = object(0);
    }
    // The index follows the order of placement as long as nothing has left the layer: 0 is the
    // actor, 1 the enemy with instance id 6.
    vexa::Object* object(int index) { return static_cast<vexa::Object*>(layer->getObjectList()->getObjectAtIndex(index)); }
    // Searches both layers, so an object is still found after it changed layers. Null means that
    // neither layer lists it, which is how a test sees that an object is gone.
    vexa::Object* byInstance(int instanceId)
    {
        for (int layerId : {1, 2}) {
            cocos2d::__Array* list = _scene->getSceneLayer(layerId)->getObjectList();
            for (ssize_t i = 0; i < list->count(); ++i) {
                auto* o = static_cast<vexa::Object*>(list->getObjectAtIndex(i));
                if (o->getInstanceId() == instanceId)
                    return o;
            }
        }
        return nullptr;
    }
    // A lock shows in two places, the record of who locks (instance 5, the actor) and the lock
    // target switch, and both must agree. An instance that is in no layer counts as not locked.
    bool lockedByActor(int instanceId)
    {
        vexa::Object* o = byInstance(instanceId);
        return o && o->getPlayObjectData()->isLocked(5) &&
               o->getPlayObjectData()->getSwitchData(vexa::Object::kSwitchLockTarget)->getValue();
    }

    vexa::SceneLayer* layer = nullptr;
    vexa::Object* actor = nullptr;
};

} // namespace

TEST_F(ObjectOnObjectsCommandTest, LockMarksTheSelectedObjects)
{
    // The three flags are the expected lock states of the instances 6, 7 and 8.
    struct Case {
        const char* name;
        std::string settings;
        bool six, seven, eight;
    } cases[] = {
        {"every other object", R"("objectType": 0, "objectTypeByType": 0)", true, true, true},
        {"the enemy group", R"("objectType": 0, "objectTypeByType": 2)", true, true, false},
        {"object id 3", R"("objectType": 1, "objectId": 3)", false, false, true},
        {"object id -1 locks nothing", R"("objectType": 1, "objectId": -1, "lockObjectOnScreen": true)", false, false,
         false},
    };
    for (const Case& c : cases) {
        // Each case gets its own scene, otherwise locks set by the case before would still be
        // there.
        build(lock(c.settings));
        tick(_scene, 1);
        EXPECT_EQ(lockedByActor(6), c.six) << c.name;
        EXPECT_EQ(lockedByActor(7), c.seven) << c.name;
        EXPECT_EQ(lockedByActor(8), c.eight) << c.name;
        // The actor belongs to the player group and would fit the widest selection too, so this
        // shows that it is left out of its own lock.
        EXPECT_FALSE(actor->getPlayObjectData()->getLock()) << c.name;
    }
}

TEST_F(ObjectOnObjectsCommandTest, LockTakesWhatTheSwitchedOnLightsReach)
{
    // A light to the right reaching 150 px without a switch; a far-reaching one whose switch is off.
    const std::string lights = R"(, "viewportLightSettingFlag": true, "viewportLightSettingList": [
        {"id": 1, "objectSwitch": true, "objectSwitchId": -1, "angleRange": 90, "radius": 150, "scaleX": 100,
         "scaleY": 100, "rotation": 90, "positionType": 0},
        {"id": 2, "objectSwitch": true, "objectSwitchId": 50, "angleRange": 360, "radius": 1000, "scaleX": 100,
         "scaleY": 100, "rotation": 0, "positionType": 0}],
        "switchList": [{"id": 50, "name": "Lamp", "initialValue": false}])";
    // The object settings select every other object, so only the lights narrow the result. The
    // first light reaches from x 100 to 250 and takes in instance 6 at 200 but not 7 at 300. The
    // second would cover all three with its 1000 px, so 7 and 8 staying free depends on switch 50
    // being off.
    build(lock(R"("lockViewportLightObject": true, "objectType": 0, "objectTypeByType": 0)"), lights);
    tick(_scene, 1);
    EXPECT_TRUE(lockedByActor(6)) << "100 px to the right, inside the light";
    EXPECT_FALSE(lockedByActor(7)) << "200 px away, beyond the light";
    EXPECT_FALSE(lockedByActor(8)) << "the far light is switched off";
}

// Each layer numbers its objects from 0: the enemy on layer 2 has the actor's number.
TEST_F(ObjectOnObjectsCommandTest, LockTakesALitObjectOnAnotherLayerThatSharesTheActorsNumber)
{
    // The light opens to the right and ends at x 250, so it covers both the enemy at 150 on the
    // other layer and instance 6 at 200.
    const std::string light = R"(, "viewportLightSettingFlag": true, "viewportLightSettingList": [
        {"id": 1, "objectSwitch": true, "objectSwitchId": -1, "angleRange": 90, "radius": 150, "scaleX": 100,
         "scaleY": 100, "rotation": 90, "positionType": 0}])";
    // The last argument of placedJson is a layer index counted from 0, so 1 puts instance 9 on
    // layer 2.
    build(lock(R"("lockViewportLightObject": true, "objectType": 0, "objectTypeByType": 0)"), light,
          "," + placedJson(9, 2, 150, 100, 1));
    vexa::Object* namesake = byInstance(9);
    ASSERT_NE(namesake, nullptr);
    // These two asserts secure the situation under test. With a different number or the same
    // layer, a lock that recognises the actor by getId() alone would pass unnoticed; here it would
    // wrongly skip instance 9.
    ASSERT_NE(namesake->getSceneLayer(), actor->getSceneLayer());
    ASSERT_EQ(namesake->getId(), actor->getId());
    tick(_scene, 1);
    EXPECT_TRUE(lockedByActor(9)) << "50 px to the right, inside the light";
    EXPECT_TRUE(lockedByActor(6));
    EXPECT_FALSE(actor->getPlayObjectData()->getLock()) << "the actor never locks itself";
}

TEST_F(ObjectOnObjectsCommandTest, LockComparingWithAMissingSingleInstanceLocksNothing)
{
    build(commandJson(1, "objectLock", R"({"useType": 1, "variableId": 1, "compareValueType": 1,
                                     "compareVariableObjectId": 3, "compareVariableId": 1,
                                     "compareVariableOperator": 5, "switchId": -1})"));
    // The scene holds the instances 5 to 8 only, so 99 leaves the comparison without an object to
    // read from. The value has to be set after build() and before the tick in which the lock
    // compares.
    GameManager::getInstance()->getPlayData()->getVariableData(3, vexa::Object::kVariableSingleInstanceId)->setValue(99);
    tick(_scene, 1);
    EXPECT_FALSE(lockedByActor(6));
    EXPECT_FALSE(lockedByActor(8));
}

TEST_F(ObjectOnObjectsCommandTest, GenerateCreatesAtTheActorOrAtWhatItLocks)
{
    // Position 0 starts from the actor, so the adjustment gives (100 + 10, 100 + 5) = (110, 105).
    build(commandJson(2, "objectCreate",
                      R"({"objectId": 3, "createPosition": 0, "adjustX": 10, "adjustY": 5, "probability": 100})"));
    tick(_scene, 1);
    ASSERT_EQ(layer->getObjectList()->count(), 5);
    // The four placed objects take the indexes 0 to 3, so the generated one is at 4.
    vexa::Object* created = static_cast<vexa::Object*>(layer->getCreateObjectList()->getObjectAtIndex(4));
    EXPECT_EQ(created->getPosition(), cocos2d::Vec2(110, 105));
    // Instance 8 is already an instance of object 3, which makes the new one the second.
    EXPECT_EQ(created->getPlayObjectData()->getInstanceCount(), 2);

    // Position 1 starts from the object the actor has locked. Without a lock there is no place to
    // create at, and the command creates nothing instead of falling back to the actor.
    build(commandJson(2, "objectCreate", R"({"objectId": 3, "createPosition": 1, "probability": 100})"));
    tick(_scene, 1);
    EXPECT_EQ(layer->getObjectList()->count(), 4) << "the actor locks nothing";

    build(commandJson(2, "objectCreate", R"({"objectId": 3, "createPosition": 0, "adjustX": 10, "probability": 100,
                                       "childObject": true})"));
    tick(_scene, 1);
    created = static_cast<vexa::Object*>(layer->getCreateObjectList()->getObjectAtIndex(4));
    EXPECT_EQ(created->getOwnParentObject(), actor) << "a child of the actor";
    // The adjustment of 10 does not show up in the parent offset.
    EXPECT_EQ(created->getParentOffset(), cocos2d::Vec2::ZERO) << "without a connection point no offset";

    build(commandJson(2, "objectCreate", R"({"objectId": 3, "createPosition": 0, "useConnect": true, "connectId": 1,
                                       "probability": 100})"));
    tick(_scene, 1);
    EXPECT_EQ(layer->getObjectList()->count(), 4) << "an actor without animation has no connection point";
}

TEST_F(ObjectOnObjectsCommandTest, ChangeReplacesTheActorTakingOverItsVariables)
{
    build(commandJson(3, "objectChange", R"({"objectId": 3, "createPosition": 0, "adjustX": 20, "probability": 100,
                                       "takeOverVariables": true, "takeOverSwitches": true})"));
    // Set before the tick so that the actor holds something other than its initial 7 when the
    // change takes its variables over.
    actor->getPlayObjectData()->getVariableData(40)->setValue(12);
    tick(_scene, 1);
    EXPECT_EQ(layer->getObjectList()->getIndexOfObject(actor), -1);
    // With the actor gone, the three bystanders take the indexes 0 to 2 and the replacement
    // follows at 3. Instance 8 is of object 3 as well, so it is the position below that tells the
    // two apart.
    vexa::Object* created = static_cast<vexa::Object*>(layer->getCreateObjectList()->getObjectAtIndex(3));
    ASSERT_EQ(created->getObjectData()->getId(), 3u);
    EXPECT_EQ(created->getPosition(), cocos2d::Vec2(120, 100));
    // Taking over variables must not bring along the old coordinates: X reads 100 + 20 = 120, not
    // the 100 of the replaced actor.
    EXPECT_DOUBLE_EQ(created->getPlayObjectData()->getVariableData(vexa::Object::kVariableX)->getValue(), 120.0);

    // With object id -1 there is no replacement, so the actor only disappears and the three
    // bystanders remain.
    build(commandJson(3, "objectChange", R"({"objectId": -1})"));
    tick(_scene, 1);
    EXPECT_EQ(byInstance(5), nullptr) << "gone at the end of the tick";
    EXPECT_EQ(layer->getObjectList()->count(), 3);
}

TEST_F(ObjectOnObjectsCommandTest, LayerMoveToAMissingLayerKeepsTheObject)
{
    // The layer index counts from 0 and the scene has two layers, so 5 names none. The actor keeps
    // both its layer and its place in the list.
    build(commandJson(7, "layerMove", R"({"layerIndex": 5})"));
    tick(_scene, 1);
    EXPECT_EQ(actor->getSceneLayer(), layer);
    EXPECT_EQ(layer->getObjectList()->getIndexOfObject(actor), 0);
}

TEST_F(ObjectOnObjectsCommandTest, LayerMoveListsTheObjectOnceOnItsNewLayer)
{
    // Index 1 is the layer with id 2.
    build(commandJson(7, "layerMove", R"({"layerIndex": 1})"));
    tick(_scene, 1);
    vexa::SceneLayer* target = _scene->getSceneLayer(2);
    EXPECT_EQ(actor->getSceneLayer(), target);
    EXPECT_EQ(actor->getLayerId(), 2);
    EXPECT_EQ(layer->getObjectList()->getIndexOfObject(actor), -1);
    // Counts every entry, because getIndexOfObject() stops at the first and would not reveal a
    // second listing.
    int listed = 0;
    for (ssize_t i = 0; i < target->getObjectList()->count(); ++i)
        listed += target->getObjectList()->getObjectAtIndex(i) == actor ? 1 : 0;
    EXPECT_EQ(listed, 1);
    EXPECT_EQ(layer->getDeleteObjectList()->count(), 0) << "a move leaves nothing to reappear";
    // More ticks must not add the object again. Layer 2 started empty, so its whole list is this
    // one object.
    tick(_scene, 2);
    EXPECT_EQ(target->getObjectList()->count(), 1);
}

TEST_F(ObjectOnObjectsCommandTest, LayerMoveTakesTheObjectsLightAlong)
{
    build(commandJson(7, "layerMove", R"({"layerIndex": 1})"),
          R"(, "viewportLightSettingFlag": true, "viewportLightSettingList": [{"id": 4, "viewport": false,
              "objectSwitch": true, "objectSwitchId": -1, "angleRange": 360, "radius": 80, "scaleX": 100,
              "scaleY": 100, "rotation": 0, "positionType": 0}])");
    vexa::ViewportLight* lights = _scene->getViewportLight();
    ASSERT_NE(lights, nullptr);
    // The light has to be on layer 1 before the move, otherwise its absence there afterwards would
    // prove nothing.
    ASSERT_NE(lights->getViewportLightSceneLayer(1)->getViewportLightObject(actor), nullptr);
    tick(_scene, 1);
    ASSERT_EQ(actor->getLayerId(), 2);
    EXPECT_NE(lights->getViewportLightSceneLayer(2)->getViewportLightObject(actor), nullptr) << "lit where it went";
    EXPECT_EQ(lights->getViewportLightSceneLayer(1)->getViewportLightObject(actor), nullptr) << "not where it left";
}

TEST_F(ObjectOnObjectsCommandTest, AttackSettingScalesTheDefinitionsAttack)
{
    build(commandJson(8, "attackSetting", R"({"attackChange": 150, "playerAttackArea": true, "attributeType": 2,
                                        "attributeValue": 4})"));
    tick(_scene, 1);
    vexa::data::PlayObjectData* play = actor->getPlayObjectData();
    // The change is a percentage of the definition's values: 4 * 150 / 100 = 6 and 8 * 150 / 100 =
    // 12.
    EXPECT_DOUBLE_EQ(play->getVariableData(vexa::data::PlayObjectData::MinimumAttackId)->getValue(), 6.0);
    EXPECT_DOUBLE_EQ(play->getVariableData(vexa::data::PlayObjectData::MaximumAttackId)->getValue(), 12.0);
    EXPECT_TRUE(play->getHitPlayerGroup());
    // The settings name the player group only, and the enemy group left out stays unhit.
    EXPECT_FALSE(play->getHitEnemyGroup());
    EXPECT_EQ(play->getAttackAttribute(), 4);
}

TEST_F(ObjectOnObjectsCommandTest, DisableAndEnableByObjectId)
{
    build(commandJson(12, "disable", "{}"));
    tick(_scene, 1);
    EXPECT_TRUE(actor->getDisabled());
    EXPECT_FALSE(actor->isVisible());
    vexa::Object* enemy = object(1);
    // The 1 is the object id from the definitions, not the actor's instance id 5 and not a list
    // index, which would mean the enemy.
    layer->enableObjectByAction(1);
    EXPECT_FALSE(actor->getDisabled());
    EXPECT_TRUE(actor->isVisible());
    EXPECT_FALSE(enemy->getDisabled());
}

TEST_F(ObjectOnObjectsCommandTest, SwitchAndVariableCommandsReachTheAddressedInstances)
{
    // The JSON below writes this id as a plain 14, so the two have to stay equal.
    constexpr int kDamage = vexa::data::PlayObjectData::DamageValueId;
    auto change = [](int id, const std::string& settings) {
        return "{\"id\": " + std::to_string(id) + R"(, "commandType": 31, "switchVariableChange": {"swtch": false, )" +
               settings + "}}";
    };
    // The qualifier picks among the instances of object 2: -2 means each of them, -1 the one named
    // by the single instance variable, and any other value here is an instance id.
    auto addFive = [&](int qualifier) {
        return change(1, R"("variableObjectId": 2, "variableId": 14, "variableAssignValueType": 0,
                            "variableAssignOperator": 1, "assignValue": 5, "variableQualifierId": )" +
                             std::to_string(qualifier));
    };
    struct Case {
        const char* name;
        std::string commands;
        double six, seven, coins;
    };
    // In the last case the order of the commands matters: the first assigns 9 to instance 7, the
    // second copies it from there into variable 40 of the actor, addressed as object -2. That
    // gives 0, 9 and 9.
    const Case cases[] = {
        {"every instance", addFive(-2), 5, 5, 7},
        {"one instance", addFive(7), 0, 5, 7},
        {"the single instance", addFive(-1), 5, 0, 7},
        {"from one instance", change(1, R"("variableObjectId": 2, "variableQualifierId": 7, "variableId": 14,
                                           "variableAssignValueType": 0, "variableAssignOperator": 0, "assignValue": 9)") +
                                  "," + change(2, R"("variableObjectId": -2, "variableId": 40, "variableAssignValueType": 1,
                                           "variableAssignOperator": 0, "assignVariableObjectId": 2,
                                           "assignVariableQualifierId": 7, "assignVariableId": 14)"),
         0, 9, 9},
    };
    for (const Case& c : cases) {
        build(c.commands);
        // Makes instance 6 the single instance of object 2. It is set for each case, so the cases
        // with another qualifier also show that they do not depend on it.
        GameManager::getInstance()->getPlayData()->getVariableData(2, vexa::Object::kVariableSingleInstanceId)->setValue(6);
        tick(_scene, 1);
        EXPECT_DOUBLE_EQ(byInstance(6)->getPlayObjectData()->getVariableData(kDamage)->getValue(), c.six) << c.name;
        EXPECT_DOUBLE_EQ(byInstance(7)->getPlayObjectData()->getVariableData(kDamage)->getValue(), c.seven) << c.name;
        EXPECT_DOUBLE_EQ(actor->getPlayObjectData()->getVariableData(40)->getValue(), c.coins) << c.name;
    }

    build(R"({"id": 1, "commandType": 31, "switchVariableChange": {"swtch": true, "switchObjectId": 2,
              "switchQualifierId": -2, "switchId": 7, "switchValue": 0}},
             {"id": 2, "commandType": 32, "switchVariableReset": [{"swtch": false, "objectId": 2, "itemId": 14}]})");
    // Starts from 3 so that the reset to 0 can be told from a value that was never touched.
    for (int instance : {6, 7})
        byInstance(instance)->getPlayObjectData()->getVariableData(kDamage)->setValue(3);
    tick(_scene, 1);
    for (int instance : {6, 7}) {
        EXPECT_TRUE(byInstance(instance)->getPlayObjectData()->getSwitchData(7)->getValue()) << instance;
        EXPECT_DOUBLE_EQ(byInstance(instance)->getPlayObjectData()->getVariableData(kDamage)->getValue(), 0.0) << instance;
    }
    EXPECT_FALSE(actor->getPlayObjectData()->getSwitchData(7)->getValue()) << "another object's instances only";
}
