/*
 * Exercises ZipSupport on real archives in a temporary folder: listing, reading, walking,
 * extracting, writing, the bounds on size and depth, and recovery after an unpacking that was
 * killed. The fixture makes archives with QuaZip directly, so the reading side is tested apart
 * from ZipSupport's own writer. A test then compares the whole folder tree as well as the results,
 * because a failed call must leave neither entries nor staging folders behind. Extraction first
 * unpacks into a hidden staging folder inside the target and then moves the entries into place,
 * and the last group of tests builds such a folder by hand.
 */
#include "tool/ZipSupport.h"

#include "MessageCapture.h"

#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

struct Entry
{
    QString name;
    QByteArray bytes;
    // Left empty, the entry gets no explicit permissions and QuaZipNewInfo's default stands.
    QFile::Permissions permissions = QFile::Permissions();
};

// Archives are made entry by entry with QuaZip; entries are stored uncompressed, so
// that a test can find an entry's bytes in the archive and damage them.
class ZipSupportTest : public testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running without a scratch folder.
    void SetUp() override { ASSERT_TRUE(mDir.isValid()); }

    QString path(const QString &name) const { return mDir.filePath(name); }

    // Checks with EXPECT, not ASSERT, because gtest's fatal assertions need a function that
    // returns void. It returns the full path for use in the calls under test.
    QString makeZip(const QString &name, const std::vector<Entry> &entries) const
    {
        const QString zipPath = path(name);
        QuaZip zip(zipPath);
        EXPECT_TRUE(zip.open(QuaZip::mdCreate));
        for (const Entry &entry : entries) {
            QuaZipNewInfo info(entry.name);
            if (entry.permissions != QFile::Permissions())
                info.setPermissions(entry.permissions);
            QuaZipFile file(&zip);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly, info, nullptr, 0, 0));
            EXPECT_EQ(file.write(entry.bytes), entry.bytes.size());
            file.close();
        }
        // Closing writes the archive's central directory; before that the file cannot be read as
        // an archive.
        zip.close();
        EXPECT_EQ(zip.getZipError(), 0);
        return zipPath;
    }

    // Changes one byte of the stored data, so that the entry's checksum no longer matches.
    void damage(const QString &zipPath, const QByteArray &storedBytes) const
    {
        QFile file(zipPath);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray archive = file.readAll();
        // Finds the first occurrence, so the content given must not appear earlier in the archive,
        // for example as part of a name.
        const int at = archive.indexOf(storedBytes);
        ASSERT_GE(at, 0);
        // Flipping one bit is sure to change the byte, 'c' (0x63) becoming 'C' (0x43), while sizes
        // and offsets stay valid. The damage therefore shows up as a checksum error and not as a
        // broken archive.
        archive[at] = archive.at(at) ^ 0x20;
        // readAll left the position at the end; without the seek the changed copy would be
        // appended.
        ASSERT_TRUE(file.seek(0));
        ASSERT_EQ(file.write(archive), archive.size());
    }

    void write(const QString &name, const QByteArray &bytes) const
    {
        // Creates missing parent folders, so tests can write nested names directly.
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path(name)).path()));
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }

    QByteArray read(const QString &name) const
    {
        QFile file(path(name));
        // A file that cannot be opened gives a marker text, which keeps it apart from an empty
        // file.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Every file and folder below the scratch folder, relative, sorted.
    QStringList tree(const QString &folder = QString()) const
    {
        QStringList names;
        const QDir dir(path(folder));
        // Hidden entries are included so that a forgotten staging folder, whose name starts with a
        // dot, shows up. System entries are included because Qt counts broken links among them.
        for (const QFileInfo &info :
             dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name)) {
            const QString name = folder.isEmpty() ? info.fileName() : folder + "/" + info.fileName();
            // Folders end in a slash. A link is listed like a file and not entered, so what lies
            // behind it does not appear as content of this folder.
            names.append(info.isDir() && !info.isSymLink() ? name + "/" : name);
            if (info.isDir() && !info.isSymLink())
                names.append(tree(name));
        }
        return names;
    }

    // Declared before mZip, so the folder is removed after mZip is destroyed and has let go of its
    // files.
    QTemporaryDir mDir;
    ZipSupport mZip;
};

// --- Listing and reading single entries -----------------------------------

TEST_F(ZipSupportTest, ListsEntriesInArchiveOrderAsStored)
{
    // The names are deliberately unsorted, so a listing that sorts them would fail.
    const QString zipPath = makeZip("a.zip", { { "z.txt", "z" }, { "a/", "" }, { "a/b.txt", "b" } });
    EXPECT_EQ(mZip.getZipFilelist(zipPath), (QStringList{ "z.txt", "a/", "a/b.txt" }));
}

TEST_F(ZipSupportTest, ListOfMissingArchiveIsEmptyWithOneWarning)
{
    MessageCapture capture;
    EXPECT_TRUE(mZip.getZipFilelist(path("missing.zip")).isEmpty());
    EXPECT_EQ(capture.warnings().size(), 1);
    EXPECT_TRUE(capture.hasWarning("Failed to open zip"));
}

TEST_F(ZipSupportTest, ReadsEntriesWholeAndEmptyEntriesAsEmptyBytes)
{
    QByteArray large;
    // The multiplier is odd, so the bytes run through all 256 values, zero included, before they
    // repeat. A reader that stopped at a zero byte would return too little.
    for (int i = 0; i < 30000; ++i)
        large.append(static_cast<char>(i * 7));
    const QString zipPath = makeZip("a.zip", { { "large.bin", large }, { "empty.txt", "" } });

    const QVariant whole = mZip.unarchiveFile(zipPath, "large.bin");
    // The type of the result carries the outcome: a byte array for an entry that was read, even an
    // empty one, and a bool for a failure. An empty byte array also converts to false, so callers
    // have to test the type and not the truth value.
    ASSERT_EQ(whole.type(), QVariant::ByteArray);
    EXPECT_EQ(whole.toByteArray(), large);
    const QVariant empty = mZip.unarchiveFile(zipPath, "empty.txt");
    ASSERT_EQ(empty.type(), QVariant::ByteArray);
    EXPECT_TRUE(empty.toByteArray().isEmpty());
}

// One failing read: the entry asked for, the size cap, whether the stored bytes are damaged first,
// and a part of the warning that is expected.
struct ReadFailure
{
    const char *title;
    const char *entry;
    qint64 maxSize;
    bool damaged;
    const char *warning;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const ReadFailure &c, std::ostream *os)
{
    *os << c.title;
}

class ZipReadFailureTest : public ZipSupportTest, public testing::WithParamInterface<ReadFailure>
{
};

TEST_P(ZipReadFailureTest, GivesFalseAfterWarning)
{
    const ReadFailure &c = GetParam();
    const QByteArray content("content of the entry that the test damages");
    const QString zipPath = makeZip("a.zip", { { "data.txt", content } });
    if (c.damaged)
        damage(zipPath, content);

    // Starts after the archive has been made and damaged, so the warnings it holds come from the
    // read alone.
    MessageCapture capture;
    const QVariant result = mZip.unarchiveFile(zipPath, c.entry, c.maxSize);
    ASSERT_EQ(result.type(), QVariant::Bool);
    EXPECT_FALSE(result.toBool());
    EXPECT_TRUE(capture.hasWarning(c.warning)) << capture.warningText().toStdString();
}

// The lookup of names is case sensitive, so "DATA.txt" counts as missing. The content is 42 bytes
// long, well over the cap of 10 in the last case. The titles become test names, for which gtest
// demands unique words of letters and digits.
INSTANTIATE_TEST_SUITE_P(
        Zip, ZipReadFailureTest,
        testing::Values(ReadFailure{ "MissingEntry", "other.txt", ZipSupport::kMaxEntrySize, false, "file.open failed" },
                        ReadFailure{ "NameInOtherCase", "DATA.txt", ZipSupport::kMaxEntrySize, false, "file.open failed" },
                        ReadFailure{ "ChecksumMismatch", "data.txt", ZipSupport::kMaxEntrySize, true, "file.getZipError" },
                        ReadFailure{ "LargerThanCap", "data.txt", 10, false, "too large" }),
        [](const testing::TestParamInfo<ReadFailure> &info) { return std::string(info.param.title); });

// --- Walking every entry --------------------------------------------------

TEST_F(ZipSupportTest, WalkGivesEveryEntryInArchiveOrderAndStopsWhenAsked)
{
    const QString zipPath = makeZip("a.zip", { { "z.txt", "zz" }, { "a/", "" }, { "a/b.txt", "b" }, { "c.txt", "c" } });
    QStringList names;
    QList<QByteArray> contents;
    // A folder entry is visited like a file, with empty bytes.
    EXPECT_TRUE(mZip.forEachEntry(zipPath, [&](const QString &name, const QByteArray &bytes) {
        names.append(name);
        contents.append(bytes);
        return true;
    }));
    EXPECT_EQ(names, (QStringList { "z.txt", "a/", "a/b.txt", "c.txt" }));
    EXPECT_EQ(contents, (QList<QByteArray> { "zz", "", "b", "c" }));

    int visited = 0;
    // The visitor returns true for the first entry and false for the second (2 < 2), so two of the
    // four are seen. A walk stopped by its visitor returns false, just as a failed one does.
    EXPECT_FALSE(mZip.forEachEntry(zipPath, [&](const QString &, const QByteArray &) { return ++visited < 2; }));
    EXPECT_EQ(visited, 2) << "the walk goes on after the visitor stopped it";
}

TEST_F(ZipSupportTest, WalkFailsAtADamagedOrOversizedEntryAndOnAMissingArchive)
{
    MessageCapture capture;
    const QByteArray stored = "the stored bytes of the second entry";
    const QString zipPath = makeZip("a.zip", { { "first.txt", "first" }, { "second.txt", stored } });
    damage(zipPath, stored);
    QStringList names;
    const auto collect = [&](const QString &name, const QByteArray &) {
        names.append(name);
        return true;
    };
    // The entry before the damaged one has already been visited when the walk fails, so a visitor
    // must be able to cope with a partial walk. The damaged bytes themselves are checked before
    // they would be handed over.
    EXPECT_FALSE(mZip.forEachEntry(zipPath, collect));
    EXPECT_EQ(names, QStringList { "first.txt" }) << "a damaged entry reached the visitor";
    names.clear();
    // 100 bytes against a cap of 10 for one entry: the visitor is not called.
    EXPECT_FALSE(mZip.forEachEntry(makeZip("b.zip", { { "big.bin", QByteArray(100, 'x') } }), collect, 10));
    EXPECT_TRUE(names.isEmpty());
    EXPECT_FALSE(mZip.forEachEntry(path("missing.zip"), collect));
}

TEST_F(ZipSupportTest, ReadFromMissingArchiveGivesFalse)
{
    MessageCapture capture;
    EXPECT_EQ(mZip.unarchiveFile(path("missing.zip"), "a.txt"), QVariant(false));
    EXPECT_TRUE(capture.hasWarning("failed to zip.open"));
}

// --- Extracting lists -----------------------------------------------------

TEST_F(ZipSupportTest, ExtractsFoldersAndFilesCreatingMissingParents)
{
    // "c/d/" has no entry of its own and "out/deep" does not exist yet, so both have to be created
    // on the way. "f.txt" is in the archive but not in the list and must not appear.
    const QString zipPath = makeZip("a.zip", { { "a/", "" }, { "a/b.txt", "b" }, { "c/d/e.txt", "e" }, { "f.txt", "f" } });
    EXPECT_TRUE(mZip.unarchiveFilelist(zipPath, path("out/deep"), { "a/", "a/b.txt", "c/d/e.txt" }));
    EXPECT_EQ(tree("out"), (QStringList{ "out/deep/", "out/deep/a/", "out/deep/a/b.txt", "out/deep/c/", "out/deep/c/d/",
                                         "out/deep/c/d/e.txt" }));
    EXPECT_EQ(read("out/deep/a/b.txt"), "b");
    EXPECT_EQ(read("out/deep/c/d/e.txt"), "e");
}

TEST_F(ZipSupportTest, ExtractionReplacesExistingFiles)
{
    // The old content is longer on purpose: writing over it without truncation would give "new
    // content that is longer".
    write("out/f.txt", "old content that is longer");
    const QString zipPath = makeZip("a.zip", { { "f.txt", "new" } });
    EXPECT_TRUE(mZip.unarchiveFilelist(zipPath, path("out"), { "f.txt" }));
    EXPECT_EQ(read("out/f.txt"), "new");
}

TEST_F(ZipSupportTest, DamagedEntryFailsAndLeavesNothingOfTheCall)
{
    const QByteArray content("the bytes of b that get damaged");
    const QString zipPath = makeZip("a.zip", { { "a/", "" }, { "a/b.txt", content } });
    damage(zipPath, content);
    MessageCapture capture;
    EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("out"), { "a/", "a/b.txt" }));
    EXPECT_TRUE(capture.hasWarning("file.getZipError"));
    // Not even "out" remains. The call created it, so the call removes it again along with the
    // folder "a/" that had unpacked well.
    EXPECT_EQ(tree(), QStringList{ "a.zip" });
}

// Undoing must tell what the call made from what it found. "kept/" is listed in the archive and
// also existed before, so it stays with its file, while "new.txt" goes. The user's "listed.txt" is
// untouched although its name was asked for.
TEST_F(ZipSupportTest, RollbackKeepsWhatExistedBefore)
{
    write("out/kept/old.txt", "old");
    write("out/listed.txt", "user data");
    const QString zipPath = makeZip("a.zip", { { "kept/", "" }, { "new.txt", "new" } });
    // "listed.txt" is not in the archive, so the call fails at it.
    EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("out"), { "kept/", "new.txt", "listed.txt" }));
    EXPECT_EQ(tree("out"), (QStringList{ "out/kept/", "out/kept/old.txt", "out/listed.txt" }));
    EXPECT_EQ(read("out/listed.txt"), "user data");
}

TEST_F(ZipSupportTest, EntryPermissionsAreKeptButFilesStayOursAndNotWorldWritable)
{
    // The stored set lacks write access for the owner and grants it to others. Extraction has to
    // reverse both: the owner must be able to replace the file later, and others must not be able
    // to change it. The remaining bits checked here are kept.
    const QFile::Permissions stored = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ReadOther
            | QFile::WriteOther;
    const QString zipPath = makeZip("a.zip", { { "run.sh", "#!/bin/sh\n", stored } });
    ASSERT_TRUE(mZip.unarchiveFilelist(zipPath, path("out"), { "run.sh" }));
    const QFile::Permissions extracted = QFileInfo(path("out/run.sh")).permissions();
    EXPECT_TRUE(extracted & QFile::ExeOwner);
    EXPECT_TRUE(extracted & QFile::ReadGroup);
    EXPECT_TRUE(extracted & QFile::WriteOwner);
    EXPECT_FALSE(extracted & QFile::WriteOther);
}

// An entry name that would land outside the target folder, with a title for the test name.
struct EscapingName
{
    const char *title;
    QString name;
};

// Failures name the case rather than dumping its bytes.
void PrintTo(const EscapingName &c, std::ostream *os)
{
    *os << c.title;
}

class ZipEscapeTest : public ZipSupportTest, public testing::WithParamInterface<EscapingName>
{
};

// The archive lies beside the target folder "root/out"; nothing but the target may change.
TEST_P(ZipEscapeTest, EntryLeavingTheTargetIsRefusedAndNothingOutsideChanges)
{
    QString name = GetParam().name;
    // The scratch folder gets its path when the test runs, after the parameters were written down,
    // so the absolute name is completed here.
    name.replace("<scratch>", mDir.path());
    write("root/keep.txt", "keep");
    // "ok.txt" comes first in the archive and in the list, so the refusal has to undo or prevent
    // an acceptable entry as well.
    const QString zipPath = makeZip("a.zip", { { "ok.txt", "ok" }, { name, "escaped" } });
    // Taken after the archive was made, so that the archive itself does not count as a change.
    const QStringList before = tree();

    MessageCapture capture;
    EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("root/out"), { "ok.txt", name }));
    EXPECT_TRUE(capture.hasWarning("refused")) << capture.warningText().toStdString();
    EXPECT_EQ(tree(), before);
}

// "sub/../../escaped.txt" goes one folder down and two up, which ends above the target although
// the name does not begin with "..". Backslashes and drive letters are refused on whatever
// platform the test runs, so an archive is judged alike everywhere.
INSTANTIATE_TEST_SUITE_P(Zip, ZipEscapeTest,
                         testing::Values(EscapingName{ "ParentFolder", "../escaped.txt" },
                                         EscapingName{ "ParentInTheMiddle", "sub/../../escaped.txt" },
                                         EscapingName{ "ParentFolderEntry", "../escaped/" },
                                         EscapingName{ "BackslashParent", "..\\escaped.txt" },
                                         EscapingName{ "AbsolutePath", "<scratch>/root/escaped.txt" },
                                         EscapingName{ "DriveLetter", "C:/escaped.txt" }),
                         [](const testing::TestParamInfo<EscapingName> &info) { return std::string(info.param.title); });

// The names themselves stay inside the target, so a check of the text alone would pass them. The
// links already standing in the target lead outside, one as a parent folder and one as the file to
// be replaced.
TEST_F(ZipSupportTest, LinkInTheTargetDoesNotLeadOutside)
{
    ASSERT_TRUE(QDir().mkpath(path("outside")));
    ASSERT_TRUE(QDir().mkpath(path("out")));
    ASSERT_TRUE(QFile::link(path("outside"), path("out/link")));
    write("outside/file.txt", "outside");
    ASSERT_TRUE(QFile::link(path("outside/file.txt"), path("out/file-link.txt")));
    const QString zipPath = makeZip("a.zip", { { "link/x.txt", "x" }, { "link/sub/", "" }, { "file-link.txt", "x" } });

    // One call for each name, so that a refusal of one cannot hide the acceptance of another.
    for (const QString &name : { "link/x.txt", "link/sub/", "file-link.txt" })
        EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("out"), { name })) << name.toStdString();
    EXPECT_EQ(tree("outside"), QStringList{ "outside/file.txt" });
    EXPECT_EQ(read("outside/file.txt"), "outside");
}

// The user's files stay as they were when a later entry is refused: the entries are unpacked
// beside them first.
TEST_F(ZipSupportTest, RefusedEntryLeavesTheTargetAsItWas)
{
    ASSERT_TRUE(QDir().mkpath(path("outside")));
    write("out/data/project.json", "user data");
    ASSERT_TRUE(QFile::link(path("outside"), path("out/link")));
    const QString zipPath = makeZip("a.zip", { { "data/project.json", "archive" }, { "new.txt", "new" },
                                               { "link/x.txt", "x" } });
    const QStringList before = tree();

    // The entry behind the link is last, after one that would replace a user's file and one that
    // is new. Had entries been written straight into the target, both would be there by the time
    // of the refusal.
    EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("out"), { "data/project.json", "new.txt", "link/x.txt" }));
    EXPECT_EQ(read("out/data/project.json"), "user data");
    EXPECT_EQ(tree(), before);
}

// Two entries for one place: undoing the second move must not bring the first one's file back.
TEST_F(ZipSupportTest, AFailedUnpackingOfTwoEntriesForOnePlaceLeavesNeitherBehind)
{
    write("out/keep.txt", "user data");
    const QString zipPath = makeZip("a.zip", { { "a.txt", "first" }, { "./a.txt", "second" } });
    const QStringList before = tree();
    // "a.txt" and "./a.txt" are different names in the archive but lead to the same file. The call
    // is expected to fail, and the tree must then hold neither version.
    EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("out"), { "a.txt", "./a.txt" }));
    EXPECT_EQ(tree(), before);
}

TEST_F(ZipSupportTest, UnpackedEntriesReplaceFilesAndLeaveNoStagingBehind)
{
    write("out/data/project.json", "user data");
    const QString zipPath = makeZip("a.zip", { { "data/project.json", "archive" }, { "img/a.png", "a" } });
    ASSERT_TRUE(mZip.unarchiveFilelist(zipPath, path("out"), { "data/project.json", "img/a.png" }));
    EXPECT_EQ(read("out/data/project.json"), "archive");
    // The listing includes hidden names, so a staging folder left inside "out" would show up here.
    EXPECT_EQ(tree("out"), (QStringList{ "out/data/", "out/data/project.json", "out/img/", "out/img/a.png" }));
}

// Nesting past the limit is refused with its own message before anything is made; a tree just
// within it unpacks.
TEST_F(ZipSupportTest, DeepNestingIsRefusedBeforeAnythingIsMade)
{
    // kMaxDepth folders above a file are still within the limit, one more is beyond it. The third
    // name ends in a slash, to show that folder entries are bound by the limit as well.
    const QString within = QString("d/").repeated(ZipSupport::kMaxDepth) + "f.txt";
    const QString beyond = QString("d/").repeated(ZipSupport::kMaxDepth + 1) + "f.txt";
    const QString deepFolder = QString("e/").repeated(ZipSupport::kMaxDepth + 2);
    EXPECT_FALSE(ZipSupport::tooDeep(within));
    EXPECT_TRUE(ZipSupport::tooDeep(beyond));

    const QString zipPath = makeZip("a.zip", { { within, "w" }, { beyond, "b" }, { deepFolder, "" } });
    for (const QString &name : { beyond, deepFolder }) {
        // The acceptable name is listed first, yet neither it nor "out" is created: the depth is
        // judged before unpacking begins.
        EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("out"), { within, name }));
        EXPECT_EQ(mZip.refusalMessage(zipPath), ZipSupport::tooDeepMessage(zipPath));
        EXPECT_EQ(tree(), QStringList{ "a.zip" });
    }
    ASSERT_TRUE(mZip.unarchiveFilelist(zipPath, path("out"), { within }));
    // The refusal belongs to the latest call, and a successful one clears it. It therefore has to
    // be read before the next call on the same object.
    EXPECT_TRUE(mZip.refusalMessage(zipPath).isEmpty());
    EXPECT_EQ(read("out/" + within), "w");
}

// --- Writing --------------------------------------------------------------

TEST_F(ZipSupportTest, WrittenArchiveReadsBack)
{
    write("src/a.txt", "alpha");
    write("src/b.bin", QByteArray(25000, 'b'));
    // The folder "made" does not exist yet and is created along with the archive.
    ASSERT_TRUE(mZip.create(path("made/new.zip")));
    EXPECT_TRUE(mZip.addFile("a.txt", path("src/a.txt")));
    EXPECT_TRUE(mZip.addFile("dir/b.bin", path("src/b.bin")));
    // The archive stands under its name once close has succeeded, so its result matters as much as
    // that of addFile.
    ASSERT_TRUE(mZip.close());

    EXPECT_EQ(mZip.getZipFilelist(path("made/new.zip")), (QStringList{ "a.txt", "dir/b.bin" }));
    EXPECT_EQ(mZip.unarchiveFile(path("made/new.zip"), "dir/b.bin").toByteArray(), QByteArray(25000, 'b'));
    // A temporary file used while writing must be gone by now.
    EXPECT_EQ(tree("made"), QStringList{ "made/new.zip" });
}

TEST_F(ZipSupportTest, WritingRefusesASecondArchiveAndMissingFiles)
{
    ASSERT_TRUE(mZip.create(path("new.zip")));
    // One object writes one archive at a time. The refused second create leaves the first archive
    // open, so the calls below still apply to it.
    EXPECT_FALSE(mZip.create(path("other.zip")));
    EXPECT_FALSE(mZip.addFile("missing.txt", path("missing.txt")));
    // The missing file was refused without spoiling the archive, so closing still succeeds. With
    // nothing open any more, a second close and a late addFile fail.
    EXPECT_TRUE(mZip.close());
    EXPECT_FALSE(mZip.close());
    EXPECT_FALSE(mZip.addFile("late.txt", path("new.zip")));
}

// A file that ends before the size it states, as one truncated while it is zipped: the copy
// stops at the first read that gives nothing and the entry is refused, never waited on.
TEST_F(ZipSupportTest, AFileEndingBeforeItsStatedSizeIsRefused)
{
    // A kernel status file states a whole page and holds a few bytes.
    const QString shorter = "/sys/devices/system/cpu/online";
    // Compares the stated size with what can really be read. Where the file is absent or its size
    // is true, the case cannot be produced and the test is skipped.
    QFile probe(shorter);
    if (!probe.open(QIODevice::ReadOnly) || probe.size() <= probe.readAll().size())
        GTEST_SKIP() << "no file here ends before its stated size";
    ASSERT_TRUE(mZip.create(path("new.zip")));
    EXPECT_FALSE(mZip.addFile("online", shorter));
}

TEST_F(ZipSupportTest, UnfinishedArchiveNeverReplacesTheOldOne)
{
    write("src/a.txt", "alpha");
    write("old.zip", "the previous archive");
    {
        // Destroyed at the end of the scope without close, which is how an abandoned archive ends.
        // The old file has to survive that, and the partial one has to be removed.
        ZipSupport zip;
        ASSERT_TRUE(zip.create(path("old.zip")));
        EXPECT_TRUE(zip.addFile("a.txt", path("src/a.txt")));
        // The old content is still there while the new archive is being written, so the writing
        // goes to another place until close.
        EXPECT_EQ(read("old.zip"), "the previous archive");
    }
    EXPECT_EQ(read("old.zip"), "the previous archive");
    EXPECT_EQ(tree(), (QStringList{ "old.zip", "src/", "src/a.txt" }));
}

TEST_F(ZipSupportTest, AFolderIsListedFoldersFirstAndArchivedWhole)
{
    write("pack/a.txt", "alpha");
    write("pack/sub/b.png", "beta");
    QStringList names = ZipSupport::getFileList(path("pack"));
    // A folder has to come before its content, so that unpacking in this order finds it already
    // made.
    EXPECT_TRUE(names.indexOf("sub/") >= 0 && names.indexOf("sub/") < names.indexOf("sub/b.png"))
            << names.join(' ').toStdString();
    // Sorted before the comparison, since beyond that rule the order is not fixed by this test.
    names.sort();
    EXPECT_EQ(names, (QStringList { "a.txt", "sub/", "sub/b.png" }));
    EXPECT_TRUE(ZipSupport::getFileList(path("missing")).isEmpty());

    ASSERT_TRUE(ZipSupport::archiveFileList(path("out/pack.zip"), path("pack"), ZipSupport::getFileList(path("pack"))));
    ZipSupport zip;
    EXPECT_EQ(zip.unarchiveFile(path("out/pack.zip"), "sub/b.png").toByteArray(), "beta");

    // One missing file fails the whole archive, and no partial one is left under its name.
    EXPECT_FALSE(ZipSupport::archiveFileList(path("out/broken.zip"), path("pack"), { "a.txt", "gone.txt" }));
    EXPECT_FALSE(QFileInfo::exists(path("out/broken.zip")));
}

// --- Bounds over a whole call ---------------------------------------------

// Four deflated entries of 64 KiB zeros: a small archive that unpacks to 256 KiB.
QString makeCompressible(const QString &zipPath, QStringList *names)
{
    // Written by ZipSupport itself and not by makeZip, which stores entries uncompressed: here the
    // archive has to be far smaller than its content. The names are appended to the caller's list.
    ZipSupport writer;
    EXPECT_TRUE(writer.create(zipPath));
    for (int i = 0; i < 4; i++) {
        names->append(QString("part%1.bin").arg(i));
        EXPECT_TRUE(writer.addData(names->last(), QByteArray(64 * 1024, '\0')));
    }
    EXPECT_TRUE(writer.close());
    return zipPath;
}

TEST_F(ZipSupportTest, EveryReadingCallStopsAtItsTotalBoundAndSaysSo)
{
    QStringList names;
    const QString zipPath = makeCompressible(path("bomb.zip"), &names);
    // Under 4 KiB on disk against 256 KiB unpacked, so the size of the archive gives no hint. The
    // bound has to count unpacked bytes.
    ASSERT_LT(QFileInfo(zipPath).size(), 4 * 1024) << "the archive is not a small one";
    // 262144 bytes, the exact sum of the four entries. A bound of this value passes and one byte
    // less is refused, which fixes the bound as inclusive.
    const qint64 total = 4 * 64 * 1024;
    struct Call {
        const char *title;
        std::function<bool(qint64 bound)> run;
    };
    const std::vector<Call> calls = {
        { "forEachEntry",
          [&](qint64 bound) {
              return mZip.forEachEntry(zipPath, [](const QString &, const QByteArray &) { return true; },
                                       ZipSupport::kMaxEntrySize, bound);
          } },
        { "readEntries",
          [&](qint64 bound) {
              QHash<QString, QByteArray> read;
              const bool ok = mZip.readEntries(zipPath, names, &read, bound);
              // The first three entries fit under the smaller bound, but a refused read must not
              // hand out a partial result.
              EXPECT_EQ(read.size(), ok ? names.size() : 0) << "a refused read kept members";
              return ok;
          } },
        { "unarchiveFilelist", [&](qint64 bound) { return mZip.unarchiveFilelist(zipPath, path("out"), names, bound); } },
    };
    MessageCapture capture;
    // The three calls share one object. The refused run sets the flag and the following good run
    // has to clear it, so totalExceeded speaks of the latest call alone.
    for (const Call &call : calls) {
        QDir(path("out")).removeRecursively();
        EXPECT_FALSE(call.run(total - 1)) << call.title;
        EXPECT_TRUE(mZip.totalExceeded()) << call.title;
        EXPECT_EQ(tree(), QStringList { "bomb.zip" }) << call.title << ": a refused call left files";
        EXPECT_TRUE(call.run(total)) << call.title;
        EXPECT_FALSE(mZip.totalExceeded()) << call.title;
    }
    EXPECT_TRUE(ZipSupport::tooLargeMessage(zipPath).contains(zipPath));
}

TEST_F(ZipSupportTest, ListedEntriesAreTakenInOneWalkWhateverTheirOrder)
{
    const QString zipPath = makeZip("a.zip", { { "a.txt", "a" }, { "b/", "" }, { "b/c.txt", "c" }, { "d.txt", "d" } });
    QHash<QString, QByteArray> read;
    // A name that the archive lacks is no failure here: the call succeeds and the name is absent
    // from the result. unarchiveFilelist is stricter and fails for such a name.
    EXPECT_TRUE(mZip.readEntries(zipPath, { "d.txt", "a.txt", "missing.txt" }, &read));
    EXPECT_EQ(read, (QHash<QString, QByteArray> { { "d.txt", "d" }, { "a.txt", "a" } }));

    // A picker sees every name once, in archive order.
    QStringList seen;
    // The hash still holds the two entries of the previous call. Afterwards it holds just the
    // picked ones, so a read replaces the content and does not add to it.
    EXPECT_TRUE(mZip.readEntries(zipPath, [&](const QString &name) {
        seen.append(name);
        return name.startsWith("b/");
    }, &read));
    EXPECT_EQ(seen, (QStringList { "a.txt", "b/", "b/c.txt", "d.txt" }));
    EXPECT_EQ(read, (QHash<QString, QByteArray> { { "b/", "" }, { "b/c.txt", "c" } }));

    QStringList places;
    // Called with the place of an entry below the target once it is extracted. Its return value
    // decides whether the call goes on.
    const auto extracted = [&](const QString &place) {
        places.append(place);
        return true;
    };
    // The list names "b/c.txt" first, but the places come in archive order, because the archive is
    // walked once and the list serves as a filter. The folder "b/" is not asked for and is made as
    // a parent.
    EXPECT_TRUE(mZip.unarchiveFilelist(zipPath, path("out"), { "b/c.txt", "a.txt" }, ZipSupport::kMaxTotalSize,
                                       extracted));
    EXPECT_EQ(places, (QStringList { "a.txt", "b/c.txt" }));
    EXPECT_EQ(tree("out"), (QStringList { "out/a.txt", "out/b/", "out/b/c.txt" }));

    // Below a top folder the entries land without it, and a name outside it is refused.
    places.clear();
    // With "b/" as the top folder, "b/c.txt" lands as "c.txt", and the callback gets the shortened
    // place too.
    EXPECT_TRUE(mZip.unarchiveFilelist(zipPath, path("top"), { "b/c.txt" }, ZipSupport::kMaxTotalSize, extracted,
                                       "b/"));
    EXPECT_EQ(places, QStringList { "c.txt" });
    EXPECT_EQ(tree("top"), QStringList { "top/c.txt" });
    QDir(path("top")).removeRecursively();
    // "d.txt" does not lie below "b/", so the whole call fails, including the entry that does. The
    // empty braces mean that no callback is given.
    EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("top"), { "b/c.txt", "d.txt" }, ZipSupport::kMaxTotalSize, {},
                                        "b/"));
    EXPECT_FALSE(QFileInfo::exists(path("top")));

    // A call told to stop after its first entry fails and takes back what it made.
    QDir(path("out")).removeRecursively();
    // The callback says stop after "a.txt" has been extracted. That counts as a failure, so the
    // file and the folder "out" are removed again.
    EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("out"), { "a.txt", "d.txt" }, ZipSupport::kMaxTotalSize,
                                        [](const QString &) { return false; }));
    EXPECT_EQ(tree(), QStringList { "a.zip" });
}

// Names past QuaZip's 256 bytes, in nested folders as a long path gives them: listed and
// extracted whole.
TEST_F(ZipSupportTest, NamesLongerThan256BytesAreListedAndExtractedWhole)
{
    // The names grow to 125, 246 and 370 bytes. No single part is longer than 124, which stays
    // below the usual limit of 255 for one file name, so the whole path alone is too long for a
    // 256-byte buffer.
    const QString a = "top/" + QString(120, 'a') + "/";
    const QString b = a + QString(120, 'b') + "/";
    const QString c = b + QString(120, 'c') + ".txt";
    ASSERT_GT(c.toUtf8().size(), 256);
    const QString zipPath = makeZip("long.zip", { { a, "" }, { b, "" }, { c, "deep" } });
    const QStringList names = mZip.getZipFilelist(zipPath);
    EXPECT_EQ(names, (QStringList { a, b, c }));
    ASSERT_TRUE(mZip.unarchiveFilelist(zipPath, path("out"), names, ZipSupport::kMaxTotalSize, {}, "top/"));
    // mid(4) drops "top/", the top folder that the extraction was told to leave out.
    EXPECT_EQ(read("out/" + c.mid(4)), "deep");
}

// Names asked for that the archive lacks are counted in one warning that names only a few.
TEST_F(ZipSupportTest, AWarningOfMissingEntriesNamesAFewAndCountsThem)
{
    const QString zipPath = makeZip("a.zip", { { "a.txt", "a" } });
    QStringList names;
    // The names are over 300 characters long and make more than 60000 together. A warning under
    // 2000 characters can hold six of them at most, so the number 200 has to tell the rest.
    for (int i = 0; i < 200; i++)
        names.append(QString("missing/%1/").arg(i) + QString(300, 'x'));
    MessageCapture capture;
    EXPECT_FALSE(mZip.unarchiveFilelist(zipPath, path("out"), names));
    ASSERT_EQ(capture.warnings().size(), 1);
    const QString warning = capture.warnings().first();
    EXPECT_TRUE(warning.contains("200")) << warning.toStdString();
    EXPECT_LT(warning.size(), 2000) << "the warning names every missing entry";
}

// --- An unpacking killed halfway --------------------------------------------

using Files = std::vector<std::pair<QString, QByteArray>>;

// What a process killed during an unpacking into "out" leaves in its staging folder: the
// record of the places to move to (none yet, or marked finished), the files set aside under
// the index of their place, the entries not yet moved; and what the target then holds.
struct KilledUnpack
{
    // How far the killed process had come: no record means it was still staging, Moving that files
    // may already have changed places, Finished that the new files are complete and just the
    // clean-up was left.
    enum Record { NoRecord, Moving, Finished };

    const char *title;
    Record record;
    // Named by position in places, not by file name: "0" is the old "a.txt" and "2" the old
    // "sub/b.txt".
    Files setAside;
    Files staged;
    Files target;
    // What the target holds once the next unpacking has begun ("<missing>" for nothing there),
    // the files left set aside in a kept leftover (none: the leftover is gone), and the warning.
    Files expected;
    // Not empty means that the leftover must be kept, since these old files could not be returned
    // and exist nowhere else.
    Files stillSetAside;
    // An empty text means that no warning at all may appear.
    const char *warning;
    // The order matters, because the positions name the files set aside. Folders take a position
    // too, which is why "sub/b.txt" is 2 and not 1.
    QStringList places = { "a.txt", "sub/", "sub/b.txt", "c.txt" };
    // True when the staging folder's lock is still held, as it is during an unpacking under way.
    bool live = false;
};

void PrintTo(const KilledUnpack &c, std::ostream *os)
{
    *os << c.title;
}

// Builds by hand the state a killed process would leave, so the tests do not depend on killing one
// at the right moment. The folder layout and file names here must match those ZipSupport uses.
class KilledUnpackTest : public ZipSupportTest, public testing::WithParamInterface<KilledUnpack>
{
protected:
    // Has to start with the staging prefix, or the next unpacking would not recognise it as a
    // leftover.
    static constexpr const char *kLeftover = "out/.tesal-unpack-killed";

    void leaveBehind(const KilledUnpack &killed)
    {
        // Both subfolders exist in all cases, even where no file was staged or set aside.
        ASSERT_TRUE(QDir().mkpath(path(kLeftover) + "/files"));
        ASSERT_TRUE(QDir().mkpath(path(kLeftover) + "/replaced"));
        for (const auto &file : killed.target) {
            if (file.first.endsWith('/'))
                ASSERT_TRUE(QDir().mkpath(path("out/" + file.first)));
            else
                write("out/" + file.first, file.second);
        }
        for (const auto &file : killed.staged)
            write(QString(kLeftover) + "/files/" + file.first, file.second);
        for (const auto &file : killed.setAside)
            write(QString(kLeftover) + "/replaced/" + file.first, file.second);
        if (killed.record != KilledUnpack::NoRecord) {
            // The state lies in the name of the record; the list of places inside is the same for
            // both.
            const QString name = killed.record == KilledUnpack::Moving ? "places.json" : "finished.json";
            write(QString(kLeftover) + '/' + name, QJsonDocument(QJsonArray::fromStringList(killed.places)).toJson());
        }
    }

    // The lock file as the killed process left it: written as a lock is, naming a process that
    // has ended.
    void leaveLockOfAnEndedProcess()
    {
        const QString name = QString(kLeftover) + "/lock";
        // Taking a real lock gives a file in QLockFile's own format, of which one line is then
        // changed.
        QLockFile lock(path(name));
        ASSERT_TRUE(lock.tryLock(0));
        // Read while the lock is held, since unlocking deletes the file. The first line holds the
        // process id.
        QList<QByteArray> lines = read(name).split('\n');
        lock.unlock();
        QProcess ended;
        ended.start("true", QStringList());
        ASSERT_TRUE(ended.waitForStarted());
        // The id is taken before waitForFinished, because QProcess reports 0 once the process has
        // ended. A real id of an ended process is what makes the lock stale.
        lines[0] = QByteArray::number(ended.processId());
        ASSERT_TRUE(ended.waitForFinished());
        write(name, lines.join('\n'));
    }
};

TEST_P(KilledUnpackTest, TheNextUnpackingPutsBackWhatWasSetAsideAndRemovesTheLeftover)
{
    const KilledUnpack &killed = GetParam();
    leaveBehind(killed);
    write("out/keep.txt", "user data");
    // Declared outside the branch, so that in the live case the lock stays held until the test
    // ends. In the other cases this object never takes it.
    QLockFile lock(path(kLeftover) + "/lock");
    if (killed.live)
        ASSERT_TRUE(lock.tryLock(0));
    else
        leaveLockOfAnEndedProcess();
    // An archive with an unrelated entry: the recovery has to come from starting any unpacking
    // into the same target, not from unpacking the same files again.
    const QString zipPath = makeZip("next.zip", { { "z.txt", "z" } });

    MessageCapture capture;
    // Succeeds in all cases, including those that keep the leftover. An old staging folder does
    // not block new work.
    ASSERT_TRUE(mZip.unarchiveFilelist(zipPath, path("out"), { "z.txt" }));

    for (const auto &file : killed.expected)
        EXPECT_EQ(read("out/" + file.first), file.second) << file.first.toStdString();
    EXPECT_EQ(read("out/keep.txt"), "user data");
    EXPECT_EQ(read("out/z.txt"), "z");
    // The name starts with a dot, so the listing has to ask for hidden entries. The unpacking's
    // own staging folder would match as well, which shows that it is gone.
    const QStringList staging = QDir(path("out")).entryList({ ".tesal-unpack-*" }, QDir::AllEntries | QDir::Hidden);
    const bool kept = !killed.stillSetAside.empty() || killed.live;
    EXPECT_EQ(staging, kept ? QStringList{ ".tesal-unpack-killed" } : QStringList());
    for (const auto &file : killed.stillSetAside)
        EXPECT_EQ(read(QString(kLeftover) + "/replaced/" + file.first), file.second) << file.first.toStdString();
    if (*killed.warning)
        EXPECT_TRUE(capture.hasWarning(killed.warning)) << capture.warningText().toStdString();
    else
        EXPECT_EQ(capture.warnings(), QStringList());
}

const Files kOriginals = { { "a.txt", "old a" }, { "sub/b.txt", "old b" } };
const Files kUnpacked = { { "a.txt", "new a" }, { "sub/b.txt", "new b" }, { "c.txt", "new c" } };
// "1" is the folder "sub/", which is not set aside, and "c.txt" at position 3 replaced nothing, so
// neither has a file here.
const Files kSetAside = { { "0", "old a" }, { "2", "old b" } };
const char *const kRemoved = "removed the leftover";
const char *const kPutBack = "put back the files";
const char *const kKept = "kept the leftover";

// In "Halfway" the old files "0" and "2" go back over "new a" and "new b", and "c.txt", still
// staged, goes with the leftover. In "WhereAFolderNowStands" a folder occupies "sub/b.txt": "0" is
// put back, "2" cannot be, and the leftover stays for its sake. Without a record the numbers
// cannot be matched to places, so nothing is moved. A finished record means the new files are the
// wanted ones, and the old are dropped.
INSTANTIATE_TEST_SUITE_P(
        Zip, KilledUnpackTest,
        testing::Values(
                KilledUnpack{ "WhileStaging", KilledUnpack::NoRecord, {}, { { "a.txt", "new a" } }, kOriginals,
                              { { "a.txt", "old a" }, { "sub/b.txt", "old b" }, { "c.txt", "<missing>" } }, {},
                              kRemoved },
                KilledUnpack{ "BeforeTheFirstMove", KilledUnpack::Moving, {}, kUnpacked, kOriginals, kOriginals, {},
                              kRemoved },
                KilledUnpack{ "BetweenSettingAsideAndMovingIn", KilledUnpack::Moving, { { "0", "old a" } }, kUnpacked,
                              { { "sub/b.txt", "old b" } }, kOriginals, {}, kPutBack },
                KilledUnpack{ "Halfway", KilledUnpack::Moving, kSetAside, { { "c.txt", "new c" } },
                              { { "a.txt", "new a" }, { "sub/b.txt", "new b" } },
                              { { "a.txt", "old a" }, { "sub/b.txt", "old b" }, { "c.txt", "<missing>" } }, {},
                              kPutBack },
                // A file that replaced nothing is not the user's to lose, and stays.
                KilledUnpack{ "AfterTheLastMove", KilledUnpack::Moving, kSetAside, {}, kUnpacked,
                              { { "a.txt", "old a" }, { "sub/b.txt", "old b" }, { "c.txt", "new c" } }, {},
                              kPutBack },
                // A place replaced twice gets its first file back.
                KilledUnpack{ "AtAPlaceReplacedTwice", KilledUnpack::Moving, { { "0", "old a" }, { "1", "new a" } },
                              {}, { { "a.txt", "newer a" } }, { { "a.txt", "old a" } }, {}, kPutBack,
                              { "a.txt", "./a.txt" } },
                KilledUnpack{ "WhileRemovingAFinishedUnpacking", KilledUnpack::Finished, kSetAside, {}, kUnpacked,
                              kUnpacked, {}, kRemoved },
                KilledUnpack{ "WithoutARecordOfThePlaces", KilledUnpack::NoRecord, kSetAside, {}, kUnpacked, kUnpacked,
                              kSetAside, kKept },
                KilledUnpack{ "WhereAFolderNowStands", KilledUnpack::Moving, kSetAside, {},
                              { { "a.txt", "new a" }, { "sub/b.txt/", "" } }, { { "a.txt", "old a" } },
                              { { "2", "old b" } }, kKept },
                KilledUnpack{ "WithARecordLeadingOutOfTheTarget", KilledUnpack::Moving, { { "0", "x" } }, {}, {},
                              { { "../outside.txt", "<missing>" } }, { { "0", "x" } }, kKept, { "../outside.txt" } },
                // The staging folder of an unpacking under way is nobody's leftover.
                KilledUnpack{ "NotAtAll", KilledUnpack::Moving, kSetAside, {}, kUnpacked, kUnpacked, kSetAside, "",
                              { "a.txt", "sub/", "sub/b.txt", "c.txt" }, true }),
        [](const testing::TestParamInfo<KilledUnpack> &info) { return std::string(info.param.title); });

// A link named like a staging folder leads to what is not the unpacking's to touch.
TEST_F(ZipSupportTest, ALinkNamedLikeAStagingFolderIsLeftAlone)
{
    // The folder behind the link looks like a real leftover: a file set aside as "0" and a record
    // that sends it to "a.txt". If the link were followed, "a.txt" would appear in the target and
    // the outside folder would be emptied.
    write("outside/replaced/0", "outside");
    write("outside/places.json", "[\"a.txt\"]");
    ASSERT_TRUE(QDir().mkpath(path("out")));
    ASSERT_TRUE(QFile::link(path("outside"), path("out/.tesal-unpack-link")));
    const QStringList before = tree("outside");
    const QString zipPath = makeZip("a.zip", { { "z.txt", "z" } });
    ASSERT_TRUE(mZip.unarchiveFilelist(zipPath, path("out"), { "z.txt" }));
    EXPECT_EQ(tree("outside"), before);
    EXPECT_EQ(read("out/a.txt"), "<missing>");
    // The link itself has to stay as well, not just what it leads to.
    EXPECT_TRUE(QFileInfo(path("out/.tesal-unpack-link")).isSymLink());
}

} // namespace
