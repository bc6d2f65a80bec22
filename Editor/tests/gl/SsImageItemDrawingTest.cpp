#include "SpriteStudio/SsImageItem.h"
#include "SsBlendTable.h"
#include "WindowFrame.h"

#include <QQuickWindow>

// The Starter sample's spinner: a 32 x 32 square of four coloured quarters (red top-left, green
// top-right, blue bottom-left, yellow bottom-right) at the centre of its 64 x 64 canvas, turned
// by 36 degrees a frame at 10 frames a second.
class SsImageItemDrawingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QQuickWindow::sceneGraphBackend() == "software")
            GTEST_SKIP() << "the SpriteStudio preview draws through OpenGL only";
        window.resize(64, 64);
        window.setColor(Qt::black);
        item = new SsImageItem(window.contentItem());
        item->setAnimationName("spin/spin");
        item->setFilename(QStringLiteral(TESSAL_SAMPLES_DIR "/Starter/animations/001/spin.sspj"));
        item->setSize(QSizeF(item->implicitWidth(), item->implicitHeight()));
    }

    static QColor at(const QImage &frame, int x, int y) { return frame.pixelColor(x, y); }

    QQuickWindow window;
    SsImageItem *item = nullptr;
};

TEST_F(SsImageItemDrawingTest, DrawsTheFrameItIsGivenInTheTint)
{
    ASSERT_TRUE(item->isLoaded());
    EXPECT_EQ(item->imageWidth(), 64);
    item->setPlayFrame(0);
    QImage frame = drawnFrame(window, [&] { item->update(); });
    EXPECT_EQ(at(frame, 24, 24), QColor(230, 40, 40)) << "red at the top left";
    EXPECT_EQ(at(frame, 40, 24), QColor(40, 200, 60));
    EXPECT_EQ(at(frame, 24, 40), QColor(40, 80, 230));
    EXPECT_EQ(at(frame, 40, 40), QColor(250, 220, 40));
    EXPECT_EQ(at(frame, 4, 4), QColor(Qt::black)) << "the canvas around the square stays clear";

    // Half a second on (30 sixtieths) the square has turned by 180 degrees.
    item->setPlayFrame(30);
    frame = drawnFrame(window, [&] { item->update(); });
    EXPECT_EQ(at(frame, 40, 40), QColor(230, 40, 40)) << "red at the bottom right";
    EXPECT_EQ(at(frame, 24, 24), QColor(250, 220, 40));

    item->setRgba(255, 0, 0, 255);
    frame = drawnFrame(window, [&] { item->update(); });
    EXPECT_EQ(at(frame, 40, 40), QColor(230, 0, 0)) << "the tint multiplies the colours";
}

// Every part colour under every blend type, over a ground part: the preview draws the shared
// table's colours (the window behind is black, so a cell shows its own colour).
TEST(SsImageItemBlendTest, DrawsEveryPartColourUnderEveryBlendType)
{
    if (QQuickWindow::sceneGraphBackend() == "software")
        GTEST_SKIP() << "the SpriteStudio preview draws through OpenGL only";
    QQuickWindow window;
    window.resize(ss_blends::kCanvasWidth, ss_blends::kCanvasHeight);
    window.setColor(Qt::black);
    auto *item = new SsImageItem(window.contentItem());
    item->setAnimationName("blends/table");
    item->setFilename(QStringLiteral(TESSAL_SS_BLENDS_DIR "/blends.sspj"));
    item->setSize(QSizeF(item->implicitWidth(), item->implicitHeight()));
    ASSERT_TRUE(item->isLoaded());
    item->setPlayFrame(0);
    const QImage frame = drawnFrame(window, [&] { item->update(); });
    for (int colour = 0; colour < ss_blends::kColourCount; ++colour) {
        for (int blend = 0; blend < ss_blends::kBlendCount; ++blend) {
            const auto expected = ss_blends::shownOver(colour, blend, { 0, 0, 0 });
            const QColor shown = frame.pixelColor(ss_blends::cellX(blend), ss_blends::cellY(colour));
            EXPECT_NEAR(shown.red(), expected[0], 3) << ss_blends::kColours[colour] << " " << ss_blends::kBlends[blend];
            EXPECT_NEAR(shown.green(), expected[1], 3) << ss_blends::kColours[colour] << " " << ss_blends::kBlends[blend];
            EXPECT_NEAR(shown.blue(), expected[2], 3) << ss_blends::kColours[colour] << " " << ss_blends::kBlends[blend];
        }
    }
}

// A pivot of -0.5 0.5 is the canvas's top-left corner: a part at the origin is drawn there, not
// mirrored to the right.
TEST(SsImageItemBlendTest, APivotOfMinusHalfPlacesTheOriginAtTheLeftEdge)
{
    if (QQuickWindow::sceneGraphBackend() == "software")
        GTEST_SKIP() << "the SpriteStudio preview draws through OpenGL only";
    QQuickWindow window;
    window.resize(ss_blends::kCanvasWidth, ss_blends::kCanvasHeight);
    window.setColor(Qt::black);
    auto *item = new SsImageItem(window.contentItem());
    item->setAnimationName("blends/corner");
    item->setFilename(QStringLiteral(TESSAL_SS_BLENDS_DIR "/blends.sspj"));
    item->setSize(QSizeF(item->implicitWidth(), item->implicitHeight()));
    ASSERT_TRUE(item->isLoaded());
    item->setPlayFrame(0);
    const QImage frame = drawnFrame(window, [&] { item->update(); });
    const QColor ground(ss_blends::kGround[0], ss_blends::kGround[1], ss_blends::kGround[2]);
    EXPECT_EQ(frame.pixelColor(1, 1), ground) << "the top-left corner";
    EXPECT_EQ(frame.pixelColor(ss_blends::kCanvasWidth - 2, 1), QColor(Qt::black)) << "not the top-right one";
}
