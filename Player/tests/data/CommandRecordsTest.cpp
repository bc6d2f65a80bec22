// Action command records: the factory, the two ways of reading, and the filter effect.
#include "DataTestSupport.h"

#include "data/FilterEffect.h"
#include "data/ObjectCommandCameraAreaChangeData.h"
#include "data/ObjectCommandCustomData.h"
#include "data/ObjectCommandData.h"
#include "data/ObjectCommandDisappearObjectRecoverData.h"
#include "data/ObjectCommandMenuShowData.h"
#include "data/ObjectCommandMessageShowData.h"
#include "data/ObjectCommandObjectCreateData.h"
#include "data/ObjectCommandObjectFilterEffectData.h"
#include "data/ObjectCommandObjectMoveData.h"
#include "data/ObjectCommandSceneEffectData.h"
#include "data/ObjectCommandSceneRotateFlipData.h"
#include "data/ObjectCommandSoundPlayData.h"
#include "data/ObjectCommandSoundStopData.h"
#include "data/ObjectCommandSwitchVariableChangeData.h"
#include "data/ObjectCommandSwitchVariableResetData.h"
#include "data/ObjectCommandTemplateMoveData.h"
#include "data/ObjectCommandTimerData.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

using namespace vexa::data;

namespace {

// Makes a record from JSON text. The parsed document is gone when this returns, so a record has to
// own the texts it keeps; the tests read them afterwards. The result is nullptr where the factory
// refuses the JSON.
ObjectCommandData* command(const std::string& json)
{
    return ObjectCommandData::create(datatest::parse(json));
}

TEST(ObjectCommandData, FactoryMakesARecordForEveryKindWithAClass)
{
    // These kinds lie inside the range 0 to 54 but get no record. A kind that gains a class must
    // be taken out of this set.
    const std::set<int> noClass = { 14, 15, 16, 22, 36, 37 };
    // The range runs past both ends of 0 to 54 and over the step at 1000: 55 to 999 give nullptr,
    // while 1000 and 1001 give records again.
    for (int kind = -2; kind <= 1001; ++kind) {
        ObjectCommandData* record = command(R"({"id": 3, "commandType": )" + std::to_string(kind) + "}");
        const bool expected = (kind >= 0 && kind <= 54 && !noClass.count(kind)) || kind >= 1000;
        ASSERT_EQ(record != nullptr, expected) << "kind " << kind;
        if (record) {
            EXPECT_EQ(record->getCommandType(), kind);
            EXPECT_EQ(record->getId(), 3u);
        }
    }
    // Kind 0 has a class of its own, so a kind given as text must not fall back to 0; that would
    // quietly make a record of the wrong sort.
    EXPECT_EQ(command(R"({"commandType": "25"})"), nullptr);
    EXPECT_EQ(ObjectCommandData::create(datatest::parse("[25]")), nullptr);
}

TEST(ObjectCommandData, PluginCommandKindNamesPluginAndIndex)
{
    // The kind carries two numbers: 1205 - 1000 = 205, which is plug-in 2 with 5 left over as the
    // command index.
    auto* custom = dynamic_cast<ObjectCommandCustomData*>(
        command(R"({"commandType": 1205, "custom": {"customId": 5, "valueJson": "{\"a\":1}"}})"));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->getPluginId(), 2);
    EXPECT_EQ(custom->getPluginCommandIndex(), 5);
    EXPECT_EQ(custom->getCustomId(), 5);
    // valueJson is JSON inside a JSON string. It is handed on as text, with its inner quotes
    // restored, and not parsed.
    EXPECT_STREQ(custom->getValueJson(), "{\"a\":1}");
    // Without a "custom" object the record is still made, with zeros and an empty text instead of
    // a null pointer.
    auto* bare = dynamic_cast<ObjectCommandCustomData*>(command(R"({"commandType": 1000})"));
    EXPECT_EQ(bare->getPluginId(), 0);
    EXPECT_EQ(bare->getCustomId(), 0);
    EXPECT_STREQ(bare->getValueJson(), "");
}

TEST(ObjectCommandData, KindNames)
{
    EXPECT_STREQ(ObjectCommandData::getCommandTypeName(0), "Template Move Settings");
    // Kind 6 gets a record from the factory and yet has no name, so an empty name does not mean
    // that the kind is unknown.
    EXPECT_STREQ(ObjectCommandData::getCommandTypeName(6), "");
    EXPECT_STREQ(ObjectCommandData::getCommandTypeName(54), "Move Towards Display Direction");
    EXPECT_STREQ(ObjectCommandData::getCommandTypeName(1000), "\xe3\x82\xab\xe3\x82\xb9\xe3\x82\xbf\xe3\x83\xa0");
    // Kinds outside the table give an empty string, not nullptr, and must not be used as an index.
    EXPECT_STREQ(ObjectCommandData::getCommandTypeName(55), "");
    EXPECT_STREQ(ObjectCommandData::getCommandTypeName(-1), "");
}

TEST(ObjectCommandData, BaseMembers)
{
    // The id is unsigned, so -1 becomes 4294967295. "ignored" holds the number 1, which is not a
    // JSON bool and therefore reads as false.
    ObjectCommandData* record = command(R"({"id": -1, "commandType": 10, "ignored": 1, "instanceConfigurable": true})");
    EXPECT_EQ(record->getId(), 4294967295u);
    EXPECT_FALSE(record->getIgnored());
    EXPECT_TRUE(record->getInstanceConfigurable());
    EXPECT_FALSE(command(R"({"commandType": 10})")->getInstanceConfigurable());
}

// The JSON reader reads a missing member as 0; a script object missing a property keeps the preset.
TEST(ObjectCommandRecords, JsonAndScriptDefaultsDiffer)
{
    auto* fromJson = dynamic_cast<ObjectCommandObjectMoveData*>(command(R"({"commandType": 4, "objectMove": {}})"));
    // create is overloaded, and the cast picks the version for script objects. A null one is
    // allowed and leaves every preset in place.
    ObjectCommandObjectMoveData* fromScript = ObjectCommandObjectMoveData::create(static_cast<const ScriptObject*>(nullptr));
    EXPECT_FALSE(fromJson->getDispWhileMoving());
    EXPECT_EQ(fromJson->getMoveDistance(), 0);
    EXPECT_TRUE(fromScript->getDispWhileMoving());
    EXPECT_EQ(fromScript->getMoveDistance(), 128);
    // A script object names no command type here, so the record class supplies its own; the id
    // stays 0.
    EXPECT_EQ(fromScript->getCommandType(), ObjectCommandData::ObjectMove);
    EXPECT_EQ(fromScript->getId(), 0u);
    EXPECT_FALSE(fromScript->getInstanceConfigurable());

    // An object without properties behaves like the null pointer above: each read reports that
    // nothing was found, and the presets stay.
    datatest::MapScriptObject empty;
    ObjectCommandTemplateMoveData* templateMove = ObjectCommandTemplateMoveData::create(&empty);
    EXPECT_EQ(templateMove->getMoveType(), 2);
    EXPECT_EQ(templateMove->getHorizontalMoveDuration300(), 3);
    EXPECT_EQ(templateMove->getRandomMoveStop300(), 3);

    datatest::MapScriptObject properties;
    // The map key has to match the name the record asks for letter by letter; a misspelt one would
    // leave the preset 3 unnoticed until the check.
    properties.ints["verticalMoveDuration300"] = 600;
    properties.bools["ignoreWall"] = true;
    templateMove = ObjectCommandTemplateMoveData::create(&properties);
    EXPECT_EQ(templateMove->getVerticalMoveDuration300(), 600);
    EXPECT_TRUE(templateMove->getIgnoreWall());
}

TEST(ObjectCommandRecords, OptionalMembersKeepTheirValues)
{
    // None of volume, duration300 and loop is given. Volume and duration keep 100 and 300 even
    // though this is the JSON reader, which reads most missing members as 0.
    auto* sound = dynamic_cast<ObjectCommandSoundPlayData*>(
        command(R"({"commandType": 25, "soundPlay": {"soundType": 1, "seId": 2, "voiceId": 3, "bgmId": 4}})"));
    EXPECT_EQ(sound->getVolume(), 100);
    EXPECT_EQ(sound->getDuration300(), 300);
    EXPECT_FALSE(sound->getLoop());

    auto* message = dynamic_cast<ObjectCommandMessageShowData*>(command(R"({"commandType": 26, "messageShow": {}})"));
    // Here the missing margin does become 0, while the script reader below keeps 10. Which members
    // keep a value is decided for each record.
    EXPECT_EQ(message->getTopBottomMargin(), 0);
    EXPECT_FALSE(message->getWithoutDecimalPlaces());
    EXPECT_EQ(ObjectCommandMessageShowData::create(static_cast<const ScriptObject*>(nullptr))->getTopBottomMargin(), 10);

    auto* recover = dynamic_cast<ObjectCommandDisappearObjectRecoverData*>(
        command(R"({"commandType": 11, "disappearObjectRecover": {}})"));
    EXPECT_EQ(recover->getObjectId(), -1);
    // The settings object itself is missing here, not just a member of it, and the type is still
    // 1.
    auto* rotate = dynamic_cast<ObjectCommandSceneRotateFlipData*>(command(R"({"commandType": 23})"));
    EXPECT_EQ(rotate->getType(), 1);
    // Both rules meet in one record: the missing qualifier ids keep -1, but the missing second300
    // reads as 0.
    auto* timer = dynamic_cast<ObjectCommandTimerData*>(command(R"({"commandType": 42, "timer": {"timerVariableId": 5}})"));
    EXPECT_EQ(timer->getTimerVariableQualifierId(), -1);
    EXPECT_EQ(timer->getSecondVariableQualifierId(), -1);
    EXPECT_EQ(timer->getSecond300(), 0);
    auto* stop = dynamic_cast<ObjectCommandSoundStopData*>(command(R"({"commandType": 51, "soundStop": {"soundType": 2}})"));
    EXPECT_EQ(stop->getSoundType(), 2);
    EXPECT_EQ(stop->getDuration300(), 300);
}

TEST(ObjectCommandRecords, SpecialReaders)
{
    auto* camera = dynamic_cast<ObjectCommandCameraAreaChangeData*>(
        command(R"({"commandType": 24, "cameraAreaChange": {"xRate": 2, "positionType": 3}})"));
    // The 3 in the JSON is not taken over as positionType, while xRate from the same object is.
    EXPECT_EQ(camera->getPositionType(), 0);
    EXPECT_DOUBLE_EQ(camera->getXRate(), 2.0);

    // With useCoffeeScript true the script comes from "javaScript", and "assignScript" is passed
    // over although it is present.
    auto* coffee = dynamic_cast<ObjectCommandSwitchVariableChangeData*>(command(R"({"commandType": 31,
        "switchVariableChange": {"useCoffeeScript": true, "javaScript": "js", "assignScript": "coffee"}})"));
    EXPECT_STREQ(coffee->getAssignScript(), "js");
    // With the flag false "javaScript" is ignored, and the missing "assignScript" gives an empty
    // text.
    auto* plain = dynamic_cast<ObjectCommandSwitchVariableChangeData*>(
        command(R"({"commandType": 31, "switchVariableChange": {"useCoffeeScript": false, "javaScript": "js"}})"));
    EXPECT_STREQ(plain->getAssignScript(), "");

    // From a script object assignScript is taken directly, without useCoffeeScript being set.
    datatest::MapScriptObject scriptChange;
    scriptChange.texts["assignScript"] = "2";
    EXPECT_STREQ(ObjectCommandSwitchVariableChangeData::create(&scriptChange)->getAssignScript(), "2");
    EXPECT_STREQ(ObjectCommandSwitchVariableChangeData::create(static_cast<const ScriptObject*>(nullptr))->getAssignScript(), "");
    EXPECT_EQ(ObjectCommandSwitchVariableChangeData::create(static_cast<const ScriptObject*>(nullptr))->getRandomMax(), 100);
}

TEST(ObjectCommandRecords, ResetListFromJsonAndFromAScriptArray)
{
    // The 7 in the middle is no object and is dropped, so two entries remain. readIntegers
    // differs: there a value of the wrong kind keeps its place.
    auto* reset = dynamic_cast<ObjectCommandSwitchVariableResetData*>(command(R"({"commandType": 32,
        "switchVariableReset": [{"swtch": false, "objectId": 1, "itemId": 2}, 7, {"itemId": 3}]})"));
    ASSERT_EQ(reset->getSwitchVariableResetList()->count(), 2);
    auto* first = dynamic_cast<SwitchVariableResetEntry*>(reset->getSwitchVariableResetList()->getObjectAtIndex(0));
    EXPECT_FALSE(first->getSwtch());
    EXPECT_EQ(first->getItemId(), 2);
    auto* empty = dynamic_cast<ObjectCommandSwitchVariableResetData*>(command(R"({"commandType": 32, "switchVariableReset": []})"));
    // An empty list gives an array with no entries, so code that walks the list needs no test for
    // nullptr.
    ASSERT_NE(empty->getSwitchVariableResetList(), nullptr);
    EXPECT_EQ(empty->getSwitchVariableResetList()->count(), 0);

    datatest::MapScriptObject notAnArray;
    // A script object that is not an array gives no record at all, where an empty JSON array gives
    // one with an empty list.
    EXPECT_EQ(ObjectCommandSwitchVariableResetData::create(&notAnArray), nullptr);
    datatest::MapScriptObject array;
    // The flag and the elements are separate in MapScriptObject: adding an element does not make
    // it an array, so both have to be set.
    array.array = true;
    array.elements.push_back(std::make_shared<datatest::MapScriptObject>());
    array.elements.back()->ints["itemId"] = 9;
    ObjectCommandSwitchVariableResetData* fromScript = ObjectCommandSwitchVariableResetData::create(&array);
    ASSERT_EQ(fromScript->getSwitchVariableResetList()->count(), 1);
    auto* entry = dynamic_cast<SwitchVariableResetEntry*>(fromScript->getSwitchVariableResetList()->getObjectAtIndex(0));
    // Only itemId was given, so swtch and objectId show the presets for scripts: true and -1.
    EXPECT_TRUE(entry->getSwtch());
    EXPECT_EQ(entry->getObjectId(), -1);
    EXPECT_EQ(entry->getItemId(), 9);
}

TEST(ObjectCommandRecords, FilterEffectsOfCommands)
{
    // The effect's members stand directly in "objectFilterEffect"; the scene command below has
    // them one level deeper, in "filterEffect".
    auto* onObject = dynamic_cast<ObjectCommandObjectFilterEffectData*>(
        command(R"({"commandType": 17, "objectFilterEffect": {"effectType": 3, "sepia": 80}})"));
    ASSERT_NE(onObject->getFilterEffect(), nullptr);
    EXPECT_EQ(onObject->getFilterEffect()->getSepia(), 80);
    EXPECT_EQ(onObject->getFilterEffect()->getChromaticAberration(), 0);
    EXPECT_EQ(onObject->getFilterEffect()->getNoise(), 0);

    auto* sceneEffect = dynamic_cast<ObjectCommandSceneEffectData*>(command(R"({"commandType": 19, "sceneEffect": {}})"));
    ASSERT_NE(sceneEffect, nullptr);
    // A missing "filterEffect" still gives an effect, with its members read as 0.
    EXPECT_EQ(sceneEffect->getFilterEffect()->getDuration300(), 0);
    // A "filterEffect" that is present but no object is treated differently from a missing one:
    // the whole record is refused.
    EXPECT_EQ(command(R"({"commandType": 19, "sceneEffect": {"filterEffect": 5}})"), nullptr);

    datatest::MapScriptObject sepiaOnly;
    sepiaOnly.ints["effectType"] = 3;
    FilterEffect* effect = ObjectCommandObjectFilterEffectData::create(&sepiaOnly)->getFilterEffect();
    EXPECT_EQ(effect->getEffectType(), FilterEffect::Sepia);
    // The script preset for sepia is 100, so naming the effect type alone is enough to give a
    // visible effect.
    EXPECT_EQ(effect->getSepia(), 100);
    EXPECT_EQ(effect->getImageId(), -1);
    EXPECT_EQ(effect->getFillA(), 255);

    datatest::MapScriptObject nested;
    nested.objects["filterEffect"] = std::make_shared<datatest::MapScriptObject>();
    nested.objects["filterEffect"]->ints["mosaic"] = 40;
    EXPECT_EQ(ObjectCommandSceneEffectData::create(&nested)->getFilterEffect()->getMosaic(), 40);
    // sepiaOnly has no "filterEffect" property, so the scene command falls back to the effect's
    // presets: 300 here, against 0 from JSON.
    EXPECT_EQ(ObjectCommandSceneEffectData::create(&sepiaOnly)->getFilterEffect()->getDuration300(), 300);
    // 1023 is 2^10 - 1, the lowest ten bits all set. Adding another effect bit means changing this
    // number too.
    EXPECT_EQ(FilterEffect::AllEffectsBit, 1023);
}

TEST(ObjectCommandRecords, RecordsBuiltFromValues)
{
    ObjectCommandMenuShowData* menu = ObjectCommandMenuShowData::create(2, true, 1, false, 60);
    // Built from plain values and not by the factory, the record has no command kind, so code that
    // switches on the kind cannot recognise it.
    EXPECT_EQ(menu->getCommandType(), ObjectCommandData::NoCommandType);
    EXPECT_EQ(menu->getLayerId(), 2);
    EXPECT_EQ(menu->getDuration300(), 60);

    ObjectCommandObjectCreateData* forScript = ObjectCommandObjectCreateData::createForScript();
    // The one reference belongs to the caller, who has to give it back.
    EXPECT_EQ(forScript->getReferenceCount(), 1u);
    EXPECT_EQ(forScript->getCommandType(), ObjectCommandData::NoCommandType);
    EXPECT_EQ(forScript->getObjectId(), -1);
    EXPECT_DOUBLE_EQ(forScript->getProbability(), 100.0);
    EXPECT_FALSE(forScript->getInstanceConfigurable());
    // Returns that one reference, which destroys the record, so this must come after the last
    // check.
    forScript->release();
}

} // namespace
