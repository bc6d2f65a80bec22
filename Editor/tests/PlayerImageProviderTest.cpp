/*
 * Checks that the image provider answers any id with the last frame at its own size, and with
 * opaque black of the project's screen size while it holds none.
 */
#include "ProjectData.h"
#include "quick/PlayerImageProvider.h"

#include <gtest/gtest.h>

#include <QImage>

TEST(PlayerImageProviderTest, AnswersTheLastFrameAndBlackOfTheScreenSizeBeforeAny)
{
    ProjectData project;
    PlayerImageProvider provider;
    EXPECT_EQ(PlayerImageProvider::instance(), &provider);
    QSize size;
    QImage none = provider.requestPixmap("any", &size, QSize()).toImage();
    EXPECT_EQ(size, QSize(project.getScreenWidth(), project.getScreenHeight()));
    EXPECT_EQ(none.pixelColor(0, 0), QColor(0, 0, 0, 255));

    const uchar frame[16] = { 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 9, 9, 9, 255 };
    provider.setImage(frame, 2, 2, 16);
    QImage shown = provider.requestPixmap("ignored/id", &size, QSize(50, 50)).toImage();
    EXPECT_EQ(size, QSize(2, 2)) << "a frame answers at its own size";
    EXPECT_EQ(shown.pixelColor(1, 0), QColor(0, 255, 0));

    // Just 4 of the 16 bytes a 2 by 2 frame needs arrive, so pixel 0, 0 turns blue and pixel 1, 0
    // keeps the green of the frame before.
    const uchar blue[4] = { 0, 0, 255, 255 };
    provider.setImage(blue, 2, 2, 4);
    shown = provider.requestPixmap("", &size, QSize()).toImage();
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(0, 0, 255)) << "only the bytes given are copied";
    EXPECT_EQ(shown.pixelColor(1, 0), QColor(0, 255, 0));
    // A width of 0 drops the held frame.
    provider.setImage(blue, 0, 2, 4);
    provider.requestPixmap("", &size, QSize());
    EXPECT_EQ(size, QSize(project.getScreenWidth(), project.getScreenHeight())) << "an empty frame holds nothing";
}
