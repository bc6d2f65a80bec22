/*
 * Keeps the scene-graph picture of one tile layer in step with its item, redoing only what the
 * item has flagged as changed. Four groups hang under the node: tile images, wall lines, emphasis
 * rectangles and the brush preview. Each paint enters through update, which lends the factory and
 * the item to the helpers for that call, goes over the cells, then refreshes emphasis and preview.
 * Each cell remembers its own tile and wall nodes, so one cell can be replaced without touching
 * its neighbours. The helpers must therefore not run outside update.
 */
#include "LayoutImageNode.h"

#include "LayoutImageItem.h"
#include "ProjectData.h"
#include "ProjectData/TreeItem.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TileData.h"
#include "ProjectData/TilesetData.h"
#include "QuickItem.h"
#include "QuickNodeFactory.h"

#include <QSGOpacityNode>
#include <QSGRectangleNode>
#include <QSGTransformNode>

namespace {

const QColor kWallColor(255, 0, 0, 255);
const QColor kEmphasisColor(255, 255, 0, 255);
const qreal kPreviewOpacity = 0.5;

// The wall lines run one eighth of a tile inside the tile's edges: top, left, right, bottom;
// `line` thick, in dots.
QRectF wallRect(int bit, const QRectF &cell, double line)
{
    // The offsets are whole dots, and the far edges multiply by 7 before dividing so that less is
    // lost to rounding. For a tile 20 dots high the top line lies at 20 / 8 = 2 and the bottom
    // line at 140 / 8 = 17.
    const double w = cell.width(), h = cell.height();
    switch (bit) {
    case 0: return QRectF(cell.x(), cell.y() + int(h) / 8, w, line);
    case 1: return QRectF(cell.x() + int(w) / 8, cell.y(), line, h);
    case 2: return QRectF(cell.x() + 7 * int(w) / 8, cell.y(), line, h);
    default: return QRectF(cell.x(), cell.y() + 7 * int(h) / 8, w, line);
    }
}

} // namespace

// Negative counts become 0, which leaves no cells at all. The order of the appended children is
// the drawing order: walls cover tiles, emphasis covers both and the preview lies on top.
LayoutImageNode::LayoutImageNode(int columns, int rows)
    : mColumns(qMax(0, columns))
    , mRows(qMax(0, rows))
    , mCells(size_t(mColumns) * size_t(mRows))
    , mTiles(new QSGTransformNode)
    , mWalls(new QSGOpacityNode)
    , mEmphasis(new QSGOpacityNode)
    , mPreview(new QSGOpacityNode)
{
    appendChildNode(mTiles);
    appendChildNode(mWalls);
    appendChildNode(mEmphasis);
    appendChildNode(mPreview);
    mPreview->setOpacity(kPreviewOpacity);
}

LayoutImageNode::~LayoutImageNode()
{
    // The image nodes show the textures: they go first.
    QuickItem::removeAllChildNodes(this);
}

// Looks a tileset up once per update and remembers the result, even an empty one when the project,
// record or image is missing. The result must not be kept past the update, which empties the map
// at its end.
const LayoutImageNode::Tileset &LayoutImageNode::tileset(int id)
{
    auto found = mTilesets.find(id);
    if (found != mTilesets.end())
        return *found;
    Tileset entry;
    if (ProjectData *project = ProjectData::instance()) {
        entry.record = project->collection<TilesetData>().getData(id);
        if (const ImageData *image = entry.record ? project->collection<ImageData>().getData(entry.record->imageId()) : nullptr)
            entry.image = image->image();
    }
    return *mTilesets.insert(id, entry);
}

// The node goes into the group that draws it; a caller that has to replace it singly must also
// keep the returned pointer.
QSGNode *LayoutImageNode::imageNode(QSGNode *group, QSGTexture *texture, const QRectF &target, const QRectF &source,
                                    const QColor &tint)
{
    QSGNode *node = mFactory->tintedImageNode(texture, target, source, tint);
    group->appendChildNode(node);
    return node;
}

void LayoutImageNode::clearCell(Cell &cell)
{
    QuickItem::removeNodeList(cell.tiles);
    QuickItem::removeNodeList(cell.walls);
}

void LayoutImageNode::update(const LayoutImageItem &item, const QuickNodeFactory &factory, const LayerData &layer,
                             const QSize &tile, bool all)
{
    mFactory = &factory;
    mItem = &item;
    // Starting from an empty map makes every paint read the tileset records and images afresh.
    mTilesets.clear();
    // The walls are one screen pixel thick at every zoom: a new zoom lays every cell out again.
    if (item.scaling() != mScaling) {
        mScaling = item.scaling();
        all = true;
    }
    // The layer's grid and this node's grid may differ in size, so only cells present in both are
    // visited.
    const int columns = qMin(mColumns, layer.horzLayoutTileCount()), rows = qMin(mRows, layer.vertLayoutTileCount());
    for (int y = 0; y < rows; y++) {
        for (int x = 0; x < columns; x++) {
            // The dirty marks are laid out by the item's own column count, not by mColumns: with
            // 10 dirty columns, cell (3, 2) is mark 23. A cell beyond the end of the marks counts
            // as unchanged.
            const size_t index = size_t(x) + size_t(y) * size_t(item.mDirtyColumns);
            if (all || (index < item.mDirtyCells.size() && item.mDirtyCells[index]))
                updateCell(x, y, layer, tile);
        }
    }
    // Wall lines are built even while hidden, so showing them again only changes the group's
    // opacity.
    mWalls->setOpacity(item.mWallVisible ? 1.0 : 0.0);
    if (all || item.mEmphasisDirty)
        updateEmphasis(item, layer, tile);
    // The blink sets one opacity for the whole group on every update; the rectangles stay as they
    // are until the emphasis itself changes.
    mEmphasis->setOpacity(LayoutImageItem::blinkAlpha(item.mBlinkCounter) / 255.0);
    if (all || item.mHoverDirty)
        updatePreview(item, tile);
    mTilesets.clear();
    mFactory = nullptr;
    mItem = nullptr;
}

// Replaces one cell's nodes with those of the tile it shows now, a floating tile taking precedence
// over the grid's. A cell without a tile loses both its image and its walls.
void LayoutImageNode::updateCell(int x, int y, const LayerData &layer, const QSize &size)
{
    Cell &cell = mCells[size_t(x) + size_t(y) * size_t(mColumns)];
    const LayerData::TileData *tile = mItem->shownTile(layer, x, y);
    if (!tile || tile->tilesetId < 0) {
        clearCell(cell);
        return;
    }
    const Tileset &source = tileset(tile->tilesetId);
    const TileData *settings = source.record ? source.record->findTileData(tile->tileX, tile->tileY) : nullptr;
    // A tile without settings is tinted opaque white, which leaves the image's colours as they
    // are.
    const QColor tint = settings ? QColor(settings->intField("r"), settings->intField("g"), settings->intField("b"),
                                          settings->intField("a"))
                                 : QColor(255, 255, 255, 255);
    QSGTexture *texture = mTextures.texture(*mFactory, tile->tilesetId, source.image, tint);
    // Without its image the cell keeps what it showed; a later paint tries again.
    if (!texture)
        return;
    QuickItem::removeNodeList(cell.tiles);
    const int w = size.width(), h = size.height();
    const QRectF target(x * w, y * h, w, h);
    if (!tile->hasSubtiles()) {
        cell.tiles.append(imageNode(mTiles, texture, target, QRectF(tile->tileX * w, tile->tileY * h, w, h), tint));
    } else {
        // Quarters top-left, top-right, bottom-left, bottom-right; subtiles count half tiles.
        for (int j = 0; j < 2; j++) {
            for (int i = 0; i < 2; i++) {
                // The subtile arrays are indexed column first. With 32-dot tiles, the top-right
                // quarter of cell (2, 1) is drawn at (80, 32), 16 dots square, and a subtile x of
                // 5 cuts from 5 * 32 / 2 = 80 in the image.
                const QRectF quarter(x * w + i * w / 2, y * h + j * h / 2, w / 2, h / 2);
                const QRectF piece(tile->subTileX[i][j] * w / 2, tile->subTileY[i][j] * h / 2, w / 2, h / 2);
                cell.tiles.append(imageNode(mTiles, texture, quarter, piece, tint));
            }
        }
    }
    updateWalls(cell, x, y, *tile, size);
}

// Each set bit of the wall setting gives one line, so a value of 9 (bits 0 and 3) draws top and
// bottom. A tile outside its tileset's grid has no walls.
void LayoutImageNode::updateWalls(Cell &cell, int x, int y, const LayerData::TileData &tile, const QSize &size)
{
    QuickItem::removeNodeList(cell.walls);
    const TilesetData *record = tileset(tile.tilesetId).record;
    const TileData *settings = record && record->isInGrid(tile.tileX, tile.tileY)
                                       ? record->findTileData(tile.tileX, tile.tileY)
                                       : nullptr;
    const int bits = settings ? settings->wallSetting() : 0;
    const QRectF area(x * size.width(), y * size.height(), size.width(), size.height());
    for (int bit = 0; bit < 4; bit++) {
        if (!(bits & (1 << bit)))
            continue;
        // The thickness undoes the zoom: at a scaling of 2 the line is 0.5 dots, one pixel on
        // screen. A scaling of 0 or less falls back to one dot.
        QSGRectangleNode *line = mFactory->rectangleNode(wallRect(bit, area, mScaling > 0 ? 1 / mScaling : 1), kWallColor);
        mWalls->appendChildNode(line);
        cell.walls.append(line);
    }
}

// Rebuilds the whole group, so an empty rectangle or a negative tileset id leaves nothing
// emphasised. It matches against the grid's stored tiles, not the floating ones.
void LayoutImageNode::updateEmphasis(const LayoutImageItem &item, const LayerData &layer, const QSize &tile)
{
    QuickItem::removeAllChildNodes(mEmphasis);
    const QRect &rect = item.mEmphasisRect;
    if (rect.isEmpty() || item.mEmphasisTilesetId < 0)
        return;
    for (int y = 0; y < qMin(mRows, layer.vertLayoutTileCount()); y++) {
        for (int x = 0; x < qMin(mColumns, layer.horzLayoutTileCount()); x++) {
            const LayerData::TileData *cell = layer.tileData(x, y);
            if (cell && cell->tilesetId == item.mEmphasisTilesetId && rect.contains(cell->tileX, cell->tileY))
                mEmphasis->appendChildNode(mFactory->rectangleNode(
                        QRectF(x * tile.width(), y * tile.height(), tile.width(), tile.height()), kEmphasisColor));
        }
    }
}

// The old preview is removed before any check, so a hidden brush or a missing texture leaves none
// behind.
void LayoutImageNode::updatePreview(const LayoutImageItem &item, const QSize &size)
{
    QuickItem::removeAllChildNodes(mPreview);
    const QRect &selection = item.mHoverSelection;
    if (item.mHoverTilesetId < 0 || selection.isEmpty() || item.mHoverCells.isEmpty())
        return;
    const Tileset &source = tileset(item.mHoverTilesetId);
    const QColor white(255, 255, 255, 255);
    QSGTexture *texture = mTextures.texture(*mFactory, item.mHoverTilesetId, source.image, white);
    if (!texture)
        return;
    const QRect &cells = item.mHoverCells;
    const int w = size.width(), h = size.height();
    for (int r = 0; r < cells.height(); r++) {
        for (int c = 0; c < cells.width(); c++) {
            // The selection repeats across the hovered cells, starting at their top-left: a
            // selection 2 wide at palette column 4 fills three cells with columns 4, 5, 4. The
            // item then turns each palette cell into the tile to draw.
            const QPoint shown = item.frontTile(item.mHoverTilesetId,
                                                QPoint(selection.x() + c % selection.width(), selection.y() + r % selection.height()));
            imageNode(mPreview, texture, QRectF((cells.x() + c) * w, (cells.y() + r) * h, w, h),
                      QRectF(shown.x() * w, shown.y() * h, w, h), white);
        }
    }
}
