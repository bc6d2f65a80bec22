/*
 * Checks how the frame item picks its implicit size, copies the pixels it is handed, and keeps the
 * list of living items that closing a project clears. The items are handed no project, yet follow
 * the screen size of the one that exists.
 */
#include "ProjectData.h"
#include "quick/PlayerImageItem.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "WaitFor.h"

namespace {

// The frame item before, with and after a frame, as the preview's frame sizes itself by it.
TEST(PlayerImageItemTest, TakesTheFramesSizeAndTheScreensWithoutOne)
{
    ProjectData project;
    project.setScreenWidth(1280);
    project.setScreenHeight(720);
    PlayerImageItem item;
    // Still 16 by 16 although the screen is already set: the screen size comes in with the call
    // that brings no pixels, further down.
    EXPECT_EQ(QSizeF(item.implicitWidth(), item.implicitHeight()), QSizeF(16, 16));
    EXPECT_EQ(PlayerImageItem::instances(), QList<PlayerImageItem *> { &item });

    std::vector<uchar> pixels(640 * 360 * 4, 0x7f);
    item.setImage(pixels.data(), 640, 360);
    // Overwriting the source proves the copy: the last pixel, 639, 359, must still read 0x7f.
    std::fill(pixels.begin(), pixels.end(), 0);
    EXPECT_EQ(QSizeF(item.implicitWidth(), item.implicitHeight()), QSizeF(640, 360));
    EXPECT_EQ(item.image().pixelColor(639, 359), QColor(0x7f, 0x7f, 0x7f, 0x7f)) << "the caller's bytes were kept";

    item.setImage(nullptr, 2, 2);
    EXPECT_TRUE(item.image().isNull());
    EXPECT_EQ(QSizeF(item.implicitWidth(), item.implicitHeight()), QSizeF(1280, 720));
}

TEST(PlayerImageItemTest, ClosingTheProjectClearsEveryFrame)
{
    ProjectData project;
    PlayerImageItem first;
    PlayerImageItem second;
    const uchar pixel[4] = { 1, 2, 3, 4 };
    first.setImage(pixel, 1, 1);
    second.setImage(pixel, 1, 1);
    project.unloadProject();
    EXPECT_TRUE(first.image().isNull());
    EXPECT_TRUE(second.image().isNull());
    {
        PlayerImageItem gone;
    }
    EXPECT_EQ(PlayerImageItem::instances().size(), 2) << "a destroyed item is still listed";
}

} // namespace
