#include "MediaFixture.h"
#include "ProjectData.h"
#include "ProjectData/MovieData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectFolder.h"
#include "WaitFor.h"
#include "tool/MediaSupport.h"

#include <gtest/gtest.h>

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
    QMap<int, QVariantList> byId;
    for (const QVariantList &answer : answers)
        byId.insert(answer.at(0).toInt(), answer);
    EXPECT_EQ(byId.value(1), (QVariantList { 1, "Ogg", "S16N", 44100, 2 }));
    EXPECT_EQ(byId.value(2), (QVariantList { 2, "Ogg", "S16N", 44100, 1 }));
}

// A probe that cannot learn anything still answers, so that the waiting dialog closes.
TEST(MediaProbeTest, AnOggFileLibvlcCannotReadGetsAFailureAnswer)
{
    ProjectFolder folder;
    const QString broken = folder.path() + "/broken.ogg";
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("OggS but nothing else");
    file.close();
    ProjectData project;
    QSignalSpy answers(&project, &ProjectData::audioInfoObtained);
    project.requestAudioInfo(7, broken);
    ASSERT_TRUE(waitFor([&] { return answers.count() == 1; }));
    EXPECT_EQ(answers.at(0), (QVariantList { 7, "Ogg", "", 0, 0 }));
}

// A file without pictures never tells a size: the answer still comes, and the record keeps its own.
TEST(MediaProbeTest, AMovieProbeWithoutPicturesAnswersWithNoSizeOnTheInterfaceThread)
{
    ProjectData project;
    auto *movie = new MovieData;
    movie->setId(5);
    project.collection<MovieData>().items.append(movie);
    const QVariant width = project.getMovieDataValue(5, "width");
    QThread *answerThread = nullptr;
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
    file.write(QByteArray(4096, 'x'));
    file.close();
    ProjectData project;
    QSignalSpy answers(&project, &ProjectData::movieSizeObtained);
    project.requestMovieSize(1003, broken);
    ASSERT_TRUE(waitFor([&] { return answers.count() == 1; }));
    EXPECT_EQ(answers.at(0), (QVariantList { 1003, 0, 0 }));
}

// A movie slow to give its first picture (here a pipe that stays open and silent) cannot be
// checked in time: that is answered as such, not as a file without a picture.
TEST(MediaProbeTest, AMovieThatGivesNothingInTimeIsAnsweredAsUnchecked)
{
    ProjectFolder folder;
    const QString slow = folder.path() + "/slow.ogv";
    ASSERT_EQ(mkfifo(QFile::encodeName(slow).constData(), 0600), 0);
    const int writer = open(QFile::encodeName(slow).constData(), O_RDWR);
    ASSERT_GE(writer, 0);
    ProjectData project;
    QSignalSpy answers(&project, &ProjectData::movieSizeObtained);
    project.requestMovieSize(1004, slow);
    const bool answered = waitFor([&] { return answers.count() == 1; });
    close(writer);
    ASSERT_TRUE(answered);
    EXPECT_EQ(answers.at(0), (QVariantList { 1004, MediaSupport::kUncheckedSize, MediaSupport::kUncheckedSize }));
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
