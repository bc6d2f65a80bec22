/*
 * Turns a tileset item's state into scene-graph nodes in two stages. build() fixes the tile
 * counts, makes the tile images and grid lines and sizes the table of wall marks. update() then
 * compares generation numbers and redoes just the parts that changed. Both stages find their tiles
 * through cells(), which pairs the place where a tile is drawn with the image tile shown there.
 * The generation numbers start at -1 in the node and at 0 in the item, so the first update() fills
 * in walls, selection and emphasis.
 */
#include "TilesetImageNode.h"

#include "ProjectData/TileData.h"
#include "ProjectData/TilesetData.h"
#include "QuickItem.h"
#include "TilesetImageItem.h"

#include <QSGRectangleNode>
#include <QSGTexture>

namespace {

const QColor kGridColor(65, 105, 225, 128);
const QColor kWallColor(255, 0, 0, 255);
const QColor kSelectionColor(255, 0, 0, 255);
// The selection outline in screen pixels, whatever the zoom.
const double kSelectionWidth = 3.0;

// Hidden lines get thickness 0 instead of being removed, so showing them again is a matter of
// resizing. At a scaling of 4 a visible line is 0.25 units thick. The test for scaling > 0 also
// prevents a division by zero.
double lineThickness(bool visible, double scaling)
{
    return visible && scaling > 0 ? 1.0 / scaling : 0.0;
}

// Wall 0 lies near the top, 1 left, 2 right and 3 at the bottom, each an eighth of the tile inside
// the edge. For a 32 × 32 tile at x 64, wall 2 starts at 64 + 28 = 92. The product comes before
// the division to lose less in integers: a width of 20 gives 140 / 8 = 17, while 20 / 8 * 7 would
// give 14.
QRectF wallRect(int wall, int x, int y, const QSize &tile, double t)
{
    const int w = tile.width(), h = tile.height();
    switch (wall) {
    case 0: return QRectF(x, y + h / 8, w, t);
    case 1: return QRectF(x + w / 8, y, t, h);
    case 2: return QRectF(x + (w * 7) / 8, y, t, h);
    default: return QRectF(x, y + (h * 7) / 8, w, t);
    }
}

} // namespace

// The member mTextures is destroyed after this body but before the base class, so leaving the
// children to the base destructor would free the textures first.
TilesetImageNode::~TilesetImageNode()
{
    // The tile images show the textures: they go first.
    QuickItem::removeAllChildNodes(this);
}

// Works from mHorz and mVert, the counts taken by the last build(), so the result keeps matching
// the size of mWalls even if the item's counts have moved on.
QList<QPair<QPoint, QPoint>> TilesetImageNode::cells(const TilesetImageItem &item) const
{
    QList<QPair<QPoint, QPoint>> list;
    const QList<QPoint> &front = item.mLayout.frontTiles;
    if (!front.isEmpty()) {
        // Without columns the modulo and division below would divide by zero.
        if (mHorz <= 0)
            return list;
        // Front tiles fill the cells row by row: with 3 columns, entry 4 goes to column 1, row 1.
        // Entries beyond the grid are dropped, and a short list leaves the last cells empty.
        for (int i = 0; i < front.size() && i < mHorz * mVert; i++)
            list.append({ QPoint(i % mHorz, i / mHorz), front[i] });
        return list;
    }
    for (int row = 0; row < mVert; row++) {
        for (int column = 0; column < mHorz; column++)
            list.append({ QPoint(column, row), QPoint(column, row) });
    }
    return list;
}

// Meant for a newly made node, before update(): it appends to the node lists and blanks mWalls
// without removing nodes from an earlier build.
void TilesetImageNode::build(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile)
{
    mBuiltGeneration = item.mRebuildGeneration;
    mImageGeneration = item.mImageGeneration;
    mHorz = qMax(0, item.mHorzTileCount);
    mVert = qMax(0, item.mVertTileCount);
    // Sized before the early return below, so updateWalls() finds a table that fits the counts
    // even when there is no image. 3 columns and 2 rows give 24 slots.
    mWalls.assign(size_t(mHorz) * size_t(mVert) * 4, nullptr);
    if (item.mImage.isNull() || tile.isEmpty())
        return;
    const TilesetData *tileset = item.tileset();
    for (const auto &cell : cells(item)) {
        const QPoint &shown = cell.second;
        // The tint belongs to the image tile shown, not to the cell it is drawn in. A tile without
        // a record is tinted opaque white.
        const TileData *data = tileset ? tileset->findTileData(shown.x(), shown.y()) : nullptr;
        const QColor color = data ? QColor(data->intField("r"), data->intField("g"), data->intField("b"), data->intField("a"))
                                  : QColor(255, 255, 255, 255);
        QSGTexture *texture = mTextures.texture(factory, 0, item.mImage, color);
        if (!texture)
            continue;
        // With 32-pixel tiles, image tile (0, 2) shown in cell (1, 1) is drawn at (32, 32) and cut
        // out at (0, 64).
        const QRectF rect(cell.first.x() * tile.width(), cell.first.y() * tile.height(), tile.width(), tile.height());
        const QRectF source(shown.x() * tile.width(), shown.y() * tile.height(), tile.width(), tile.height());
        QSGNode *node = factory.tintedImageNode(texture, rect, source, color);
        appendChildNode(node);
        mTileNodes.append(node);
    }
    // The lines are appended after the tile images because later children are painted over earlier
    // ones.
    const double t = lineThickness(item.mGridding, item.mScaling);
    const int width = tile.width() * mHorz, height = tile.height() * mVert;
    // There is one line at the top of each row and none along the far edge: 3 rows of 32 pixels
    // give lines at 0, 32 and 64.
    for (int y = 0; y < height; y += tile.height()) {
        QSGRectangleNode *line = factory.rectangleNode(QRectF(0, y, width, t), kGridColor);
        appendChildNode(line);
        mGridRows.append(line);
    }
    for (int x = 0; x < width; x += tile.width()) {
        QSGRectangleNode *line = factory.rectangleNode(QRectF(x, 0, t, height), kGridColor);
        appendChildNode(line);
        mGridColumns.append(line);
    }
    // The lines already have the current thickness, so the next update() can skip them.
    mGridGeneration = item.mGridGeneration;
}

void TilesetImageNode::update(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile)
{
    // Walls come before wall thickness: updateWalls() makes marks of the right thickness and
    // records that generation too, which spares the later check a second pass.
    if (mWallGeneration != item.mWallGeneration)
        updateWalls(item, factory, tile);
    if (mSelectionGeneration != item.mSelectionGeneration)
        updateSelection(item, factory, tile);
    if (mGridGeneration != item.mGridGeneration)
        updateGridThickness(item);
    if (mWallThicknessGeneration != item.mWallThicknessGeneration)
        updateWallThickness(item);
    if (mEmphasisGeneration != item.mEmphasisGeneration)
        updateEmphasis(item, factory, tile);
}

void TilesetImageNode::updateWalls(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile)
{
    mWallGeneration = item.mWallGeneration;
    mWallThicknessGeneration = item.mWallThicknessGeneration;
    // Taken by reference so that the slot itself is cleared and keeps no pointer to a removed
    // node. This comes before the tileset test, so marks also vanish when the tileset is gone.
    for (QSGRectangleNode *&slot : mWalls) {
        if (slot)
            QuickItem::removeNode(slot);
        slot = nullptr;
    }
    const TilesetData *tileset = item.tileset();
    if (!tileset)
        return;
    // Marks are made even while walls are hidden, with thickness 0, so updateWallThickness() alone
    // can reveal them.
    const double t = lineThickness(item.mWallVisible, item.mScaling);
    for (const auto &cell : cells(item)) {
        const QPoint &shown = cell.second;
        const TileData *data = tileset->findTileData(shown.x(), shown.y());
        const int walls = data && tileset->isInGrid(shown.x(), shown.y()) ? data->wallSetting() : 0;
        // The slot follows the cell, while the wall bits come from the tile shown. In a grid of 3
        // columns, cell (1, 1) starts at (1 × 3 + 1) × 4 = 16, and its right wall is slot 18.
        const size_t base = (size_t(cell.first.y()) * size_t(mHorz) + size_t(cell.first.x())) * 4;
        for (int wall = 0; wall < 4 && base + 3 < mWalls.size(); wall++) {
            // Bit n stands for wall n: a setting of 9 has bits 0 and 3 set and draws the top and
            // bottom walls.
            if (!(walls & (1 << wall)))
                continue;
            QSGRectangleNode *mark = factory.rectangleNode(
                    wallRect(wall, cell.first.x() * tile.width(), cell.first.y() * tile.height(), tile, t), kWallColor);
            appendChildNode(mark);
            mWalls[base + wall] = mark;
        }
    }
}

// Four bars along the inside of each selected rectangle.
void TilesetImageNode::updateSelection(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile)
{
    mSelectionGeneration = item.mSelectionGeneration;
    QuickItem::removeNodeList(mSelectionNodes);
    // At a scaling of 2 the bars are 1.5 units thick. A scaling of zero or less can't be divided
    // by, so the width is then used as it is.
    const double t = item.mScaling > 0 ? kSelectionWidth / item.mScaling : kSelectionWidth;
    for (const QRect &r : item.mSelection) {
        const QRectF area(r.x() * tile.width(), r.y() * tile.height(), r.width() * tile.width(), r.height() * tile.height());
        // QRectF::bottom() and right() are start plus size, without the minus one of QRect, so
        // subtracting t puts the bar exactly inside the edge. The bars overlap in the corners,
        // which doesn't show because the colour is opaque.
        const QRectF bars[4] = { QRectF(area.left(), area.top(), area.width(), t),
                                 QRectF(area.left(), area.bottom() - t, area.width(), t),
                                 QRectF(area.left(), area.top(), t, area.height()),
                                 QRectF(area.right() - t, area.top(), t, area.height()) };
        for (const QRectF &bar : bars) {
            QSGRectangleNode *node = factory.rectangleNode(bar, kSelectionColor);
            appendChildNode(node);
            mSelectionNodes.append(node);
        }
    }
}

void TilesetImageNode::updateGridThickness(const TilesetImageItem &item)
{
    mGridGeneration = item.mGridGeneration;
    const double t = lineThickness(item.mGridding, item.mScaling);
    for (QSGRectangleNode *line : qAsConst(mGridRows)) {
        QRectF r = line->rect();
        r.setHeight(t);
        line->setRect(r);
    }
    for (QSGRectangleNode *line : qAsConst(mGridColumns)) {
        QRectF r = line->rect();
        r.setWidth(t);
        line->setRect(r);
    }
}

void TilesetImageNode::updateWallThickness(const TilesetImageItem &item)
{
    mWallThicknessGeneration = item.mWallThicknessGeneration;
    const double t = lineThickness(item.mWallVisible, item.mScaling);
    for (size_t slot = 0; slot < mWalls.size(); slot++) {
        if (QSGRectangleNode *mark = mWalls[slot]) {
            QRectF r = mark->rect();
            // Must agree with wallRect(): walls 0 and 3 are horizontal, so their thickness is the
            // height; for 1 and 2 it is the width.
            if (slot % 4 == 0 || slot % 4 == 3)
                r.setHeight(t);
            else
                r.setWidth(t);
            mark->setRect(r);
        }
    }
}

void TilesetImageNode::updateEmphasis(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile)
{
    mEmphasisGeneration = item.mEmphasisGeneration;
    const QRect &r = item.mEmphasisRect;
    if (r.isEmpty()) {
        if (mEmphasis)
            QuickItem::removeNode(mEmphasis);
        // Cleared so that the next emphasis makes a new node instead of using the removed one.
        mEmphasis = nullptr;
        return;
    }
    // The node is kept from one blink step to the next; just its colour and rectangle are set
    // again.
    if (!mEmphasis) {
        mEmphasis = factory.createRectangleNode();
        appendChildNode(mEmphasis);
    }
    mEmphasis->setColor(QColor(255, 255, 0, TilesetImageItem::emphasisAlpha(item.mEmphasisPhase)));
    mEmphasis->setRect(QRectF(r.x() * tile.width(), r.y() * tile.height(), r.width() * tile.width(), r.height() * tile.height()));
}
