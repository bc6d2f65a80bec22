// Project JSON with members of the wrong kind: no reader crashes, trips an assertion or gives a
// null text; wrong values read as the defaults, and list elements that are no records are left out.
#include "DataTestSupport.h"

#include "data/AnimationData.h"
#include "data/FontData.h"
#include "data/ObjectData.h"
#include "data/PlayData.h"
#include "data/ProjectData.h"
#include "data/SceneData.h"
#include "data/TilesetData.h"
#include "data/TransitionFlowData.h"

#include <gtest/gtest.h>

using namespace vexa::data;

namespace {

TEST(MalformedData, MembersOfTheWrongKindReadAsDefaults)
{
    // No value is converted to the kind the reader wants: the text "1" does not become id 1, the
    // number 1 does not become a true flag, and 12.5 is not cut to 12 but reads as 0.
    FontData* font = FontData::create(datatest::parse(R"({"id": "1", "name": 5, "folder": "yes",
        "imageFontFlag": 1, "fontSize": 12.5, "letterLayout": ["A"]})"));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->getId(), 0u);
    EXPECT_STREQ(font->getName(), "");
    EXPECT_FALSE(font->getFolder());
    EXPECT_FALSE(font->getImageFontFlag());
    EXPECT_EQ(font->getFontSize(), 0);
    EXPECT_STREQ(font->getLetterLayout(), "");

    // Lists and single records fail differently. A list of the wrong kind reads as an empty list,
    // while a setting of the wrong kind gives no record, so callers must check settings for null.
    ObjectData* object = ObjectData::create(datatest::parse(R"({"id": 1, "actionList": {"id": 1}, "actionLinkList": 3,
        "disappearSetting": [], "physicsSetting": "x", "variableList": [1, "two", null, {"id": 3}],
        "physicsPartList": [{"folder": true, "children": 5}], "commonActionSettingList": [{"id": 1, "objAction": 2}]})"));
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->getActionList()->count(), 0u);
    EXPECT_EQ(object->getActionLinkList()->count(), 0u);
    EXPECT_EQ(object->getDisappearSetting(), nullptr);
    // A physicsSetting of the wrong kind gives null, unlike an absent one, for which ObjectData
    // makes a record with its defaults.
    EXPECT_EQ(object->getPhysicsSetting(), nullptr);
    // Of the elements 1, "two", null and {"id": 3}, the last is the one that becomes a variable.
    EXPECT_EQ(object->getVariableList()->count(), 1u);
    // The part folder adds nothing itself, and its children value of 5 holds no parts to collect.
    EXPECT_EQ(object->getPhysicsPartList()->count(), 0u);
    // Id 1 appears in two places, an actionList that is no list and a common action whose
    // objAction is a number, and neither may yield an action.
    EXPECT_EQ(object->getActionData(1), nullptr);
}

TEST(MalformedData, RecordsThatAreNoObjectsAreNotMade)
{
    // All five are valid JSON, so it is the record readers that must turn them down, not the
    // parser.
    const char* const values[] = { "3", "\"text\"", "null", "[]", "true" };
    for (const char* value : values) {
        const auto json = datatest::parse(value);
        EXPECT_EQ(FontData::create(json), nullptr) << value;
        EXPECT_EQ(TilesetData::create(json), nullptr) << value;
        EXPECT_EQ(AnimationData::create(json), nullptr) << value;
        EXPECT_EQ(ObjectData::create(json), nullptr) << value;
        EXPECT_EQ(SceneData::create(json, cocos2d::Size::ZERO), nullptr) << value;
        EXPECT_EQ(TransitionFlowData::create(json), nullptr) << value;
        EXPECT_EQ(ProjectData::create(json, ""), nullptr) << value;
    }
}

TEST(MalformedData, AProjectOfWrongKindsStillReads)
{
    ProjectData* project = ProjectData::create(datatest::parse(R"({"gameIcon": 3, "tileWidth": "32",
        "playerCount": "two", "screenEffectValueList": {"a": 1}, "screenEffectFlagList": [1, true],
        "gameInformation": [], "soundSetting": 5, "inputMapping": "keys", "sceneList": {"id": 1},
        "fontList": [3, {"id": 2}], "textList": [{"id": 1, "text": ["x"]}], "objectList": [[]],
        "animationList": [{"id": 1, "type": 0, "motionList": [{"id": 1, "directionList": 2}]}],
        "animParticleImageList": ["x", 8.5, 3], "transitionFlow": {"flowLinkList": [1], "flowScreenList": 2},
        "transitionPortalList": [{"id": 1}], "playerCharacter": [5, [1, "a"]], "pluginList": [{"id": 1,
        "internalJson": {"deep": [1, {"x": null}]}}]})"), "");
    ASSERT_NE(project, nullptr);
    EXPECT_STREQ(project->getGameIcon(), "");
    EXPECT_EQ(project->getTileWidth(), 0);
    // The fallback is not 0 everywhere: a player count of "two" reads as 1.
    EXPECT_EQ(project->getPlayerCount(), 1);
    // The count stays 1 although the flag list has two elements.
    EXPECT_EQ(project->getScreenEffectCount(), 1);
    EXPECT_EQ(project->getGameInformation(), nullptr);
    EXPECT_EQ(project->getSoundSetting(), nullptr);
    EXPECT_EQ(project->getInputMapping(), nullptr);
    EXPECT_EQ(project->getSceneList()->count(), 0u);
    EXPECT_EQ(project->getFontList()->count(), 1u);
    // The text entry survives with an empty text, so the lookup by language still returns a
    // string.
    EXPECT_STREQ(project->getTextData(1)->getText("en_US"), "");
    EXPECT_EQ(project->getObjectList()->count(), 0u);
    // The damage stays where it is: the animation and its motion are kept, and the directions
    // alone become an empty list. The chained calls depend on that.
    EXPECT_EQ(project->getAnimationData(1)->getMotionData(1)->getDirectionList()->count(), 0u);
    // The list has 32 entries although the JSON offers three elements, of which one is a text and
    // one a fraction.
    EXPECT_EQ(project->getAnimParticleImageList()->count(), 32u);
    EXPECT_EQ(project->getTransitionFlow()->getFlowLinkList()->count(), 0);
    EXPECT_EQ(project->getTransitionPortalList()->count(), 0);
    // The count equals the number of elements in [1, "a"], so an element of the wrong kind still
    // takes its place here, whereas record lists leave such elements out.
    EXPECT_EQ(project->getPlayerCharacterData()->getPlayer2CharacterList()->count(), 2);
    // The plugin's object is handed on as compact JSON text, nested null included, and the
    // comparison is exact down to the missing blanks.
    EXPECT_STREQ(project->getPluginData(1)->getInternalJson(), R"({"deep":[1,{"x":null}]})");

    // A play state must be constructible from such a project too, with its built-in switches
    // present although the project supplies none.
    PlayData* play = PlayData::create(project);
    ASSERT_NE(play, nullptr);
    EXPECT_NE(play->getCommonSwitchData(PlayData::QuitTheGameId), nullptr);
}

} // namespace
