#include "../SceneCanvasFixture.h"
#include "WindowFrame.h"
#include "quick/LayoutImageItem.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

#include <memory>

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

// A tinted tile's drawing leaves the blending of what comes after it alone: a white text drawn
// over the canvas still shows white.
TEST_F(SceneCanvasDrawingTest, ATextDrawnAfterATintedTileKeepsItsPixels)
{
    tileset->setTileValue(1, 0, "a", 128);
    items[0]->drawTile(0, 0, kTileset, QRect(1, 0, 1, 1), 0, 0);
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData("import QtQuick 2.15\nRectangle { x: 32; width: 32; height: 32; color: 'black';"
                      " Text { anchors.fill: parent; text: '\\u2588'; color: 'white'; font.pixelSize: 28 } }",
                      QUrl());
    std::unique_ptr<QObject> text(component.create());
    auto *item = qobject_cast<QQuickItem *>(text.get());
    ASSERT_TRUE(item) << component.errorString().toStdString();
    item->setParentItem(window.contentItem());
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    const QColor tinted = pixel(picture, 8, 8);
    EXPECT_GT(tinted.red(), 64) << "the tinted red tile shows";
    EXPECT_LT(tinted.red(), 192) << "at half strength";
    int white = 0;
    for (int y = 0; y < 32; y++) {
        for (int x = 32; x < 64; x++)
            white += pixel(picture, x, y) == QColor(Qt::white) ? 1 : 0;
    }
    EXPECT_GT(white, 40) << "the text after the tinted tile lost its pixels";
}

// A tile painted after the layer was first drawn shows where the item lies in the window, as the
// canvas of the scene page lies right of and below its panels.
TEST_F(SceneCanvasDrawingTest, ATilePaintedLaterShowsAtTheItemsPlace)
{
    window.resize(96, 64);
    items[0]->setPosition(QPointF(32, 16));
    items[0]->drawTile(1, 0, kTileset, QRect(2, 0, 1, 1), 1, 0);
    ASSERT_EQ(pixel(frame(), 32 + 24, 16 + 8), QColor(Qt::blue));
    items[0]->drawTile(0, 0, kTileset, QRect(1, 0, 1, 1), 0, 0);
    items[0]->updateTile(0, 0);
    const QImage picture = frame();
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(pixel(picture, 32 + 8, 16 + 8), QColor(Qt::red)) << "the new tile on its cell";
    EXPECT_EQ(pixel(picture, 8, 8), QColor(Qt::black)) << "nothing at the window's corner";
}
