/*
 * Saves and reopens projects in a folder on disk and checks what remains there when a write fails,
 * a resource is missing, an earlier save was killed or an edit is undone. Both fixtures hold a
 * folder, an undo stack and a project loaded from that folder; the tests change the project, save
 * it and read the files back, so results are judged by the disk as well as by the getters. The
 * files waiting for deletion are reached through static functions of UndoRedo and are shared by
 * all tests, which is why each fixture clears them at its end.
 */
#include "ProjectData.h"
#include "MessageCapture.h"
#include "ProjectFolder.h"
#include "SignalCounter.h"
#include "SystemService.h"
#include "UndoRedo.h"
#include "quick/DeleteTreeItemCommand.h"
#include "tool/DataSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace {

// Starts with a loaded project that has one plug-in record whose file exists, and one picture on
// disk that is queued for deletion.
class ProjectDataSaveSafetyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("pluginList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "P" }, { "filename", "plugins/001.js" } } });
        folder.writeJson(json);
        folder.write("plugins/001.js", "({})");
        folder.write("img/old.png", "old picture");
        // A fatal failure here makes the test framework skip the test body, so no test runs on a
        // half-loaded project. The reference bytes are read after the load, so a later difference
        // can only come from what the test itself does.
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
        oldJson = folder.read("data/project.json");
        UndoRedo::addRemoveFilename(folder.file("img/old.png"));
    }
    // The queue belongs to no fixture object. Entries left in it would still be there for the next
    // test's save.
    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    // A writer that fails for one file and writes every other.
    void failWriting(const QString &failingName)
    {
        // The name is captured by value because the writer is called long after this method has
        // returned. For the failing name the && stops before DataSupport::writeFile, so nothing
        // reaches the disk; every other path is really written. Matching the end of the path lets
        // "Game.tslproject" fit the full path the writer is given.
        project.setFileWriter([failingName](const QString &path, const QByteArray &bytes) {
            return !path.endsWith(failingName) && DataSupport::writeFile(path, bytes);
        });
    }

    // Members are destroyed in reverse order: the project goes first, while the undo stack and the
    // folder still exist. Keep that order when adding members.
    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
    QByteArray oldJson;
};

} // namespace

TEST_F(ProjectDataSaveSafetyTest, AFailedWriteKeepsTheOldDataAndTheQueuedFiles)
{
    // The two cases stop the save at different points. If data/project.json fails, the old bytes
    // must still be there; if Game.tslproject fails, the data file has already been replaced and
    // holds gameType 1. The second round uses the same queue and picture, so the first failure
    // must leave both untouched.
    const struct {
        const char *failing;
        bool dataKept;
    } cases[] = { { "data/project.json", true }, { "Game.tslproject", false } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.failing);
        failWriting(c.failing);
        SignalCounter saved(&project, &ProjectData::projectSaved);
        SignalCounter finished(&project, &ProjectData::finished);
        // This value tells new data from old when the file is read back below.
        project.setGameType(1);

        project.saveProjectAsync();
        EXPECT_EQ(saved.count(), 0);
        EXPECT_EQ(finished.count(), 0);
        EXPECT_TRUE(project.getError().startsWith("Failed to save the project"));
        if (c.dataKept)
            EXPECT_EQ(folder.read("data/project.json"), oldJson) << "the old project data stay whole";
        else
            EXPECT_EQ(folder.readJson().value("gameType").toInt(), 1) << "the new project data are whole";
        EXPECT_TRUE(QFileInfo::exists(folder.file("img/old.png"))) << "nothing is deleted before the data are safe";
        EXPECT_TRUE(UndoRedo::getRemoveFilenames().contains(folder.file("img/old.png")));
        // The exact listing catches any extra file, whatever its name, so a temporary beside
        // project.json would fail the comparison.
        EXPECT_EQ(QDir(folder.file("data")).entryList(QDir::Files), QStringList({ "project.json" }))
                << "no temporary file is left behind";
    }
}

TEST_F(ProjectDataSaveSafetyTest, ASuccessfulSaveDeletesQueuedFilesButNoneTheProjectStillNames)
{
    // This file is queued although the plug-in record still names it. The save has to compare the
    // queue with the project's data: img/old.png goes, plugins/001.js stays, and the queue ends up
    // empty for both.
    UndoRedo::addRemoveFilename(folder.file("plugins/001.js"));
    SignalCounter saved(&project, &ProjectData::projectSaved);
    SignalCounter finished(&project, &ProjectData::finished);

    // No event loop runs between this call and the checks, so the save must be complete, with its
    // signals sent, when the call returns.
    project.saveProjectAsync();
    EXPECT_EQ(saved.count(), 1);
    EXPECT_EQ(finished.count(), 1);
    EXPECT_TRUE(project.getError().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(folder.file("img/old.png")));
    EXPECT_TRUE(QFileInfo::exists(folder.file("plugins/001.js"))) << "the plug-in still uses it";
    EXPECT_TRUE(UndoRedo::getRemoveFilenames().isEmpty());
    EXPECT_DOUBLE_EQ(project.getProgress(), 1.0);
}

// A record naming a file that is gone (under a name that is not its regular one) must not
// keep the project from ever being saved again.
TEST_F(ProjectDataSaveSafetyTest, MissingResourceFilesAreNamedButDoNotFailTheSave)
{
    // Starting from the saved JSON keeps the fixture's plug-in. Neither the movie nor the icon
    // named below is written to disk, and loading such a project must still succeed.
    QJsonObject json = folder.readJson();
    json.insert("movieList", QJsonArray { QJsonObject { { "id", 2 }, { "name", "M" }, { "filename", "movies/renamed.mp4" } } });
    json.insert("gameIcon", "img/icon.png");
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    QStringList alerts;
    QObject::connect(&project, &ProjectData::invokeAlertRequested, [&](const QString &message) { alerts.append(message); });
    project.setGameType(1);

    EXPECT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_TRUE(project.getError().isEmpty());
    // The missing files are listed by the relative names the JSON holds, not by the full paths
    // that folder.file() returns.
    EXPECT_EQ(project.getMissingResourceFiles(), QStringList({ "img/icon.png", "movies/renamed.mp4" }));
    // One save gives one alert, here for two missing files.
    ASSERT_EQ(alerts.size(), 1);
    EXPECT_TRUE(alerts[0].contains("movies/renamed.mp4")) << alerts[0].toStdString();
    const QJsonObject saved = folder.readJson();
    EXPECT_EQ(saved.value("gameType").toInt(), 1) << "the data are saved";
    EXPECT_EQ(saved.value("gameIcon").toString(), "img/icon.png");
    EXPECT_EQ(saved.value("movieList").toArray().at(0).toObject().value("filename").toString(), "movies/renamed.mp4")
            << "the record keeps its file name";

    // With the movie now under its recorded name, the second save must build its list anew: two
    // entries shrink to the icon alone.
    folder.write("movies/renamed.mp4", "movie");
    EXPECT_TRUE(project.saveProject());
    EXPECT_EQ(project.getMissingResourceFiles(), QStringList("img/icon.png")) << "each save names what it misses";
}

// Killed saves leave their temporaries behind; opening or saving the project removes the
// editor's own, and a replaced file whose new copy never took its place gets its old one back.
TEST_F(ProjectDataSaveSafetyTest, TemporariesOfKilledSavesAreRemovedOnOpenAndSave)
{
    // These names cover the temporaries beside the data and project files, a bare one in the
    // project's root, and resource copies, one of them in a subfolder. The file img/c.png.tmp2
    // counts as stale because img/c.png exists; compare img/b.png.tmp2 below, whose picture is
    // gone.
    const QStringList stale = { "data/project.json.Ab12Cd", "data/digest.json.tesal-save-Zz99Yy",
                                "Game.tslproject.tesal-save-q1w2e3", ".tesal-save-r4t5y6",
                                "img/a.png.tmp", "img/c.png.tmp2", "audio/sub/se.wav.tmp" };
    // Near misses that must survive. In img/notes.tmp no other suffix stands before .tmp, and
    // data/other.json.ABCDEF has a six-character ending but belongs to another file. "backup" also
    // has six characters, so that ending alone must not condemn a file beside Game.tslproject.
    const QStringList kept = { "img/notes.tmp", "data/project.json.bak", "data/other.json.ABCDEF",
                               "Game.tslproject.bak", "Game.tslproject.backup", "img/c.png" };
    const auto layOut = [&] {
        for (const QString &file : stale + kept)
            folder.write(file, "x");
        // The picture itself must be absent for its .tmp2 to be taken as the only copy and moved
        // back. The first round restores img/b.png, so it has to be removed again before the
        // second.
        folder.write("img/b.png.tmp2", "old picture");
        QFile::remove(folder.file("img/b.png"));
    };
    const auto check = [&](const char *when) {
        SCOPED_TRACE(when);
        for (const QString &file : stale)
            EXPECT_FALSE(QFileInfo::exists(folder.file(file))) << file.toStdString();
        for (const QString &file : kept)
            EXPECT_TRUE(QFileInfo::exists(folder.file(file))) << file.toStdString();
        EXPECT_EQ(folder.read("img/b.png"), QByteArray("old picture"));
        EXPECT_FALSE(QFileInfo::exists(folder.file("img/b.png.tmp2")));
    };
    layOut();
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    check("open");
    // The open has already cleared everything away, so the files are laid out afresh to show that
    // a save cleans up by itself.
    layOut();
    ASSERT_TRUE(project.saveProject());
    check("save");
}

TEST_F(ProjectDataSaveSafetyTest, NothingIsSavedWithoutAnOpenProject)
{
    // The data file is removed after the unload, so if it exists at the end, one of the calls
    // below has written it.
    project.unloadProject();
    QFile::remove(folder.file("data/project.json"));
    SignalCounter saved(&project, &ProjectData::projectSaved);

    EXPECT_FALSE(project.saveProject());
    // Without a project the two digest calls answer differently: saveDigest reports failure,
    // updateDigest reports true. Neither may create a digest in the default base folder.
    EXPECT_FALSE(project.saveDigest());
    EXPECT_TRUE(project.updateDigest(folder.file("img/b.png"), "picture"));
    EXPECT_FALSE(QFileInfo::exists(SystemService::getDefaultProjectBasePath() + "/data/digest.json"))
            << "the folder that holds the projects is none of them";
    EXPECT_EQ(saved.count(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.file("data/project.json")));
    EXPECT_FALSE(project.getError().isEmpty());
}

TEST_F(ProjectDataSaveSafetyTest, ProjectDataAreNeverWrittenOutsideTheProjectFolder)
{
    const QString outside = folder.base() + "/elsewhere.json";
    EXPECT_FALSE(project.saveProjectWithProjectJsonFilePath(outside, QVariantMap()));
    // As text this path begins with the project folder, but it resolves through data and the
    // project folder up to base/escape.json. The target therefore has to be judged after its ".."
    // parts are resolved.
    EXPECT_FALSE(project.saveProjectWithProjectJsonFilePath(folder.file("data/../../escape.json"), QVariantMap()));
    EXPECT_FALSE(QFileInfo::exists(outside));
    EXPECT_FALSE(QFileInfo::exists(folder.base() + "/escape.json"));
}

TEST_F(ProjectDataSaveSafetyTest, TestDataAreWrittenUnindentedWhenAsked)
{
    ASSERT_TRUE(project.saveProjectWithProjectJsonFilePath(folder.file("data/test.json"), { { "indented", false } }));
    const QByteArray text = folder.read("data/test.json");
    // The layout is compared as text because parsing would hide it: one tab before a top-level
    // key, and a blank after the colon for some keys but not for others.
    EXPECT_TRUE(text.startsWith("{\n\t\"version\": \"0.8.0\",\n\t\"gameIcon\"")) << text.left(60).toStdString();
    EXPECT_FALSE(QJsonDocument::fromJson(text).isNull());
    EXPECT_TRUE(text.contains("\t\"magnifyWindow\":false,\n\t\"windowMagnification\":2,\n"));
    EXPECT_TRUE(text.contains("\t\"fontList\": [\n\t\t\n\t],\n")) << "an empty list keeps its lines";
    // JSON parsing keeps one value per key, so the repeated key can be seen only in the raw text.
    // The document must still parse with it.
    EXPECT_EQ(text.count("\"transitionFlow\":"), 2) << "the flow is written again after the lists";
    EXPECT_LT(text.indexOf("\"objectActionProgramSettings\""), text.lastIndexOf("\"transitionFlow\""));
    EXPECT_LT(text.lastIndexOf("\"transitionFlow\""), text.indexOf("\"animParticleImageList\""));
    EXPECT_LT(text.indexOf("\"pluginList\""), text.indexOf("\"objectActionProgramSettings\""))
            << "the settings written twice close the document";
    EXPECT_TRUE(text.endsWith("\n\n}\n"));
    EXPECT_EQ(QJsonDocument::fromJson(text).object().value("screenSettings").toInt(), 1);
    // The second write replaces the same file. Without the option screenSettings was written as 1;
    // with false it is written as the number 0, not as a JSON boolean.
    ASSERT_TRUE(project.saveProjectWithProjectJsonFilePath(folder.file("data/test.json"), { { "screenSettings", false } }));
    EXPECT_EQ(QJsonDocument::fromJson(folder.read("data/test.json")).object().value("screenSettings").toInt(), 0);
}

TEST_F(ProjectDataSaveSafetyTest, TheDataWriteLogsEachListAndItsSteps)
{
    // The capture has to exist before the save starts, or the first lines would be missed.
    MessageCapture log;
    ASSERT_TRUE(project.saveProject());

    QStringList lists;
    // The list's name is the last word of its line, so the collected names show both which lists
    // are written and in which order.
    for (const QString &line : log.debugLines().filter("ProjectJsonWriter::writeList"))
        lists.append(line.split(' ').last());
    EXPECT_EQ(lists, QStringList({ "sceneList", "tilesetList", "imageList", "fontList", "textList", "movieList",
                                   "bgmList", "seList", "voiceList", "variableList", "switchList",
                                   "animationOnlyList", "objectList", "animationList", "transitionPortalList",
                                   "pluginList" }));
    QStringList steps;
    // Skips the first three words and keeps the rest with its blanks, so "a b c jsonStr ready"
    // gives "jsonStr ready".
    for (const QString &line : log.debugLines().filter("ProjectData::saveProjectWithProjectJsonFilePath"))
        steps.append(line.section(' ', 3));
    EXPECT_EQ(steps, QStringList({ "indent", "jsonStr ready" }));
}

TEST_F(ProjectDataSaveSafetyTest, AFailedFinalRenameNamesBothPaths)
{
    const QString target = folder.file("data/test.json");
    // mkpath also creates the target itself as a folder, and a file cannot be renamed over a
    // folder that has content. The writing can thus succeed while the last step fails.
    ASSERT_TRUE(QDir().mkpath(target + "/in the way"));
    MessageCapture log;

    EXPECT_FALSE(project.saveProjectWithProjectJsonFilePath(target, QVariantMap()));

    const QStringList renames = log.warnings().filter("Failed to rename");
    ASSERT_EQ(renames.size(), 1) << log.warningText().toStdString();
    // Two hits in one message mean that source and target are both named, as the temporary's name
    // is built on the target's path.
    EXPECT_EQ(renames.first().count(folder.file("data/test.json")), 2) << renames.first().toStdString();
    EXPECT_EQ(project.getError(), "Failed to save the project");
}

// Folders are records of their collection but hold no file: the progress runs over the files.
TEST_F(ProjectDataSaveSafetyTest, TheSavesProgressCountsNoFolders)
{
    QJsonObject json = ProjectFolder::minimalJson();
    const QJsonObject plugin { { "id", 1 }, { "name", "P" }, { "filename", "plugins/001.js" } };
    json.insert("pluginList", QJsonArray { QJsonObject {
            { "id", 2 }, { "name", "F" }, { "folder", true }, { "children", QJsonArray { plugin } } } });
    folder.writeJson(json);
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    QList<double> progress;
    // Connected after the load, so only the progress of the save is recorded.
    QObject::connect(&project, &ProjectData::progressChanged, [&] { progress.append(project.getProgress()); });

    ASSERT_TRUE(project.saveProject());

    // Leading zeros belong to the start of the save. The next zero then marks the reset after the
    // files: 0, 1/3, 2/3, 1, 0 becomes 1/3, 2/3, 1 with the reset at index 3. Had the folder been
    // counted, the steps would be quarters.
    while (!progress.isEmpty() && progress.first() == 0)
        progress.removeFirst();
    const int reset = progress.indexOf(0.0);
    ASSERT_GT(reset, 0);
    EXPECT_EQ(progress.mid(0, reset), QList<double>({ 1.0 / 3, 2.0 / 3, 1.0 }))
            << "the icon, the plug-in and the files' end, with the folder left out";
}

namespace {

// A project with one picture, 8 by 8, as img/001.png.
class ImageDeleteUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QJsonObject json = ProjectFolder::minimalJson();
        json.insert("imageList", QJsonArray { QJsonObject { { "id", 1 }, { "name", "hero" }, { "filename", "img/001.png" } } });
        folder.writeJson(json);
        // A real picture is needed because the record states no size: the width of 8 that the
        // tests expect must come from the file.
        QImage picture(8, 8, QImage::Format_RGB32);
        picture.fill(Qt::red);
        // QImage::save creates no folders, so img has to exist first.
        QDir().mkpath(folder.file("img"));
        ASSERT_TRUE(picture.save(folder.file("img/001.png")));
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    }
    void TearDown() override { UndoRedo::clearRemoveFilename(); }

    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
};

} // namespace

// A deleted picture brought back by undo is the project's own file again: the project is as it
// was, and a save and a reopen find the picture under its own name.
TEST_F(ImageDeleteUndoTest, AnUndoneDeleteGivesThePictureBackUnderItsOwnName)
{
    // Everything between beginSequence and endSequence becomes one step, so the single undo below
    // takes back the whole deletion.
    undoRedo.beginSequence("deleteImage");
    ASSERT_EQ(DeleteTreeItemCommand::Register(ProjectData::DataTypeImage, { 1 }, QString(), {}), QVariant(true));
    undoRedo.endSequence();
    ASSERT_FALSE(project.getImageIdList().contains(1));
    undoRedo.undo();
    EXPECT_EQ(project.getImageDataValue(1, "filename").toString(), folder.file("img/001.png"));
    // Undo must also take the file out of the deletion queue, since the save that follows works
    // through that queue.
    EXPECT_FALSE(UndoRedo::getRemoveFilenames().contains(folder.file("img/001.png")));
    EXPECT_FALSE(project.isModified());

    ASSERT_TRUE(project.saveProject());
    ASSERT_TRUE(QFileInfo::exists(folder.file("img/001.png"))) << "the picture was lost";
    // A second ProjectData knows only what is on disk, so its answers cannot come from values the
    // first one still holds in memory.
    ProjectData reopened;
    ASSERT_TRUE(reopened.loadProject(folder.projectFile())) << reopened.getError().toStdString();
    EXPECT_EQ(reopened.getImageDataValue(1, "filename").toString(), folder.file("img/001.png"));
    EXPECT_EQ(reopened.getImageDataValue(1, "width").toInt(), 8);
}

// A save between a replacement and its undo writes the new picture over the old one under the
// same name: the undo must bring the old picture back from its copy, and keep it through saves,
// redos and further undos.
TEST_F(ImageDeleteUndoTest, AnUndoneReplacementAfterASaveBringsTheOldPictureBack)
{
    const QByteArray oldBytes = folder.read("img/001.png");
    // The replacement differs in size as well as in colour, so the width (8 or 16) shows whether
    // the record's values follow the file's bytes.
    QImage replacement(16, 4, QImage::Format_RGB32);
    replacement.fill(Qt::blue);
    ASSERT_TRUE(replacement.save(folder.file("new.png")));
    const QByteArray newBytes = folder.read("new.png");
    // Reads whatever file the record names at the moment. After an undo or redo that may be a copy
    // elsewhere, so the tests compare bytes and not paths until a save has run.
    const auto fileOfImage = [&] {
        QByteArray bytes;
        DataSupport::readFile(project.getImageDataValue(1, "filename").toString(), bytes);
        return bytes;
    };

    undoRedo.beginSequence("changeImage");
    ASSERT_EQ(project.changeImage(1, folder.file("new.png")), QVariant(true));
    undoRedo.endSequence();
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    ASSERT_EQ(folder.read("img/001.png"), newBytes);

    undoRedo.undo();
    EXPECT_EQ(fileOfImage(), oldBytes) << "the undo kept the new picture";
    EXPECT_EQ(project.getImageDataValue(1, "width").toInt(), 8);
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_EQ(folder.read("img/001.png"), oldBytes);

    // The last save put the old picture back into img/001.png, so the redo has to take the new
    // bytes from another place. The undo after it runs without a save in between and must still
    // find the old ones.
    undoRedo.redo();
    EXPECT_EQ(fileOfImage(), newBytes);
    EXPECT_EQ(project.getImageDataValue(1, "width").toInt(), 16);
    undoRedo.undo();
    EXPECT_EQ(fileOfImage(), oldBytes);
    EXPECT_EQ(project.getImageDataValue(1, "width").toInt(), 8);
    ASSERT_TRUE(project.saveProject()) << project.getError().toStdString();
    EXPECT_EQ(folder.read("img/001.png"), oldBytes);
}
