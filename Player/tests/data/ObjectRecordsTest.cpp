// Object definitions: the action program, condition groups and the setting records.
#include "DataTestSupport.h"

#include "base/CCAutoreleasePool.h"

#include "data/ObjectActionData.h"
#include "data/ObjectActionInfoList.h"
#include "data/ObjectAdditionalDisplayData.h"
#include "data/ObjectCommonActionSettingData.h"
#include "data/ObjectDamagedSettingData.h"
#include "data/ObjectData.h"
#include "data/ObjectDisappearSettingData.h"
#include "data/ObjectInputConditionData.h"
#include "data/ObjectInvincibleSettingData.h"
#include "data/ObjectMoveDispDirectionSettingData.h"
#include "data/ObjectPhysicsSettingData.h"
#include "data/ObjectReappearData.h"
#include "data/ObjectViewportLightSettingData.h"
#include "data/PhysicsPartData.h"
#include "data/ProjectData.h"
#include "data/VariableData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexa::data;

namespace {

// The project is read on the first call and shared by the tests of this file. The retain keeps it
// alive beyond the autorelease pool, which one test below clears; without it, later calls would
// return a freed object. Because it is shared, a test that changes the hero must put it back.
ObjectData* hero()
{
    static ProjectData* project = [] {
        ProjectData* read = ProjectData::create(datatest::fixtureJson(), datatest::fixtureFolder());
        read->retain();
        return read;
    }();
    return project->getObjectData(1);
}

// Turns an array of groups into its sizes, so that a grouping can be compared as a plain vector.
// The casts are unchecked: the argument must not be null and its elements must be arrays.
std::vector<int> groupSizes(const cocos2d::__Array* groups)
{
    std::vector<int> sizes;
    for (int i = 0; i < static_cast<int>(groups->count()); ++i)
        sizes.push_back(static_cast<int>(static_cast<cocos2d::__Array*>(groups->getObjectAtIndex(i))->count()));
    return sizes;
}

TEST(ObjectData, ReadsOlderMemberNamesAndFixedValues)
{
    ObjectData* object = hero();
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->isTypePlayer());
    EXPECT_EQ(object->getMinAttack(), 3);
    EXPECT_EQ(object->getWinkInterval300(), 30);
    EXPECT_FALSE(object->getHitTileGroup());
    EXPECT_EQ(object->getFillAfterimageA(), 255);
    EXPECT_EQ(object->getUseAnimationAfterimage(), 1);
    EXPECT_TRUE(object->getTakeoverStatesAtSceneEnd());
    EXPECT_EQ(object->getDispPriority(), 0);
    EXPECT_EQ(object->getAdditionalDisplayList()->count(), 1u);
}

TEST(ObjectData, ActionsAndTheLinksBetweenThem)
{
    ObjectData* object = hero();
    ObjectActionData* stand = object->getActionData(1);
    ASSERT_NE(stand, nullptr);
    // Expected numbers such as this one belong to the fixture project on disk, so editing that
    // project can break tests here without any change to the code.
    EXPECT_EQ(stand->getAnimMotionId(), 3);
    EXPECT_EQ(object->getActionData(2)->getAnimMotionId(), 2);
    EXPECT_FLOAT_EQ(stand->getX(), 1.5f);
    EXPECT_EQ(stand->getA(), 0);
    EXPECT_EQ(stand->getTurnSpeed(), 100.0) << "an action of an older file turns at full speed";
    // The hero's first action has no turn speed in its file and reads as 100; this record shows
    // that a value that is present is kept as it is.
    ObjectActionData* slow = ObjectActionData::create(datatest::parse(R"({"id": 3, "turnSpeed": 40})"));
    ASSERT_NE(slow, nullptr);
    EXPECT_EQ(slow->getTurnSpeed(), 40.0);
    // Every command kind of the fixture but the two that name no class.
    EXPECT_EQ(stand->getObjCommandList()->count(), 50u);
    // A command whose kind names no class leaves a gap. Id 15 finds nothing, while later commands
    // keep their own ids, so 51 is still reachable although the list counts 50.
    EXPECT_EQ(stand->getObjectCommandData(15), nullptr);
    EXPECT_EQ(stand->getObjectCommandData(51)->getCommandType(), 1205);

    EXPECT_EQ(object->getActionLinkList()->count(), 2u); // the link into a group box is left out
    ObjectActionLinkData* first = object->getActionLinkData(1);
    EXPECT_EQ(first->getPrevActionId(), 1);
    EXPECT_EQ(first->getNextActionId(), 2);
    // An action pair has the indexes 0 and 1; asking beyond them gives -1.
    EXPECT_EQ(first->getActionIdPair(2), -1);
    EXPECT_EQ(object->getActionLinkData(2)->getPrevActionId(), 2);
    EXPECT_EQ(first->getCoordList()->count(), 2);
    EXPECT_EQ(first->getLinkConditionList()->count(), 27u); // type 26 names no condition
    EXPECT_EQ(object->getActionGroupData(1)->getActionIdList()->count(), 2);
}

TEST(ObjectActionLinkData, ConditionsFormAlternativesOfAndGroups)
{
    // An entry whose condAnd is false is the last of its group. For true, true, false, true, the
    // third entry closes a group of 3 and the fourth starts a group of 1, which is kept although
    // nothing closes it. A false at the very end does not open an empty group, so false, false
    // gives 1 and 1.
    const struct {
        const char* condAnds;
        std::vector<int> sizes;
    } cases[] = {
        { "true, true, false, true", { 3, 1 } },
        { "true, true, true", { 3 } },
        { "false, false", { 1, 1 } },
        { "true, false, true", { 2, 1 } },
        { "", {} },
    };
    for (const auto& c : cases) {
        std::string list;
        std::string flags = c.condAnds;
        int id = 1;
        // Walks the comma-separated flags and numbers the conditions from 1. Setting at to npos
        // after the last flag ends the loop. The blank behind a comma stays in the flag, which
        // JSON permits.
        for (size_t at = 0; !flags.empty() && at != std::string::npos; ++id) {
            const size_t comma = flags.find(',', at);
            const std::string flag = flags.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            // All seven members are written because an input condition lacking one is not made,
            // and the group sizes would then come out smaller.
            list += std::string(list.empty() ? "" : ",") + R"({"id": )" + std::to_string(id) +
                R"(, "operationKeyId": 1, "triggerType": 0, "condAnd": )" + flag +
                R"(, "directionBit": 0, "directionInputType": 0, "useKey": true})";
            at = comma == std::string::npos ? comma : comma + 1;
        }
        ObjectActionLinkData* link = ObjectActionLinkData::create(
            datatest::parse(R"({"id": 1, "actionIdPair": [1, 2], "inputConditionList": [)" + list + "]}"));
        EXPECT_EQ(groupSizes(link->getInputConditionGroupList()), c.sizes) << c.condAnds;
        // The JSON has no link conditions, yet their group list must still exist.
        ASSERT_NE(link->getLinkConditionGroupList(), nullptr);
    }
    // The fixture's link conditions: AND, AND, OR ends a group; the second group ends at condition 8.
    std::vector<int> sizes = groupSizes(hero()->getActionLinkData(1)->getLinkConditionGroupList());
    // Indexing a vector beyond its end is undefined, so the size is asserted first. The two sizes
    // then cover conditions 1 to 3 and 4 to 8.
    ASSERT_GE(sizes.size(), 2u);
    EXPECT_EQ(sizes[0], 3);
    EXPECT_EQ(sizes[1], 5);
}

TEST(ObjectInputConditionData, EveryMemberIsRequired)
{
    const char* const members[] = {
        "id", "operationKeyId", "triggerType", "condAnd", "directionBit", "directionInputType", "useKey",
    };
    for (const char* missing : members) {
        // The document is parsed anew on each pass because RemoveMember changes it, and members
        // removed on earlier passes must not stay missing.
        rapidjson::Document json = datatest::parse(R"({"id": 1, "operationKeyId": 2, "triggerType": 0, "condAnd": true,
            "directionBit": 16, "directionInputType": 1, "useKey": false})");
        // The complete record is accepted first, so the null afterwards can be put down to the one
        // member removed.
        EXPECT_NE(ObjectInputConditionData::create(json), nullptr);
        json.RemoveMember(missing);
        EXPECT_EQ(ObjectInputConditionData::create(json), nullptr) << missing;
    }
}

TEST(ObjectData, PhysicsPartsAreKeyedByPriorityTheLaterOfEqualOnesReplacingTheEarlier)
{
    // Part 1 (priority 1), then a folder holding part 2 (priority 0) and part 3 (priority 1).
    cocos2d::__Dictionary* parts = hero()->getPhysicsPartList();
    // Three parts end up under two keys: part 1 is stored at 1, part 2 at 0, and part 3 then takes
    // key 1 from part 1.
    ASSERT_EQ(parts->count(), 2u);
    auto* first = dynamic_cast<PhysicsPartData*>(parts->objectForKey(0));
    auto* second = dynamic_cast<PhysicsPartData*>(parts->objectForKey(1));
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->getId(), 2) << "found inside the folder";
    EXPECT_EQ(second->getId(), 3) << "the later part of priority 1";
    // The array gives the same records, not copies, with priority 0 before priority 1.
    cocos2d::__Array* ordered = hero()->getPhysicsPartArray();
    ASSERT_EQ(ordered->count(), 2);
    EXPECT_EQ(ordered->getObjectAtIndex(0), first);
    EXPECT_EQ(ordered->getObjectAtIndex(1), second);
}

TEST(ObjectData, SettingRecords)
{
    ObjectData* object = hero();
    ObjectDisappearSettingData* disappear = object->getDisappearSetting();
    ASSERT_NE(disappear, nullptr);
    EXPECT_EQ(disappear->getCameraRangeAdjust(), 8);
    EXPECT_EQ(disappear->getObjCommandList()->count(), 1u);
    // The fixture's setting lists action 2; its neighbours 1 and 3 must not be found.
    EXPECT_TRUE(object->getMoveDispDirectionSetting()->checkExistsActionInfo(2));
    EXPECT_FALSE(object->getMoveDispDirectionSetting()->checkExistsActionInfo(1));
    EXPECT_FALSE(object->getMoveDispDirectionSetting()->checkExistsActionInfo(3));
    EXPECT_EQ(object->getPhysicsSetting()->getNonCollisionGroup()->count(), 2);

    auto* light = dynamic_cast<ObjectViewportLightSettingData*>(object->getViewportLightSettingList()->objectForKey(1));
    EXPECT_FALSE(light->getIntensityFlag());
    EXPECT_EQ(light->getIntensityOffset(), 0);
    EXPECT_FALSE(light->getDefocusSideFlag());
    EXPECT_EQ(light->getDefocusSide(), 0);

    auto* star = dynamic_cast<ObjectInvincibleSettingData*>(object->getInvincibleSettingList()->objectForKey(1));
    EXPECT_NE(star->getFilterEffect(), nullptr);
    auto* hurt = dynamic_cast<ObjectDamagedSettingData*>(object->getDamagedSettingList()->objectForKey(1));
    auto* graze = dynamic_cast<ObjectDamagedSettingData*>(object->getDamagedSettingList()->objectForKey(2));
    EXPECT_EQ(hurt->getFilterEffect()->getFillA(), 128);
    EXPECT_STREQ(hurt->getDamagedScript(), "damage * 2");
    // A damage setting without a filter effect returns null here, so users of the record have to
    // check.
    EXPECT_EQ(graze->getFilterEffect(), nullptr);
    auto* gauge = dynamic_cast<ObjectAdditionalDisplayData*>(object->getAdditionalDisplayList()->objectForKey(1));
    EXPECT_EQ(gauge->getParamGaugeColorR(), 44);
}

TEST(ObjectData, CommonActionsAreFoundOnlyWhileInUse)
{
    ObjectData* object = hero();
    ASSERT_NE(object->getActionData(7), nullptr);
    EXPECT_STREQ(object->getActionData(7)->getName(), "Common hurt");
    EXPECT_TRUE(object->getCommonActionGroup()->getCollapsed());
    // Action 7 belongs to the common actions. Clearing this flag hides it from the lookup without
    // removing it, so setting the flag again is enough to bring it back.
    object->setCommonActionSettingFlag(false);
    EXPECT_EQ(object->getActionData(7), nullptr);
    // The hero is shared, so the flag is restored for the tests that run afterwards.
    object->setCommonActionSettingFlag(true);
}

TEST(ObjectData, MissingSettingsAndFolders)
{
    ObjectData* bare = ObjectData::create(datatest::parse(R"({"id": 5, "disappearSetting": {"decrement": 1}})"));
    // The setting is an object but holds just one member, and such an incomplete record is not
    // made.
    EXPECT_EQ(bare->getDisappearSetting(), nullptr);
    EXPECT_EQ(bare->getAdditionalDisplayList(), nullptr) << "an absent additional display list is none";
    // An absent physics setting is replaced by a record with physics switched off, whereas the
    // absent display list above stays null.
    ASSERT_NE(bare->getPhysicsSetting(), nullptr);
    EXPECT_FALSE(bare->getPhysicsSetting()->getPhysicsAffected());
    EXPECT_EQ(bare->getMinAttack(), 0);
    EXPECT_EQ(bare->getWinkInterval300(), 0);
    // The older names initialAttack and winkDuration300 stand beside the newer ones. The newer
    // win: 4 over 9 and 6 over 3.
    ObjectData* both = ObjectData::create(datatest::parse(R"({"minAttack": 4, "initialAttack": 9,
        "winkInterval300": 6, "winkDuration300": 3})"));
    EXPECT_EQ(both->getMinAttack(), 4);
    EXPECT_EQ(both->getWinkInterval300(), 6);

    // A folder takes no actions even when its JSON lists some. The count of children covers direct
    // entries, so the record with id 3 inside the inner folder is not included.
    ObjectData* folder = ObjectData::create(datatest::parse(R"({"id": 60, "folder": true, "actionList": [{"id": 1}],
        "children": [{"id": 2, "folder": true, "children": [{"id": 3}]}]})"));
    EXPECT_EQ(folder->getActionList(), nullptr);
    EXPECT_EQ(folder->getChildren()->count(), 1u);
}

TEST(ObjectData, ListsReadEmptyAreEachRecordsOwnWhenAskedFor)
{
    // Empty and absent lists are made only when asked for: each record still gets a list of
    // its own, the same one every time, which takes entries like any other.
    ObjectData* first = ObjectData::create(datatest::parse(R"({"id": 1, "switchList": []})"));
    ObjectData* second = ObjectData::create(datatest::parse(R"({"id": 2})"));
    // The records come from create without an owner. Clearing the pool further down would free
    // them if the test did not hold its own references.
    first->retain();
    second->retain();
    cocos2d::__Dictionary* switches = first->getSwitchList();
    ASSERT_NE(switches, nullptr);
    // One record was given an empty list and the other none, and both must answer alike. The
    // pointer comparisons that follow rule out a new list per call and one list shared between
    // records.
    EXPECT_EQ(switches->count(), 0u);
    EXPECT_EQ(first->getSwitchList(), switches);
    ASSERT_NE(second->getSwitchList(), nullptr);
    EXPECT_NE(second->getSwitchList(), switches);
    switches->setObject(cocos2d::__Integer::create(3), 3);
    // Clearing the pool drops whatever is held by it alone. The list and its entry survive only if
    // the record retained the list when it was made; otherwise the next line would read freed
    // memory.
    cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    EXPECT_EQ(first->getSwitchList()->count(), 1u) << "the list made on asking stays with its record";
    EXPECT_EQ(second->getSwitchList()->count(), 0u);
    // These match the retains above. The pool has already given up its references, so no record
    // may be used after this.
    first->release();
    second->release();

    ObjectActionLinkData* link = ObjectActionLinkData::create(datatest::parse(R"({"id": 1, "actionIdPair": [1, 2]})"));
    ASSERT_NE(link->getLinkConditionList(), nullptr);
    ASSERT_NE(link->getCoordList(), nullptr);
    // Groups of a list that was absent are an empty array, not null, so callers can loop over them
    // without a check.
    EXPECT_EQ(link->getLinkConditionGroupList()->count(), 0);
    EXPECT_EQ(link->getInputConditionGroupList()->count(), 0);
}

TEST(ObjectData, VariablesInTreeOrder)
{
    // Folder 10 is descended into but not listed itself, and its contents come at the folder's
    // place, so 2 and 3 stand before 4.
    ObjectData* object = ObjectData::create(datatest::parse(R"({"id": 1, "variableList": [
        {"id": 10, "folder": true, "children": [{"id": 2}, {"id": 3}]}, {"id": 4}]})"));
    cocos2d::__Array* variables = object->getVariableArray();
    std::vector<unsigned> ids;
    for (int i = 0; i < static_cast<int>(variables->count()); ++i)
        ids.push_back(static_cast<VariableData*>(variables->getObjectAtIndex(i))->getId());
    EXPECT_EQ(ids, (std::vector<unsigned>{ 2, 3, 4 }));
    // An object with no switch list at all still gives an empty array.
    EXPECT_EQ(ObjectData::create(datatest::parse("{}"))->getSwitchArray()->count(), 0);
}

TEST(ObjectReappearData, StartsAtItsDefaults)
{
    ObjectReappearData* note = ObjectReappearData::create();
    // The ids start at -1 as a mark for not set, but the scene layer starts at 0, so a layer id
    // cannot be tested the same way.
    EXPECT_EQ(note->getSceneId(), -1);
    EXPECT_EQ(note->getObjectId(), -1);
    EXPECT_EQ(note->getInitialActionId(), -1);
    EXPECT_EQ(note->getSceneLayerId(), 0);
    EXPECT_FLOAT_EQ(note->getInitialScale().x, 1.0f);
    EXPECT_FALSE(note->getReappearFlag());
}

} // namespace
