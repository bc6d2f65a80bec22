/*
 * Checks the records behind the project settings: game information, player lists, sound volumes
 * and the menu record. The tests feed JSON text to the fromJson functions, compare what toJson
 * writes, and edit values by key while watching the undo stack. Edits between beginSequence and
 * endSequence must collapse into one step, which undo and redo then move as a whole. Keys or
 * indexes a record does not know must leave its data unchanged.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/MenuData.h"
#include "ProjectData/PlayerCharacterData.h"
#include "ProjectData/SoundSettingData.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUndoStack>

#include <memory>

namespace {

// Wraps the text in an object because a JSON document needs an object or array at its root, while
// the tests also pass bare strings. Text that does not parse yields an undefined value, so a later
// isObject() check also proves that the written text was valid JSON.
QJsonValue parsedValue(const QString &text)
{
    return QJsonDocument::fromJson(("{\"v\": " + text + "}").toUtf8()).object().value("v");
}

class ProjectSettingsRecordsTest : public ::testing::Test
{
protected:
    // Declared before project, so it exists before the project is built and outlives it. The tests
    // expect edits of project to land on this stack.
    UndoRedo undoRedo;
    ProjectData project;
    // Refers into project, so edits made here are edits of the project's own lists.
    PlayerCharacterData &players = project.playerCharacterData();
};

} // namespace

TEST_F(ProjectSettingsRecordsTest, GameInformationReadsOlderFormsAndWritesEscapedTexts)
{
    const GameInformationData fresh;
    EXPECT_EQ(fresh.title(), QString());
    EXPECT_EQ(fresh.mainLanguage(), GameInformationData::defaultLanguage());
    EXPECT_EQ(fresh.language(), QStringList { fresh.mainLanguage() });

    // With no main language given, the first entry of the list takes that role.
    std::unique_ptr<GameInformationData> noMain(GameInformationData::fromJson(
            QString("{\"title\": \"T\", \"language\": [\"ja_JP\", \"en_US\"]}")));
    ASSERT_TRUE(noMain);
    EXPECT_EQ(noMain->mainLanguage(), "ja_JP");
    // An empty list is accepted and stays empty; the main language alone falls back to the
    // default. A list that is absent altogether makes the read fail.
    std::unique_ptr<GameInformationData> empty(GameInformationData::fromJson(QString("{\"language\": []}")));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->mainLanguage(), GameInformationData::defaultLanguage());
    EXPECT_TRUE(empty->language().isEmpty());
    EXPECT_EQ(GameInformationData::fromJson(QString("{\"title\": \"T\"}")), nullptr) << "no language list";
    EXPECT_EQ(GameInformationData::fromJson(QString("[1]")), nullptr);

    GameInformationData information;
    // Quotes and a backslash in the title, and a quote in a language code, would break the JSON if
    // written raw. The text is therefore parsed again and compared with the source.
    information.setValue(GameInformationData::Title, "say \"hi\" \\ there");
    information.setLanguage({ "en_US", "x\"y" });
    const QString text = information.toJson(QString());
    EXPECT_TRUE(text.startsWith("{\n\t\t\"title\": ")) << qPrintable(text);
    EXPECT_TRUE(text.endsWith("\n\t}"));
    const QJsonValue written = parsedValue(text);
    ASSERT_TRUE(written.isObject()) << "language codes are escaped too: " << qPrintable(text);
    std::unique_ptr<GameInformationData> back(GameInformationData::fromJson(JsonWrapper(written)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->title(), information.title());
    EXPECT_EQ(back->language(), information.language());
}

TEST_F(ProjectSettingsRecordsTest, GameInformationEditsUndoAsOneSettingsStep)
{
    undoRedo.beginSequence("changeProjectSetting");
    project.setGameInformationDataValue("title", "Quest");
    project.setGameInformationDataValue("language", QStringList { "en_US", "ja_JP" });
    // An unknown key between valid edits must neither disturb them nor add a step: the count below
    // stays 1.
    project.setGameInformationDataValue("nonsense", 1);
    undoRedo.endSequence();
    EXPECT_EQ(project.getGameInformationDataValue("title"), QVariant("Quest"));
    EXPECT_EQ(undoRedo.undoStack()->count(), 1);
    undoRedo.undo();
    EXPECT_EQ(project.getGameInformationDataValue("title"), QVariant(QString()));
    EXPECT_EQ(project.gameInformationData().language(), QStringList { GameInformationData::defaultLanguage() });
    undoRedo.redo();
    EXPECT_EQ(project.gameInformationData().language(), QStringList({ "en_US", "ja_JP" }));
}

TEST_F(ProjectSettingsRecordsTest, PlayerListsRoundTripOnOneLine)
{
    // Five lists go in and four come out: the fifth, [ 9 ], is dropped on writing. An empty list
    // is written with two spaces between its brackets.
    std::unique_ptr<PlayerCharacterData> read(PlayerCharacterData::fromJson(
            JsonWrapper(parsedValue("[ [ 3, 5 ], [ ], [ ], [ 7 ], [ 9 ] ]"))));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->objectIdList(0), QList<int>({ 3, 5 }));
    EXPECT_EQ(read->objectIdList(3), QList<int>({ 7 }));
    EXPECT_EQ(read->toJson(QString()), "[ [ 3, 5 ], [  ], [  ], [ 7 ] ]");
    // One element that is not a list rejects the whole record, even though [ 1 ] before it is
    // valid.
    EXPECT_EQ(PlayerCharacterData::fromJson(JsonWrapper(parsedValue("[ [ 1 ], 2 ]"))), nullptr);
    EXPECT_EQ(PlayerCharacterData::fromJson(JsonWrapper(parsedValue("{}"))), nullptr);
}

TEST_F(ProjectSettingsRecordsTest, PlayerReadsAndWritesByKeyStayInsideTheLists)
{
    MessageCapture messages;
    // Asking an empty list for its length is valid and gives 0. Entry 0 of that list and list 4 do
    // not exist, so both give -1, which accounts for the two messages.
    EXPECT_EQ(players.getValue(0, "length"), QVariant(0));
    EXPECT_EQ(players.getValue(0, "0"), QVariant(-1));
    EXPECT_EQ(players.getValue(4, "length"), QVariant(-1));
    EXPECT_EQ(messages.count("Out of range"), 2);

    undoRedo.beginSequence("fill");
    players.addObjectId(1, 4);
    players.addObjectId(1, 4);
    // Index 2 equals the current size, so 9 is appended. Index 5 lies past the end of the three
    // entries, so it changes nothing and raises the message count from 2 to 3.
    players.setValue(1, "2", 9);
    players.setValue(1, "5", 9);
    undoRedo.endSequence();
    EXPECT_EQ(players.objectIdList(1), QList<int>({ 4, 4, 9 })) << "the same id twice, then an append";
    EXPECT_EQ(messages.count("Out of range"), 3);
    undoRedo.undo();
    EXPECT_TRUE(players.objectIdList(1).isEmpty());
    // Brings back 4, 4, 9, which the shortening below starts from.
    undoRedo.redo();

    // "length" removes every surplus entry, inside a transaction as outside one.
    undoRedo.beginSequence("shorten");
    players.setValue(1, "length", 0);
    undoRedo.endSequence();
    EXPECT_TRUE(players.objectIdList(1).isEmpty());
    undoRedo.undo();
    EXPECT_EQ(players.objectIdList(1), QList<int>({ 4, 4, 9 }));
    // A record outside the project can be edited as well: cutting 1, 2 to length 1 keeps the front
    // entry.
    PlayerCharacterData loose;
    loose.addObjectId(0, 1);
    loose.addObjectId(0, 2);
    loose.setValue(0, "length", 1);
    EXPECT_EQ(loose.objectIdList(0), QList<int>({ 1 }));
}

TEST_F(ProjectSettingsRecordsTest, ClearingAndRefillingUndoesAsOneStepInItsFormerOrder)
{
    for (int id : { 3, 1, 2 })
        players.addObjectId(2, id);
    // Taken after the list is filled, so that the steps of the filling do not count towards the
    // sequence.
    const int before = undoRedo.undoStack()->index();
    undoRedo.beginSequence("changeProjectSetting");
    players.clearObjectId(2);
    players.addObjectId(2, 8);
    // 42 is not in the list, so this removal must leave the 8 in place.
    players.removeObjectId(2, 42);
    undoRedo.endSequence();
    EXPECT_EQ(players.objectIdList(2), QList<int>({ 8 }));
    EXPECT_EQ(undoRedo.undoStack()->index(), before + 1);
    undoRedo.undo();
    // Undo has to restore positions as well as ids: 3, 1, 2 must not come back sorted or reversed.
    EXPECT_EQ(players.objectIdList(2), QList<int>({ 3, 1, 2 }));
}

TEST_F(ProjectSettingsRecordsTest, SoundVolumesReadWriteAndUndo)
{
    // A reference to the project's own record, so its fields show edits made by key and their
    // undo.
    SoundSettingData &sound = project.soundSettingData();
    EXPECT_EQ(sound.toJson(QString()),
              "{\n\t\t\"bgmVolume\": 100,\n\t\t\"seVolume\": 100,\n\t\t\"voiceVolume\": 100\n\t}");
    std::unique_ptr<SoundSettingData> read(SoundSettingData::fromJson(JsonWrapper(parsedValue("{\"bgmVolume\": 50}"))));
    ASSERT_TRUE(read);
    // This differs from a fresh record, where the volumes start at 100.
    EXPECT_EQ(read->seVolume, 0) << "a missing volume reads as 0";
    EXPECT_EQ(SoundSettingData::fromJson(JsonWrapper(parsedValue("\"loud\""))), nullptr);

    undoRedo.beginSequence("changeProjectSetting");
    project.setSoundSettingDataValue("bgmVolume", 40);
    project.setSoundSettingDataValue("masterVolume", 10);
    undoRedo.endSequence();
    EXPECT_EQ(project.getSoundSettingDataValue("bgmVolume"), QVariant(40));
    // The unknown key was not stored by the edit above: reading it gives an invalid QVariant, not
    // 10.
    EXPECT_FALSE(project.getSoundSettingDataValue("masterVolume").isValid());
    undoRedo.undo();
    EXPECT_EQ(sound.bgmVolume, 100);
    undoRedo.redo();
    EXPECT_EQ(sound.bgmVolume, 40);

    // Outside a transaction the edit is still a step of its own, so the project knows it changed.
    project.setSoundSettingDataValue("seVolume", 70);
    EXPECT_EQ(sound.seVolume, 70);
    undoRedo.undo();
    EXPECT_EQ(sound.seVolume, 100);
    // Undo took back the seVolume step alone; the redone bgmVolume edit before it still holds.
    EXPECT_EQ(sound.bgmVolume, 40);
}

TEST(MenuDataTest, HasNoDataAndNoProperties)
{
    MessageCapture messages;
    MenuData menu;
    EXPECT_EQ(menu.dataType, 20);
    // Even a well-formed object gives no record.
    EXPECT_EQ(MenuData::fromJson(QString("{\"id\": 1}")), nullptr);
    menu.setValue(QString(), 1);
    EXPECT_TRUE(messages.warnings().isEmpty());
    EXPECT_FALSE(menu.getValue("name").isValid());
    menu.setValue("name", 1);
    // One message comes from the read of "name" and one from the write, as none had been logged
    // before them.
    EXPECT_EQ(messages.count("invalid propertyName"), 2);
}
