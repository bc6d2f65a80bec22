#ifndef TILEGRID_H
#define TILEGRID_H

#include <QList>
#include <QPoint>
#include <QRect>
#include <QVariantList>

// The one cell grid of a scene's layers, in whole tiles: how many cells cover the screens, which
// cell holds a dot (also left of or above the scene), and the cells of a stroke from one cell to
// another. The layers, the canvas items and the page all count with these.
class TileGrid
{
public:
    // Grids beyond this many cells a side come only from damaged data.
    static constexpr int kMaxCellCount = 8192;
    // A layer's grid holds at most this many cells (some 90 MB), so that no scene asks for
    // more memory than the editor has; the scene's screen counts are bounded to keep within it.
    static constexpr int kMaxGridCells = 2 * 1024 * 1024;
    static constexpr int kMaxScreenCount = 1024;

    // Cells covering screens × screenSize dots; a partial cell at the end counts whole
    // (640-dot screens, 48-dot tiles, two screens: 27). 0 for sizes below 1.
    static int cellCount(int screens, int screenSize, int tileSize);
    // The most screens one side of a scene may have while the other side has otherCells cells,
    // so that the side stays within kMaxCellCount cells and the grid within kMaxGridCells; at
    // least 1, at most kMaxScreenCount. (640-dot screens, 48-dot tiles, 10 cells: 614.)
    static int maxScreenCount(int otherCells, int screenSize, int tileSize);
    // The scene page's margin: one screen cut down to whole tiles (1000 dots, 32-dot tiles: 992).
    // 0 for sizes below 1.
    static int wholeTileSpan(int screenSize, int tileSize);
    // The cell that holds the dot: the floor of dot ÷ tileSize, also for negative dots.
    static int cellOf(double dot, int tileSize);
    // The non-negative remainder of value ÷ count (count ≥ 1).
    static int wrap(int value, int count);
    // The cells between two corner cells, both included, in either order.
    static QRect cellRect(const QPoint &corner, const QPoint &other);
    // Every cell of the straight stroke from one cell to the other, each once, both ends
    // included: (0, 0) → (5, −2) gives (0, 0), (1, −1), (2, −1), (3, −2), (4, −2), (5, −2).
    static QList<QPoint> lineCells(const QPoint &from, const QPoint &to);
    // A floating tile's index: the cell's place in a grid three scenes wide and tall whose middle
    // is the scene of columns × rows cells, so cells up to one scene off every side have one.
    // -1 for a cell beyond that, or an empty scene.
    static int floatingIndex(const QPoint &cell, int columns, int rows);
    static QPoint floatingCell(int index, int columns, int rows);
    // A cell of the bounding selection: numbered as a floating tile, but any row below the scene
    // has one as long as the number fits an int. -1 for a cell beyond that, or an empty scene.
    static int boundingIndex(const QPoint &cell, int columns, int rows);
    // The bounding indexes of the cells of rectangles [x0, y0, x1, y1] (corner cells, either
    // order), each once, rectangle by rectangle and row by row; cells without one are left out,
    // never wrapped.
    static QList<int> boundingIndexes(const QVariantList &rects, int columns, int rows);

private:
    // The cells that have a bounding index.
    static QRect boundingReach(int columns, int rows);
};

#endif // TILEGRID_H
