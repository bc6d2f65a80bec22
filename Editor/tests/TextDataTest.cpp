/*
 * Checks how a text record with one text per locale is written to JSON, read back, edited under
 * undo and changed by settings embedded in a plugin's parameters. Some tests use a record alone,
 * others put one into the fixture's project through addText. assignText lays down starting texts
 * outside the undo stack, while setText and setValue2 make recorded edits. Those edits run between
 * a begin and an end call of undoRedo, which turns them into a single entry on the stack.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectFolder.h"
#include "ProjectData/GameInformationData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/TextData.h"
#include "ProjectData/TreeItem.h"
#include "UndoMergeableCommand.h"
#include "UndoRedo.h"
#include "tool/JsonWrapper.h"

#include <gtest/gtest.h>

#include <QUndoStack>

#include <memory>

namespace {

class TextDataTest : public ::testing::Test
{
protected:
    TextData *addText(int id)
    {
        auto *record = new TextData();
        record->setId(id);
        // The null pointer carries nothing but its type, which picks the treeData overload for
        // texts.
        project.treeData(static_cast<TextData *>(nullptr), QVariant())->appendData(record);
        return record;
    }

    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    ProjectData project;
    UndoRedo undoRedo;
};

TEST_F(TextDataTest, TextsAreWrittenInLocaleOrderEscapedAndReadBack)
{
    TextData text;
    text.setId(3);
    text.setName("say \"hi\"");
    // The locales are assigned out of order on purpose: the output has to sort them by code, de_DE
    // before ja_JP, and to leave out en_US because its text is empty.
    text.assignText("ja_JP", "a\n\"b\"");
    text.assignText("en_US", "");
    text.assignText("de_DE", "b\\");
    text.assignText("x\"y", "odd code");
    const QString json = text.toJson("", "", false, false);
    // In the raw string, \n and \" are the two-character JSON escapes themselves. The last entry
    // shows that a locale code is escaped like a text.
    EXPECT_TRUE(json.contains(R"("text": { "de_DE": "b\\", "ja_JP": "a\n\"b\"", "x\"y": "odd code" })"))
            << json.toStdString();
    std::unique_ptr<TextData> read(TextData::fromJson(JsonWrapper(json)));
    EXPECT_EQ(read->getName(), "say \"hi\"");
    EXPECT_EQ(read->text("ja_JP"), "a\n\"b\"");
    EXPECT_EQ(read->text("x\"y"), "odd code");
    // Writing the record that was read has to give exactly the same JSON, so nothing is lost or
    // reordered on the way.
    EXPECT_EQ(read->toJson("", "", false, false), json);

    TextData empty;
    EXPECT_TRUE(empty.toJson("", "", false, false).contains("\"text\": {  }"));
}

TEST_F(TextDataTest, MissingOrWrongMembersGiveDefaults)
{
    // A value of the wrong type counts as missing: "2" as a string leaves the font at -1. A bad
    // text costs only its own locale, so en_US keeps "x" beside the number under ja_JP.
    struct Case {
        const char *json;
        int fontId;
        int lineSpacing;
        QString ja;
        QString en;
    } cases[] = {
        { R"({"id": 1})", -1, 0, "", "" },
        { R"({"id": 1, "text": 5, "fontId": "2"})", -1, 0, "", "" },
        { R"({"id": 1, "text": {"ja_JP": 3, "en_US": "x"}, "lineSpacing": 4})", -1, 4, "", "x" },
        { R"({"id": 1, "text": {}, "fontId": 2})", 2, 0, "", "" },
    };
    for (const Case &c : cases) {
        std::unique_ptr<TextData> read(TextData::fromJson(JsonWrapper(QString(c.json))));
        EXPECT_EQ(read->fontId(), c.fontId) << c.json;
        EXPECT_EQ(read->lineSpacing(), c.lineSpacing) << c.json;
        EXPECT_EQ(read->text("ja_JP"), c.ja) << c.json;
        EXPECT_EQ(read->text("en_US"), c.en) << c.json;
    }
}

// A text that commands name by its id stays, with its name and font, when its texts are
// unreadable: dropping it would fail the whole project's load.
TEST_F(TextDataTest, AnItemWithoutATextObjectIsKeptWithAWarning)
{
    // An empty text object is a valid record without texts and gives no warning. A missing member,
    // a string or an array does.
    const struct {
        const char *json;
        bool warned;
    } cases[] = {
        { R"({"id": 4, "name": "Greeting", "fontId": 2})", true },
        { R"({"id": 4, "name": "Greeting", "fontId": 2, "text": "hello"})", true },
        { R"({"id": 4, "name": "Greeting", "fontId": 2, "text": ["hello"]})", true },
        { R"({"id": 4, "name": "Greeting", "fontId": 2, "text": {}})", false },
    };
    for (const auto &c : cases) {
        // Made anew for each case, so a warning from an earlier one cannot be counted again.
        MessageCapture messages;
        std::unique_ptr<TextData> read(TextData::fromJson(JsonWrapper(QString(c.json))));
        ASSERT_TRUE(read) << c.json;
        EXPECT_EQ(read->getName(), "Greeting") << c.json;
        EXPECT_EQ(read->fontId(), 2) << c.json;
        EXPECT_EQ(read->text("ja_JP"), "") << c.json;
        EXPECT_EQ(messages.hasWarning("TextData::fromJson"), c.warned) << c.json;
    }

    // The same record inside a whole project file, where a rejected text would make loadProject
    // fail.
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("textList", QJsonArray { QJsonObject { { "id", 4 }, { "name", "Greeting" }, { "folder", false },
                                                       { "fontId", 2 }, { "letterSpacing", 0 }, { "lineSpacing", 0 } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    EXPECT_EQ(project.getTextDataValue(4, "name").toString(), "Greeting");
}

TEST_F(TextDataTest, TheFirstTextOfALocaleIsAnEditToo)
{
    TextData *text = addText(1);
    undoRedo.beginSingle("textText");
    text->setValue2("text", "ja_JP", "first");
    undoRedo.endSingle();
    EXPECT_EQ(text->getValue2("text", "ja_JP").toString(), "first");
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_TRUE(project.isModified());
    undoRedo.undo();
    EXPECT_EQ(text->text("ja_JP"), "");
    // Empty texts are not written, so after the undo the locale is gone from the JSON as well.
    EXPECT_FALSE(text->toJson("", "", false, false).contains("ja_JP"));
}

TEST_F(TextDataTest, TypingInOneLanguageMergesPerLocale)
{
    TextData *text = addText(1);
    text->assignText("ja_JP", "j");
    text->assignText("en_US", "e");
    // Five calls form three runs: ja_JP goes from "j" to "j12", en_US from "e" to "e1" and the
    // font from -1 to 5. Steps within a run merge, even though all texts belong to the one
    // property "text".
    undoRedo.beginSingle("textText");
    text->setText("ja_JP", "j1");
    text->setText("ja_JP", "j12");
    text->setText("en_US", "e1");
    text->setFontId(4);
    text->setFontId(5);
    undoRedo.endSingle();
    ASSERT_EQ(stack()->count(), 1);
    const auto *command = dynamic_cast<const UndoMergeableCommand *>(stack()->command(0));
    ASSERT_TRUE(command);
    EXPECT_EQ(command->mergedCommandCount(), 2) << "one command per locale and per property";
    undoRedo.undo();
    // Undo goes back to the value before the first step of the run, not to the "j1" in between.
    EXPECT_EQ(text->text("ja_JP"), "j");
    EXPECT_EQ(text->text("en_US"), "e");
    EXPECT_EQ(text->fontId(), -1);
    undoRedo.redo();
    EXPECT_EQ(text->text("ja_JP"), "j12");
    EXPECT_EQ(text->text("en_US"), "e1");
    EXPECT_EQ(text->fontId(), 5);
}

TEST_F(TextDataTest, TheTextPropertyNeedsALocale)
{
    TextData text;
    text.assignText("ja_JP", "a");
    // Without a locale there is no single text to return, so the value is invalid. The same holds
    // when a locale is given for a property that has none, such as fontId.
    EXPECT_FALSE(text.getValue("text").isValid());
    EXPECT_FALSE(text.getValue2("fontId", "ja_JP").isValid());
    EXPECT_EQ(text.getValue2("text", "ja_JP").toString(), "a");
    EXPECT_EQ(text.getValue2("text", "fr_FR").toString(), "");
}

} // namespace

TEST_F(TextDataTest, EmbeddedPluginSettingsGoBackIntoTheirTextsUndoably)
{
    TextData *text = addText(3);
    // The embedded value goes into the text of the project's main language, so the locale is asked
    // for and not written down here.
    const QString main = project.gameInformationData().mainLanguage();
    text->setText(main, "before");
    const int fontBefore = text->getValue("fontId").toInt();
    // Drops the edits made while setting up, so that the undo below can reverse only the applied
    // settings.
    undoRedo.clear();
    // Each value is itself JSON inside a string, hence the double escaping, which is undone in two
    // steps to after "quoted". The first two entries apply, one of them with its id given as a
    // string. The other three differ in source type, text id or property name and must change
    // nothing.
    const char *json = R"({"value": 1, "embeddedSetting": [
        {"sourceType": 9, "sourceValue": 3, "reference": "text", "value": "\"after \\\"quoted\\\"\""},
        {"sourceType": 9, "sourceValue": "3", "reference": "fontId", "value": "5"},
        {"sourceType": 7, "sourceValue": 3, "reference": "text", "value": "\"other source\""},
        {"sourceType": 9, "sourceValue": 99, "reference": "text", "value": "\"no such text\""},
        {"sourceType": 9, "sourceValue": 3, "reference": "color", "value": "1"}]})";
    // The sequence joins the changed text and the changed font, so one undo takes both back.
    undoRedo.beginSequence("applyJson");
    PluginData::applyEmbeddedSetting(JsonWrapper(QString(json)));
    undoRedo.endSequence();
    EXPECT_EQ(text->text(main), "after \"quoted\"");
    EXPECT_EQ(text->getValue("fontId").toInt(), 5);
    undoRedo.undo();
    EXPECT_EQ(text->text(main), "before");
    EXPECT_EQ(text->getValue("fontId").toInt(), fontBefore);

    PluginData::applyEmbeddedSetting(JsonWrapper(QString(R"({"value": 1})")));
    PluginData::applyEmbeddedSetting(JsonWrapper(QString("[1, 2]")));
    EXPECT_EQ(text->text(main), "before") << "a parameter text without embedded settings changes nothing";
}
