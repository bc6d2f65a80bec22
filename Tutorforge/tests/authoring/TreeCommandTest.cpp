/*
 * Runs the commands that edit the scenario tree and checks the tree, the written text, the
 * modified state and the undo history after them. The fixture loads a small tree; a command's
 * Register call applies the edit at once and puts it on the history, and undo and redo then work
 * on the same document. Further tests cover the saved mark when the history is full, a withdrawn
 * edit, and the jump links handed to the history's document.
 */
#include "InstalledTranslators.h"
#include "Tutorial/TutorialManager.h"
#include "TutorialEditor/Manager.h"
#include "UndoRedo/CompanionUndoRedo.h"
#include "UndoRedo/AddFolderCommand.h"
#include "UndoRedo/CreateItemCommand.h"
#include "UndoRedo/DeleteTreeItemCommand.h"
#include "UndoRedo/MoveTreeItemCommand.h"
#include "UndoRedo/RenameTreeItemNameCommand.h"
#include "UndoRedoDocument.h"

#include <QFile>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>

namespace {

// In the notation of layout() this is "item001 folder1[item002 folder7[item003]] item004", with
// ids 1 to 6 in that order. The highest id makes the next one 7, and folder7 makes the next folder
// folder8. Step 1 jumps to 3, step 5 to itself and step 6 to folder 4; the deletion test relies on
// these jumps.
const char *const kScenario = R"(var scenario = [
    {"id": 1, "name": "item001", "folder": false, "jump": 3},
    {"id": 2, "name": "folder1", "folder": true, "children": [
        {"id": 3, "name": "item002", "folder": false},
        {"id": 4, "name": "folder7", "folder": true, "children": [
            {"id": 5, "name": "item003", "folder": false, "jumpNo": 5}]}]},
    {"id": 6, "name": "item004", "folder": false, "jumpNo": 4}];)";

class TreeCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // New folders and steps are named in the untranslated texts, whatever language ran before.
        removeInstalledTranslators();
        const QString path = dir.filePath("Tree.js");
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(kScenario);
        // Closing flushes the text, which setContents reads through the path on the next line.
        file.close();
        ASSERT_TRUE(document.setContents(path).isEmpty());
    }

    // The tree as names, folders with their children in brackets.
    QString layout(const TreeItem<TutorialItemData> &parent) const
    {
        QStringList parts;
        for (const auto &node : parent.children) {
            const QString name = document.findItem(node.id)->name;
            // A folder without children still shows its brackets, as in "folder8[]", which tells
            // it from a step.
            parts.append(node.folder ? QString("%1[%2]").arg(name, layout(node)) : name);
        }
        return parts.join(' ');
    }
    QString layout() const { return layout(document.root()); }

    // Everything an edit may change: the file's text and the records' order.
    QString state() const
    {
        QStringList ids;
        for (const TutorialItemData *item : document.items())
            ids.append(QString::number(item->getId()));
        return document.getScenario(false) + ids.join(',');
    }

    // A short edit that adds one step to the history; the empty string stands where other tests
    // pass a jump link.
    void renameFirst(const QString &name) { RenameTreeItemNameCommand::Register(1, name, QString(), {}); }

    QTemporaryDir dir;
    CompanionUndoRedo undoRedo;
    TutorialManager manager { QString(), QString() };
    TutorialEditor::Manager &document = *manager.document();
};

TEST_F(TreeCommandTest, EveryTreeEditIsOneStepThatUndoAndRedoTakeBackAndRepeat)
{
    // The target id decides the place. For a new folder, -1 means the end of the top level, a
    // step's id the place right after it, and a folder's id the end of its children. A move with
    // true goes before the target, and the moved items keep the order of the list: { 6, 1 } gives
    // item004, then item001. With false it goes to the end of the target folder, or of the top
    // level for -1.
    const struct
    {
        const char *name;
        std::function<void(TutorialManager &)> edit;
        const char *layout;
    } cases[] = {
        { "add a folder at the top", [](TutorialManager &) { AddFolderCommand::Register(-1, -1, QString(), {}); },
          "item001 folder1[item002 folder7[item003]] item004 folder8[]" },
        { "add a folder beside a step", [](TutorialManager &) { AddFolderCommand::Register(1, -1, QString(), {}); },
          "item001 folder8[] folder1[item002 folder7[item003]] item004" },
        { "add a folder into a folder", [](TutorialManager &) { AddFolderCommand::Register(2, -1, QString(), {}); },
          "item001 folder1[item002 folder7[item003] folder8[]] item004" },
        { "create a step", [](TutorialManager &) { CreateItemCommand::Register(4, -1, "new", QString(), {}); },
          "item001 folder1[item002 folder7[item003 new]] item004" },
        { "delete a folder", [](TutorialManager &) { DeleteTreeItemCommand::Register({ 2 }, QString(), {}); },
          "item001 item004" },
        { "move two before a target", [](TutorialManager &) { MoveTreeItemCommand::Register({ 6, 1 }, true, 3, QString(), {}); },
          "folder1[item004 item001 item002 folder7[item003]]" },
        { "move into a folder", [](TutorialManager &) { MoveTreeItemCommand::Register({ 1 }, false, 4, QString(), {}); },
          "folder1[item002 folder7[item003 item001]] item004" },
        { "move to the top's end", [](TutorialManager &) { MoveTreeItemCommand::Register({ 3 }, false, -1, QString(), {}); },
          "item001 folder1[folder7[item003]] item004 item002" },
        { "rename", [](TutorialManager &) { RenameTreeItemNameCommand::Register(5, "renamed", QString(), {}); },
          "item001 folder1[item002 folder7[renamed]] item004" },
        { "paste a folder",
          [](TutorialManager &manager) {
              // The paste takes what this call copied. The whole subtree is doubled, and each
              // copied name gets "(1)".
              manager.copyTutorialItemList({ 2 });
              manager.pasteTutorialItemList();
          },
          "item001 folder1[item002 folder7[item003]] item004 folder1(1)[item002(1) folder7(1)[item003(1)]]" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QString before = state();
        // Whatever the edit pushes up to endSequence is one step, so a single undo takes back even
        // the four records of the paste.
        undoRedo.beginSequence(c.name);
        c.edit(manager);
        undoRedo.endSequence();
        EXPECT_EQ(layout(), c.layout);
        EXPECT_TRUE(manager.isModified());
        const QString after = state();
        undoRedo.undo();
        EXPECT_EQ(state(), before);
        // Undoing back to the loaded state clears the modified state; no save is needed.
        EXPECT_FALSE(manager.isModified());
        undoRedo.redo();
        EXPECT_EQ(state(), after);
        // Shows that a redone edit can be undone again, and gives the next case the loaded tree
        // that its expected layout starts from.
        undoRedo.undo();
        EXPECT_EQ(state(), before);
    }
}

TEST_F(TreeCommandTest, DeletingClearsTheJumpsIntoTheSubtreeAndUndoRestoresThem)
{
    undoRedo.beginSequence("delete");
    // Deleting folder 4 takes step 5 along, so both the folder and its child are gone from the
    // layout.
    DeleteTreeItemCommand::Register({ 4, 1 }, QString(), {});
    undoRedo.endSequence();
    EXPECT_EQ(layout(), "folder1[item002] item004");
    // Step 6 survives, but its target was folder 4; -1 stands for no jump.
    EXPECT_EQ(document.findItem(6)->jumpNo, -1);
    undoRedo.undo();
    EXPECT_EQ(document.findItem(6)->jumpNo, 4);
    // Step 5 jumped to itself and was deleted with its folder, so its own jump has to come back
    // with the record.
    EXPECT_EQ(document.findItem(5)->jumpNo, 5);
    EXPECT_EQ(document.findItem(1)->jump, 3);
}

TEST_F(TreeCommandTest, AFolderIsNotMovedIntoItsOwnSubtree)
{
    const QString before = state();
    // Folder 4 lies inside folder 2. The next call aims before step 5, whose parent is folder 4,
    // so it would also put folder 2 beneath itself. Both leave the text and the record order as
    // they were.
    MoveTreeItemCommand::Register({ 2 }, false, 4, QString(), {});
    MoveTreeItemCommand::Register({ 2 }, true, 5, QString(), {});
    EXPECT_EQ(state(), before);
}

// In Japanese the base is the long form of the word; the English folders do not count.
TEST_F(TreeCommandTest, AJapaneseFolderIsNamedAfterTheJapaneseBase)
{
    TutorialManager::installTranslator("ja_JP");
    const int id = AddFolderCommand::Register(-1, -1, QString(), {})->getNewId();
    // The name was fixed when the folder was made, so the translator can go now; doing it before
    // the assertions keeps a failure from leaving Japanese on for later tests.
    removeInstalledTranslators();
    ASSERT_TRUE(document.findItem(id));
    EXPECT_EQ(document.findItem(id)->name, QString::fromUtf8("フォルダー1"));
}

TEST_F(TreeCommandTest, ARedoAfterAnUndoMakesTheSameStepAgain)
{
    CreateItemCommand *command = CreateItemCommand::Register(-1, -1, "new", QString(), {});
    const int id = command->getNewId();
    // One above the highest id in the file, 6.
    EXPECT_EQ(id, 7);
    undoRedo.undo();
    EXPECT_EQ(document.findItem(id), nullptr);
    // The step returns under its old id, so later steps of the history that refer to 7 would still
    // find it.
    undoRedo.redo();
    EXPECT_EQ(document.findItem(id)->name, "new");
}

TEST_F(TreeCommandTest, TheSavedMarkMovesWithTheOldestStepAFullStackDrops)
{
    // Fills the history exactly to its limit; the save then marks its top.
    for (int i = 0; i < UndoRedo::kUndoLimit; i++)
        renameFirst(QString("name%1").arg(i));
    ASSERT_TRUE(document.save().isEmpty());
    EXPECT_FALSE(manager.isModified());
    // One push too many drops the oldest step, so the count stays while every remaining position
    // moves down by one. A mark left at kUndoLimit would match the new top and the unsaved edit
    // would pass as saved.
    renameFirst("unsaved");
    EXPECT_EQ(undoRedo.undoStack()->count(), UndoRedo::kUndoLimit);
    EXPECT_TRUE(manager.isModified());
    undoRedo.undo();
    EXPECT_FALSE(manager.isModified()) << "the saved state is one step back";
    undoRedo.redo();
    EXPECT_TRUE(manager.isModified()) << "the unsaved edit is on top again";
}

TEST_F(TreeCommandTest, ASavedStateTheFullStackDroppedStaysUnreachable)
{
    renameFirst("saved");
    ASSERT_TRUE(document.save().isEmpty());
    // The saved state is the one before the oldest kept step until one more push drops it.
    for (int i = 0; i <= UndoRedo::kUndoLimit; i++)
        renameFirst(QString("name%1").arg(i));
    // The first push past the limit drops "saved" and moves the mark from 1 to 0; the second drops
    // "name0" and leaves it without a position.
    EXPECT_EQ(undoRedo.getSavedIndex(), -1);
    // Even at the bottom of the history the document stays modified, since no position matches the
    // saved state any more.
    while (undoRedo.canUndo()) {
        undoRedo.undo();
        EXPECT_TRUE(manager.isModified());
    }
    // The "name0" step itself was dropped, so its effect can no longer be undone.
    EXPECT_EQ(document.findItem(1)->name, "name0");
}

// A withdrawn edit leaves the companion's own marker, which nothing redoes.
TEST_F(TreeCommandTest, AWithdrawnEditCannotBeRedone)
{
    renameFirst("withdrawn");
    undoRedo.undoAndMakeUnredoable();
    EXPECT_NE(document.findItem(1)->name, "withdrawn");
    // The command at the current index is the one a redo would run next. It is there, but canRedo
    // of the companion's history still refuses.
    const QUndoCommand *next = undoRedo.undoStack()->command(undoRedo.undoStack()->index());
    ASSERT_TRUE(next);
    EXPECT_EQ(next->id(), 4);
    EXPECT_FALSE(undoRedo.canRedo());
}

// Hears what the history hands to its document.
class JumpRecorder : public UndoRedoDocument
{
public:
    void setModified(bool modified) override { Q_UNUSED(modified) }
    void showJumpLink(const QString &jumpLink) override { links.append(jumpLink); }
    QStringList links;
};

TEST_F(TreeCommandTest, OnlyUndosAndLaterRedosJump)
{
    const QString link = "{\"id\":1}";
    // The functions hold link by reference, which works because it is declared before them and
    // outlives the loop.
    const struct
    {
        const char *name;
        std::function<void()> push;
    } cases[] = {
        { "folder", [&] { AddFolderCommand::Register(-1, -1, link, {}); } },
        { "step", [&] { CreateItemCommand::Register(-1, -1, "new", link, {}); } },
        { "delete", [&] { DeleteTreeItemCommand::Register({ 3 }, link, {}); } },
        { "move", [&] { MoveTreeItemCommand::Register({ 1 }, false, 2, link, {}); } },
        { "rename", [&] { RenameTreeItemNameCommand::Register(1, "renamed", link, {}); } },
    };
    JumpRecorder recorder;
    // The history now reports to the recorder instead of the manager, until the last line of the
    // test.
    UndoRedo::setDocument(&recorder);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        recorder.links.clear();
        c.push();
        // Applying an edit for the first time hands over no link, as the user is already at the
        // place.
        EXPECT_TRUE(recorder.links.isEmpty());
        undoRedo.undo();
        undoRedo.redo();
        // One link from the undo and one from the redo, in that order.
        EXPECT_EQ(recorder.links, QStringList({ link, link }));
        // Restores the tree for the next case; the link this adds is dropped by the clear at the
        // top of the loop.
        undoRedo.undo();
    }
    // The recorder is destroyed at the end of this test, before the fixture's history, so the
    // history must not keep pointing at it.
    UndoRedo::setDocument(&manager);
}

} // namespace
