/*
 * Checks how GameManager evaluates conditions, applies switch and variable assignments, and picks
 * translated texts, using a fixture project. The SwitchVariableLogic tests load that project and
 * its play data into the singleton, push assignment records through run() as one list, and read
 * the results back from the play data. State carries over from step to step inside a test, so the
 * order of its steps matters; purging the singleton ends it. The Translations tests use no fixture
 * class and do their own purge.
 */
#include "GameDataEnvironment.h"
#include "GameManager.h"

#include "../data/DataTestSupport.h"
#include "data/GameInformationData.h"
#include "data/InputMappingData.h"
#include "data/OperationKey.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "data/SwitchVariableAssignData.h"
#include "data/TextData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using vexa::data::PlayData;
using vexa::data::SwitchVariableAssignData;

namespace {

// Stands for "no value" in a variable. NaN compares unequal even to itself, so the tests below
// look for it with std::isnan and not with EXPECT_EQ.
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

SwitchVariableAssignData* assignment()
{
    // The JSON is parsed once and reused, while every call creates a new record from it. All
    // fields start at zero, false or empty, so a test sets just the fields it is about; object id
    // 0 addresses the common variables and switches.
    static const rapidjson::Document json = datatest::parse(R"({"swtch": false, "switchId": 0, "switchObjectId": 0,
        "switchQualifierId": 0, "switchValue": 0, "variableId": 0, "variableObjectId": 0, "variableQualifierId": 0,
        "variableAssignValueType": 0, "variableAssignOperator": 0, "assignValue": 0, "assignVariableId": 0,
        "assignVariableObjectId": 0, "assignVariableQualifierId": 0, "randomMin": 0, "randomMax": 0,
        "assignScript": ""})");
    return SwitchVariableAssignData::create(json);
}

// Setting swtch makes the record act on a switch instead of a variable. In the tests below value 1
// turns the switch off and value 2 toggles it.
SwitchVariableAssignData* switchAssignment(int id, int value)
{
    SwitchVariableAssignData* record = assignment();
    record->setSwtch(true);
    record->setSwitchId(id);
    record->setSwitchValue(static_cast<SwitchVariableAssignData::EnumSwitchAssignValue>(value));
    return record;
}

// Leaves swtch false and the value type 0, so the constant is the operand. As the tests show, op 0
// sets, 1 adds, 2 subtracts, 3 multiplies, 4 divides and 5 takes the remainder.
SwitchVariableAssignData* variableAssignment(int id, int op, double value)
{
    SwitchVariableAssignData* record = assignment();
    record->setVariableId(id);
    record->setVariableAssignOperator(static_cast<SwitchVariableAssignData::EnumVariavleAssignValue>(op));
    record->setAssignValue(value);
    return record;
}

class SwitchVariableLogic : public ::testing::Test {
protected:
    void SetUp() override
    {
        manager = GameManager::getInstance();
        project = vexa::data::ProjectData::create(datatest::fixtureJson(), datatest::fixtureFolder());
        // A fatal failure here makes gtest skip the test body, so no test runs with a null
        // project; TearDown still runs.
        ASSERT_NE(project, nullptr);
        manager->setProjectData(project);
        manager->setPlayData(PlayData::create(project));
        play = manager->getPlayData();
    }
    void TearDown() override { GameManager::purge(); }

    double variable(int id) const { return play->getCommonVariableData(id)->getValue(); }
    // Applies the records in the order given, within a single call, so a later record works on the
    // result of an earlier one.
    void run(std::initializer_list<SwitchVariableAssignData*> records)
    {
        auto* list = cocos2d::__Array::create();
        for (auto* record : records)
            list->addObject(record);
        manager->calcSwichVariableChange(list);
    }

    GameManager* manager = nullptr;
    vexa::data::ProjectData* project = nullptr;
    PlayData* play = nullptr;
};

} // namespace

TEST_F(SwitchVariableLogic, VariableConditionsTreatNaNAsNoValue)
{
    // Type 0 compares with the constant, type 2 with "no value". The rows fit op 0 as less, 1 as
    // less or equal, 2 as equal, 3 as greater or equal, 4 as greater and 5 as not equal: 2.0
    // against 2 holds for 1, 2 and 3 but not for 4 and 5. The unknown op 9 does not hold.
    const struct {
        double left;
        int type;
        int op;
        double constant;
        bool holds;
    } cases[] = {
        {NaN, 2, 2, 0, true},  {NaN, 2, 0, 0, false}, {NaN, 2, 1, 0, true},  {NaN, 2, 5, 0, false},
        {1.0, 2, 5, 0, true},  {1.0, 2, 2, 0, false}, {1.0, 0, 0, 2, true},  {2.0, 0, 1, 2, true},
        {2.0, 0, 2, 2, true},  {2.0, 0, 3, 2, true},  {2.0, 0, 4, 2, false}, {2.0, 0, 5, 2, false},
        {2.0, 0, 9, 2, false}, {NaN, 0, 4, 2, false},
    };
    // The call takes the type before the left value, the reverse of the order in the rows.
    for (const auto& c : cases)
        EXPECT_EQ(manager->checkVariableCondition(c.type, c.left, c.op, c.constant, 0, 0, 0), c.holds)
            << c.left << " op " << c.op << " type " << c.type;
    // Type 1 compares with another common variable: "Lives" holds 3.
    EXPECT_TRUE(manager->checkVariableCondition(1, 3.0, 2, 0, 0, 0, 3));
    // Two missing values count as equal here, although NaN == NaN is false in C++.
    EXPECT_TRUE(manager->checkVariableCondition(1, NaN, 2, 0, 0, 0, 999)) << "a missing variable has no value";
}

TEST_F(SwitchVariableLogic, AssignmentsApplyInOrder)
{
    // Both operands lose their fraction first: 7 remainder 2 is 1, where a floating-point
    // remainder of 7.9 by 2.5 would give 0.4.
    run({variableAssignment(1, 0, 7.9), variableAssignment(1, 5, 2.5)});
    EXPECT_DOUBLE_EQ(variable(1), 1.0) << "7.9 remainder 2.5 takes the integer parts";
    // Plain floating-point division of 1 by 0 would give infinity, so the NaN result needs its own
    // handling of a zero divisor.
    run({variableAssignment(1, 4, 0)});
    EXPECT_TRUE(std::isnan(variable(1))) << "dividing by zero leaves no value";
    // 0.4 is cut to 0, and an integer remainder by 0 is undefined in C++, so this must be caught
    // after the cut. It also leaves variable 3 without a value for the steps below.
    run({variableAssignment(3, 5, 0.4)});
    EXPECT_TRUE(std::isnan(variable(3))) << "a remainder by an integer part of 0 leaves no value";
    // Reading the starting value keeps the expectation independent of the fixture's number. A
    // start of 10, for instance, would go 11.5, 23, 22, and stay 22 after operator 9.
    const double start = variable(5);
    run({variableAssignment(5, 1, 1.5), variableAssignment(5, 3, 2), variableAssignment(5, 2, 1),
         variableAssignment(5, 9, 100)});
    EXPECT_DOUBLE_EQ(variable(5), (start + 1.5) * 2 - 1) << "an unknown operator leaves the variable alone";

    // Equal bounds leave 3 as the one possible result, which makes the random assignment testable.
    SwitchVariableAssignData* random = variableAssignment(1, 0, 0);
    random->setVariableAssignValueType(SwitchVariableAssignData::AssignRandom);
    random->setRandomMin(3);
    random->setRandomMax(3);
    run({random});
    EXPECT_DOUBLE_EQ(variable(1), 3.0);

    // The operand comes from variable 3, not from the constant 0. Variable 1 still holds 3 from
    // the random step, and variable 3 is set to 4 first because it was left as NaN above, so the
    // sum is 7.
    SwitchVariableAssignData* copy = variableAssignment(1, 1, 0);
    copy->setVariableAssignValueType(SwitchVariableAssignData::AssignVariable);
    copy->setAssignVariableId(3); // Lives
    play->getCommonVariableData(3)->setValue(4);
    run({copy});
    EXPECT_DOUBLE_EQ(variable(1), 7.0);
}

TEST_F(SwitchVariableLogic, ToggleTwiceRestoresTheSwitch)
{
    auto* door = play->getCommonSwitchData(2);
    ASSERT_TRUE(door->getValue());
    // Both toggles are in one list, so the second must see what the first did: on, off, on.
    run({switchAssignment(2, 2), switchAssignment(2, 2)});
    EXPECT_TRUE(door->getValue());
    run({switchAssignment(2, 1)});
    EXPECT_FALSE(door->getValue());
    // Conditions 1 and 3 hold for the switch that has just been turned off, while the unknown
    // condition 7 fails even for a switch that is on.
    EXPECT_TRUE(GameManager::checkSwitchCondition(1, door->getValue(), door->isState()));
    EXPECT_TRUE(GameManager::checkSwitchCondition(3, door->getValue(), door->isState()));
    EXPECT_FALSE(GameManager::checkSwitchCondition(7, true, 0));
}

TEST_F(SwitchVariableLogic, AddressesThatNameNothingAreSkipped)
{
    // Matches are appended to the list. Common variable 1 and common switch 2 account for the
    // count of 2; the unknown id and the two addresses with object id -1 add nothing.
    auto* found = cocos2d::__Array::create();
    manager->getSwitchVariableDataList(0, 0, 1, false, found);
    manager->getSwitchVariableDataList(0, 0, 2, true, found);
    manager->getSwitchVariableDataList(0, 0, 12345, true, found);
    manager->getSwitchVariableDataList(-1, -4, 1, false, found);
    manager->getSwitchVariableDataList(-1, 77, 1, false, found);
    EXPECT_EQ(found->count(), 2);
    // The unknown object id must not fall back to the common variable with the same id, so
    // variable 1 keeps its initial 0 instead of becoming 5.
    SwitchVariableAssignData* nowhere = variableAssignment(1, 0, 5);
    nowhere->setVariableObjectId(-3);
    run({nowhere});
    EXPECT_DOUBLE_EQ(variable(1), 0.0);
}

TEST_F(SwitchVariableLogic, AFailedAssignScriptAssignsNoValue)
{
    // The expression is incomplete and cannot be evaluated. The assignment still takes place,
    // replacing the variable's value with NaN rather than leaving the old one.
    SwitchVariableAssignData* script = variableAssignment(1, 0, 0);
    script->setVariableAssignValueType(SwitchVariableAssignData::AssignScriptResult);
    script->setAssignScript(cocos2d::__String::create("1 +"));
    run({script});
    EXPECT_TRUE(std::isnan(variable(1)));
}

TEST(Translations, FollowTheEditorLocale)
{
    GameManager* manager = GameManager::getInstance();
    manager->setEditorLocale("en_US");
    EXPECT_STREQ(GameManager::tr("Settings", ""), "Settings");
    manager->setEditorLocale("ja_JP");
    EXPECT_STREQ(GameManager::tr("Settings", ""), "設定");
    // The second argument is the context, not a value for %s; the placeholder comes back unfilled
    // for the caller to format.
    EXPECT_STREQ(GameManager::tr("Title: %s", "Nowhere"), "タイトル：%s") << "an unknown context reads the empty one";
    EXPECT_STREQ(GameManager::tr("Settings", "Menu"), "Settings") << "the Menu context exists and is empty";
    EXPECT_STREQ(GameManager::tr("Not in the table", ""), "Not in the table");
    // The locale must match in full: "ja" does not select the ja_JP table, so the key itself is
    // returned.
    manager->setEditorLocale("ja");
    EXPECT_STREQ(GameManager::tr("Settings", ""), "Settings");
    GameManager::purge();
}

// The running game's texts are in its main language (which the debug menu may change), and the
// built-in operation key names pass through the game's translation.
TEST(Translations, TheGameReadsItsTextsInItsMainLanguageAndTranslatesItsKeyNames)
{
    GameManager* manager = GameManager::getInstance();
    manager->setEditorLocale("ja_JP");
    vexa::GameDataEnvironment::install();
    vexa::data::ProjectData* project = vexa::data::ProjectData::create(datatest::fixtureJson(), datatest::fixtureFolder());
    ASSERT_NE(project, nullptr);
    manager->setProjectData(project);
    EXPECT_STREQ(project->getTextData(1)->getText(), "こんにちは") << "the fixture's main language is ja_JP";
    // The editor locale is still ja_JP, so the English text shows that game texts follow the main
    // language alone, and that a change takes effect without reloading the project.
    project->getGameInformation()->setMainLanguage(cocos2d::__String::create("en_US"));
    EXPECT_STREQ(project->getTextData(1)->getText(), "Hello") << "the language the debug menu chose";

    vexa::data::InputMappingData* mapping = project->getInputMapping();
    ASSERT_NE(mapping, nullptr);
    EXPECT_STREQ(mapping->getOperationKey(9)->getName(), "上");
    EXPECT_STREQ(mapping->getOperationKey(27)->getName(), "キャンセル");
    manager->setEditorLocale("en_US");
    // An empty object supplies no key names, so this mapping carries the built-in ones, and it is
    // created after the locale change to pick up English.
    EXPECT_STREQ(vexa::data::InputMappingData::create(datatest::parse("{}"))->getOperationKey(9)->getName(), "Up");
    // The environment is installed through a static call and would otherwise outlast this test.
    vexa::data::DataEnvironment::install(nullptr);
    GameManager::purge();
}
