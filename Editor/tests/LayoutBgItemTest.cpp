/*
 * Checks where the background, the grid and a scene's start points are drawn, partly as plain
 * geometry and partly through painted nodes. The geometry tests call functions that return
 * rectangles or transforms, so they need no scene and no painting. The node tests give an item a
 * fake node factory and a scene, call the paint step by hand and read the resulting tree back.
 * They pass the root from one paint into the next and delete the last one themselves. The final
 * test follows the signal that reports a repaint, and the thread it arrives on.
 */
#include "FakeNodeFactory.h"
#include "SceneCanvasFixture.h"
#include "WaitFor.h"
#include "quick/GridItem.h"
#include "ProjectData/ScenePartData.h"
#include "quick/Gui.h"
#include "quick/LayoutBgItem.h"
#include "quick/ScenePartItem.h"

#include <QSGTransformNode>
#include <QThread>

#include <memory>

namespace {

// Qt Quick keeps the paint step protected and calls it from its renderer. The using declaration
// makes it public, so a test can paint without a window.
class PaintedLayoutBgItem : public LayoutBgItem
{
public:
    using LayoutBgItem::updatePaintNode;
};

class PaintedScenePartItem : public ScenePartItem
{
public:
    using ScenePartItem::updatePaintNode;
};

} // namespace

TEST(LayoutBgItemTest, PlacementsPutTheImageWhereTheSceneShowsIt)
{
    using Rects = QList<QPair<QRectF, QRectF>>;
    const struct {
        int placement;
        QSizeF area;
        QSize image;
        QRectF target;
    } cases[] = {
        { LayoutBgItem::PlacementCenter, { 1280, 480 }, { 640, 480 }, QRectF(320, 0, 640, 480) },
        { LayoutBgItem::PlacementCenter, { 1280, 480 }, { 700, 500 }, QRectF(290, -10, 700, 500) },
        { LayoutBgItem::PlacementMagnify, { 1280, 480 }, { 64, 64 }, QRectF(0, 0, 1280, 480) },
        { LayoutBgItem::PlacementKeepRatio, { 640, 480 }, { 200, 100 }, QRectF(0, 80, 640, 320) },
        { LayoutBgItem::PlacementKeepRatio, { 640, 480 }, { 100, 200 }, QRectF(200, 0, 240, 480) },
    };
    for (const auto &c : cases) {
        // Keeping the ratio takes the smaller of the two scales and centres the rest: 200 × 100 in
        // 640 × 480 has 3.2 and 4.8, so it becomes 640 × 320 with (480 - 320) / 2 = 80 above.
        // Centring never scales, so an image of 500 rows in 480 starts at -10.
        const Rects pieces = LayoutBgItem::pieces(c.placement, c.area, c.image);
        ASSERT_EQ(pieces.size(), 1) << c.placement;
        EXPECT_EQ(pieces[0].first, c.target) << c.placement << " " << c.image.width();
        EXPECT_EQ(pieces[0].second, QRectF(QPointF(), QSizeF(c.image)));
    }
    // 1280 × 480 tiled with 256 × 256: five across, the second row cut at 224.
    const Rects tiles = LayoutBgItem::pieces(LayoutBgItem::PlacementTiling, QSizeF(1280, 480), QSize(256, 256));
    ASSERT_EQ(tiles.size(), 10);
    EXPECT_EQ(tiles[9].first, QRectF(1024, 256, 256, 224));
    // The source is cut to the same 224 rows as the target, so the last row is cropped and not
    // squeezed.
    EXPECT_EQ(tiles[9].second, QRectF(0, 0, 256, 224));
    EXPECT_TRUE(LayoutBgItem::pieces(7, QSizeF(640, 480), QSize(10, 10)).isEmpty()) << "an unknown placement shows no image";
}

// Adds nothing to its base, but GoogleTest allows one fixture class per suite name, and
// LayoutBgItemTest is already used with plain TEST.
class LayoutBgNodeTest : public SceneCanvasFixture
{
};

TEST_F(LayoutBgNodeTest, TheColourCoversTheSceneAndTheImageLiesOnIt)
{
    // The item is in no window, where Qt Quick's own rectangle and image nodes would come from, so
    // the factory has to be set before the first paint.
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedLayoutBgItem item;
    item.setNodeFactory(factory);
    scene->setValue("bgColorR", 200);
    item.setSceneId(kScene);
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    QList<FakeRectangleNode *> colour = nodesOf<FakeRectangleNode>(root);
    ASSERT_EQ(colour.size(), 1);
    EXPECT_EQ(colour[0]->rect(), QRectF(0, 0, 128, 128)) << "two screens of 64 each way";
    EXPECT_EQ(colour[0]->color(), QColor(200, 0, 0));
    EXPECT_TRUE(nodesOf<FakeImageNode>(root).isEmpty());

    scene->setValue("setBgImageFlag", true);
    scene->setValue("bgImageId", 3);
    scene->setValue("bgImagePlacement", int(LayoutBgItem::PlacementMagnify));
    item.refresh();
    // A paint may return another root than the one it was given, so the result replaces the old
    // pointer and the nodes are collected afresh.
    root = item.updatePaintNode(root, nullptr);
    const QList<FakeImageNode *> image = nodesOf<FakeImageNode>(root);
    ASSERT_EQ(image.size(), 1);
    EXPECT_EQ(image[0]->rect(), QRectF(0, 0, 128, 128));
    EXPECT_EQ(image[0]->sourceRect(), QRectF(0, 0, 48, 16));
    delete root;
}

TEST(GridItemTest, LinesRepeatFromTheOriginAtEveryZoom)
{
    GridItem grid;
    // The spacing is 24 dots, so at scale 2 lines fall at 0, 48 and 96, and the next, 144, is
    // beyond the width of 100. The height of 0 keeps horizontal lines out of the list.
    grid.setScaling(2);
    QList<double> xs;
    for (const QRectF &line : grid.lines(QSizeF(100, 0)))
        xs.append(line.x());
    EXPECT_EQ(xs, (QList<double> { 0, 48, 96 }));
    grid.setScaling(1);
    const struct {
        int origin;
        double first;
    } origins[] = { { 30, 6 }, { -30, 18 }, { -24, 0 } };
    for (const auto &c : origins) {
        // The first line is the origin modulo 24, brought into 0 to 23 for negative origins too:
        // 30 gives 6, -30 + 48 gives 18, and -24 gives 0.
        grid.setOriginX(c.origin);
        EXPECT_EQ(grid.lines(QSizeF(48, 0)).first().x(), c.first) << c.origin;
    }
    EXPECT_TRUE(grid.lines(QSizeF(0, 0)).isEmpty());
    grid.setGridWidth(0);
    EXPECT_TRUE(grid.lines(QSizeF(48, 0)).isEmpty()) << "no spacing, no lines";
    // The zero width set above stops only the vertical lines; the horizontal ones have their own
    // spacing.
    EXPECT_EQ(grid.lines(QSizeF(0, 10)).size(), 1) << "one horizontal line across";
}

TEST(ScenePartItemTest, AStartPointStandsItsMarkerOnTheCharacterAndItsLetterAtTheMarkersCorner)
{
    // Only the sizes matter here; the pixels are never filled in.
    const QImage character(40, 60, QImage::Format_ARGB32), marker(16, 24, QImage::Format_ARGB32), letter(8, 10, QImage::Format_ARGB32);
    const QVector<ScenePartItem::Picture> pictures =
            ScenePartItem::startPointPictures(QPointF(100, 200), character, QPointF(20, 60), marker, letter);
    ASSERT_EQ(pictures.size(), 3);
    EXPECT_EQ(pictures[0].transform.map(QPointF(0, 0)), QPointF(80, 140)) << "the character's origin at the point";
    // The character's corner is (100 - 20, 200 - 60) = (80, 140). The marker is centred across it
    // at 80 + 20 - 8 = 92 and stands on its top edge, 140 - 24 = 116. The letter then ends at the
    // marker's corner: 92 + 16 - 8 = 100 and 116 + 24 - 10 = 130.
    EXPECT_EQ(pictures[1].transform.map(QPointF(0, 0)), QPointF(92, 116)) << "the marker centred on its top edge";
    EXPECT_EQ(pictures[2].transform.map(QPointF(0, 0)), QPointF(100, 130)) << "the letter at the marker's bottom-right";
    // An odd character width puts the marker's middle half a dot off its own.
    const QImage odd(41, 60, QImage::Format_ARGB32), oddMarker(17, 24, QImage::Format_ARGB32);
    const QVector<ScenePartItem::Picture> halves =
            ScenePartItem::startPointPictures(QPointF(100, 200), odd, QPointF(20, 60), oddMarker, letter);
    // 92.5 is 80 + 20.5 - 8: the character's half keeps its fraction, while the marker's is cut to
    // whole dots. The letter follows from there, 92.5 + 17 - 8 = 101.5.
    EXPECT_EQ(halves[1].transform.map(QPointF(0, 0)), QPointF(92.5, 116)) << "80 + 41 / 2 - 17 / 2 in whole dots";
    EXPECT_EQ(halves[2].transform.map(QPointF(0, 0)), QPointF(101.5, 130));
}

TEST_F(LayoutBgNodeTest, PlacedStartPointsOfTheLayerDrawTheirLetter)
{
    auto *part = new ScenePartData();
    part->setId(40);
    part->partType = Gui::PartTypeObject;
    part->layerIndex = 1;
    part->sceneObject.setField("objectId", Gui::StartPointObjectId);
    part->sceneObject.setField("x", 30);
    part->sceneObject.setField("y", 40);
    part->sceneObject.setField("startPointGroupIndex", 2);
    // The part joins the scene before the item is given that scene, so no refresh is needed for it
    // to show.
    scene->scenePartList.items.append(part);
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedScenePartItem item;
    item.setNodeFactory(factory);
    item.setSceneId(kScene);
    // Layer 0 also shows the scene's camera, which lies on no layer.
    item.setLayerIndex(2);
    EXPECT_TRUE(item.pictures().isEmpty()) << "layer 2 holds no part";
    item.setLayerIndex(1);
    ASSERT_EQ(item.pictures().size(), 3);
    EXPECT_FALSE(item.pictures()[2].image.isNull()) << "the group letter is drawn in an installed font";
    QSGNode *root = item.updatePaintNode(nullptr, nullptr);
    const QList<FakeImageNode *> images = nodesOf<FakeImageNode>(root);
    // Without this check the loop below would pass on an empty tree.
    ASSERT_FALSE(images.isEmpty());
    for (FakeImageNode *image : images)
        EXPECT_TRUE(dynamic_cast<QSGTransformNode *>(image->parent())) << "each picture under its own placement";
    delete root;
}

// The page hears of each repaint that followed a change, on the interface thread: the paint
// itself only marks the report due.
TEST_F(LayoutBgNodeTest, BackgroundAndPartItemsReportARepaintAfterAChangeOnTheInterfaceThread)
{
    auto factory = std::make_shared<FakeNodeFactory>();
    PaintedLayoutBgItem background;
    PaintedScenePartItem parts;
    background.setNodeFactory(factory);
    parts.setNodeFactory(factory);
    background.setSceneId(kScene);
    parts.setSceneId(kScene);
    QThread *interfaceThread = QThread::currentThread();
    bool elsewhere = false;
    int backgroundReports = 0, partReports = 0;
    const auto count = [&](int *reports) {
        // The returned lambda outlives this call, so it holds the counter's pointer by value; a
        // reference to the parameter would dangle.
        return [&elsewhere, interfaceThread, reports] {
            elsewhere = elsewhere || QThread::currentThread() != interfaceThread;
            ++*reports;
        };
    };
    // A direct connection runs the slot in the emitting thread. A queued one would move it to the
    // receiver's thread and hide an emission from elsewhere.
    QObject::connect(&background, &LayoutBgItem::paintNodeUpdated, &background, count(&backgroundReports),
                     Qt::DirectConnection);
    QObject::connect(&parts, &ScenePartItem::paintNodeUpdated, &parts, count(&partReports), Qt::DirectConnection);
    QSGNode *backgroundRoot = background.updatePaintNode(nullptr, nullptr);
    QSGNode *partRoot = parts.updatePaintNode(nullptr, nullptr);
    ASSERT_TRUE(waitFor([&] { return backgroundReports == 1 && partReports == 1; }));

    scene->setValue("bgColorG", 90);
    background.onBackgroundChanged();
    // No part has changed, yet a refresh alone is expected to bring a report after the next paint.
    parts.refresh();
    QCoreApplication::processEvents();
    // Both counts were 1 before, so a sum of 2 means neither has risen, even after pending events
    // had their chance to run.
    EXPECT_EQ(backgroundReports + partReports, 2) << "no report before the paint";
    backgroundRoot = background.updatePaintNode(backgroundRoot, nullptr);
    partRoot = parts.updatePaintNode(partRoot, nullptr);
    ASSERT_TRUE(waitFor([&] { return backgroundReports == 2 && partReports == 2; }));
    EXPECT_FALSE(elsewhere);
    delete backgroundRoot;
    delete partRoot;
}
