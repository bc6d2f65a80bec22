/*
 * Tests the DataSupport helpers in two groups: file operations against a real scratch folder, and
 * pure functions for paths, numbers, lists and names against tables of cases. The file tests share
 * a fixture that lays out files with plain Qt calls, runs one DataSupport call, and then compares
 * the content and the full folder listing, so leftover temporaries show up as failures. Replacing
 * a file is held to a strict rule: the target stays whole and present throughout. The table tests
 * add the current case to each failure through SCOPED_TRACE.
 */
#include "tool/DataSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJSEngine>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <climits>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// A scratch folder with helpers to lay out files in it.
class DataSupportFileTest : public testing::Test
{
protected:
    // A fatal failure here makes the framework skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }

    QString path(const QString &name) const { return mDir.filePath(name); }

    // Writes through QFile rather than DataSupport, so the starting state doesn't depend on the
    // code under test. The parent folder must exist already; makeDir provides it.
    void write(const QString &name, const QByteArray &bytes) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    // The marker text keeps a file that can't be opened apart from an empty one.
    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    void makeDir(const QString &name) const { ASSERT_TRUE(QDir(mDir.path()).mkpath(name)); }

    // Takes away the write right but keeps execute, because a folder without it can't be entered;
    // that lets one helper serve files and folders.
    void makeReadOnly(const QString &name) const
    {
        ASSERT_TRUE(QFile::setPermissions(path(name), QFile::ReadOwner | QFile::ReadUser | QFile::ExeOwner | QFile::ExeUser));
    }

    // Hidden entries are listed so that a temporary with a leading dot can't go unnoticed, and
    // System adds broken links. Sorting by name lets tests compare against a fixed list.
    QStringList entries() const
    {
        return QDir(mDir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }

    // Deletes the folder when the fixture goes; every test gets a fresh fixture and so an empty
    // folder.
    QTemporaryDir mDir;
};

// --- writeFile and readFile ------------------------------------------------

TEST_F(DataSupportFileTest, WriteThenReadGivesTheBytes)
{
    // The explicit length counts 5 bytes up to the line break, the zero byte and 6 for the rest.
    // Without it the array would end at the zero byte and the test would miss binary content.
    const QByteArray bytes("line\n\0binary", 12);
    ASSERT_TRUE(DataSupport::writeFile(path("data.bin"), bytes));
    // Starts filled to show that readFile replaces the content of the array instead of appending
    // to it.
    QByteArray readBack("stale");
    ASSERT_TRUE(DataSupport::readFile(path("data.bin"), readBack));
    EXPECT_EQ(readBack, bytes);
}

TEST_F(DataSupportFileTest, WriteReplacesWholeFileAndLeavesNoTemporary)
{
    write("project.json", "a long old content");
    ASSERT_TRUE(DataSupport::writeFile(path("project.json"), "new"));
    EXPECT_EQ(read("project.json"), "new");
    EXPECT_EQ(entries(), QStringList{ "project.json" });
}

// Names up to the file system's limit save, with no room left for the temporary's infix.
TEST_F(DataSupportFileTest, WriteOfALongNameSucceedsAndLeavesNoTemporary)
{
    const QString twoBytes = QString::fromUtf8("\xc3\xa9");
    // The limit is commonly 255 bytes, not characters: the last name has 127 characters but 254
    // bytes, so a length counted in characters would misjudge it.
    for (const QString &name : { QString(237, 'a'), QString(238, 'b'), QString(255, 'c'), twoBytes.repeated(127) }) {
        SCOPED_TRACE(name.size());
        write(name, "old");
        ASSERT_TRUE(DataSupport::writeFile(path(name), "new"));
        EXPECT_EQ(read(name), "new");
        EXPECT_EQ(entries(), QStringList{ name });
        // Clears the folder, since the next round expects its own name as the sole entry.
        ASSERT_TRUE(QFile::remove(path(name)));
    }
}

TEST_F(DataSupportFileTest, WriteKeepsTheRightsOfTheReplacedFile)
{
    write("project.json", "old");
    // Group write is a right that a newly created file often lacks under the usual umask, so the
    // check below notices when the rights aren't carried over to the new file.
    ASSERT_TRUE(QFile::setPermissions(path("project.json"), QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                  | QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    ASSERT_TRUE(DataSupport::writeFile(path("project.json"), "new"));
    const int ownerGroupOther = 0x7077; // the "user" bits depend on who runs the test
    EXPECT_EQ(int(QFileInfo(path("project.json")).permissions()) & ownerGroupOther,
              int(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup));
}

TEST_F(DataSupportFileTest, WriteRenamesNewFileOverTheOld)
{
    // A reader that opened the old file keeps seeing it whole: the new data went
    // to another file, the old one was never truncated.
    write("project.json", "old content");
    QFile reader(path("project.json"));
    // Opened before the write but not read yet, so readAll below really fetches from the old file
    // and not from a buffer.
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));
    ASSERT_TRUE(DataSupport::writeFile(path("project.json"), "new"));
    EXPECT_EQ(reader.readAll(), "old content");
    EXPECT_EQ(read("project.json"), "new");
}

TEST_F(DataSupportFileTest, WriteIntoMissingFolderFails)
{
    EXPECT_FALSE(DataSupport::writeFile(path("missing/data.json"), "x"));
    // A failed write neither creates the parent folder nor leaves a temporary behind.
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(DataSupportFileTest, ReadOfMissingFileFails)
{
    QByteArray bytes;
    EXPECT_FALSE(DataSupport::readFile(path("missing.json"), bytes));
}

// --- copyFile --------------------------------------------------------------

TEST_F(DataSupportFileTest, CopyCreatesTarget)
{
    write("src.png", "image");
    ASSERT_TRUE(DataSupport::copyFile(path("src.png"), path("dst.png")));
    EXPECT_EQ(read("dst.png"), "image");
    EXPECT_EQ(read("src.png"), "image");
    EXPECT_EQ(entries(), (QStringList{ "dst.png", "src.png" }));
}

TEST_F(DataSupportFileTest, CopyReplacesTargetAndLeavesNoTemporaries)
{
    write("src.png", "new");
    write("dst.png", "old");
    // Leftovers under these two names must not block the copy, and they must be gone after it, as
    // the listing below shows.
    write("dst.png.tmp", "left from an earlier failure");
    write("dst.png.tmp2", "left from an earlier failure");
    ASSERT_TRUE(DataSupport::copyFile(path("src.png"), path("dst.png")));
    EXPECT_EQ(read("dst.png"), "new");
    EXPECT_EQ(entries(), (QStringList{ "dst.png", "src.png" }));
}

TEST_F(DataSupportFileTest, CopyOfMissingSourceKeepsTarget)
{
    write("dst.png", "old");
    // The source has to prove readable before the target is touched, or a failed copy would cost
    // the old content.
    EXPECT_FALSE(DataSupport::copyFile(path("missing.png"), path("dst.png")));
    EXPECT_EQ(read("dst.png"), "old");
    EXPECT_EQ(entries(), QStringList{ "dst.png" });
}

TEST_F(DataSupportFileTest, CopyOntoReadOnlyTargetReplacesIt)
{
    write("src.png", "new");
    write("dst.png", "old");
    // On POSIX systems a rename over a file needs the write right on the folder, not on the file,
    // so a read-only target can still be replaced.
    makeReadOnly("dst.png");
    ASSERT_TRUE(DataSupport::copyFile(path("src.png"), path("dst.png")));
    EXPECT_EQ(read("dst.png"), "new");
}

TEST_F(DataSupportFileTest, CopyOfReadOnlySourceSucceeds)
{
    write("src.png", "new");
    // The missing write right on the source must not stop the copy, even if the new file takes
    // over the source's rights.
    makeReadOnly("src.png");
    write("dst.png", "old");
    ASSERT_TRUE(DataSupport::copyFile(path("src.png"), path("dst.png")));
    EXPECT_EQ(read("dst.png"), "new");
}

// A kill at any moment must leave the old or the new file in place: the target never
// goes missing, as another process watching it would see.
TEST_F(DataSupportFileTest, ReplacedTargetIsNeverMissing)
{
    write("a.png", "first picture");
    write("b.png", "second picture, a little longer");
    write("dst.png", "old");
    // Both counters are shared with the watcher thread without a lock, hence atomic.
    std::atomic<bool> done { false };
    std::atomic<int> missing { 0 };
    // Encoded once up front so the loop in the watcher does nothing but call access, which raises
    // the chance of catching a short gap. The bytes must outlive the thread that points into them.
    const QByteArray target = QFile::encodeName(path("dst.png"));
    std::thread watcher([&] {
        while (!done)
            missing += ::access(target.constData(), F_OK) != 0 ? 1 : 0;
    });
    // Even rounds copy b.png and odd ones a.png, so each of the 100 replacements changes both
    // content and length.
    for (int i = 0; i < 100; i++)
        ASSERT_TRUE(DataSupport::copyFile(path(i % 2 ? "a.png" : "b.png"), path("dst.png")));
    done = true;
    // Joining before reading the count makes it final.
    watcher.join();
    EXPECT_EQ(missing, 0);
    EXPECT_EQ(entries(), (QStringList{ "a.png", "b.png", "dst.png" }));
}

// --- removeFile, mkdir, fileExists -----------------------------------------

TEST_F(DataSupportFileTest, RemoveFileRemovesReadOnlyFile)
{
    write("locked.txt", "x");
    makeReadOnly("locked.txt");
    EXPECT_TRUE(DataSupport::removeFile(path("locked.txt")));
    EXPECT_FALSE(DataSupport::fileExists(path("locked.txt")));
    // Removing a file that isn't there is a failure, while rmdir treats a missing path as success.
    EXPECT_FALSE(DataSupport::removeFile(path("locked.txt")));
}

TEST_F(DataSupportFileTest, MkdirNeedsExistingParent)
{
    EXPECT_TRUE(DataSupport::mkdir(path("a")));
    EXPECT_TRUE(QFileInfo(path("a")).isDir());
    // One level is created per call: with the parent absent the call fails, and the parent isn't
    // made on the way.
    EXPECT_FALSE(DataSupport::mkdir(path("missing/b")));
    EXPECT_FALSE(DataSupport::fileExists(path("missing")));
}

TEST_F(DataSupportFileTest, FileExistsForFilesAndFolders)
{
    write("f.txt", "x");
    makeDir("d");
    EXPECT_TRUE(DataSupport::fileExists(path("f.txt")));
    EXPECT_TRUE(DataSupport::fileExists(path("d")));
    EXPECT_FALSE(DataSupport::fileExists(path("none")));
}

// --- rmdir -----------------------------------------------------------------

TEST_F(DataSupportFileTest, RmdirOfMissingPathSucceeds)
{
    // What counts is that the folder is gone afterwards, so nothing to remove is success.
    EXPECT_TRUE(DataSupport::rmdir(path("missing")));
}

TEST_F(DataSupportFileTest, RmdirRemovesTreeWithHiddenAndReadOnlyEntries)
{
    makeDir("tree/sub/.hiddenDir");
    write("tree/a.txt", "a");
    write("tree/.hidden", "h");
    write("tree/sub/.hiddenDir/b.txt", "b");
    write("tree/sub/locked.txt", "l");
    makeReadOnly("tree/sub/locked.txt");
    // Comes last, since nothing more could be created in sub afterwards. An entry can't be deleted
    // from a folder without the write right, so rmdir has to restore that right before it empties
    // sub.
    makeReadOnly("tree/sub");
    ASSERT_TRUE(DataSupport::rmdir(path("tree")));
    EXPECT_TRUE(entries().isEmpty());
}

TEST_F(DataSupportFileTest, RmdirAcceptsTrailingSeparator)
{
    makeDir("tree/sub");
    ASSERT_TRUE(DataSupport::rmdir(path("tree/")));
    EXPECT_FALSE(DataSupport::fileExists(path("tree")));
}

TEST_F(DataSupportFileTest, RmdirRemovesLinksWithoutEnteringThem)
{
    makeDir("outside");
    write("outside/keep.txt", "keep");
    makeDir("tree");
    ASSERT_TRUE(QFile::link(path("outside"), path("tree/folderLink")));
    ASSERT_TRUE(QFile::link(path("outside/keep.txt"), path("tree/fileLink")));
    // A link to nowhere is reported as not existing by checks that follow links. If rmdir skipped
    // it for that reason, the tree would not be empty and its removal would fail.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("tree/brokenLink")));
    // Setting rights on a link changes the file it points to. The read-only target therefore
    // reveals an rmdir that makes entries writable before deleting them without checking for links
    // first.
    makeReadOnly("outside/keep.txt");
    const QFile::Permissions permissions = QFileInfo(path("outside/keep.txt")).permissions();

    ASSERT_TRUE(DataSupport::rmdir(path("tree")));
    EXPECT_FALSE(QFileInfo(path("tree")).exists());
    EXPECT_EQ(read("outside/keep.txt"), "keep");
    EXPECT_EQ(QFileInfo(path("outside/keep.txt")).permissions(), permissions);
}

TEST_F(DataSupportFileTest, RmdirOfLinkRemovesOnlyTheLink)
{
    makeDir("outside");
    write("outside/keep.txt", "keep");
    ASSERT_TRUE(QFile::link(path("outside"), path("link")));
    ASSERT_TRUE(DataSupport::rmdir(path("link")));
    // Looks at the link itself, where a plain existence check would follow it to the folder.
    EXPECT_FALSE(QFileInfo(path("link")).isSymLink());
    EXPECT_EQ(read("outside/keep.txt"), "keep");
}

TEST_F(DataSupportFileTest, RmdirOfPlainFileFails)
{
    write("file.txt", "x");
    // A file is refused, not deleted, so a wrong path passed to rmdir costs nothing.
    EXPECT_FALSE(DataSupport::rmdir(path("file.txt")));
    EXPECT_EQ(read("file.txt"), "x");
}

// --- Paths and names -------------------------------------------------------

TEST(DataSupportPath, PartsOfPaths)
{
    // The suffix is what follows the last dot of the file name, in its own case; a dot in a folder
    // name doesn't count, so "dir.d/file" has none and gets ".zip" added. changeSuffix swaps the
    // last suffix alone, turning "archive.tar.gz" into "archive.tar.zip", and "name." gives
    // "name.zip" without a doubled dot. A path without a folder yields ".".
    const struct {
        const char *path;
        const char *fileName;
        const char *folder;
        const char *suffix;
        const char *withZip;
    } cases[] = {
        { "a/b/c.png", "c.png", "a/b", "png", "a/b/c.zip" },
        { "/abs/x.PNG", "x.PNG", "/abs", "PNG", "/abs/x.zip" },
        { "archive.tar.gz", "archive.tar.gz", ".", "gz", "archive.tar.zip" },
        { "a", "a", ".", "", "a.zip" },
        { "name.", "name.", ".", "", "name.zip" },
        { "dir.d/file", "file", "dir.d", "", "dir.d/file.zip" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DataSupport::getFileName(c.path), QString(c.fileName));
        EXPECT_EQ(DataSupport::getPath(c.path), QString(c.folder));
        EXPECT_EQ(DataSupport::getSuffix(c.path), QString(c.suffix));
        EXPECT_EQ(DataSupport::changeSuffix(c.path, "zip"), QString(c.withZip));
    }
}

TEST(DataSupportPath, AbsolutePathOfRelativeFileIsUnderCurrentFolder)
{
    // The result is the folder that holds the file, not the path of the file itself.
    EXPECT_EQ(DataSupport::getAbsolutePath("sub/f.txt"), QDir::current().absoluteFilePath("sub"));
    EXPECT_EQ(DataSupport::getAbsolutePath("/x/y/f.txt"), "/x/y");
}

TEST(DataSupportPath, IsAbsolutePath)
{
    // A single ASCII letter and a colon make a path absolute on any platform, even with nothing
    // after them. A digit or an accented letter before the colon doesn't, nor does a network share
    // or a Qt resource path starting with a colon.
    const struct {
        const char *path;
        bool absolute;
    } cases[] = {
        { "", false },
        { "/x", true },
        { "C:/x", true },
        { "c:", true },
        { "1:/x", false },
        { "\\\\server\\share", false },
        { "rel/x", false },
        { ":/icon/a.png", false },
        { "\xC3\xA9:/x", false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(DataSupport::isAbsolutePath(QString::fromUtf8(c.path)), c.absolute);
    }
}

// --- Digest and numbers ----------------------------------------------------

TEST(DataSupportNumbers, HashIsRawSha512)
{
    const QByteArray digest = DataSupport::getHash("abc");
    // Raw bytes, 512 / 8 = 64, not the 128 hex digits that the next check makes from them.
    EXPECT_EQ(digest.size(), 64);
    EXPECT_EQ(digest.toHex(), "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
                              "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
}

TEST(DataSupportNumbers, PowerOfTwo)
{
    // Rounds up to a power of two, leaving exact powers alone: 5 gives 8, 8 stays 8, 1025 gives
    // 2048. Zero gives 1. Above 2^31 no larger power fits into 32 bits, so the result stays at
    // 2^31 instead of wrapping to zero.
    const struct {
        unsigned n;
        unsigned expected;
    } cases[] = {
        { 0, 1 }, { 1, 1 }, { 2, 2 }, { 5, 8 }, { 8, 8 }, { 1025, 2048 },
        { 1u << 31, 1u << 31 }, { (1u << 31) + 1, 1u << 31 }, { UINT_MAX, 1u << 31 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.n);
        EXPECT_EQ(DataSupport::getPowerOfTwo(c.n), c.expected);
    }
}

TEST(DataSupportNumbers, OptionsFromMap)
{
    const QVariantMap options{ { "indented", true }, { "count", QString("3") }, { "bad", QString("x") } };
    EXPECT_TRUE(DataSupport::getBool(options, "indented", false));
    // An absent key returns the default; asking with both values shows that the answer isn't a
    // constant.
    EXPECT_TRUE(DataSupport::getBool(options, "excludeUnused", true));
    EXPECT_FALSE(DataSupport::getBool(options, "excludeUnused", false));
    EXPECT_EQ(DataSupport::getInt(options, "count", -1), 3);
    // The default covers absent keys alone: a key whose value isn't a number gives 0, not -1.
    EXPECT_EQ(DataSupport::getInt(options, "bad", -1), 0);
    EXPECT_EQ(DataSupport::getInt(options, "missing", -1), -1);
}

// --- List conversions ------------------------------------------------------

TEST(DataSupportLists, IntListsFromTextsAndVariants)
{
    // Unreadable entries become 0 instead of being dropped, so positions in the result match the
    // input. The last text is one above the largest int and counts as unreadable.
    EXPECT_EQ(DataSupport::getIntList(QStringList{ "1", "-2", "x", "", "2147483648" }), (QList<int>{ 1, -2, 0, 0, 0 }));
    EXPECT_EQ(DataSupport::getIntList(QVariantList{ 1, QString("3"), 2.0, QVariant() }), (QList<int>{ 1, 3, 2, 0 }));
}

TEST(DataSupportLists, IntListsAsQmlHandsThemOver)
{
    QJSEngine engine;
    // An array from script arrives as a QJSValue inside the variant, while C++ properties deliver
    // a QList<int>; a plain QVariantList is the third accepted form. The engine must outlive the
    // script value.
    const QVariant script = QVariant::fromValue(engine.evaluate("[4, 2]"));
    const QVariant fromCpp = QVariant::fromValue(QList<int>{ 7, 1 });
    EXPECT_EQ(DataSupport::getIntListFromQml(script), (QList<int>{ 4, 2 }));
    EXPECT_EQ(DataSupport::getIntListFromQml(fromCpp), (QList<int>{ 7, 1 }));
    EXPECT_EQ(DataSupport::getIntListFromQml(QVariantList{ 3 }), (QList<int>{ 3 }));
    EXPECT_TRUE(DataSupport::getIntListFromQml(QVariant()).isEmpty());
}

TEST(DataSupportLists, NumbersToTexts)
{
    EXPECT_EQ(DataSupport::getStringList(QList<int>{ 3, -5 }), (QStringList{ "3", "-5" }));
    // Texts carry six significant digits at most and drop trailing zeros, so 123456789.0 loses its
    // last digits and doesn't survive a round trip.
    EXPECT_EQ(DataSupport::getStringList(QList<double>{ 1.5, 0.1, 2.0, 1e20, 123456789.0, 1e-7 }),
              (QStringList{ "1.5", "0.1", "2", "1e+20", "1.23457e+08", "1e-07" }));
    EXPECT_EQ(DataSupport::joinIntList({ 3, 5, -1 }, ", "), "3, 5, -1");
    EXPECT_EQ(DataSupport::joinIntList({}, ","), "");
    EXPECT_EQ(DataSupport::getVariantList({ 1, 2 }), (QVariantList{ 1, 2 }));
}

TEST(DataSupportLists, SplitKeepsEmptyParts)
{
    // Empty text gives no parts at all, whereas QString::split would return one empty part; a lone
    // separator gives two.
    const struct {
        const char *text;
        QStringList expected;
    } cases[] = {
        { "", {} },
        { "a", { "a" } },
        { "a,,b", { "a", "", "b" } },
        { ",", { "", "" } },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(DataSupport::getStringList(c.text, QChar(',')), c.expected);
        // Runs the same table through the overload with a text separator, longer than one
        // character.
        EXPECT_EQ(DataSupport::getStringList(QString(c.text).replace(",", "::"), QString("::")), c.expected);
    }
}

// --- Ids and names ---------------------------------------------------------

TEST(DataSupportIds, AllocateNewIdGivesSmallestFreeIdFromFirst)
{
    // Picks the lowest unused id at or above first: { 1, 2, 4 } from 1 gives 3, and { 1, 5 } from
    // 2 gives 2 because ids below first don't matter. The list may be unsorted, hold duplicates or
    // contain negative ids.
    const struct {
        QList<int> ids;
        int first;
        int expected;
    } cases[] = {
        { { 1, 2, 4 }, 1, 3 },
        { { 1, 2, 3 }, 1, 4 },
        { {}, 2000, 2000 },
        { { 2000, 2001 }, 2000, 2002 },
        { { 1, 5 }, 2, 2 },
        { { 4, 2, 1 }, 1, 3 },
        { { 1, 1, 3 }, 1, 2 },
        { { 3, 1, 2, 2, 1 }, 1, 4 },
        { { -1, -1, 1, 99999999 }, 1, 2 },
        { { 1000, 1000, 1002 }, 1000, 1001 },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::vector<int>(c.ids.begin(), c.ids.end())) + " from " + std::to_string(c.first));
        EXPECT_EQ(DataSupport::allocateNewId(c.ids, c.first), c.expected);
    }
}

TEST(DataSupportIds, VacantName)
{
    // Numbering continues after the highest number in use and doesn't fill gaps: with Scene(1) and
    // Scene(3) taken the next is Scene(4), not Scene(2). In brackets, forms with a leading zero, a
    // sign, a space or nothing aren't numbers. Text after the digits, digits of other scripts and
    // values like 99999999999 are ignored too.
    const struct {
        QStringList names;
        const char *base;
        // With -1 the bare base is returned while it is free, and "(n)" follows otherwise; -2 adds
        // a number in any case. From 0 up the number is appended directly, padded with zeros to at
        // least that many digits: width 3 gives Bullet008, but Bullet1234 is followed by
        // Bullet1235.
        int mode;
        const char *expected;
    } cases[] = {
        { { "Scene", "Scene(1)", "Scene(3)" }, "Scene", -1, "Scene(4)" },
        { { "Scene", "Scene(1)", "Scene(3)" }, "Map", -1, "Map" },
        { { "Scene", "Scene(1)", "Scene(3)" }, "Map", -2, "Map(1)" },
        { { "Scene" }, "Scene", -1, "Scene(1)" },
        { { "Scene(2)" }, "Scene", -1, "Scene" },
        { { "Scene(2)" }, "Scene", -2, "Scene(3)" },
        { { "Scene", "Scene(01)", "Scene(+2)", "Scene( 3)", "Scene()" }, "Scene", -1, "Scene(1)" },
        { { "Scene", "Scene(2147483647)", "Scene(2147483648)" }, "Scene", -1, "Scene(2147483648)" },
        { { "Bullet001", "Bullet007" }, "Bullet", 3, "Bullet008" },
        { {}, "Bullet", 3, "Bullet001" },
        { { "Bullet01x" }, "Bullet", 3, "Bullet001" },
        { { "Bullet1234" }, "Bullet", 3, "Bullet1235" },
        { { "Bullet99999999999" }, "Bullet", 3, "Bullet001" },
        { { QString::fromUtf8("Bullet\xD9\xA3") }, "Bullet", 3, "Bullet001" },
        { { "Bullet2147483647" }, "Bullet", 3, "Bullet2147483648" },
        { { "Bullet5" }, "Bullet", 0, "Bullet6" },
        { { "Bullet" }, "Bullet", 3, "Bullet001" },
        { { "a%2" }, "a%2", -1, "a%2(1)" },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(qPrintable(c.names.join(" ") + " / " + c.base + " / " + QString::number(c.mode)));
        // The base "a%2" must come through intact, which rules out treating it as a pattern for
        // QString::arg.
        EXPECT_EQ(DataSupport::getVacantName(c.names, QString::fromUtf8(c.base), c.mode), QString::fromUtf8(c.expected));
    }
}

} // namespace
