/*
 * Asks for the format of sounds and the size of movies, mostly through ProjectData and in one test
 * through a MediaSupport probe in its own thread. Answers come back as signals that carry the
 * number of the request, and the tests collect them with QSignalSpy. A sound that is not Ogg is
 * answered during the call; the other answers arrive later and are waited for. Also covered are
 * files that give nothing, the thread in which an answer arrives and the update of the movie's
 * record.
 */
#include "MediaFixture.h"
#include "ProjectData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectFolder.h"
#include "WaitFor.h"
#include "tool/MediaSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSignalSpy>
#include <QThread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

TEST(MediaProbeTest, ASoundThatIsNotOggIsAnsweredAtOnce)
{
    ProjectData project;
    QSignalSpy answers(&project, &ProjectData::audioInfoObtained);
    // There is no wait after this call, so the signal has to be emitted inside it. The answer
    // holds the request number, format, sample format, rate and channel count, the last three
    // empty or zero for an unknown format.
    project.requestAudioInfo(3, mediaFixture("tone.wav"));
    ASSERT_EQ(answers.count(), 1) << "not answered before the call returned";
    EXPECT_EQ(answers.at(0), (QVariantList { 3, "Unknown", "", 0, 0 }));
}

TEST(MediaProbeTest, OggSoundsTellFormatRateAndChannelsEachUnderItsOwnNumber)
{
    ProjectData project;
    QSignalSpy answers(&project, &ProjectData::audioInfoObtained);
    project.requestAudioInfo(1, mediaFixture("stereo44100.ogg"));
    project.requestAudioInfo(2, mediaFixture("mono44100.ogg"));
    ASSERT_TRUE(waitFor([&] { return answers.count() == 2; }));
    // Both probes are under way together and may finish in either order, so the answers are looked
    // up by request number and not by position.
    QMap<int, QVariantList> byId;
    for (const QVariantList &answer : answers)
        byId.insert(answer.at(0).toInt(), answer);
    EXPECT_EQ(byId.value(1), (QVariantList { 1, "Ogg", "S16N", 44100, 2 }));
    EXPECT_EQ(byId.value(2), (QVariantList { 2, "Ogg", "S16N", 44100, 1 }));
}

// Whether a probe of the file answered before it ended, started as the project starts one.
bool probeAnswers(const QString &filename, bool movie)
{
    auto *probe = new MediaSupport;
    auto *thread = new QThread;
    // Nothing here deletes the probe: it goes by itself, and its destruction quits the thread's
    // event loop. The finished thread then deletes its own object.
    QObject::connect(probe, &QObject::destroyed, thread, &QThread::quit);
    QObject::connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // Lives in the test's thread, so the queued lambdas run here. Its destruction on return cuts
    // the connections, and no late signal can reach the local flags.
    QObject context;
    bool answered = false;
    bool ended = false;
    // All three connections are queued to the same object, so their calls arrive in the order they
    // were posted. An answer sent before the probe's destruction has thus set its flag by the time
    // the end is seen.
    QObject::connect(probe, &MediaSupport::audioInfoObtained, &context, [&] { answered = true; }, Qt::QueuedConnection);
    QObject::connect(probe, &MediaSupport::movieSizeObtained, &context, [&] { answered = true; }, Qt::QueuedConnection);
    QObject::connect(probe, &QObject::destroyed, &context, [&] { ended = true; }, Qt::QueuedConnection);
    // The probe changes thread before that thread starts and before the request is made.
    probe->moveToThread(thread);
    probe->setFilename(filename);
    thread->start();
    if (movie)
        probe->requestMovieSize(1, -1);
    else
        probe->requestAudioInfo(1);
    EXPECT_TRUE(waitFor([&] { return ended; })) << "the probe never ended";
    QCoreApplication::processEvents();
    return answered;
}

// A probe that learns nothing in its time gives up without an answer, for an Ogg file libvlc
// cannot read as for a movie that gives nothing in time (here a pipe that stays open and
// silent): the waiting dialog's own time-out tells the user.
TEST(MediaProbeTest, AProbeThatLearnsNothingInTimeEndsWithoutAnAnswer)
{
    ProjectFolder folder;
    const QString broken = folder.path() + "/broken.ogg";
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The file begins with the mark of an Ogg page but holds no stream that could be read.
    file.write("OggS but nothing else");
    file.close();
    EXPECT_FALSE(probeAnswers(broken, false)) << "the unreadable sound";

    const QString slow = folder.path() + "/slow.ogv";
    ASSERT_EQ(mkfifo(QFile::encodeName(slow).constData(), 0600), 0);
    // On Linux, opening a pipe for reading and writing does not wait for a partner. Holding this
    // descriptor also means that a reader meets no end of file, just silence.
    const int writer = open(QFile::encodeName(slow).constData(), O_RDWR);
    ASSERT_GE(writer, 0);
    const bool answered = probeAnswers(slow, true);
    // Closed after the probe has ended, as a reader would otherwise see the end of the file and no
    // longer a silent movie.
    close(writer);
    EXPECT_FALSE(answered) << "the silent movie";
}

// A file without pictures never tells a size: the answer still comes, and the record keeps its own.
TEST(MediaProbeTest, AMovieProbeWithoutPicturesAnswersWithNoSizeOnTheInterfaceThread)
{
    ProjectData project;
    auto *movie = new MovieData;
    movie->setId(5);
    project.collection<MovieData>().items.append(movie);
    // Remembers the record's width before the probe, to show that the answer 0 × 0 does not
    // overwrite it.
    const QVariant width = project.getMovieDataValue(5, "width");
    QThread *answerThread = nullptr;
    // Connected without a context object, so the lambda runs in whichever thread emits the signal
    // and notes that thread.
    QObject::connect(&project, &ProjectData::movieSizeObtained, [&] { answerThread = QThread::currentThread(); });
    QSignalSpy answers(&project, &ProjectData::movieSizeObtained);
    project.requestMovieSize(1001, mediaFixture("stereo44100.ogg"), 5);
    ASSERT_TRUE(waitFor([&] { return answers.count() == 1; }));
    EXPECT_EQ(answers.at(0), (QVariantList { 1001, 0, 0 }));
    EXPECT_EQ(answerThread, QThread::currentThread());
    EXPECT_EQ(project.getMovieDataValue(5, "width"), width);
}

// A file that libvlc cannot read shows no picture, and says so well before the probe's time is out.
TEST(MediaProbeTest, AMovieFileLibvlcCannotReadIsAnsweredAsShowingNoPicture)
{
    ProjectFolder folder;
    const QString broken = folder.path() + "/broken.ogv";
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Plain letters form no media container, so there is nothing to open, unlike the silent pipe
    // above, which keeps the reader waiting.
    file.write(QByteArray(4096, 'x'));
    file.close();
    ProjectData project;
    QSignalSpy answers(&project, &ProjectData::movieSizeObtained);
    project.requestMovieSize(1003, broken);
    ASSERT_TRUE(waitFor([&] { return answers.count() == 1; }));
    EXPECT_EQ(answers.at(0), (QVariantList { 1003, 0, 0 }));
}

TEST(MediaProbeTest, AMovieSizeReachesItsRecordOnTheInterfaceThread)
{
    ProjectData project;
    auto *movie = new MovieData;
    movie->setId(5);
    project.collection<MovieData>().items.append(movie);
    QThread *answerThread = nullptr;
    QObject::connect(&project, &ProjectData::movieSizeObtained, [&] { answerThread = QThread::currentThread(); });
    QSignalSpy answers(&project, &ProjectData::movieSizeObtained);
    project.requestMovieSize(1002, mediaFixture("red642x361.ogv"), 5);
    ASSERT_TRUE(waitFor([&] { return answers.count() == 1; }));
    // The exact size is taken from the answer, since libvlc may report a little more than 642 ×
    // 361. The record has to hold these same numbers.
    const int width = answers.at(0).at(1).toInt();
    const int height = answers.at(0).at(2).toInt();
    EXPECT_EQ(answers.at(0).at(0).toInt(), 1002);
    EXPECT_GE(width, 642);
    EXPECT_GE(height, 361);
    EXPECT_EQ(answerThread, QThread::currentThread());
    EXPECT_EQ(project.getMovieDataValue(5, "width").toInt(), width);
    EXPECT_EQ(project.getMovieDataValue(5, "height").toInt(), height);
}

} // namespace
