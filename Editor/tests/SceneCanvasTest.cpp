/*
 * Checks the tile grid arithmetic and the tile item's drawing, painting, selection and floating
 * tiles. A typical test edits through the item, often inside one undo sequence, then reads the
 * layer's cells back, undoes the step or inspects the painted nodes. Painting goes through a fake
 * node factory, and each paint hands the previous node tree back to the item, so tests can also
 * see which nodes are kept. Signal counters and message captures are created just before the
 * action they measure, as they must not pick up the preparation.
 */
#include "FakeNodeFactory.h"
#include "SceneCanvasFixture.h"
#include "MessageCapture.h"
#include "SignalCounter.h"
#include "WaitFor.h"
#include "ProjectData/TileGrid.h"
#include "quick/LayerTileEditor.h"
#include "quick/LayoutImageItem.h"

#include <QSGOpacityNode>
#include <QThread>
#include <QUndoStack>

#include <memory>

namespace {

// The using-declaration makes the protected paint step public, so a test can call it directly
// without a window or a render loop.
class PaintedLayoutImageItem : public LayoutImageItem
{
public:
    using LayoutImageItem::updatePaintNode;
};

// One layer's tile item over the fixture scene, painted through plain nodes.
class SceneCanvasTest : public SceneCanvasFixture
{
protected:
    void SetUp() override
    {
        SceneCanvasFixture::SetUp();
        item = std::make_unique<PaintedLayoutImageItem>();
        // The factory has to be in place before the first paint, or the nodes would not be the
        // fakes that the tests search for.
        item->setNodeFactory(factory);
        item->setSceneId(kScene);
        item->setLayerIndex(0);
    }

    void TearDown() override
    {
        // No window owns the node tree here, so the fixture deletes it. In a test that did not
        // paint, root is still null and the delete does nothing. The item goes next, while the
        // project of the base fixture still exists.
        delete root;
        item.reset();
        SceneCanvasFixture::TearDown();
    }

    QSGNode *paint()
    {
        // The last root is passed back in, as the scene graph does between frames; passing null
        // each time would hide whether the item reuses its nodes.
        root = item->updatePaintNode(root, nullptr);
        return root;
    }

    // A stroke as the page makes it: one undo step bracketed by the layer's refresh requests.
    void stroke(const std::function<void()> &edit)
    {
        // Both refresh requests lie inside the sequence, so undo and redo run through them as
        // well. The undo test below expects a single refresh signal from the pair.
        undoRedo.beginSequence("DrawTile");
        undoRedo.requestRefreshScene(kScene, 0, false);
        edit();
        undoRedo.requestRefreshScene(kScene, 0, true);
        undoRedo.endSequence();
    }

    // The texts of the layer commands of the last undo step that carry the word, in their order.
    QStringList lastStepTexts(const QString &word) const
    {
        QStringList texts;
        // This is the command pushed last, even if it has been undone since. On an empty stack the
        // index is -1, command() returns null and the loop does not run.
        const QUndoCommand *step = undoRedo.undoStack()->command(undoRedo.undoStack()->count() - 1);
        for (int i = 0; step && i < step->childCount(); i++) {
            if (step->child(i)->text().contains(word))
                texts.append(step->child(i)->text());
        }
        return texts;
    }

    QString row(int y) const
    {
        // One character for each of the eight columns of layer 0: a dot for an empty cell,
        // otherwise the tileset column. Red in cell 0 and blue in cell 1 read as "12......".
        QString text;
        for (int x = 0; x < 8; x++) {
            const int t = tileAt(0, x, y);
            text += t < 0 ? QChar('.') : QChar('0' + t);
        }
        return text;
    }

    // Shared with the item, so the factory lives at least as long as the fixture.
    std::shared_ptr<FakeNodeFactory> factory = std::make_shared<FakeNodeFactory>();
    std::unique_ptr<PaintedLayoutImageItem> item;
    QSGNode *root = nullptr;
    // Selects the red tile, column 1 of the tileset.
    const QRect one = QRect(1, 0, 1, 1);
};

} // namespace

TEST(TileGridTest, CellsCoverTheScreensAndDotsFloorIntoCells)
{
    // A partly covered cell counts: 2 × 640 / 48 = 26.67 gives 27. No screens or a tile size of 0
    // gives 0 instead of a division by zero. The last case multiplies to 10,000,000,000, too large
    // for a 32-bit int, and must end at the cap.
    const struct {
        int screens, screenSize, tileSize, cells;
    } counts[] = { { 2, 640, 48, 27 }, { 1, 640, 32, 20 }, { 1, 1000, 32, 32 }, { 1, 15, 16, 1 },
                   { 0, 640, 32, 0 }, { 1, 640, 0, 0 }, { 100000, 100000, 1, TileGrid::kMaxCellCount } };
    for (const auto &c : counts)
        EXPECT_EQ(TileGrid::cellCount(c.screens, c.screenSize, c.tileSize), c.cells) << c.screens << " " << c.screenSize;
    // Here the partial tile is dropped: 1000 / 32 holds 31 whole tiles, 31 × 32 = 992. A screen
    // smaller than one tile has no whole span.
    const struct {
        int screenSize, tileSize, margin;
    } margins[] = { { 1000, 32, 992 }, { 1280, 32, 1280 }, { 640, 48, 624 }, { 15, 16, 0 }, { 640, 0, 0 }, { 0, 32, 0 } };
    for (const auto &m : margins)
        EXPECT_EQ(TileGrid::wholeTileSpan(m.screenSize, m.tileSize), m.margin) << m.screenSize << " " << m.tileSize;
    // Truncating would put -0.5 into cell 0 and make the cells on both sides of the origin one;
    // rounding down gives -1. Likewise -17 / 16 = -1.06 gives -2.
    const struct {
        double dot;
        int cell;
    } cells[] = { { 0, 0 }, { 15.9, 0 }, { 16, 1 }, { -0.5, -1 }, { -16, -1 }, { -17, -2 } };
    for (const auto &c : cells)
        EXPECT_EQ(TileGrid::cellOf(c.dot, 16), c.cell) << c.dot;
    // The % operator yields -1 for -1 % 3, so a negative value needs a correction to stay within 0
    // to 2.
    EXPECT_EQ(TileGrid::wrap(-1, 3), 2);
    EXPECT_EQ(TileGrid::wrap(4, 3), 1);
}

TEST(TileGridTest, AStrokeListsEveryCellOnce)
{
    // The line takes one cell per step along its longer axis and rounds the other coordinate down.
    // From (0, 0) to (5, -2) the row falls by 0.4 per column, so column 1 lies at -0.4, which is
    // row -1. The order runs from the start to the end, also when drawn leftwards.
    const struct {
        QPoint from, to;
        QList<QPoint> cells;
    } cases[] = {
        { { 0, 0 }, { 5, -2 }, { { 0, 0 }, { 1, -1 }, { 2, -1 }, { 3, -2 }, { 4, -2 }, { 5, -2 } } },
        { { 2, 2 }, { 2, 2 }, { { 2, 2 } } },
        { { 0, 0 }, { 0, 3 }, { { 0, 0 }, { 0, 1 }, { 0, 2 }, { 0, 3 } } },
        { { 3, 0 }, { 0, 1 }, { { 3, 0 }, { 2, 0 }, { 1, 0 }, { 0, 1 } } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(TileGrid::lineCells(c.from, c.to), c.cells) << c.from.x() << "," << c.from.y();
}

TEST_F(SceneCanvasTest, StampsAnchorOnTheStrokesBaseCell)
{
    // Stamps repeat in steps of the selection's size, counted from the base cell. With base (0, 0)
    // and a 2 × 2 selection, cell (5, 3) lies in the stamp starting at (4, 2); with base (1, 1)
    // the distance is (4, 2), a whole number of stamps, so it starts at (5, 3) itself.
    const struct {
        QPoint base;
        QRect written;
    } cases[] = { { { 0, 0 }, QRect(4, 2, 2, 2) }, { { 1, 1 }, QRect(5, 3, 2, 2) } };
    for (const auto &c : cases) {
        // The cases share one layer, so the previous stamp has to go first. The corners are
        // inclusive, hence 7 for eight cells.
        item->clearArea(0, 0, 7, 7);
        item->drawTile(5, 3, kTileset, QRect(0, 0, 2, 2), c.base.x(), c.base.y());
        for (int y = 0; y < 8; y++) {
            for (int x = 0; x < 8; x++)
                EXPECT_EQ(tileAt(0, x, y) >= 0, c.written.contains(x, y)) << x << "," << y;
        }
    }
}

TEST_F(SceneCanvasTest, ARectangleDraggedLeftStartsWithTheLastSelectionColumn)
{
    // The pattern is anchored at the corner where the drag began. Cell 7 gets the last column, 1,
    // and the columns alternate towards cell 3: 1, 0, 1, 0, 1.
    item->drawSelection(kTileset, 7, 0, 3, 0, QRect(0, 0, 2, 1));
    EXPECT_EQ(row(0), "...10101");
    // Dragged to the right, the first cell gets the selection's first column, here 1, and the
    // third cell starts the pattern again.
    item->drawSelection(kTileset, 0, 1, 2, 1, QRect(1, 0, 2, 1));
    EXPECT_EQ(row(1), "121.....");
}

// Corners one cell apart given the wrong way round (a drag one cell back) still take both cells.
TEST_F(SceneCanvasTest, CornersGivenOneCellBackTakeBothCells)
{
    // A QRect made from these corners has width 2 - 3 + 1 = 0. QRect::normalized() swaps sides at
    // a negative width but leaves 0 alone, so the corners need ordering before a rectangle is
    // built from them.
    item->drawSelection(kTileset, 3, 0, 2, 0, QRect(0, 0, 1, 1));
    EXPECT_EQ(row(0), "..00....");
    stroke([&] { item->moveToHoverTileList(3, 0, 2, 0); });
    EXPECT_EQ(layer0()->hoverTiles().size(), 2);
    stroke([&] { item->restoreHoverTileList(3, 0, 2, 0); });
    EXPECT_EQ(row(0), "..00....");
    item->clearArea(3, 0, 2, 0);
    EXPECT_EQ(row(0), "........");
    // Selection rectangles are lists of left, top, right and bottom with inclusive corners; they
    // read back in that order however they were given.
    stroke([&] { item->setBoundingRects(QVariantList { QVariant(QVariantList { 3, 0, 2, 0 }) }); });
    EXPECT_EQ(item->boundingRects(), (QVariantList { QVariantList { 2, 0, 3, 0 } }));
}

TEST_F(SceneCanvasTest, TheBucketFillsTheFourConnectedRegionOnce)
{
    // A wall of red tiles closes the top-left corner; a diagonal gap does not leak.
    for (const QPoint &p : { QPoint(2, 0), QPoint(2, 1), QPoint(0, 2), QPoint(1, 2) })
        item->drawTile(p.x(), p.y(), kTileset, one, p.x(), p.y());
    // Created after the wall is drawn, so that the count covers the fill alone.
    SignalCounter changed(&project, &ProjectData::sceneLayerTileChanged);
    stroke([&] { item->floodFillTile(0, 0, kTileset, QRect(2, 0, 1, 1)); });
    EXPECT_EQ(row(0), "221.....");
    EXPECT_EQ(row(1), "221.....");
    EXPECT_EQ(row(2), "11......");
    EXPECT_EQ(changed.count(), 4 * 2) << "four cells, tileset and column each (the row stays 0)";
    // Filling a region with what it holds writes each cell once and ends.
    stroke([&] { item->floodFillTile(0, 0, kTileset, QRect(2, 0, 1, 1)); });
    EXPECT_EQ(row(0), "221.....");
}

TEST_F(SceneCanvasTest, AStrokeUndoesInOneStepAndTheEraserWritesTheEmptyTile)
{
    stroke([&] {
        // Each entry is a list of x and y. The five writes share one sequence, which is why a
        // single undo below clears the row.
        for (const QVariant &cell : item->lineTiles(0, 0, 4, 0)) {
            const QVariantList xy = cell.toList();
            item->drawTile(xy[0].toInt(), xy[1].toInt(), kTileset, one, 0, 0);
        }
    });
    EXPECT_EQ(row(0), "11111...");
    SignalCounter refreshed(&project, &ProjectData::sceneLayerRefreshRequested);
    undoRedo.undo();
    EXPECT_EQ(row(0), "........");
    EXPECT_EQ(refreshed.count(), 1) << "undo ends with one refresh of the layer";
    undoRedo.redo();
    EXPECT_EQ(row(0), "11111...");
    // Erasing writes a cell equal to one that was never drawn: no tileset, and column and row back
    // at 0, so no trace of the old tile stays in the data.
    stroke([&] { item->drawTile(2, 0, LayerTileEditor::kNoTileset, QRect(0, 0, 1, 1), 2, 0); });
    const LayerData::TileData *erased = layer0()->tileData(2, 0);
    EXPECT_EQ(erased->tilesetId, -1);
    EXPECT_EQ(QPoint(erased->tileX, erased->tileY), QPoint(0, 0));
    // The item answers with tileset, column and row.
    EXPECT_EQ(item->getTileInfo(1, 0), (QVariantList { kTileset, 1, 0 }));
    EXPECT_EQ(item->getTileInfo(2, 0), (QVariantList { -1, 0, 0 }));
}

TEST_F(SceneCanvasTest, TilesAreTintedImageNodesWithWallsAndQuarters)
{
    // The tint is a property of the tile in the tileset, so it applies wherever that tile is
    // drawn. White without its blue part is yellow, which the pixel check below looks for.
    tileset->setTileValue(0, 0, "b", 0);
    tileset->setWallSetting(1, 0, 1, false);
    item->drawTile(0, 0, kTileset, QRect(0, 0, 1, 1), 0, 0);
    item->drawTile(1, 0, kTileset, one, 0, 0);
    paint();
    // The checks by index rely on the nodes coming in cell order, left to right. pixelAt() takes a
    // position in the scene, so (24, 8) is the middle of cell (1, 0).
    QList<FakeImageNode *> tiles = nodesOf<FakeImageNode>(root);
    ASSERT_EQ(tiles.size(), 2);
    EXPECT_EQ(tiles[0]->rect(), QRectF(0, 0, 16, 16));
    EXPECT_EQ(tiles[0]->pixelAt(QPointF(8, 8)), QColor(Qt::yellow)) << "white tinted without blue";
    EXPECT_EQ(tiles[1]->pixelAt(QPointF(24, 8)), QColor(Qt::red));
    const QList<FakeRectangleNode *> walls = nodesOf<FakeRectangleNode>(root);
    ASSERT_EQ(walls.size(), 1);
    // An eighth of the 16-dot tile is 2 dots, and the line is 1 dot thick at the default scale.
    EXPECT_EQ(walls[0]->rect(), QRectF(16, 2, 16, 1)) << "the top wall lies an eighth down";

    // Subtiles draw four quarters; a cell change repaints only that cell.
    layer0()->tileData(1, 0)->subTileX[1][0] = 4;
    layer0()->tileData(1, 0)->subTileY[1][0] = 0;
    // The quarters were written straight into the cell, so the item is told by hand which cell to
    // paint anew.
    item->updateTile(1, 0);
    paint();
    tiles = nodesOf<FakeImageNode>(root);
    ASSERT_EQ(tiles.size(), 1 + 4);
    EXPECT_EQ(tiles[0]->rect(), QRectF(0, 0, 16, 16)) << "the untouched cell keeps its node";
    EXPECT_EQ(tiles[2]->rect(), QRectF(24, 0, 8, 8));
    EXPECT_EQ(tiles[2]->sourceRect(), QRectF(32, 0, 8, 8)) << "subtiles count half tiles";

    item->setWallVisible(false);
    paint();
    EXPECT_EQ(nodesOf<QSGOpacityNode>(root)[0]->opacity(), 0.0) << "hidden walls keep their nodes";
    EXPECT_EQ(nodesOf<FakeRectangleNode>(root).size(), 1);

    // Under a zoom the wall stays one screen pixel thick.
    for (const double zoom : { 2.0, 4.0, 0.5 }) {
        // The thickness is divided by the zoom: 0.5 dots at zoom 2 and 2 dots at zoom 0.5 both
        // come out as one pixel. The wall's position does not change. The walls are still hidden
        // here, which works because their nodes remain.
        item->setScaling(zoom);
        paint();
        const QList<FakeRectangleNode *> zoomed = nodesOf<FakeRectangleNode>(root);
        ASSERT_EQ(zoomed.size(), 1);
        EXPECT_EQ(zoomed[0]->rect(), QRectF(16, 2, 16, 1 / zoom)) << "zoom " << zoom;
    }
}

TEST_F(SceneCanvasTest, TheBrushPreviewRepeatsTheSelection)
{
    paint();
    // The corners are dots: x from -1 to 40 covers cells -1 to 2, and y from 16 to 31 stays in row
    // 1. The preview is not cut at the scene's edge, and its two columns alternate from the
    // leftmost cell.
    item->onHoverPositionChanged(-1, 16, 40, 31, kTileset, QRect(1, 0, 2, 1));
    paint();
    const QList<FakeImageNode *> preview = nodesOf<FakeImageNode>(root);
    ASSERT_EQ(preview.size(), 4 * 1) << "cells -1 to 2 of row 1";
    EXPECT_EQ(preview[0]->rect(), QRectF(-16, 16, 16, 16));
    QList<double> sources;
    for (FakeImageNode *node : preview)
        sources.append(node->sourceRect().x());
    EXPECT_EQ(sources, (QList<double> { 16, 32, 16, 32 }));
    // No tileset and an empty selection take the preview away.
    item->onHoverPositionChanged(0, 0, 0, 0, -1, QRect(-1, -1, 0, 0));
    paint();
    EXPECT_TRUE(nodesOf<FakeImageNode>(root).isEmpty());
}

TEST_F(SceneCanvasTest, PaintNodeUpdatedArrivesOnTheInterfaceThreadAfterAChange)
{
    QThread *interfaceThread = QThread::currentThread();
    bool elsewhere = false;
    int updates = 0;
    // A direct connection runs the lambda on the thread that emits, so a signal from another
    // thread would show up. A queued one would deliver it on the item's thread and hide that.
    QObject::connect(item.get(), &LayoutImageItem::paintNodeUpdated, item.get(), [&] {
        elsewhere = elsewhere || QThread::currentThread() != interfaceThread;
        updates++;
    }, Qt::DirectConnection);
    paint();
    // The signal may come after paint() has returned, so the test waits for it instead of checking
    // at once.
    ASSERT_TRUE(waitFor([&] { return updates == 1; }));
    // An edit and an explicit cell update before one paint add just one signal: the count follows
    // the paints, not the edits.
    item->drawTile(0, 0, kTileset, one, 0, 0);
    item->updateTile(0, 0);
    paint();
    ASSERT_TRUE(waitFor([&] { return updates == 2; }));
    EXPECT_FALSE(elsewhere);
}

TEST(TileGridTest, FloatingIndexesReachOneSceneAroundTheScene)
{
    // With an 8 × 8 scene, floating cells reach one scene's size beyond each side, from -8 to 15
    // on both axes. Each cell in reach has its own index, which must lead back to the same cell.
    const struct {
        QPoint cell;
        bool indexed;
    } cases[] = { { { 0, 0 }, true }, { { -8, -8 }, true }, { { 15, 15 }, true }, { { -9, 0 }, false }, { { 0, 16 }, false } };
    for (const auto &c : cases) {
        const int index = TileGrid::floatingIndex(c.cell, 8, 8);
        EXPECT_EQ(index >= 0, c.indexed) << c.cell.x() << "," << c.cell.y();
        if (index >= 0)
            EXPECT_EQ(TileGrid::floatingCell(index, 8, 8), c.cell);
    }
    // A scene without columns has no floating cells, so even its origin gets no index.
    EXPECT_EQ(TileGrid::floatingIndex(QPoint(0, 0), 0, 8), -1);
}

TEST(TileListTextTest, TheClipboardTextIsExactAndReadsBack)
{
    LayerData::TileData a, b;
    a.tilesetId = 2;
    a.tileY = 1;
    b.tilesetId = 2;
    b.tileX = 1;
    b.tileY = 1;
    QPoint topLeft;
    // The text holds positions relative to the top left of the tiles' bounding box. Columns -2 to
    // 1 make width 4, rows 5 to 7 height 3, and (1, 7) becomes (3, 2). The origin is returned
    // separately through the pointer.
    const QByteArray text = LayoutImageItem::tileListText({ { QPoint(-2, 5), a }, { QPoint(1, 7), b } }, &topLeft);
    EXPECT_EQ(text, QByteArray("{ \"width\": 4, \"height\": 3, \"tileList\": [ "
                               "{\"x\": 0, \"y\": 0, \"tilesetId\": 2, \"tileX\": 0, \"tileY\": 1}, "
                               "{\"x\": 3, \"y\": 2, \"tilesetId\": 2, \"tileX\": 1, \"tileY\": 1} ] }"));
    EXPECT_EQ(topLeft, QPoint(-2, 5));
    QList<QPair<QPoint, LayerData::TileData>> read;
    ASSERT_TRUE(LayoutImageItem::readTileList(text, &read));
    ASSERT_EQ(read.size(), 2);
    // Reading gives the relative position; where the tiles go is up to whoever pastes them.
    EXPECT_EQ(read[1].first, QPoint(3, 2));
    EXPECT_EQ(read[1].second, b);
    // Valid JSON of the wrong shape is refused just like text that is no JSON.
    for (const char *bad : { "", "[1]", "{\"tileList\": 3}", "not json" })
        EXPECT_FALSE(LayoutImageItem::readTileList(bad, &read)) << bad;
}

TEST_F(SceneCanvasTest, LiftedTilesFloatCopyAndPasteAsOneUndoStepEach)
{
    // Cells 0 and 1 get the red and the blue tile. The lift below takes cell 2 along, which is
    // empty but still counts as a floating cell.
    item->drawTile(0, 0, kTileset, QRect(1, 0, 2, 1), 0, 0);
    paint();
    stroke([&] { item->moveToHoverTileList(0, 0, 2, 0); });
    EXPECT_EQ(row(0), "........") << "the lifted cells leave the grid";
    EXPECT_EQ(layer0()->hoverTiles().size(), 3);
    paint();
    EXPECT_EQ(nodesOf<FakeImageNode>(root).size(), 2) << "the floating tiles draw in place; the empty one draws nothing";
    // Copying returns the top left cell of the floating tiles and leaves them afloat, as the steps
    // below go on moving them.
    EXPECT_EQ(item->copyHoverTileList(), (QVariantList { 0, 0 }));
    EXPECT_EQ(project.getMimeType(), "Tile/ItemList");

    stroke([&] {
        // Moving and setting down share one stroke, so the first undo brings the tiles back to
        // where they floated before the move, and the second undoes the lift.
        item->moveHoverTileList(1, 1);
        item->restoreHoverTileList(0, 0, 7, 7);
    });
    EXPECT_EQ(row(1), ".12.....");
    EXPECT_FALSE(item->hasHoverTiles());
    undoRedo.undo();
    EXPECT_EQ(row(1), "........");
    EXPECT_EQ(layer0()->hoverTiles().size(), 3) << "undo puts the tiles back afloat";
    undoRedo.undo();
    EXPECT_EQ(row(0), "12......");
    EXPECT_TRUE(layer0()->hoverTiles().isEmpty());

    // Pasted at (32, 16) dots with one tile's offset: from cell (3, 2) on.
    stroke([&] {
        // The clipboard was filled before the two undos and keeps its tiles. 32 + 16 = 48 dots is
        // column 3, 16 + 16 = 32 is row 2. A failing assertion leaves just the lambda, so the
        // stroke still closes its undo step.
        const QVariantList cells = item->pasteHoverTileList(32, 16, 16);
        ASSERT_EQ(cells.size(), 3);
        EXPECT_EQ(cells[0], QVariant(QVariantList { 3, 2, 3, 2 }));
        item->restoreHoverTileList(0, 0, 7, 7);
    });
    EXPECT_EQ(row(2), "...12...");
    // This leaves tiles afloat for the next check, which needs something that an empty paste could
    // wrongly remove.
    EXPECT_EQ(item->pasteHoverTileList(0, 0, 0).size(), 3);
    project.clearMimeData();
    EXPECT_TRUE(item->pasteHoverTileList(0, 0, 0).isEmpty()) << "an empty clipboard pastes nothing";
    EXPECT_TRUE(item->hasHoverTiles()) << "and leaves the floating tiles alone";
}

TEST_F(SceneCanvasTest, QuartersCountHalfCellsAndResetInOneStep)
{
    item->drawTile(1, 2, kTileset, one, 1, 2);
    // Positions count half cells: 3 / 2 = 1 remainder 1, and 5 / 2 = 2 remainder 1. The last two
    // arguments are the half-tile column and row to show there.
    layer0()->setSubtileData(kScene, layer0()->id, 3, 5, 4, 2);
    EXPECT_EQ(layer0()->tileData(1, 2)->subTileX[1][1], 4) << "(3, 5) is quarter (1, 1) of cell (1, 2)";
    EXPECT_EQ(layer0()->tileData(1, 2)->subTileY[1][1], 2);
    // Half column 16 belongs to cell 8, one past the last column. It must not add a cell to the
    // resets counted below.
    layer0()->setSubtileData(kScene, layer0()->id, 16, 0, 1, 1);
    item->drawTile(3, 0, kTileset, one, 1, 2);
    // The cell in row 0 gets its quarter after the one in row 2, so the order of the resets shows
    // that they follow the grid and not the edits.
    layer0()->setSubtileData(kScene, layer0()->id, 6, 0, 4, 2);
    stroke([&] { layer0()->clearSubtileInfo(kTileset); });
    const QStringList resets = lastStepTexts("target:subTile,");
    ASSERT_EQ(resets.size(), 2);
    EXPECT_TRUE(resets[0].contains("screenTileX:3,screenTileY:0")) << "row by row, the top row first: " << resets[0].toStdString();
    EXPECT_TRUE(resets[1].contains("screenTileX:1,screenTileY:2")) << resets[1].toStdString();
    EXPECT_FALSE(layer0()->tileData(1, 2)->hasSubtiles());
    undoRedo.undo();
    EXPECT_EQ(layer0()->tileData(1, 2)->subTileX[1][1], 4) << "undo brings the quarters back";

    LayerData::TileData read;
    ASSERT_TRUE(LayerData::TileData::fromJson(layer0()->tileData(1, 2)->toJson(), &read));
    EXPECT_EQ(read, *layer0()->tileData(1, 2));
    // The exact text is fixed, including the spacing; -1 marks a quarter that is not set.
    EXPECT_EQ(LayerData::TileData().toJson(),
              "{\"tilesetId\":-1,\"tileX\":0,\"tileY\":0,\"subtileList\":[[[-1,-1],[-1,-1]],[[-1,-1],[-1,-1]]]}");
    MessageCapture capture;
    EXPECT_FALSE(LayerData::TileData::fromJson("{\"tilesetId\":1}", &read)) << "a cell needs its quarters";
    // The first half holds one pair instead of two, so the list is incomplete.
    EXPECT_FALSE(LayerData::TileData::fromJson("{\"subtileList\":[[[1,2]],[[1,2],[3,4]]]}", &read));
    EXPECT_EQ(capture.count("LayerData::TileData::fromJson"), 2);
}

TEST_F(SceneCanvasTest, FloatingTilesAreSavedWhereTheyFloatAndStayWithinReach)
{
    item->drawTile(0, 0, kTileset, QRect(1, 0, 2, 1), 0, 0);
    // A single cell is lifted, so the moves below carry one red tile.
    stroke([&] { item->moveToHoverTileList(0, 0, 0, 0); });
    const QStringList lifts = lastStepTexts("updateHoverTile");
    ASSERT_FALSE(lifts.isEmpty());
    EXPECT_TRUE(lifts[0].contains(QString("(%1: target:updateHoverTile,operation:insert,tileIndex:").arg(layer0()->id)))
            << "the target leads the hover-tile edit: " << lifts[0].toStdString();
    EXPECT_TRUE(item->moveHoverTileList(2, 1));
    const QString saved = layer0()->toJson(QString());
    // The floating tile is saved under the cell it floats over, 0 + 2 and 0 + 1, and its x is the
    // tileset column.
    EXPECT_TRUE(saved.contains("\"2,1\": { \"tilesetId\": 4, \"x\": 1")) << saved.toStdString();
    EXPECT_FALSE(saved.contains("\"0,0\"")) << "the lifted cell is empty";
    // 2 - 11 = -9 is one column beyond the reach of -8. The move is refused as a whole and the
    // tile stays at (2, 1).
    EXPECT_FALSE(item->moveHoverTileList(-11, 0)) << "the page keeps its frame on the tiles";
    EXPECT_EQ(layer0()->hoverTiles().keys(), (QList<int> { layer0()->hoverTileIndex(2, 1) }))
            << "a move beyond one scene's size around the scene is refused";
}

TEST(BoundingRectsTest, SelectedCellsJoinIntoRectangles)
{
    using Cells = QList<QPoint>;
    // Neighbours in a row join first, and rows of the same extent then join downwards, so four
    // cells make one square. In the last case row 0 spans columns -1 to 0 and row 1 just column 0,
    // so they stay apart.
    const struct {
        Cells cells;
        QList<QRect> rects;
    } cases[] = {
        { {}, {} },
        { { { 0, 0 }, { 1, 0 }, { 0, 1 }, { 1, 1 } }, { QRect(0, 0, 2, 2) } },
        { { { 0, 0 }, { 2, 0 } }, { QRect(0, 0, 1, 1), QRect(2, 0, 1, 1) } },
        { { { -1, 0 }, { 0, 0 }, { 0, 1 } }, { QRect(-1, 0, 2, 1), QRect(0, 1, 1, 1) } },
    };
    for (const auto &c : cases)
        EXPECT_EQ(LayoutImageItem::cellRects(c.cells), c.rects) << c.cells.size();
}

TEST_F(SceneCanvasTest, TheSelectedAreaReachesEveryRowBelowTheScene)
{
    const int rows = layer0()->vertLayoutTileCount();
    // Downwards the selection has no limit of one scene's height, unlike floating tiles: rows 16
    // and 320 both read back unchanged.
    const QVariantList deep { QVariantList { 0, 2 * rows, 0, 2 * rows }, QVariantList { 1, 40 * rows, 1, 40 * rows } };
    item->setBoundingRects(deep);
    EXPECT_EQ(item->boundingRects(), deep);
    // Upwards it is cut: of rows -9 and -8, the second alone remains.
    item->setBoundingRects(QVariantList { QVariant(QVariantList { 0, -rows - 1, 0, -rows }) });
    EXPECT_EQ(item->boundingRects(), (QVariantList { QVariantList { 0, -rows, 0, -rows } })) << "one scene's height above";
}

// The selection's edits are logged as the clearing, adding and removing of rectangles, also
// when they change nothing.
TEST_F(SceneCanvasTest, SelectedAreaEditsWriteTheirDebugLines)
{
    MessageCapture log;
    // Setting the selection logs one clearing and then one adding per rectangle, with the corners
    // as given, even 4 4 3 3 the wrong way round. With the two removals and the last clearing that
    // makes six lines.
    item->setBoundingRects(QVariantList { QVariant(QVariantList { 0, 0, 2, 1 }), QVariant(QVariantList { 4, 4, 3, 3 }) });
    item->removeBoundingRect(1, 0, 1, 1);
    item->removeBoundingRect(1, 0, 1, 1);
    item->setBoundingRects(QVariantList());
    // The texts carry this prefix rather than the name of the item's class, and the filter drops
    // other debug output.
    const QStringList lines = log.debugLines().filter("LayoutFrontItem::");
    ASSERT_EQ(lines.size(), 6) << lines.join("\n").toStdString();
    EXPECT_TRUE(lines[0].contains("LayoutFrontItem::clearBoundingList"));
    EXPECT_TRUE(lines[1].contains("LayoutFrontItem::addBounding") && lines[1].endsWith(" 0 0 2 1")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains("LayoutFrontItem::addBounding") && lines[2].endsWith(" 4 4 3 3")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains("LayoutFrontItem::removeBounding") && lines[3].endsWith(" 1 0 1 1"));
    EXPECT_TRUE(lines[4].contains("LayoutFrontItem::removeBounding")) << "a removal that changes nothing is logged";
    EXPECT_TRUE(lines[5].contains("LayoutFrontItem::clearBoundingList"));
}

TEST_F(SceneCanvasTest, TheSelectedAreaLivesInTheSceneAndUndoRestoresTheWholeSet)
{
    stroke([&] { item->setBoundingRects(QVariantList { QVariant(QVariantList { 0, 0, 2, 1 }) }); });
    EXPECT_EQ(item->boundingRects(), (QVariantList { QVariantList { 0, 0, 2, 1 } }));
    stroke([&] {
        item->setBoundingRects(QVariantList { QVariant(QVariantList { 5, 5, 5, 5 }) });
        // A selected cell is addressed by the same index as a floating tile. (6, 5) touches (5,
        // 5), so both read back as one rectangle.
        scene->insertBounding(layer0()->hoverTileIndex(6, 5));
    });
    EXPECT_EQ(item->boundingRects(), (QVariantList { QVariantList { 5, 5, 6, 5 } }));
    undoRedo.undo();
    EXPECT_EQ(item->boundingRects(), (QVariantList { QVariantList { 0, 0, 2, 1 } })) << "undo gives the set before";
    undoRedo.redo();
    EXPECT_EQ(item->boundingRects().size(), 1);
    // Column -9 lies outside the indexed range. Without a range check, its index would fall on a
    // cell of another row.
    item->setBoundingRects(QVariantList { QVariant(QVariantList { -9, 0, -8, 0 }) });
    EXPECT_EQ(item->boundingRects(), (QVariantList { QVariantList { -8, 0, -8, 0 } }))
            << "a cell beyond one scene's size around the scene is not selected, never wrapped";
    EXPECT_TRUE(scene->toJson(QString(), QString(), false, false, false).indexOf("bounding") < 0) << "never saved";
}

// Floating tiles that move or are set down report the cells they leave and the cells they land
// on, as drawn tiles do: the auto-tile plug-in lays out the quarters there. Every such cell is
// reported alone, within the grid of the last paint. Lifting reports nothing: the lifted tiles
// are still drawn in place, so the auto-tiles round them stay as they are.
TEST_F(SceneCanvasTest, LiftedAndPlacedTilesReportTheirAreasForTheAutoTiles)
{
    item->drawTile(0, 0, kTileset, QRect(1, 0, 2, 1), 0, 0);
    paint();
    QList<QList<int>> reports;
    // Connected after the first drawing, so the list starts with the lift.
    QObject::connect(item.get(), &LayoutImageItem::tileAreaDrawn, [&](int tilesetId, int x, int y, int width, int height) {
        reports.append({ tilesetId, x, y, width, height });
    });
    stroke([&] { item->moveToHoverTileList(0, 0, 2, 0); });
    EXPECT_TRUE(reports.isEmpty()) << "the lift laid out the auto-tiles round tiles still shown in place";
    // The empty cell lifted along is reported where it is set down: what it lands on loses its tile.
    stroke([&] {
        item->moveHoverTileList(2, 1);
        item->restoreHoverTileList(0, 0, 7, 7);
    });
    // The move reports pairs of the cell left and the cell reached: (0, 0) and (2, 1), (1, 0) and
    // (3, 1), then the empty (2, 0) and (4, 1) with tileset -1. Setting down adds the three target
    // cells once more, nine reports in all.
    EXPECT_EQ(reports, (QList<QList<int>> { { kTileset, 0, 0, 1, 1 }, { kTileset, 2, 1, 1, 1 }, { kTileset, 1, 0, 1, 1 },
                                            { kTileset, 3, 1, 1, 1 }, { -1, 2, 0, 1, 1 }, { -1, 4, 1, 1, 1 },
                                            { kTileset, 2, 1, 1, 1 }, { kTileset, 3, 1, 1, 1 }, { -1, 4, 1, 1, 1 } }))
            << "moved cells, then the cells set down";
    reports.clear();
    stroke([&] {
        // This stroke is here to fill the clipboard with the two tiles; its reports are thrown
        // away. The move after the copy does not affect what is pasted.
        item->moveToHoverTileList(2, 1, 3, 1);
        item->copyHoverTileList();
        item->moveHoverTileList(0, -1);
        item->clearHoverTileList();
    });
    reports.clear();
    // y = 32 dots is row 2, so the tiles land in cells 0 and 1 there.
    stroke([&] { item->pasteHoverTileList(0, 32, 0); });
    EXPECT_EQ(reports, (QList<QList<int>> { { kTileset, 0, 2, 1, 1 }, { kTileset, 1, 2, 1, 1 } })) << "each pasted cell";
    reports.clear();
    stroke([&] { item->clearHoverTileList(); });
    EXPECT_EQ(reports, (QList<QList<int>> { { kTileset, 0, 2, 1, 1 }, { kTileset, 1, 2, 1, 1 } })) << "each cleared cell";
}

// The eraser, the empty rectangle and the empty bucket report what they cleared, so that the
// auto-tiles next to it lose the quarters that joined the removed tiles.
TEST_F(SceneCanvasTest, ErasedAreasAreReportedForTheAutoTilesAround)
{
    // Fills cells (0, 0) to (3, 1) with red before the connection, so the drawing itself is not in
    // the list.
    item->drawSelection(kTileset, 0, 0, 3, 1, one);
    QList<QList<int>> reports;
    QObject::connect(item.get(), &LayoutImageItem::tileAreaDrawn, [&](int tilesetId, int x, int y, int width, int height) {
        reports.append({ tilesetId, x, y, width, height });
    });
    stroke([&] { item->drawTile(1, 0, -1, QRect(0, 0, 1, 1), 1, 0); });
    stroke([&] { item->drawSelection(-1, 2, 0, 3, 1, QRect(0, 0, 1, 1)); });
    // Cell (1, 0) and columns 2 and 3 are already empty, so the bucket clears (0, 0), (0, 1) and
    // (1, 1). It reports the rectangle around them, 2 × 2 from (0, 0), which also takes in the
    // empty (1, 0).
    stroke([&] { item->floodFillTile(0, 1, -1, QRect(0, 0, 1, 1)); });
    EXPECT_EQ(reports, (QList<QList<int>> { { -1, 1, 0, 1, 1 }, { -1, 2, 0, 2, 2 }, { -1, 0, 0, 2, 2 } }));
}

// The floating tile operations on a missing scene or layer do nothing and say which is missing.
TEST_F(SceneCanvasTest, FloatingTileOperationsWarnOfAMissingSceneOrLayer)
{
    // The return values are part of the check: with nothing to work on, the callers get false, the
    // origin, an empty list or the info of an empty tile.
    const std::function<void(LayoutImageItem &)> operations[] = {
        [](LayoutImageItem &i) { i.moveToHoverTileList(0, 0, 1, 1); },
        [](LayoutImageItem &i) { EXPECT_FALSE(i.moveHoverTileList(1, 0)); },
        [](LayoutImageItem &i) { i.clearHoverTileList(); },
        [](LayoutImageItem &i) { i.restoreHoverTileList(0, 0, 1, 1); },
        [](LayoutImageItem &i) { EXPECT_EQ(i.copyHoverTileList(), (QVariantList { 0, 0 })); },
        [](LayoutImageItem &i) { EXPECT_TRUE(i.pasteHoverTileList(0, 0, 0).isEmpty()); },
        [](LayoutImageItem &i) { EXPECT_EQ(i.getHoverTileInfo(), (QVariantList { -1, 0, 0 })); },
    };
    // The scene is looked up before the layer, so a missing scene gives one warning and not a
    // second one for its layer. The fixture scene has two layers, so index 5 does not exist.
    const struct {
        int scene;
        int layer;
        const char *warning;
    } cases[] = { { 99, 0, "sceneData not found" }, { kScene, 5, "layerData not found" } };
    for (const auto &c : cases) {
        LayoutImageItem missing;
        missing.setSceneId(c.scene);
        missing.setLayerIndex(c.layer);
        for (const auto &operation : operations) {
            // A new capture for each operation, so that one warning too many cannot make up for
            // one that another operation failed to give.
            MessageCapture messages;
            operation(missing);
            EXPECT_EQ(messages.warnings().size(), 1) << c.warning;
            EXPECT_TRUE(messages.hasWarning(c.warning)) << messages.warningText().toStdString();
        }
    }
}
