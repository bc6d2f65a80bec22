/*
 * Draws a rectangle of tiles, cut from the picture of one image record, as scene graph nodes.
 * Setters store their value and mostly go through rebuild(), which loads the picture if none is
 * held, fits the implicit size and requests a repaint; updatePaintNode() then turns that state
 * into one texture and a node per tile. mRebuild tells the paint step that the old nodes no longer
 * fit. A tint change leaves it unset, so that nodes tinted by a shader can be kept.
 */
#include "TrimImageItem.h"

#include "DeleteResourceRunnable.h"
#include "TintedTextureCache.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"
#include "tool/DataSupport.h"

#include <QPainter>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <algorithm>
#include <utility>

TrimImageItem::TrimImageItem(QQuickItem *parent)
    : FrameSwapItem(parent)
{
    // Without this flag the scene graph would not call updatePaintNode().
    setFlag(ItemHasContents);
    setImplicitSize(16, 16);
    setTransformOrigin(TopLeft);
    if (const ProjectData *project = ProjectData::instance()) {
        mTileWidth = project->getTileWidth();
        mTileHeight = project->getTileHeight();
    }
}

TrimImageItem::~TrimImageItem()
{
    releaseResources();
}

void TrimImageItem::releaseResources()
{
    // The texture goes to a runnable instead of being deleted here, because scene graph resources
    // belong to the render thread. The exchange clears mTexture, so a second call, such as the
    // destructor's, finds nothing to dispose of.
    if (mTexture)
        disposeResources(std::make_unique<DeleteResourceRunnable>(std::exchange(mTexture, nullptr)));
}

// A picture that was missing is looked for again, as its record may have gained one.
void TrimImageItem::rebuild()
{
    if (mImage.isNull())
        load();
    fitImplicitSize();
    mRebuild = true;
    update();
}

// The record's picture is read here, on the interface thread, into a copy with power-of-two
// sides; the paint step only draws from it.
void TrimImageItem::load()
{
    ProjectData *project = ProjectData::instance();
    const ImageData *record = project && mImageId >= 0 ? project->collection<ImageData>().getData(mImageId) : nullptr;
    const QImage picture = record ? record->image() : QImage();
    if (picture.isNull()) {
        setImageSize(16, 16);
        return;
    }
    const QSize textureSize(int(DataSupport::getPowerOfTwo(unsigned(picture.width()))),
                            int(DataSupport::getPowerOfTwo(unsigned(picture.height()))));
    mImage = QImage(textureSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined pixels, so the padding beyond the picture must be cleared.
    // Drawing at 0, 0 keeps pixel positions the same in picture and copy, which the source
    // rectangles in updatePaintNode() rely on.
    mImage.fill(Qt::transparent);
    QPainter(&mImage).drawImage(0, 0, picture);
    setImageSize(picture.width(), picture.height());
}

// The trim's tiles at the scaling, the whole picture while no trim is set, 16 x 16 without one.
void TrimImageItem::fitImplicitSize()
{
    if (mImage.isNull()) {
        setImplicitSize(16, 16);
        return;
    }
    if (noTrim()) {
        setImplicitSize(mImageWidth * mScaling, mImageHeight * mScaling);
        return;
    }
    // Corners are inclusive and may come in either order: x from 5 to 2 gives 4 columns, which at
    // 16 pixels and a scaling of 2 make a width of 128. A tile side of 0 still counts as 1 pixel
    // before scaling.
    const int cols = std::abs(mTrim[2] - mTrim[0]) + 1, rows = std::abs(mTrim[3] - mTrim[1]) + 1;
    setImplicitSize(std::max(cols * mTileWidth, 1) * mScaling, std::max(rows * mTileHeight, 1) * mScaling);
}

// Only the initial trim, all four corners -1, stands for none; any other trim shows all its tiles.
bool TrimImageItem::noTrim() const
{
    return std::all_of(std::begin(mTrim), std::end(mTrim), [](int corner) { return corner == -1; });
}

// Views bind one corner to the other: each change is announced.
void TrimImageItem::setTrim(int index, int value)
{
    if (value == mTrim[index])
        return;
    mTrim[index] = value;
    rebuild();
    // The table follows the order of mTrim: x0, y0, x1, y1. index must be 0 to 3, as it selects
    // from both.
    static constexpr void (TrimImageItem::*kChanged[4])() = {
        &TrimImageItem::trimX0Changed, &TrimImageItem::trimY0Changed, &TrimImageItem::trimX1Changed,
        &TrimImageItem::trimY1Changed
    };
    emit (this->*kChanged[index])();
}

void TrimImageItem::setImageId(int id)
{
    if (id == mImageId)
        return;
    // Dropping the old copy is what makes rebuild() load, and the new id must be in place by then.
    mImage = QImage();
    mImageId = id;
    resetSwapCount();
    rebuild();
    emit imageIdChanged();
}

void TrimImageItem::setTileWidth(int width)
{
    if (width == mTileWidth)
        return;
    mTileWidth = width;
    rebuild();
    emit tileWidthChanged();
}

void TrimImageItem::setTileHeight(int height)
{
    if (height == mTileHeight)
        return;
    mTileHeight = height;
    rebuild();
    emit tileHeightChanged();
}

void TrimImageItem::setScaling(double scaling)
{
    if (qFuzzyCompare(scaling, mScaling))
        return;
    mScaling = scaling;
    emit scalingChanged();
    rebuild();
}

void TrimImageItem::setRgba(int red, int green, int blue, int alpha)
{
    // QColor treats components outside 0 to 255 as an invalid colour, so they are clamped first.
    mTint = QColor(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255), qBound(0, alpha, 255));
    update();
}

QList<QList<int>> TrimImageItem::intLists(const QVariant &lists)
{
    QList<QList<int>> result;
    for (const QVariant &list : lists.toList()) {
        QList<int> numbers;
        for (const QVariant &number : list.toList())
            numbers.append(number.toInt());
        result.append(numbers);
    }
    return result;
}

void TrimImageItem::setFrontBackTileList(int horzTileCount, int vertTileCount, const QVariant &frontTileList,
                                         const QVariant &backTileList)
{
    mGridColumns = horzTileCount;
    mGridRows = vertTileCount;
    mFrontTiles = intLists(frontTileList);
    mBackTiles = intLists(backTileList);
    rebuild();
}

void TrimImageItem::refresh()
{
    if (const ProjectData *project = ProjectData::instance()) {
        setTileWidth(project->getTileWidth());
        setTileHeight(project->getTileHeight());
    }
    // The setters rebuild only when a tile size changed; this call covers the case where neither
    // did.
    rebuild();
}

QPoint TrimImageItem::sourceTile(int tx, int ty) const
{
    if (mFrontTiles.isEmpty() || mBackTiles.isEmpty())
        return QPoint(tx, ty);
    // The front list is row by row: with 8 columns, tile (3, 2) has index 19, and an entry of 5, 1
    // there makes tile (5, 1) the one drawn. A tile without a full entry stands for itself.
    const int index = mGridColumns * ty + tx;
    if (index < 0 || index >= mFrontTiles.size() || mFrontTiles[index].size() < 2)
        return QPoint(tx, ty);
    return QPoint(mFrontTiles[index][0], mFrontTiles[index][1]);
}

// Every load is announced, also one of a picture of the same size.
void TrimImageItem::setImageSize(int width, int height)
{
    if (width != mImageWidth) {
        mImageWidth = width;
        emit imageWidthChanged();
    }
    if (height != mImageHeight) {
        mImageHeight = height;
        emit imageHeightChanged();
    }
    emit imageSizeChanged();
}

void TrimImageItem::applyTint(QSGNode *root)
{
    if (!mTileMaterial || mMaterialTint == mTint)
        return;
    QuickNodeFactory::setMaterialTint(mTileMaterial, mTint);
    mMaterialTint = mTint;
    // The renderer notices a changed material only through nodes marked dirty, and the tiles share
    // this one.
    for (QSGNode *node = root->firstChild(); node; node = node->nextSibling())
        node->markDirty(QSGNode::DirtyMaterial);
}

QSGNode *TrimImageItem::tileNode(const QRectF &target, const QRectF &source)
{
    if (!nodeFactory().tintsInShader())
        return nodeFactory().imageNode(mTexture, target, source);
    // The tiles share one material, which the first tile owns.
    const bool first = !mTileMaterial;
    if (first) {
        mTileMaterial = QuickNodeFactory::tintMaterial(mTexture, mTint);
        mMaterialTint = mTint;
    }
    return QuickNodeFactory::materialImageNode(mTileMaterial, mTexture, target, source, first);
}

QSGNode *TrimImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Where a shader tints, the tiles' shared material takes a new tint and the texture stays
    // as the picture is; elsewhere the tiles are drawn from a tinted copy made anew.
    const bool shaderTint = nodeFactory().tintsInShader();
    if (oldNode && !mRebuild && (shaderTint || mTextureTint == mTint)) {
        applyTint(oldNode);
        return oldNode;
    }
    mRebuild = false;
    // The old nodes go before the texture they draw from. The shared material goes with the tile
    // that owns it, so the pointer is cleared and tileNode() makes a new one.
    delete oldNode;
    mTileMaterial = nullptr;
    const QColor textureTint = shaderTint ? QColor(255, 255, 255, 255) : mTint;
    // A change of trim, tile size or tile lists keeps the texture; only a missing picture, another
    // tint or another image, told by its cache key, drops it.
    if (mImage.isNull() || mTextureTint != textureTint || mTextureImage != mImage.cacheKey()) {
        delete mTexture;
        mTexture = nullptr;
    }
    auto *root = new QSGNode;
    if (!mTexture && !mImage.isNull()) {
        mTexture = nodeFactory().createTexture(TintedTextureCache::tinted(mImage, textureTint));
        mTextureTint = textureTint;
        mTextureImage = mImage.cacheKey();
    }
    root->appendChildNode(nodeFactory().rectangleNode(QRectF(0, 0, width(), height()), QColor(0, 0, 0, 0)));
    if (!mTexture)
        return root;
    const int x0 = std::min(mTrim[0], mTrim[2]), x1 = std::max(mTrim[0], mTrim[2]);
    const int y0 = std::min(mTrim[1], mTrim[3]), y1 = std::max(mTrim[1], mTrim[3]);
    const int cols = x1 - x0 + 1, rows = y1 - y0 + 1;
    // Corners of -1 would count as one cell at tile (-1, -1), so without a trim only the clear
    // rectangle is returned.
    if (noTrim())
        return root;
    const double contentWidth = std::max(cols * mTileWidth, 1);
    const double contentHeight = std::max(rows * mTileHeight, 1);
    const int bw = std::max(1, int(width())), bh = std::max(1, int(height()));
    // Whole-number division: 3 columns in a width of 100 get 33 pixels each, and the last pixel
    // stays empty.
    const int cellW = bw / cols, cellH = bh / rows;
    // The tiles keep their aspect and hug the top-left corner.
    double fx = 1, fy = 1;
    // Compares the two aspect ratios without dividing. For 4 x 2 tiles of 16 pixels in a 100 x 100
    // item, 6400 >= 3200 gives fy = 100 * 32 / 64 / 100 = 0.5, so cells of 25 x 50 become square
    // tiles of 25 x 25.
    if (bh * contentWidth >= bw * contentHeight)
        fy = bw * contentHeight / contentWidth / bh;
    else
        fx = bh * contentWidth / contentHeight / bw;
    for (int r = 0; r < rows; r++) {
        for (int c = 0; c < cols; c++) {
            const QPoint tile = sourceTile(x0 + c, y0 + r);
            const QRectF target(c * cellW * fx, r * cellH * fy, cellW * fx, cellH * fy);
            const QRectF source(tile.x() * mTileWidth, tile.y() * mTileHeight, mTileWidth, mTileHeight);
            root->appendChildNode(tileNode(target, source));
        }
    }
    return root;
}
