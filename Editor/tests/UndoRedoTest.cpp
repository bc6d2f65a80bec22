/*
 * Drives UndoRedo with commands that just log their redo and undo, and with real files in
 * temporary folders. The transaction and saved-state tests push steps and then compare the log,
 * the stack index and ProjectData::isModified() after undo and redo. Several folder tests start a
 * second UndoRedo beside the fixture's and inspect what it made or left alone on disk. The removal
 * queue and the saved file names are reached through static calls, so they are not tied to one
 * UndoRedo object, and the fixture empties the queue before and after each test.
 */
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/PluginData.h"
#include "ProjectData/TreeItem.h"
#include "UndoRedo.h"
#include "MessageCapture.h"
#include "tool/DataSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>

#include <functional>

#include <unistd.h>

namespace {

// A step that only notes when it is redone and undone.
class RecordingCommand : public QUndoCommand
{
public:
    RecordingCommand(QStringList *log, const QString &name)
        : QUndoCommand(name)
        , mLog(log)
    {
    }

    // A push runs redo() at once, so the log holds "redo" lines before the first undo. Tests that
    // compare the whole log clear it first.
    void redo() override { mLog->append("redo " + text()); }
    void undo() override { mLog->append("undo " + text()); }

private:
    QStringList *mLog;
};

// A folder that only its owner may use has none of these bits set.
const QFile::Permissions kGroupOrOther = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
        | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

// Creates missing parent folders first; mkpath() also succeeds when they already exist.
bool writeFile(const QString &path)
{
    return QDir().mkpath(QFileInfo(path).path()) && DataSupport::writeFile(path, "x");
}

class UndoRedoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(projectDir.isValid());
        // Makes projectDir the project folder, so paths from projectFile() lie inside the project,
        // which the removal tests depend on.
        project.setProjectFilename(projectDir.path() + "/Game.tslproject");
        UndoRedo::clearRemoveFilename();
    }

    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    void push(const QString &name) { undoRedo.addCommand(new RecordingCommand(&log, name)); }

    void pushSteps(int count)
    {
        for (int i = 0; i < count; i++)
            push(QString::number(i));
    }

    void sequence(const QString &name, const QStringList &commands)
    {
        undoRedo.beginSequence(name);
        for (const QString &command : commands)
            push(command);
        undoRedo.endSequence();
    }

    const QUndoStack *stack() const { return undoRedo.undoStack(); }
    QString projectFile(const QString &name) const { return projectDir.path() + '/' + name; }

    QTemporaryDir projectDir;
    ProjectData project;
    UndoRedo undoRedo;
    QStringList log;
};

// Transactions

TEST_F(UndoRedoTest, SequenceIsOneStepAndClosesTheTransaction)
{
    undoRedo.beginSequence("move");
    EXPECT_TRUE(undoRedo.inTransaction());
    push("a");
    push("b");
    undoRedo.endSequence();

    EXPECT_FALSE(undoRedo.inTransaction());
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_EQ(stack()->command(0)->childCount(), 2);
    EXPECT_EQ(undoRedo.lastTransactionName(), "move");
    log.clear();
    undoRedo.undo();
    EXPECT_EQ(log, QStringList({ "undo b", "undo a" }));
}

TEST_F(UndoRedoTest, NestedSequencesEndWithTheOutermost)
{
    undoRedo.beginSequence("outer");
    push("a");
    // The inner pair must not close the outer step: c, pushed after it ends, still joins a and b.
    undoRedo.beginSequence("inner");
    push("b");
    undoRedo.endSequence();
    EXPECT_TRUE(undoRedo.inTransaction()) << "the outer sequence is still open";
    push("c");
    undoRedo.endSequence();

    EXPECT_FALSE(undoRedo.inTransaction());
    EXPECT_EQ(stack()->count(), 1);
    log.clear();
    undoRedo.undo();
    EXPECT_EQ(log, QStringList({ "undo c", "undo b", "undo a" }));
}

TEST_F(UndoRedoTest, SingleInsideASequenceKeepsTheSequenceOpen)
{
    undoRedo.beginSequence("outer");
    undoRedo.beginSingle("width");
    push("a");
    // Ends the single edit but not the transaction, so b must still become the second child of the
    // outer step.
    undoRedo.endSingle();
    EXPECT_TRUE(undoRedo.inTransaction()) << "data setters would assign without undo";
    push("b");
    undoRedo.endSequence();

    EXPECT_FALSE(undoRedo.inTransaction());
    ASSERT_EQ(stack()->count(), 1);
    EXPECT_EQ(stack()->command(0)->childCount(), 2);
}

TEST_F(UndoRedoTest, EndSequenceWithoutSequenceClosesTheTransaction)
{
    undoRedo.beginSingle("width");
    // An end that does not match its begin must still close the transaction and must not leave an
    // empty step.
    undoRedo.endSequence();
    EXPECT_FALSE(undoRedo.inTransaction());
    EXPECT_EQ(stack()->count(), 0);
}

TEST_F(UndoRedoTest, EmptySequenceLeavesNoStepAndNothingToRedo)
{
    pushSteps(2);
    // Of steps 0 and 1 the second is undone, so the index is 1, and that state is then marked as
    // saved.
    undoRedo.undo();
    undoRedo.updateSavedIndex();
    log.clear();

    // Opening the sequence discards the undone step, as a push would. Closing it must take the
    // empty step away too, so the index stays at the saved 1 and the project stays unmodified.
    sequence("nothing", {});

    EXPECT_EQ(stack()->index(), 1);
    EXPECT_TRUE(undoRedo.canUndo());
    EXPECT_FALSE(undoRedo.canRedo()) << "the undone step was discarded";
    EXPECT_FALSE(project.isModified());
    undoRedo.redo();
    EXPECT_TRUE(log.isEmpty()) << log.join(", ").toStdString();
    undoRedo.undo();
    EXPECT_EQ(log, QStringList({ "undo 0" }));
}

TEST_F(UndoRedoTest, UndoAndMakeUnredoableWithdrawsTheLastStep)
{
    // Starts as true so that the check below fails if the signal never comes.
    bool lastCanRedo = true;
    QObject::connect(&undoRedo, &UndoRedo::canRedoChanged, [&](bool canRedo) { lastCanRedo = canRedo; });
    push("a");
    sequence("add", { "b" });
    project.jumpLinkJson("{\"region\": 4}");

    undoRedo.undoAndMakeUnredoable();

    EXPECT_EQ(log.last(), "undo b");
    EXPECT_TRUE(undoRedo.canUndo());
    // QUndoStack still holds the marker, so its own canRedo() says true; UndoRedo::canRedo() is
    // the one to ask. If redo() stepped onto the marker, the undo after it would not reach a.
    EXPECT_TRUE(stack()->canRedo()) << "the marker lies above the index";
    EXPECT_FALSE(undoRedo.canRedo());
    EXPECT_FALSE(lastCanRedo);
    EXPECT_TRUE(project.getPendingJumpLink().isEmpty());
    log.clear();
    undoRedo.redo();
    undoRedo.undo();
    EXPECT_EQ(log, QStringList({ "undo a" }));
}

// While a sequence is open there is nothing to undo yet; its close makes the step to undo.
TEST_F(UndoRedoTest, AnOpenSequenceHasNothingToUndoUntilItCloses)
{
    QList<bool> reported;
    QObject::connect(&undoRedo, &UndoRedo::canUndoChanged, [&](bool canUndo) { reported << canUndo; });
    push("a");
    EXPECT_TRUE(undoRedo.canUndo());
    reported.clear();
    undoRedo.beginSequence("drag");
    EXPECT_FALSE(undoRedo.canUndo()) << "the step before the open one is not offered either";
    push("b");
    EXPECT_FALSE(undoRedo.canUndo());
    undoRedo.endSequence();
    EXPECT_TRUE(undoRedo.canUndo());
    // One signal when the sequence opens and one when it closes; the push in between reports
    // nothing.
    EXPECT_EQ(reported, QList<bool>({ false, true }));
}

// A gesture cut short by the user's undo or redo: that request takes the gesture back, for
// good, and does nothing else; a gesture that recorded nothing leaves the request its own step.
TEST_F(UndoRedoTest, ARollBackOnTheNextRequestIsWhatThatRequestDoes)
{
    // The log field is what the request itself does, and index is where the stack stands
    // afterwards. With a gesture, undo and redo both give "undo g" and index 1. Without one, undo
    // takes back a and reaches index 0, while redo does nothing.
    struct Case { bool undo; QStringList gesture; QStringList log; int index; };
    const QList<Case> cases = {
        { true, { "g" }, { "undo g" }, 1 },
        { false, { "g" }, { "undo g" }, 1 },
        { true, {}, { "undo a" }, 0 },
        { false, {}, {}, 1 },
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.log.join(",").toStdString() + (c.undo ? " undo" : " redo"));
        undoRedo.clear();
        push("a");
        sequence("gesture", c.gesture);
        undoRedo.rollBackLastSequenceOnNextRequest();
        // Cleared after the roll-back was asked for, so an "undo g" found later proves that it
        // waited for the request.
        log.clear();
        if (c.undo)
            undoRedo.undo();
        else
            undoRedo.redo();
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(stack()->index(), c.index);
        // Without a gesture, an undo rightly leaves a to be redone, so the check covers just the
        // cases that have one.
        EXPECT_FALSE(undoRedo.canRedo() && !c.gesture.isEmpty()) << "the gesture can be redone";
        log.clear();
        undoRedo.undo();
        EXPECT_EQ(log, c.index > 0 ? QStringList({ "undo a" }) : QStringList()) << "the request was kept for later";
    }
}

// Saved state

TEST_F(UndoRedoTest, SavedStateFollowsTheStepsTheUndoLimitDrops)
{
    const QList<std::function<void()>> eleventhSteps = {
        [this] { push("eleventh"); },
        [this] { sequence("eleventh", { "x" }); },
    };
    for (int i = 0; i < eleventhSteps.count(); i++) {
        SCOPED_TRACE(i);
        undoRedo.clear();
        pushSteps(UndoRedo::kUndoLimit);
        undoRedo.updateSavedIndex();
        ASSERT_EQ(undoRedo.getSavedIndex(), 10);

        eleventhSteps[i]();

        EXPECT_EQ(stack()->count(), UndoRedo::kUndoLimit);
        // The eleventh step pushes the oldest off the stack, so positions move down by one: the
        // saved 10 becomes 9 while the index stays at 10. One undo then lands on the saved state.
        EXPECT_EQ(undoRedo.getSavedIndex(), 9);
        EXPECT_TRUE(project.isModified());
        undoRedo.undo();
        EXPECT_FALSE(project.isModified());
    }
}

TEST_F(UndoRedoTest, SavedStateDroppedByTheUndoLimitStaysModified)
{
    // Saved at index 0, before the steps. Going over the limit drops the first step and moves the
    // saved index to -1, so even index 0, reached after ten undos, is not the saved state.
    undoRedo.updateSavedIndex();
    pushSteps(UndoRedo::kUndoLimit + 1);

    EXPECT_EQ(undoRedo.getSavedIndex(), -1);
    for (int i = 0; i < UndoRedo::kUndoLimit; i++) {
        undoRedo.undo();
        EXPECT_TRUE(project.isModified()) << "after undo " << i + 1;
    }
}

TEST_F(UndoRedoTest, SavedStateDiscardedByANewStepStaysModified)
{
    const QList<std::function<void()>> newSteps = {
        [this] { push("new"); },
        [this] { sequence("new", { "x" }); },
    };
    for (int i = 0; i < newSteps.count(); i++) {
        SCOPED_TRACE(i);
        undoRedo.clear();
        pushSteps(2);
        undoRedo.updateSavedIndex();
        undoRedo.undo();

        newSteps[i]();

        // Saved at 2, undone to 1, and the new step brings the index back to 2. Were the saved
        // index still 2, the new step would pass for the saved state.
        EXPECT_EQ(undoRedo.getSavedIndex(), -1);
        EXPECT_TRUE(project.isModified());
        undoRedo.undo();
        EXPECT_TRUE(project.isModified()) << "the saved state is no longer in the history";
    }
}

TEST_F(UndoRedoTest, ClearForgetsTheHistoryAndTheModifiedState)
{
    pushSteps(3);
    undoRedo.undo();
    ASSERT_TRUE(project.isModified());

    undoRedo.clear();

    EXPECT_EQ(stack()->count(), 0);
    // 0 equals the index of the empty stack, so the project counts as unmodified.
    EXPECT_EQ(undoRedo.getSavedIndex(), 0);
    EXPECT_FALSE(project.isModified());
    EXPECT_FALSE(undoRedo.canUndo());
    EXPECT_FALSE(undoRedo.canRedo());
}

// Temporary folder

TEST_F(UndoRedoTest, TemporaryFolderIsPrivateAndInsideTheProcessFolder)
{
    ASSERT_TRUE(undoRedo.isTemporaryDirAvailable());
    // UndoRedo keeps its folder inside a parent named after the application and process id.
    // Objects of one process therefore ask for the same parent.
    const QFileInfo folder(undoRedo.getTemporaryDirPath());
    const QFileInfo base(folder.path());
    EXPECT_EQ(base.fileName(), QString("%1-%2").arg(QCoreApplication::applicationName())
                                       .arg(QCoreApplication::applicationPid()));
    // Both levels are checked, and isSymLink() is asked separately because isDir() follows links.
    for (const QFileInfo &info : { folder, base }) {
        SCOPED_TRACE(info.filePath().toStdString());
        EXPECT_TRUE(info.isDir());
        EXPECT_FALSE(info.isSymLink());
        EXPECT_EQ(info.ownerId(), ::getuid());
        EXPECT_EQ(int(info.permissions() & kGroupOrOther), 0) << std::hex << int(info.permissions());
    }
    // Every start names its folder in a warning line, on success too.
    MessageCapture capture;
    UndoRedo second;
    // The capture began after the fixture's UndoRedo was built, so the one match comes from
    // second.
    EXPECT_EQ(capture.warnings().filter("UndoRedo::UndoRedo").filter(second.getTemporaryDirPath()).size(), 1);
}

TEST_F(UndoRedoTest, LinkPlantedAtTheProcessFolderIsReplaced)
{
    QTemporaryDir outsideDir;
    ASSERT_TRUE(writeFile(outsideDir.path() + "/keep.txt"));
    const QString base = QFileInfo(undoRedo.getTemporaryDirPath()).path();
    // Clears the way for the link; the folder of the fixture's UndoRedo goes with it.
    ASSERT_TRUE(DataSupport::rmdir(base));
    ASSERT_TRUE(QFile::link(outsideDir.path(), base));

    // Has to take away the link itself and make a real folder in its place. Following the link
    // would put undo files into outsideDir, and emptying its target would delete keep.txt.
    UndoRedo second;

    const QFileInfo info(base);
    EXPECT_FALSE(info.isSymLink());
    EXPECT_EQ(int(info.permissions() & kGroupOrOther), 0);
    EXPECT_TRUE(second.getTemporaryDirPath().startsWith(base + '/'));
    EXPECT_TRUE(QFileInfo::exists(outsideDir.path() + "/keep.txt"));
}

TEST_F(UndoRedoTest, ProcessFolderOfAnotherUserIsLeftAlone)
{
    const QString base = QFileInfo(undoRedo.getTemporaryDirPath()).path();
    ASSERT_TRUE(DataSupport::rmdir(base));
    ASSERT_TRUE(DataSupport::mkdir(base));
    const uid_t nobody = 65534;
    // Without superuser rights chown() fails, so the test removes the folder it made and is
    // skipped.
    if (::chown(QFile::encodeName(base).constData(), nobody, nobody) != 0) {
        DataSupport::rmdir(base);
        GTEST_SKIP() << "only the superuser can hand a folder to another user";
    }

    {
        // The scope ends second before the owner is checked, so its destructor must leave the
        // foreign folder alone too.
        UndoRedo second;
        EXPECT_TRUE(second.isTemporaryDirAvailable());
        EXPECT_FALSE(second.getTemporaryDirPath().startsWith(base + '/')) << second.getTemporaryDirPath().toStdString();
        EXPECT_EQ(int(QFileInfo(second.getTemporaryDirPath()).permissions() & kGroupOrOther), 0);
    }
    EXPECT_EQ(QFileInfo(base).ownerId(), nobody);
    // The name comes from the application and process id, so a leftover folder would get in the
    // way of later tests in the same run.
    DataSupport::rmdir(base);
}

// Each killed editor left its undo folder behind; the next start removes those of
// processes that are gone, and nothing else.
TEST_F(UndoRedoTest, UndoFoldersOfGoneEditorsAreRemovedAtStart)
{
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    // On Unix QDir::tempPath() follows TMPDIR, so second looks for leftovers in temp instead of
    // the system's temporary folder. The old value is kept to be put back afterwards.
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));
    const QString name = QCoreApplication::applicationName();
    // Beyond the largest process id the system hands out.
    const QStringList gone = { name + "-999999999", name + "-999999998-aB3xYz" };
    // Each entry is kept for a different reason: the parent process is still running, the name is
    // another program's, and the last suffix has seven characters where the removable one has six.
    const QStringList kept = { name + "-" + QString::number(::getppid()), "other-999999999", name + "-999999999-toolong" };
    for (const QString &folder : gone + kept) {
        ASSERT_TRUE(QDir(temp.path()).mkpath(folder + "/1"));
        ASSERT_TRUE(writeFile(temp.filePath(folder + "/1/undo.png")));
        // Both groups carry the mark, so the kept folders are spared for their names and not for
        // lack of it.
        ASSERT_TRUE(writeFile(temp.filePath(folder + "/.undo-folder")));
    }
    // Another program's temporary folder whose random part is all digits has no mark.
    const QString unmarked = name + "-999999997";
    ASSERT_TRUE(writeFile(temp.filePath(unmarked + "/1/undo.png")));

    {
        UndoRedo second;
        EXPECT_TRUE(second.isTemporaryDirAvailable());
    }
    // A null value means TMPDIR was not set, so it is removed again rather than set to an empty
    // value.
    if (oldTemp.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", oldTemp);

    for (const QString &folder : gone)
        EXPECT_FALSE(QFileInfo::exists(temp.filePath(folder))) << folder.toStdString();
    for (const QString &folder : kept + QStringList(unmarked))
        EXPECT_TRUE(QFileInfo::exists(temp.filePath(folder + "/1/undo.png"))) << folder.toStdString();
}

TEST_F(UndoRedoTest, CreateTemporaryDirNumbersNewFolders)
{
    const QString path = undoRedo.getTemporaryDirPath();
    for (const char *name : { "0", "1", "2" }) {
        const QString folder = undoRedo.createTemporaryDir();
        // Numbering starts at 0 for a new UndoRedo, and the path has no trailing slash, so a
        // caller adds one before a file name.
        EXPECT_EQ(folder, path + '/' + name);
        EXPECT_TRUE(QFileInfo(folder).isDir());
    }
}

// Deferred removal

TEST_F(UndoRedoTest, FlushRemovesQueuedFilesAndFoldersInsideTheProjectAndTheTemporaryFolder)
{
    const QString image = projectFile("img/a.png");
    const QString animation = projectFile("animations/003");
    const QString copy = undoRedo.createTemporaryDir() + "/new.png";
    for (const QString &file : { image, animation + "/part.png", animation + "/sub/deep.png", copy })
        ASSERT_TRUE(writeFile(file));
    UndoRedo::addRemoveFilename(image);
    // A folder is queued with a trailing slash and is removed with its contents, subfolders
    // included.
    UndoRedo::addRemoveFilename(animation + '/');
    UndoRedo::addRemoveFilename(copy);
    // A file that is already missing must neither stop the flush nor stay in the queue.
    UndoRedo::addRemoveFilename(projectFile("img/already-gone.png"));

    UndoRedo::flushRemoveFilename();

    for (const QString &path : { image, animation, copy })
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    // Removing the queued image leaves its folder in place, even though that is now empty.
    EXPECT_TRUE(QFileInfo(projectFile("img")).isDir());
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().isEmpty());
}

TEST_F(UndoRedoTest, FlushRefusesPathsOutsideTheProjectAndTheTemporaryFolder)
{
    QTemporaryDir outsideDir;
    const QString outside = outsideDir.path() + "/keep.txt";
    ASSERT_TRUE(writeFile(outside));
    ASSERT_TRUE(writeFile(projectFile("img/a.png")));
    ASSERT_TRUE(QFile::link(outside, projectFile("fileLink")));
    ASSERT_TRUE(QFile::link(outsideDir.path(), projectFile("folderLink")));
    const QString outsideName = QFileInfo(outsideDir.path()).fileName();

    // Comparing the start of a path with the project folder is not enough. The second entry begins
    // with the project path but leads through ".." to outsideDir beside it, the third gets there
    // through a link, and "img/.." names the project folder itself. The project and temporary
    // folders may lose their contents but must not be removed themselves.
    const QStringList refused = {
        outside,
        projectFile("../" + outsideName + "/keep.txt"),
        projectFile("folderLink/keep.txt"),
        projectDir.path() + '/',
        projectFile("img/.."),
        undoRedo.getTemporaryDirPath() + '/',
    };
    for (const QString &entry : refused)
        UndoRedo::addRemoveFilename(entry);
    // Links inside the project are removed as links.
    UndoRedo::addRemoveFilename(projectFile("fileLink"));
    // With the trailing slash a path lookup would go through the link into outsideDir. The
    // surviving keep.txt shows that it was not followed.
    UndoRedo::addRemoveFilename(projectFile("folderLink/"));

    UndoRedo::flushRemoveFilename();

    EXPECT_TRUE(QFileInfo::exists(outside));
    EXPECT_TRUE(QFileInfo::exists(projectFile("img/a.png")));
    EXPECT_TRUE(undoRedo.isTemporaryDirAvailable() && QFileInfo(undoRedo.getTemporaryDirPath()).isDir());
    EXPECT_FALSE(QFileInfo(projectFile("fileLink")).isSymLink());
    EXPECT_FALSE(QFileInfo(projectFile("folderLink")).isSymLink());
    // Refused entries leave the queue as well, so the next flush does not try them again.
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().isEmpty());
}

TEST_F(UndoRedoTest, ChangeRemoveFilenamePathMovesOnlyEntriesOfTheOldFolder)
{
    for (const char *entry : { "/p/game/img/a.png", "/p/game/sound/", "/p/game2/b.png", "/p/game" })
        UndoRedo::addRemoveFilename(entry);

    UndoRedo::changeRemoveFilenamePath("/p/game", "/q/copy");

    // "/p/game2" begins with the same letters but is another folder, and "/p/game" is the old
    // folder itself rather than something in it, so both stay. The slash that ends a folder entry
    // survives the move.
    const QSet<QString> expected = { "/q/copy/img/a.png", "/q/copy/sound/", "/p/game2/b.png", "/p/game" };
    EXPECT_EQ(UndoRedo::getRemoveFilenames(), expected);
}

TEST_F(UndoRedoTest, RemoveQueueKeepsOneEntryPerPath)
{
    UndoRedo::addRemoveFilename("/p/a.png");
    UndoRedo::addRemoveFilename("/p/a.png");
    UndoRedo::addRemoveFilename("");
    EXPECT_EQ(UndoRedo::getRemoveFilenames(), QSet<QString>({ "/p/a.png" }));

    // Taking out an unknown path is allowed and changes nothing.
    UndoRedo::deleteRemoveFilename("/p/unknown.png");
    EXPECT_EQ(UndoRedo::getRemoveFilenames().count(), 1);
    UndoRedo::deleteRemoveFilename("/p/a.png");
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().isEmpty());
}

// Saved file names

TEST_F(UndoRedoTest, ResetSavedFilenameRecordsTheResourceFiles)
{
    auto *animation = new AnimOnlyData();
    animation->setId(3);
    animation->filename = projectFile("animations/hero.ssbp");
    animation->assetFilenameList = QStringList({ "hero.png", "hero.ssae" });
    // The null pointer only carries a type, which selects the tree for that kind of data.
    project.treeData(static_cast<AnimOnlyData *>(nullptr), 0)->appendData(animation);
    auto *plugin = new PluginData();
    plugin->setId(5);
    plugin->filename = projectFile("plugins/shake.coffee");
    project.treeData(static_cast<PluginData *>(nullptr), 0)->appendData(plugin);
    auto *image = new ImageData();
    image->setId(2);
    image->filename = projectFile("img/a.png");
    project.treeData(static_cast<ImageData *>(nullptr), 0)->appendData(image);

    UndoRedo::resetSavedFilename();

    // Assets are recorded in a folder named by the id in three digits, so 3 gives "003", not
    // beside hero.ssbp. The folder itself comes last with a trailing slash, the form in which the
    // removal tests queue folders.
    const QString folder = projectFile("animations/003");
    EXPECT_EQ(UndoRedo::getSavedFilenameList(ProjectData::DataTypeAnimOnly, 3),
              QStringList({ animation->filename, folder + "/hero.png", folder + "/hero.ssae", folder + '/' }));
    EXPECT_EQ(UndoRedo::getSavedFilename(ProjectData::DataTypeAnimOnly, 3), animation->filename);
    // A .coffee plugin also records the .js file of the same name beside it.
    EXPECT_EQ(UndoRedo::getSavedFilenameList(ProjectData::DataTypePlugin, 5),
              QStringList({ plugin->filename, projectFile("plugins/shake.js") }));
    EXPECT_EQ(UndoRedo::getSavedFilename(ProjectData::DataTypeImage, 2), image->filename);
    // An unknown id gives an empty result. So does a movie with id 2, because the type is part of
    // the lookup and the image with that id does not count.
    EXPECT_TRUE(UndoRedo::getSavedFilename(ProjectData::DataTypeImage, 4).isEmpty());
    EXPECT_TRUE(UndoRedo::getSavedFilenameList(ProjectData::DataTypeMovie, 2).isEmpty());

    // The reset rebuilds the names from the project as it now stands, so entries of an unloaded
    // project must vanish instead of lingering.
    project.unloadProject();
    UndoRedo::resetSavedFilename();
    EXPECT_TRUE(UndoRedo::getSavedFilename(ProjectData::DataTypeImage, 2).isEmpty());
}

} // namespace
