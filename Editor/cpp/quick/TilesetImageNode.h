#ifndef TILESETIMAGENODE_H
#define TILESETIMAGENODE_H

#include "TintedTextureCache.h"

#include <QList>
#include <QSGTransformNode>
#include <QSize>

#include <vector>

class QSGRectangleNode;
class QuickNodeFactory;
class TilesetImageItem;

// The root of a tileset image's drawing, made and changed on the render thread only: one image
// node per tile (its tint baked into a texture shared by every tile of that tint), grid lines,
// wall marks, selection outlines and the emphasis, all image and rectangle nodes so that every
// scene-graph backend draws them. It owns the tinted textures and frees them after its children.
// It is a transform node that never moves rather than a plain node: the software renderer places
// a node added later under a plain node without the item's transform, at the window's corner.
class TilesetImageNode : public QSGTransformNode
{
public:
    TilesetImageNode() = default;
    ~TilesetImageNode() override;

    // Tile images and grid for the item's current layout and image.
    void build(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile);
    // Brings walls, selection, thicknesses and emphasis up to the item's state.
    void update(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile);

    int builtGeneration() const { return mBuiltGeneration; }
    int imageGeneration() const { return mImageGeneration; }
    int textureCount() const { return mTextures.size(); }

private:
    void updateWalls(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile);
    void updateSelection(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile);
    void updateGridThickness(const TilesetImageItem &item);
    void updateWallThickness(const TilesetImageItem &item);
    void updateEmphasis(const TilesetImageItem &item, const QuickNodeFactory &factory, const QSize &tile);
    // The cells shown and the image tile each shows.
    QList<QPair<QPoint, QPoint>> cells(const TilesetImageItem &item) const;

    TintedTextureCache mTextures;
    int mHorz = 0;
    int mVert = 0;
    int mBuiltGeneration = -1;
    int mImageGeneration = -1;
    int mWallGeneration = -1;
    int mSelectionGeneration = -1;
    int mGridGeneration = -1;
    int mWallThicknessGeneration = -1;
    int mEmphasisGeneration = -1;
    QList<QSGRectangleNode *> mGridRows;
    QList<QSGRectangleNode *> mGridColumns;
    // Slot (row × columns + column) × 4 + wall index.
    std::vector<QSGRectangleNode *> mWalls;
    QList<QSGRectangleNode *> mSelectionNodes;
    QList<QSGNode *> mTileNodes;
    QSGRectangleNode *mEmphasis = nullptr;
};

#endif // TILESETIMAGENODE_H
