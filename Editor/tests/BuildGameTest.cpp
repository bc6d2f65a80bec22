/*
 * Runs real game builds in a temporary folder and checks the files, errors and signals they give.
 * The fixture packs a small runtime zip, writes a project folder with matching files, and starts
 * builds through BuildGameItem, which ends in either a finished signal or an error text. Tests
 * then read the game folder back, decrypting files with the key stored in its info.json where
 * needed. Refused and failed builds are checked as closely as good ones: the game folder must be
 * gone and the project left alone. The last two tests call BuildGameWorker's logo choice and
 * encryption directly, without the fixture.
 */
#include "DataCipher.h"
#include "ProjectData.h"
#include "ProjectData/AnimOnlyData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectFolder.h"
#include "SignalCounter.h"
#include "UndoRedo.h"
#include "WaitFor.h"
#include "quick/AsyncProcessing.h"
#include "quick/BuildGameItem.h"
#include "quick/BuildGameWorker.h"
#include "tool/DataSupport.h"
#include "tool/ZipSupport.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Plain and encrypting builds are both compared with these exact bytes, so the runtime program has
// to reach the game folder unchanged.
const QByteArray kRuntimeProgram = "#!/bin/sh\nexit 0\n";

// One entry of a runtime zip. A name that ends in a slash is a folder entry, and empty permissions
// leave the zip's default attributes in place.
struct PackageEntry {
    QString name;
    QByteArray bytes;
    QFile::Permissions permissions;
};

// Creates the zip anew, so a test can call this again on mRuntime to replace the package SetUp
// wrote, and the item needs no new path. The ASSERT macros require a void function and leave just
// this function, not the test that called it.
void writeRuntimePackage(const QString &zipPath, const std::vector<PackageEntry> &entries)
{
    QuaZip zip(zipPath);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const PackageEntry &entry : entries) {
        QuaZipNewInfo info(entry.name);
        if (entry.permissions != QFile::Permissions())
            info.setPermissions(entry.permissions);
        QuaZipFile file(&zip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly, info));
        file.write(entry.bytes);
        file.close();
    }
    zip.close();
}

// The program needs the execute flags because a build fails when its player file cannot be run.
// aRuntimeProgramThatCannotRunFailsTheBuildByName passes this same set without the two Exe flags.
const QFile::Permissions kProgramPermissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
        | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;

// A package that builds well. Order matters: the program must stay at index 1, where one test
// changes its permissions. The English logo is there so that a build has something to overwrite
// with its own logo.
std::vector<PackageEntry> goodRuntimeEntries()
{
    return { { "player/", {}, {} }, { "player/player", kRuntimeProgram, kProgramPermissions },
             { "player/img/", {}, {} }, { "player/img/logo_en_US.png", "runtime logo", {} } };
}

// A missing or unreadable file gives the same empty array as an empty file. Comparing two results
// therefore proves something only when one of them is known to hold bytes.
QByteArray builtFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The plain bytes of a built game's file, decrypted with the key its "data/info.json" holds.
QByteArray decryptedGameFile(const QString &game, const QString &relative)
{
    const QJsonObject info = QJsonDocument::fromJson(builtFile(game + "/data/info.json")).object();
    // The key lies in info.json as base64 text of an encrypted key, so it takes two steps to get
    // back: decode, then decryptBuildKey.
    const QByteArray stored = QByteArray::fromBase64(info["key"].toString().toLatin1());
    const std::string key = tessal::DataCipher::decryptBuildKey({ stored.cbegin(), stored.cend() });
    const QByteArray file = builtFile(game + '/' + relative);
    std::vector<uint8_t> plain;
    // A failed decryption returns a text that no source file holds, so a comparison with the
    // expected bytes fails and shows why.
    if (!tessal::DataCipher::decryptFile(key, { file.cbegin(), file.cend() }, true, plain))
        return QByteArray("not decrypted");
    return QByteArray(reinterpret_cast<const char *>(plain.data()), static_cast<int>(plain.size()));
}

// Members are built in the order declared and destroyed in reverse, so the item goes before the
// AsyncProcessing and ProjectData it works with, and the temporary folder outlives them all.
// Nothing here hands mProject or mAsync to mItem, so keep them declared ahead of it.
class BuildGameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mDir.isValid());
        mRuntime = mDir.filePath("runtime.zip");
        writeRuntimePackage(mRuntime, goodRuntimeEntries());
        mItem.setRuntimePathname(mRuntime);
    }

    // A project with a file of every kind a game folder takes.
    void loadFullProject()
    {
        QJsonObject json = ProjectFolder::minimalJson();
        // 800 x 600 falls in the middle logo size, which the plain and encrypting build tests
        // count on when they compare logos with the logo_M files.
        json.insert("screenWidth", 800);
        json.insert("screenHeight", 600);
        // The quotes in the title and the line break in the description make the build escape text
        // when it writes info.json.
        json.insert("gameInformation", QJsonObject { { "title", "Road \"game\"" }, { "author", "Me" },
                                                     { "genre", "Action" }, { "description", "Line one\nline two" },
                                                     { "language", QJsonArray { "en_US" } } });
        // Image 2 has no file. A build must pass over it rather than fail, and must not make an
        // img/002.png for it.
        json.insert("imageList", QJsonArray {
            QJsonObject { { "id", 1 }, { "name", "Hero" }, { "filename", "img/001.png" }, { "folder", false } },
            QJsonObject { { "id", 2 }, { "name", "Unset" }, { "filename", "" }, { "folder", false } } });
        json.insert("movieList", QJsonArray {
            QJsonObject { { "id", 1 }, { "name", "Intro" }, { "filename", "movies/001.mp4" }, { "folder", false } } });
        json.insert("bgmList", QJsonArray {
            QJsonObject { { "id", 1 }, { "name", "Theme" }, { "filename", "audio/bgm001.wav" }, { "folder", false } } });
        json.insert("seList", QJsonArray {
            QJsonObject { { "id", 3 }, { "name", "Jump" }, { "filename", "audio/se003.wav" }, { "folder", false } } });
        // Three shapes of animation: a single file, a project file in its own folder with two
        // listed assets, and a JSON file. Of the second, just hero.png goes into the game; the
        // .sspj and .ssae files stay out.
        json.insert("animationOnlyList", QJsonArray {
            QJsonObject { { "id", 1 }, { "name", "Spin" }, { "filename", "animations/001.gif" },
                          { "animationInfoList", QJsonArray() }, { "folder", false } },
            QJsonObject { { "id", 2 }, { "name", "Studio" }, { "filename", "animations/002/hero.sspj" },
                          { "assetFilenameList", QJsonArray { "hero.ssae", "hero.png" } },
                          { "animationInfoList", QJsonArray() }, { "folder", false } },
            QJsonObject { { "id", 3 }, { "name", "Walk" }, { "filename", "animations/003.json" },
                          { "animationInfoList", QJsonArray() }, { "folder", false } } });
        // The list names the .COFFEE source, while the game takes the 004.js lying beside it, so
        // both files are written below.
        json.insert("pluginList", QJsonArray {
            QJsonObject { { "id", 4 }, { "name", "Coffee" }, { "filename", "plugins/004.COFFEE" }, { "folder", false } } });
        json.insert("animParticleImageList", QJsonArray { QJsonObject { { "id", 1 }, { "filename", "img/particle001.png" } } });
        mFolder.writeJson(json);
        // Every file holds "bytes of " and its own path, so a test that finds the wrong text in a
        // built file can tell which source it came from. The files have to exist before a build,
        // since a missing one makes it fail.
        for (const char *file : { "img/001.png", "movies/001.mp4", "audio/bgm001.wav", "audio/se003.wav",
                                  "animations/001.gif", "animations/002/hero.sspj", "animations/002/hero.ssae",
                                  "animations/002/hero.png", "plugins/004.COFFEE", "plugins/004.js",
                                  "animations/003.json", "img/particle001.png", "fonts/Round.ttf" })
            mFolder.write(file, QByteArray("bytes of ") + file);
        ASSERT_TRUE(mProject.loadProject(mFolder.projectFile()));
    }

    // Builds into the folder and waits for the end; true when the build finished.
    bool buildInto(const QString &game, bool encrypt)
    {
        // The counter is connected before the build starts, so a signal sent early is still
        // counted.
        SignalCounter finished(&mItem, &BuildGameItem::finished);
        mItem.buildGame(BuildGameItem::runningPlatformType(), true, encrypt, game);
        // Either outcome ends the wait, so a refused build does not run into the time limit. An
        // error left from an earlier build would end it too soon, so tests that build again on the
        // same item rely on buildGame clearing the old text.
        EXPECT_TRUE(waitFor([&] { return finished.count() > 0 || !mItem.getError().isEmpty(); }));
        // Demands exactly one signal: an error without a signal gives false, and so would a signal
        // sent twice.
        return finished.count() == 1;
    }

    QString path(const QString &name) const { return mDir.filePath(name); }

    QTemporaryDir mDir;
    QString mRuntime;
    UndoRedo mUndoRedo;
    ProjectData mProject;
    AsyncProcessing mAsync;
    BuildGameItem mItem;
    ProjectFolder mFolder;
};

// Refusals must come before any work: the error is already set when buildGame returns, no finished
// signal follows, and both the project and the user's file stay as they were.
TEST_F(BuildGameTest, refusesOutputFoldersThatMeetTheProjectOrHoldFilesBeforeTouchingThem)
{
    loadFullProject();
    const QString projectDigestBefore = QString::fromLatin1(mFolder.read("data/project.json").toHex());
    QDir().mkpath(path("full"));
    QFile keep(path("full/keep.txt"));
    ASSERT_TRUE(keep.open(QIODevice::WriteOnly));
    keep.write("mine");
    keep.close();
    QFile plainFile(path("plain.txt"));
    ASSERT_TRUE(plainFile.open(QIODevice::WriteOnly));
    plainFile.close();
    // The link gives the project folder a second path that lies outside it as text, so a check
    // that compares path strings without resolving links would let the linkToProject case through.
    ASSERT_TRUE(QFile::link(mFolder.path(), path("linkToProject")));
    const struct {
        const char *tag;
        QString output;
        const char *error;
    } cases[] = {
        { "the project folder", mFolder.path(), "May not select a directory in project directory." },
        { "inside it", mFolder.file("img/game"), "May not select a directory in project directory." },
        { "through a link", path("linkToProject/game"), "May not select a directory in project directory." },
        { "above it", mFolder.base(), "May not select a directory that holds the project directory." },
        { "the root", "/", "May not select a directory that holds the project directory." },
        { "a file", path("plain.txt"), "A directory must be selected." },
        { "a folder with files", path("full"), "The output directory is not empty." },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        SignalCounter finished(&mItem, &BuildGameItem::finished);
        mItem.buildGame(BuildGameItem::runningPlatformType(), true, false, c.output);
        EXPECT_EQ(mItem.getError(), c.error);
        // Delivers signals that were queued rather than sent directly; without it a late finished
        // signal would go unnoticed and the zero count would prove little.
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 0);
    }
    EXPECT_EQ(builtFile(path("full/keep.txt")), "mine");
    EXPECT_EQ(QString::fromLatin1(mFolder.read("data/project.json").toHex()), projectDigestBefore);
    EXPECT_TRUE(QFileInfo(mFolder.file("img/001.png")).isFile());
    // The "inside it" case names a folder that does not exist yet, so this shows that the refusal
    // came before the folder was made.
    EXPECT_FALSE(QFileInfo::exists(mFolder.file("img/game")));
}

// The runtime package is for the platform the editor runs on; a game for another is refused
// rather than written as a folder that platform cannot run.
TEST_F(BuildGameTest, buildsOnlyForThePlatformTheRuntimeIsFor)
{
    loadFullProject();
    const int running = BuildGameItem::runningPlatformType();
    // Ties the test to a Linux machine: the error text expected below names Linux as the runtime's
    // platform.
    EXPECT_EQ(BuildGameItem::platformName(running), "Linux");
    for (int other : { int(BuildGameItem::PlatformWindows), int(BuildGameItem::PlatformMacOSX),
                       int(BuildGameItem::PlatformSteamOS) }) {
        SCOPED_TRACE(other);
        SignalCounter finished(&mItem, &BuildGameItem::finished);
        mItem.buildGame(other, true, false, path("elsewhere"));
        EXPECT_EQ(mItem.getError(), QString("Games for %1 are not built here: the runtime is for Linux.")
                                            .arg(BuildGameItem::platformName(other)));
        QCoreApplication::processEvents();
        EXPECT_EQ(finished.count(), 0);
        EXPECT_FALSE(QFileInfo::exists(path("elsewhere")));
    }
    // The same item and project still build for the running platform, so it was the platform alone
    // that caused the refusals above.
    EXPECT_TRUE(buildInto(path("game"), false));
}

// An entry's path below "player/" becomes its path in the game folder. For out/Game,
// "player/../escaped.txt" would land at out/escaped.txt, and "player//tmp/escaped.txt" would leave
// "/tmp/escaped.txt" once the prefix is cut off. One bad entry must fail the whole build, not just
// be skipped.
TEST_F(BuildGameTest, refusesRuntimePackageEntriesThatLeaveTheGameFolder)
{
    loadFullProject();
    const struct {
        const char *tag;
        QString entry;
    } cases[] = {
        { "climbing out", "player/../escaped.txt" },
        { "climbing out deeper", "player/img/../../escaped.txt" },
        { "absolute", "player//tmp/escaped.txt" },
        { "a drive letter", "player/C:escaped.txt" },
        { "a backslash", "player/..\\escaped.txt" },
        { "another top folder", "other/escaped.txt" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.tag);
        // The bad entry comes last, behind entries that are fine, so whatever was unpacked for
        // those has to be removed again too.
        std::vector<PackageEntry> entries = goodRuntimeEntries();
        entries.push_back({ c.entry, "escaped", {} });
        writeRuntimePackage(mRuntime, entries);
        // The game goes one level deeper than in other tests, so a file that climbs out by one or
        // two folders still lands inside the temporary folder, where the checks below look for it.
        const QString game = path("out/Game");
        QDir().mkpath(path("out"));
        EXPECT_FALSE(buildInto(game, false));
        EXPECT_EQ(mItem.getError(), "Failed to build a game.");
        EXPECT_FALSE(QFileInfo::exists(game)) << "a failed build left its folder";
        EXPECT_FALSE(QFileInfo::exists(path("out/escaped.txt")));
        EXPECT_FALSE(QFileInfo::exists(path("escaped.txt")));
        EXPECT_FALSE(QFileInfo::exists("/tmp/escaped.txt"));
    }
}

TEST_F(BuildGameTest, aRuntimePackagePastItsTotalBoundIsRefusedByNameAndLeavesNoGameFolder)
{
    loadFullProject();
    // Deflated zeros: a small package that unpacks to more than 192 KiB.
    std::vector<PackageEntry> entries = goodRuntimeEntries();
    // Three entries of 64 KiB make 192 KiB unpacked, above the bound of 128 KiB set below, though
    // each entry alone stays under it. So the sum has to be checked, not the single sizes.
    for (int i = 0; i < 3; i++)
        entries.push_back({ QString("player/lib/%1.so").arg(i), QByteArray(64 * 1024, '\0'), {} });
    writeRuntimePackage(mRuntime, entries);
    // Makes sure the zip itself is tiny, so the refusal can come only from the unpacked size and
    // not from the size of the package.
    ASSERT_LT(QFileInfo(mRuntime).size(), 8 * 1024);
    const QString game = path("game");
    mItem.setRuntimeMaxTotalSize(128 * 1024);
    EXPECT_FALSE(buildInto(game, false));
    EXPECT_EQ(mItem.getError(), ZipSupport::tooLargeMessage(mRuntime, 128 * 1024));
    EXPECT_FALSE(QFileInfo::exists(game)) << "a refused build left its folder";

    // With the usual bound back, the very same package builds, which shows that nothing else in it
    // was at fault.
    mItem.setRuntimeMaxTotalSize(ZipSupport::kMaxTotalSize);
    EXPECT_TRUE(buildInto(game, false));
    EXPECT_EQ(QFileInfo(game + "/lib/2.so").size(), 64 * 1024);
    EXPECT_TRUE(QFileInfo(game + "/player").isExecutable()) << "the runtime program lost its permission to run";
    EXPECT_DOUBLE_EQ(mItem.getProgress(), 1.0) << "every entry of the package counts once";
}

TEST_F(BuildGameTest, aPlainBuildWritesEveryFileUnderItsRegularNameAndTheKeyAnyway)
{
    loadFullProject();
    // A picture replaced since the last save still lies where it was taken from.
    QDir().mkpath(path("import"));
    QFile imported(path("import/hero.png"));
    ASSERT_TRUE(imported.open(QIODevice::WriteOnly));
    imported.write("bytes of img/001.png");
    imported.close();
    // The saved file now differs from the imported one. The table below expects "bytes of
    // img/001.png" at img/001.png, which only the imported picture holds, so copying the saved
    // file would fail the test.
    mFolder.write("img/001.png", "the saved picture");
    mProject.collection<ImageData>().getData(1)->filename = imported.fileName();
    // So does an animation file: the game takes it under its regular name all the same.
    QFile walk(path("import/walk.json"));
    ASSERT_TRUE(walk.open(QIODevice::WriteOnly));
    walk.write("bytes of animations/003.json");
    walk.close();
    // Here the imported bytes equal those of the project's own 003.json, so the test is about the
    // name: animations/003.json must be there and animations/walk.json must not.
    mProject.collection<AnimOnlyData>().getData(3)->filename = walk.fileName();
    const QString game = path("Game");
    ASSERT_TRUE(buildInto(game, false));
    EXPECT_DOUBLE_EQ(mItem.getProgress(), 1.0);

    EXPECT_EQ(builtFile(game + "/player"), kRuntimeProgram);
    EXPECT_TRUE(QFileInfo(game + "/player").isExecutable()) << "the runtime program lost its permission to run";
    // Neither the package nor the project has anything for icon and js, so these folders must be
    // made even when they stay empty.
    for (const char *folder : { "animations", "audio", "data", "fonts", "icon", "img", "js", "movies", "plugins" })
        EXPECT_TRUE(QFileInfo(game + '/' + folder).isDir()) << folder;
    const struct {
        const char *target;
        const char *source;
    } files[] = {
        { "img/001.png", "img/001.png" }, { "movies/001.mp4", "movies/001.mp4" },
        { "audio/bgm001.wav", "audio/bgm001.wav" }, { "audio/se003.wav", "audio/se003.wav" },
        { "animations/001.gif", "animations/001.gif" }, { "animations/002/hero.png", "animations/002/hero.png" },
        { "animations/003.json", "animations/003.json" },
        { "plugins/004.js", "plugins/004.js" }, { "img/particle001.png", "img/particle001.png" },
        { "fonts/Round.ttf", "fonts/Round.ttf" },
    };
    for (const auto &file : files)
        EXPECT_EQ(builtFile(game + '/' + file.target), QByteArray("bytes of ") + file.source) << file.target;
    for (const char *absent : { "animations/002/hero.sspj", "animations/002/hero.ssae", "plugins/004.COFFEE", "img/002.png",
                                "animations/walk.json" })
        EXPECT_FALSE(QFileInfo::exists(game + '/' + absent)) << absent;
    // The game's screen of 800 x 600 takes the middle logos, over the runtime's own.
    EXPECT_EQ(builtFile(game + "/img/logo_en_US.png"), builtFile(":/resource/png/logo_M_e.png"));
    // The package has no Japanese logo, so this file comes from the build alone. The English one
    // replaces the package's "runtime logo", which works only if logos are written after
    // unpacking.
    EXPECT_EQ(builtFile(game + "/img/logo_ja_JP.png"), builtFile(":/resource/png/logo_M_j.png"));
    // builtFile gives an empty array for a missing resource, so without this check two missing
    // files would pass as equal logos.
    EXPECT_FALSE(builtFile(":/resource/png/logo_M_e.png").isEmpty());

    // The raw bytes are checked first because QJsonObject sorts its keys: once parsed, the order
    // in which the members were written is lost, as the sorted key list below shows.
    const QByteArray info = builtFile(game + "/data/info.json");
    // One line, members in their order, nothing between the tokens.
    EXPECT_TRUE(info.startsWith("{\"title\":\"Road \\\"game\\\"\",\"author\":\"Me\",\"genre\":\"Action\","
                                "\"description\":\"Line one\\nline two\",\"key\":\""))
            << info.constData();
    EXPECT_TRUE(info.endsWith("\"}"));
    const QJsonObject infoJson = QJsonDocument::fromJson(info).object();
    EXPECT_EQ(infoJson.keys(), (QStringList { "author", "description", "genre", "key", "title" }));
    EXPECT_EQ(infoJson["title"].toString(), "Road \"game\"");
    EXPECT_EQ(infoJson["description"].toString(), "Line one\nline two");
    const QByteArray stored = QByteArray::fromBase64(infoJson["key"].toString().toLatin1());
    // An encrypted file starts with a 4-byte header. With it, a 30-byte key would take 4 + 32 = 36
    // bytes, which leaves 4 when divided by 16; without it, 32 bytes leave 0.
    EXPECT_EQ(stored.size() % 16, 0) << "the stored key keeps a file header";
    const std::string key = tessal::DataCipher::decryptBuildKey({ stored.cbegin(), stored.cend() });
    EXPECT_EQ(key.size(), 30u);
    EXPECT_EQ(QString::fromStdString(key).count(QRegularExpression("[0-9]")), 30);

    const QJsonObject project = QJsonDocument::fromJson(builtFile(game + "/data/project.json")).object();
    ASSERT_FALSE(project.isEmpty()) << "the project data are not plain JSON";
    // The project in memory points at import/hero.png at this time, yet the game's data must name
    // the file by its place in the game folder.
    EXPECT_EQ(project["imageList"].toArray()[0].toObject()["filename"].toString(), "img/001.png");
    // The name of the .sspj file stays in the data although the file itself is not copied.
    EXPECT_EQ(project["animationOnlyList"].toArray()[1].toObject()["filename"].toString(), "animations/002/hero.sspj");
}

// The game's project data are what the project's data writer writes into a temporary copy
// that does not stay; when the writer fails, so does the build, with no game folder left and
// the failed save reported as well.
TEST_F(BuildGameTest, theProjectDataComeFromTheProjectsDataWriter)
{
    loadFullProject();
    QMutex lock;
    QHash<QString, QByteArray> written;
    // Notes each write and then does it for real, so the build can go on. The lock guards the map
    // in case the writer is called from a thread other than the test's.
    mProject.setFileWriter([&](const QString &path, const QByteArray &bytes) {
        QMutexLocker locker(&lock);
        written.insert(path, bytes);
        return DataSupport::writeFile(path, bytes);
    });
    const QString game = path("Game");
    ASSERT_TRUE(buildInto(game, false));
    const QStringList copies = written.keys().filter(QRegularExpression("/project\\.json$"));
    ASSERT_EQ(copies.size(), 1);
    EXPECT_FALSE(copies[0].startsWith(mFolder.path())) << "the project's own data were rewritten";
    EXPECT_FALSE(QFileInfo::exists(copies[0])) << "the temporary copy stayed";
    const QByteArray data = builtFile(game + "/data/project.json");
    // Byte equality shows that a plain build copies the writer's output as it is, without parsing
    // and writing it again.
    EXPECT_EQ(data, written.value(copies[0]));

    // From here on every write through the project fails, which must fail the build and also reach
    // mAsync as a failed save.
    mProject.setFileWriter([](const QString &, const QByteArray &) { return false; });
    EXPECT_FALSE(buildInto(path("Broken"), false));
    EXPECT_EQ(mItem.getError(), "Failed to build a game.");
    EXPECT_FALSE(QFileInfo::exists(path("Broken")));
    EXPECT_EQ(mAsync.getError(), "Failed to save the project");
}

// Images, animations, scripts and the project data are encrypted; movies, sounds, fonts, the
// program and the logos stay plain, so img holds files of both kinds. A file's folder alone does
// not decide it.
TEST_F(BuildGameTest, anEncryptingBuildEncryptsTheDataFilesOnlyUnderANewKeyEachTime)
{
    loadFullProject();
    const QString first = path("First");
    ASSERT_TRUE(buildInto(first, true));
    for (const char *file : { "img/001.png", "animations/001.gif", "animations/002/hero.png", "plugins/004.js",
                              "img/particle001.png" }) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(builtFile(first + '/' + file).startsWith("enc"));
        EXPECT_EQ(decryptedGameFile(first, file), QByteArray("bytes of ") + file);
    }
    EXPECT_TRUE(builtFile(first + "/data/project.json").startsWith("enc"));
    EXPECT_TRUE(QJsonDocument::fromJson(decryptedGameFile(first, "data/project.json")).isObject());
    for (const char *file : { "movies/001.mp4", "audio/bgm001.wav", "audio/se003.wav", "fonts/Round.ttf" })
        EXPECT_EQ(builtFile(first + '/' + file), QByteArray("bytes of ") + file) << file;
    EXPECT_EQ(builtFile(first + "/player"), kRuntimeProgram);
    EXPECT_EQ(builtFile(first + "/img/logo_ja_JP.png"), builtFile(":/resource/png/logo_M_j.png"));
    // The info file has to stay readable without a key, because the key for all the other files is
    // taken from it.
    EXPECT_TRUE(QJsonDocument::fromJson(builtFile(first + "/data/info.json")).isObject());

    const QString second = path("Second");
    ASSERT_TRUE(buildInto(second, true));
    const auto keyOf = [](const QString &game) {
        return QJsonDocument::fromJson(builtFile(game + "/data/info.json")).object()["key"].toString();
    };
    EXPECT_NE(keyOf(first), keyOf(second));
}

TEST_F(BuildGameTest, aFailureHalfWayLeavesNoGameFolder)
{
    loadFullProject();
    // The loaded project still lists this movie, so the build starts as usual and fails when it
    // comes to copy it.
    QFile::remove(mFolder.file("movies/001.mp4"));
    // An empty folder is accepted as output. When the build fails it is removed as well, though it
    // was there before, so both cases end with no folder.
    QDir().mkpath(path("Empty"));
    for (const QString &game : { path("Game"), path("Empty") }) {
        SCOPED_TRACE(game.toStdString());
        EXPECT_FALSE(buildInto(game, true));
        EXPECT_EQ(mItem.getError(), "Failed to build a game.");
        EXPECT_FALSE(QFileInfo::exists(game));
    }
    EXPECT_TRUE(QFileInfo(mFolder.file("img/001.png")).isFile());
}

// A runtime program that cannot be made executable (a package or a folder that keeps no
// permissions) fails the build, named; a finished build would hand out a game that cannot start.
TEST_F(BuildGameTest, aRuntimeProgramThatCannotRunFailsTheBuildByName)
{
    loadFullProject();
    std::vector<PackageEntry> entries = goodRuntimeEntries();
    // Index 1 is player/player. It keeps read and write but loses both execute flags.
    entries[1].permissions = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser;
    writeRuntimePackage(mRuntime, entries);
    const QString game = path("game");
    EXPECT_FALSE(buildInto(game, false));
    EXPECT_TRUE(mItem.getError().contains(QDir::toNativeSeparators(game + "/player"))) << mItem.getError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(game)) << "a failed build left its folder";
}

// The pair 920 and 919 at height 480 marks the edge: 920 still takes the large logos, one pixel
// less the middle ones. A screen of 300 x 200, below the 320 x 240 case, still gets the small
// logos instead of none.
TEST(BuildGameWorkerTest, logosFollowTheScreenSize)
{
    const struct {
        int width;
        int height;
        const char *japanese;
        const char *english;
    } cases[] = {
        { 1280, 720, ":/resource/png/logo_L_j.png", ":/resource/png/logo_L_e.png" },
        { 920, 480, ":/resource/png/logo_L_j.png", ":/resource/png/logo_L_e.png" },
        { 919, 480, ":/resource/png/logo_M_j.png", ":/resource/png/logo_M_e.png" },
        { 800, 600, ":/resource/png/logo_M_j.png", ":/resource/png/logo_M_e.png" },
        { 320, 240, ":/resource/png/logo_S_j.png", ":/resource/png/logo_S_e.png" },
        { 300, 200, ":/resource/png/logo_S_j.png", ":/resource/png/logo_S_e.png" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(BuildGameWorker::logoResource("logo_ja_JP.png", c.width, c.height), c.japanese);
        EXPECT_EQ(BuildGameWorker::logoResource("logo_en_US.png", c.width, c.height), c.english);
    }
}

TEST(BuildGameWorkerTest, encryptWritesTheFileFormatTheRuntimeReads)
{
    const QString key = BuildGameWorker::makeBuildKey();
    EXPECT_NE(key, BuildGameWorker::makeBuildKey());
    for (int length : { 0, 16, 17 }) {
        SCOPED_TRACE(length);
        QByteArray data(length, 'x');
        // Input and output are the same array, so Encrypt must work in place without losing data
        // it has yet to read.
        ASSERT_TRUE(BuildGameWorker::Encrypt(key, data, data, true));
        EXPECT_TRUE(data.startsWith("enc"));
        // Header plus content rounded up to whole 16-byte blocks: length 0 gives 4, 16 gives 4 +
        // 16 = 20 with no extra block, and 17 gives 4 + 32 = 36.
        EXPECT_EQ(data.size(), 4 + (length + 15) / 16 * 16);
        std::vector<uint8_t> plain;
        ASSERT_TRUE(tessal::DataCipher::decryptFile(key.toStdString(), { data.cbegin(), data.cend() }, true, plain));
        // The padding must be gone again after decryption: for 17 bytes, 32 are stored and 17 come
        // back.
        EXPECT_EQ(plain.size(), static_cast<size_t>(length));
    }
    // Only a key's first 32 bytes count.
    QByteArray longer = "x", first32 = "x";
    ASSERT_TRUE(BuildGameWorker::Encrypt(QString(40, '1'), longer, longer, false));
    ASSERT_TRUE(BuildGameWorker::Encrypt(QString(32, '1'), first32, first32, false));
    EXPECT_EQ(longer, first32);
}

} // namespace
