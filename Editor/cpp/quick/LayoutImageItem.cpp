/*
 * Shows the tiles of one layer of a scene and carries out the edits made to them, with floating
 * tiles lifted out of the grid and the scene's bounding selection handled alongside. Changes on
 * the user interface thread set flags and dirty cells and call requestPaint; updatePaintNode later
 * hands them to a LayoutImageNode and clears them. The timer then reports a painted change through
 * paintNodeUpdated and steps the blinking of the emphasis. Tile tools go through edit, which lends
 * them a LayerTileEditor, and the drawn area comes back as tileAreaDrawn. Dirty cells are numbered
 * by the grid of the last paint, so a new scene, layer or tile size needs a full rebuild.
 */
#include "LayoutImageItem.h"

#include "LayerTileEditor.h"
#include "LayoutImageNode.h"
#include "ProjectData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/LayerData.h"
#include "ProjectData/SceneData.h"
#include "ProjectData/TileGrid.h"
#include "ProjectData/TilesetData.h"

#include <QDebug>
#include <QSet>

#include <algorithm>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

const char *const kSource = "cpp/quick/LayoutImageItem";
const int kTimerInterval = 10;
// At one step per timer tick of 10 ms, a whole blink takes about one second.
const int kBlinkSteps = 100;

// Without a project the size is the invalid QSize(), for which isEmpty() is true; pasting and
// painting test that before they use the tile size.
QSize projectTileSize()
{
    ProjectData *project = ProjectData::instance();
    return project ? QSize(project->getTileWidth(), project->getTileHeight()) : QSize();
}

} // namespace

LayoutImageItem::LayoutImageItem(QQuickItem *parent)
    : ScaledQuickItem(parent)
{
    if (ProjectData *project = ProjectData::instance()) {
        connect(project, &ProjectData::tileWidthChanged, this, &LayoutImageItem::rebuild);
        connect(project, &ProjectData::tileHeightChanged, this, &LayoutImageItem::rebuild);
        connect(project, &ProjectData::flipScreenWidthChanged, this, &LayoutImageItem::rebuild);
        connect(project, &ProjectData::flipScreenHeightChanged, this, &LayoutImageItem::rebuild);
    }
    mTimer.setInterval(kTimerInterval);
    connect(&mTimer, &QTimer::timeout, this, &LayoutImageItem::onTimerTimeout);
    // The timer may have stopped while the item was hidden, so becoming visible has to be able to
    // start it again.
    connect(this, &QQuickItem::visibleChanged, this, &LayoutImageItem::onVisibleChanged);
}

LayoutImageItem::~LayoutImageItem()
{
    qDebug() << kSource << "LayoutImageItem::~LayoutImageItem" << __LINE__;
    mTimer.stop();
    disconnect(mSceneConnection);
}

// --- properties

void LayoutImageItem::scalingUpdated()
{
    // The implicit size contains the zoom factor and must follow it. No cell is marked dirty here.
    updateImplicitSize();
    requestPaint();
}

void LayoutImageItem::setSceneId(int id)
{
    if (id == mSceneId)
        return;
    // The signal goes out before refresh, so its handlers run while the connection, auto-tile
    // layouts and implicit size are still those of the previous scene.
    mSceneId = id;
    emit sceneIdChanged();
    refresh();
}

void LayoutImageItem::setLayerIndex(int index)
{
    if (index == mLayerIndex)
        return;
    mLayerIndex = index;
    emit layerIndexChanged();
    refresh();
}

void LayoutImageItem::setWallVisible(bool visible)
{
    if (visible == mWallVisible)
        return;
    // Only a repaint is requested: no cell is marked, and mTilesChanged stays as it is, so this
    // alone leads to no paintNodeUpdated.
    mWallVisible = visible;
    emit wallVisibleChanged();
    requestPaint();
}

void LayoutImageItem::setEmphasisTilesetId(int id)
{
    if (id == mEmphasisTilesetId)
        return;
    mEmphasisTilesetId = id;
    emit emphasisTilesetIdChanged();
    mEmphasisDirty = true;
    // Starting again at step 0, where the alpha is 0, makes the new emphasis fade in instead of
    // appearing in the middle of a blink.
    mBlinkCounter = 0;
    requestPaint();
}

void LayoutImageItem::setEmphasisRect(const QRect &rect)
{
    if (rect == mEmphasisRect)
        return;
    mEmphasisRect = rect;
    emit emphasisRectChanged();
    mEmphasisDirty = true;
    mBlinkCounter = 0;
    requestPaint();
}

int LayoutImageItem::horzTileCount() const
{
    const LayerData *data = layer();
    return data ? data->horzLayoutTileCount() : 0;
}

int LayoutImageItem::vertTileCount() const
{
    const LayerData *data = layer();
    return data ? data->vertLayoutTileCount() : 0;
}

// Rises evenly from 0 to 255 in the first half of the blink and falls back in the second. With 100
// steps, 25 gives 25 * 255 / 50 = 127, 50 gives 255, 75 gives 127 again and 99 gives 5, so the
// wrap to 0 shows no jump.
int LayoutImageItem::blinkAlpha(int counter)
{
    const int half = kBlinkSteps / 2;
    return counter <= half ? counter * 255 / half : (kBlinkSteps - counter) * 255 / half;
}

// --- lookups

SceneData *LayoutImageItem::scene() const
{
    ProjectData *project = ProjectData::instance();
    return project && mSceneId >= 0 ? project->collection<SceneData>().getData(mSceneId) : nullptr;
}

// Null when the scene is not found or the index lies outside its layer list, negative indexes
// included. Callers must test the result, since an item can exist before its scene and layer are
// set.
LayerData *LayoutImageItem::layer() const
{
    const SceneData *data = scene();
    return data && mLayerIndex >= 0 && mLayerIndex < data->layerList.size() ? data->layerList[mLayerIndex] : nullptr;
}

// Looks up the layer for the floating tile methods and logs which of the two lookups failed. The
// method name and line come from the caller, so the warning points there and not here.
LayerData *LayoutImageItem::floatingLayer(const char *method, int line) const
{
    if (!scene()) {
        qWarning() << kSource << method << line << "sceneData not found" << mSceneId;
        return nullptr;
    }
    LayerData *data = layer();
    if (!data)
        qWarning() << kSource << method << line << "layerData not found" << mLayerIndex;
    return data;
}

void LayoutImageItem::updateImplicitSize()
{
    ProjectData *project = ProjectData::instance();
    // Without a scene the last implicit size stays in place. Otherwise it is the scene's size in
    // dots times the zoom: two screens of 256 dots at a zoom of 1.5 make 768.
    const SceneData *data = scene();
    if (!project || !data)
        return;
    setImplicitSize(project->getScreenWidth() * data->horzScreenCount() * scaling(),
                    project->getScreenHeight() * data->vertScreenCount() * scaling());
}

// Asked on the user interface thread, where the script engine lives; drawing reads the answers.
void LayoutImageItem::getAutotileSetting()
{
    // Emptied before the project is tested, so no layout of an earlier query survives when there
    // is no project.
    mAutoTileLayouts.clear();
    ProjectData *project = ProjectData::instance();
    if (!project)
        return;
    // Every plug-in tileset keeps what its plug-in answered, an empty layout when it gave none.
    for (const TilesetData *tileset : qAsConst(project->collection<TilesetData>().items)) {
        // Tilesets without a plug-in get no entry, which makes frontTile and paletteCell return
        // their cells unchanged.
        if (tileset->pluginId() < 0)
            continue;
        mAutoTileLayouts.insert(tileset->getId(), AutoTileLayout::query(tileset->pluginId(), tileset->getId(),
                                                                        tileset->pluginParam(),
                                                                        kSource, "LayoutImageItem::getAutotileSetting"));
    }
}

// Turns a cell picked in the palette into the tile its auto-tile layout lists for it. The cells
// are counted row by row: with 4 columns, cell (1, 2) is entry 1 + 2 * 4 = 9. A tileset without a
// layout, or an index outside the list, gives the palette cell back.
QPoint LayoutImageItem::frontTile(int tilesetId, const QPoint &paletteCell) const
{
    const auto found = mAutoTileLayouts.constFind(tilesetId);
    if (found == mAutoTileLayouts.constEnd())
        return paletteCell;
    const int index = paletteCell.x() + paletteCell.y() * found->horzCount;
    return index >= 0 && index < found->frontTiles.size() ? found->frontTiles[index] : paletteCell;
}

// The way back from a stored tile to its palette cell: with 4 columns, cell 9 becomes (9 % 4, 9 /
// 4) = (1, 2). The test of horzCount also keeps the division from meeting zero, and a tile the
// layout does not know is returned as it is.
QPoint LayoutImageItem::paletteCell(int tilesetId, const QPoint &tile) const
{
    const auto found = mAutoTileLayouts.constFind(tilesetId);
    if (found == mAutoTileLayouts.constEnd() || found->horzCount < 1)
        return tile;
    const int cell = found->cellOfBackTile(tile);
    return cell < 0 ? tile : QPoint(cell % found->horzCount, cell / found->horzCount);
}

// --- repaint requests

void LayoutImageItem::markAllDirty()
{
    // Makes the next paint replace the whole node tree. mTilesChanged is set too, so that paint is
    // reported through paintNodeUpdated.
    mFullRebuild = true;
    mTilesChanged = true;
    mEmphasisDirty = true;
    requestPaint();
}

void LayoutImageItem::rebuild()
{
    updateImplicitSize();
    markAllDirty();
    emit gridChanged();
}

void LayoutImageItem::refresh()
{
    // The old connection goes first, so that a scene no longer shown cannot cause rebuilds and
    // showing the same scene again does not connect twice.
    disconnect(mSceneConnection);
    if (SceneData *data = scene())
        mSceneConnection = connect(data, &SceneData::tilesetIdListChanged, this, &LayoutImageItem::rebuild);
    // Must come before rebuild: the paint that follows reads these layouts and cannot query the
    // plug-ins itself.
    getAutotileSetting();
    rebuild();
}

void LayoutImageItem::updateTile(int tileX, int tileY)
{
    // The column is tested by itself because a too large one would hit the next row: with 20
    // columns, (20, 0) would give index 20, which is cell (0, 1). A cell outside the last painted
    // grid marks nothing, but the change is still painted and reported.
    if (tileX >= 0 && tileX < mDirtyColumns && tileY >= 0) {
        const size_t index = size_t(tileX) + size_t(tileY) * size_t(mDirtyColumns);
        if (index < mDirtyCells.size())
            mDirtyCells[index] = true;
    }
    mTilesChanged = true;
    mEmphasisDirty = true;
    requestPaint();
}

// The timer runs only while a repaint is to be reported or the emphasis blinks: an idle
// canvas wakes nothing.
void LayoutImageItem::requestPaint()
{
    // update only schedules a frame; the timer is needed beside it to report that frame once it
    // has been painted.
    update();
    if (!mTimer.isActive())
        mTimer.start();
}

void LayoutImageItem::onTimerTimeout()
{
    // The flag is set during painting and taken here, so the signal is sent from the timer on the
    // user interface thread. Taking and clearing it in one step turns several paints between two
    // ticks into one report.
    if (mPaintNodeUpdatePending.exchange(false))
        emit paintNodeUpdated();
    mBlinkCounter = (mBlinkCounter + 1) % kBlinkSteps;
    // A blinking emphasis needs a frame at each tick and keeps the timer running. Otherwise the
    // timer waits while a visible item still has a change to paint, because the report follows on
    // a tick after that paint. A hidden item may never be painted, so it does not wait.
    if (!mEmphasisRect.isEmpty() && mEmphasisTilesetId >= 0)
        update();
    else if (!mTilesChanged || !isVisible())
        mTimer.stop();
}

void LayoutImageItem::onVisibleChanged()
{
    // Takes up what was left when the timer stopped on a hidden item: a change still to be painted
    // or a paint still to be reported.
    if (isVisible() && (mTilesChanged || mPaintNodeUpdatePending) && !mTimer.isActive())
        mTimer.start();
}

// --- tile edits

bool LayoutImageItem::edit(const std::function<void(LayerTileEditor &)> &operation)
{
    // Runs one operation on an editor that lives just for this call, so the operation must not
    // keep a reference to it. Without a layer the operation is not run and the result is false.
    LayerData *data = layer();
    if (!data)
        return false;
    // The editor gets frontTile as a function, so it can turn palette cells into layer tiles
    // without knowing the auto-tile layouts.
    LayerTileEditor editor(mSceneId, *data, [this](int tilesetId, const QPoint &cell) { return frontTile(tilesetId, cell); });
    operation(editor);
    requestPaint();
    return true;
}

// Erased cells (tileset -1) are reported too: the auto-tiles around them lose a neighbour.
void LayoutImageItem::areaDrawn(int tilesetId, const QRect &area)
{
    if (!area.isEmpty())
        emit tileAreaDrawn(tilesetId, area.x(), area.y(), area.width(), area.height());
}

void LayoutImageItem::drawTile(int tileX, int tileY, int tilesetId, const QRect &selection, int baseTileX, int baseTileY)
{
    edit([&](LayerTileEditor &editor) {
        // The editor returns the area it drew; an empty one is not reported by areaDrawn.
        areaDrawn(tilesetId, editor.drawTile(QPoint(tileX, tileY), tilesetId, selection, QPoint(baseTileX, baseTileY)));
    });
}

void LayoutImageItem::drawSelection(int tilesetId, int startTileX, int startTileY, int endTileX, int endTileY,
                                    const QRect &selection)
{
    edit([&](LayerTileEditor &editor) {
        areaDrawn(tilesetId, editor.drawSelection(tilesetId, QPoint(startTileX, startTileY), QPoint(endTileX, endTileY),
                                                  selection));
    });
}

void LayoutImageItem::floodFillTile(int tileX, int tileY, int tilesetId, const QRect &selection)
{
    edit([&](LayerTileEditor &editor) {
        areaDrawn(tilesetId, editor.floodFill(QPoint(tileX, tileY), tilesetId, selection));
    });
}

void LayoutImageItem::deleteTile(int tileX, int tileY)
{
    edit([&](LayerTileEditor &editor) { editor.deleteTile(QPoint(tileX, tileY)); });
}

void LayoutImageItem::clearArea(int x0, int y0, int x1, int y1)
{
    edit([&](LayerTileEditor &editor) { editor.clearArea(QPoint(x0, y0), QPoint(x1, y1)); });
}

QVariantList LayoutImageItem::getTileInfo(int tileX, int tileY) const
{
    const LayerData *data = layer();
    // The grid test comes before tileData, so a position outside the layer gives the same answer
    // as an empty cell: tileset -1. Floating tiles are not looked at.
    const LayerData::TileData *cell = data && data->isInGrid(tileX, tileY) ? data->tileData(tileX, tileY) : nullptr;
    if (!cell || cell->tilesetId < 0)
        return { -1, 0, 0 };
    // The layer stores the tile that is drawn, while the caller gets the palette cell, so that a
    // picked auto-tile can be selected in the palette again.
    const QPoint palette = paletteCell(cell->tilesetId, QPoint(cell->tileX, cell->tileY));
    return { cell->tilesetId, palette.x(), palette.y() };
}

void LayoutImageItem::onHoverPositionChanged(int mouseX, int mouseY, int mouseX2, int mouseY2, int tilesetId,
                                             const QRect &selection)
{
    // The positions are divided by the tile size alone, so they must be in unzoomed scene dots,
    // unlike those of tileAt. Taking the smaller and larger value on each axis lets a drag run in
    // any direction.
    const QSize tile = projectTileSize();
    const QRect cells(QPoint(TileGrid::cellOf(qMin(mouseX, mouseX2), tile.width()),
                             TileGrid::cellOf(qMin(mouseY, mouseY2), tile.height())),
                      QPoint(TileGrid::cellOf(qMax(mouseX, mouseX2), tile.width()),
                             TileGrid::cellOf(qMax(mouseY, mouseY2), tile.height())));
    // Pointer moves inside the same cells end here, so a repaint is requested when the covered
    // cells, tileset or selection change and not for each pixel.
    if (cells == mHoverCells && tilesetId == mHoverTilesetId && selection == mHoverSelection)
        return;
    mHoverCells = cells;
    mHoverTilesetId = tilesetId;
    mHoverSelection = selection;
    mHoverDirty = true;
    requestPaint();
}

QVariantList LayoutImageItem::tileAt(double x, double y) const
{
    const QSize tile = projectTileSize();
    return { TileGrid::cellOf(x / scaling(), tile.width()), TileGrid::cellOf(y / scaling(), tile.height()) };
}

QVariantList LayoutImageItem::lineTiles(int x0, int y0, int x1, int y1) const
{
    QVariantList cells;
    // The inner list is wrapped in a QVariant because appending a QVariantList directly would add
    // its two numbers one after the other instead of one pair.
    for (const QPoint &cell : TileGrid::lineCells(QPoint(x0, y0), QPoint(x1, y1)))
        cells.append(QVariant(QVariantList { cell.x(), cell.y() }));
    return cells;
}

// --- floating tiles

int LayoutImageItem::floatingIndex(const QPoint &cell) const
{
    // One number per cell, which also covers cells around the scene where tiles may float. A
    // negative result means that the cell cannot hold a floating tile, or that there is no layer.
    const LayerData *data = layer();
    return data ? data->hoverTileIndex(cell.x(), cell.y()) : -1;
}

// The reverse of floatingIndex. Without a layer the cell is (0, 0), which looks like a real cell,
// so callers check the layer first.
QPoint LayoutImageItem::floatingCell(int index) const
{
    QPoint cell;
    if (const LayerData *data = layer())
        data->hoverTileCell(index, &cell.rx(), &cell.ry());
    return cell;
}

const LayerData::TileData *LayoutImageItem::shownTile(const LayerData &layer, int x, int y) const
{
    // A floating tile hides the grid tile below it. The returned pointer leads into the layer's
    // own data and should be used before the layer is changed.
    const auto floating = layer.hoverTiles().constFind(layer.hoverTileIndex(x, y));
    if (floating != layer.hoverTiles().constEnd())
        return &floating.value();
    return layer.tileData(x, y);
}

void LayoutImageItem::markCell(const QPoint &cell)
{
    if (cell.x() < 0 || cell.x() >= mDirtyColumns || cell.y() < 0)
        return;
    const size_t index = size_t(cell.x()) + size_t(cell.y()) * size_t(mDirtyColumns);
    if (index < mDirtyCells.size())
        mDirtyCells[index] = true;
    mTilesChanged = true;
}

// A cell of the grid of the last paint is drawn again and the auto-tiles around it are laid
// out anew.
void LayoutImageItem::refreshCell(const QPoint &cell, int tilesetId)
{
    // Floating tiles may lie outside the scene, and such cells have no place in the dirty list:
    // they are neither marked nor reported. Before the first paint the list is empty, so nothing
    // passes, but that paint draws the whole grid anyway.
    if (cell.x() < 0 || cell.x() >= mDirtyColumns || cell.y() < 0
        || size_t(cell.x()) + size_t(cell.y()) * size_t(mDirtyColumns) >= mDirtyCells.size())
        return;
    markCell(cell);
    areaDrawn(tilesetId, QRect(cell, QSize(1, 1)));
}

void LayoutImageItem::moveToHoverTileList(int x0, int y0, int x1, int y1)
{
    LayerData *data = floatingLayer("LayoutImageItem::moveToHoverTileList", __LINE__);
    if (!data)
        return;
    // Clipped to the scene, as the loop reads the grid. If nothing is left, the empty rectangle
    // has its bottom above its top and the loops do not run.
    const QRect area = TileGrid::cellRect(QPoint(x0, y0), QPoint(x1, y1))
            & QRect(0, 0, data->horzLayoutTileCount(), data->vertLayoutTileCount());
    // The lifted tiles are drawn where they were, so the auto-tiles around them keep their
    // quarters: those are laid out when the tiles move, are set down or are deleted.
    for (int y = area.top(); y <= area.bottom(); y++) {
        for (int x = area.left(); x <= area.right(); x++) {
            const int index = floatingIndex(QPoint(x, y));
            // Cells already floating stay as they are.
            if (index < 0 || data->hoverTiles().contains(index))
                continue;
            // The tile has to be copied to the floating tiles before its grid cell is emptied, or
            // it would be lost.
            data->insertHoverTile(index, *data->tileData(x, y));
            data->setTileData(mSceneId, data->id, x, y, LayerTileEditor::kNoTileset, 0, 0);
            markCell(QPoint(x, y));
        }
    }
    requestPaint();
}

bool LayoutImageItem::moveHoverTileList(int dx, int dy)
{
    LayerData *data = floatingLayer("LayoutImageItem::moveHoverTileList", __LINE__);
    if (!data)
        return false;
    // A copy, because the layer's own list is emptied below while these tiles are still needed.
    const QMap<int, LayerData::TileData> moving = data->hoverTiles();
    // A move that would carry a tile beyond one scene's size around the scene is refused whole.
    for (int index : moving.keys()) {
        if (floatingIndex(floatingCell(index) + QPoint(dx, dy)) < 0)
            return false;
    }
    // Emptying the list before the tiles are put back keeps neighbours from overwriting each
    // other. With tiles at (3, 0) and (4, 0) moved by one column, moving them singly would replace
    // the second with the first before its own turn came.
    data->clearHoverTile();
    for (auto it = moving.cbegin(); it != moving.cend(); ++it) {
        const QPoint from = floatingCell(it.key()), to = from + QPoint(dx, dy);
        // Both places change their look: the old cell shows the grid tile again and the new one is
        // covered.
        refreshCell(from, it.value().tilesetId);
        refreshCell(to, it.value().tilesetId);
        data->insertHoverTile(floatingIndex(to), it.value());
    }
    requestPaint();
    return true;
}

void LayoutImageItem::clearHoverTileList()
{
    LayerData *data = floatingLayer("LayoutImageItem::clearHoverTileList", __LINE__);
    if (!data)
        return;
    // Floating tiles are dropped without being written back, so lifted tiles are deleted by this.
    // The cells are refreshed while the list still names them; the loop walks the live list, so
    // handlers of tileAreaDrawn must not change the floating tiles.
    for (auto it = data->hoverTiles().cbegin(); it != data->hoverTiles().cend(); ++it)
        refreshCell(floatingCell(it.key()), it.value().tilesetId);
    data->clearHoverTile();
    requestPaint();
}

void LayoutImageItem::restoreHoverTileList(int x0, int y0, int x1, int y1)
{
    LayerData *data = floatingLayer("LayoutImageItem::restoreHoverTileList", __LINE__);
    if (!data)
        return;
    const QRect area = TileGrid::cellRect(QPoint(x0, y0), QPoint(x1, y1))
            & QRect(0, 0, data->horzLayoutTileCount(), data->vertLayoutTileCount());
    // keys() returns a separate list, which allows tiles to be deleted from the layer inside the
    // loop. Tiles outside the area or the scene go on floating.
    for (int index : data->hoverTiles().keys()) {
        const QPoint cell = floatingCell(index);
        if (!area.contains(cell))
            continue;
        const LayerData::TileData tile = data->hoverTiles().value(index);
        qDebug() << kSource << "LayoutImageItem::restoreHoverTileList" << __LINE__ << cell.x() << cell.y() << tile.toJson();
        // The tile is in the grid and no longer floating before refreshCell emits tileAreaDrawn,
        // so handlers that lay out auto-tiles find the final state.
        data->setTileData(mSceneId, data->id, cell.x(), cell.y(), tile.tilesetId, tile.tileX, tile.tileY);
        data->deleteHoverTile(index);
        refreshCell(cell, tile.tilesetId);
    }
    requestPaint();
}

QByteArray LayoutImageItem::tileListText(const QList<QPair<QPoint, LayerData::TileData>> &tiles, QPoint *topLeft)
{
    // Positions are written relative to the top-left corner of the box around the tiles. Tiles at
    // (5, 7) and (6, 9) give width 2, height 3 and the places (0, 0) and (1, 2), while topLeft
    // receives (5, 7). An empty list gives a size of 0 by 0.
    QRect box;
    for (const auto &tile : tiles)
        box |= QRect(tile.first, QSize(1, 1));
    QStringList elements;
    for (const auto &tile : tiles) {
        const QPoint at = tile.first - box.topLeft();
        elements << QString("{\"x\": %1, \"y\": %2, \"tilesetId\": %3, \"tileX\": %4, \"tileY\": %5}")
                            .arg(at.x()).arg(at.y()).arg(tile.second.tilesetId).arg(tile.second.tileX).arg(tile.second.tileY);
    }
    if (topLeft)
        *topLeft = box.topLeft();
    return QString("{ \"width\": %1, \"height\": %2, \"tileList\": [ %3 ] }")
            .arg(box.width()).arg(box.height()).arg(elements.join(", ")).toUtf8();
}

bool LayoutImageItem::readTileList(const QByteArray &text, QList<QPair<QPoint, LayerData::TileData>> *tiles)
{
    // Text that is no JSON object with a tileList array returns false and leaves the caller's list
    // untouched. Within an accepted list, a missing tilesetId becomes -1 and other missing numbers
    // become 0; the written width and height are not read.
    const QJsonDocument document = QJsonDocument::fromJson(text);
    if (!document.isObject() || !document.object().value("tileList").isArray())
        return false;
    tiles->clear();
    for (const QJsonValue &element : document.object().value("tileList").toArray()) {
        const QJsonObject object = element.toObject();
        LayerData::TileData tile;
        tile.tilesetId = object.value("tilesetId").toInt(-1);
        tile.tileX = object.value("tileX").toInt();
        tile.tileY = object.value("tileY").toInt();
        tiles->append({ QPoint(object.value("x").toInt(), object.value("y").toInt()), tile });
    }
    return true;
}

QVariantList LayoutImageItem::copyHoverTileList()
{
    const LayerData *data = floatingLayer("LayoutImageItem::copyHoverTileList", __LINE__);
    ProjectData *project = ProjectData::instance();
    // With nothing floating, the earlier clipboard content is kept.
    if (!data || !project || data->hoverTiles().isEmpty())
        return { 0, 0 };
    QList<QPair<QPoint, LayerData::TileData>> tiles;
    for (auto it = data->hoverTiles().cbegin(); it != data->hoverTiles().cend(); ++it)
        tiles.append({ floatingCell(it.key()), it.value() });
    QPoint topLeft;
    project->setMimeData("Tile/ItemList", tileListText(tiles, &topLeft));
    return { topLeft.x(), topLeft.y() };
}

QVariantList LayoutImageItem::pasteHoverTileList(int pasteX, int pasteY, int pasteOffset)
{
    LayerData *data = floatingLayer("LayoutImageItem::pasteHoverTileList", __LINE__);
    ProjectData *project = ProjectData::instance();
    const QSize tile = projectTileSize();
    QList<QPair<QPoint, LayerData::TileData>> tiles;
    // An empty tile size is refused here because the divisions below need a width and height above
    // zero.
    if (!data || !project || tile.isEmpty() || !readTileList(project->getMimeData("Tile/ItemList"), &tiles))
        return {};
    // The offset becomes whole tiles by the tile width and shifts both axes alike. With tiles of
    // 16 by 16 dots, pasteX 40 and pasteOffset 32 give column 40 / 16 + 32 / 16 = 4.
    const int offset = pasteOffset / tile.width();
    const QPoint shift(pasteX / tile.width() + offset, pasteY / tile.height() + offset);
    // Done after the clipboard has been read, so unusable content leaves the present floating
    // tiles alone.
    clearHoverTileList();
    QVariantList cells;
    for (const auto &pasted : tiles) {
        const QPoint cell = pasted.first + shift;
        const int index = floatingIndex(cell);
        // Only cells within one scene's size of the scene can float.
        if (index < 0)
            continue;
        data->insertHoverTile(index, pasted.second);
        refreshCell(cell, pasted.second.tilesetId);
        // Each pasted cell is returned as a rectangle of one cell, corners included, the form
        // setBoundingRects takes.
        cells.append(QVariant(QVariantList { cell.x(), cell.y(), cell.x(), cell.y() }));
    }
    requestPaint();
    return cells;
}

QVariantList LayoutImageItem::getHoverTileInfo() const
{
    const LayerData *data = floatingLayer("LayoutImageItem::getHoverTileInfo", __LINE__);
    if (!data || data->hoverTiles().isEmpty())
        return { -1, 0, 0 };
    // The first tile is the one with the lowest index, not the one lifted first. Its tile position
    // is returned as stored, without the way back through paletteCell.
    const LayerData::TileData &first = data->hoverTiles().first();
    return { first.tilesetId, first.tileX, first.tileY };
}

void LayoutImageItem::clearHoverTileset()
{
    qDebug() << kSource << "LayoutImageItem::clearHoverTileset" << __LINE__;
    // Clears the hover through the usual path, so a second call finds the same values and requests
    // no repaint.
    onHoverPositionChanged(0, 0, 0, 0, -1, QRect(-1, -1, 0, 0));
}

bool LayoutImageItem::hasHoverTiles() const
{
    const LayerData *data = layer();
    return data && !data->hoverTiles().isEmpty();
}

void LayoutImageItem::setBoundingRects(const QVariantList &rects)
{
    // Logged as the clearing of the selection and the adding of each rectangle it is made of.
    qDebug() << kSource << "LayoutFrontItem::clearBoundingList" << __LINE__;
    for (const QVariant &rect : rects) {
        const QVariantList c = rect.toList();
        qDebug() << kSource << "LayoutFrontItem::addBounding" << __LINE__ << c.value(0).toInt() << c.value(1).toInt()
                 << c.value(2).toInt() << c.value(3).toInt();
    }
    SceneData *data = scene();
    if (!data || !layer())
        return;
    // The layer supplies the columns and rows by which the cells are numbered, so indexes have a
    // meaning only together with this grid.
    const LayerData *grid = layer();
    const QList<int> indexes = TileGrid::boundingIndexes(rects, grid->horzLayoutTileCount(), grid->vertLayoutTileCount());
    // As sets, the old and new selection are equal whatever the order or overlap of the
    // rectangles, and an unchanged selection is not stored again.
    const QSet<int> keys(indexes.begin(), indexes.end());
    if (keys == data->boundingSet())
        return;
    // A QSet has no fixed order; sorting makes the stored list the same for the same selection.
    QList<int> sorted = keys.values();
    std::sort(sorted.begin(), sorted.end());
    data->setBoundingList(sorted);
}

void LayoutImageItem::removeBoundingRect(int x0, int y0, int x1, int y1)
{
    qDebug() << kSource << "LayoutFrontItem::removeBounding" << __LINE__ << x0 << y0 << x1 << y1;
    SceneData *data = scene();
    const LayerData *grid = layer();
    if (!data || !grid)
        return;
    const QList<int> removed = TileGrid::boundingIndexes(QVariantList { QVariant(QVariantList { x0, y0, x1, y1 }) },
                                                         grid->horzLayoutTileCount(), grid->vertLayoutTileCount());
    // Works on a copy cell by cell, so a rectangle can also cut a piece out of a larger selected
    // one. If none of its cells was selected, nothing is stored.
    QSet<int> kept = data->boundingSet();
    for (int index : removed)
        kept.remove(index);
    if (kept == data->boundingSet())
        return;
    QList<int> sorted = kept.values();
    std::sort(sorted.begin(), sorted.end());
    data->setBoundingList(sorted);
}

QVariantList LayoutImageItem::boundingRects() const
{
    const SceneData *data = scene();
    const LayerData *grid = layer();
    return data && grid ? boundingRects(data->boundingSet(), grid->horzLayoutTileCount(), grid->vertLayoutTileCount())
                        : QVariantList();
}

// The indexes do not keep the rectangles they came from, so the result covers the same cells but
// may be divided differently from what was set.
QVariantList LayoutImageItem::boundingRects(const QSet<int> &indexes, int columns, int rows)
{
    QList<QPoint> cells;
    for (int index : indexes)
        cells.append(TileGrid::floatingCell(index, columns, rows));
    QVariantList rects;
    for (const QRect &r : cellRects(cells))
        rects.append(QVariant(QVariantList { r.left(), r.top(), r.right(), r.bottom() }));
    return rects;
}

QList<QRect> LayoutImageItem::cellRects(const QList<QPoint> &cells)
{
    // Cells (0, 0), (1, 0), (0, 1), (1, 1) and (3, 1) form the runs 0 to 1 in row 0, and 0 to 1
    // and 3 in row 1, which join to the rectangles (0, 0) to (1, 1) and (3, 1) to (3, 1). Sorting
    // by row and then column is what puts neighbours side by side. The cells must be distinct, as
    // a repeated one would start a run of its own.
    QList<QPoint> sorted = cells;
    std::sort(sorted.begin(), sorted.end(), [](const QPoint &a, const QPoint &b) {
        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
    });
    // Runs of neighbouring cells in each row.
    QList<QRect> runs;
    for (const QPoint &cell : sorted) {
        if (!runs.isEmpty() && runs.last().top() == cell.y() && runs.last().right() + 1 == cell.x())
            runs.last().setRight(cell.x());
        else
            runs.append(QRect(cell, cell));
    }
    // A run joins the rectangle ending just above it with the same columns.
    QList<QRect> rects;
    for (const QRect &run : qAsConst(runs)) {
        auto above = std::find_if(rects.begin(), rects.end(), [&run](const QRect &r) {
            return r.bottom() + 1 == run.top() && r.left() == run.left() && r.right() == run.right();
        });
        if (above != rects.end())
            above->setBottom(run.bottom());
        else
            rects.append(run);
    }
    return rects;
}

// --- drawing

QSGNode *LayoutImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // With a threaded scene graph this runs on the render thread while the user interface thread
    // waits, which is why it may read the layer and reset the flags without a lock.
    auto *root = static_cast<LayoutImageNode *>(oldNode);
    const LayerData *data = layer();
    const QSize tile = projectTileSize();
    const int columns = data ? data->horzLayoutTileCount() : 0, rows = data ? data->vertLayoutTileCount() : 0;
    bool all = false;
    // A grid of another size cannot reuse the nodes, and the dirty cells must match the new one,
    // so both are replaced together. Without a layer the grid is 0 by 0 and the node stays empty.
    if (!root || mFullRebuild || root->columns() != columns || root->rows() != rows) {
        // The old tree takes its textures with it.
        delete root;
        root = new LayoutImageNode(columns, rows);
        mDirtyCells.assign(size_t(columns) * size_t(rows), false);
        mDirtyColumns = columns;
        mFullRebuild = false;
        all = true;
    }
    if (data && !tile.isEmpty())
        root->update(*this, nodeFactory(), *data, tile, all);
    std::fill(mDirtyCells.begin(), mDirtyCells.end(), false);
    mEmphasisDirty = false;
    mHoverDirty = false;
    // Hands the change on to the timer, which emits paintNodeUpdated at its next tick instead of
    // from within the paint.
    if (mTilesChanged) {
        mTilesChanged = false;
        mPaintNodeUpdatePending = true;
    }
    return root;
}
