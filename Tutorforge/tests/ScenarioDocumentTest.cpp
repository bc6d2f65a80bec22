/*
 * Turns scenario text into step records and back, and compares the records, the written text and
 * the log messages. The fixture writes text into a temporary folder and hands its path to the
 * document of a manager created with empty names. Loading returns a list of faults and saving an
 * error text; either is empty on success. Inside a transaction a changed field goes through the
 * undo history, outside one it is set directly.
 */
#include "CompanionFixture.h"
#include "MessageCapture.h"
#include "TutorialEditor/Manager.h"
#include "UndoRedo/CompanionUndoRedo.h"
#include "tool/JsonWrapper.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

class ScenarioDocumentTest : public ::testing::Test
{
protected:
    // Returns the full path for setContents. The file object closes as it leaves scope, so the
    // text is on disk before the caller reads it.
    QString write(const QString &name, const QString &text)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.toUtf8());
        return path;
    }

    QTemporaryDir dir;
    TutorialManager manager { QString(), QString() };
    // Bound to the manager above, so it has to stay declared after it: members are initialised in
    // declaration order.
    TutorialEditor::Manager &document = *manager.document();
};

// Mixes what the reader has to cope with: a line comment before the assignment, a block comment
// inside the array, an unnamed folder, a nested step with a translated hint, and a record with
// nothing but its id.
const char *const kScenario = R"(// the steps
var scenario = [
    /* a folder */
    {"id": 1, "name": "item005", "folder": false, "condition": "click", "hint": "first", "icon": "eye"},
    {"id": 2, "folder": true, "prohibited": true, "children": [
        {"id": 3, "followWindow": "Dialog", "hint": qsTr("#3"), "x": 4, "y": 5}
    ]},
    {"id": 4}
];)";

TEST_F(ScenarioDocumentTest, AScenarioIsReadNamedAndWrittenBackInItsForm)
{
    const QString path = write("Steps.js", kScenario);
    EXPECT_TRUE(document.setContents(path).isEmpty());
    // The step nested in the folder counts too: three records at the top and one child make four.
    ASSERT_EQ(document.items().size(), 4);
    EXPECT_EQ(document.findItem(3)->windowKey, "Dialog");
    EXPECT_EQ(document.findItem(3)->hint, "#3");
    // The base word depends on the language in force. With "item", the existing "item005" counts
    // and the unnamed steps become 006 and 007; with another word nothing matches and they start
    // at 001.
    const QString item = QCoreApplication::translate("TutorialEditor::Manager", "item");
    const bool english = item == "item";
    EXPECT_EQ(document.findItem(3)->name, item + (english ? "006" : "001"))
            << "unnamed steps count on from the largest number behind their base";
    EXPECT_EQ(document.findItem(4)->name, item + (english ? "007" : "002"));
    EXPECT_EQ(document.findItem(2)->name, QCoreApplication::translate("TutorialEditor::Manager", "folder") + "001");
    EXPECT_TRUE(document.findItem(2)->prohibited);

    const QString text = document.getScenario(false);
    EXPECT_TRUE(text.startsWith("var scenario = [\n    {\n\"id\":1,\n\"name\":\"item005\",\n\"folder\":false,\n"))
            << text.toStdString();
    EXPECT_TRUE(text.contains("\"prohibited\":false    \n    },\n    {\n\"id\":2,")) << text.toStdString();
    EXPECT_TRUE(text.contains("\"children\":[\n        {\n\"id\":3,")) << text.toStdString();
    EXPECT_TRUE(text.endsWith("\n    }\n];"));
    // With true the hint is written as a translation key made from the id, so "first" of step 1
    // becomes "#1".
    EXPECT_TRUE(document.getScenario(true).contains("\"hint\":qsTr(\"#1\")"));

    EXPECT_EQ(document.save(), QString());
    // A second document has no records of its own yet, so what it holds afterwards comes from the
    // saved file.
    TutorialEditor::Manager reread(&manager);
    EXPECT_TRUE(reread.setContents(path).isEmpty());
    // Hints come back as the translations of their keys; everything else as it was.
    EXPECT_EQ(reread.getScenario(true), document.getScenario(true));
    // Nothing translates "#1" here, so the key itself comes back in place of "first".
    EXPECT_EQ(reread.findItem(1)->hint, "#1");
}

TEST_F(ScenarioDocumentTest, FaultsOfTheFileAreReported)
{
    EXPECT_EQ(document.setContents(dir.filePath("missing.js")).size(), 1) << "an unreadable file is no success";
    // The text parses, but its outermost value is an object where an array of steps is expected.
    EXPECT_EQ(document.setContents(write("Object.js", "var scenario = {};")), QStringList({ "json is not array" }));
    // After a clear the document counts as not loaded: save refuses with a message, while
    // getScenario still yields an empty array.
    document.clear();
    EXPECT_EQ(document.save(), QCoreApplication::translate("TutorialEditor::Manager", "Tutorial not loaded yet."));
    EXPECT_EQ(document.getScenario(false), "var scenario = [\n\n];");
}

// The text read is logged before and after its translation calls become texts.
TEST_F(ScenarioDocumentTest, TheTextIsLoggedBeforeAndAfterItsTranslation)
{
    const QString path = write("Steps.js", "var scenario = [{\"id\": 3, \"hint\": qsTr(\"#3\")}];");
    MessageCapture messages;
    EXPECT_TRUE(document.setContents(path).isEmpty());
    // In a raw literal the backslashes belong to the text searched for: the log shows the string
    // with its inner quotes escaped.
    EXPECT_EQ(messages.count(R"([{\"id\": 3, \"hint\": qsTr(\"#3\")}])"), 1);
    EXPECT_EQ(messages.count(R"([{\"id\": 3, \"hint\": \"#3\"}])"), 1);
}

TEST(ScenarioCommentsTest, CommentsAreCut)
{
    // A closed block comment goes and its neighbours join up, while an unclosed one stays. A line
    // comment goes, together with its line break, where it has the line to itself; behind code, or
    // on a last line without a break, it stays.
    const struct { const char *text, *stripped; } cases[] = {
        { "a/* b */c", "ac" },
        { "a /* open", "a /* open" },
        { "  // gone\nkept // kept\n\t\n", "kept // kept\n\t\n" },
        { "x\n// last", "x\n// last" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TutorialEditor::Manager::stripComments(c.text), c.stripped) << c.text;
}

TEST(TutorialItemDataTest, RecordsReadTheirKeysAndDefaults)
{
    TutorialManager manager { QString(), QString() };
    const std::unique_ptr<TutorialItemData> plain(TutorialItemData::fromJson(JsonWrapper(QString("{\"id\": 7}"))));
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->icon, "click");
    EXPECT_TRUE(plain->showArrow);
    // Without a hint in the record, the key is built from the id.
    EXPECT_EQ(plain->hint2, "#7");
    const std::unique_ptr<TutorialItemData> folder(
            TutorialItemData::fromJson(JsonWrapper(QString("{\"id\": 2, \"folder\": true, \"x\": 5, \"prohibited\": true}"))));
    // A folder has no place on screen, so its "x" of 5 is ignored, while "prohibited" is still
    // read.
    EXPECT_EQ(folder->x, TutorialItemData::kNoPosition);
    EXPECT_TRUE(folder->prohibited);
    const std::unique_ptr<TutorialItemData> both(TutorialItemData::fromJson(
            JsonWrapper(QString("{\"id\": 3, \"windowKey\": \"A\", \"followWindow\": \"B\"}"))));
    // "followWindow" fills the same field, but gives way when "windowKey" is there too.
    EXPECT_EQ(both->windowKey, "A");
    EXPECT_EQ(TutorialItemData::fromJson(JsonWrapper(QString("{\"name\": \"no id\"}"))), nullptr);
    EXPECT_TRUE(plain->toJson(QString()).endsWith("\"prohibited\":false}"));
    // The argument is put in before the closing brace, with a comma that an empty argument does
    // without.
    EXPECT_TRUE(plain->toJson("\"folder\":false").endsWith("\"prohibited\":false,\"folder\":false}"));
    EXPECT_FALSE(plain->getValue("nonsense").isValid());
}

TEST_F(ScenarioDocumentTest, EditsInsideATransactionAreUndoable)
{
    CompanionUndoRedo undoRedo;
    ASSERT_TRUE(document.setContents(write("Edit.js", kScenario)).isEmpty());
    TutorialItemData *item = document.findItem(1);
    item->setHint("first");
    EXPECT_FALSE(undoRedo.canUndo()) << "an equal value pushes nothing";
    // The setter pushes a command while this transaction is open; that makes the change undoable
    // below.
    undoRedo.beginSingle("hint");
    item->setHint("changed");
    undoRedo.endSingle();
    EXPECT_EQ(item->hint, "changed");
    EXPECT_TRUE(manager.isModified());
    undoRedo.undo();
    EXPECT_EQ(item->hint, "first");
    item->setHint("direct");
    EXPECT_EQ(item->hint, "direct") << "outside a transaction the field is assigned";
}

} // namespace
