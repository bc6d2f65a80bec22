/*
 * Checks the companion's undo service: its log lines, its menu actions, its temporary folder and
 * the way it withdraws a step. A counting command makes the state of the history visible as a
 * number, while a message capture collects what the service logs, split into warnings and debug
 * lines. Services are often built in an inner block, so that the effects of their destruction can
 * be checked after it.
 */
#include "InstalledTranslators.h"
#include "UndoRedo/CompanionUndoRedo.h"

#include "MessageCapture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUndoStack>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

// Counts its runs: what is done shows in the value.
class CountCommand : public QUndoCommand
{
public:
    explicit CountCommand(int *value)
        : mValue(value)
    {
    }
    // QUndoStack runs redo when a command is pushed, so adding one already raises the value by 1.
    void redo() override { ++*mValue; }
    void undo() override { --*mValue; }

private:
    // Not owned: the number must outlive the undo service, so the tests declare it first.
    int *mValue;
};

// A transaction opened inside another is a broken contract the companion's log shows as a
// warning; the editor keeps it among its debug lines.
TEST(CompanionUndoRedoTest, ANestedTransactionIsWarnedOfInTheCompanionOnly)
{
    const struct
    {
        const char *name;
        std::function<std::unique_ptr<UndoRedo>()> make;
        bool warned;
    } cases[] = {
        { "companion", [] { return std::make_unique<CompanionUndoRedo>(); }, true },
        { "editor", [] { return std::make_unique<UndoRedo>(); }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<UndoRedo> undoRedo = c.make();
        MessageCapture capture;
        undoRedo->beginSequence("outer");
        undoRedo->beginSequence("inner");
        // Two transactions, "inner" and "single", are opened while "outer" is still open, which
        // matches the 2 messages expected below.
        undoRedo->beginSingle("single");
        undoRedo->endSequence();
        undoRedo->endSequence();
        EXPECT_EQ(capture.warnings().filter("Assertion failed:").size(), c.warned ? 2 : 0);
        EXPECT_EQ(capture.debugLines().filter("Assertion failed:").size(), c.warned ? 0 : 2);
    }
}

TEST(CompanionUndoRedoTest, EveryStepIsLogged)
{
    int value = 0;
    // Declared outside the block so that it still listens when the service is destroyed and logs
    // its last line.
    MessageCapture capture;
    {
        CompanionUndoRedo undoRedo;
        undoRedo.addCommand(new CountCommand(&value));
        undoRedo.undo();
        undoRedo.redo();
        EXPECT_TRUE(undoRedo.isTemporaryDirAvailable());
        const QString path = undoRedo.getTemporaryDirPath();
        // The filters are chained: the one line naming the method must also contain the folder's
        // path.
        EXPECT_EQ(capture.debugLines().filter("UndoRedo::isTemporaryDirAvailable").filter(path).size(), 1);
    }
    for (const char *line : { "UndoRedo::addCommand", "UndoRedo::undo", "UndoRedo::redo", "UndoRedo::~UndoRedo" })
        EXPECT_EQ(capture.debugLines().filter(line).size(), 1) << line;
    // The push, the undo and the redo each move the index.
    EXPECT_EQ(capture.debugLines().filter("UndoRedo::onIndexChanged").size(), 3);
    EXPECT_EQ(value, 1);
}

TEST(CompanionUndoRedoTest, TheStackGivesUndoAndRedoActionsWithTheStandardKeys)
{
    // The action texts can be translated, so a translator left by another test could replace the
    // English ones compared below.
    removeInstalledTranslators();
    int value = 0;
    CompanionUndoRedo undoRedo;
    QAction *undo = nullptr;
    QAction *redo = nullptr;
    // The actions are reached as children of the service and told apart by their shortcuts.
    for (QAction *action : undoRedo.findChildren<QAction *>()) {
        if (action->shortcut() == QKeySequence(QKeySequence::Undo))
            undo = action;
        else if (action->shortcut() == QKeySequence(QKeySequence::Redo))
            redo = action;
    }
    // Stops here if either was not found, as the lines below use both pointers.
    ASSERT_TRUE(undo && redo);
    EXPECT_EQ(undo->text(), "&Undo");
    EXPECT_EQ(redo->text(), "&Redo");
    EXPECT_FALSE(undo->isEnabled());
    undoRedo.addCommand(new CountCommand(&value));
    EXPECT_TRUE(undo->isEnabled());
    EXPECT_FALSE(redo->isEnabled());
    undoRedo.undo();
    EXPECT_TRUE(redo->isEnabled());
}

// The window calls it while it closes: the history it may still be asked about stays.
TEST(CompanionUndoRedoTest, ClosingTheUndoViewKeepsTheHistory)
{
    int value = 0;
    CompanionUndoRedo undoRedo;
    undoRedo.addCommand(new CountCommand(&value));
    // No undo view was opened before, so this also covers closing without one.
    undoRedo.closeUndoView();
    EXPECT_EQ(undoRedo.undoStack()->count(), 1);
    EXPECT_TRUE(undoRedo.canUndo());
    EXPECT_EQ(value, 1);
}

TEST(CompanionUndoRedoTest, TheTemporaryFolderIsAPlainOneOfThisRunAndGoesWithTheService)
{
    QString path;
    {
        CompanionUndoRedo undoRedo;
        path = undoRedo.getTemporaryDirPath();
        ASSERT_FALSE(path.isEmpty());
        const QFileInfo info(path);
        EXPECT_TRUE(info.isDir());
        // Compared in canonical form because the system's temporary path may lead through a
        // symbolic link.
        EXPECT_EQ(QFileInfo(info.path()).canonicalFilePath(), QFileInfo(QDir::tempPath()).canonicalFilePath());
        EXPECT_TRUE(info.fileName().startsWith(QCoreApplication::applicationName() + "-")) << path.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path + "/.undo-folder"));
    }
    // The service ended with the block above and took its folder along.
    EXPECT_FALSE(QFileInfo::exists(path));
}

// What canRedo keeps from the user: a redo asked for all the same does the empty marker.
TEST(CompanionUndoRedoTest, ARedoAfterAWithdrawnStepRedoesOnlyTheMarker)
{
    int value = 0;
    CompanionUndoRedo undoRedo;
    undoRedo.addCommand(new CountCommand(&value));
    undoRedo.addCommand(new CountCommand(&value));
    // Two pushes bring the value to 2 and this takes it back to 1. The withdrawn command's place
    // is taken by a marker that does nothing, so the history still holds two steps with the index
    // at 1.
    undoRedo.undoAndMakeUnredoable();
    EXPECT_TRUE(undoRedo.canUndo());
    EXPECT_FALSE(undoRedo.canRedo());
    undoRedo.redo();
    EXPECT_EQ(value, 1);
    // The index moves from 1 to 2 while the value stays 1, which tells the marker from a real
    // command.
    EXPECT_EQ(undoRedo.undoStack()->index(), 2) << "the marker was redone";
    undoRedo.undo();
    EXPECT_EQ(value, 1) << "the first undo takes back only the marker";
    // Only this second undo reaches the first command and brings the value from 1 to 0.
    undoRedo.undo();
    EXPECT_EQ(value, 0);
}

} // namespace
