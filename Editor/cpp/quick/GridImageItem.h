/*
 * Declares the item that shows an image file with its grid and focus frame. QML sets the
 * properties, whose setters record what changed in the flags at the end of the class. The paint
 * pass turns those flags into scene graph nodes and keeps pointers to them for later small
 * changes.
 */
#ifndef GRIDIMAGEITEM_H
#define GRIDIMAGEITEM_H

#include "FrameSwapItem.h"

#include <QImage>
#include <QList>

class QSGRectangleNode;
class QSGTexture;

// An image file with its division grid drawn over it and a red frame round one cell (the
// focus cell, counted row by row). The lines are laid out in image pixels and the item's own
// scale carries the scaling, so a line of 1 / scaling shows one screen pixel wide.
class GridImageItem : public FrameSwapItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(bool gridding READ gridding WRITE setGridding NOTIFY griddingChanged)
    Q_PROPERTY(int horzDivCount READ horzDivCount WRITE setHorzDivCount NOTIFY horzDivCountChanged)
    Q_PROPERTY(int vertDivCount READ vertDivCount WRITE setVertDivCount NOTIFY vertDivCountChanged)
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
    Q_PROPERTY(int imageWidth READ imageWidth NOTIFY imageWidthChanged)
    Q_PROPERTY(int imageHeight READ imageHeight NOTIFY imageHeightChanged)
    Q_PROPERTY(int focusIndex READ focusIndex WRITE setFocusIndex NOTIFY focusIndexChanged)
public:
    explicit GridImageItem(QQuickItem *parent = nullptr);
    ~GridImageItem() override;

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    bool gridding() const { return mGridding; }
    void setGridding(bool gridding);
    int horzDivCount() const { return mHorzDivCount; }
    void setHorzDivCount(int count);
    int vertDivCount() const { return mVertDivCount; }
    void setVertDivCount(int count);
    QString filename() const { return mFilename; }
    void setFilename(const QString &filename);
    // Never 0, even without a picture: the 16 matches the placeholder's implicit size, and
    // drawFocus() can work out a cell from it.
    int imageWidth() const { return mImage.isNull() ? 16 : mImage.width(); }
    int imageHeight() const { return mImage.isNull() ? 16 : mImage.height(); }
    int focusIndex() const { return mFocusIndex; }
    void setFocusIndex(int index);

    // Reads the file again.
    Q_INVOKABLE void reload();

    void releaseResources() override;

signals:
    void scalingChanged();
    void griddingChanged();
    void horzDivCountChanged();
    void vertDivCountChanged();
    void filenameChanged();
    void imageWidthChanged();
    void imageHeightChanged();
    void focusIndexChanged();

protected:
    // Tests the texture, not the image, so this stays false after a load until a paint pass has
    // made the texture.
    bool showsPicture() const override { return mTexture != nullptr; }
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void changed(bool *flag);
    void fitImplicitSize();
    double lineWidth() const;
    void buildGrid(QSGNode *root);
    void drawFocus(QSGNode *root);
    void sizeLines();

    double mScaling = 1.0;
    bool mGridding = true;
    int mHorzDivCount = 1;
    int mVertDivCount = 1;
    QString mFilename;
    // Any negative value means no focus frame.
    int mFocusIndex = -1;
    QImage mImage;

    // Starts raised, so the first paint pass builds everything from the current values.
    bool mRebuild = true;
    bool mFocusChanged = false;
    bool mScalingChanged = false;
    bool mGriddingChanged = false;
    // Owned by this item: deleted on a rebuild, or given away in releaseResources().
    QSGTexture *mTexture = nullptr;
    // These three lists only point at nodes in the current tree. They let sizeLines() and the
    // focus step reach their nodes without a rebuild.
    QList<QSGRectangleNode *> mHorzLines;
    QList<QSGRectangleNode *> mVertLines;
    QList<QSGRectangleNode *> mFocusNodes;
};

#endif // GRIDIMAGEITEM_H
