/*
 * Turns a running time in milliseconds into an entry of the timeline, and that entry into one
 * tinted texture. The timer and frame300 both move mTime and then call advance, which leaves the
 * entry in mWaitingFrame and asks for a repaint; updatePaintNode takes it from there. Qt Quick
 * blocks the interface thread while updatePaintNode runs, so the two sides share these fields
 * without a lock. Elsewhere a texture is only queued in mDropped, to be deleted by the next paint
 * or by the job releaseResources hands over.
 */
#include "AnimGifItem.h"

#include "DeleteResourceRunnable.h"
#include "TintedTextureCache.h"

#include <QDebug>
#include <QImageReader>
#include <QMovie>
#include <QSGImageNode>
#include <QSGRectangleNode>
#include <QSGTexture>

AnimGifItem::AnimGifItem(QQuickItem *parent)
    : FrameSwapItem(parent)
{
    // Without this flag Qt Quick does not call updatePaintNode.
    setFlag(ItemHasContents);
    setImplicitSize(16, 16);
    setTransformOrigin(TopLeft);
    // Must agree with the 10 ms that tick adds, or playback runs at the wrong speed.
    mTimer.setInterval(10);
    connect(&mTimer, &QTimer::timeout, this, &AnimGifItem::onTimerTimeout);
}

AnimGifItem::~AnimGifItem()
{
    qDebug() << "AnimGifItem::~AnimGifItem";
    releaseResources();
}

void AnimGifItem::dropTexture()
{
    if (mTexture)
        mDropped.append(mTexture);
    mTexture = nullptr;
    mShownFrame = -1;
}

void AnimGifItem::releaseResources()
{
    // The window's renderer goes: the frame is made again in the next one.
    dropTexture();
    if (mDropped.isEmpty())
        return;
    auto job = std::make_unique<DeleteResourceRunnable>();
    job->addTextures(mDropped);
    mDropped.clear();
    disposeResources(std::move(job));
}

void AnimGifItem::setScaling(double scaling)
{
    if (qFuzzyCompare(scaling, mScaling))
        return;
    mScaling = scaling;
    emit scalingChanged();
    setImplicitSize(mImageWidth * mScaling, mImageHeight * mScaling);
    update();
}

void AnimGifItem::setImageSize(int width, int height)
{
    if (width != mImageWidth) {
        mImageWidth = width;
        emit imageWidthChanged();
    }
    if (height != mImageHeight) {
        mImageHeight = height;
        emit imageHeightChanged();
    }
    // Set even when neither side changed, and after both are stored, so that the size never mixes
    // an old side with a new one.
    setImplicitSize(mImageWidth * mScaling, mImageHeight * mScaling);
}

void AnimGifItem::setFilename(const QString &filename)
{
    if (filename == mFilename)
        return;
    mMovie.reset();
    dropTexture();
    mTime = 0;
    mTimeline.clear();
    mWaitingFrame = -1;
    mFilename = filename;
    emit filenameChanged();
    if (filename.isEmpty()) {
        mTimer.stop();
        setImageSize(16, 16);
    } else {
        mMovie = std::make_unique<QMovie>(filename);
        readTimeline();
        // The timer runs whether or not the item plays; onTimerTimeout passes over its beats until
        // mPlaying is set.
        mTimer.start();
    }
    // Makes the next paint start from a new root, so that no node of the former file is carried
    // over.
    mReset = true;
    resetSwapCount();
    update();
}

// The delays come from the file itself: QMovie's own shortens each by the time it took to
// decode the frame, which would make the timeline depend on how busy the machine is.
void AnimGifItem::readTimeline()
{
    QImageReader reader(mFilename);
    int start = 0;
    // Reading ends at the first null image, which is the end of the file or a frame that fails.
    // Delays of 100 and 50 give entries starting at 0 and 100.
    for (QImage image = reader.read(); !image.isNull(); image = reader.read()) {
        if (mTimeline.isEmpty())
            setImageSize(image.width(), image.height());
        const int delay = std::max(0, reader.nextImageDelay());
        mTimeline.append({ start, delay, int(mTimeline.size()) });
        start += delay;
    }
    // The pixels come from the movie and the times from the reader, so a file counts only if both
    // can use it. An empty timeline is the mark of no picture for the other methods.
    if (mTimeline.isEmpty() || !mMovie->isValid()) {
        mTimeline.clear();
        setImageSize(16, 16);
    }
}

void AnimGifItem::setRepeat(bool repeat)
{
    if (repeat == mRepeat)
        return;
    mRepeat = repeat;
    emit repeatChanged();
}

void AnimGifItem::setFrame300(int frame300)
{
    if (frame300 == mFrame300)
        return;
    mFrame300 = frame300;
    emit frame300Changed();
    // Multiplied before dividing to keep the precision of whole numbers: 150 becomes 500 ms.
    mTime = frame300 * 10 / 3;
    // Called directly, so scrubbing also works while the item is paused.
    advance();
}

void AnimGifItem::setPlaying(bool playing)
{
    if (playing == mPlaying)
        return;
    mPlaying = playing;
    if (playing)
        mTimer.start();
    else
        mTimer.stop();
    emit playingChanged();
}

void AnimGifItem::play()
{
    if (!mTimeline.isEmpty())
        setPlaying(true);
}

void AnimGifItem::pause()
{
    setPlaying(false);
}

void AnimGifItem::stop()
{
    if (mTimeline.isEmpty())
        return;
    setPlaying(false);
    // Only the time goes back; the frame on screen stays until the clock or frame300 moves again.
    mTime = 0;
}

void AnimGifItem::setRgba(int red, int green, int blue, int alpha)
{
    mColour = QColor(qBound(0, red, 255), qBound(0, green, 255), qBound(0, blue, 255), qBound(0, alpha, 255));
    update();
}

void AnimGifItem::onTimerTimeout()
{
    // The clock waits for the first texture, so no time passes before a frame can be seen.
    if (window() && mTexture && mPlaying)
        tick();
}

void AnimGifItem::tick()
{
    mTime += 10;
    advance();
}

void AnimGifItem::advance()
{
    if (mTimeline.isEmpty())
        return;
    // The entries follow each other without gaps, so the end of the last one is the whole length.
    const int total = mTimeline.last().start + mTimeline.last().delay;
    // A timeline of no length shows its first frame and has nowhere to go.
    if (total <= 0) {
        mTime = 0;
        setPlaying(false);
    } else if (mTime >= total) {
        // With a length of 150, time 160 becomes 10 when repeating; otherwise it stops at 149, the
        // last moment that still lies within an entry.
        if (mRepeat) {
            mTime %= total;
        } else {
            mTime = total - 1;
            setPlaying(false);
        }
    }
    for (int i = 0; i < mTimeline.size(); i++) {
        const Entry &entry = mTimeline[i];
        // The end is left out, so with entries at 0 and 100 the time 100 belongs to the second
        // alone. An entry without delay covers no time and is passed over.
        if (entry.start <= mTime && mTime < entry.start + entry.delay)
            mWaitingFrame = i;
    }
    if (total <= 0)
        mWaitingFrame = 0;
    if (mWaitingFrame >= 0)
        update();
}

QImage AnimGifItem::frameImage(int index)
{
    if (!mMovie || index < 0 || index >= mTimeline.size() || !mMovie->jumpToFrame(mTimeline[index].number))
        return QImage();
    // The colour is worked into the pixels, which is why a new colour needs a new texture.
    return TintedTextureCache::tinted(mMovie->currentImage(), mColour);
}

QSGNode *AnimGifItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    for (QSGTexture *texture : mDropped)
        delete texture;
    mDropped.clear();
    if (mReset) {
        mReset = false;
        delete oldNode;
        oldNode = nullptr;
    }
    QSGNode *root = oldNode ? oldNode : newKeptRoot();
    if (mTimeline.isEmpty()) {
        // A clear rectangle stands in for the picture, added once and kept on later paints.
        if (!root->firstChild())
            root->appendChildNode(nodeFactory().rectangleNode(boundingRect(), QColor(0, 0, 0, 0)));
        return root;
    }
    // With no entry waiting, the shown one is kept, for repaints caused by a new colour or
    // scaling; before the first frame it is entry 0.
    const int wanted = mWaitingFrame >= 0 ? mWaitingFrame : std::max(0, mShownFrame);
    mWaitingFrame = -1;
    // One texture at a time, made again for a new frame or a new colour.
    if (!mTexture || wanted != mShownFrame || mShownColour != mColour) {
        delete mTexture;
        mTexture = nodeFactory().createTexture(frameImage(wanted));
        mShownFrame = wanted;
        mShownColour = mColour;
    }
    // The image node is made anew at each paint, so it takes up both a replaced texture and the
    // present scaling.
    removeAllChildNodes(root);
    if (mTexture) {
        const QRectF target(0, 0, mImageWidth * mScaling, mImageHeight * mScaling);
        root->appendChildNode(nodeFactory().imageNode(mTexture, target, QRectF(QPointF(0, 0), mTexture->textureSize())));
    }
    return root;
}
