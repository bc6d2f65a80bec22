/*
 * Plays the small fixture files through a real MediaPlayerItem and checks the states, pictures and
 * samples that come out. A fake sink, put into MediaAudioSink's factory before a test and taken
 * out after it, replaces the audio device and tallies starts and bytes in static counters.
 * Playback runs on while the test thread waits, so results are polled with waitFor, and the
 * stateChanged signal is recorded where the order of states matters. Other tests cover a missing
 * file, a restart, destruction in mid-play and setters that get an unchanged value.
 */
#include "MediaFixture.h"
#include "WaitFor.h"
#include "quick/MediaAudioSink.h"
#include "quick/MediaPlayerItem.h"

#include <gtest/gtest.h>

#include <QAtomicInt>
#include <QDeadlineTimer>
#include <QSignalSpy>

#include <atomic>
#include <memory>

namespace {

// Takes whatever is written, like a device that is always ready.
class FakeAudioSink : public MediaAudioSink
{
public:
    // The factory hands the sink over to the caller, so a test holds no pointer to it. Static
    // counters can still be read once the sink is gone, and being atomic they may be written from
    // a thread other than the test's.
    static QAtomicInt sBytesWritten;
    static QAtomicInt sStarted;

    bool start(int) override { sStarted.ref(); mPlaying = true; return true; }
    void stop() override { mPlaying = false; }
    void resume() override { mPlaying = true; }
    // Written bytes are dropped at once, so a playing sink has nothing left to play and reports
    // idle straight away.
    bool isIdle() const override { return mPlaying; }
    int periodSize() const override { return 4096; }
    // The room does not shrink with writes: while playing there is space for four periods of 4096
    // bytes, so the writer is not held up. A stopped sink offers none.
    int bytesFree() const override { return mPlaying ? 16384 : 0; }
    void write(const char *, int size) override { sBytesWritten.fetchAndAddOrdered(size); }
    void setNotifyInterval(int) override {}

private:
    bool mPlaying = false;
};

QAtomicInt FakeAudioSink::sBytesWritten;
QAtomicInt FakeAudioSink::sStarted;

class MediaPlayerItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counters are static and would otherwise carry the previous test's totals into this
        // one.
        FakeAudioSink::sBytesWritten = 0;
        FakeAudioSink::sStarted = 0;
        // Has to be in place before an item asks for its sink, so it is set before the test body
        // creates one.
        MediaAudioSink::setFactory([] { return std::make_unique<FakeAudioSink>(); });
    }
    void TearDown() override { MediaAudioSink::setFactory(nullptr); }
};

// The movie is 642 × 361 pixels of red; libvlc hands over its coded size, a few pixels more.
TEST_F(MediaPlayerItemTest, AMovieOpensPlaysRedFramesAndEnds)
{
    MediaPlayerItem item;
    // stateChanged tells changes only, so the list starts with the state before play(); that is
    // where the leading Idle in the comparison below comes from.
    QList<int> seen { item.state() };
    QObject::connect(&item, &MediaPlayerItem::stateChanged, [&] { seen.append(item.state()); });
    item.setFilename(mediaFixture("red642x361.ogv"));
    item.play();
    // An assertion, because the pixel checks below need a picture to read from.
    ASSERT_TRUE(waitFor([&] { return !item.currentFrame().isNull(); })) << "no picture arrived";
    const QImage frame = item.currentFrame();
    EXPECT_GE(frame.width(), 642);
    EXPECT_GE(frame.height(), 361);
    // Red across the whole picture, the last column too: the rows are not sheared.
    const int right = frame.width() - 1;
    const int bottom = frame.height() - 1;
    for (const QPoint &p : { QPoint(0, 0), QPoint(right, 0), QPoint(right / 2, bottom / 2), QPoint(right, bottom),
                             QPoint(0, bottom) }) {
        const QColor c = frame.pixelColor(p);
        // The margins are wide because Theora is lossy and stores colours in another form than
        // RGB, so pure red does not come back exactly.
        EXPECT_GT(c.red(), 180) << p.x() << "," << p.y();
        EXPECT_LT(c.green(), 80) << p.x() << "," << p.y();
        EXPECT_LT(c.blue(), 80) << p.x() << "," << p.y();
    }
    ASSERT_TRUE(waitFor([&] { return item.state() == MediaPlayerItem::Ended; }));
    // Compares the first three states and leaves open what follows Playing; that the item ends was
    // checked by the wait above.
    EXPECT_EQ(seen.mid(0, 3), (QList<int> { MediaPlayerItem::Idle, MediaPlayerItem::Opening, MediaPlayerItem::Playing }));
    // The length is in milliseconds: the 1 s movie may report 900 to 1100.
    EXPECT_NEAR(item.length(), 1000, 100);
    EXPECT_TRUE(waitFor([&] { return !item.isTicking(); }));
}

TEST_F(MediaPlayerItemTest, AMonoSoundOpensPlaysFeedsTheSinkAndEnds)
{
    MediaPlayerItem item;
    QList<int> seen { item.state() };
    QObject::connect(&item, &MediaPlayerItem::stateChanged, [&] { seen.append(item.state()); });
    item.setFilename(mediaFixture("mono44100.ogg"));
    item.setVolume(50);
    item.play();
    // Checked without a wait: play() itself enters Opening and starts the ticking before it
    // returns.
    EXPECT_EQ(item.state(), MediaPlayerItem::Opening);
    EXPECT_TRUE(item.isTicking());
    ASSERT_TRUE(waitFor([&] { return item.state() == MediaPlayerItem::Ended; }));
    EXPECT_EQ(seen.mid(0, 3), (QList<int> { MediaPlayerItem::Idle, MediaPlayerItem::Opening, MediaPlayerItem::Playing }));
    EXPECT_FALSE(item.isMediaOpen());
    // An idle item sleeps.
    EXPECT_TRUE(waitFor([&] { return !item.isTicking(); }));
    // One medium starts the sink once; a second start during the same sound would show here.
    EXPECT_EQ(FakeAudioSink::sStarted.loadAcquire(), 1);
    EXPECT_GT(FakeAudioSink::sBytesWritten.loadAcquire(), 0) << "no samples reached the sink";
    EXPECT_GT(item.length(), 0);
}

// The user interface thread looks only after libvlc has played the whole sound and let its
// audio go: the state still passes Playing before it ends.
TEST_F(MediaPlayerItemTest, ASoundThatEndsBeforeTheFirstLookStillReportsPlaying)
{
    MediaPlayerItem item;
    QList<int> seen { item.state() };
    QObject::connect(&item, &MediaPlayerItem::stateChanged, [&] { seen.append(item.state()); });
    std::atomic<bool> audioGone { false };
    // A direct connection runs the lambda in the emitting thread. This thread handles no events
    // during the loop below, so a queued call would not arrive; the flag is atomic because two
    // threads may touch it.
    QObject::connect(&item, &MediaPlayerItem::clearAudioRequested, &item, [&] { audioGone = true; },
                     Qt::DirectConnection);
    item.setFilename(mediaFixture("stereo44100.ogg"));
    item.play();
    // The loop yields without running the event loop, which keeps the item from seeing any
    // progress until libvlc is done. The 60 s deadline keeps a failed playback from hanging the
    // test.
    QDeadlineTimer deadline(60000);
    while (!audioGone && !deadline.hasExpired())
        QThread::yieldCurrentThread();
    ASSERT_TRUE(audioGone) << "libvlc did not finish the sound";
    ASSERT_TRUE(waitFor([&] { return item.state() == MediaPlayerItem::Ended; }));
    // The whole list is compared, so a skipped Playing, a repeated state or one after Ended would
    // fail.
    EXPECT_EQ(seen, (QList<int> { MediaPlayerItem::Idle, MediaPlayerItem::Opening, MediaPlayerItem::Playing,
                                  MediaPlayerItem::Ended }));
}

TEST_F(MediaPlayerItemTest, AMissingFileEndsInError)
{
    MediaPlayerItem item;
    item.setFilename(mediaFixture("no-such-file.ogg"));
    item.play();
    ASSERT_TRUE(waitFor([&] { return item.state() == MediaPlayerItem::Error; }));
    EXPECT_FALSE(item.isMediaOpen());
    EXPECT_TRUE(waitFor([&] { return !item.isTicking(); }));
}

TEST_F(MediaPlayerItemTest, StopAndPlayAgainStartANewMedium)
{
    MediaPlayerItem item;
    item.setFilename(mediaFixture("stereo44100.ogg"));
    item.play();
    ASSERT_TRUE(waitFor([&] { return item.state() == MediaPlayerItem::Playing; }));
    item.stop();
    // The medium counts as closed as soon as stop() returns, while the Ended state may come later
    // and is waited for.
    EXPECT_FALSE(item.isMediaOpen());
    ASSERT_TRUE(waitFor([&] { return item.state() == MediaPlayerItem::Ended; }));
    item.setPosition(0);
    item.play();
    ASSERT_TRUE(waitFor([&] { return item.state() == MediaPlayerItem::Playing; }));
    // The first medium's late clean-up does not end the second one.
    ASSERT_TRUE(waitFor([&] { return item.state() == MediaPlayerItem::Ended; }));
    EXPECT_GT(FakeAudioSink::sBytesWritten.loadAcquire(), 0);
}

TEST_F(MediaPlayerItemTest, AnItemDestroyedWhilePlayingEndsItsThreadsFirst)
{
    // One sound and one movie, so that the item is destroyed once during audio playback and once
    // during video playback.
    for (const char *name : { "stereo44100.ogg", "red642x361.ogv" }) {
        auto item = std::make_unique<MediaPlayerItem>();
        item->setFilename(mediaFixture(name));
        item->play();
        ASSERT_TRUE(waitFor([&] { return item->state() == MediaPlayerItem::Playing; })) << name;
        // Destroys the item in mid-play. The events handled next would expose a late call that
        // still aims at the destroyed item.
        item.reset();
        QCoreApplication::processEvents();
    }
}

TEST_F(MediaPlayerItemTest, SettersChangeOnlyOnNewValues)
{
    MediaPlayerItem item;
    QSignalSpy volume(&item, &MediaPlayerItem::volumeChanged);
    QSignalSpy position(&item, &MediaPlayerItem::positionChanged);
    // The first value of each pair equals the item's default, 100 for the volume and 0 for the
    // position, so of two calls one signals.
    item.setVolume(100);
    item.setVolume(40);
    item.setPosition(0.0f);
    item.setPosition(0.5f);
    EXPECT_EQ(volume.count(), 1);
    EXPECT_EQ(position.count(), 1);
    // Play without a file does nothing.
    item.play();
    EXPECT_EQ(item.state(), MediaPlayerItem::Idle);
    EXPECT_FALSE(item.isTicking());
}

} // namespace
