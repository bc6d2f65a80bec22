/*
 * Writes tiles into one layer by stamp, rectangle or bucket fill, and clears them again. The
 * drawing methods walk layer cells, ask tileOf() which tile of the repeating selection belongs
 * there, and pass it to write(), the one place that touches the layer's data. They differ in where
 * the pattern is anchored: on the stroke's base cell, or on the cell where the drag or fill
 * started. An empty selection writes nothing and returns an empty rectangle.
 */
#include "LayerTileEditor.h"

#include "ProjectData/LayerData.h"
#include "ProjectData/TileGrid.h"

#include <QVector>

#include <utility>

// The layer is held by reference, so it must outlive the editor.
LayerTileEditor::LayerTileEditor(int sceneId, LayerData &layer, PaletteMap paletteMap)
    : mSceneId(sceneId)
    , mLayer(layer)
    , mPaletteMap(std::move(paletteMap))
{
}

// Column and row count from the pattern's anchor and may be negative, as when a fill spreads left
// of its start. With a selection at x 2 that is 3 wide, column 4 wraps to 1 and gives palette
// column 3.
QPoint LayerTileEditor::tileOf(int tilesetId, const QRect &selection, int column, int row) const
{
    const QPoint palette(selection.x() + TileGrid::wrap(column, selection.width()),
                         selection.y() + TileGrid::wrap(row, selection.height()));
    return tilesetId >= 0 && mPaletteMap ? mPaletteMap(tilesetId, palette) : palette;
}

void LayerTileEditor::write(int x, int y, int tilesetId, const QPoint &tile)
{
    // Checking here lets the callers pass stamps and rectangles that hang over the layer's edge.
    if (mLayer.isInGrid(x, y))
        mLayer.setTileData(mSceneId, mLayer.id, x, y, tilesetId, tile.x(), tile.y());
}

QRect LayerTileEditor::drawTile(const QPoint &cell, int tilesetId, const QRect &selection, const QPoint &base)
{
    if (selection.isEmpty())
        return QRect();
    // Moves back to the start of the pattern repeat holding the cell: with base x 1, width 3 and
    // cell x 6, the distance 5 wraps to 2, so the stamp starts at 4.
    const int startX = cell.x() - TileGrid::wrap(cell.x() - base.x(), selection.width());
    const int startY = cell.y() - TileGrid::wrap(cell.y() - base.y(), selection.height());
    for (int j = 0; j < selection.width(); j++) {
        for (int k = 0; k < selection.height(); k++)
            write(startX + j, startY + k, tilesetId, tileOf(tilesetId, selection, j, k));
    }
    return QRect(startX, startY, selection.width(), selection.height());
}

QRect LayerTileEditor::drawSelection(int tilesetId, const QPoint &start, const QPoint &end, const QRect &selection)
{
    if (selection.isEmpty())
        return QRect();
    const QRect area = TileGrid::cellRect(start, end);
    // Anchored at the start cell: dragged left or up it takes the selection's last column or row.
    const int offsetX = end.x() < start.x() ? selection.width() - area.width() % selection.width() : 0;
    // With a selection 3 high and 5 rows dragged upwards, the offset is 3 - 2 = 1, so the rows
    // from the top take pattern rows 1, 2, 0, 1, 2 and the start cell at the bottom gets the last
    // one.
    const int offsetY = end.y() < start.y() ? selection.height() - area.height() % selection.height() : 0;
    for (int x = area.left(); x <= area.right(); x++) {
        for (int y = area.top(); y <= area.bottom(); y++)
            write(x, y, tilesetId, tileOf(tilesetId, selection, x + offsetX - area.left(), y + offsetY - area.top()));
    }
    return area;
}

QRect LayerTileEditor::floodFill(const QPoint &start, int tilesetId, const QRect &selection)
{
    const int columns = mLayer.horzLayoutTileCount(), rows = mLayer.vertLayoutTileCount();
    if (selection.isEmpty() || !mLayer.isInGrid(start.x(), start.y()))
        return QRect();
    // Relies on the grid check above, since the result of tileData() is dereferenced unchecked.
    const LayerData::TileData target = *mLayer.tileData(start.x(), start.y());
    const auto same = [&target](const LayerData::TileData &cell) {
        return cell.tilesetId == target.tilesetId && cell.tileX == target.tileX && cell.tileY == target.tileY;
    };
    // Written cells leave the mask, so the fill ends also when it writes what was there.
    QVector<char> mask(columns * rows);
    // The mask is complete before the first write, so cells that the fill itself makes equal to
    // the target cannot join the region.
    for (int y = 0; y < rows; y++) {
        for (int x = 0; x < columns; x++)
            mask[x + y * columns] = same(*mLayer.tileData(x, y)) ? 1 : 0;
    }
    const auto open = [&](int x, int y) { return mask[x + y * columns] != 0; };
    QRect filled(start, start);
    QVector<QPoint> stack { start };
    while (!stack.isEmpty()) {
        const QPoint p = stack.takeLast();
        // A cell can be stacked from the row above and the row below; by the second time it may
        // already be filled.
        if (!open(p.x(), p.y()))
            continue;
        int left = p.x(), right = p.x();
        while (left > 0 && open(left - 1, p.y()))
            left--;
        while (right < columns - 1 && open(right + 1, p.y()))
            right++;
        // Grows to the bounding rectangle of the region, which can also cover cells that were not
        // filled.
        filled |= QRect(QPoint(left, p.y()), QPoint(right, p.y()));
        for (int x = left; x <= right; x++) {
            write(x, p.y(), tilesetId, tileOf(tilesetId, selection, x - start.x(), p.y() - start.y()));
            mask[x + p.y() * columns] = 0;
        }
        for (int y : { p.y() - 1, p.y() + 1 }) {
            if (y < 0 || y >= rows)
                continue;
            // The rightmost cell of every open run of the neighbouring row.
            for (int x = left; x <= right; x++) {
                // One seed a run is enough, because the popped seed widens both ways, even past
                // this span. Testing x == right first also keeps open() from reading beyond the
                // row's end.
                if (open(x, y) && (x == right || !open(x + 1, y)))
                    stack.append(QPoint(x, y));
            }
        }
    }
    return filled;
}

void LayerTileEditor::clearArea(const QPoint &corner0, const QPoint &corner1)
{
    const QRect area = TileGrid::cellRect(corner0, corner1);
    for (int y = area.top(); y <= area.bottom(); y++) {
        for (int x = area.left(); x <= area.right(); x++)
            write(x, y, kNoTileset, QPoint(0, 0));
    }
}

void LayerTileEditor::deleteTile(const QPoint &cell)
{
    write(cell.x(), cell.y(), kNoTileset, QPoint(0, 0));
}
