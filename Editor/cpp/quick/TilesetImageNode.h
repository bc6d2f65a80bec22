#ifndef TILESETIMAGENODE_H
#define TILESETIMAGENODE_H

#include "TextureColorShader.h"

#include <QHash>
#include <QList>
#include <QSGNode>
#include <QSGSimpleMaterial>
#include <QSize>

#include <vector>

class QSGGeometryNode;
class QSGSimpleRectNode;
class QSGTexture;
class TilesetImageItem;

// The root of a tileset image's drawing, made and changed on the render thread only: tile
// quads sharing one tinted material per colour, grid lines, wall marks, selection outlines
// and the emphasis. It owns the materials and frees them after its children.
class TilesetImageNode : public QSGNode
{
public:
    using Material = QSGSimpleMaterial<TextureColorMaterial>;

    TilesetImageNode() = default;
    ~TilesetImageNode() override;

    // Tile quads and grid for the item's current layout.
    void build(const TilesetImageItem &item, QSGTexture *texture, const QSize &tile);
    // Brings walls, selection, thicknesses and emphasis up to the item's state.
    void update(const TilesetImageItem &item, const QSize &tile);

    int builtGeneration() const { return mBuiltGeneration; }
    QSGTexture *texture() const { return mTexture; }
    int materialCount() const { return mMaterials.size(); }

private:
    Material *material(const QColor &color);
    void updateWalls(const TilesetImageItem &item, const QSize &tile);
    void updateSelection(const TilesetImageItem &item, const QSize &tile);
    void updateGridThickness(const TilesetImageItem &item);
    void updateWallThickness(const TilesetImageItem &item);
    void updateEmphasis(const TilesetImageItem &item, const QSize &tile);
    // The cells shown and the image tile each shows.
    QList<QPair<QPoint, QPoint>> cells(const TilesetImageItem &item) const;

    QSGTexture *mTexture = nullptr;
    int mHorz = 0;
    int mVert = 0;
    int mBuiltGeneration = -1;
    int mWallGeneration = -1;
    int mSelectionGeneration = -1;
    int mGridGeneration = -1;
    int mWallThicknessGeneration = -1;
    int mEmphasisGeneration = -1;
    QList<QSGSimpleRectNode *> mGridRows;
    QList<QSGSimpleRectNode *> mGridColumns;
    // Slot (row × columns + column) × 4 + wall index.
    std::vector<QSGSimpleRectNode *> mWalls;
    QList<QSGGeometryNode *> mSelectionNodes;
    QList<QSGGeometryNode *> mTileNodes;
    QSGSimpleRectNode *mEmphasis = nullptr;
    QHash<QString, Material *> mMaterials;
};

#endif // TILESETIMAGENODE_H
