/*
 * Draws one tileset through its item into a small black window and reads single pixels of the
 * grabbed frame to check tints, wall marks, selection outline and emphasis. Tile data or item
 * properties are set first, then frame() asks the item for an update and returns the picture of
 * the next swapped frame. Tiles are 32 wide and unscaled, so x 16 and x 48 are the centres of
 * tiles 0 and 1.
 */
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TilesetData.h"
#include "WindowFrame.h"
#include "../WaitFor.h"
#include "UndoRedo.h"
#include "quick/TilesetImageItem.h"
#include "../TilesetOverImage.h"

#include <QImage>
#include <QQuickWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A white tileset image of 2 x 1 tiles of 32 x 32 drawn unscaled in a window of its own.
class TilesetImageDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tileset = addTilesetOverImage(project, folder, QSize(64, 32), Qt::white, 2, 1);
        ASSERT_NE(tileset, nullptr);

        // The window is larger than the 64 x 32 tiles, so a sample at x 70 lies beside them and
        // must show the black background.
        window.resize(80, 40);
        window.setColor(Qt::black);
        item = new TilesetImageItem(window.contentItem());
    }

    QImage frame() { return drawnFrame(window, [this] { item->update(); }); }

    QTemporaryDir folder;
    UndoRedo undoRedo;
    ProjectData project;
    TilesetData *tileset = nullptr;
    // Members are destroyed in reverse order, so the window goes before the project and the
    // tileset drawn in it.
    QQuickWindow window;
    TilesetImageItem *item = nullptr;
};

} // namespace

TEST_F(TilesetImageDrawingTest, TilesAreTintedByTheirColourAndWallsMarked)
{
    // With green and blue at 0 the tile's tint is pure red, so the white image comes out red.
    tileset->setTileValue(1, 0, "g", 0);
    tileset->setTileValue(1, 0, "b", 0);
    tileset->setWallSetting(0, 0, 1, false);
    item->setGridding(false);
    item->setTilesetId(1);
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(QColor(picture.pixel(16, 16)), QColor(Qt::white)) << "an untinted tile shows its image";
    EXPECT_EQ(QColor(picture.pixel(48, 16)), QColor(Qt::red)) << "the tile colour multiplies the image";
    EXPECT_EQ(QColor(picture.pixel(16, 4)), QColor(Qt::red)) << "the top wall mark lies an eighth down";
    EXPECT_EQ(QColor(picture.pixel(70, 16)), QColor(Qt::black)) << "nothing beyond the tiles";
}

TEST_F(TilesetImageDrawingTest, AHalfTransparentTintDoesNotBrightenTheTile)
{
    // White at alpha 128 over black gives 255 * 128 / 255 = 128. Multiplying by the alpha twice
    // would give about 64.
    tileset->setTileValue(0, 0, "a", 128);
    item->setWallVisible(false);
    item->setTilesetId(1);
    const QColor blended = QColor(frame().pixel(16, 16));
    EXPECT_NEAR(blended.red(), 128, 3) << "white at half alpha over black";
    EXPECT_NEAR(blended.green(), 128, 3);
}

TEST_F(TilesetImageDrawingTest, SelectionOutlineAndEmphasisAreDrawnOverTheTiles)
{
    item->setTilesetId(1);
    frame();
    item->setSelection("1,0,1,0");
    QImage picture = frame();
    // Tile 1 covers x 32 to 63, so x 32 is its left edge.
    EXPECT_EQ(QColor(picture.pixel(32, 16)), QColor(Qt::red)) << "the outline runs along the selected tile";
    EXPECT_EQ(QColor(picture.pixel(16, 16)), QColor(Qt::white));
    item->setEmphasisRect(QRect(0, 0, 1, 1));
    // The blink cycles: some frame shows the yellow strongly.
    EXPECT_TRUE(waitFor([&] { return QColor(frame().pixel(16, 16)).blue() < 128; }));
    // Yellow over white lowers blue alone, so red stays full whatever the phase of the blink.
    EXPECT_EQ(QColor(frame().pixel(16, 16)).red(), 255);
}

// A selection made after the first frame is outlined where the item lies in the window, as the
// scene page's palette lies below its tool bar.
TEST_F(TilesetImageDrawingTest, ALaterSelectionIsOutlinedAtTheItemsPlace)
{
    window.resize(96, 48);
    item->setPosition(QPointF(16, 8));
    item->setTilesetId(1);
    ASSERT_EQ(QColor(frame().pixel(16 + 16, 8 + 16)), QColor(Qt::white));
    item->setSelection("0,0,0,0");
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(QColor(picture.pixel(16 + 1, 8 + 16)), QColor(Qt::red)) << "the outline along the selected tile";
    // An outline drawn without the item's offset of 16, 8 would show up here.
    EXPECT_EQ(QColor(picture.pixel(1, 16)), QColor(Qt::black)) << "no outline at the window's corner";
}
