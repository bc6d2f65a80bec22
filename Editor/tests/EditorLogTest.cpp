/*
 * Checks the editor's log from the outside: messages sent through Qt go to the handler that
 * setupMessageHandler installs, and the tests compare the resulting file, the sizes announced by
 * ProjectData and the count passed on to the handler before it. The fixture points the data folder
 * into a temporary home and installs a counting handler, which must happen before
 * setupMessageHandler takes over. Closing the log comes before that handler is removed again.
 */
#include "EditorLog.h"
#include "ProjectData.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The handler the log replaces: counts what is passed on instead of printing it.
std::atomic<int> sPassedOn{0};

// Runs in whichever thread logs the message, which is why the counter is atomic.
void countingHandler(QtMsgType, const QMessageLogContext &, const QString &)
{
    ++sPassedOn;
}

// Each test gets its own home, so the test-mode data folder (and its Editor.log) is its own,
// also when tests run in parallel processes.
class EditorLogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(mHome.isValid());
        mOldHome = qgetenv("HOME");
        // Must precede the writableLocation call, because in test mode the folder is derived from
        // HOME.
        qputenv("HOME", QFile::encodeName(mHome.path()));
        ASSERT_TRUE(QStandardPaths::isTestModeEnabled());
        mFolder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // Stops the test before it could empty a log outside the temporary home.
        ASSERT_TRUE(mFolder.startsWith(mHome.path())) << mFolder.toStdString();
        mPath = mFolder + "/Editor.log";
        sPassedOn = 0;
        // Installed first, so that it is the previous handler to which the log passes messages on.
        mOldHandler = qInstallMessageHandler(countingHandler);
    }

    void TearDown() override
    {
        // The file is closed while the temporary home still exists; mHome is deleted later, with
        // the fixture.
        closeLogFile();
        qInstallMessageHandler(mOldHandler);
        qputenv("HOME", mOldHome);
    }

    QByteArray readLog() const
    {
        QFile file(mPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Records every announced size, from any thread.
    void recordSizes(ProjectData *projectData)
    {
        // Without a context object the lambda runs directly in the emitting thread, so mSizes
        // needs the lock. The captured fixture outlives the connection, as the tests hold the
        // ProjectData in a local variable.
        QObject::connect(projectData, &ProjectData::logSizeChanged, [this](quint32 size) {
            std::lock_guard<std::mutex> lock(mSizesMutex);
            mSizes.push_back(size);
        });
    }

    QTemporaryDir mHome;
    QByteArray mOldHome;
    QString mFolder;
    QString mPath;
    QtMessageHandler mOldHandler = nullptr;
    std::mutex mSizesMutex;
    std::vector<quint32> mSizes;
};

TEST_F(EditorLogTest, CreatesTheMissingDataFolderAndRecordsThePath)
{
    // Confirms that the folder is absent, so that finding the log afterwards proves
    // setupMessageHandler created it.
    ASSERT_FALSE(QDir(mFolder).exists());
    setupMessageHandler();
    EXPECT_TRUE(QFile::exists(mPath)) << "no log in a fresh account's data folder";

    QMessageLogger("src/Sample.cpp", 7, "Sample::run").info().noquote() << "hello";
    const QByteArray line = "Info: hello (src/Sample.cpp:7, Sample::run)\n";
    EXPECT_EQ(readLog(), line);
    ProjectData projectData;
    // Making the project may log lines of its own after it.
    EXPECT_TRUE(projectData.getLogRange(0, 1000).startsWith(QString::fromUtf8(line))) << "ProjectData reads another file";
}

TEST_F(EditorLogTest, TheProjectReadsTheLogByRangeWithinTheFile)
{
    setupMessageHandler();
    // Closed so that the test can put known text in the file in place of the log's own.
    closeLogFile();
    {
        QFile log(mPath);
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write("first line\nsecond line\n");
    }
    ProjectData project;

    // "first line" and its line break take 11 bytes: offset 6 is the word "line" and 11 the start
    // of the second line.
    EXPECT_EQ(project.getLogRange(6, 4), "line");
    // Offset plus size exceeds 32 bits here and would wrap to 10, so the range has to be limited
    // to the file without such a sum.
    EXPECT_EQ(project.getLogRange(11, 0xffffffffu), "second line\n") << "a large size reads to the end";
    EXPECT_EQ(project.getLogRange(500, 10), "") << "beyond the end";
    ASSERT_TRUE(QFile::remove(mPath));
    EXPECT_EQ(project.getLogRange(0, 10), "");
}

TEST_F(EditorLogTest, StartEmptiesThePreviousLog)
{
    ASSERT_TRUE(QDir().mkpath(mFolder));
    {
        QFile old(mPath);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write(QByteArray(5000, 'o'));
    }
    setupMessageHandler();
    // Checked before any message is logged: the emptying belongs to the setup, not to the first
    // write.
    EXPECT_EQ(QFileInfo(mPath).size(), 0) << "the previous run's log was kept";

    QMessageLogger("a.cpp", 1, "f").debug().noquote() << "new run";
    EXPECT_EQ(readLog(), QByteArray("Debug: new run (a.cpp:1, f)\n"));
}

TEST_F(EditorLogTest, WritesEachTypeInItsFormWithPlaceMarkersUnchanged)
{
    ProjectData projectData;
    recordSizes(&projectData);
    setupMessageHandler();
    // Taken after the setup, so messages that making the project may log don't count.
    const int passedBefore = sPassedOn;

    // Message texts contain place markers on purpose: filling a pattern with chained arg() calls
    // would replace the markers inside the message as well.
    QMessageLogger("src/Sample.cpp", 42, "Sample::run").debug().noquote() << "value %2 and %1 kept";
    QMessageLogger("src/Sample.cpp", 43, "Sample::run").info().noquote() << "%3%4";
    QMessageLogger("src/Sample.cpp", 44, "Sample::run").warning().noquote() << "フォルダ";
    QMessageLogger("src/Sample.cpp", 45, "Sample::run").critical().noquote() << "%1";
    QMessageLogger().debug().noquote() << "no context";

    const QByteArray expected = QString("Debug: value %2 and %1 kept (src/Sample.cpp:42, Sample::run)\n"
                                        "Info: %3%4 (src/Sample.cpp:43, Sample::run)\n"
                                        "Warning: フォルダ (src/Sample.cpp:44, Sample::run)\n"
                                        "Critical: %1 (src/Sample.cpp:45, Sample::run)\n"
                                        "Debug: no context (:0, )\n")
                                    .toUtf8();
    const QByteArray log = readLog();
    EXPECT_EQ(log, expected);
    EXPECT_EQ(sPassedOn - passedBefore, 5) << "messages must still reach the previous handler";
    ASSERT_EQ(mSizes.size(), 5u);
    // The announced size counts bytes: the four Japanese characters take 12 in UTF-8, so a count
    // of characters would fall short of the file.
    EXPECT_EQ(mSizes.back(), static_cast<quint32>(log.size())) << "byte count differs from the file size";
}

TEST_F(EditorLogTest, NothingIsWrittenOrAnnouncedAfterEndLogging)
{
    ProjectData projectData;
    recordSizes(&projectData);
    setupMessageHandler();
    QMessageLogger("a.cpp", 1, "f").debug().noquote() << "before the end";
    const QByteArray before = readLog();
    ASSERT_FALSE(before.isEmpty());
    ASSERT_EQ(mSizes.size(), 1u);

    // Closes the file for good, yet messages still have to travel on to the counting handler.
    projectData.endLogging();
    const int passedBefore = sPassedOn;
    QMessageLogger("a.cpp", 2, "f").debug().noquote() << "after the end";
    qWarning("after the end too");

    EXPECT_EQ(readLog(), before) << "the log grew after it was closed";
    EXPECT_EQ(mSizes.size(), 1u) << "logSizeChanged emitted after the log was closed";
    EXPECT_EQ(sPassedOn - passedBefore, 2) << "messages after the end must reach the previous handler";
    EXPECT_EQ(closeLogFile(), 0) << "closing a closed log is not a failure";
}

TEST_F(EditorLogTest, ConcurrentLinesStayWholeAndTheCountMatchesTheFile)
{
    ProjectData projectData;
    recordSizes(&projectData);
    setupMessageHandler();
    const int passedBefore = sPassedOn;

    const int threadCount = 8;
    const int linesPerThread = 400;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([t]() {
            for (int i = 0; i < linesPerThread; ++i) {
                // The thread's number is also passed as the context line, so the check can tell a
                // text joined to another message's context. The filler of 0 to 96 three-byte
                // characters varies the line length, and noquote keeps the QString free of quotes.
                QMessageLogger("worker.cpp", t, "worker").debug().noquote()
                    << QString("thread %1 line %2 %3").arg(t).arg(i).arg(QString(i % 97, QChar(0x30d5)));
            }
        });
    }
    for (std::thread &thread : threads)
        thread.join();

    const QByteArray log = readLog();
    const QList<QByteArray> lines = log.split('\n');
    // Splitting leaves one empty part after the final line break: 8 * 400 + 1 = 3201.
    ASSERT_EQ(lines.size(), threadCount * linesPerThread + 1);
    ASSERT_TRUE(lines.last().isEmpty()) << "the log does not end with a whole line";

    // Every line whole, each thread's lines all there and in order; every announced size
    // is the end of a line.
    const QRegularExpression form(QString("^Debug: thread (\\d+) line (\\d+) %1* \\(worker\\.cpp:(\\d+), worker\\)$")
                                      .arg(QChar(0x30d5)));
    // Holds for each thread the line number expected next; a lost, repeated or swapped line breaks
    // the match.
    std::vector<int> next(threadCount, 0);
    std::vector<quint32> lineEnds;
    quint32 offset = 0;
    for (int n = 0; n < lines.size() - 1; ++n) {
        const QString line = QString::fromUtf8(lines[n]);
        const QRegularExpressionMatch match = form.match(line);
        ASSERT_TRUE(match.hasMatch()) << "broken line " << n << ": " << line.toStdString();
        const int t = match.captured(1).toInt();
        ASSERT_EQ(match.captured(3).toInt(), t) << line.toStdString();
        ASSERT_EQ(match.captured(2).toInt(), next[t]) << line.toStdString();
        ++next[t];
        // Adds the line break that the split removed, so offset is the end of this line in the
        // file.
        offset += static_cast<quint32>(lines[n].size()) + 1;
        lineEnds.push_back(offset);
    }
    ASSERT_EQ(offset, static_cast<quint32>(log.size()));

    std::vector<quint32> sizes = mSizes;
    // Announcements from different threads may arrive in any order. Sorted, they must equal the
    // line ends exactly, one announcement to each line.
    std::sort(sizes.begin(), sizes.end());
    EXPECT_EQ(sizes, lineEnds) << "announced sizes are not the line ends of the file";
    EXPECT_EQ(sizes.back(), static_cast<quint32>(log.size()));
    EXPECT_EQ(sPassedOn - passedBefore, threadCount * linesPerThread);
}

} // namespace
