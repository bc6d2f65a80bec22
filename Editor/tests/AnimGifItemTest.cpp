/*
 * Tests how an animated GIF item picks the frame for a time, stops or wraps at the end, and paints
 * with a colour. The fixture writes a one-pixel GIF to a temporary folder and loads it into the
 * item, whose position is then set in three-hundredths of a second and read back in milliseconds.
 */
#include "quick/AnimGifItem.h"
#include "FakeNodeFactory.h"
#include "GifFixture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

namespace {

// Makes updatePaintNode callable, so painting can be tested without a window.
class TestGif : public AnimGifItem
{
public:
    using AnimGifItem::updatePaintNode;
};

// A GIF of frames lasting 100, 100 and 200 ms.
class AnimGifItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        path = dir.path() + "/walk.gif";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // GIF delays count hundredths of a second, so 10, 10 and 20 make 400 ms.
        file.write(gifBytes({ 10, 10, 20 }));
        file.close();
        item.setNodeFactory(std::make_shared<FakeNodeFactory>());
        item.setFilename(path);
    }

    QTemporaryDir dir;
    QString path;
    TestGif item;
};

} // namespace

TEST_F(AnimGifItemTest, FramesAreChosenByTheirTimeSpanAndWrapWhenRepeating)
{
    ASSERT_EQ(item.timeline().size(), 3);
    EXPECT_EQ(item.timeline()[1].start, 100);
    EXPECT_EQ(item.timeline()[2].start, 200);
    EXPECT_EQ(item.imageWidth(), 1);
    item.setFrame300(75);
    // 75 / 300 s is 250 ms, inside the third frame's span from 200 to 400 ms.
    EXPECT_EQ(item.time(), 250);
    EXPECT_EQ(item.waitingFrame(), 2);
    item.setFrame300(123);
    EXPECT_EQ(item.time(), 10) << "410 ms wraps round the 400 ms of the file";
    EXPECT_EQ(item.waitingFrame(), 0);
    item.setFrame300(1);
    EXPECT_EQ(item.time(), 3) << "10 / 3 truncated";
}

TEST_F(AnimGifItemTest, WithoutRepeatThePlayStopsOnTheLastFrame)
{
    item.setRepeat(false);
    QSignalSpy playing(&item, &AnimGifItem::playingChanged);
    item.play();
    EXPECT_TRUE(item.playing());
    // 117 / 300 s is 390 ms, near enough to the end at 400 ms for three ticks to pass it; the time
    // then stays on the last millisecond, 399.
    item.setFrame300(117);
    for (int i = 0; i < 3; i++)
        item.tick();
    EXPECT_FALSE(item.playing());
    EXPECT_EQ(item.time(), 399);
    EXPECT_EQ(item.waitingFrame(), 2);
    EXPECT_EQ(playing.count(), 2);
}

TEST_F(AnimGifItemTest, TheFrameIsDrawnMultipliedByTheColour)
{
    item.setRgba(255, 0, 0, 128);
    std::unique_ptr<QSGNode> root(item.updatePaintNode(nullptr, nullptr));
    ASSERT_EQ(root->childCount(), 1);
    auto *node = static_cast<FakeImageNode *>(root->firstChild());
    EXPECT_EQ(node->rect(), QRectF(0, 0, 1, 1));
    const QColor shown = node->pixelAt(QPointF(0.5, 0.5));
    EXPECT_EQ(shown.green(), 0) << "the white pixel takes the red tint";
    EXPECT_NEAR(shown.alpha(), 128, 1);

    AnimGifItem empty;
    EXPECT_EQ(empty.imageWidth(), 16);
    empty.play();
    EXPECT_FALSE(empty.playing()) << "nothing to play before a file";
    item.releaseResources();
}
