/*
 * Reads the scene-graph nodes that TilesetImageItem builds and checks their rectangles, colours
 * and textures. A fake node factory counts the textures it makes, which tells whether a paint kept
 * the tree or built a new one. Tests change the tileset or the item, call paint, and then search
 * the tree below root. The last test covers TintedTextureCache by itself.
 */
#include "FakeNodeFactory.h"
#include "ProjectData.h"
#include "ProjectData/TilesetData.h"
#include "TilesetOverImage.h"
#include "UndoRedo.h"
#include "quick/TilesetImageItem.h"
#include "quick/TintedTextureCache.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

// The tileset view's node tree built through image and rectangle nodes, which every scene-graph
// backend draws, read without a window.
class PaintedTilesetImageItem : public TilesetImageItem
{
public:
    using TilesetImageItem::updatePaintNode;
};

class TilesetImageNodeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tileset = addTilesetOverImage(project, folder, QSize(64, 32), Qt::white, 2, 1);
        ASSERT_NE(tileset, nullptr);
        item.setNodeFactory(factory);
    }

    // Deleting the root frees the nodes below it while the factory and the item still exist, since
    // members are destroyed after TearDown. Without a paint the pointer is null and nothing
    // happens.
    void TearDown() override { delete root; }

    // Passes the last tree in and keeps what comes back, as the scene graph does. The item may
    // return another node, so an old root must not be used afterwards.
    QSGNode *paint()
    {
        root = item.updatePaintNode(root, nullptr);
        return root;
    }

    QList<FakeRectangleNode *> rectanglesOf(const QColor &colour)
    {
        QList<FakeRectangleNode *> found;
        for (FakeRectangleNode *node : nodesOf<FakeRectangleNode>(root)) {
            if (node->color() == colour)
                found.append(node);
        }
        return found;
    }

    QTemporaryDir folder;
    UndoRedo undoRedo;
    ProjectData project;
    TilesetData *tileset = nullptr;
    std::shared_ptr<FakeNodeFactory> factory = std::make_shared<FakeNodeFactory>();
    PaintedTilesetImageItem item;
    QSGNode *root = nullptr;
};

} // namespace

TEST_F(TilesetImageNodeTest, EachTileIsAnImageNodeTintedByItsColour)
{
    // Green and blue at 0 leave red, so the white image comes out red in the second tile, whose
    // middle is (48, 16).
    tileset->setTileValue(1, 0, "g", 0);
    tileset->setTileValue(1, 0, "b", 0);
    item.setTilesetId(1);
    paint();
    const QList<FakeImageNode *> tiles = nodesOf<FakeImageNode>(root);
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0]->rect(), QRectF(0, 0, 32, 32));
    EXPECT_EQ(tiles[1]->sourceRect(), QRectF(32, 0, 32, 32));
    EXPECT_EQ(tiles[0]->pixelAt(QPointF(16, 16)), QColor(Qt::white));
    EXPECT_EQ(tiles[1]->pixelAt(QPointF(48, 16)), QColor(Qt::red)) << "the tile colour multiplies the image";
    EXPECT_EQ(factory->textures, 2) << "one texture per tint";
}

TEST_F(TilesetImageNodeTest, WallsGridAndSelectionAreRectangles)
{
    tileset->setWallSetting(0, 0, 1, false);
    item.setTilesetId(1);
    item.setGridding(true);
    item.setSelection("1,0,1,0");
    paint();
    const QList<FakeRectangleNode *> red = rectanglesOf(Qt::red);
    // The top wall of tile (0, 0) and four bars round tile (1, 0).
    ASSERT_EQ(red.size(), 5);
    EXPECT_EQ(red[0]->rect(), QRectF(0, 4, 32, 1)) << "the top wall lies an eighth down";
    // A null QRectF adds nothing to a union, so the result is just the area the four bars span.
    QRectF outline;
    for (int i = 1; i < 5; i++)
        outline |= red[i]->rect();
    EXPECT_EQ(outline, QRectF(32, 0, 32, 32));
    EXPECT_EQ(rectanglesOf(QColor(65, 105, 225, 128)).size(), 1 + 2) << "a grid row and two columns";
}

TEST_F(TilesetImageNodeTest, ANewImageRebuildsTheTreeAndHidingWallsKeepsTheirPlace)
{
    tileset->setWallSetting(0, 0, 1, false);
    item.setTilesetId(1);
    paint();
    const int made = factory->textures;
    item.setWallVisible(false);
    paint();
    EXPECT_EQ(factory->textures, made) << "a thickness change keeps the tree";
    // The hidden wall keeps its node at height 0, so first() still finds one.
    EXPECT_EQ(rectanglesOf(Qt::red).first()->rect().height(), 0);
    item.refresh();
    paint();
    EXPECT_EQ(factory->textures, made + 1) << "a refreshed image starts a new tree";
}

TEST(TintedTextureCacheTest, TintsArePremultipliedAndShared)
{
    QImage white(2, 1, QImage::Format_ARGB32_Premultiplied);
    white.fill(Qt::white);
    // The tint's alpha scales the colour channels too: white at alpha 128 gives 128 in each, and
    // green at alpha 0 gives 0 throughout.
    const struct {
        QColor tint;
        QRgb expected;
    } cases[] = { { QColor(255, 255, 255, 255), qRgba(255, 255, 255, 255) },
                  { QColor(255, 0, 0, 255), qRgba(255, 0, 0, 255) },
                  { QColor(255, 255, 255, 128), qRgba(128, 128, 128, 128) },
                  { QColor(0, 255, 0, 0), qRgba(0, 0, 0, 0) } };
    for (const auto &c : cases)
        EXPECT_EQ(TintedTextureCache::tinted(white, c.tint).pixel(0, 0), c.expected) << c.tint.name(QColor::HexArgb).toStdString();

    FakeNodeFactory factory;
    TintedTextureCache cache;
    // Image key and tint together pick the entry, so asking again for key 1 in red returns the
    // same pointer.
    QSGTexture *red = cache.texture(factory, 1, white, Qt::red);
    EXPECT_EQ(cache.texture(factory, 1, white, Qt::red), red);
    EXPECT_NE(cache.texture(factory, 2, white, Qt::red), red) << "another image key";
    EXPECT_EQ(cache.texture(factory, 3, QImage(), Qt::red), nullptr);
    EXPECT_EQ(cache.size(), 2) << "a missing image caches nothing";
}
