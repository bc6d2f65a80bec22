/*
 * Draws an image file with a grid and a focus frame through the Qt Quick scene graph. Setters
 * store the value, raise a flag and request an update; updatePaintNode() then reads the flags and
 * does the work. A new picture or division count rebuilds the whole tree, a new focus index
 * replaces the frame, and a new scaling or grid switch resizes the lines in place. The node lists
 * hold bare pointers into the tree, so they must be emptied whenever that tree goes.
 */
#include "GridImageItem.h"

#include "DeleteResourceRunnable.h"
#include "ProjectData/ImageData.h"
#include "SystemService.h"

#include <QDebug>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

#include <algorithm>
#include <utility>

namespace {

const QColor kLineColor(65, 105, 225, 128);
const QColor kFocusColor(255, 0, 0, 255);
// In screen pixels; drawFocus() lays its bars out in image pixels and so divides this by the
// scaling.
const double kFocusWidth = 3;
const char *const kSource = "cpp/quick/GridImageItem";

} // namespace

GridImageItem::GridImageItem(QQuickItem *parent)
    : FrameSwapItem(parent)
{
    qDebug() << kSource << "GridImageItem::GridImageItem";
    setFlag(ItemHasContents);
    setImplicitSize(16, 16);
    setTransformOrigin(TopLeft);
}

GridImageItem::~GridImageItem()
{
    releaseResources();
}

// The texture is handed to a runnable instead of being deleted here, because scene graph resources
// belong to the render thread. The exchange leaves mTexture null, so a second call, such as the
// one from the destructor, does nothing.
void GridImageItem::releaseResources()
{
    qDebug() << kSource << "GridImageItem::releaseResources";
    if (mTexture)
        disposeResources(std::make_unique<DeleteResourceRunnable>(std::exchange(mTexture, nullptr)));
}

// The flag stays raised until updatePaintNode() clears it, so several changes before one frame are
// handled in a single pass.
void GridImageItem::changed(bool *flag)
{
    *flag = true;
    update();
}

void GridImageItem::setScaling(double scaling)
{
    qDebug() << kSource << "GridImageItem::setScaling" << scaling;
    if (qFuzzyCompare(scaling, mScaling))
        return;
    mScaling = scaling;
    emit scalingChanged();
    setScale(scaling);
    fitImplicitSize();
    changed(&mScalingChanged);
}

void GridImageItem::setGridding(bool gridding)
{
    qDebug() << kSource << "GridImageItem::setGridding" << gridding;
    if (gridding == mGridding)
        return;
    mGridding = gridding;
    emit griddingChanged();
    changed(&mGriddingChanged);
}

void GridImageItem::setHorzDivCount(int count)
{
    qDebug() << kSource << "GridImageItem::setHorzDivCount" << count;
    // buildGrid() and drawFocus() divide by this count, so 0 and negative values are refused and
    // the old count stays.
    if (count == mHorzDivCount || count < 1)
        return;
    mHorzDivCount = count;
    emit horzDivCountChanged();
    changed(&mRebuild);
}

void GridImageItem::setVertDivCount(int count)
{
    qDebug() << kSource << "GridImageItem::setVertDivCount" << count;
    if (count == mVertDivCount || count < 1)
        return;
    mVertDivCount = count;
    emit vertDivCountChanged();
    changed(&mRebuild);
}

void GridImageItem::setFilename(const QString &filename)
{
    qDebug() << kSource << "GridImageItem::setFilename" << filename;
    if (filename == mFilename)
        return;
    mFilename = filename;
    // Done here and not in reload(), so reading the same file again does not reset the count.
    resetSwapCount();
    reload();
}

void GridImageItem::setFocusIndex(int index)
{
    qDebug() << kSource << "GridImageItem::setFocusIndex" << index;
    if (index == mFocusIndex)
        return;
    mFocusIndex = index;
    mFocusChanged = true;
    emit focusIndexChanged();
    update();
}

// The old size is taken before mImage is replaced, and the size signals go out only on a
// difference. A missing picture counts as 16 x 16, so a 16 pixel wide image following the
// placeholder emits no width signal. filenameChanged goes out on every call, even when the name is
// the same.
void GridImageItem::reload()
{
    const int width = imageWidth();
    const int height = imageHeight();
    // A URL names a local file as the platform writes it ("file:///C:/a.png" is C:/a.png).
    const QString path = mFilename.startsWith("file:///") ? SystemService::getLocalFileFromUrl(mFilename) : mFilename;
    mImage = path.isEmpty() ? QImage() : ImageData::loadImage(path);
    if (imageWidth() != width)
        emit imageWidthChanged();
    if (imageHeight() != height)
        emit imageHeightChanged();
    emit filenameChanged();
    fitImplicitSize();
    changed(&mRebuild);
}

// The picture with one more pixel for the last grid line, 16 x 16 for the placeholder.
void GridImageItem::fitImplicitSize()
{
    if (mImage.isNull())
        setImplicitSize(16, 16);
    else
        setImplicitSize(mImage.width() * mScaling + 1, mImage.height() * mScaling + 1);
}

// In image pixels. The result is 0 with the grid off, and the scaling test keeps the division away
// from 0.
double GridImageItem::lineWidth() const
{
    return mGridding && mScaling > 0 ? 1 / mScaling : 0;
}

// Needs a texture and an image. The picture is appended first because later siblings paint over
// earlier ones.
void GridImageItem::buildGrid(QSGNode *root)
{
    const int w = mImage.width(), h = mImage.height();
    QSGImageNode *picture = nodeFactory().imageNode(mTexture, QRectF(0, 0, w, h), QRectF(0, 0, w, h));
    picture->setFiltering(QSGTexture::Linear);
    root->appendChildNode(picture);
    mHorzLines.clear();
    mVertLines.clear();
    // The horizontal count splits the width and so spaces the vertical lines: 96 pixels in 4
    // divisions give lines at 0, 24, 48, 72 and 96. With more divisions than pixels the quotient
    // is 0, and the minimum of 1 keeps the loops below from running forever.
    const int stepX = std::max(1, w / mHorzDivCount);
    const int stepY = std::max(1, h / mVertDivCount);
    const double t = lineWidth();
    for (int y = 0; y <= h; y += stepY) {
        mHorzLines.append(nodeFactory().rectangleNode(QRectF(0, y, w, t), kLineColor));
        root->appendChildNode(mHorzLines.last());
    }
    for (int x = 0; x <= w + 1; x += stepX) {
        mVertLines.append(nodeFactory().rectangleNode(QRectF(x, 0, t, h), kLineColor));
        root->appendChildNode(mVertLines.last());
    }
}

// Expects a focus index of 0 or more; updatePaintNode() sees to that. With 4 columns and cells of
// 24 x 24, index 5 is column 1 of row 1, so the frame starts at (24, 24).
void GridImageItem::drawFocus(QSGNode *root)
{
    const int cellW = imageWidth() / mHorzDivCount;
    const int cellH = imageHeight() / mVertDivCount;
    const double x0 = mFocusIndex % mHorzDivCount * cellW;
    const double y0 = mFocusIndex / mHorzDivCount * cellH;
    // Four bars of three screen pixels round the cell.
    const double t = mScaling > 0 ? kFocusWidth / mScaling : kFocusWidth;
    for (const QRectF &bar : { QRectF(x0, y0, cellW, t), QRectF(x0 + cellW - t, y0, t, cellH),
                               QRectF(x0, y0 + cellH - t, cellW, t), QRectF(x0, y0, t, cellH) }) {
        mFocusNodes.append(nodeFactory().rectangleNode(bar, kFocusColor));
        root->appendChildNode(mFocusNodes.last());
    }
}

// Changes only the thickness. With the grid off the lines stay in the tree at thickness 0, so
// switching it on again needs no rebuild.
void GridImageItem::sizeLines()
{
    const double t = lineWidth();
    for (QSGRectangleNode *line : qAsConst(mHorzLines))
        line->setRect(QRectF(line->rect().x(), line->rect().y(), line->rect().width(), t));
    for (QSGRectangleNode *line : qAsConst(mVertLines))
        line->setRect(QRectF(line->rect().x(), line->rect().y(), t, line->rect().height()));
}

QSGNode *GridImageItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    qDebug() << kSource << "GridImageItem::updatePaintNode" << oldNode;
    // Without the old tree (a new window took the item) the node lists point at deleted nodes.
    if (!oldNode) {
        mHorzLines.clear();
        mVertLines.clear();
        mFocusNodes.clear();
        mFocusChanged = true;
    }
    if (mRebuild) {
        mRebuild = false;
        // The nodes go before the texture, as the picture node still refers to it.
        delete oldNode;
        oldNode = nullptr;
        mHorzLines.clear();
        mVertLines.clear();
        mFocusNodes.clear();
        mFocusChanged = true;
        delete mTexture;
        mTexture = nullptr;
    }
    if (mFocusChanged) {
        removeNodeList(mFocusNodes);
        // A negative index means no frame: the old bars are gone by now, and dropping the flag
        // skips drawFocus() below.
        if (mFocusIndex < 0)
            mFocusChanged = false;
    }
    QSGNode *root = oldNode;
    if (!root) {
        root = newKeptRoot();
        // The texture is made from the image kept in memory, so a new tree does not read the file
        // again.
        if (!mTexture && !mImage.isNull())
            mTexture = nodeFactory().createTexture(mImage);
        if (mTexture)
            buildGrid(root);
        else
            root->appendChildNode(nodeFactory().rectangleNode(boundingRect(), QColor(0, 0, 0, 0)));
        // The new lines were built with the current lineWidth(), so a pending scaling or grid
        // change is already met.
        mScalingChanged = mGriddingChanged = false;
    }
    if (mFocusChanged) {
        mFocusChanged = false;
        drawFocus(root);
    }
    if (mScalingChanged || mGriddingChanged) {
        mScalingChanged = mGriddingChanged = false;
        sizeLines();
    }
    return root;
}
