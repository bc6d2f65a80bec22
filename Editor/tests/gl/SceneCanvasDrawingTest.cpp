#include "../SceneCanvasFixture.h"
#include "WindowFrame.h"
#include "quick/LayoutImageItem.h"

namespace {

// The fixture scene's two layers stacked as the page stacks them (layer 1 under layer 0) in a
// window of their own on black.
class SceneCanvasDrawingTest : public SceneCanvasFixture
{
protected:
    void SetUp() override
    {
        SceneCanvasFixture::SetUp();
        window.resize(64, 32);
        window.setColor(Qt::black);
        for (int index : { 1, 0 }) {
            auto *item = new LayoutImageItem(window.contentItem());
            item->setSceneId(kScene);
            item->setLayerIndex(index);
            items[index] = item;
        }
    }

    QImage frame()
    {
        return drawnFrame(window, [this] {
            for (LayoutImageItem *item : items)
                item->update();
        });
    }

    QColor pixel(const QImage &picture, int x, int y) { return QColor(picture.pixel(x, y)); }

    QQuickWindow window;
    LayoutImageItem *items[2] = { nullptr, nullptr };
};

} // namespace

TEST_F(SceneCanvasDrawingTest, LayerZeroDrawsOverLayerOneAndAnInvisibleTintDrawsNothing)
{
    tileset->setTileValue(0, 0, "a", 0);
    items[1]->drawTile(0, 0, kTileset, QRect(1, 0, 2, 1), 0, 0);
    items[0]->drawTile(0, 0, kTileset, QRect(2, 0, 1, 1), 0, 0);
    items[0]->drawTile(1, 0, kTileset, QRect(0, 0, 1, 1), 1, 0);
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(pixel(picture, 8, 8), QColor(Qt::blue)) << "layer 0 is the front-most";
    EXPECT_EQ(pixel(picture, 24, 8), QColor(Qt::blue)) << "a tile tinted with alpha 0 leaves layer 1's tile";
    EXPECT_EQ(pixel(picture, 40, 8), QColor(Qt::black)) << "an empty cell draws nothing";
}

TEST_F(SceneCanvasDrawingTest, HiddenWallsAndAnErasedCellRepaint)
{
    tileset->setWallSetting(2, 0, 1, false);
    items[0]->drawTile(0, 0, kTileset, QRect(2, 0, 1, 1), 0, 0);
    EXPECT_EQ(pixel(frame(), 8, 2), QColor(Qt::red)) << "the top wall line an eighth down";
    items[0]->setWallVisible(false);
    EXPECT_EQ(pixel(frame(), 8, 2), QColor(Qt::blue));
    items[0]->deleteTile(0, 0);
    items[0]->updateTile(0, 0);
    EXPECT_EQ(pixel(frame(), 8, 8), QColor(Qt::black));
}
