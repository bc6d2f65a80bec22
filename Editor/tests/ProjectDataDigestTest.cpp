/*
 * Exercises how a ProjectData keeps digests of file contents in step with data/digest.json. Each
 * fixture test starts from a freshly loaded minimal project with one small picture, changes files
 * or entries, and compares the returned hash, the in-memory digestTable() and the JSON on disk. A
 * file's modification time matters as much as its bytes, so tests set it explicitly instead of
 * waiting for the clock. Where the work done matters, MessageCapture counts logged method names to
 * tell a plain lookup from a recomputation.
 */
#include "DigestTable.h"
#include "MessageCapture.h"
#include "ProjectData.h"
#include "ProjectFolder.h"
#include "UndoRedo.h"
#include "tool/DataSupport.h"

#include <QDateTime>
#include <QThread>
#include <gtest/gtest.h>

namespace {

class ProjectDataDigestTest : public ::testing::Test
{
protected:
    // The picture is plain text under a .png name, which is enough because digests cover raw
    // bytes. A failed ASSERT here keeps the test body from running on a half-loaded project.
    void SetUp() override
    {
        folder.writeJson(ProjectFolder::minimalJson());
        folder.write("img/001.png", "first picture");
        ASSERT_TRUE(project.loadProject(folder.projectFile())) << project.getError().toStdString();
    }

    // Parses the file anew at each call, so it shows what has reached the disk and not what the
    // table holds. Bytes that are not valid JSON give an empty object.
    QJsonObject digestFile() const { return QJsonDocument::fromJson(folder.read("data/digest.json")).object(); }

    // Gives the file another modification time, as an edit outside the editor would.
    void touch(const QString &relative, int secondsLater)
    {
        QFile file(folder.file(relative));
        // setFileTime needs an open file, and ReadWrite keeps the contents where WriteOnly alone
        // would truncate them. The offset counts from now, not from the file's present time; a
        // negative one makes the file older.
        file.open(QIODevice::ReadWrite);
        file.setFileTime(QDateTime::currentDateTime().addSecs(secondsLater), QFileDevice::FileModificationTime);
    }

    // Members are destroyed in reverse order, so the project goes first while its folder and the
    // UndoRedo still exist.
    ProjectFolder folder;
    UndoRedo undoRedo;
    ProjectData project;
};

} // namespace

TEST_F(ProjectDataDigestTest, AFileIsDigestedOnceAndMirroredInTheDigestFile)
{
    const QByteArray digest = project.getDigest(folder.file("img/001.png"));
    EXPECT_EQ(digest, DataSupport::getHash("first picture"));
    const QJsonObject entry = digestFile().value("img/001.png").toObject();
    EXPECT_EQ(entry.value("digest").toString(), QString::fromLatin1(digest.toBase64()));
    EXPECT_FALSE(entry.value("datetime").toString().isEmpty());

    // With the file gone there are no bytes left to hash, so an equal digest can only come from
    // the stored entry.
    QFile::remove(folder.file("img/001.png"));
    EXPECT_EQ(project.getDigest("img/001.png"), digest) << "the relative and the absolute path are one entry";
}

TEST_F(ProjectDataDigestTest, AFileChangedSinceItsDigestGetsANewOne)
{
    const QByteArray before = project.getDigest("img/001.png");
    folder.write("img/001.png", "edited picture");
    // Five seconds ahead puts the file later than the digest's second, however quickly the rewrite
    // followed.
    touch("img/001.png", 5);

    const QByteArray after = project.getDigest("img/001.png");
    EXPECT_NE(after, before);
    EXPECT_EQ(after, DataSupport::getHash("edited picture"));
    EXPECT_EQ(digestFile().value("img/001.png").toObject().value("digest").toString(),
              QString::fromLatin1(after.toBase64()));
}

// Time stamps in the digest file have whole seconds: a rewrite within the digest's second
// must still be seen, by its size or by the file's milliseconds, also after a reload.
TEST_F(ProjectDataDigestTest, AFileRewrittenWithinTheSameSecondGetsANewDigest)
{
    const QDateTime second = QDateTime::fromString("2024/05/06 07:08:09", DigestTable::kDateTimeFormat);
    const auto setTime = [&](int msecs) {
        QFile file(folder.file("img/001.png"));
        // This ASSERT leaves only the lambda: the failure is recorded, but the calling loop goes
        // on.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(second.addMSecs(msecs), QFileDevice::FileModificationTime));
    };
    // The first case changes the length, 28 bytes against 14. The other two keep 14 bytes, so only
    // the file's milliseconds, 100 at the digest and 600 at the lookup, can give the rewrite away.
    const struct {
        const char *name;
        QByteArray bytes;
        bool reload;
    } cases[] = {
        { "other size", "a longer picture than before", false },
        { "same size", "same size pict", false },
        { "same size after a reload", "same size PICT", true },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("img/001.png", "same size text");
        setTime(100);
        // An empty byte array makes updateDigest read the file itself. Forcing it here gives each
        // case an entry for the starting text, whatever the round before left behind.
        ASSERT_TRUE(project.updateDigest("img/001.png", QByteArray()));
        // After the load the table knows only what the digest file held, where both 100 and 600
        // milliseconds read as 07:08:09. Equal seconds must therefore not count as proof that the
        // file is unchanged.
        if (c.reload)
            ASSERT_TRUE(project.loadProject(folder.projectFile()));
        folder.write("img/001.png", c.bytes);
        setTime(600);
        EXPECT_EQ(project.getDigest("img/001.png"), DataSupport::getHash(c.bytes));
    }
    const QJsonObject entry = digestFile().value("img/001.png").toObject();
    EXPECT_EQ(entry.value("datetime").toString(), "2024/05/06 07:08:09") << "the time stamp keeps its form";
}

TEST_F(ProjectDataDigestTest, ALookupThatDigestsTheFileRecordsItAsAnUpdate)
{
    // Capturing starts after SetUp, so messages from the load are not counted.
    MessageCapture messages;
    project.getDigest("img/001.png");
    EXPECT_EQ(messages.count("ProjectData::updateDigest"), 1);
    project.getDigest("img/001.png");
    EXPECT_EQ(messages.count("ProjectData::getDigest"), 2);
    EXPECT_EQ(messages.count("ProjectData::updateDigest"), 1) << "a known file is not digested again";
}

TEST_F(ProjectDataDigestTest, ACopyTakesItsSourcesDigestAtTheCurrentTime)
{
    folder.write("img/002.png", "first picture");
    // With the file a day old, a stamp within 60 seconds of now can only be the time of the copy,
    // not the file's own modification time.
    touch("img/002.png", -3600 * 24);
    // The source has not been looked up yet, so copyDigest has to obtain its digest first.
    ASSERT_TRUE(project.copyDigest("img/001.png", "img/002.png"));

    const DigestTable::Entry entry = project.digestTable().entry("img/002.png");
    EXPECT_EQ(entry.digest, DataSupport::getHash("first picture"));
    const QDateTime stamped = QDateTime::fromString(entry.datetime, DigestTable::kDateTimeFormat);
    EXPECT_LE(qAbs(stamped.secsTo(QDateTime::currentDateTime())), 60) << entry.datetime.toStdString();
}

// A byte copy keeps its source's digest and its copy time: its next lookups, also after a
// reload, read nothing, while a copy that differs from its source is still digested anew.
TEST_F(ProjectDataDigestTest, ACopiedEntryIsKeptUntilTheCopyDiffers)
{
    const QByteArray source = DataSupport::getHash("first picture");
    // In the first two cases the bytes at the lookup equal the source's and no update may be
    // logged. The last two must each log one: either the copy was edited after the digest was
    // copied, or it already held 19 other bytes in place of the source's 13.
    const struct {
        const char *name;
        QByteArray copied;  // what the copy holds when its digest is copied
        QByteArray edited;  // what it holds at the lookup, when it was changed since
        bool reload;
    } cases[] = {
        { "byte copy", "first picture", QByteArray(), false },
        { "byte copy after a reload", "first picture", QByteArray(), true },
        { "copy edited since", "first picture", "edited picture", false },
        { "copy rewritten on the way", "a rewritten picture", QByteArray(), false },
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        folder.write("img/002.png", c.copied);
        touch("img/002.png", -3600 * 24);
        ASSERT_TRUE(project.copyDigest("img/001.png", "img/002.png"));
        const QString stamped = project.digestTable().entry("img/002.png").datetime;
        if (c.reload) {
            // The reload replaces the table by the file's entries, so the copied entry has to be
            // on disk before it.
            ASSERT_TRUE(project.saveDigest());
            ASSERT_TRUE(project.loadProject(folder.projectFile()));
        }
        if (!c.edited.isEmpty()) {
            folder.write("img/002.png", c.edited);
            touch("img/002.png", 5);
        }
        const QByteArray now = c.edited.isEmpty() ? c.copied : c.edited;
        const bool same = DataSupport::getHash(now) == source;
        // Created only now, so that updates logged by copyDigest or the reload do not blur the
        // count of the lookup.
        MessageCapture messages;
        EXPECT_EQ(project.getDigest("img/002.png"), DataSupport::getHash(now));
        EXPECT_EQ(messages.count("ProjectData::updateDigest"), same ? 0 : 1);
        if (same)
            EXPECT_EQ(project.digestTable().entry("img/002.png").datetime, stamped) << "the copy time stays";
        // Drops the entry so that the next case cannot lean on this one's.
        project.removeDigest("img/002.png");
    }
}

TEST_F(ProjectDataDigestTest, GivenBytesAreDigestedWhateverTheFileHolds)
{
    EXPECT_TRUE(project.updateDigest("img/001.png", "other bytes"));
    EXPECT_EQ(project.digestTable().entry("img/001.png").digest, DataSupport::getHash("other bytes"));
    // Empty bytes ask for the file's contents, and there is no file: the call reports failure and
    // must not leave a blank entry behind.
    EXPECT_FALSE(project.updateDigest("img/missing.png", QByteArray()));
    EXPECT_FALSE(project.digestTable().contains("img/missing.png"));
}

TEST_F(ProjectDataDigestTest, RemovalAndCopiesKeepTheFileInStep)
{
    // Removing an unknown entry counts as success, but must not create the digest file as a side
    // effect.
    EXPECT_TRUE(project.removeDigest("img/none.png"));
    EXPECT_FALSE(QFileInfo::exists(folder.file("data/digest.json"))) << "nothing to remove writes nothing";

    project.getDigest("img/001.png");
    const QString undoCopy = folder.base() + "/undo/1/last.png";
    folder.write("../undo/1/last.png", "first picture");
    EXPECT_TRUE(project.copyDigest(folder.file("img/001.png"), undoCopy));
    EXPECT_TRUE(project.saveDigest());
    EXPECT_EQ(digestFile().keys(), QStringList({ "img/001.png" })) << "copies outside the project live in memory only";
    // Leaving the entry out of the saved file must not drop it from the table as well.
    EXPECT_EQ(project.getDigest(undoCopy), DataSupport::getHash("first picture"));

    // A source that does not exist yields no digest, so the copy is refused and the target gets no
    // entry.
    EXPECT_FALSE(project.copyDigest(folder.file("img/none.png"), folder.base() + "/undo/1/new.png"));
    EXPECT_FALSE(project.digestTable().contains(folder.base() + "/undo/1/new.png"));

    EXPECT_TRUE(project.removeDigest(folder.file("img/001.png")));
    // The undo copy is still in the table, yet the file is an empty object. Removal reaches the
    // disk without a call of saveDigest.
    EXPECT_EQ(folder.read("data/digest.json"), QByteArray("{}"));
}

TEST_F(ProjectDataDigestTest, DigestsTakenOnAnotherThreadAllReachTheDigestFile)
{
    // A const int with a constant initializer can be read in the thread's lambda without being
    // captured.
    const int count = 20;
    for (int i = 0; i < count; i++) {
        folder.write(QString("img/a%1.png").arg(i), QByteArray::number(i));
        folder.write(QString("audio/b%1.wav").arg(i), QByteArray::number(i));
    }
    // Asset export reads digests on its own thread while edits record theirs.
    QThread *exporter = QThread::create([this] {
        for (int i = 0; i < count; i++)
            project.getDigest(QString("img/a%1.png").arg(i));
    });
    exporter->start();
    for (int i = 0; i < count; i++)
        project.updateDigest(QString("audio/b%1.wav").arg(i), QByteArray());
    // The thread must have finished before its QThread is deleted, and before the file is read,
    // since its last entries may still be on their way.
    exporter->wait();
    delete exporter;

    const QJsonObject file = digestFile();
    EXPECT_EQ(file.size(), 2 * count) << "no entry lost to a write of an older table";
    EXPECT_EQ(file.value("img/a7.png").toObject().value("digest").toString(),
              QString::fromLatin1(DataSupport::getHash("7").toBase64()));
}

// Every entry of the file is read, also keys outside the project: they only name what the
// editor reads when it asks for that file itself, and only the digest file is ever written.
TEST_F(ProjectDataDigestTest, ADigestFileIsReadAtLoadWithEveryEntry)
{
    const QByteArray digest = DataSupport::getHash("first picture").toBase64();
    folder.write("data/digest.json", "{\"img/001.png\":{\"digest\":\"" + digest + "\",\"datetime\":\"2020/01/01 00:00:00\"},"
                                     "\"../secret\":{\"digest\":\"AA==\",\"datetime\":\"\"},"
                                     "\"/etc/hostname\":{\"digest\":\"AA==\",\"datetime\":\"\"}}");
    ASSERT_TRUE(project.loadProject(folder.projectFile()));
    for (const char *key : { "img/001.png", "../secret", "/etc/hostname" })
        EXPECT_TRUE(project.digestTable().contains(key)) << key;
    EXPECT_EQ(project.digestTable().entry("../secret").digest, QByteArray::fromBase64("AA=="));

    folder.write("img/002.png", "second picture");
    ASSERT_TRUE(project.updateDigest("img/002.png", QByteArray()));
    // QJsonObject returns its keys sorted, so the expected list has to be in that order too. The
    // relative key that leads outside survives the rewrite; the absolute one does not.
    EXPECT_EQ(digestFile().keys(), QStringList({ "../secret", "img/001.png", "img/002.png" }))
            << "an absolute key is never written";
    EXPECT_FALSE(QFileInfo::exists(folder.file("../secret"))) << "a key outside makes no file there";

    folder.write("data/digest.json", "not json");
    ASSERT_TRUE(project.loadProject(folder.projectFile())) << "a broken digest file does not stop the load";
    // The entries of the previous load must be gone too, not kept as a fallback for the unreadable
    // file.
    EXPECT_FALSE(project.digestTable().contains("img/001.png"));
}
