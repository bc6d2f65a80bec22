/*
 * Plays one animation of a loaded project inside a Qt Quick item. Load and setAnimationName pick
 * an animation and hand it to the decoder; timer ticks or outside calls of update move the frame
 * time, decode the frame and ask for a repaint. On that repaint synchronizeRenderer lets the
 * decoder draw through this item's render adaptor. mBusy closes update and draw while no animation
 * is ready, and mAdvance decides whether passing time moves the frame. The decoder points into the
 * project, so Load replaces it before dropping the project.
 */
#include "SsImageItem.h"

#include "SsDebugPrint.h"

#include <QPolygonF>

#include "SSTextureFactory.h"
#include "SSTextureQt.h"
#include "SsAnimeDecoder.h"
#include "SsCellMapList.h"
#include "SsDummyRenderQt.h"
#include "SsImageRenderer.h"
#include "SsProject.h"
#include "SsRenderQt.h"

#include <QDebug>
#include <QPolygonF>
#include <QQuickWindow>

#include <cmath>

namespace {

const char *const kSource = "cpp/SpriteStudio/SsImageItem";
// Counts the items alive: the first one makes the shared texture factory and the last one deletes
// it.
int liveItems = 0;
SSTextureFactory *textureFactory = nullptr;

} // namespace

SsImageItem::SsImageItem(QQuickItem *parent) : QQuickFramebufferObject(parent)
{
    setTextureFollowsItemSize(true);
    setImplicitSize(16, 16);
    setTransformOrigin(TopLeft);
    // The timer runs only between play and pause. A tick measures its real length, so the interval
    // sets how smooth the motion is, not how fast.
    mTimer.setInterval(10);
    connect(&mTimer, &QTimer::timeout, this, &SsImageItem::onTimerTimeout);
    mElapsed.start();
    mLastUpdate = mElapsed.elapsed();
    if (liveItems == 0)
        textureFactory = new SSTextureFactory(new SSTextureQt);
    mRender = std::make_unique<SsRenderQt>();
    init();
    ++liveItems;
    connect(this, &QQuickItem::windowChanged, this, &SsImageItem::onWindowChanged);
}

SsImageItem::~SsImageItem()
{
    qDebug() << kSource << "SsImageItem::~SsImageItem" << __LINE__;
    mProject.reset();
    if (liveItems > 0) {
        --liveItems;
        mRender.reset();
        freeDecoder();
        if (liveItems == 0) {
            delete textureFactory;
            textureFactory = nullptr;
        }
    }
}

// The decoder and the cell map list go, and fresh empty ones take their place: a released item
// shows nothing until its next load or animation choice.
void SsImageItem::releaseDecoder()
{
    freeDecoder();
    init();
    // Keeps update and draw shut until selectAnimation, or a Load with an empty filename, clears
    // the flag.
    mBusy = true;
}

// The cell map list has one owner at a time. Once selectAnimation has passed it to the decoder the
// flag is set, and deleting it here as well would free it twice.
void SsImageItem::freeDecoder()
{
    mDecoder.reset();
    if (!mDecoderOwnsCellMapList)
        delete mCellMapList;
    mCellMapList = nullptr;
    mDecoderOwnsCellMapList = false;
}

// Qt Quick calls this on the render thread with the GL context current, which the shader building
// in the renderer's constructor needs, and it owns the result.
QQuickFramebufferObject::Renderer *SsImageItem::createRenderer() const
{
    return new SsImageRenderer;
}

void SsImageItem::init()
{
    mDecoder = std::make_unique<SsAnimeDecoder>();
    mCellMapList = new SsCellMapList;
    mFrame = 0;
    mFrameTime = 0;
    mSpeed = 1.0f;
}

const SsCellMapList *SsImageItem::decoderCellMapList() const
{
    return mDecoder ? mDecoder->cellMapList() : nullptr;
}

void SsImageItem::setScaling(double scaling)
{
    if (scaling == mScaling)
        return;
    qDebug() << kSource << "SsImageItem::setScaling" << __LINE__ << scaling;
    mScaling = scaling;
    // A listener called here still reads the old implicit size.
    emit scalingChanged();
    updateImplicitSize();
}

void SsImageItem::setFilename(const QString &filename)
{
    if (filename == mFilename)
        return;
    mFilename = filename;
    emit filenameChanged();
    Load();
    // Lets the first frame swapped with the new project emit frameSwapped again.
    mSwapCount = 0;
}

void SsImageItem::setRepeat(bool repeat)
{
    if (repeat == mRepeat)
        return;
    mRepeat = repeat;
    emit repeatChanged();
}

void SsImageItem::setAnimationName(const QString &name)
{
    if (name == mAnimationName)
        return;
    mAnimationName = name;
    // Without a project the name is just stored, and the next Load looks it up.
    if (mProject) {
        int pack = 0, animation = 0;
        chooseAnimation("SsImageItem::setAnimationName", &pack, &animation);
        selectAnimation(pack, animation);
        // The first frame of the new animation is held in place of the old picture, and a jump
        // counts in the new animation's frames.
        readTiming();
        decodeFrame(0);
    }
    // Told once the animation is in place, so that a listener's jump is not reset by it.
    emit animationNameChanged();
}

void SsImageItem::updateImplicitSize()
{
    // A 200 by 100 canvas at scaling 0.5 asks for 100 by 50.
    setImplicitSize(mImageWidth * mScaling, mImageHeight * mScaling);
}

// Width is stored and announced before height, so a listener of imageWidthChanged still reads the
// old height.
void SsImageItem::setImageSize(int width, int height)
{
    if (width != mImageWidth) {
        mImageWidth = width;
        emit imageWidthChanged();
    }
    if (height != mImageHeight) {
        mImageHeight = height;
        emit imageHeightChanged();
    }
}

// Looks for the animation whose "pack/animation" name equals mAnimationName; the first match wins.
// With an empty name the very first animation gives the size and origin. With a name that matches
// nothing the size and origin stay as they were, and the indices stay 0 and 0.
void SsImageItem::chooseAnimation(const char *caller, int *pack, int *animation)
{
    *pack = 0;
    *animation = 0;
    bool sized = false;
    for (size_t p = 0; p < mProject->animeList.size(); ++p) {
        const SsAnimePack &entry = mProject->animeList[p];
        for (size_t a = 0; a < entry.animeList.size(); ++a) {
            const SsAnimation &candidate = entry.animeList[a];
            const QString name = QString::fromLocal8Bit((entry.name + "/" + candidate.name).c_str());
            const bool match = !mAnimationName.isEmpty() && name == mAnimationName;
            if (!match && (sized || !mAnimationName.isEmpty()))
                continue;
            if (match) {
                *pack = static_cast<int>(p);
                *animation = static_cast<int>(a);
                qDebug() << kSource << caller << __LINE__ << "animeIndex" << *animation;
            }
            const SsAnimationSettings &settings = candidate.settings;
            setImageSize(static_cast<int>(settings.canvasSize.x), static_cast<int>(settings.canvasSize.y));
            // The origin is the pivot's offset from 0.5 in canvas pixels: pivot.x 0 on a width of
            // 200 gives 100, and pivot.x 0.5 gives 0. It uses mImageWidth, so the size has to be
            // set first.
            mOriginX = static_cast<int>((0.5f - settings.pivot.x) * mImageWidth);
            mOriginY = static_cast<int>((0.5f - settings.pivot.y) * mImageHeight);
            sized = true;
            if (match)
                return;
        }
    }
}

void SsImageItem::releaseRendererTextures()
{
    // The adaptor gets its renderer in synchronizeRenderer, so before the first repaint there is
    // none and nothing to release.
    if (mRender && mRender->renderer())
        mRender->renderer()->releaseTextures(window());
}

void SsImageItem::selectAnimation(int pack, int animation)
{
    releaseRendererTextures();
    mBusy = true;
    // The decoder keeps the list it was given; each selection fills a fresh one.
    if (mDecoderOwnsCellMapList) {
        mCellMapList = new SsCellMapList;
        mDecoderOwnsCellMapList = false;
    }
    // chooseAnimation answers 0 and 0 for a project without packs too, hence the bounds check.
    const SsAnimePack *chosen =
        static_cast<size_t>(pack) < mProject->animeList.size() ? &mProject->animeList[static_cast<size_t>(pack)] : nullptr;
    if (chosen) {
        mCellMapList->set(mProject.get(), chosen);
        if (mCellMapList->size() == 0)
            ssDebugPrint("error : cellmap array size == 0");
    }
    if (chosen && !chosen->animeList.empty()) {
        mDecoderOwnsCellMapList = true;
        mDecoder->setAnimation(&chosen->model, &chosen->animeList[static_cast<size_t>(animation)], mCellMapList,
                               mProject.get());
    } else {
        // A project without packs or a pack without animations shows nothing, and nothing of the
        // project before stays in the decoder.
        forgetAnimation();
    }
    // The new animation stands still until playAnimation, play or Load sets this again.
    mAdvance = false;
    mFrame = 0;
    mFrameTime = 0;
    mDecoder->reset();
    mLoopCount = 0;
    mBusy = false;
    // The next update is swallowed. onTimerTimeout has moved mLastUpdate by then, so the time
    // spent on the selection is not added to the new animation.
    mSkip = true;
    if (mRender && mRender->renderer())
        mRender->renderer()->setProgramType(1);
}

// The decoder points into the project it was given: it goes with the project, so that no update
// or jump reads a project that is gone.
void SsImageItem::forgetAnimation()
{
    if (mDecoderOwnsCellMapList) {
        mCellMapList = new SsCellMapList;
        mDecoderOwnsCellMapList = false;
    }
    mDecoder = std::make_unique<SsAnimeDecoder>();
}

void SsImageItem::Load()
{
    mBusy = true;
    if (mProject) {
        forgetAnimation();
        mProject.reset();
        releaseRendererTextures();
    }
    // An empty filename unloads: the old project is already gone, and synchronizeRenderer records
    // nothing without one.
    if (mFilename.isEmpty()) {
        mBusy = false;
        return;
    }
    std::string reason;
    mProject = loadSsProject(mFilename.toLocal8Bit().toStdString(), &reason);
    // mBusy stays set here, so update and draw do nothing until a later Load clears it.
    if (!mProject) {
        qDebug() << kSource << "SsImageItem::Load" << __LINE__ << "failed to load" << mFilename
                 << QString::fromLocal8Bit(reason.c_str());
        return;
    }
    const QString undrawn = QString::fromLocal8Bit(ssUndrawnPartKinds(*mProject).c_str());
    if (!undrawn.isEmpty())
        qInfo() << kSource << "SsImageItem::Load" << __LINE__ << mFilename << "keeps without drawing its parts of kind"
                << undrawn;
    int pack = 0, animation = 0;
    chooseAnimation("SsImageItem::Load", &pack, &animation);
    updateImplicitSize();
    selectAnimation(pack, animation);
    mAdvance = true;
    mSkip = false;
    // Called directly so that a picture is decoded even while the timer is stopped.
    onTimerTimeout();
}

void SsImageItem::play()
{
    if (!mProject || mPlaying)
        return;
    mPlaying = true;
    mAdvance = true;
    mTimer.start();
    emit playingChanged();
}

void SsImageItem::pause()
{
    if (!mProject || !mPlaying)
        return;
    mPlaying = false;
    mAdvance = false;
    mTimer.stop();
    emit playingChanged();
}

void SsImageItem::stop()
{
    if (!mProject)
        return;
    // Does nothing when already paused, but the rewind below still happens.
    pause();
    resetAnimation();
}

// Rewinds without asking for a repaint.
void SsImageItem::resetAnimation()
{
    mAdvance = false;
    mFrame = 0;
    mFrameTime = 0;
    mDecoder->reset();
    mLoopCount = 0;
}

// Takes the position in sixtieths of a second and turns it into the animation's own frames: 30 at
// mFps 30 gives 30 * 30 / 60 = 15. mFps comes from the last readTiming.
void SsImageItem::setPlayFrame(int frame)
{
    mFrameTime = static_cast<double>(frame * mFps) / 60.0;
    mFrame = static_cast<int>(mFrameTime);
    decodeFrame(0);
}

void SsImageItem::setRgba(int r, int g, int b, int alpha)
{
    mRender->setTint(r, g, b, alpha);
    QQuickItem::update();
}

QRectF SsImageItem::drawnRect() const
{
    // While busy the decoder may hold no animation, so the box is empty.
    if (!mProject || mBusy)
        return QRectF();
    QPolygonF corners;
    mDecoder->visitDrawn([&](const SsPartState &state) {
        for (const SsVector2 &corner : state.vertices) {
            const SsVector2 pixel = mDecoder->canvasPixel(corner);
            corners.append(QPointF(pixel.x, pixel.y));
        }
    });
    return corners.boundingRect();
}

void SsImageItem::onTimerTimeout()
{
    // Real elapsed time is used, since a tick can come late: 25 ms gives 0.025 seconds.
    const qint64 now = mElapsed.elapsed();
    const double seconds = (now - mLastUpdate) / 1000.0;
    mLastUpdate = now;
    update(seconds);
}

void SsImageItem::update(double seconds)
{
    if (mBusy)
        return;
    if (mSkip) {
        mSkip = false;
        return;
    }
    readTiming();
    float step = 0;
    // The test on mFps also keeps 1.0 / mFps from dividing by zero.
    if (mAdvance && mFps > 0) {
        // At speed 1, 0.05 seconds and 30 frames a second the step is 1.5, so a frame time of 3.0
        // becomes 4.5 and mFrame 4.
        step = static_cast<float>(mSpeed * seconds / (1.0 / mFps));
        mFrameTime += step;
        mFrame = static_cast<int>(mFrameTime);
        mDecoder->loopCount = mLoopCount;
        // The end frame itself is still shown: with mEndFrame 29 the wrap comes once mFrame is 30
        // or more. It restarts at exactly 0 and drops the overshoot.
        if (mRepeat && mEndFrame < mFrame) {
            ++mLoopCount;
            mFrame = 0;
            mFrameTime = 0;
        }
    }
    // A held animation is decoded too, with step 0 at an unchanged frame time.
    decodeFrame(step);
}

void SsImageItem::readTiming()
{
    mEndFrame = mDecoder->getEndFrame();
    mFps = mDecoder->getFps();
}

void SsImageItem::decodeFrame(float step)
{
    mDecoder->nowPlatTime = static_cast<float>(mFrameTime);
    mDecoder->update(step);
    QQuickItem::update();
}

void SsImageItem::synchronizeRenderer(SsImageRenderer *renderer)
{
    mRender->setRenderer(renderer, this);
    // Cleared even without a project or while busy, so that the old picture is not replayed.
    renderer->clearCommands();
    if (mProject)
        draw();
}

void SsImageItem::draw()
{
    if (mBusy)
        return;
    mRender->initialize();
    SsCurrentRenderer::set(mRender.get());
    mDecoder->draw();
    SsDummyRenderQt::instance()->initialize();
    // The current renderer is shared by the items, so it is not left pointing at this item's
    // adaptor.
    SsCurrentRenderer::set(SsDummyRenderQt::instance());
}

void SsImageItem::onFrameSwapped()
{
    if (!mProject) {
        mSwapCount = 0;
        return;
    }
    // Only the first swap after a reset of the count is announced.
    if (++mSwapCount == 1)
        emit frameSwapped();
}

void SsImageItem::onWindowChanged(QQuickWindow *window)
{
    if (window) {
        mWindowConnections.append(connect(window, &QQuickWindow::frameSwapped, this, &SsImageItem::onFrameSwapped));
        return;
    }
    // The item has left its window; the stored handles allow disconnecting without the window
    // pointer.
    for (const QMetaObject::Connection &connection : qAsConst(mWindowConnections))
        disconnect(connection);
    mWindowConnections.clear();
}
