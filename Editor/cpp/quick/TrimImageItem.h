#ifndef TRIMIMAGEITEM_H
#define TRIMIMAGEITEM_H

#include "FrameSwapItem.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QVariant>

class QSGMaterial;

class QSGTexture;

// A rectangle of tiles (in tile units, corners in any order) cut out of an image record,
// fitted into the item with its aspect kept and tinted; each shown tile may be remapped
// through a front tile list. The tileset pages show animations, gimmicks and walls with it.
class TrimImageItem : public FrameSwapItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(int imageId READ imageId WRITE setImageId NOTIFY imageIdChanged)
    Q_PROPERTY(int trimX0 READ trimX0 WRITE setTrimX0 NOTIFY trimX0Changed)
    Q_PROPERTY(int trimY0 READ trimY0 WRITE setTrimY0 NOTIFY trimY0Changed)
    Q_PROPERTY(int trimX1 READ trimX1 WRITE setTrimX1 NOTIFY trimX1Changed)
    Q_PROPERTY(int trimY1 READ trimY1 WRITE setTrimY1 NOTIFY trimY1Changed)
    Q_PROPERTY(int imageWidth READ imageWidth NOTIFY imageWidthChanged)
    Q_PROPERTY(int imageHeight READ imageHeight NOTIFY imageHeightChanged)
    Q_PROPERTY(int tileWidth READ tileWidth WRITE setTileWidth NOTIFY tileWidthChanged)
    Q_PROPERTY(int tileHeight READ tileHeight WRITE setTileHeight NOTIFY tileHeightChanged)
public:
    explicit TrimImageItem(QQuickItem *parent = nullptr);
    ~TrimImageItem() override;

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    int imageId() const { return mImageId; }
    void setImageId(int id);
    int trimX0() const { return mTrim[0]; }
    void setTrimX0(int value) { setTrim(0, value); }
    int trimY0() const { return mTrim[1]; }
    void setTrimY0(int value) { setTrim(1, value); }
    int trimX1() const { return mTrim[2]; }
    void setTrimX1(int value) { setTrim(2, value); }
    int trimY1() const { return mTrim[3]; }
    void setTrimY1(int value) { setTrim(3, value); }
    int imageWidth() const { return mImageWidth; }
    int imageHeight() const { return mImageHeight; }
    int tileWidth() const { return mTileWidth; }
    void setTileWidth(int width);
    int tileHeight() const { return mTileHeight; }
    void setTileHeight(int height);

    Q_INVOKABLE void setRgba(int red, int green, int blue, int alpha);
    // Tile (tx, ty) shows the front list's element columns * ty + tx when both lists hold some.
    Q_INVOKABLE void setFrontBackTileList(int horzTileCount, int vertTileCount, const QVariant &frontTileList,
                                          const QVariant &backTileList);
    // Takes the project's tile size again.
    Q_INVOKABLE void refresh();

    // The tile a shown tile draws from.
    Q_INVOKABLE QPoint sourceTile(int tx, int ty) const;

    void releaseResources() override;

signals:
    void scalingChanged();
    void imageIdChanged();
    void trimX0Changed();
    void trimY0Changed();
    void trimX1Changed();
    void trimY1Changed();
    void imageWidthChanged();
    void imageHeightChanged();
    void imageSizeChanged();
    void tileWidthChanged();
    void tileHeightChanged();

protected:
    bool showsPicture() const override { return mTexture != nullptr; }
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void setTrim(int index, int value);
    void rebuild();
    void load();
    void fitImplicitSize();
    bool noTrim() const;
    void setImageSize(int width, int height);
    static QList<QList<int>> intLists(const QVariant &lists);
    // For the paint step: a tile of the texture, and the tint of the tiles' shared material.
    QSGNode *tileNode(const QRectF &target, const QRectF &source);
    void applyTint(QSGNode *root);

    double mScaling = 1.0;
    int mImageId = -1;
    int mTrim[4] = { -1, -1, -1, -1 };
    int mImageWidth = 16;
    int mImageHeight = 16;
    int mTileWidth = 16;
    int mTileHeight = 16;
    QColor mTint = QColor(255, 255, 255, 255);
    int mGridColumns = 0;
    int mGridRows = 0;
    QList<QList<int>> mFrontTiles;
    QList<QList<int>> mBackTiles;

    bool mRebuild = true;
    QImage mImage;
    QColor mTextureTint;
    // The picture the texture was made from.
    qint64 mTextureImage = 0;
    QSGTexture *mTexture = nullptr;
    // Shared by the tiles of the current tree where a shader tints; owned by its first tile.
    QSGMaterial *mTileMaterial = nullptr;
    QColor mMaterialTint;
};

#endif // TRIMIMAGEITEM_H
