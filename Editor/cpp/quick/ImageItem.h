#ifndef IMAGEITEM_H
#define IMAGEITEM_H

#include "QuickItem.h"

#include <QImage>

class QSGTexture;

// One image, named by the id of an image record or by a file name (a path or a "file:" URL),
// drawn at a scaling factor. A record with a picture wins over the file name.
class ImageItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(double scaling READ scaling WRITE setScaling NOTIFY scalingChanged)
    Q_PROPERTY(int imageId READ imageId WRITE setImageId NOTIFY imageIdChanged)
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
    Q_PROPERTY(int imageWidth READ imageWidth WRITE setImageWidth NOTIFY imageWidthChanged)
    Q_PROPERTY(int imageHeight READ imageHeight WRITE setImageHeight NOTIFY imageHeightChanged)
public:
    explicit ImageItem(QQuickItem *parent = nullptr);
    ~ImageItem() override;

    double scaling() const { return mScaling; }
    void setScaling(double scaling);
    int imageId() const { return mImageId; }
    void setImageId(int id);
    QString filename() const { return mFilename; }
    void setFilename(const QString &filename);
    int imageWidth() const { return mImageWidth; }
    void setImageWidth(int width);
    int imageHeight() const { return mImageHeight; }
    void setImageHeight(int height);

    void releaseResources() override;

signals:
    void scalingChanged();
    void imageIdChanged();
    void filenameChanged();
    void imageWidthChanged();
    void imageHeightChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    void reload();
    QImage load() const;
    void fitImplicitSize();

    double mScaling = 1.0;
    int mImageId = -1;
    QString mFilename;
    int mImageWidth = 0;
    int mImageHeight = 0;
    QImage mImage;
    bool mRebuild = true;
    QSGTexture *mTexture = nullptr;
};

#endif // IMAGEITEM_H
