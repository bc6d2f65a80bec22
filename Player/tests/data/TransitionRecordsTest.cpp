// The screen flow, portals, switch and variable conditions, input mapping and settings records.
#include "DataTestSupport.h"

#include "data/AreaSettingData.h"
#include "data/BaseSceneChangeEffectData.h"
#include "data/DataEnvironment.h"
#include "data/GameInformationData.h"
#include "data/InputMappingData.h"
#include "data/KeyCodeTable.h"
#include "data/MoveSettingData.h"
#include "data/PlayerCharacterData.h"
#include "data/SoundSettingData.h"
#include "data/SwitchVariableAssignData.h"
#include "data/SwitchVariableConditionData.h"
#include "data/TransitionFlowData.h"
#include "data/TransitionPortalData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace vexa::data;

namespace {

// Checks which members the flow, portal, condition, input and settings records insist on and what
// they fall back to. A null from create() means that the record was refused. fixtureMember()
// returns a reference into the fixture's JSON, and the name must exist there, since rapidjson
// asserts on an unknown member. Tests that need a damaged record copy part of that JSON into a
// Document of their own, change the copy and read it again, so the fixture stays intact for the
// others. The key table is tested alone first and then through the input mapping, where the same
// converted numbers return.
const rapidjson::Value& fixtureMember(const char* name)
{
    return datatest::fixtureJson()[name];
}

TEST(TransitionFlowData, LinksBetweenScreensOnly)
{
    TransitionFlowData* flow = TransitionFlowData::create(fixtureMember("transitionFlow"));
    ASSERT_EQ(flow->getFlowLinkList()->count(), 2);
    FlowLinkData* first = flow->getFlowLinkData(1);
    EXPECT_EQ(first->getPrevScreenId(), 1); // "typeIdPair" wins over "screenIdPair"
    EXPECT_EQ(first->getNextScreenId(), 2);
    // Link 2 is left out as a whole, and link 3 keeps its own id: ids are not positions in the
    // list.
    EXPECT_EQ(flow->getFlowLinkData(2), nullptr);
    EXPECT_EQ(flow->getFlowLinkData(3)->getNextScreenId(), 3);
    EXPECT_STREQ(first->getMemo(), "link 1");
    EXPECT_EQ(first->getInputConditionGroupList()->count(), 1);
    EXPECT_EQ(first->getPostMoveObjectActionList()->count(), 1);
    EXPECT_EQ(flow->getFlowScreenData(1)->getSceneMenuId(), FlowScreenData::SCENE_MENU_ID_START);
    EXPECT_FALSE(flow->getFlowScreenData(3)->getScene());
}

TEST(FlowLinkData, EveryMemberIsRequired)
{
    // This link has to name its screens by "screenIdPair" alone. A "typeIdPair" would take
    // precedence, and the link would still be made when the last member in the list is removed.
    const rapidjson::Value& complete = fixtureMember("transitionFlow")["flowLinkList"][2];
    const char* const members[] = { "memo", "id", "preMoveEffect", "postMoveChangeSwitchVariable", "inputConditionList",
        "timeElapsed300", "screenIdPair" };
    for (const char* missing : members) {
        // A fresh deep copy in each round means that exactly one member is missing at a time.
        rapidjson::Document link;
        link.CopyFrom(complete, link.GetAllocator());
        // The untouched copy has to be readable first; only then does the null below prove that
        // the removed member was the cause.
        ASSERT_NE(FlowLinkData::create(link), nullptr);
        link.RemoveMember(missing);
        EXPECT_EQ(FlowLinkData::create(link), nullptr) << missing;
    }
    rapidjson::Document withoutLists;
    withoutLists.CopyFrom(complete, withoutLists.GetAllocator());
    // The two lists are the exception to the rule above: without them the link is made, and its
    // action list is empty.
    withoutLists.RemoveMember("postMoveSwitchVariableAssignList");
    withoutLists.RemoveMember("postMoveObjectActionList");
    FlowLinkData* link = FlowLinkData::create(withoutLists);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->getPostMoveObjectActionList()->count(), 0);
}

TEST(TransitionPortalData, PortalsFoldersAndTheirMoveSettings)
{
    const rapidjson::Value& portals = fixtureMember("transitionPortalList");
    TransitionPortalData* door = TransitionPortalData::create(portals[0]);
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->getAreaSettingList()->count(), 2);
    EXPECT_TRUE(static_cast<cocos2d::__Bool*>(door->getMovableList()->getObjectAtIndex(0))->getValue());
    EXPECT_FALSE(static_cast<cocos2d::__Bool*>(door->getMovableList()->getObjectAtIndex(1))->getValue());
    auto* move = static_cast<MoveSettingData*>(door->getMoveSettingList()->getObjectAtIndex(0));
    EXPECT_EQ(move->getPreMoveOperationKeyId(), 26);
    EXPECT_EQ(move->getPreMoveSwitchVariableConditionList()->count(), 1);
    EXPECT_TRUE(door->hasAreaOn(2, 1));

    TransitionPortalData* folder = TransitionPortalData::create(portals[1]);
    EXPECT_TRUE(folder->getFolder());
    EXPECT_EQ(folder->getChildren()->count(), 1);
    // A folder has children but no area list at all, so getFolder() has to be asked before the
    // areas are walked.
    EXPECT_EQ(folder->getAreaSettingList(), nullptr);

    rapidjson::Document noMovable;
    noMovable.CopyFrom(portals[0], noMovable.GetAllocator());
    noMovable.RemoveMember("movableList");
    // The movable list is required: without it the whole portal is refused, not just its flags.
    EXPECT_EQ(TransitionPortalData::create(noMovable), nullptr);

    rapidjson::Document moveWithoutLists;
    moveWithoutLists.CopyFrom(portals[0]["moveSettingList"][0], moveWithoutLists.GetAllocator());
    moveWithoutLists.RemoveMember("preMoveSwitchVariableConditionList");
    // A missing condition list reads as empty, so this copy is still valid and can be used for the
    // next removal.
    EXPECT_EQ(MoveSettingData::create(moveWithoutLists)->getPreMoveSwitchVariableConditionList()->count(), 0);
    moveWithoutLists.RemoveMember("preMoveKeyInput");
    // Without "preMoveKeyInput" there is no move setting, even though the list removed before was
    // optional.
    EXPECT_EQ(MoveSettingData::create(moveWithoutLists), nullptr);
}

// An older project holds fractions in a portal area's place and size: they are truncated toward
// zero, as the editor reads them; a value past the int range or of another kind fails the area.
TEST(AreaSettingData, APlaceOrSizeInFractionsIsTruncated)
{
    // The place text comes first in the object and must not end in a comma, as one is added after
    // it. The JSON document ends with the call, so the record has to keep its own values.
    const auto area = [](const std::string& place) {
        rapidjson::Document json;
        json.Parse(("{" + place + R"(, "sceneId": 2, "layerIndex": 0, "keepHorzPosition": false,
            "keepVertPosition": false, "rePortalDirectionBit": 0})").c_str());
        return AreaSettingData::create(json);
    };
    // Cutting toward zero turns 40.6 into 40, 64.9 into 64 and -3.7 into -3, where rounding down
    // would give -4. A negative height is accepted.
    AreaSettingData* older = area(R"("x": 40.6, "y": 0.2, "width": 64.9, "height": -3.7)");
    ASSERT_NE(older, nullptr);
    EXPECT_EQ(older->getX(), 40);
    EXPECT_EQ(older->getY(), 0);
    EXPECT_EQ(older->getWidth(), 64);
    EXPECT_EQ(older->getHeight(), -3);
    // A value out of range, a string and a missing member all refuse the area. This is stricter
    // than a loop's rotation, which falls back to 0.
    EXPECT_EQ(area(R"("x": 1e12, "y": 0, "width": 64, "height": 64)"), nullptr);
    EXPECT_EQ(area(R"("x": "40", "y": 0, "width": 64, "height": 64)"), nullptr);
    EXPECT_EQ(area(R"("y": 0, "width": 64, "height": 64)"), nullptr);
}

TEST(SwitchVariableRecords, RequiredMembers)
{
    rapidjson::Document condition;
    // The condition is copied from a valid one in the fixture, so the numbers set below are the
    // only differences.
    condition.CopyFrom(fixtureMember("transitionPortalList")[0]["moveSettingList"][0]["preMoveSwitchVariableConditionList"][0],
        condition.GetAllocator());
    // A compared value written as a whole number is read as the double 3.0.
    condition["comparedValue"].SetInt(3);
    condition["compareOperator"].SetInt(5);
    condition["compareValueType"].SetInt(2);
    condition["switchValue"].SetInt(7);
    SwitchVariableConditionData* read = SwitchVariableConditionData::create(condition);
    ASSERT_NE(read, nullptr);
    EXPECT_DOUBLE_EQ(read->getComparedValue(), 3.0);
    EXPECT_EQ(read->getCompareOperator(), SwitchVariableConditionData::NotEqual);
    EXPECT_EQ(read->getCompareValueType(), SwitchVariableConditionData::CompareWithNaN);
    EXPECT_EQ(read->getSwitchValue(), 7) << "a number no switch value names is kept";
    condition.RemoveMember("variableQualifierId");
    // The same copy was read above with its odd switch value, so it is the missing qualifier that
    // refuses it here.
    EXPECT_EQ(SwitchVariableConditionData::create(condition), nullptr);

    rapidjson::Document assign;
    assign.CopyFrom(fixtureMember("transitionFlow")["flowLinkList"][0]["postMoveSwitchVariableAssignList"][0],
        assign.GetAllocator());
    ASSERT_NE(SwitchVariableAssignData::create(assign), nullptr);
    assign.RemoveMember("assignScript");
    EXPECT_EQ(SwitchVariableAssignData::create(assign), nullptr) << "an assignment needs its script";
}

TEST(KeyCodes, EditorKeysBecomeRuntimeKeys)
{
    // Inputs from 32 up are key codes shifted by 32: the code is looked up without the shift,
    // which is then added again, so A goes from 32 + 0x41 to 32 + 93. Lower inputs are fixed and
    // stay, as 31, the last of them, shows. Escape and Back both become 6, so the way back from a
    // runtime key is not unique.
    const struct {
        int editorInput;
        int runtimeInput;
    } cases[] = {
        { 32 + 0x01000000, 32 + 6 },   // Escape
        { 32 + 0x01000061, 32 + 6 },   // Back
        { 32 + 0x41, 32 + 93 },        // A: always the capital letter
        { 32 + 0x5a, 32 + 118 },       // Z
        { 32 + 0x35, 32 + 40 },        // 5: the keypad key
        { 32 + 0x30, 32 + 76 },        // 0
        { 32 + 0x2b, 32 + 31 },        // +: the keypad key
        { 32 + 0x01000020, 32 + 12 },  // Shift: the left one
        { 32 + 0x01000010, 32 + 21 },  // Home: the main block
        { 32 + 0x01000005, 32 + 35 },  // Enter: the keypad Enter
        { 32 + 0x01000092, 32 + 158 }, // Search
        { 32 + 0x01000030, 32 + 47 },  // F1
        { 32 + 0x20, 32 + 59 },        // Space
        { 5, 5 },                      // fixed inputs stay
        { 32 + 0x7fff, 32 + 0x7fff },  // unknown keys stay
        { 31, 31 },
    };
    for (const auto& c : cases)
        EXPECT_EQ(keyCodes::runtimeInput(c.editorInput), c.runtimeInput) << std::hex << c.editorInput;
}

// Stands in for the application's environment, with Japanese as the main language and a single
// translated word, so that a test can tell translated names from untouched ones.
class Japanese : public DataEnvironment {
public:
    const char* mainLanguage() const override { return "ja_JP"; }
    // Returns either a literal or the caller's own pointer. The temporary string serves only for
    // the comparison, so nothing returned depends on it.
    const char* translate(const char* text) const override { return std::string(text) == "OK" ? "決定" : text; }
};

TEST(InputMappingData, BuiltInKeysThenTheProjectsKeys)
{
    const Japanese japanese;
    // Has to be installed before create(), where the names are translated. It is taken out right
    // after, because the object is local to this test and later tests must not meet it.
    DataEnvironment::install(&japanese);
    InputMappingData* mapping = InputMappingData::create(fixtureMember("inputMapping"));
    DataEnvironment::install(nullptr);
    // 22 keys are built in, as the empty mapping below shows, and the project adds one.
    EXPECT_EQ(mapping->getOperationKeyCount(), 23);
    EXPECT_STREQ(mapping->getOperationKey(1)->getName(), "Jump");
    // The name is still the translated one although the environment is gone by now, so it was
    // fixed when the mapping was made. Key 27 has no translation and keeps its text.
    EXPECT_STREQ(mapping->getOperationKey(26)->getName(), "決定");
    EXPECT_STREQ(mapping->getOperationKey(27)->getName(), "CANCEL");
    // Ids have gaps: 21 is unused while 27 exists, so a loop from 1 to the count would miss keys.
    EXPECT_EQ(mapping->getOperationKey(21), nullptr);
    // 32 + 93 is the runtime code for A, so the mapping converts keys as it reads them. The fixed
    // input 5 on the next line is left alone.
    EXPECT_EQ(mapping->getInputMapping(1)->getPcInput(), 32 + 93);
    EXPECT_EQ(mapping->getInputMapping(2)->getPcInput(), 5);

    InputMappingData* empty = InputMappingData::create(datatest::parse("{}"));
    EXPECT_EQ(empty->getOperationKeyCount(), 22);
    EXPECT_EQ(empty->getInputMappingCount(), 0);

    InputMapping* copy = InputMapping::create(mapping->getInputMapping(1));
    EXPECT_EQ(copy->getPcInput(), 32 + 93);
    // The cast selects the copying overload, as a bare nullptr would not say which is meant.
    // Copying null gives null.
    EXPECT_EQ(InputMapping::create(static_cast<const InputMapping*>(nullptr)), nullptr);
    OperationKey* key = OperationKey::create(mapping->getOperationKey(1));
    EXPECT_STREQ(key->getName(), "Jump");
    // The text is the same but the string object is not: a copied key has a name of its own.
    EXPECT_NE(key->getNameString(), mapping->getOperationKey(1)->getNameString());
}

TEST(SettingsRecords, GameInformationSoundAndPlayers)
{
    GameInformationData* info = GameInformationData::create(fixtureMember("gameInformation"));
    EXPECT_EQ(info->getMainLanguageId(), 0);
    EXPECT_STREQ(info->getLanguage(1), "en_US");
    // An index past the last language gives an empty string and not null, so the result can be
    // used as text directly.
    EXPECT_STREQ(info->getLanguage(2), "");
    GameInformationData* defaults = GameInformationData::create(datatest::parse(R"({"language": ["ja_JP"]})"));
    // Without a main language "en_US" is assumed, even if the project does not list it. The id is
    // the place in the list, hence -1 here and 0 for the fixture.
    EXPECT_STREQ(defaults->getMainLanguage(), "en_US");
    EXPECT_EQ(defaults->getMainLanguageId(), -1);
    EXPECT_STREQ(defaults->getTitle(), "");

    EXPECT_EQ(SoundSettingData::create(datatest::parse(R"({"bgmVolume": 80})"))->getSeVolume(), 0);

    PlayerCharacterData* players = PlayerCharacterData::create(datatest::parse("[[10, 11], [20]]"));
    std::vector<int> line;
    cocos2d::__Array* second = players->getPlayerCharacterLine(1);
    for (int i = 0; i < 4; ++i)
        line.push_back(static_cast<cocos2d::__Integer*>(second->getObjectAtIndex(i))->getValue());
    EXPECT_EQ(line, (std::vector<int>{ 11, -1, -1, -1 }));
    // There are four rows whatever the JSON holds: index 3 gives an empty list, while 4 is out of
    // range and gives null.
    EXPECT_EQ(players->getPlayerCharacterList(3)->count(), 0);
    EXPECT_EQ(players->getPlayerCharacterList(4), nullptr);
}

} // namespace
