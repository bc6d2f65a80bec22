/*
 * Checks when an object leaves its current action for another through action links. Small builders
 * write conditions and links as JSON, which then takes one of two paths. Either placeObject loads
 * it as part of a whole game, and the test ticks the scene and reads the current action's id, or
 * link() parses a single link that is handed directly to checkLinkCondition or
 * checkInputCondition, with no tick needed. An object's first tick takes no link, so placeObject
 * uses that tick up and the next one is the first that can switch.
 */
#include "../scene/SceneTestSupport.h"

#include "data/ObjectActionLinkData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "scene/SceneLayer.h"

#include <rapidjson/document.h>

#include <cmath>
#include <string>

using namespace scenetest;

namespace {

// Holds once the action has run for the given seconds, so the tests use 0 as a condition that is
// true and 100 as one that is false. A true condAnd ties it to the condition after it. Pass extra
// as bare members, since the comma is added here.
std::string waitCondition(int id, double seconds, bool condAnd, const std::string& extra = "")
{
    return "{\"id\": " + std::to_string(id) + ", \"type\": 16, \"condAnd\": " + (condAnd ? "true" : "false") +
           ", \"waitTime\": {\"time\": " + std::to_string(seconds) + "}" + (extra.empty() ? "" : ", " + extra) + "}";
}

// An input condition: a single key, or a direction set when key is 0.
std::string inputCondition(int id, int key, int trigger, bool condAnd, unsigned directionBit = 0)
{
    // A key above 0 sets useKey and the key decides; with key 0 the direction bits decide instead.
    return "{\"id\": " + std::to_string(id) + ", \"operationKeyId\": " + std::to_string(key) +
           ", \"triggerType\": " + std::to_string(trigger) + ", \"condAnd\": " + (condAnd ? "true" : "false") +
           ", \"directionBit\": " + std::to_string(directionBit) + ", \"directionInputType\": 0, \"useKey\": " +
           (key > 0 ? "true" : "false") + "}";
}

// Makes a link that belongs to no loaded game, so a test can have it evaluated alone or put it
// into an action's list by hand. It may return null, which the table tests check before use.
vexa::data::ObjectActionLinkData* link(const std::string& json)
{
    rapidjson::Document document;
    document.Parse(json.c_str());
    return vexa::data::ObjectActionLinkData::create(document);
}

class ObjectActionLinkTest : public SceneTest {
protected:
    // One object with actions 1 to 3 and the given links, placed once and through its first tick,
    // which runs the first action without its links.
    vexa::Object* placeObject(const std::string& links, const std::string& extra = "")
    {
        GameParts game;
        game.objects = "[" +
                       objectJson(1, "[" + actionJson(1) + "," + actionJson(2) + "," + actionJson(3) + "]", links,
                                  extra) +
                       "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, 10, 10) + "]") +
                      "]";
        loadGame(game);
        vexa::Scene* scene = buildScene(1);
        // Returns null instead of asserting, because gtest's fatal asserts work only in functions
        // returning void. Callers must therefore assert on the result.
        if (!scene)
            return nullptr;
        auto* object = static_cast<vexa::Object*>(scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
        tick(scene, 1);
        // Null also covers an object that has already left action 1, so the caller's one assert
        // proves both that the scene was built and that no link was taken early.
        return object->getCurrentObjectAction()->getId() == 1 ? object : nullptr;
    }
    // Asks the object again on every call, because a taken link changes which action is current
    // and a pointer kept from before would not follow it.
    int currentAction(vexa::Object* object) { return object->getCurrentObjectAction()->getId(); }
};

} // namespace

TEST_F(ObjectActionLinkTest, AnObjectsFirstTickRunsItsActionWithoutItsLinks)
{
    GameParts game;
    // The linkJson numbers are the link's id, the action it leaves, the action it leads to, its
    // priority and its change condition type; type 3 always holds. placeObject is not used,
    // because this test has to watch the first tick itself.
    game.objects = "[" + objectJson(1, "[" + actionJson(1) + "," + actionJson(2) + "]", "[" + linkJson(1, 1, 2, 5, 3) + "]") +
                   "]";
    game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, 10, 10) + "]") +
                  "]";
    loadGame(game);
    ASSERT_NE(buildScene(1), nullptr);
    auto* object = static_cast<vexa::Object*>(_scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0));
    tick(_scene, 1, 0.1f);
    ASSERT_EQ(currentAction(object), 1) << "a link that always holds waits for the second tick";
    EXPECT_NEAR(object->getCurrentObjectAction()->getDuration(), 0.1f, 1e-5f) << "the first tick's time counts";
    tick(_scene, 1, 0.1f);
    EXPECT_EQ(currentAction(object), 2);
}

TEST_F(ObjectActionLinkTest, TheHighestPriorityLinkThatHoldsIsTaken)
{
    // Both links always hold, so priority alone decides: 10 beats 5 although it is listed second.
    vexa::Object* object = placeObject("[" + linkJson(1, 1, 2, 5, 3) + "," + linkJson(2, 1, 3, 10, 3) + "]");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(currentAction(object), 1);
    tick(_scene, 1);
    EXPECT_EQ(currentAction(object), 3);
}

TEST_F(ObjectActionLinkTest, EqualPrioritiesKeepProjectOrder)
{
    // Both priorities are 5 and the link to action 3 is listed first, so it must win. Any sorting
    // by priority has to be stable to keep this.
    vexa::Object* object = placeObject("[" + linkJson(1, 1, 3, 5, 3) + "," + linkJson(2, 1, 2, 5, 3) + "]");
    ASSERT_NE(object, nullptr);
    tick(_scene, 1);
    EXPECT_EQ(currentAction(object), 3);
}

TEST_F(ObjectActionLinkTest, LinksAddedOrReplacedAfterTheFirstCheckAreChecked)
{
    // This link waits 100 seconds and so never holds here; a switch can only come from the links
    // put in later.
    const std::string waiting = "[" + linkJson(1, 1, 2, 5, 0, "[" + waitCondition(1, 100, false) + "]", "\"noInput\": false") + "]";
    vexa::Object* object = placeObject(waiting);
    ASSERT_NE(object, nullptr);
    // The list must have been checked once before it is changed, so that anything remembered from
    // that check is shown to be renewed.
    tick(_scene, 1);
    ASSERT_EQ(currentAction(object), 1);
    // The list is a dictionary of link arrays. The new array goes under key 1, equal to its link's
    // priority, beside the waiting link of priority 5.
    object->getCurrentObjectAction()->getNextObjectActionLinkList()->setObject(
        cocos2d::__Array::createWithObject(link(linkJson(2, 1, 3, 1, 3))), 1);
    tick(_scene, 1);
    EXPECT_EQ(currentAction(object), 3) << "a group added to the list";

    // A fresh object is needed, because the first one has moved on to action 3.
    object = placeObject(waiting);
    ASSERT_NE(object, nullptr);
    tick(_scene, 1);
    auto* groups = cocos2d::__Dictionary::create();
    groups->setObject(cocos2d::__Array::createWithObject(link(linkJson(2, 1, 2, 1, 3))), 1);
    // Here the whole dictionary is replaced rather than changed in place, so noticing additions to
    // the old one would not be enough.
    object->getCurrentObjectAction()->setNextObjectActionLinkList(groups);
    tick(_scene, 1);
    EXPECT_EQ(currentAction(object), 2) << "a list put in the place of the first";
}

TEST_F(ObjectActionLinkTest, WaitTimeLinkSwitchesOnceTheActionHasRunLongEnough)
{
    vexa::Object* object =
        placeObject("[" + linkJson(1, 1, 2, 0, 0, "[" + waitCondition(1, 0.5, false) + "]", "\"noInput\": false") + "]");
    ASSERT_NE(object, nullptr);
    // Four ticks add 0.4 seconds to the short placement tick, still under 0.5. Two more bring
    // these ticks alone to 0.6, so neither check sits on the exact limit, where float rounding
    // could decide.
    tick(_scene, 4, 0.1f);
    EXPECT_EQ(currentAction(object), 1);
    tick(_scene, 2, 0.1f);
    EXPECT_EQ(currentAction(object), 2);
}

TEST_F(ObjectActionLinkTest, ConditionsGroupByCondAndAndGroupsJoinByOr)
{
    vexa::Object* object = placeObject("[]");
    ASSERT_NE(object, nullptr);
    vexa::ObjectAction* action = object->getCurrentObjectAction();
    // The expected result has three values: 1 when the conditions hold, 0 when they do not, and -1
    // when the link has none to check.
    struct Case {
        const char* name;
        std::string conditions;
        int expected;
    };
    // A condition with condAnd false closes its group. In the second row the waits are 0 and 100,
    // then 0 and 0: the first group fails on 100, the second holds, and the result is 1. An
    // ignored condition is skipped, so it cannot fail a group, as the last row shows. A link whose
    // conditions are all ignored gives 0, though, not the -1 of an empty list.
    const Case cases[] = {
        {"no conditions", "[]", -1},
        {"[a b] or [c d], second group holds",
         "[" + waitCondition(1, 0, true) + "," + waitCondition(2, 100, false) + "," + waitCondition(3, 0, true) + "," +
             waitCondition(4, 0, false) + "]",
         1},
        {"[a b] or [c d], neither holds",
         "[" + waitCondition(1, 0, true) + "," + waitCondition(2, 100, false) + "," + waitCondition(3, 100, true) +
             "," + waitCondition(4, 0, false) + "]",
         0},
        {"negated condition", "[" + waitCondition(1, 100, false, "\"notFlag\": true") + "]", 1},
        {"only ignored conditions", "[" + waitCondition(1, 0, false, "\"ignored\": true") + "]", 0},
        {"ignored condition inside a group", "[" + waitCondition(1, 100, true, "\"ignored\": true") + "," +
                                                 waitCondition(2, 0, false) + "]",
         1},
    };
    for (const Case& c : cases) {
        vexa::data::ObjectActionLinkData* data = link(linkJson(9, 1, 2, 0, 0, c.conditions));
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_EQ(action->checkLinkCondition(data), c.expected) << c.name;
    }
}

TEST_F(ObjectActionLinkTest, ChangeConditionTypesCombineInputAndConditions)
{
    // The tests that deal with input place their object with operatable set to true.
    vexa::Object* object = placeObject("[]", "\"operatable\": true");
    ASSERT_NE(object, nullptr);
    const std::string holds = "[" + waitCondition(1, 0, false) + "]";
    struct Case {
        const char* name;
        std::string link;
        bool taken;
    };
    // Type 0 wants everything asked for, type 1 any of it, type 2 a finished motion, and type 3
    // nothing; an unknown type is not taken. Under type 0 a link that asks for nothing is not
    // taken either, so emptiness does not count as success.
    const Case cases[] = {
        {"all, no input wanted, condition holds", linkJson(1, 1, 2, 0, 0, holds), true},
        {"all, no conditions and no input", linkJson(1, 1, 2, 0, 0), false},
        {"all, input wanted but absent", linkJson(1, 1, 2, 0, 0, holds, "\"useInput\": true"), false},
        {"all, no input at all holds", linkJson(1, 1, 2, 0, 0, "[]", "\"noInput\": true"), true},
        {"any, condition holds", linkJson(1, 1, 2, 0, 1, holds, "\"useInput\": true"), true},
        {"motion finished without animation", linkJson(1, 1, 2, 0, 2), true},
        {"always", linkJson(1, 1, 2, 0, 3), true},
        {"unknown type", linkJson(1, 1, 2, 0, 7), false},
    };
    for (const Case& c : cases) {
        // Each case gets its own object, since a taken link would leave the previous one in action
        // 2, away from the link under test.
        vexa::Object* fresh = placeObject("[" + c.link + "]", "\"operatable\": true");
        ASSERT_NE(fresh, nullptr);
        tick(_scene, 1);
        EXPECT_EQ(fresh->getCurrentObjectAction()->getId(), c.taken ? 2 : 1) << c.name;
    }
}

TEST_F(ObjectActionLinkTest, InputConditionsNeedEveryConditionOfAGroup)
{
    // Jump key 5 just pressed while right (key 12) is held.
    const std::string inputs = "\"useInput\": true, \"inputConditionList\": [" + inputCondition(1, 5, 1, true) + "," +
                               inputCondition(2, 0, 0, false, 64) + "]";
    // The key condition has condAnd true, so it forms one group with the direction condition, and
    // both must hold in the same tick.
    vexa::Object* object = placeObject("[" + linkJson(1, 1, 2, 0, 0, "[]", inputs) + "]", "\"operatable\": true");
    ASSERT_NE(object, nullptr);
    pressOperationKey(5, true);
    tick(_scene, 1);
    EXPECT_EQ(currentAction(object), 1) << "jump alone does not hold";
    // Jump is let go so that the later press counts as new; its trigger asks for a key just
    // pressed, while right may simply stay held.
    pressOperationKey(5, false);
    pressOperationKey(12, true);
    tick(_scene, 1);
    EXPECT_EQ(currentAction(object), 1) << "right alone does not hold";
    pressOperationKey(5, true);
    tick(_scene, 1);
    EXPECT_EQ(currentAction(object), 2);
}

TEST_F(ObjectActionLinkTest, DirectionSetsRejectOtherHeldDirections)
{
    vexa::Object* object = placeObject("[]", "\"operatable\": true");
    ASSERT_NE(object, nullptr);
    vexa::ObjectAction* action = object->getCurrentObjectAction();
    vexa::data::ObjectActionLinkData* right = link(linkJson(
        1, 1, 2, 0, 0, "[]", "\"useInput\": true, \"inputConditionList\": [" + inputCondition(1, 0, 0, false, 64) + "]"));
    // 990 is 2 + 4 + 8 + 16 + 64 + 128 + 256 + 512, eight direction bits that include the 64 used
    // for right.
    vexa::data::ObjectActionLinkData* all = link(linkJson(
        1, 1, 2, 0, 0, "[]", "\"useInput\": true, \"inputConditionList\": [" + inputCondition(1, 0, 0, false, 990) + "]"));
    struct Case {
        const char* name;
        std::vector<int> keys;
        bool right;
        bool any;
    };
    // A set is compared with the combined direction, not key by key. Right and up together form a
    // direction of their own, which the set of 64 rejects and the full set accepts. Right and left
    // together match neither set, just like no key at all.
    const Case cases[] = {
        {"right", {12}, true, true},
        {"right and up", {12, 9}, false, true},
        {"right and left", {12, 11}, false, false},
        {"nothing", {}, false, false},
    };
    for (const Case& c : cases) {
        // Keys stay down from one case to the next, so all four are released before the case
        // presses its own.
        for (int key = 9; key <= 12; ++key)
            pressOperationKey(key, false);
        for (int key : c.keys)
            pressOperationKey(key, true);
        // No tick lies between the presses and these calls, so the check has to see the current
        // key state directly.
        EXPECT_EQ(action->checkInputCondition(right), c.right) << c.name;
        EXPECT_EQ(action->checkInputCondition(all), c.any) << c.name;
    }
}

namespace {

// The member has to be the one that goes with the type: 0 wallTouched, 1 noWall, 2 wallAhead, 3
// noWallAhead.
std::string wallCondition(int type, const char* member, int wallBit, const std::string& extra = "")
{
    return "{\"id\": 1, \"type\": " + std::to_string(type) + ", \"condAnd\": false, \"" + member +
           "\": {\"wallBit\": " + std::to_string(wallBit) + "}" + (extra.empty() ? "" : ", " + extra) + "}";
}

// Only the variable half is in use; the switch half is turned off and zeroed. Object id -2 leads
// to the variables of the object that owns the action. A compareValueType of 0 compares with
// compareValue, while 2 compares with NaN and leaves compareValue without effect.
std::string variableCondition(int variableId, int compareValueType, double compareValue, int op)
{
    return "{\"id\": 1, \"type\": 17, \"condAnd\": false, \"switchVariableChanged\": {\"swtch\": false, "
           "\"switchObjectId\": 0, \"switchId\": 0, \"switchQualifierId\": 0, \"switchCondition\": 0, "
           "\"variableObjectId\": -2, \"variableId\": " +
           std::to_string(variableId) + ", \"variableQualifierId\": 0, \"compareVariableOperator\": " +
           std::to_string(op) + ", \"compareValueType\": " + std::to_string(compareValueType) +
           ", \"compareValue\": " + std::to_string(compareValue) +
           ", \"compareVariableObjectId\": 0, \"compareVariableId\": 0, \"compareVariableQualifierId\": 0}}";
}

} // namespace

TEST_F(ObjectActionLinkTest, WallConditionsReadTheBitsTheCollisionLeft)
{
    vexa::Object* object = placeObject("[]");
    ASSERT_NE(object, nullptr);
    vexa::ObjectAction* action = object->getCurrentObjectAction();
    struct Case {
        const char* name;
        std::string condition;
        int tileBits, slopeBits, aheadBits, inputDirection;
        int expected;
    };
    // Sides are bit masks: asking for 2 holds against tile bits 2 and fails against 4, and notFlag
    // turns that failure into 1. The noWall mask of 3 asks about two sides; tile bit 2 makes it
    // fail, slope bit 1 does not. With the wall ahead at 4, input direction 6 counts as pushing
    // towards it and 4 does not. The last row has tile bits 4 but no ahead bits, so noWallAhead
    // goes by the ahead bits alone.
    const Case cases[] = {
        {"touched on the asked side", wallCondition(0, "wallTouched", 2), 2, 0, 0, -1, 1},
        {"touched elsewhere", wallCondition(0, "wallTouched", 2), 4, 0, 0, -1, 0},
        {"negated, no shared side", wallCondition(0, "wallTouched", 2, "\"notFlag\": true"), 4, 0, 0, -1, 1},
        {"no wall: every asked side masks with all of them", wallCondition(1, "noWall", 3), 2, 0, 0, -1, 0},
        {"no wall: a slope blocks up but not left", wallCondition(1, "noWall", 3), 0, 1, 0, -1, 1},
        {"wall ahead, a player not pushing towards it", wallCondition(2, "wallAhead", 4), 0, 0, 4, 4, 0},
        {"wall ahead, a player pushing towards it", wallCondition(2, "wallAhead", 4), 0, 0, 4, 6, 1},
        {"no wall ahead", wallCondition(3, "noWallAhead", 4), 4, 0, 0, -1, 1},
    };
    for (const Case& c : cases) {
        // These setters stand in for a collision pass. All four are set in every case so that
        // nothing carries over from the row before, and no tick runs before the check, so these
        // are the values it reads.
        object->setLinkConditionTileWallBit(c.tileBits);
        object->setSlopeBit(c.slopeBits);
        object->setAheadTileWallBit(c.aheadBits);
        object->setInputDirectionId(c.inputDirection);
        vexa::data::ObjectActionLinkData* data = link(linkJson(9, 1, 2, 0, 0, "[" + c.condition + "]"));
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_EQ(action->checkLinkCondition(data), c.expected) << c.name;
    }
}

TEST_F(ObjectActionLinkTest, VariableComparisonsAndProbabilityBounds)
{
    vexa::Object* object = placeObject("[]");
    ASSERT_NE(object, nullptr);
    vexa::ObjectAction* action = object->getCurrentObjectAction();
    // This is the variable the conditions name by id 2, so the 5 in the case names is the value
    // set here.
    object->getPlayObjectData()->getVariableData(vexa::Object::kVariableHp)->setValue(5.0);
    struct Case {
        const char* name;
        std::string condition;
        int expected;
    };
    // The operators used are 0 for less than, 2 for equal, 3 for at least and 5 for not equal. A
    // variable that does not exist makes the condition fail instead of counting as 0, which would
    // have passed as less than 6.
    const Case cases[] = {
        {"5 < 6", variableCondition(2, 0, 6, 0), 1},
        {"5 >= 6", variableCondition(2, 0, 6, 3), 0},
        {"5 = NaN", variableCondition(2, 2, 0, 2), 0},
        {"5 != NaN", variableCondition(2, 2, 0, 5), 1},
        {"missing variable", variableCondition(999, 0, 6, 0), 0},
    };
    for (const Case& c : cases) {
        vexa::data::ObjectActionLinkData* data = link(linkJson(9, 1, 2, 0, 0, "[" + c.condition + "]"));
        ASSERT_NE(data, nullptr) << c.name;
        EXPECT_EQ(action->checkLinkCondition(data), c.expected) << c.name;
    }
    // In C++ NaN is equal to nothing, itself included, so a plain == would give 0 here and !=
    // would give 1. The condition treats two NaN values as equal, which takes an explicit test for
    // NaN in the comparison.
    object->getPlayObjectData()->getVariableData(vexa::Object::kVariableHp)->setValue(std::nan(""));
    EXPECT_EQ(action->checkLinkCondition(link(linkJson(9, 1, 2, 0, 0, "[" + variableCondition(2, 2, 0, 2) + "]"))), 1)
        << "NaN equals NaN";
    EXPECT_EQ(action->checkLinkCondition(link(linkJson(9, 1, 2, 0, 0, "[" + variableCondition(2, 2, 0, 5) + "]"))), 0);

    auto probability = [](double percent) {
        return "[{\"id\": 1, \"type\": 15, \"condAnd\": false, \"probability\": {\"probability\": " +
               std::to_string(percent) + "}}]";
    };
    vexa::data::ObjectActionLinkData* never = link(linkJson(9, 1, 2, 0, 0, probability(0)));
    vexa::data::ObjectActionLinkData* always = link(linkJson(9, 1, 2, 0, 0, probability(100)));
    // A single draw would rarely show a bound that is off by a little, so both ends are drawn 50
    // times: 0 percent must never hold and 100 percent must never fail.
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(action->checkLinkCondition(never), 0);
        EXPECT_EQ(action->checkLinkCondition(always), 1);
    }
}
