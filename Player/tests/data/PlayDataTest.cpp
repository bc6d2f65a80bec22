// The play state: built-in switches and variables, value changes, linked values and save data.
#include "DataTestSupport.h"

#include "data/ObjectTakeoverStatesData.h"
#include "data/PlayData.h"
#include "data/RecordLists.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using namespace vexa::data;

namespace {

// The writer puts no blanks between tokens, which the round-trip test depends on when it searches
// for exact pieces such as {"id":5,"value":null}.
std::string text(const rapidjson::Value& value)
{
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    value.Accept(writer);
    return buffer.GetString();
}

TEST(PlayData, HoldsTheBuiltInCommonEntries)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    ASSERT_NE(play, nullptr);
    const int switchIds[] = { 1, 6, 7, 8, 9, 11, 12 };
    for (int id : switchIds)
        EXPECT_NE(play->getCommonSwitchData(id), nullptr) << id;
    // Id 3 lies within the range of the built-in switches but is not one of them, so the lookup
    // gives null.
    EXPECT_EQ(play->getCommonSwitchData(3), nullptr);
    EXPECT_TRUE(play->getCommonSwitchData(PlayData::LoadingSceneId)->getValue());
    EXPECT_FALSE(play->getCommonSwitchData(PlayData::QuitTheGameId)->getValue());
    EXPECT_STREQ(play->getSwitchData(PlayData::COMMON_PLAY_DATA_ID, 12)->getSwitchData()->getName(), "Quit the game");
    // These four variables start at -1, not at the 0 a new variable might be expected to hold.
    for (int id = 7; id <= 10; ++id)
        EXPECT_DOUBLE_EQ(play->getCommonVariableData(id)->getValue(), -1.0) << id;
    for (int id = 6; id <= 23; ++id)
        EXPECT_NE(play->getCommonVariableData(id), nullptr) << id;
    EXPECT_STREQ(play->getVariableData(0, 12)->getVariableData()->getName(), "File slot");
    // Variable 12 exists among the common ones, but a lookup for an unknown object 99 does not
    // fall back to them.
    EXPECT_EQ(play->getVariableData(99, 12), nullptr);
    // The play state reads the project only while it is made; it keeps no link to it.
    EXPECT_EQ(play->getProjectData(), nullptr);
}

TEST(PlayData, ProjectEntriesJoinTheCommonLists)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    // A project switch with a built-in id takes the place of the built-in definition.
    PlaySwitchData* camera = play->getCommonSwitchData(PlayData::InitialCameraId);
    EXPECT_STREQ(camera->getSwitchData()->getName(), "My camera");
    EXPECT_FALSE(camera->getValue());
    EXPECT_TRUE(play->getCommonSwitchData(2)->getValue());
    EXPECT_DOUBLE_EQ(play->getCommonVariableData(5)->getValue(), 2.5);
    EXPECT_NE(play->getObjectData(2), nullptr);
    EXPECT_EQ(play->getObjectData(60), nullptr);
}

TEST(PlayObjectData, BuiltInEntriesTakeTheObjectsValues)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    PlayObjectData* hero = play->getObjectData(1);
    ASSERT_NE(hero, nullptr);
    // The object has its own record for this built-in id, so the entry carries that record's name
    // while its value follows the object.
    EXPECT_STREQ(hero->getSwitchData(PlayObjectData::InvincibleId)->getSwitchData()->getName(), "Shielded");
    EXPECT_TRUE(hero->getSwitchData(PlayObjectData::InvincibleId)->getValue());
    for (int id = 2; id <= 10; ++id)
        EXPECT_NE(hero->getSwitchData(id), nullptr) << id;
    EXPECT_DOUBLE_EQ(hero->getHp(), 10.0);
    EXPECT_STREQ(hero->getVariableData(PlayObjectData::HPId)->getVariableData()->getName(), "Own HP");
    EXPECT_DOUBLE_EQ(hero->getVariableData(PlayObjectData::InvincibleDurationId)->getValue(), 0.5);
    EXPECT_DOUBLE_EQ(hero->getVariableData(PlayObjectData::ObjectIDId)->getValue(), 1.0);
    EXPECT_DOUBLE_EQ(hero->getVariableData(PlayObjectData::MinimumAttackId)->getValue(), 3.0);
    EXPECT_DOUBLE_EQ(hero->getVariableData(PlayObjectData::ScalingXId)->getValue(), 100.0);
    EXPECT_DOUBLE_EQ(hero->getVariableData(PlayObjectData::DurationToTakeOverAccelerationMoveSpeedId)->getValue(), 0.2);
    EXPECT_DOUBLE_EQ(hero->getVariableData(40)->getValue(), 0.0);
    // Finding by name gives the same entry as finding by id, and an unknown name gives null.
    EXPECT_EQ(hero->getVariableDataByName("Coins"), hero->getVariableData(40));
    EXPECT_EQ(hero->getSwitchDataByName("Nothing"), nullptr);
    EXPECT_TRUE(hero->getHitEnemyGroup());
    EXPECT_EQ(hero->getControllerId(), -1);

    hero->setHp(3);
    // addHp returns the value from before the change: 3 is returned and 5 is stored.
    EXPECT_DOUBLE_EQ(hero->addHp(2), 3.0);
    EXPECT_DOUBLE_EQ(hero->getHp(), 5.0);
    // The reset goes back to the object's HP of 10, not to the 3 set above.
    hero->reset();
    EXPECT_DOUBLE_EQ(hero->getHp(), 10.0);
    // The object's value becomes the initial value of its own record of that variable.
    auto* ownHp =
        dynamic_cast<VariableData*>(datatest::fixtureProject()->getObjectData(1)->getVariableList()->objectForKey(2));
    // The entry uses the project's own record, not a copy. Since the record here comes from a
    // further fixtureProject() call, the match also shows that the calls share one project, so
    // making a play state changes initial values that others see.
    EXPECT_EQ(hero->getVariableData(PlayObjectData::HPId)->getVariableData(), ownHp);
    EXPECT_DOUBLE_EQ(ownHp->getInitialValue(), 10.0);
}

// A game can divide by zero into any variable: the built-in ids and counts read such a value as
// a missing entry reads, 0, and a number by its whole part.
TEST(PlayObjectData, BuiltInIdsReadValuesThatAreNoWholeNumberAsZero)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    PlayObjectData* hero = play->getObjectData(1);
    ASSERT_NE(hero, nullptr);
    // Converting a double to int is undefined for NaN, infinities and numbers beyond the int
    // range, so the getters have to test before they convert. Numbers within range are cut towards
    // zero: 3.7 gives 3 and -2.5 gives -2, not -3.
    const struct {
        double value;
        int expected;
    } cases[] = {{std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), 0},
                 {-std::numeric_limits<double>::infinity(), 0}, {1e300, 0}, {-1e300, 0}, {3.7, 3}, {-2.5, -2}};
    // Pairs a variable id with the getter that reads it. A new getter that returns a variable as
    // an int belongs in this table too.
    const struct {
        int id;
        int (PlayObjectData::*get)() const;
    } reads[] = {{PlayObjectData::AttackAttributeId, &PlayObjectData::getAttackAttribute},
                 {PlayObjectData::PlayerIDId, &PlayObjectData::getPlayerId},
                 {PlayObjectData::InstanceIDId, &PlayObjectData::getInstanceId},
                 {PlayObjectData::InstanceCountId, &PlayObjectData::getInstanceCount},
                 {PlayObjectData::ControllerIDId, &PlayObjectData::getControllerId}};
    for (const auto& read : reads) {
        for (const auto& c : cases) {
            // The value goes in through the variable entry, the way a game would write it, and is
            // read back through the object's getter.
            hero->getVariableData(read.id)->setValue(c.value);
            EXPECT_EQ((hero->*read.get)(), c.expected) << "variable " << read.id << ", value " << c.value;
        }
    }
}

TEST(PlaySwitchData, StateTellsTheLastChange)
{
    // The third argument is the initial value, so the switch starts off.
    PlaySwitchData* entry = PlaySwitchData::create(SwitchData::create(1, "s", false, true, ""));
    // The rows are one sequence run on a single entry, so their order matters. setValue returns
    // the value it replaced, while the state compares the last two values: setting true twice
    // gives SwitchedOn and then Unchanged.
    const struct {
        bool value;
        int expectedState;
        bool expectedPrevious;
    } steps[] = {
        { true, PlaySwitchData::SwitchedOn, false },
        { true, PlaySwitchData::Unchanged, true },
        { false, PlaySwitchData::SwitchedOff, true },
        { false, PlaySwitchData::Unchanged, false },
    };
    EXPECT_EQ(entry->isState(), PlaySwitchData::Unchanged);
    for (const auto& step : steps) {
        EXPECT_EQ(entry->setValue(step.value), step.expectedPrevious);
        EXPECT_EQ(entry->isState(), step.expectedState);
    }
}

TEST(PlayValues, LinkedEntriesKeepAnAssignedValueUntilTheObjectTakesIt)
{
    PlayObjectData* hero = PlayData::create(datatest::fixtureProject())->getObjectData(1);
    PlayVariableData* x = hero->getVariableData(PlayObjectData::XId);
    // X is linked to the object's real position. A value assigned by the game waits until the
    // object has taken it, and the object's own report must not wipe it out meanwhile.
    x->setExternalValue(10);
    EXPECT_DOUBLE_EQ(x->setValue(50), 10.0);
    EXPECT_TRUE(x->isExternalValue());
    // The object reports its old 10 while 50 is pending. The report is dropped, 50 is returned and
    // the pending mark is cleared, so the next report, 52, is stored as usual.
    EXPECT_DOUBLE_EQ(x->setExternalValue(10), 50.0);
    EXPECT_DOUBLE_EQ(x->getValue(), 50.0);
    EXPECT_FALSE(x->isExternalValue());
    x->setExternalValue(52);
    EXPECT_DOUBLE_EQ(x->getValue(), 52.0);

    // The velocity entry is not linked, so an assigned value is never pending and the next
    // external value simply overwrites it.
    PlayVariableData* plain = hero->getVariableData(PlayObjectData::VelocityXId);
    plain->setValue(50);
    EXPECT_FALSE(plain->isExternalValue());
    plain->setExternalValue(10);
    EXPECT_DOUBLE_EQ(plain->getValue(), 10.0);

    PlaySwitchData* linkedSwitch = PlaySwitchData::create(SwitchData::create(1, "s", false, true, ""));
    linkedSwitch->setType(PlaySwitchData::Linked);
    linkedSwitch->setValue(true);
    // Switches follow the same rule as variables: the first report after an assignment is
    // swallowed and clears the mark, and the second one counts.
    linkedSwitch->setExternalValue(false);
    EXPECT_TRUE(linkedSwitch->getValue());
    linkedSwitch->setExternalValue(false);
    EXPECT_FALSE(linkedSwitch->getValue());

    // A reset of a common switch leaves a pending value pending, now off; a plain reset drops it.
    PlaySwitchData* startsOn = PlaySwitchData::create(SwitchData::create(2, "on", true, true, ""));
    startsOn->setType(PlaySwitchData::Linked);
    startsOn->setValue(false);
    startsOn->resetKeepingExternalFlag();
    EXPECT_TRUE(startsOn->getValue()) << "the initial value";
    EXPECT_TRUE(startsOn->isExternalValue());
    startsOn->setExternalValue(true);
    EXPECT_FALSE(startsOn->getValue()) << "the pending value, off, is taken over";
    startsOn->setValue(false);
    startsOn->reset();
    EXPECT_FALSE(startsOn->isExternalValue());
}

TEST(PlayObjectData, LocksAndTakeOver)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    PlayObjectData* hero = play->getObjectData(1);
    // Locks are counted by locking object, not merely noted. After 4, 7, 4, one removal of 4
    // leaves two entries and 4 still locks; the second removal frees it, but the lock by 7 keeps
    // the object locked.
    hero->addLocking(4);
    hero->addLocking(7);
    hero->addLocking(4);
    hero->removeLocking(4);
    EXPECT_TRUE(hero->isLocked(4));
    EXPECT_EQ(hero->getLockingObjectIdList()->count(), 2);
    hero->removeLocking(4);
    EXPECT_FALSE(hero->isLocked(4));
    EXPECT_TRUE(hero->getLock());

    PlayObjectData* slime = play->getObjectData(2);
    slime->setHp(1);
    slime->setSystemSwitchData(PlayObjectData::FreeMoveId, true);
    // The values move from the slime's entries to the hero's, including a built-in variable and a
    // built-in switch.
    hero->takeOverVariableList(slime->getVariableList());
    hero->takeOverSwitchList(slime->getSwitchList());
    EXPECT_DOUBLE_EQ(hero->getHp(), 1.0);
    EXPECT_TRUE(hero->getSwitchData(PlayObjectData::FreeMoveId)->getValue());
    // A null list has to be accepted without a crash.
    hero->takeOverSwitchList(nullptr);
}

TEST(PlayObjectData, EveryIdFindsTheEntryListedUnderIt)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    PlayObjectData* hero = play->getObjectData(1);
    ASSERT_NE(hero, nullptr);
    // Entries up to an id far past the built-in ones, each found under its own id.
    for (int id = 70; id >= 1; id -= 3) {
        // The ids run 70, 67, 64 and so on down to 1, so some replace built-in entries and others
        // lie far beyond them. The highest comes first, which means a lookup table sized by the
        // first id would not have to grow, while smaller ids must still land correctly.
        hero->getVariableList()->setObject(PlayVariableData::create(VariableData::create(id, "V", id, true, "")), id);
        hero->getSwitchList()->setObject(PlaySwitchData::create(SwitchData::create(id, "S", false, true, "")), id);
    }
    cocos2d::DictElement* element = nullptr;
    CCDICT_FOREACH(hero->getVariableList(), element)
    {
        // Compares pointers, so an entry that merely holds an equal value under another id would
        // not pass.
        EXPECT_EQ(hero->getVariableData(static_cast<int>(element->getIntKey())), element->getObject()) << element->getIntKey();
    }
    CCDICT_FOREACH(hero->getSwitchList(), element)
    {
        EXPECT_EQ(hero->getSwitchData(static_cast<int>(element->getIntKey())), element->getObject()) << element->getIntKey();
    }
    // 69 and 68 fall between the steps 70 and 67, so the gaps next to filled ids must read as
    // null.
    EXPECT_EQ(hero->getVariableData(69), nullptr);
    EXPECT_EQ(hero->getSwitchData(68), nullptr);
}

// Lookups of an object's own entries follow every change of its lists, including a list replaced
// by another.
TEST(PlayObjectData, LookupsFollowChangesOfTheLists)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    PlayObjectData* hero = play->getObjectData(1);
    PlayVariableData* hp = hero->getVariableData(PlayObjectData::HPId);
    ASSERT_NE(hp, nullptr);

    PlayVariableData* replacement = PlayVariableData::create(VariableData::create(PlayObjectData::HPId, "HP", 7, true, ""));
    // The list is changed directly, without telling the object. Anything the object remembers
    // about earlier lookups must notice this, since both the lookup and getHp have to show the new
    // entry at once.
    hero->getVariableList()->setObject(replacement, PlayObjectData::HPId);
    EXPECT_EQ(hero->getVariableData(PlayObjectData::HPId), replacement);
    EXPECT_DOUBLE_EQ(hero->getHp(), 7.0);
    hero->getVariableList()->removeObjectForKey(PlayObjectData::HPId);
    EXPECT_EQ(hero->getVariableData(PlayObjectData::HPId), nullptr);

    // Another kind of entry under the id is not a switch.
    hero->getSwitchList()->setObject(replacement, PlayObjectData::FreeMoveId);
    // The entry found is a variable, so the switch lookup must check its kind instead of casting
    // blindly.
    EXPECT_EQ(hero->getSwitchData(PlayObjectData::FreeMoveId), nullptr);

    PlayObjectData* slime = play->getObjectData(2);
    // The hero now uses the slime's own list, so both lookups return the same entry. Replacing it
    // with an empty list afterwards must leave nothing from the old one to be found.
    hero->setSwitchList(slime->getSwitchList());
    EXPECT_EQ(hero->getSwitchData(PlayObjectData::InvincibleId), slime->getSwitchData(PlayObjectData::InvincibleId));
    hero->setSwitchList(cocos2d::__Dictionary::create());
    EXPECT_EQ(hero->getSwitchData(PlayObjectData::InvincibleId), nullptr);
    // Ids that are negative or far too large give null, so they must not be used as an index
    // unchecked.
    EXPECT_EQ(hero->getVariableData(-1), nullptr);
    EXPECT_EQ(hero->getVariableData(100000), nullptr);
}

TEST(PlayData, SaveAndLoadRoundTrip)
{
    PlayData* saved = PlayData::create(datatest::fixtureProject());
    // JSON has no NaN. The value is written as null and must be read back as NaN rather than 0.
    saved->getCommonVariableData(5)->setValue(std::numeric_limits<double>::quiet_NaN());
    saved->getCommonVariableData(3)->setValue(9);
    saved->getCommonVariableData(4)->setValue(99);   // not to be saved
    saved->getCommonVariableData(14)->setValue(5);   // a player's instance
    saved->getCommonSwitchData(2)->setValue(false);
    saved->getObjectData(1)->setHp(4);
    saved->getObjectData(1)->setControllerId(2);     // not to be saved

    rapidjson::Document document;
    // The saved value takes its memory from this document's allocator, so the document must
    // outlive it.
    rapidjson::Value save = saved->saveData(document.GetAllocator());
    const std::string written = text(save);
    EXPECT_EQ(written.find("nan"), std::string::npos);
    EXPECT_NE(written.find(R"({"id":5,"value":null})"), std::string::npos);

    rapidjson::Document reread = datatest::parse(written);
    PlayData* loaded = PlayData::create(datatest::fixtureProject());
    // The running game's entry 14 differs from the 5 in the saved state. The load must leave the 8
    // alone.
    loaded->getCommonVariableData(14)->setValue(8);
    ASSERT_TRUE(loaded->loadData(reread));
    EXPECT_TRUE(std::isnan(loaded->getCommonVariableData(5)->getValue()));
    EXPECT_DOUBLE_EQ(loaded->getCommonVariableData(3)->getValue(), 9.0);
    // 7 is what a new play state starts with; the 99 set before saving was not carried over.
    EXPECT_DOUBLE_EQ(loaded->getCommonVariableData(4)->getValue(), 7.0);
    EXPECT_DOUBLE_EQ(loaded->getCommonVariableData(14)->getValue(), 8.0);
    EXPECT_FALSE(loaded->getCommonSwitchData(2)->getValue());
    EXPECT_DOUBLE_EQ(loaded->getObjectData(1)->getHp(), 4.0);
    EXPECT_EQ(loaded->getObjectData(1)->getControllerId(), -1);
    // Loaded entries are new plain entries with the running definitions.
    EXPECT_STREQ(loaded->getCommonSwitchData(2)->getSwitchData()->getName(), "Door");
    // In a new play state X is linked, so assignments wait for the object. The loaded entry is
    // plain and takes values directly.
    EXPECT_EQ(loaded->getObjectData(1)->getVariableData(PlayObjectData::XId)->getType(), PlayVariableData::Plain);
}

TEST(PlayData, LoadingReplacesEntriesInsteadOfWritingIntoThem)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    PlaySwitchData* runningDoor = play->getCommonSwitchData(2);
    PlayObjectData* runningKind = play->getObjectData(1);
    PlayVariableData* runningX = runningKind->getVariableData(PlayObjectData::XId);
    runningX->setValue(10); // a pending linked value
    ASSERT_TRUE(runningX->isExternalValue());
    // This row is neither in the save below nor among the hero's own records, so it must be gone
    // after the load.
    runningKind->getVariableData(PlayObjectData::MaxHPId)->setValue(55);

    // The object entry gives id 9 the value 3, and id 9 is X, the variable with a pending 10. The
    // switch list of the object is empty, so its switches can come only from the hero's own
    // records.
    ASSERT_TRUE(play->loadData(datatest::parse(R"({"switchList": [{"id": 2, "value": false}], "variableList": [],
        "objectList": [{"id": 1, "switchList": [], "variableList": [{"id": 9, "value": 3}]}]})")));
    PlaySwitchData* door = play->getCommonSwitchData(2);
    // The entry is new, but its definition is the very record the old entry uses.
    EXPECT_NE(door, runningDoor);
    EXPECT_FALSE(door->getValue());
    EXPECT_EQ(door->getSwitchData(), runningDoor->getSwitchData());
    EXPECT_TRUE(runningDoor->getValue()) << "the entry of before the load is left as it was";

    PlayObjectData* kind = play->getObjectData(1);
    EXPECT_NE(kind, runningKind);
    PlayVariableData* x = kind->getVariableData(PlayObjectData::XId);
    EXPECT_DOUBLE_EQ(x->getValue(), 3.0);
    EXPECT_FALSE(x->isExternalValue()) << "no pending value of before the load survives";
    EXPECT_EQ(x->getType(), PlayVariableData::Plain);
    EXPECT_EQ(x->getVariableData(), nullptr) << "a system entry the object's records lack stays plain";
    EXPECT_EQ(kind->getVariableData(PlayObjectData::MaxHPId), nullptr) << "no system rows are added";
    // The hero's own records (variables 2 and 40, switch 1) come with their definitions.
    PlayVariableData* coins = kind->getVariableData(40);
    ASSERT_NE(coins, nullptr);
    // Coins is absent from the save and still appears, with the definition shared with the entry
    // from before the load.
    EXPECT_EQ(coins->getVariableData(), runningKind->getVariableData(40)->getVariableData());
    EXPECT_DOUBLE_EQ(kind->getVariableData(2)->getVariableData()->getInitialValue(), 10.0)
        << "the hero's own HP record, holding the hero's HP";
    EXPECT_NE(kind->getSwitchData(1), nullptr);
    EXPECT_FALSE(kind->getHitEnemyGroup()) << "not part of the saved form";
    play->reset();
    EXPECT_DOUBLE_EQ(kind->getHp(), 10.0) << "a reset after the load returns to the object's HP";
}

TEST(PlayData, ALoadReplacesWhatTheSaveNamesAndKeepsTheRest)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    play->getCommonSwitchData(2)->setValue(false);
    play->getCommonVariableData(3)->setValue(40);
    play->getCommonVariableData(PlayData::_1PInstanceId)->setValue(6);
    PlayObjectData* hero = play->getObjectData(1);
    hero->setHp(1);
    PlayObjectData* slime = play->getObjectData(2);
    slime->setHp(-3);

    // The save names one common variable and one variable of the first object kind only.
    ASSERT_TRUE(play->loadData(datatest::parse(R"({"switchList": [], "variableList": [{"id": 1, "value": 6},
        {"id": 14, "value": 2}], "objectList": [{"id": 1, "switchList": [], "variableList": [{"id": 2, "value": 9}]}]})")));
    EXPECT_DOUBLE_EQ(play->getCommonVariableData(1)->getValue(), 6.0);
    EXPECT_FALSE(play->getCommonSwitchData(2)->getValue()) << "entries the save does not name keep their values";
    EXPECT_DOUBLE_EQ(play->getCommonVariableData(3)->getValue(), 40.0);
    // The save says 2 for id 14, but the running value of 6 stays.
    EXPECT_DOUBLE_EQ(play->getCommonVariableData(PlayData::_1PInstanceId)->getValue(), 6.0)
        << "the players' instances belong to the running game";

    PlayObjectData* loadedHero = play->getObjectData(1);
    EXPECT_NE(loadedHero, hero);
    EXPECT_DOUBLE_EQ(loadedHero->getHp(), 9.0);
    // The replaced state still points to the same object definition, although its values and locks
    // start afresh.
    EXPECT_EQ(loadedHero->getObjectData(), hero->getObjectData());
    EXPECT_FALSE(loadedHero->getLock());
    EXPECT_EQ(play->getObjectData(2), slime) << "a kind the save does not name keeps its state";
    EXPECT_DOUBLE_EQ(slime->getHp(), -3.0);
}

TEST(PlayData, AnInvalidSaveChangesNothing)
{
    // Each text breaks one rule: the root must be an object, all three lists must be present and
    // be arrays, and an entry needs a numeric id and a value of the right kind, so 1 is no switch
    // value and "1" no variable value. The same holds for the lists inside an object.
    const char* const invalid[] = {
        "[]",
        R"({"switchList": [], "variableList": []})",
        R"({"switchList": {}, "variableList": [], "objectList": []})",
        R"({"switchList": [{"id": 2}], "variableList": [], "objectList": []})",
        R"({"switchList": [{"id": 2, "value": 1}], "variableList": [], "objectList": []})",
        R"({"switchList": [], "variableList": [{"id": "5", "value": 1}], "objectList": []})",
        R"({"switchList": [], "variableList": [{"id": 5, "value": "1"}], "objectList": []})",
        R"({"switchList": [], "variableList": [], "objectList": [{"id": 1, "switchList": []}]})",
        R"({"switchList": [], "variableList": [{"id": 3, "value": 1}], "objectList": [{"id": 1, "switchList": [],
            "variableList": [{"id": 2}]}]})",
    };
    for (const char* save : invalid) {
        PlayData* play = PlayData::create(datatest::fixtureProject());
        EXPECT_FALSE(play->loadData(datatest::parse(save))) << save;
        // The last save sets variable 3 to 1 before its faulty object entry. The value must still
        // be 3, so the whole save has to be checked before the first entry is applied.
        EXPECT_DOUBLE_EQ(play->getCommonVariableData(3)->getValue(), 3.0) << save;
    }
}

TEST(PlayData, SavedIdsTheProjectLacksJoinWithoutADefinitionButUnknownKindsAreSkipped)
{
    PlayData* play = PlayData::create(datatest::fixtureProject());
    // Unknown ids do not make a save invalid. Switch 77 and variable 78 are taken in, object 55 is
    // skipped, and the entries around them load normally.
    ASSERT_TRUE(play->loadData(datatest::parse(R"({"switchList": [{"id": 77, "value": true}],
        "variableList": [{"id": 78, "value": 1}, {"id": 1, "value": 6}],
        "objectList": [{"id": 55, "switchList": [], "variableList": []},
                       {"id": 2, "switchList": [{"id": 99, "value": true}], "variableList": [{"id": 2, "value": 0}]}]})")));
    PlaySwitchData* loneSwitch = play->getCommonSwitchData(77);
    ASSERT_NE(loneSwitch, nullptr);
    EXPECT_TRUE(loneSwitch->getValue());
    // An entry that came from a save alone has no definition, so code that asks for its name must
    // be ready for null.
    EXPECT_EQ(loneSwitch->getSwitchData(), nullptr);
    PlayVariableData* loneVariable = play->getCommonVariableData(78);
    ASSERT_NE(loneVariable, nullptr);
    EXPECT_DOUBLE_EQ(loneVariable->getValue(), 1.0);
    EXPECT_EQ(loneVariable->getVariableData(), nullptr);
    EXPECT_DOUBLE_EQ(play->getCommonVariableData(1)->getValue(), 6.0);
    EXPECT_EQ(play->getObjectData(55), nullptr);
    ASSERT_NE(play->getObjectData(2)->getSwitchData(99), nullptr) << "an object kind keeps its saved form";
    EXPECT_EQ(play->getObjectData(2)->getSwitchData(99)->getSwitchData(), nullptr) << "plain, without a definition";
    // The HP is variable 2, which the save sets to 0; a saved 0 counts as a value and is not
    // replaced by the object's HP.
    EXPECT_DOUBLE_EQ(play->getObjectData(2)->getHp(), 0.0);
}

// A source with fixed answers, from which a takeover record can be made without a running scene.
// Tests change whether it is placed and which play state it returns; it does not own that state.
class PlacedObject : public vexa::TakeoverSource {
public:
    bool placed = true;
    PlayObjectData* state = nullptr;
    bool hasScenePart() const override { return placed; }
    int getSceneId() const override { return 1; }
    int getSceneLayerId() const override { return 2; }
    unsigned int getScenePartsId() const override { return 9; }
    int getObjectId() const override { return 1; }
    cocos2d::Vec2 getPosition() const override { return cocos2d::Vec2(64, 32); }
    int getDirectionNo() const override { return -1; }
    int getActionNo() const override { return 3; }
    int getDispDirection() const override { return 90; }
    PlayObjectData* getPlayObjectData() const override { return state; }
};

TEST(ObjectTakeoverStatesData, RecordsAPlacedObjectOnly)
{
    PlacedObject object;
    object.state = PlayData::create(datatest::fixtureProject())->getObjectData(1);
    vexa::ObjectTakeoverStatesData* record = vexa::ObjectTakeoverStatesData::create(&object);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->getSceneLayerId(), 2);
    EXPECT_EQ(record->getScenePartsId(), 9u);
    // A direction of -1 is passed on unchanged.
    EXPECT_EQ(record->getDirectionNo(), -1);
    EXPECT_FLOAT_EQ(record->getPosition().x, 64.0f);
    EXPECT_EQ(record->getPlayObjectData(), object.state);
    object.placed = false;
    // Without a scene part there is nothing to record, so create returns null and callers must
    // check.
    EXPECT_EQ(vexa::ObjectTakeoverStatesData::create(&object), nullptr);

    // Made from a play state alone, the record has no placement to copy. Its unsigned part id
    // holds 4294967295, which is -1 converted to 32 bits, so comparing it as a signed -1 in a
    // wider type would fail.
    vexa::ObjectTakeoverStatesData* restored = vexa::ObjectTakeoverStatesData::create(object.state);
    EXPECT_EQ(restored->getScenePartsId(), 4294967295u);
    EXPECT_EQ(restored->getActionNo(), -1);
    EXPECT_EQ(restored->getPlayObjectData(), object.state);
}

} // namespace
