/*
 * Changes project settings and the game icon through ModifyProjectDataCommand and checks values,
 * signals and jump links after undo and redo. The project is not loaded: it gets a filename in a
 * temporary folder and keeps its default settings, such as 1280 × 720. Icon changes also work on
 * files: a change puts a copy of the old and of the new picture into a sub-folder of the undo
 * folder, and the tests follow which copies exist, which one is in use and what remains after
 * clear() or a failure.
 */
#include "ModifyProjectDataCommand.h"
#include "ProjectData.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"
#include "tool/PropertyHash.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUndoStack>

namespace {

// Handed to the commands as the place to show on undo and redo, and compared later with the
// project's pending link as exact text.
const char *const kSettingsLink = "{\"region\": 0, \"refresh\": true}";

class ModifyProjectDataCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(projectDir.isValid());
        project.setProjectFilename(projectDir.path() + "/Game.tslproject");
        ASSERT_TRUE(QDir(projectDir.path()).mkpath("img"));
        // The files are short texts and no pictures; they just get copied, and their different
        // contents tell which copy is which.
        ASSERT_TRUE(DataSupport::writeFile(projectFile("img/gameIcon.png"), "saved"));
        ASSERT_TRUE(DataSupport::writeFile(projectFile("first.png"), "first"));
        ASSERT_TRUE(DataSupport::writeFile(projectFile("second.png"), "second"));
    }

    QString projectFile(const QString &name) const { return projectDir.path() + '/' + name; }
    const QUndoStack *stack() const { return undoRedo.undoStack(); }

    // Wraps one icon change in a sequence of its own. The result is true on success and an error
    // text on failure, so callers compare the QVariant and do not just test it.
    QVariant changeIcon(const QString &srcFilename)
    {
        undoRedo.beginSequence("changeProjectSetting");
        const QVariant result = ModifyProjectDataCommand::RegisterChangeGameIconImage(srcFilename, kSettingsLink);
        undoRedo.endSequence();
        return result;
    }

    static QByteArray contents(const QString &path)
    {
        QByteArray bytes;
        DataSupport::readFile(path, bytes);
        return bytes;
    }

    // Declared first and so destroyed last, after the project and the undo stack that use files in
    // it.
    QTemporaryDir projectDir;
    ProjectData project;
    UndoRedo undoRedo;
};

// Views bound to the setting hear of every undo and redo, not only of the first change.
TEST_F(ModifyProjectDataCommandTest, WidthIsUndoneAndRedoneWithItsSignalsAndTheJumpLink)
{
    int notifications = 0;
    // The handler counts the change itself, the undo and the redo, which makes the 3 at the end.
    QObject::connect(&project, &ProjectData::screenWidthChanged, [&] { notifications++; });
    undoRedo.beginSingle("screenWidth");
    project.setScreenWidth(1920);
    undoRedo.endSingle();
    ASSERT_EQ(notifications, 1);
    EXPECT_TRUE(project.getPendingJumpLink().isEmpty()) << "the push does not jump";

    undoRedo.undo();
    EXPECT_EQ(project.getScreenWidth(), 1280);
    EXPECT_EQ(project.getPendingJumpLink(), kSettingsLink);
    // Resets the link left by the undo, so that the check after the redo shows that the redo set
    // it again.
    project.jumpLinkJson(QString());
    undoRedo.redo();
    EXPECT_EQ(project.getScreenWidth(), 1920);
    EXPECT_EQ(project.getPendingJumpLink(), kSettingsLink);
    EXPECT_EQ(notifications, 3);
}

TEST_F(ModifyProjectDataCommandTest, ScreenSizeIsOneStepInASequenceAndTwoInASingle)
{
    for (bool inSequence : { true, false }) {
        SCOPED_TRACE(inSequence);
        // Both passes share one fixture, so the stack is emptied to let the step count start at
        // zero.
        undoRedo.clear();
        if (inSequence)
            undoRedo.beginSequence("changeProjectSetting");
        else
            undoRedo.beginSingle("screenSize");
        project.setScreenWidthHeight(800, 600);
        if (inSequence)
            undoRedo.endSequence();
        else
            undoRedo.endSingle();

        // Width and height are two commands. A sequence holds them together as one step, while a
        // single leaves them as two.
        EXPECT_EQ(stack()->count(), inSequence ? 1 : 2);
        // Undoes as many steps as there are, since the two passes leave a different number.
        while (undoRedo.canUndo())
            undoRedo.undo();
        EXPECT_EQ(project.getScreenWidth(), 1280);
        EXPECT_EQ(project.getScreenHeight(), 720);
    }
}

TEST_F(ModifyProjectDataCommandTest, SettingsOfEveryTypeAreRestored)
{
    // The index -1 stands for a setting without one; it is left out of the target below. The
    // values cover whole numbers, booleans, text and fractions.
    const struct {
        const char *name;
        QVariant value;
        int index;
    } cases[] = {
        { "tileWidth", 48, -1 },
        { "magnifyWindow", true, -1 },
        { "gameIconSrcFilename", "/pictures/icon.png", -1 },
        { "screenEffectFlag", true, 2 },
        { "screenEffectValue", 0.5, 1 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const QVariant before = project.getProjectSetting(c.name, c.index);
        PropertyHash target("target", c.name);
        if (c.index >= 0)
            target.insert("index", c.index);
        undoRedo.beginSingle(c.name);
        ModifyProjectDataCommand::Register(target, c.value, kSettingsLink);
        undoRedo.endSingle();

        // Compared with the given value and later with the one read before the change, so no
        // default has to be known here.
        EXPECT_EQ(project.getProjectSetting(c.name, c.index), c.value);
        undoRedo.undo();
        EXPECT_EQ(project.getProjectSetting(c.name, c.index), before);
        undoRedo.redo();
        EXPECT_EQ(project.getProjectSetting(c.name, c.index), c.value);
    }
}

TEST_F(ModifyProjectDataCommandTest, TargetsThatNameNoSettingChangeNothing)
{
    // The first target names an indexed setting but gives no index, the second an unknown name,
    // and the third has no target at all.
    const PropertyHash targets[] = {
        PropertyHash("target", "screenEffectFlag"),
        PropertyHash("target", "noSuchSetting"),
        PropertyHash(),
    };
    for (const PropertyHash &target : targets) {
        SCOPED_TRACE(target.value("target").toString().toStdString());
        undoRedo.beginSingle("effect");
        ModifyProjectDataCommand::Register(target, true, kSettingsLink);
        undoRedo.endSingle();
        // Looks at all effects, because a missing index taken as some number would switch on a
        // single flag.
        for (int index = 0; index < ProjectData::kScreenEffectCount; index++)
            EXPECT_FALSE(project.getScreenEffectFlag(index));
        EXPECT_EQ(project.getScreenWidth(), 1280);
        // The step is on the stack although it changed nothing, so it can be undone and still sets
        // the link.
        undoRedo.undo();
        EXPECT_EQ(project.getPendingJumpLink(), kSettingsLink) << "the step still shows its place";
    }
}

TEST_F(ModifyProjectDataCommandTest, IconSetOnAProjectWithoutOneIsUndoneToNone)
{
    // img/gameIcon.png lies in the folder, but the project was not told of it, so this change
    // starts without a current icon.
    ASSERT_EQ(changeIcon(projectFile("first.png")), QVariant(true));

    // The first icon change after the start uses sub-folder 0 and names the copy of the new
    // picture new.png.
    const QString copy = undoRedo.getTemporaryDirPath() + "/0/new.png";
    EXPECT_EQ(project.getGameIcon(), copy);
    EXPECT_EQ(contents(copy), "first");
    undoRedo.undo();
    EXPECT_TRUE(project.getGameIcon().isEmpty());
    undoRedo.redo();
    EXPECT_EQ(project.getGameIcon(), copy);
}

TEST_F(ModifyProjectDataCommandTest, ClearingTheStackKeepsOnlyTheIconCopyInUse)
{
    // Undos after changing the icon twice; whether the copy in use is the first
    // change's copy of the saved icon or the second change's new icon.
    for (int undos : { 0, 2 }) {
        SCOPED_TRACE(undos);
        undoRedo.clear();
        // Set directly and not by a command, so the saved icon is the starting point and there is
        // no step for it.
        project.setGameIcon(projectFile("img/gameIcon.png"));
        ASSERT_EQ(changeIcon(projectFile("first.png")), QVariant(true));
        // The current icon is the copy just made, so its path tells the sub-folder of this change.
        const QString firstFolder = QFileInfo(project.getGameIcon()).path();
        ASSERT_EQ(changeIcon(projectFile("second.png")), QVariant(true));
        const QString secondFolder = QFileInfo(project.getGameIcon()).path();
        for (int i = 0; i < undos; i++)
            undoRedo.undo();
        // Without an undo the second change's new.png is in use. After two undos it is last.png of
        // the first change, the copy of the saved icon and not the saved file itself.
        const QString kept = undos == 0 ? secondFolder + "/new.png" : firstFolder + "/last.png";
        ASSERT_EQ(project.getGameIcon(), kept);

        undoRedo.clear();

        // The folder of the kept copy holds that file and nothing else: the other copy in it has
        // gone, and so has the whole folder of the other change.
        EXPECT_EQ(QDir(QFileInfo(kept).path()).entryList(QDir::Files), QStringList(QFileInfo(kept).fileName()));
        EXPECT_FALSE(QFileInfo::exists(undos == 0 ? firstFolder : secondFolder));
        EXPECT_EQ(contents(projectFile("img/gameIcon.png")), "saved");
    }
}

// The icon file was deleted outside the editor: a new picture still replaces it, and the undo
// names the missing file again.
TEST_F(ModifyProjectDataCommandTest, AMissingCurrentIconDoesNotBlockTheNewOne)
{
    // No file of this name was created; the fixture makes gameIcon.png.
    const QString missing = projectFile("img/gameIcon.bmp");
    project.setGameIcon(missing);
    ASSERT_EQ(changeIcon(projectFile("first.png")), QVariant(true));

    const QString copy = undoRedo.getTemporaryDirPath() + "/0/new.png";
    EXPECT_EQ(project.getGameIcon(), copy);
    // There was no old icon to copy, so the folder has no last.png. The undo therefore goes back
    // to the original path and not to a copy.
    EXPECT_EQ(QDir(QFileInfo(copy).path()).entryList(QDir::Files), QStringList("new.png"));
    undoRedo.undo();
    EXPECT_EQ(project.getGameIcon(), missing);
    undoRedo.redo();
    EXPECT_EQ(contents(project.getGameIcon()), "first");
    undoRedo.clear();
    EXPECT_EQ(contents(copy), "first") << "the copy in use stays";
}

TEST_F(ModifyProjectDataCommandTest, FailedIconCopyLeavesNoFolderAndNoStep)
{
    // In the first case there is no old icon. In the second its copy can be made before the new
    // picture fails, so there is already something to clean up.
    const struct {
        const char *currentIcon;
        const char *source;
    } cases[] = {
        { "", "missing.png" },
        { "img/gameIcon.png", "missing.png" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.source);
        // An empty name has to stay empty; projectFile would turn it into the path of the folder.
        const QString currentIcon = *c.currentIcon ? projectFile(c.currentIcon) : QString();
        project.setGameIcon(currentIcon);
        undoRedo.beginSingle("changeGameIcon");
        const QVariant result = ModifyProjectDataCommand::RegisterChangeGameIconImage(projectFile(c.source), kSettingsLink);
        undoRedo.endSingle();

        EXPECT_EQ(result.toString(), "Failed to change gameIcon");
        EXPECT_EQ(result.type(), QVariant::String);
        EXPECT_EQ(stack()->count(), 0);
        EXPECT_EQ(project.getGameIcon(), currentIcon);
        EXPECT_TRUE(QDir(undoRedo.getTemporaryDirPath()).isEmpty()) << "no sub-folder may be left";
    }
}

// The old icon's copy was made and its digest entry copied before the new picture failed:
// the folder goes, the entry stays.
TEST_F(ModifyProjectDataCommandTest, AFailedNewIconCopyKeepsTheOldIconsDigestEntry)
{
    const QString currentIcon = projectFile("img/gameIcon.png");
    project.setGameIcon(currentIcon);
    // Where the copy of the old icon goes in the first change. The path is worked out beforehand,
    // since the failed change leaves the current icon as it was.
    const QString lastCopy = undoRedo.getTemporaryDirPath() + "/0/last.png";

    ASSERT_EQ(changeIcon(projectFile("missing.png")).toString(), "Failed to change gameIcon");

    // The digest table is keyed by path, so the entry can be looked up although the copy has been
    // removed.
    EXPECT_TRUE(project.digestTable().contains(lastCopy));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(lastCopy).path()));
    EXPECT_EQ(contents(currentIcon), "saved");
}

} // namespace
