/*
 * Checks copy and paste of tutorial items through the manager, against a small scenario written to
 * a temporary file and loaded anew for each test. The clipboard is filled by copying ids or by
 * setting its text directly. Pastes are judged by the ids they return, the names at the top level
 * and the number of items in the document. An undo service stands beside the manager so that a
 * paste can be undone and redone.
 */
#include "TutorialEditor/Manager.h"
#include "Tutorial/TutorialManager.h"
#include "UndoRedo/CompanionUndoRedo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class ClipboardTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString path = dir.filePath("Copy.js");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"(var scenario = [
            {"id": 1, "name": "item001", "folder": false, "condition": "click", "jump": 2},
            {"id": 2, "name": "folder001", "folder": true, "children": [
                {"id": 3, "name": "item002", "folder": false},
                {"id": 4, "name": "item003", "folder": false}]}];)");
        // Closing flushes the text to disk before the document reads the path; setContents returns
        // an empty result on success.
        file.close();
        ASSERT_TRUE(document.setContents(path).isEmpty());
    }

    QStringList topNames() const
    {
        QStringList names;
        for (const auto &node : document.root().children)
            names.append(document.findItem(node.id)->name);
        return names;
    }

    QTemporaryDir dir;
    CompanionUndoRedo undoRedo;
    TutorialManager manager { QString(), QString() };
    // Bound to the manager's own document, so it has to be declared after the manager.
    TutorialEditor::Manager &document = *manager.document();
};

TEST_F(ClipboardTest, ACopiedFolderIsPastedWithNewIdsAndNamesAtTheEnd)
{
    manager.copyTutorialItemList({ 2 });
    EXPECT_EQ(manager.mimeType(), "TutorialItemData/ItemList");
    const QList<int> pasted = manager.pasteTutorialItemList();
    // Ids 1 to 4 are taken, so the folder becomes 5; only the pasted top-level id is returned, not
    // those of its two children.
    ASSERT_EQ(pasted, QList<int>({ 5 }));
    EXPECT_EQ(topNames(), QStringList({ "item001", "folder001", "folder001(1)" }));
    const TreeItem<TutorialItemData> *copy = document.findNode(5);
    ASSERT_EQ(copy->children.size(), 2);
    EXPECT_EQ(document.findItem(copy->children.at(0).id)->name, "item002(1)");
    EXPECT_EQ(document.findNode(2)->children.size(), 2) << "the copied folder is unchanged";

    manager.copyTutorialItemList({ 1 });
    manager.pasteTutorialItemList();
    manager.pasteTutorialItemList();
    EXPECT_EQ(topNames().mid(3), QStringList({ "item001(1)", "item001(2)" }));
    EXPECT_EQ(document.findItem(document.root().children.last().id)->jump, 2) << "jumps keep the clipboard's ids";
}

TEST_F(ClipboardTest, APasteInATransactionIsOneUndoStep)
{
    manager.copyTutorialItemList({ 2, 1 });
    undoRedo.beginSequence("paste");
    EXPECT_EQ(manager.pasteTutorialItemList().size(), 2);
    undoRedo.endSequence();
    // Folder 2 brings its two children and item 1 comes alone: 4 copies beside the 4 loaded items
    // make 8.
    EXPECT_EQ(document.items().size(), 8);
    undoRedo.undo();
    EXPECT_EQ(document.items().size(), 4);
    EXPECT_EQ(topNames(), QStringList({ "item001", "folder001" }));
    undoRedo.redo();
    EXPECT_EQ(document.items().size(), 8);
}

TEST_F(ClipboardTest, ForeignOrEmptyClipboardsPasteNothing)
{
    // An empty array, an object in place of an array, text that is no JSON and an item without an
    // id.
    for (const char *text : { "[  ]", "{\"id\": 1}", "not json", "[{\"name\": \"no id\"}]" }) {
        SCOPED_TRACE(text);
        manager.setMimeData("TutorialItemData/ItemList", text);
        EXPECT_TRUE(manager.pasteTutorialItemList().isEmpty());
        EXPECT_EQ(document.items().size(), 4);
    }
    manager.copyTutorialItemList({ 1, 42 });
    EXPECT_TRUE(manager.pasteTutorialItemList().isEmpty()) << "a copy naming a missing item stores nothing";
    manager.clearMimeData();
    EXPECT_EQ(manager.mimeType(), "Empty");
    EXPECT_TRUE(manager.pasteTutorialItemList().isEmpty());
}

} // namespace
