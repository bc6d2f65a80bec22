/*
 * Makes, loads, saves, copies, archives and clears project folders, using real files in temporary
 * directories. The work is reached in several ways: through ProjectDataWorker on the calling
 * thread, through AsyncProcessing, whose jobs end with signals, through ProjectFolderMaker with
 * callbacks, and through ProjectData's own methods. The worker and the jobs report to mAsync,
 * ProjectData's own forms to mProject, and a test checks that the two stay apart. Refusals are
 * checked by their result and by what is left on disk.
 */
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectFolder.h"
#include "SignalCounter.h"
#include "UndoRedo.h"
#include "quick/AsyncProcessing.h"
#include "quick/BuildGameItem.h"
#include "quick/BuildGameWorker.h"
#include "quick/ProjectDataWorker.h"
#include "ProjectFolderMaker.h"
#include "tool/ZipSupport.h"
#include "WaitFor.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QMap>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace {

using Entries = std::vector<std::pair<QString, QByteArray>>;

// Adds the gameInformation object that creation needs in order to set a title. Without it a
// template is refused, which the "no game information" case shows with the bare minimalJson().
QByteArray projectJson(const QString &title)
{
    QJsonObject json = ProjectFolder::minimalJson();
    json.insert("gameInformation", QJsonObject { { "title", title }, { "language", QJsonArray { "en_US" } } });
    return QJsonDocument(json).toJson();
}

// Writes the entries in the given order under exactly the given names, so a test can store names
// such as "../escaped.txt". The folder of zipPath must exist. The path is returned so that the
// call can stand where a path is wanted.
QString makeZip(const QString &zipPath, const Entries &entries)
{
    QuaZip zip(zipPath);
    EXPECT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto &entry : entries) {
        QuaZipFile file(&zip);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)));
        file.write(entry.second);
        file.close();
    }
    zip.close();
    return zipPath;
}

// The files below the folder by relative name, with their bytes.
QMap<QString, QByteArray> folderContents(const QString &folder)
{
    // The keys start with a slash, as the folder's own length is cut off: "/img/a.png". Empty
    // folders do not appear, and linked folders are not entered, so a link has to be checked
    // separately. Two maps are equal when names and bytes both agree.
    QMap<QString, QByteArray> contents;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        file.open(QIODevice::ReadOnly);
        contents.insert(it.filePath().mid(folder.size()), file.readAll());
    }
    return contents;
}

// The worker and the service are not handed the project, yet the tests find the results of their
// work in mProject. The undo service and the project are declared before them and therefore
// outlive them.
class ProjectDataWorkerTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        // "base" is the parent folder for the refused creations. An entry or a name that climbs
        // one step out of its place still lands inside mDir, where the tests can look for it.
        ASSERT_TRUE(QDir().mkpath(path("base")));
    }

    QString path(const QString &name) const { return mDir.filePath(name); }

    QTemporaryDir mDir;
    UndoRedo mUndoRedo;
    ProjectData mProject;
    AsyncProcessing mAsync;
    ProjectDataWorker mWorker;
};

TEST_F(ProjectDataWorkerTest, creationTakesTheProjectFromTheTopOrFromOneTopFolder)
{
    const struct {
        const char *tag;
        QString prefix;
    } cases[] = { { "at the top", "" }, { "in one top folder", "Template/" } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        // The prefix length keeps the two rounds apart: t0.zip and New0, then t9.zip and New9,
        // since "Template/" has nine characters.
        const QString zip = makeZip(path(QString("t%1.zip").arg(c.prefix.size())), {
            { c.prefix + "Game.tslproject", "TESAL 0.8.0" },
            { c.prefix + "data/", QByteArray() },
            { c.prefix + "data/project.json", projectJson("Old") },
            { c.prefix + "img/a.png", "png" },
        });
        const QString name = QString("New%1").arg(c.prefix.size());
        ASSERT_TRUE(mWorker.createProjectByZipFilenameWorker(name, mDir.path(), zip, "Fresh"));
        const QString project = path(name);
        // In both rounds the files must lie directly in the new folder, so a "Template" folder in
        // the archive is stripped from the names.
        EXPECT_TRUE(QFileInfo(project + "/Game.tslproject").isFile());
        EXPECT_TRUE(QFileInfo(project + "/img/a.png").isFile());
        const QJsonObject json = QJsonDocument::fromJson([&] {
            QFile file(project + "/data/project.json");
            file.open(QIODevice::ReadOnly);
            return file.readAll();
        }()).object();
        // The template says "Old", so "Fresh" shows that the title given to the call was written
        // into the unpacked data.
        EXPECT_EQ(json["gameInformation"].toObject()["title"].toString(), "Fresh");
        // Three files written of four entries: the folder entry is not counted.
        EXPECT_DOUBLE_EQ(mAsync.getProgress(), 0.75);
        EXPECT_TRUE(mAsync.getError().isEmpty());
    }
}

TEST_F(ProjectDataWorkerTest, creationRefusesWhatWouldLeaveTheProjectFolder)
{
    // The first two cases put a valid project.json before the bad entry, so a refusal has to hold
    // even when an earlier entry is fine. The other cases fail by the project name or by the data.
    const struct {
        const char *tag;
        QString projectName;
        Entries entries;
    } cases[] = {
        { "entry climbing out", "A", { { "data/project.json", projectJson("t") }, { "../escaped.txt", "x" } } },
        { "absolute entry", "B", { { "data/project.json", projectJson("t") }, { "/tmp/escaped.txt", "x" } } },
        { "project name with a path", "../C", { { "data/project.json", projectJson("t") } } },
        { "no project data object", "D", { { "data/project.json", "[1, 2]" } } },
        { "no game information", "E", { { "data/project.json", QJsonDocument(ProjectFolder::minimalJson()).toJson() } } },
        { "empty archive", "F", {} },
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        const QString zip = makeZip(path(QString("bad%1.zip").arg(n++)), c.entries);
        EXPECT_FALSE(mWorker.createProjectByZipFilenameWorker(c.projectName, path("base"), zip, "t"));
        // The user is told the same text whatever the cause.
        EXPECT_EQ(mAsync.getError(), "Failed to create a new project");
    }
    // From base/A the entry "../escaped.txt" would land in base, and from base the project name
    // "../C" would land in mDir itself. These are the places looked at.
    EXPECT_FALSE(QFileInfo::exists(path("base/escaped.txt")));
    EXPECT_FALSE(QFileInfo::exists(path("C")));
    EXPECT_FALSE(QFileInfo::exists(path("base/A"))) << "a refused creation left its half-made project";
}

TEST_F(ProjectDataWorkerTest, creationNeverReplacesAProjectNorWritesThroughALink)
{
    const QString zip = makeZip(path("t.zip"), {
        { "Game.tslproject", "TESAL 0.8.0" },
        { "data/project.json", projectJson("Template") },
        { "img/a.png", "png" },
    });
    // ASSERT macros need a function that returns void, which this lambda does. A failure leaves
    // the lambda and not the test.
    const auto write = [&](const QString &name, const QByteArray &bytes) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path(name)).path()));
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    };
    // Three kinds of occupied folder follow: a whole project, one with the data file alone, and
    // one holding nothing but a link named img. The archive's img/a.png would go through that link
    // and overwrite the file outside.
    write("base/Whole/Game.tslproject", "mine");
    write("base/Whole/data/project.json", "my project");
    write("base/DataOnly/data/project.json", "my project");
    write("outside/img/a.png", "outside");
    ASSERT_TRUE(QDir().mkpath(path("base/Linked")));
    ASSERT_TRUE(QFile::link(path("outside/img"), path("base/Linked/img")));
    // Both snapshots are taken after the folders are set up and before the first attempt, so the
    // later comparison covers whatever the three refused calls could have changed.
    const QMap<QString, QByteArray> before = folderContents(mDir.path() + "/base");
    const QMap<QString, QByteArray> outside = folderContents(path("outside"));
    for (const char *name : { "Whole", "DataOnly", "Linked" }) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(mWorker.createProjectByZipFilenameWorker(name, path("base"), zip, "Fresh"));
        EXPECT_EQ(mAsync.getError(), "Failed to create a new project");
    }
    EXPECT_EQ(folderContents(mDir.path() + "/base"), before);
    EXPECT_EQ(folderContents(path("outside")), outside);
    // The snapshot does not show links to folders, so a link replaced by an empty folder would go
    // unnoticed without this check.
    EXPECT_TRUE(QFileInfo(path("base/Linked/img")).isSymLink());

    // An empty folder is a place for a new project.
    ASSERT_TRUE(QDir().mkpath(path("base/Empty")));
    EXPECT_TRUE(mWorker.createProjectByZipFilenameWorker("Empty", path("base"), zip, "Fresh"));
    EXPECT_TRUE(QFileInfo(path("base/Empty/img/a.png")).isFile());
}

TEST_F(ProjectDataWorkerTest, creationStopsAtItsTotalBoundNamingTheArchiveAndLeavesNothing)
{
    // Deflated zeros: a small archive that unpacks to 192 KiB.
    const QString zip = path("bomb.zip");
    {
        ZipSupport writer;
        ASSERT_TRUE(writer.create(zip));
        ASSERT_TRUE(writer.addData("data/project.json", projectJson("Template")));
        // The three images make 3 * 64 = 192 KiB. With the limit of 128 KiB set below, two images
        // already reach it and project.json takes the total over, although no single entry is
        // larger than the limit.
        for (int i = 0; i < 3; i++)
            ASSERT_TRUE(writer.addData(QString("img/%1.png").arg(i), QByteArray(64 * 1024, '\0')));
        ASSERT_TRUE(writer.close());
    }
    QString error;
    // The maker reports through callbacks, and the first one, which receives the error text, is
    // the one kept here. It captures a local variable, so that variable must live as long as the
    // maker is used.
    ProjectFolderMaker maker({ [&](const QString &text) { error = text; }, [](int) {}, [] {} });
    maker.setMaxTotalSize(128 * 1024);
    EXPECT_FALSE(maker.createProjectByZipFilename("Bomb", path("base"), zip, "Fresh"));
    EXPECT_EQ(error, ZipSupport::tooLargeMessage(zip, 128 * 1024));
    // A folder that the call made itself is removed after the failure, unlike the existing folder
    // "Kept" below, which is only emptied.
    EXPECT_FALSE(QFileInfo::exists(path("base/Bomb")));

    ASSERT_TRUE(QDir().mkpath(path("base/Kept")));
    EXPECT_FALSE(maker.createProjectByZipFilename("Kept", path("base"), zip, "Fresh"));
    EXPECT_TRUE(QDir(path("base/Kept")).isEmpty()) << "a folder that was there stays, empty as it was";

    // The same archive passes under the regular limit, so the earlier refusals came from the total
    // size. The name "Bomb" can be used again because the failed attempt left no folder behind.
    maker.setMaxTotalSize(ZipSupport::kMaxTotalSize);
    EXPECT_TRUE(maker.createProjectByZipFilename("Bomb", path("base"), zip, "Fresh"));
    EXPECT_EQ(QFileInfo(path("base/Bomb/img/2.png")).size(), 64 * 1024);
}

TEST_F(ProjectDataWorkerTest, creationRefusesNestingPastTheLimitNamingTheArchiveAndLeavesNothing)
{
    const QString zip = path("deep.zip");
    {
        ZipSupport writer;
        ASSERT_TRUE(writer.create(zip));
        ASSERT_TRUE(writer.addData("data/project.json", projectJson("Template")));
        // The name has one folder level more than kMaxDepth allows, with the file below that. The
        // valid project.json stands before it, so depth is the one reason left for a refusal.
        ASSERT_TRUE(writer.addData(QString("d/").repeated(ZipSupport::kMaxDepth + 1) + "f.txt", "f"));
        ASSERT_TRUE(writer.close());
    }
    QString error;
    ProjectFolderMaker maker({ [&](const QString &text) { error = text; }, [](int) {}, [] {} });
    EXPECT_FALSE(maker.createProjectByZipFilename("Deep", path("base"), zip, "Fresh"));
    EXPECT_EQ(error, ZipSupport::tooDeepMessage(zip));
    EXPECT_FALSE(QFileInfo::exists(path("base/Deep")));
}

TEST_F(ProjectDataWorkerTest, theSampleListTakesTheGoodArchivesEachWithinItsBound)
{
    // Adds the icon path to the project data. It is relative to the project's top folder, which in
    // good.zip is "Top".
    const auto sample = [](const QString &title, const QString &icon) {
        QJsonObject json = QJsonDocument::fromJson(projectJson(title)).object();
        json.insert("gameIcon", icon);
        return QJsonDocument(json).toJson();
    };
    ASSERT_TRUE(QDir().mkpath(path("samples")));
    // Deflated zeros: a small archive whose icon unpacks to 64 KiB.
    makeZip(path("samples/good.zip"), { { "Top/img/icon.png", QByteArray(64 * 1024, '\0') },
                                        { "Top/data/project.json", sample("Good", "img/icon.png") } });
    // The next archives are left out or taken for one reason each: no project data, an icon that
    // is named but not there, a suffix in capitals with an empty icon name, and a valid archive
    // under a .txt name.
    makeZip(path("samples/noData.zip"), { { "img/icon.png", "png" } });
    makeZip(path("samples/noIcon.zip"), { { "data/project.json", sample("No icon", "img/missing.png") } });
    makeZip(path("samples/PLAIN.ZIP"), { { "data/project.json", sample("Plain", "") } });
    makeZip(path("samples/notAnArchive.txt"), { { "data/project.json", sample("Text", "") } });
    // Maps titles to icon files. QMap sorts its keys, so the comparisons do not depend on the
    // order in which the folder is read.
    const auto titles = [](const QString &list) {
        QMap<QString, QString> icons;
        for (const QJsonValue &entry : QJsonDocument::fromJson(list.toUtf8()).array())
            icons.insert(entry["title"].toString(), entry["gameIcon"].toString());
        return icons;
    };

    const QMap<QString, QString> listed = titles(ProjectDataWorker::sampleGameListJson(path("samples"),
                                                                                       ZipSupport::kMaxEntrySize));
    EXPECT_EQ(listed.keys(), (QStringList { "Good", "Plain" }));
    // The listed icon is the name of a file on disk, not the path inside the archive. Its size
    // shows that it was unpacked in full.
    EXPECT_EQ(QFileInfo(listed.value("Good")).size(), 64 * 1024);
    EXPECT_EQ(listed.value("Plain"), QString());

    // The icon and the data together pass the bound: that archive is left out, by name.
    MessageCapture messages;
    // The icon alone is exactly 64 KiB and would just fit; the bytes of project.json tip the sum
    // over the limit. "Plain" has no icon and stays listed.
    const qint64 bound = 64 * 1024;
    EXPECT_EQ(titles(ProjectDataWorker::sampleGameListJson(path("samples"), bound)).keys(), QStringList { "Plain" });
    EXPECT_EQ(messages.count(ZipSupport::tooLargeMessage(path("samples/good.zip"), bound)), 1);
}

TEST_F(ProjectDataWorkerTest, creationByGameTypeChoosesTheTemplateBesideTheEditor)
{
    EXPECT_TRUE(ProjectDataWorker::templateFilename(0).endsWith("/resource/SideViewAction.zip"));
    EXPECT_TRUE(ProjectDataWorker::templateFilename(1).endsWith("/resource/TopViewAction.zip"));
    // A game type without a template of its own, here 7, falls back to the top view one.
    EXPECT_TRUE(ProjectDataWorker::templateFilename(7).endsWith("/resource/TopViewAction.zip"));
    EXPECT_TRUE(QFileInfo(ProjectDataWorker::templateFilename(0)).isAbsolute());
}

TEST_F(ProjectDataWorkerTest, copyRefusesDestinationsThatWouldHarmTheProject)
{
    ProjectFolder source;
    source.writeJson(ProjectFolder::minimalJson());
    // The source and the destinations are separate temporary folders except where a case builds
    // its destination from the source's own path.
    QDir().mkpath(path("full"));
    QFile keep(path("full/keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.close();
    const struct {
        const char *tag;
        QString destination;
        QString error;
    } cases[] = {
        { "inside the source", source.file("sub"), "You cannot save under the original project directory." },
        { "the source itself", source.path(), "You cannot save under the original project directory." },
        { "the source with a trailing step", source.path() + "/.", "You cannot save under the original project directory." },
        { "a folder with files", path("full"), "The directory it not empty." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        // The worker returns a QVariant: the error text on refusal, true on success. The same text
        // is also set as the error of the service.
        EXPECT_EQ(mWorker.copyAndSaveProjectWorker(source.path(), c.destination).toString(), c.error);
        EXPECT_EQ(mAsync.getError(), c.error);
    }
    // The refusal has to come before the destination is created, otherwise an empty "sub" would be
    // left in the source.
    EXPECT_FALSE(QFileInfo::exists(source.file("sub")));
    EXPECT_TRUE(QFileInfo(path("full/keep.txt")).isFile());
    EXPECT_TRUE(QFileInfo(source.file("data/project.json")).isFile());
}

TEST_F(ProjectDataWorkerTest, copyAndSaveJobCopiesAllButTheCacheAndOpensTheCopy)
{
    ProjectFolder source;
    source.writeJson(ProjectFolder::minimalJson());
    source.write("cache/scene001.png", "cached");
    source.write("save/slot1.json", "{}");
    ASSERT_TRUE(mProject.loadProject(source.projectFile()));
    const QString destination = path("Copy");
    // The destination already exists but is empty, which is accepted; a single file in it would
    // lead to a refusal.
    ASSERT_TRUE(QDir().mkpath(destination));

    EXPECT_EQ(mWorker.copyAndSaveProjectWorker(source.path(), destination), QVariant(true));
    // The cache folder itself is made in the copy, without its content. Saves are copied by this
    // form.
    EXPECT_TRUE(QFileInfo(destination + "/cache").isDir());
    EXPECT_FALSE(QFileInfo::exists(destination + "/cache/scene001.png"));
    EXPECT_TRUE(QFileInfo(destination + "/save/slot1.json").isFile());
    EXPECT_TRUE(QFileInfo(destination + "/data/project.json").isFile());
    // The copy becomes the open project, so later saves go to the destination and not to the
    // source.
    EXPECT_EQ(mProject.getProjectPath(), destination);
    EXPECT_DOUBLE_EQ(mAsync.getProgress(), 1.0);
}

// The jobs through the service, on their threads: the end reaches this thread as
// signals, the input of the next job is the project the last one left.
TEST_F(ProjectDataWorkerTest, loadJobsEndWithFinishedOrWithTheFailureText)
{
    ProjectFolder good;
    good.writeJson(ProjectFolder::minimalJson());
    ProjectFolder broken("Broken");
    broken.write("data/project.json", "{ \"imageList\": [");

    // The counter lives through the whole test, so the check at the end can show that the failed
    // loads did not count as finished.
    SignalCounter finished(&mAsync, &AsyncProcessing::finished);
    
    mAsync.loadProjectAsync(good.projectFile());
    // The call returns before the job is done. The state of the project is read only after the
    // signal has arrived.
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_TRUE(mProject.isProjectLoaded());
    EXPECT_TRUE(mAsync.getError().isEmpty());

    // Twice in a row: the second failure with the same text is reported again.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        SCOPED_TRACE(attempt);
        // Counted anew in each round: the first needs one change, from empty to the text. The
        // second needs two, as the text is emptied and then set again.
        SignalCounter errors(&mAsync, &AsyncProcessing::errorChanged);
        mAsync.loadProjectAsync(broken.projectFile());
        // The second job empties the last text first, so its failure is heard again.
        ASSERT_TRUE(waitFor([&] { return errors.count() >= attempt; }));
        EXPECT_EQ(mAsync.getError(), "Failed to load a project") << "the reason goes to the log only";
        // The good project was open before the first attempt; a failed load leaves none open.
        EXPECT_FALSE(mProject.isProjectLoaded());
    }
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(broken.read("data/project.json"), "{ \"imageList\": [");
}

// The game icon and the tile and screen sizes are in every saved project: a file without one
// of them is not opened by the job, while the project's own load takes their defaults.
TEST_F(ProjectDataWorkerTest, theLoadJobRefusesAFileWithoutTheIconOrASize)
{
    for (const char *member : { "gameIcon", "tileWidth", "tileHeight", "screenWidth", "screenHeight" }) {
        SCOPED_TRACE(member);
        ProjectFolder folder;
        QJsonObject json = ProjectFolder::minimalJson();
        json.remove(member);
        folder.writeJson(json);
        SignalCounter errors(&mAsync, &AsyncProcessing::errorChanged);
        mAsync.loadProjectAsync(folder.projectFile());
        // From the second member on, the old text is emptied first, which is a change as well.
        // Waiting for the count alone could end there, before the new failure is set.
        ASSERT_TRUE(waitFor([&] { return errors.count() >= 1 && !mAsync.getError().isEmpty(); }));
        EXPECT_EQ(mAsync.getError(), "Failed to load a project");
        EXPECT_FALSE(mProject.isProjectLoaded());

        EXPECT_TRUE(mProject.loadProject(folder.projectFile()));
        // Closes the project again, so the next round starts with none open, as the first one did.
        mProject.unloadProject();
    }
}

// A size of the wrong kind is read as one of no pixels would be: the job opens the project with
// the default, and tells the user of a screen size.
TEST_F(ProjectDataWorkerTest, theLoadJobTakesTheDefaultForASizeOfTheWrongKind)
{
    // The alerts column is the number of messages expected: none for a tile size, one for the
    // screen width.
    const struct {
        const char *member;
        int alerts;
        std::function<int()> read;
        int fallback;
    } cases[] = {
        { "tileWidth", 0, [&] { return mProject.getTileWidth(); }, ProjectData::kDefaultTileSize },
        { "tileHeight", 0, [&] { return mProject.getTileHeight(); }, ProjectData::kDefaultTileSize },
        { "screenWidth", 1, [&] { return mProject.getScreenWidth(); }, ProjectData::kDefaultScreenWidth },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.member);
        ProjectFolder folder;
        QJsonObject json = ProjectFolder::minimalJson();
        // Both tile sizes are set to valid numbers first, and the member under test is then
        // overwritten with text, so one wrong value is tried at a time.
        json.insert("tileWidth", 32);
        json.insert("tileHeight", 32);
        json.insert(c.member, "x");
        folder.writeJson(json);
        QStringList alerts;
        // The lambda writes to a list that belongs to this round. The connection is therefore cut
        // below before the list goes away, or a later alert would reach a dead object.
        const QMetaObject::Connection told = QObject::connect(
                &mProject, &ProjectData::invokeAlertRequested, [&](const QString &text) { alerts.append(text); });
        SignalCounter finished(&mAsync, &AsyncProcessing::finished);
        mAsync.loadProjectAsync(folder.projectFile());
        ASSERT_TRUE(waitFor([&] { return finished.count() == 1; })) << mAsync.getError().toStdString();
        QObject::disconnect(told);
        EXPECT_TRUE(mProject.isProjectLoaded());
        EXPECT_EQ(c.read(), c.fallback);
        // The alerts are joined and the phrase counted, so other messages do not disturb the
        // number.
        EXPECT_EQ(alerts.join('\n').count("is taken"), c.alerts) << alerts.join('\n').toStdString();
    }
}

// A project older than the fonts and cache folders gets them from the project's own load; the
// job leaves the folder as it is.
TEST_F(ProjectDataWorkerTest, onlyTheProjectsOwnLoadMakesTheFoldersOfAnOldProject)
{
    QJsonObject json = ProjectFolder::minimalJson();
    // The old version number marks the project as one from before these folders. Both folders get
    // the same JSON, so they differ in the way of loading alone.
    json.insert("version", "20171001");
    ProjectFolder byJob;
    byJob.writeJson(json);
    SignalCounter finished(&mAsync, &AsyncProcessing::finished);
    mAsync.loadProjectAsync(byJob.projectFile());
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    ProjectFolder byProject;
    byProject.writeJson(json);
    ASSERT_TRUE(mProject.loadProject(byProject.projectFile()));
    for (const char *folder : { "fonts", "cache" }) {
        EXPECT_FALSE(QFileInfo(byJob.file(folder)).exists()) << folder;
        EXPECT_TRUE(QFileInfo(byProject.file(folder)).isDir()) << folder;
    }
}

TEST_F(ProjectDataWorkerTest, saveJobWritesTheProjectAndEnds)
{
    ProjectFolder folder;
    folder.writeJson(ProjectFolder::minimalJson());
    ASSERT_TRUE(mProject.loadProject(folder.projectFile()));
    // The change exists only in memory until the job has run. Reading 800 back from the file shows
    // that the job saved the project that is open.
    mProject.setScreenWidth(800);

    SignalCounter finished(&mAsync, &AsyncProcessing::finished);
    mAsync.saveProjectAsync();
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_EQ(folder.readJson()["screenWidth"].toInt(), 800);
    EXPECT_DOUBLE_EQ(mAsync.getProgress(), 1.0);
}

TEST_F(ProjectDataWorkerTest, archiveLeavesOutCacheSaveAndImportSources)
{
    BuildGameItem item;
    ProjectFolder folder;
    QJsonObject json = ProjectFolder::minimalJson();
    // Source file names are put in three places: at the top level, in an image, and in an image
    // inside a folder. The last one is reached only if the clearing goes down through "children".
    json.insert("gameIconSrcFilename", "/home/me/icon.png");
    json.insert("imageList", QJsonArray {
        QJsonObject { { "id", 1 }, { "folder", false }, { "srcFilename", "/home/me/a.png" } },
        QJsonObject { { "id", 2 }, { "folder", true }, { "children", QJsonArray {
            QJsonObject { { "id", 3 }, { "folder", false }, { "srcFilename", "/home/me/b.png" } } } } } });
    folder.writeJson(ProjectFolder::minimalJson());
    ASSERT_TRUE(mProject.loadProject(folder.projectFile()));
    // The archive reads the folder as it is on disk.
    folder.writeJson(json);
    folder.write("cache/x.png", "c");
    folder.write("save/s.json", "s");
    folder.write("img/a.png", "a");

        // An archive inside the folder being packed is refused before a job starts, so the error
        // can be read without waiting.
        item.archiveProject(folder.file("inside.zip"));
    EXPECT_EQ(item.getError(), "May not select a file in project directory.");

    // Created after the refused call, so the one signal waited for belongs to the second archive.
    // The folder "out" does not exist yet and has to be made along with the file.
    SignalCounter finished(&item, &BuildGameItem::finished);
    const QString zip = path("out/road.zip");
    item.archiveProject(zip);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    EXPECT_DOUBLE_EQ(item.getProgress(), 1.0);
    const QStringList entries = ZipSupport().getZipFilelist(zip);
    EXPECT_TRUE(entries.contains("img/a.png"));
    EXPECT_TRUE(entries.contains("data/"));
    for (const QString &entry : entries) {
        EXPECT_FALSE(entry.startsWith("cache")) << entry.toStdString();
        EXPECT_FALSE(entry.startsWith("save")) << entry.toStdString();
    }
    const QJsonObject archived = QJsonDocument::fromJson(
            ZipSupport().unarchiveFile(zip, "data/project.json").toByteArray()).object();
    EXPECT_EQ(archived["gameIconSrcFilename"].toString(), "");
    const QJsonArray images = archived["imageList"].toArray();
    EXPECT_EQ(images[0].toObject()["srcFilename"].toString(), "");
    EXPECT_EQ(images[1].toObject()["children"].toArray()[0].toObject()["srcFilename"].toString(), "");
}

// Cancelling the archive's progress leaves no archive file and no failure to tell.
TEST_F(ProjectDataWorkerTest, aCancelledArchiveWritesNoFile)
{
    ProjectFolder folder;
    folder.writeJson(ProjectFolder::minimalJson());
    folder.write("img/a.png", "a");
    const QString zip = path("cancelled.zip");
    // The flag is set before the work begins, so the outcome does not depend on timing. It is
    // shared, so the test and the worker both keep it alive.
    auto cancelled = std::make_shared<std::atomic<bool>>(true);
    auto *worker = new BuildGameWorker(folder.path());
    worker->setCancelFlag(cancelled);
    QList<bool> results;
    QStringList errors;
    QObject::connect(worker, &BuildGameWorker::finished, [&](bool success, const QString &error) {
        results.append(success);
        errors.append(error);
    });
    // Called directly on this thread, so the results are there when the call returns and no
    // waiting is needed.
    worker->onArchiveProjectRequested(zip);
    EXPECT_EQ(results, QList<bool> { false });
    // The empty text tells a cancellation from a failure: success is false in both, but here there
    // is nothing to show the user.
    EXPECT_EQ(errors, QStringList { QString() });
    EXPECT_FALSE(QFileInfo::exists(zip)) << "the cancelled archive was written";
}

// ProjectData's own creation and copy run the jobs' steps on the caller's thread and report to
// the project's error and progress; their Async forms tell success alone by finished().
TEST_F(ProjectDataWorkerTest, theProjectsOwnFormsMakeWhatTheJobsMakeAndReportToTheProject)
{
    const QString zip = makeZip(path("t.zip"), {
        { "Game.tslproject", "TESAL 0.8.0" },
        { "data/project.json", projectJson("Old") },
        { "img/a.png", "png" },
    });
    const QString bad = makeZip(path("bad.zip"), { { "../escaped.txt", "x" } });
    // The project made by the worker is the pattern that the direct and async forms are compared
    // with, so it uses the same archive and the same title.
    ASSERT_TRUE(mWorker.createProjectByZipFilenameWorker("ByJob", mDir.path(), zip, "Fresh"));
    SignalCounter finished(&mProject, &ProjectData::finished);
    SignalCounter created(&mProject, &ProjectData::projectCreated);
    const struct {
        const char *tag;
        QString name;
        std::function<bool()> create;
        bool wanted;
    } cases[] = {
        { "directly", "Direct", [&] { return mProject.createProjectByZipFilename("Direct", mDir.path(), zip, "Fresh"); }, true },
        { "async", "Async", [&] {
              // The count is read right after the call without waiting, so finished() has to be
              // emitted before the Async form returns. A refusal is recognised by the count
              // standing still.
              const int before = finished.count();
              mProject.createProjectByZipFilenameAsync("Async", mDir.path(), zip, "Fresh");
              return finished.count() == before + 1;
          }, true },
        { "by game type", "Typed", [&] { return mProject.createProjectByGameType("Typed", mDir.path(), 0, "Fresh"); },
          QFileInfo(ProjectFolderMaker::templateFilename(0)).isFile() },
        { "a refused archive", "Refused", [&] { return mProject.createProjectByZipFilename("Refused", mDir.path(), bad, "t"); }, false },
        { "a refused archive, async", "RefusedAsync", [&] {
              const int before = finished.count();
              mProject.createProjectByZipFilenameAsync("RefusedAsync", mDir.path(), bad, "t");
              return finished.count() != before;
          }, false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        // A leftover text shows that a successful creation clears the error and a refused one
        // replaces it.
        mProject.setError("earlier");
        const int made = created.count();
        EXPECT_EQ(c.create(), c.wanted);
        EXPECT_EQ(created.count() - made, c.wanted ? 1 : 0) << "a new project is reported once";
        EXPECT_EQ(mProject.getError(), c.wanted ? QString() : QString("Failed to create a new project"));
        // "Typed" is left out because it is unpacked from another archive, so its files need not
        // match.
        if (c.wanted && c.name != "Typed") {
            EXPECT_EQ(folderContents(path(c.name)), folderContents(path("ByJob")));
            EXPECT_DOUBLE_EQ(mProject.getProgress(), 1.0);
        }
    }
    EXPECT_TRUE(mAsync.getError().isEmpty()) << "the project's own forms reported to the jobs' service";

    ProjectFolder source;
    source.writeJson(ProjectFolder::minimalJson());
    source.write("save/slot1.json", "{}");
    ASSERT_TRUE(mProject.loadProject(source.projectFile()));
    EXPECT_EQ(mProject.copyAndSaveProject(source.path(), source.file("inner")).toString(),
              "You cannot save under the original project directory.");
    EXPECT_EQ(mProject.getError(), "You cannot save under the original project directory.");
    const int before = finished.count();
    mProject.copyAndSaveProjectAsync(source.path(), path("Copy"));
    EXPECT_EQ(finished.count(), before + 1);
    EXPECT_EQ(mProject.getProjectPath(), path("Copy"));
    EXPECT_TRUE(QFileInfo(path("Copy/data/project.json")).isFile());
    // Here the save folder's file is not copied, unlike in the worker's copy tested above, where
    // save/slot1.json arrives.
    EXPECT_FALSE(QFileInfo::exists(path("Copy/save/slot1.json")));
}

// Clearing a folder is for the project's own folders and the undo service's.
TEST_F(ProjectDataWorkerTest, createAndClearDirEmptiesOnlyFoldersOfTheProjectOrTheUndoService)
{
    ProjectFolder source;
    source.writeJson(ProjectFolder::minimalJson());
    source.write("js/old.js", "old");
    ASSERT_TRUE(mProject.loadProject(source.projectFile()));
    const QString undoFolder = mUndoRedo.getTemporaryDirPath() + "/scratch";
    ASSERT_TRUE(QDir().mkpath(undoFolder));
    // Opening the temporary QFile for writing creates an empty file, and its destructor closes it
    // at the end of the statement.
    QFile(undoFolder + "/a.txt").open(QIODevice::WriteOnly);
    QDir().mkpath(path("mine"));
    QFile(path("mine/keep.txt")).open(QIODevice::WriteOnly);

    // The folder stays and its content goes. The same holds for a folder below the undo service's
    // temporary directory.
    EXPECT_TRUE(mProject.createAndClearDir(source.file("js")));
    EXPECT_TRUE(QFileInfo(source.file("js")).isDir());
    EXPECT_FALSE(QFileInfo::exists(source.file("js/old.js")));
    EXPECT_TRUE(mProject.createAndClearDir(undoFolder));
    EXPECT_FALSE(QFileInfo::exists(undoFolder + "/a.txt"));
    // "mine" belongs to neither place. The project's top folder is refused as well, since clearing
    // it would delete the project data.
    EXPECT_FALSE(mProject.createAndClearDir(path("mine")));
    EXPECT_FALSE(mProject.createAndClearDir(source.path()));
    EXPECT_TRUE(QFileInfo(path("mine/keep.txt")).isFile());
    EXPECT_TRUE(QFileInfo(source.file("data/project.json")).isFile());

    // A folder of the project with folders of its own is cleared too.
    source.write("js/lib/deep/a.js", "a");
    EXPECT_TRUE(mProject.createAndClearDir(source.file("js")));
    // Hidden files are included in the question, so one left behind would make the folder count as
    // not empty.
    EXPECT_TRUE(QDir(source.file("js")).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

// The creation pages take a half-made project away again: folders, names without a dot and
// hidden files go with it; what a link inside points at stays.
TEST_F(ProjectDataWorkerTest, removeDirTakesAHalfMadeProjectAwayWithItsFolders)
{
    const QString folder = path("HalfMade");
    // Besides ordinary nested files the list has a name without a dot and a hidden file, which a
    // filter such as "*.*" or a listing without hidden files would miss.
    for (const QString &name : { QString("data/project.json"), QString("img/tiles/a.png"), QString("LICENSE"),
                                 QString(".hidden") }) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(folder + '/' + name).path()));
        QFile file(folder + '/' + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QDir().mkpath(path("outside")));
    QFile(path("outside/keep.txt")).open(QIODevice::WriteOnly);
    // The link points to a folder with a file in it. Removal has to delete the link itself; going
    // through it would take keep.txt along.
    ASSERT_TRUE(QFile::link(path("outside"), folder + "/img/linked"));

    EXPECT_TRUE(mProject.removeDir(folder));
    EXPECT_FALSE(QFileInfo::exists(folder));
    EXPECT_TRUE(QFileInfo(path("outside/keep.txt")).isFile());
    // A second call finds nothing and still answers true, so a page may call it without checking
    // first whether the folder was ever made.
    EXPECT_TRUE(mProject.removeDir(folder)) << "nothing there is nothing to remove";
}

} // namespace
