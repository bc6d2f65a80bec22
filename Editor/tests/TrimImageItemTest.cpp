/*
 * Drives the trim item without a window: a fake factory supplies nodes and textures, and the tests
 * call the paint step themselves and read back rectangles, pixels and materials. The fixture saves
 * a real picture, registers it as image 3 and selects it, so a test starts with a loaded picture
 * and no trim. Trim corners are tile numbers with both ends included. Setting them changes the
 * implicit size at once, while the tile nodes follow with the next paint step. The node tree is
 * kept in root and passed back into each paint step, as the scene graph does.
 */
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"
#include "quick/TrimImageItem.h"
#include "FakeNodeFactory.h"
#include "quick/TextureColorMaterial.h"

#include <gtest/gtest.h>

#include <QSGRectangleNode>
// QSGSimpleMaterial is marked deprecated, so the warning is off for this include alone; push and
// pop keep it on for the rest.
QT_WARNING_PUSH
QT_WARNING_DISABLE_DEPRECATED
#include <QSGSimpleMaterial>
QT_WARNING_POP
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>
#include <vector>

namespace {

QSizeF implicitSize(const QQuickItem &item)
{
    return QSizeF(item.implicitWidth(), item.implicitHeight());
}

// Makes the protected paint step callable from the tests.
class TestTrim : public TrimImageItem
{
public:
    using TrimImageItem::updatePaintNode;
};

// Image 3: a 100 x 60 picture whose pixel column tells the tile (red = tile column * 10).
class TrimImageItemTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        project.setTileWidth(16);
        project.setTileHeight(16);
        // Neither side is a multiple of 16: 100 / 16 is 6.25 and 60 / 16 is 3.75, so the last
        // column and the last row are cut tiles.
        QImage picture(100, 60, QImage::Format_ARGB32);
        // The integer division comes first, so all pixels of a tile get one colour: x = 50 gives
        // 50 / 16 = 3 and red 30. Green tells the row in the same way.
        for (int x = 0; x < 100; x++) {
            for (int y = 0; y < 60; y++)
                picture.setPixelColor(x, y, QColor(x / 16 * 10, y / 16 * 10, 255));
        }
        const QString path = folder.filePath("tiles.png");
        ASSERT_TRUE(picture.save(path));
        auto *image = new ImageData;
        image->setId(3);
        image->assignFilename(path);
        project.collection<ImageData>().appendData(image);
        // The id is set last because this reads the picture at once, which needs the record and
        // the file to be in place.
        item.setNodeFactory(std::make_shared<FakeNodeFactory>());
        item.setTileWidth(16);
        item.setTileHeight(16);
        item.setImageId(3);
    }

    // The paint step runs on the render thread: it leaves the item's size and properties alone.
    QList<FakeImageNode *> tiles()
    {
        // The spies are set up before the paint step and read after it, so they count only what it
        // sends. They are held by pointer because a QSignalSpy cannot be copied.
        std::vector<std::unique_ptr<QSignalSpy>> spies;
        for (const char *signal : { SIGNAL(implicitWidthChanged()), SIGNAL(implicitHeightChanged()),
                                    SIGNAL(imageWidthChanged()), SIGNAL(imageSizeChanged()) })
            spies.push_back(std::make_unique<QSignalSpy>(&item, signal));
        // The old tree must be released, not just lent: the paint step may return the same node,
        // and reset would then delete the tree it is about to keep.
        root.reset(item.updatePaintNode(root.release(), nullptr));
        for (const auto &spy : spies)
            EXPECT_EQ(spy->count(), 0) << spy->signal().constData() << " sent by the paint step";
        QList<FakeImageNode *> nodes;
        // Children of other types are passed over. The nodes still belong to root, so the list has
        // to be fetched again after a later paint step.
        for (QSGNode *n = root->firstChild(); n; n = n->nextSibling()) {
            if (auto *image = dynamic_cast<FakeImageNode *>(n))
                nodes.append(image);
        }
        return nodes;
    }

    // Members are destroyed in reverse order: the nodes first, then the item, then the project it
    // uses, and the folder with the picture last.
    QTemporaryDir folder;
    ProjectData project;
    TestTrim item;
    std::unique_ptr<QSGNode> root;
};

} // namespace

TEST_F(TrimImageItemTest, TheTrimShowsItsTilesInOrderFittedIntoTheBox)
{
    EXPECT_EQ(item.imageWidth(), 100) << "the picture is read when the id is set";
    EXPECT_EQ(item.imageHeight(), 60);
    EXPECT_EQ(implicitSize(item), QSizeF(100, 60)) << "without a trim: the whole picture";
    item.setSize(QSizeF(80, 80));
    // The corners are given the wrong way round on purpose: 3 and 1 cover columns 1 to 3, which is
    // 3 x 16 = 48 wide and one row high.
    item.setTrimX0(3);
    item.setTrimX1(1);
    item.setTrimY0(0);
    item.setTrimY1(0);
    EXPECT_EQ(implicitSize(item), QSizeF(48, 16)) << "sized before any frame";
    item.setScaling(2);
    EXPECT_EQ(implicitSize(item), QSizeF(96, 32));
    item.setScaling(1);
    const QList<FakeImageNode *> nodes = tiles();
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_EQ(item.imageWidth(), 100);
    EXPECT_EQ(nodes[0]->sourceRect(), QRectF(16, 0, 16, 16)) << "tile 1 first";
    EXPECT_EQ(nodes[2]->sourceRect(), QRectF(48, 0, 16, 16));
    // Three tiles share a box 80 wide, so a cell is 80 / 3 = 26.67. The width is a whole number of
    // pixels here, while the height keeps the fraction.
    EXPECT_DOUBLE_EQ(nodes[1]->rect().width(), 26.0);
    EXPECT_NEAR(nodes[1]->rect().height(), 80.0 / 3, 1e-9) << "cells keep the tiles' aspect";
    EXPECT_EQ(static_cast<FakeTexture *>(nodes[0]->texture())->image().size(), QSize(128, 64)) << "power-of-two sides";
    EXPECT_EQ(item.implicitWidth(), 48);
}

// A view binds one corner to the other (one cell: trimX1 follows trimX0): every change is told.
TEST_F(TrimImageItemTest, EveryTrimAndImageChangeIsAnnounced)
{
    QSignalSpy x0(&item, &TrimImageItem::trimX0Changed), y0(&item, &TrimImageItem::trimY0Changed);
    QSignalSpy x1(&item, &TrimImageItem::trimX1Changed), y1(&item, &TrimImageItem::trimY1Changed);
    QSignalSpy image(&item, &TrimImageItem::imageIdChanged);
    item.setTrimX0(2);
    item.setTrimY0(1);
    item.setTrimX1(2);
    item.setTrimY1(1);
    // trimX0 is 2 already, so this call must not count; the same goes for the second setImageId(4)
    // below. Image 4 has no record here, and its change of id is announced all the same.
    item.setTrimX0(2);
    item.setImageId(4);
    item.setImageId(4);
    EXPECT_EQ(std::vector<int>({ x0.count(), y0.count(), x1.count(), y1.count(), image.count() }),
              std::vector<int>({ 1, 1, 1, 1, 1 })) << "once per change, not for the same value";
}

// Each picture read is announced, even when its size is the one already shown.
TEST_F(TrimImageItemTest, EveryLoadAnnouncesTheImageSize)
{
    // Image 4 uses the same file, so the size stays 100 x 60 and only the load itself can cause
    // the signal.
    auto *same = new ImageData;
    same->setId(4);
    same->assignFilename(folder.filePath("tiles.png"));
    project.collection<ImageData>().appendData(same);
    QSignalSpy sized(&item, &TrimImageItem::imageSizeChanged);
    item.setImageId(4);
    EXPECT_EQ(sized.count(), 1) << "a second picture of 100 x 60";
    // Neither id has a record. The second placeholder has the size of the first and still counts,
    // which makes 1 + 2 = 3.
    item.setImageId(98);
    item.setImageId(99);
    EXPECT_EQ(sized.count(), 3) << "the 16 x 16 placeholder, twice";
    EXPECT_EQ(item.imageWidth(), 16);
}

// Only the initial trim (all -1) shows no tiles; a trim reaching left of or above the picture
// shows every tile of its rectangle.
TEST_F(TrimImageItemTest, APartlyNegativeTrimShowsEveryTileOfItsRectangle)
{
    item.setSize(QSizeF(48, 16));
    EXPECT_TRUE(tiles().isEmpty()) << "the initial trim";
    // Columns -1 to 1 are three tiles. The first has its source at -16, left of the picture, and
    // still takes its place in the row.
    item.setTrimX0(-1);
    item.setTrimX1(1);
    item.setTrimY0(0);
    item.setTrimY1(0);
    EXPECT_EQ(implicitSize(item), QSizeF(48, 16));
    const QList<FakeImageNode *> nodes = tiles();
    ASSERT_EQ(nodes.size(), 3);
    EXPECT_EQ(nodes[0]->sourceRect(), QRectF(-16, 0, 16, 16));
    EXPECT_EQ(nodes[2]->sourceRect(), QRectF(16, 0, 16, 16));
    item.setTrimY0(-2);
    EXPECT_EQ(tiles().size(), 9) << "three rows from -2 to 0";
}

TEST_F(TrimImageItemTest, TilesAreRemappedThroughTheFrontListAndTinted)
{
    item.setSize(QSizeF(16, 16));
    item.setTrimX0(2);
    item.setTrimX1(2);
    item.setTrimY0(1);
    item.setTrimY1(1);
    QVariantList front;
    // The list is indexed by row times 8 plus column: tile (2, 1) is 1 * 8 + 2 = 10, so eleven
    // elements are just enough to reach it.
    for (int i = 0; i < 11; i++)
        front.append(QVariant(QVariantList { 0 }));
    front[10] = QVariantList { 2, 5 };
    item.setFrontBackTileList(8, 4, front, QVariantList { QVariantList { 1, 1 } });
    EXPECT_EQ(item.sourceTile(2, 1), QPoint(2, 5));
    EXPECT_EQ(item.sourceTile(1, 0), QPoint(1, 0)) << "an element of one number leaves the tile";
    item.setFrontBackTileList(8, 4, front, QVariantList());
    EXPECT_EQ(item.sourceTile(2, 1), QPoint(2, 1)) << "without a back list nothing is remapped";

    item.setRgba(255, 255, 255, 128);
    const QList<FakeImageNode *> nodes = tiles();
    ASSERT_EQ(nodes.size(), 1);
    EXPECT_NEAR(nodes[0]->pixelAt(QPointF(8, 8)).alpha(), 128, 1);
    // The trim still names tile (2, 1), yet without a picture no tile is made.
    item.setImageId(-1);
    EXPECT_EQ(item.imageWidth(), 16) << "no picture: the placeholder";
    EXPECT_EQ(implicitSize(item), QSizeF(16, 16));
    EXPECT_TRUE(tiles().isEmpty());
}

namespace {

// A factory whose backend tints in a shader.
class ShaderTintFactory : public FakeNodeFactory
{
public:
    bool tintsInShader() const override { return true; }
};

// The casts are unchecked, so this may be called only for nodes whose material is the tinting one,
// as under ShaderTintFactory.
QColor materialTint(const QSGGeometryNode *node)
{
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    return static_cast<const QSGSimpleMaterial<TextureColorMaterial> *>(node->material())->state()->color;
    QT_WARNING_POP
}

} // namespace

// Where a shader tints, the tiles share one material over the untinted texture: a new tint
// changes the material, and neither the tiles nor the texture are made again.
TEST_F(TrimImageItemTest, WhereAShaderTintsTheTilesShareOneMaterialThatTakesANewTint)
{
    auto factory = std::make_shared<ShaderTintFactory>();
    item.setNodeFactory(factory);
    item.setSize(QSizeF(48, 16));
    item.setTrimX0(0);
    item.setTrimX1(2);
    item.setTrimY0(0);
    item.setTrimY1(0);
    // The paint step is called directly because tiles() collects only FakeImageNode children,
    // while these are read as geometry nodes. The loop starts at the second child, as the first is
    // not a tile.
    root.reset(item.updatePaintNode(root.release(), nullptr));
    QList<QSGGeometryNode *> nodes;
    for (QSGNode *n = root->firstChild()->nextSibling(); n; n = n->nextSibling())
        nodes.append(static_cast<QSGGeometryNode *>(n));
    ASSERT_EQ(nodes.size(), 3);
    for (QSGGeometryNode *node : nodes) {
        EXPECT_EQ(node->material(), nodes[0]->material());
        // A geometry node with this flag deletes its material. With a shared material only one
        // node may carry it, or the material would be deleted more than once.
        EXPECT_EQ(bool(node->flags() & QSGNode::OwnsMaterial), node == nodes[0]) << "the first tile owns it";
    }
    EXPECT_EQ(materialTint(nodes[0]), QColor(255, 255, 255, 255));
    const QSGNode *tree = root.get();

    item.setRgba(255, 255, 255, 128);
    // The pointers in nodes stay usable only because the tree is kept; a rebuilt tree would leave
    // them dangling.
    root.reset(item.updatePaintNode(root.release(), nullptr));
    EXPECT_EQ(root.get(), tree) << "the tiles stay";
    EXPECT_EQ(materialTint(nodes[0]), QColor(255, 255, 255, 128));
    EXPECT_EQ(factory->textures, 1) << "the texture stays untinted";
}
