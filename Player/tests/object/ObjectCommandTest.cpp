/*
 * Runs an object's action commands through whole scene ticks and checks what they leave behind.
 * Small helpers write the commands as JSON, placeObject builds a one-object scene from them, and
 * the tests tick that scene and read the object's variables, position or remaining command list.
 * Most results can be read from variable 40, which starts at 10, so the sum shows which commands
 * ran and how often. The script tests also use the shared scripting engine, which they stop only
 * if they started it.
 */
#include "../scene/SceneTestSupport.h"

#include "data/ObjectCommandData.h"
#include "data/PlayData.h"
#include "data/PlayVariableData.h"
#include "object/Object.h"
#include "object/ObjectAction.h"
#include "object/ScriptRunner.h"
#include "scene/SceneLayer.h"
#include "scripting/ScriptingCore.h"

#include <cmath>
#include <string>

using namespace scenetest;

namespace {

// Writes a command that changes a variable by a fixed number. The operators are 0 assign, 1 add, 2
// subtract, 3 multiply, 4 divide and 5 remainder; the target is variable 40 unless another is
// given.
std::string variableChange(int id, int op, double value, int variableId = 40)
{
    return "{\"id\": " + std::to_string(id) + ", \"commandType\": 31, \"switchVariableChange\": {\"swtch\": false, "
           "\"variableObjectId\": -2, \"variableId\": " + std::to_string(variableId) +
           ", \"variableAssignValueType\": 0, \"variableAssignOperator\": " + std::to_string(op) +
           ", \"assignValue\": " + std::to_string(value) + "}}";
}

// The duration counts in 1/300 of a second, so 60 is 0.2 s.
std::string wait(int id, int duration300)
{
    return "{\"id\": " + std::to_string(id) + ", \"commandType\": 34, \"wait\": {\"duration300\": " +
           std::to_string(duration300) + "}}";
}

class ObjectCommandTest : public SceneTest {
protected:
    // Loads a new game and builds its scene on each call, so an object from an earlier call must
    // not be used afterwards. partExtra adds fields to the placed instance, not to the object's
    // definition. The result is null when no scene could be built.
    vexa::Object* placeObject(const std::string& commands, double x = 0, double y = 0, const std::string& partExtra = "")
    {
        GameParts game;
        game.objects = "[" + objectJson(1, "[" + actionJson(1, commands) + "]", "[]",
                                        R"("variableList": [{"id": 40, "name": "Count", "initialValue": 10}])") +
                       "]";
        game.scenes = "[" + sceneJson(1, R"("layer1": {"name": "L", "tile": {}})", "[" + placedJson(5, 1, x, y, 0, partExtra) + "]") +
                      "]";
        loadGame(game);
        vexa::Scene* scene = buildScene(1);
        return scene ? static_cast<vexa::Object*>(scene->getSceneLayer(1)->getObjectList()->getObjectAtIndex(0))
                     : nullptr;
    }
    double variable(vexa::Object* object) { return object->getPlayObjectData()->getVariableData(40)->getValue(); }
};

} // namespace

TEST_F(ObjectCommandTest, VariableChangesApplyTheirOperator)
{
    struct Case {
        const char* name;
        int op;
        double value;
        double expected;
    };
    const Case cases[] = {
        {"assign", 0, 3, 3}, {"add", 1, 3, 13}, {"subtract", 2, 3, 7}, {"multiply", 3, 3, 30},
        {"divide", 4, 4, 2.5}, {"remainder", 5, 3, 1},
    };
    for (const Case& c : cases) {
        // A new object for each operator brings the variable back to 10; otherwise the results
        // would build on one another.
        vexa::Object* object = placeObject("[" + variableChange(1, c.op, c.value) + "]");
        ASSERT_NE(object, nullptr) << c.name;
        tick(_scene, 1);
        EXPECT_DOUBLE_EQ(variable(object), c.expected) << c.name;
    }
    vexa::Object* object = placeObject("[" + variableChange(1, 4, 0) + "]");
    ASSERT_NE(object, nullptr);
    tick(_scene, 1);
    // Plain floating-point division of 10 by 0 would give infinity, so this result is a rule of
    // the command itself.
    EXPECT_TRUE(std::isnan(variable(object))) << "division by zero gives no number";
}

TEST_F(ObjectCommandTest, APlacedInstanceRunsItsOwnVersionOfConfigurableCommandsOnly)
{
    // Cuts off the opening brace and writes a new one with the flag behind it, so the command has
    // to be a JSON object with at least one field.
    auto configurable = [](const std::string& command) { return "{\"instanceConfigurable\": true, " + command.substr(1); };
    // The action adds 1 (configurable) and 10 (not); the instance has its own 100 and 1000.
    const std::string own = R"("actionCommandListObject": {"1": [)" + configurable(variableChange(1, 1, 100)) + "," +
                            variableChange(2, 1, 1000) + "]}";
    vexa::Object* object =
        placeObject("[" + configurable(variableChange(1, 1, 1)) + "," + variableChange(2, 1, 10) + "]", 0, 0, own);
    ASSERT_NE(object, nullptr);
    tick(_scene, 1);
    // The start value 10, the instance's 100 in place of the action's 1, and the action's own 10.
    // The instance's 1000 is ignored because command 2 is not configurable; running both versions
    // of command 1 would give 121.
    EXPECT_DOUBLE_EQ(variable(object), 10 + 100 + 10);
}

TEST_F(ObjectCommandTest, WaitHoldsTheRestOfTheListUntilItHasPassed)
{
    // add 1, wait 60/300 s, add 100
    vexa::Object* object = placeObject("[" + variableChange(1, 1, 1) + "," + wait(2, 60) + "," +
                                       variableChange(3, 1, 100) + "]");
    ASSERT_NE(object, nullptr);
    // The tick that reaches the wait does not count towards it: after the second tick 0.1 s of the
    // 0.2 s have passed, and the third completes it and runs the rest in the same tick.
    tick(_scene, 1, 0.1f);
    EXPECT_DOUBLE_EQ(variable(object), 11);
    tick(_scene, 1, 0.1f);
    EXPECT_DOUBLE_EQ(variable(object), 11) << "still waiting";
    tick(_scene, 1, 0.1f);
    EXPECT_DOUBLE_EQ(variable(object), 111);
    tick(_scene, 3, 0.1f);
    EXPECT_DOUBLE_EQ(variable(object), 111) << "each command runs once per run of the action";
}

TEST_F(ObjectCommandTest, ACommandWhoseScriptAnswersOneStaysForTheNextTick)
{
    // The body goes into the JSON string without escaping, so it must not contain double quotes or
    // backslashes.
    auto script = [](int id, const char* body) {
        return "{\"id\": " + std::to_string(id) + R"(, "commandType": 50, "scriptEvaluate": {"script": ")" + body +
               "\"}}";
    };
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    // The engine is one shared instance. Stopping it when something else had started it would take
    // it away from that user.
    const bool startedHere = !core->isStarted();
    ASSERT_TRUE(core->isStarted() || core->start());
    for (int answer : {0, 1}) {
        const std::string body = "return " + std::to_string(answer) + ";";
        vexa::Object* object = placeObject("[" + script(1, body.c_str()) + "," + variableChange(2, 1, 1) + "]");
        ASSERT_NE(object, nullptr);
        tick(_scene, 2);
        // A script that stays does not hold back the commands after it, as a wait does. The second
        // tick would make this 12 if the finished change were still in the list.
        EXPECT_DOUBLE_EQ(variable(object), 11) << "the other command runs once";
        cocos2d::__Array* left = object->getCurrentObjectAction()->getObjCommandList();
        // Answer 0 drops the script and answer 1 keeps it, so the answer is also the number of
        // commands left.
        ASSERT_EQ(left->count(), answer) << "only the kept script stays";
        if (answer == 1)
            EXPECT_EQ(static_cast<vexa::data::ObjectCommandData*>(left->getObjectAtIndex(0))->getId(), 1);
    }
    if (startedHere)
        core->cleanup();
}

// A plug-in command asks the plug-in interface; where there is none, it gives 0 and no error.
TEST_F(ObjectCommandTest, APlugInCommandWithoutThePlugInInterfaceGivesZeroSilently)
{
    cocos2d::ScriptingCore* core = cocos2d::ScriptingCore::getInstance();
    const bool startedHere = !core->isStarted();
    ASSERT_TRUE(core->isStarted() || core->start());
    int errors = 0;
    // The reporter holds a reference to the local counter, so it has to be taken off again before
    // the test returns.
    core->setErrorReporter([&errors](const std::string&, unsigned, const std::string&) { ++errors; });
    // The first three cases each stop one step further along the path to the function: no object,
    // no plugins, no execActionCommand. The last has it all and gives 2 * 100 + 3 = 203, which
    // shows that the two ids arrive in order.
    const struct {
        const char* setup;
        int result;
    } cases[] = {
        {"globalThis.Vexa = undefined;", 0},
        {"globalThis.Vexa = {};", 0},
        {"globalThis.Vexa = {plugins: {}};", 0},
        {"globalThis.Vexa = {plugins: {execActionCommand: function(p, i, v) { return p * 100 + i; }}};", 203},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(core->evalString(c.setup)) << c.setup;
        const vexa::ScriptRunner::Result answer = vexa::ScriptRunner::callPluginCommand(2, 3, "{}", 1, 1, 1, 1);
        // A missing interface still counts as a call that ran, so the 0 is an answer and not a
        // failure.
        EXPECT_TRUE(answer.ran) << c.setup;
        EXPECT_EQ(answer.intValue, c.result) << c.setup;
    }
    EXPECT_EQ(errors, 0);
    // The global would otherwise stay visible to whatever uses the same engine next.
    core->evalString("delete globalThis.Vexa;");
    core->setErrorReporter(nullptr);
    if (startedHere)
        core->cleanup();
}

TEST_F(ObjectCommandTest, VelocityVariablesHoldTheDistanceOfTheTick)
{
    vexa::Object* object = placeObject("[" + variableChange(1, 1, 5, vexa::Object::kVariableX) + "," +
                                           variableChange(2, 2, 3, vexa::Object::kVariableY) + "]",
                                       200, 100);
    ASSERT_NE(object, nullptr);
    auto velocity = [object](int id) { return object->getPlayObjectData()->getVariableData(id)->getValue(); };
    tick(_scene, 1);
    EXPECT_EQ(object->getPosition(), cocos2d::Vec2(205, 97)) << "the first tick's commands start from the placed position";
    // The variables hold the plain difference of the tick, 205 - 200 = 5 and 97 - 100 = -3, not a
    // speed per second. Counting from the origin instead of the placed position would give 205.
    EXPECT_DOUBLE_EQ(velocity(vexa::Object::kVariableVelocityX), 5.0);
    EXPECT_DOUBLE_EQ(velocity(vexa::Object::kVariableVelocityY), -3.0);
    tick(_scene, 1);
    // The value is worked out anew in each tick, so an object that stands still goes back to 0.
    EXPECT_DOUBLE_EQ(velocity(vexa::Object::kVariableVelocityX), 0.0) << "the commands ran once";
}
