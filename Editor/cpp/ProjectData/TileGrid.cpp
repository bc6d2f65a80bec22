/*
 * Integer arithmetic that turns dots, strokes and rectangles into cells, and cells into single
 * index numbers. The functions hold no state, so they can be called in any order. Both index
 * numberings share one formula in boundingIndex, which first tests the cell against boundingReach.
 * floatingIndex narrows the rows before delegating to it, floatingCell reverses the formula, and
 * boundingIndexes applies it to whole rectangles.
 */
#include "TileGrid.h"

#include <QSet>
#include <QtGlobal>

#include <cmath>
#include <cstdlib>
#include <limits>

int TileGrid::cellCount(int screens, int screenSize, int tileSize)
{
    if (screens < 1 || screenSize < 1 || tileSize < 1)
        return 0;
    // Widened before multiplying so that large counts cannot overflow; the cap below then makes
    // the narrowing to int fit.
    const qint64 dots = qint64(screens) * screenSize;
    return int(qMin<qint64>((dots + tileSize - 1) / tileSize, kMaxCellCount));
}

int TileGrid::maxScreenCount(int otherCells, int screenSize, int tileSize)
{
    if (screenSize < 1 || tileSize < 1)
        return kMaxScreenCount;
    // The stricter of the two limits wins: with 1024 other cells, 2097152 / 1024 = 2048 cells, so
    // 48-dot tiles and 640-dot screens give 98304 / 640 = 153 screens.
    const qint64 cells = qMin<qint64>(kMaxCellCount, kMaxGridCells / qMax(1, otherCells));
    // cellCount(n) = ceil(n × screenSize ÷ tileSize) stays within cells while n × screenSize ≤ cells × tileSize.
    return int(qBound<qint64>(1, cells * tileSize / screenSize, kMaxScreenCount));
}

int TileGrid::wholeTileSpan(int screenSize, int tileSize)
{
    if (screenSize < 1 || tileSize < 1)
        return 0;
    return screenSize / tileSize * tileSize;
}

int TileGrid::cellOf(double dot, int tileSize)
{
    // A plain cast would round towards zero and put dot -1 into cell 0 instead of cell -1.
    return tileSize > 0 ? int(std::floor(dot / tileSize)) : 0;
}

int TileGrid::wrap(int value, int count)
{
    if (count < 1)
        return 0;
    // The remainder takes the sign of value: -1 % 5 is -1, which becomes 4.
    const int rest = value % count;
    return rest < 0 ? rest + count : rest;
}

QRect TileGrid::cellRect(const QPoint &corner, const QPoint &other)
{
    // Not QRect::normalized(), which leaves corners one cell apart the wrong way round empty.
    return QRect(QPoint(qMin(corner.x(), other.x()), qMin(corner.y(), other.y())),
                 QPoint(qMax(corner.x(), other.x()), qMax(corner.y(), other.y())));
}

QList<QPoint> TileGrid::lineCells(const QPoint &from, const QPoint &to)
{
    QList<QPoint> cells { from };
    const int difX = to.x() - from.x(), difY = to.y() - from.y();
    const bool alongX = std::abs(difX) >= std::abs(difY);
    const int steps = alongX ? difX : difY;
    const int step = steps < 0 ? -1 : 1;
    // d and steps share a sign, so d / steps runs up to 1 in either direction; equal ends give
    // steps 0 and skip the loop, which also avoids dividing by it.
    for (int d = step; steps != 0 && d != steps + step; d += step) {
        const int across = int(std::floor(double(alongX ? difY : difX) * d / steps));
        const QPoint cell = alongX ? QPoint(from.x() + d, from.y() + across) : QPoint(from.x() + across, from.y() + d);
        if (cell != cells.last())
            cells.append(cell);
    }
    return cells;
}

int TileGrid::floatingIndex(const QPoint &cell, int columns, int rows)
{
    // Floating tiles reach one scene's size around the scene; the numbering is the selection's.
    if (!QRect(-columns, -rows, 3 * columns, 3 * rows).contains(cell))
        return -1;
    return boundingIndex(cell, columns, rows);
}

QPoint TileGrid::floatingCell(int index, int columns, int rows)
{
    if (columns < 1 || rows < 1)
        return QPoint();
    // With 10 × 5 cells, index 160 gives column 160 % 30 - 10 = 0 and row 160 / 30 - 5 = 0, the
    // scene's first cell.
    return QPoint(index % (3 * columns) - columns, index / (3 * columns) - rows);
}

QRect TileGrid::boundingReach(int columns, int rows)
{
    if (columns < 1 || rows < 1)
        return QRect();
    // The last row whose last cell's number still fits an int.
    const qint64 width = 3 * qint64(columns);
    // For 10 × 5 cells the width is 30 and the last row 71582782, whose last cell is number
    // 2147483639; one more row would overflow.
    const qint64 lastRow = (std::numeric_limits<int>::max() - (width - 1)) / width - rows;
    return QRect(QPoint(-columns, -rows), QPoint(2 * columns - 1, int(lastRow)));
}

int TileGrid::boundingIndex(const QPoint &cell, int columns, int rows)
{
    if (!boundingReach(columns, rows).contains(cell))
        return -1;
    return (cell.x() + columns) + (cell.y() + rows) * 3 * columns;
}

QList<int> TileGrid::boundingIndexes(const QVariantList &rects, int columns, int rows)
{
    QList<int> indexes;
    QSet<int> seen;
    for (const QVariant &value : rects) {
        const QVariantList corners = value.toList();
        if (corners.size() != 4)
            continue;
        // Clipping before the loops keeps an oversized rectangle from visiting cells that have no
        // index.
        const QRect area = cellRect(QPoint(corners[0].toInt(), corners[1].toInt()),
                                    QPoint(corners[2].toInt(), corners[3].toInt()))
                & boundingReach(columns, rows);
        for (int y = area.top(); y <= area.bottom(); y++) {
            for (int x = area.left(); x <= area.right(); x++) {
                const int index = boundingIndex(QPoint(x, y), columns, rows);
                // Overlapping rectangles repeat cells; the set finds repeats quickly while the
                // list keeps first-seen order.
                if (index >= 0 && !seen.contains(index)) {
                    seen.insert(index);
                    indexes.append(index);
                }
            }
        }
    }
    return indexes;
}
