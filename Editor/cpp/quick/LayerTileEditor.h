#ifndef LAYERTILEEDITOR_H
#define LAYERTILEEDITOR_H

#include <QPoint>
#include <QRect>

#include <functional>

class LayerData;

// The tile edits of one layer: the pen and eraser stamp, the rectangle, the bucket fill and
// clearing. Every cell is written through LayerData::setTileData, which records an undoable
// change while a transaction is open; cells outside the layer's grid are never written. A
// selection is a rectangle of palette cells stamped as a repeating pattern; the palette map
// turns a palette cell into the tileset cell stored (auto-tile palettes differ from the image).
class LayerTileEditor
{
public:
    using PaletteMap = std::function<QPoint(int tilesetId, const QPoint &paletteCell)>;

    LayerTileEditor(int sceneId, LayerData &layer, PaletteMap paletteMap);

    // Each returns the area it wrote (empty when none), for the auto-tile update around it.
    // One stamp of the selection on the pattern grid through the base cell, which the stroke
    // began at, so that the stamps of one stroke join seamlessly.
    QRect drawTile(const QPoint &cell, int tilesetId, const QRect &selection, const QPoint &base);
    // The rectangle between two cells filled with the pattern anchored at the start cell.
    QRect drawSelection(int tilesetId, const QPoint &start, const QPoint &end, const QRect &selection);
    // The 4-connected region of cells equal to the start cell, each written once (also when
    // the fill equals what is there), with the pattern anchored at the start cell.
    QRect floodFill(const QPoint &start, int tilesetId, const QRect &selection);
    // Empties the cells of the rectangle (corners inclusive, any order) that lie in the grid.
    void clearArea(const QPoint &corner0, const QPoint &corner1);
    void deleteTile(const QPoint &cell);

    // The empty tile the eraser writes: tileset -1, cell (0, 0).
    static constexpr int kNoTileset = -1;

private:
    QPoint tileOf(int tilesetId, const QRect &selection, int column, int row) const;
    void write(int x, int y, int tilesetId, const QPoint &tile);

    int mSceneId;
    LayerData &mLayer;
    PaletteMap mPaletteMap;
};

#endif // LAYERTILEEDITOR_H
