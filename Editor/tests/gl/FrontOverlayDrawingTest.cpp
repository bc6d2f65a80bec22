/*
 * Compares single pixels of overlay items with the colours expected there, each item alone in its
 * own window. The first fixture draws a scene's grid, borders, selection and bounding outline; the
 * second draws the outline of a focused rope. In both, the test changes the data or the item
 * first, then takes a frame through drawnFrame, which is given a callback that updates the item.
 */
#include "../SceneCanvasFixture.h"
#include "ProjectData/TileGrid.h"
#include "WindowFrame.h"
#include "quick/LayoutFrontItem.h"

namespace {

// The fixture scene's front overlay alone, its parts hidden, in a window of its own on black:
// 2 × 2 screens of 64 dots, cells of 16.
class FrontOverlayDrawingTest : public SceneCanvasFixture
{
protected:
    void SetUp() override
    {
        SceneCanvasFixture::SetUp();
        for (ScenePartData *part : scene->scenePartList.items)
            part->visible = false;
        window.resize(160, 160);
        window.setColor(Qt::black);
        front = new LayoutFrontItem(window.contentItem());
        front->setSceneId(kScene);
    }

    // Draws a new frame on each call. A failed frame gives an invalid colour, which differs from
    // black, so it cannot pass for an empty pixel.
    QColor pixel(int x, int y)
    {
        const QImage picture = drawnFrame(window, [this] { front->update(); });
        return picture.isNull() ? QColor() : QColor(picture.pixel(x, y));
    }

    QQuickWindow window;
    // Owned by the window's content item, its parent.
    LayoutFrontItem *front = nullptr;
};

} // namespace

TEST_F(FrontOverlayDrawingTest, GridBordersSelectionAndBoundingOutlineShowTheirPixels)
{
    front->setSelection("1,1,1,1");
    // Cell (5, 5) of the 8 x 8 cells covers the pixels 80 to 95 both ways.
    scene->insertBounding(TileGrid::boundingIndex(QPoint(5, 5), 8, 8));
    // One picture serves all the checks up to the grid toggle, so the moving outline is counted in
    // a single phase.
    const QImage picture = drawnFrame(window, [this] { front->update(); });
    ASSERT_FALSE(picture.isNull());
    const auto at = [&picture](int x, int y) { return QColor(picture.pixel(x, y)); };
    // x 48 is 3 x 16, on a vertical line, while y 40 lies midway between two horizontal ones.
    // Royal blue (65, 105, 225) at half alpha over black gives about (32, 52, 112), hence the
    // limits.
    const QColor line = at(48, 40);
    EXPECT_GT(line.blue(), 90) << "a grid line, royal blue at half alpha";
    EXPECT_LT(line.red(), 50);
    EXPECT_EQ(at(40, 40), QColor(Qt::black)) << "nothing between the lines";
    EXPECT_EQ(at(64, 3), QColor(255, 111, 0)) << "a screen border's dash";
    // x 64 is a screen border and a multiple of 16 as well, so a grid line runs beneath the
    // dashes.
    EXPECT_EQ(at(64, 10), line) << "between two dashes the grid shows";
    EXPECT_EQ(at(24, 16), QColor(Qt::red)) << "the tool's frame";
    EXPECT_EQ(at(24, 15), QColor(Qt::red)) << "three pixels wide";
    // The outline's pattern moves with its timer: whatever its phase, an edge of 16 dots shows
    // 8 white and 8 black ones.
    int white = 0, black = 0;
    // Two edges of 16 give 32 samples. The corner (95, 80) belongs to both and is counted twice.
    for (int i = 0; i < 16; i++) {
        for (const QColor &c : { at(80 + i, 80), at(95, 80 + i) }) {
            white += c == QColor(Qt::white) ? 1 : 0;
            black += c == QColor(Qt::black) ? 1 : 0;
        }
    }
    EXPECT_EQ(white, 16) << "the top edge and the right one, on the cell's last column";
    EXPECT_EQ(black, 16);

    front->setGridVisible(false);
    EXPECT_EQ(pixel(48, 40), QColor(Qt::black)) << "the grid toggled off";
}

#include "quick/FocusHandleItem.h"
#include "quick/Gui.h"

namespace {

// A rope focused on the focus handle item alone, on white.
class RopeOutlineDrawingTest : public ScenePartFixture
{
protected:
    void SetUp() override
    {
        ScenePartFixture::SetUp();
        window.resize(96, 48);
        window.setColor(Qt::white);
        handle = new FocusHandleItem(window.contentItem());
        // The item fills the window from its corner, so its coordinates are also the picture's.
        handle->setSize(QSizeF(96, 48));
        handle->setSceneId(kScene);
        handle->setItemType(Gui::ItemTypeScenePhysics);
    }

    QQuickWindow window;
    FocusHandleItem *handle = nullptr;
};

} // namespace

TEST_F(RopeOutlineDrawingTest, TheOutlineIsTwoPixelsWideOnEveryBackend)
{
    const int rope = create(20, 20, 2, Gui::PhysicsTypeRope);
    ASSERT_GE(rope, 0);
    // A level rope from x 20 to 76 at y 24. Half its width of 12 on either side puts the edges at
    // 24 - 6 = 18 and 24 + 6 = 30.
    setValues(rope, { { "connectId1", -1 }, { "connectX1", 20.0 }, { "connectY1", 24.0 },
                      { "connectId2", -1 }, { "connectX2", 76.0 }, { "connectY2", 24.0 }, { "width", 12.0 } });
    part(rope)->physics.rope.pointList.clear();
    handle->setFocusId(rope);
    // The exact black and white checks need the flash over first, as its cross could cover the
    // pixels read; the counter stands at -1 by then.
    ASSERT_TRUE(waitFor([this] { return handle->flashCounter() == -1; })) << "the flash cross does not fade";
    const QImage picture = drawnFrame(window, [this] { handle->update(); });
    ASSERT_FALSE(picture.isNull());
    // The widened stretch runs from y 18 to 30: its top line covers the rows 17 and 18.
    EXPECT_EQ(QColor(picture.pixel(30, 17)), QColor(Qt::black));
    // Column 30 lies between the rope's ends, so only the long edges cross it.
    EXPECT_EQ(QColor(picture.pixel(30, 18)), QColor(Qt::black));
    EXPECT_EQ(QColor(picture.pixel(30, 16)), QColor(Qt::white)) << "no wider than two pixels";
    EXPECT_EQ(QColor(picture.pixel(30, 24)), QColor(Qt::white)) << "an outline, not filled";
    EXPECT_EQ(QColor(picture.pixel(30, 30)), QColor(Qt::black)) << "the bottom line";
}
