#ifndef LAYOUTIMAGENODE_H
#define LAYOUTIMAGENODE_H

#include "ProjectData/LayerData.h"
#include "TintedTextureCache.h"

#include <QHash>
#include <QImage>
#include <QList>
#include <QSGNode>
#include <QSize>

#include <vector>

class LayoutImageItem;
class QSGOpacityNode;
class QSGRectangleNode;
class QSGTexture;
class QSGTransformNode;
class QuickNodeFactory;
class TilesetData;

// The root of one layer's drawing, made and changed on the render thread only. Four groups keep
// the stacking whatever is rebuilt: tiles, walls (shown or hidden by opacity), the emphasis
// (blinking by opacity) and the brush preview (half transparent). Per cell it keeps the one or
// four image nodes of its tile and the rectangles of its walls. It owns the tinted textures, one
// per tileset and tint, and frees them after its children.
class LayoutImageNode : public QSGNode
{
public:
    LayoutImageNode(int columns, int rows);
    ~LayoutImageNode() override;

    // Brings the dirty cells (all when `all`), walls, emphasis and preview up to the item's state.
    void update(const LayoutImageItem &item, const QuickNodeFactory &factory, const LayerData &layer, const QSize &tile,
                bool all);

    int columns() const { return mColumns; }
    int rows() const { return mRows; }

private:
    struct Cell {
        QList<QSGNode *> tiles;
        QList<QSGRectangleNode *> walls;
    };
    struct Tileset {
        const TilesetData *record = nullptr;
        QImage image;
    };

    const Tileset &tileset(int id);
    void updateCell(int x, int y, const LayerData &layer, const QSize &tile);
    void updateWalls(Cell &cell, int x, int y, const LayerData::TileData &tile, const QSize &size);
    void clearCell(Cell &cell);
    void updateEmphasis(const LayoutImageItem &item, const LayerData &layer, const QSize &tile);
    void updatePreview(const LayoutImageItem &item, const QSize &tile);
    QSGNode *imageNode(QSGNode *group, QSGTexture *texture, const QRectF &target, const QRectF &source,
                       const QColor &tint);

    // Set for the length of one update.
    const QuickNodeFactory *mFactory = nullptr;
    const LayoutImageItem *mItem = nullptr;
    int mColumns;
    int mRows;
    // The zoom the walls were laid out for; none before the first update.
    double mScaling = 0;
    std::vector<Cell> mCells;
    // A transform node that never moves rather than a plain node: the software renderer places a
    // node added later under a plain node without the item's transform, at the window's corner.
    QSGTransformNode *mTiles;
    QSGOpacityNode *mWalls;
    QSGOpacityNode *mEmphasis;
    QSGOpacityNode *mPreview;
    TintedTextureCache mTextures;
    // The tilesets looked up during one update.
    QHash<int, Tileset> mTilesets;
};

#endif // LAYOUTIMAGENODE_H
