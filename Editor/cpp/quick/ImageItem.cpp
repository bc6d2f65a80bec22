/*
 * Shows one picture, taken from a project image record or from a file. A new id or filename runs
 * reload(), which loads the image, publishes its size and raises mRebuild. The next
 * updatePaintNode() then replaces the node tree and texture from the image held in memory.
 */
#include "ImageItem.h"

#include "DeleteResourceRunnable.h"
#include "ProjectData.h"
#include "ProjectData/ImageData.h"
#include "ProjectData/TreeItem.h"
#include "SystemService.h"

#include <QDebug>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <utility>

namespace {

const char *const kSource = "cpp/quick/ImageItem";

} // namespace

ImageItem::ImageItem(QQuickItem *parent)
    : QuickItem(parent)
{
    qDebug() << kSource << "ImageItem::ImageItem";
    setFlag(ItemHasContents);
    setImplicitSize(16, 16);
    setTransformOrigin(TopLeft);
}

ImageItem::~ImageItem()
{
    releaseResources();
}

// Passes the texture on for disposal and nulls the pointer, so the call from the destructor does
// nothing if the scene graph has already released it.
void ImageItem::releaseResources()
{
    qDebug() << kSource << "ImageItem::releaseResources";
    if (mTexture)
        disposeResources(std::make_unique<DeleteResourceRunnable>(std::exchange(mTexture, nullptr)));
}

void ImageItem::setScaling(double scaling)
{
    qDebug() << kSource << "ImageItem::setScaling" << scaling;
    if (qFuzzyCompare(scaling, mScaling))
        return;
    mScaling = scaling;
    emit scalingChanged();
    setScale(scaling);
    if (!mImage.isNull())
        fitImplicitSize();
}

void ImageItem::setImageId(int id)
{
    qDebug() << kSource << "ImageItem::setImageId" << id;
    if (id == mImageId)
        return;
    mImageId = id;
    // Loading comes before the signal, so a handler already sees the new picture's size.
    reload();
    emit imageIdChanged();
}

void ImageItem::setFilename(const QString &filename)
{
    qDebug() << kSource << "ImageItem::setFilename" << filename;
    if (filename == mFilename)
        return;
    mFilename = filename;
    reload();
    emit filenameChanged();
}

void ImageItem::setImageWidth(int width)
{
    qDebug() << kSource << "ImageItem::setImageWidth" << width;
    if (width == mImageWidth)
        return;
    mImageWidth = width;
    emit imageWidthChanged();
}

void ImageItem::setImageHeight(int height)
{
    qDebug() << kSource << "ImageItem::setImageHeight" << height;
    if (height == mImageHeight)
        return;
    mImageHeight = height;
    emit imageHeightChanged();
}

// The picture is read here, on the interface thread, so that its size is known before the
// next frame and the paint step neither reads data nor changes the item.
void ImageItem::reload()
{
    mImage = load();
    // A null image reports 0 x 0 here, although the item itself keeps an implicit size of 16 x 16.
    setImageWidth(mImage.width());
    setImageHeight(mImage.height());
    fitImplicitSize();
    mRebuild = true;
    update();
}

// The drawn size, 16 x 16 for the placeholder without a picture.
void ImageItem::fitImplicitSize()
{
    if (mImage.isNull()) {
        setImplicitSize(16, 16);
        return;
    }
    const QSizeF drawn = QSizeF(mImage.size()) * mScaling;
    // A scaling of 0 or less leaves the implicit size as it was.
    if (drawn.width() > 0 && drawn.height() > 0)
        setImplicitSize(drawn.width(), drawn.height());
}

// The project record wins over the filename. The file is used when there is no project, the id is
// negative or unknown, or the record's image is null; with an empty filename as well, the result
// is a null image.
QImage ImageItem::load() const
{
    ProjectData *project = ProjectData::instance();
    if (const ImageData *record = project && mImageId >= 0 ? project->collection<ImageData>().getData(mImageId) : nullptr) {
        if (!record->image().isNull())
            return record->image();
    }
    if (mFilename.isEmpty())
        return QImage();
    return ImageData::loadImage(mFilename.startsWith("file:") ? SystemService::getLocalFileFromUrl(mFilename) : mFilename);
}

QSGNode *ImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    qDebug() << kSource << "ImageItem::updatePaintNode" << oldNode;
    // The old nodes are deleted before the texture they refer to. Clearing both pointers makes the
    // steps below build a new tree.
    if (mRebuild) {
        mRebuild = false;
        delete oldNode;
        oldNode = nullptr;
        delete mTexture;
        mTexture = nullptr;
    }
    if (oldNode)
        return oldNode;
    auto *root = new QSGNode;
    // A texture that is still there is used again; otherwise it is made from the loaded image
    // without another read.
    if (!mTexture && !mImage.isNull())
        mTexture = nodeFactory().createTexture(mImage);
    if (!mTexture) {
        // A fully transparent rectangle stands in when there is no texture.
        root->appendChildNode(nodeFactory().rectangleNode(boundingRect(), QColor(0, 0, 0, 0)));
        return root;
    }
    const QSizeF drawn(mImage.width() * mScaling, mImage.height() * mScaling);
    // An empty or negative size adds no picture node, and the bare root is returned.
    if (drawn.width() > 0 && drawn.height() > 0) {
        QSGImageNode *node = nodeFactory().imageNode(mTexture, QRectF(QPointF(0, 0), drawn), QRectF(mImage.rect()));
        node->setFiltering(QSGTexture::Linear);
        root->appendChildNode(node);
    }
    return root;
}
