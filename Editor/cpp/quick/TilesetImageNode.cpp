#include "TilesetImageNode.h"

#include "ProjectData/TileData.h"
#include "ProjectData/TilesetData.h"
#include "QuickItem.h"
#include "TilesetImageItem.h"

#include <QSGFlatColorMaterial>
#include <QSGGeometryNode>
#include <QSGSimpleRectNode>
#include <QSGTexture>

namespace {

const QColor kGridColor(65, 105, 225, 128);
const QColor kWallColor(255, 0, 0, 255);
const QColor kSelectionColor(255, 0, 0, 255);

double lineThickness(bool visible, double scaling)
{
    return visible && scaling > 0 ? 1.0 / scaling : 0.0;
}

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

TilesetImageNode::~TilesetImageNode()
{
    // The tile quads use the materials: they go first.
    QuickItem::removeAllChildNodes(this);
    qDeleteAll(mMaterials);
}

TilesetImageNode::Material *TilesetImageNode::material(const QColor &color)
{
    const QString key = QString("%1,%2,%3,%4").arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alpha());
    Material *found = mMaterials.value(key);
    if (!found) {
        found = TextureColorShader::createMaterial();
        found->setFlag(QSGMaterial::Blending);
        found->state()->texture = mTexture;
        found->state()->color = color;
        mMaterials.insert(key, found);
    }
    return found;
}

QList<QPair<QPoint, QPoint>> TilesetImageNode::cells(const TilesetImageItem &item) const
{
    QList<QPair<QPoint, QPoint>> list;
    const QList<QPoint> &front = item.mLayout.frontTiles;
    if (!front.isEmpty()) {
        if (mHorz <= 0)
            return list;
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

void TilesetImageNode::build(const TilesetImageItem &item, QSGTexture *texture, const QSize &tile)
{
    mTexture = texture;
    mBuiltGeneration = item.mRebuildGeneration;
    mHorz = qMax(0, item.mHorzTileCount);
    mVert = qMax(0, item.mVertTileCount);
    mWalls.assign(size_t(mHorz) * size_t(mVert) * 4, nullptr);
    if (!texture || tile.isEmpty())
        return;
    const TilesetData *tileset = item.tileset();
    const QSize textureSize = texture->textureSize();
    for (const auto &cell : cells(item)) {
        const QPoint &shown = cell.second;
        const TileData *data = tileset ? tileset->findTileData(shown.x(), shown.y()) : nullptr;
        const QColor color = data ? QColor(data->intField("r"), data->intField("g"), data->intField("b"), data->intField("a"))
                                  : QColor(255, 255, 255, 255);
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_TexturedPoint2D(), 4);
        const QRectF rect(cell.first.x() * tile.width(), cell.first.y() * tile.height(), tile.width(), tile.height());
        const QRectF source(double(shown.x() * tile.width()) / textureSize.width(),
                            double(shown.y() * tile.height()) / textureSize.height(),
                            double(tile.width()) / textureSize.width(), double(tile.height()) / textureSize.height());
        QSGGeometry::updateTexturedRectGeometry(geometry, rect, source);
        auto *node = new QSGGeometryNode;
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(material(color));
        appendChildNode(node);
        mTileNodes.append(node);
    }
    const double t = lineThickness(item.mGridding, item.mScaling);
    const int width = tile.width() * mHorz, height = tile.height() * mVert;
    for (int y = 0; y < height; y += tile.height()) {
        auto *line = new QSGSimpleRectNode(QRectF(0, y, width, t), kGridColor);
        appendChildNode(line);
        mGridRows.append(line);
    }
    for (int x = 0; x < width; x += tile.width()) {
        auto *line = new QSGSimpleRectNode(QRectF(x, 0, t, height), kGridColor);
        appendChildNode(line);
        mGridColumns.append(line);
    }
    mGridGeneration = item.mGridGeneration;
}

void TilesetImageNode::update(const TilesetImageItem &item, const QSize &tile)
{
    if (mWallGeneration != item.mWallGeneration)
        updateWalls(item, tile);
    if (mSelectionGeneration != item.mSelectionGeneration)
        updateSelection(item, tile);
    if (mGridGeneration != item.mGridGeneration)
        updateGridThickness(item);
    if (mWallThicknessGeneration != item.mWallThicknessGeneration)
        updateWallThickness(item);
    if (mEmphasisGeneration != item.mEmphasisGeneration)
        updateEmphasis(item, tile);
}

void TilesetImageNode::updateWalls(const TilesetImageItem &item, const QSize &tile)
{
    mWallGeneration = item.mWallGeneration;
    mWallThicknessGeneration = item.mWallThicknessGeneration;
    for (QSGSimpleRectNode *&slot : mWalls) {
        if (slot)
            QuickItem::removeNode(slot);
        slot = nullptr;
    }
    const TilesetData *tileset = item.tileset();
    if (!tileset)
        return;
    const double t = lineThickness(item.mWallVisible, item.mScaling);
    for (const auto &cell : cells(item)) {
        const QPoint &shown = cell.second;
        const TileData *data = tileset->findTileData(shown.x(), shown.y());
        const int walls = data && tileset->isInGrid(shown.x(), shown.y()) ? data->wallSetting() : 0;
        const size_t base = (size_t(cell.first.y()) * size_t(mHorz) + size_t(cell.first.x())) * 4;
        for (int wall = 0; wall < 4 && base + 3 < mWalls.size(); wall++) {
            if (!(walls & (1 << wall)))
                continue;
            auto *mark = new QSGSimpleRectNode(
                    wallRect(wall, cell.first.x() * tile.width(), cell.first.y() * tile.height(), tile, t), kWallColor);
            appendChildNode(mark);
            mWalls[base + wall] = mark;
        }
    }
}

void TilesetImageNode::updateSelection(const TilesetImageItem &item, const QSize &tile)
{
    mSelectionGeneration = item.mSelectionGeneration;
    QuickItem::removeNodeList(mSelectionNodes);
    for (const QRect &r : item.mSelection) {
        const float x0 = r.x() * tile.width(), y0 = r.y() * tile.height();
        const float x1 = x0 + r.width() * tile.width(), y1 = y0 + r.height() * tile.height();
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), 8);
        geometry->setDrawingMode(QSGGeometry::DrawLines);
        geometry->setLineWidth(3);
        QSGGeometry::Point2D *p = geometry->vertexDataAsPoint2D();
        const float points[8][2] = { { x0, y0 }, { x1, y0 }, { x1, y0 }, { x1, y1 },
                                     { x1, y1 }, { x0, y1 }, { x0, y1 }, { x0, y0 } };
        for (int i = 0; i < 8; i++)
            p[i].set(points[i][0], points[i][1]);
        auto *colour = new QSGFlatColorMaterial;
        colour->setColor(kSelectionColor);
        auto *node = new QSGGeometryNode;
        node->setGeometry(geometry);
        node->setMaterial(colour);
        node->setFlags(QSGNode::OwnsGeometry | QSGNode::OwnsMaterial);
        appendChildNode(node);
        mSelectionNodes.append(node);
    }
}

void TilesetImageNode::updateGridThickness(const TilesetImageItem &item)
{
    mGridGeneration = item.mGridGeneration;
    const double t = lineThickness(item.mGridding, item.mScaling);
    for (QSGSimpleRectNode *line : qAsConst(mGridRows)) {
        QRectF r = line->rect();
        r.setHeight(t);
        line->setRect(r);
    }
    for (QSGSimpleRectNode *line : qAsConst(mGridColumns)) {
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
        if (QSGSimpleRectNode *mark = mWalls[slot]) {
            QRectF r = mark->rect();
            if (slot % 4 == 0 || slot % 4 == 3)
                r.setHeight(t);
            else
                r.setWidth(t);
            mark->setRect(r);
        }
    }
}

void TilesetImageNode::updateEmphasis(const TilesetImageItem &item, const QSize &tile)
{
    mEmphasisGeneration = item.mEmphasisGeneration;
    const QRect &r = item.mEmphasisRect;
    if (r.isEmpty()) {
        if (mEmphasis)
            QuickItem::removeNode(mEmphasis);
        mEmphasis = nullptr;
        return;
    }
    if (!mEmphasis) {
        mEmphasis = new QSGSimpleRectNode;
        appendChildNode(mEmphasis);
    }
    mEmphasis->setColor(QColor(255, 255, 0, TilesetImageItem::emphasisAlpha(item.mEmphasisPhase)));
    mEmphasis->setRect(r.x() * tile.width(), r.y() * tile.height(), r.width() * tile.width(), r.height() * tile.height());
}
