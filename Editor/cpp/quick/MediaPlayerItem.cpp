/*
 * Runs one libvlc player at a time and carries its output between libvlc's threads, the item's
 * thread, the worker and the renderer. Pictures go from a lent buffer through an RGBA copy into a
 * texture that the paint step takes over; samples wait in a queue until the worker mixes them into
 * the sink. What the callbacks store is turned into state, position and frames by the tick on the
 * item's thread. A medium must be ended before the next one starts, and each start raises a
 * generation number that makes late audio signals of an earlier medium void.
 */
#include "MediaPlayerItem.h"

#include "DeleteResourceRunnable.h"
#include "MediaAudioSink.h"
#include "MediaPlayerWorker.h"

#include <QDebug>
#include <QMutexLocker>
#include <QQuickWindow>
#include <QSGSimpleTextureNode>
#include <QThread>
#include <QUrl>

#include <vlc/vlc.h>

#include <cstring>

namespace {

const char *const kSource = "cpp/quick/MediaPlayerItem";

MediaPlayerItem *item(void *opaque)
{
    return static_cast<MediaPlayerItem *>(opaque);
}

// The two format callbacks get the address of the opaque pointer, the others the pointer itself;
// it is left as the item.
unsigned videoFormatCb(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                       unsigned *lines)
{
    return item(*opaque)->videoFormat(chroma, width, height, pitches, lines);
}

void videoCleanupCb(void *opaque)
{
    item(opaque)->videoCleanup();
}

void *videoLockCb(void *opaque, void **planes)
{
    return item(opaque)->videoLock(planes);
}

void videoUnlockCb(void *opaque, void *picture, void *const *)
{
    item(opaque)->videoUnlock(picture);
}

void videoDisplayCb(void *opaque, void *picture)
{
    item(opaque)->videoDisplay(picture);
}

// Zero tells libvlc that the format was accepted.
int audioSetupCb(void **opaque, char *format, unsigned *rate, unsigned *channels)
{
    item(*opaque)->audioSetup(format, rate, channels);
    return 0;
}

void audioCleanupCb(void *opaque)
{
    item(opaque)->audioCleanup();
}

void audioPlayCb(void *opaque, const void *samples, unsigned count, int64_t)
{
    item(opaque)->audioPlay(samples, count);
}

// Takes libvlc's pause, resume and flush, so none of them touches the queue or the sink.
void audioIgnoreCb(void *, int64_t)
{
}

// libvlc says "Ended" after an input that cannot be opened; the error comes as an event.
void playerErrorCb(const libvlc_event_t *, void *opaque)
{
    item(opaque)->markPlayerError();
}

} // namespace

MediaPlayerItem::MediaPlayerItem(QQuickItem *parent)
    : QuickItem(parent)
{
    setFlag(ItemHasContents, true);
    setTransformOrigin(TopLeft);
    setImplicitSize(32, 32);
    // Queued even when libvlc calls back on this thread while it stops.
    connect(this, &MediaPlayerItem::setupAudioRequested, this, &MediaPlayerItem::onSetupAudioRequested,
            Qt::QueuedConnection);
    connect(this, &MediaPlayerItem::clearAudioRequested, this, &MediaPlayerItem::onClearAudioRequested,
            Qt::QueuedConnection);
    mTimer.setInterval(1);
    connect(&mTimer, &QTimer::timeout, this, &MediaPlayerItem::onTimeout);
    mWorker = new MediaPlayerWorker(this);
    mWorkerThread = new QThread;
    mWorker->moveToThread(mWorkerThread);
    mWorkerThread->start(QThread::InheritPriority);
}

// libvlc's threads end with the medium; then the worker finishes its pass and goes with its
// thread, before the state it reads goes.
MediaPlayerItem::~MediaPlayerItem()
{
    qDebug() << "MediaPlayerItem::~MediaPlayerItem";
    endMedia();
    emit mWorker->stopRequested();
    // Posted before quit: a finishing thread still carries out deferred deletions, so the worker
    // is destroyed on its own thread.
    mWorker->deleteLater();
    mWorkerThread->quit();
    mWorkerThread->wait();
    delete mWorkerThread;
    releaseTextures();
}

void MediaPlayerItem::setFilename(const QString &filename)
{
    if (mFilename == filename)
        return;
    mFilename = filename;
    emit filenameChanged();
}

void MediaPlayerItem::setInvisibleRelease(bool invisibleRelease)
{
    if (mInvisibleRelease == invisibleRelease)
        return;
    mInvisibleRelease = invisibleRelease;
    // Turning the option on while the item is already hidden closes the medium at once.
    if (invisibleRelease && !isVisible())
        endMedia();
    emit invisibleReleaseChanged();
}

void MediaPlayerItem::setVolume(int volume)
{
    if (mVolume == volume)
        return;
    mVolume = volume;
    {
        // The worker holds this mutex while it mixes a period, so no period is mixed with two
        // different gains.
        QMutexLocker locker(&mAudioMutex);
        mGains = MediaPlayerMath::gains(mVolume, mPan);
    }
    emit volumeChanged();
}

void MediaPlayerItem::setPan(int pan)
{
    if (mPan == pan)
        return;
    mPan = pan;
    {
        QMutexLocker locker(&mAudioMutex);
        mGains = MediaPlayerMath::gains(mVolume, mPan);
    }
    emit panChanged();
}

void MediaPlayerItem::setPitch(int pitch)
{
    if (mPitch == pitch)
        return;
    mPitch = pitch;
    if (mPlayer)
        libvlc_media_player_set_rate(mPlayer, MediaPlayerMath::rate(mPitch));
    emit pitchChanged();
}

void MediaPlayerItem::setPosition(float position)
{
    if (mPosition == position)
        return;
    mPosition = position;
    // Without a player only the stored value changes, and startMedia does not seek to it.
    if (mPlayer && libvlc_media_player_get_position(mPlayer) != position) {
        {
            // Samples from the old place must not sound after the jump. The lock ends before the
            // seek, since libvlc's audio thread takes the same mutex in audioPlay.
            QMutexLocker locker(&mAudioMutex);
            mChunks.clear();
        }
        libvlc_media_player_set_position(mPlayer, position);
    }
    emit positionChanged();
}

void MediaPlayerItem::setState(int state)
{
    if (mState == state)
        return;
    mState = state;
    emit stateChanged();
}

void MediaPlayerItem::setLength(int length)
{
    if (mLength == length)
        return;
    mLength = length;
    emit lengthChanged();
}

void MediaPlayerItem::play()
{
    if (mFilename.isEmpty())
        return;
    startMedia(mFilename);
    // takeStart moves to Playing only from Opening. If the start failed, the pending Error
    // replaces Opening at the next tick.
    setState(Opening);
}

void MediaPlayerItem::stop()
{
    // Set before endMedia, whose takeStart would otherwise turn an Opening medium to Playing;
    // Ended follows with the next tick.
    setState(Stopping);
    endMedia();
    QMutexLocker locker(&mFrameMutex);
    mFrameReady = false;
}

void MediaPlayerItem::setPause(bool pause)
{
    if (mPlayer)
        libvlc_media_player_set_pause(mPlayer, pause ? 1 : 0);
    setState(pause ? Paused : Playing);
}

void MediaPlayerItem::release()
{
    endMedia();
}

void MediaPlayerItem::startMedia(const QString &filename)
{
    qDebug() << kSource << "MediaPlayerItem::startMedia" << filename;
    if (mVlcInstance) {
        qWarning() << kSource << "mVlcInstance is not null";
        return;
    }
    // Without time stretching a changed rate also shifts the pitch, which is what setPitch relies
    // on.
    const char *arguments[] = { "", "--no-audio-time-stretch" };
    mVlcInstance = libvlc_new(2, arguments);
    if (!mVlcInstance) {
        qWarning() << kSource << "libvlc_new failed";
        // endMedia is not called on this path, so the timer has to be started here for the error
        // to be shown.
        mPendingState = Error;
        mTimer.start();
        return;
    }
    ++mGeneration;
    // An end not yet reported belongs to the medium before: after a quick stop and play it would
    // replace the new Opening with Ended.
    mPendingState = -1;
    mStarted = false;
    const QByteArray location = QUrl::fromLocalFile(filename).toString().toUtf8();
    mMedia = libvlc_media_new_location(mVlcInstance, location.constData());
    mPlayer = mMedia ? libvlc_media_player_new_from_media(mMedia) : nullptr;
    if (!mPlayer) {
        qWarning() << kSource << "no media player for" << filename;
        endMedia();
        // Must follow endMedia, which leaves Ended pending and would overwrite the error; it has
        // also started the timer.
        mPendingState = Error;
        return;
    }
    libvlc_media_player_set_rate(mPlayer, MediaPlayerMath::rate(mPitch));
    // The callbacks must all be in place before play, because libvlc's threads may call them from
    // then on.
    libvlc_video_set_callbacks(mPlayer, videoLockCb, videoUnlockCb, videoDisplayCb, this);
    libvlc_video_set_format_callbacks(mPlayer, videoFormatCb, videoCleanupCb);
    libvlc_audio_set_callbacks(mPlayer, audioPlayCb, audioIgnoreCb, audioIgnoreCb, audioIgnoreCb, nullptr, this);
    libvlc_audio_set_format_callbacks(mPlayer, audioSetupCb, audioCleanupCb);
    // Cleared before the event is attached, so an old error is forgotten and a new one cannot be
    // lost.
    mPlayerError = false;
    libvlc_event_attach(libvlc_media_player_event_manager(mPlayer), libvlc_MediaPlayerEncounteredError,
                        playerErrorCb, this);
    libvlc_media_player_play(mPlayer);
    mTimer.start();
}

// Closes the medium and leaves Ended for the next tick instead of setting it, so a caller can
// still put Error in its place. With nothing open it only reports Ended.
void MediaPlayerItem::endMedia()
{
    if (!mVlcInstance) {
        mPendingState = Ended;
        mTimer.start();
        return;
    }
    if (mMedia)
        qDebug() << kSource << "MediaPlayerItem::endMedia" << libvlc_media_get_duration(mMedia)
                 << libvlc_media_get_state(mMedia) << libvlc_errmsg();
    if (mPlayer) {
        // Joins libvlc's threads: no callback runs after this.
        libvlc_media_player_stop(mPlayer);
        libvlc_media_player_release(mPlayer);
    }
    // Waits for the stop, after which no callback can set mStarted any more; a medium that had
    // started still shows Playing before Ended.
    takeStart();
    if (mMedia)
        libvlc_media_release(mMedia);
    libvlc_release(mVlcInstance);
    mPlayer = nullptr;
    mMedia = nullptr;
    mVlcInstance = nullptr;
    mPendingState = Ended;
    mTimer.start();
}

void MediaPlayerItem::startAudio()
{
    QMutexLocker locker(&mAudioMutex);
    if (!mSink)
        return;
    emit mWorker->playRequested();
    mSink->resume();
    mSinkPlaying = true;
}

void MediaPlayerItem::stopAudio()
{
    clearAudio();
}

void MediaPlayerItem::clearAudio()
{
    // The worker keeps this mutex from its checks to the end of a write, so the sink is never
    // stopped in the middle of one, and the next pass finds mSinkPlaying false.
    QMutexLocker locker(&mAudioMutex);
    emit mWorker->stopRequested();
    if (mSink)
        mSink->stop();
    mSinkPlaying = false;
    mChunks.clear();
}

void MediaPlayerItem::onSetupAudioRequested(int generation, unsigned rate)
{
    if (generation != mGeneration)
        return;
    // The sink is made with the first sound and kept for later media, so its signal is connected
    // once.
    if (!mSink) {
        mSink = MediaAudioSink::create();
        connect(mSink.get(), &MediaAudioSink::notify, mWorker, &MediaPlayerWorker::onNotify);
    }
    {
        // Samples delivered since audioSetup are already queued and play from here, so a
        // successful start leaves the queue alone.
        QMutexLocker locker(&mAudioMutex);
        mSinkPlaying = mSink->start(static_cast<int>(rate));
        // Without a device the samples go nowhere; they must not pile up.
        if (!mSinkPlaying) {
            mTakingSamples = false;
            mChunks.clear();
        }
        emit mWorker->playRequested();
    }
    if (mPlayer)
        setLength(static_cast<int>(libvlc_media_player_get_length(mPlayer)));
}

void MediaPlayerItem::onClearAudioRequested(int generation)
{
    if (generation != mGeneration)
        return;
    clearAudio();
    // If endMedia closed the medium first, only the sound was left to clear. Otherwise libvlc
    // ended the audio by itself, and the medium is closed with it.
    if (!mVlcInstance)
        return;
    mPendingState = Stopping;
    endMedia();
}

// A medium that libvlc started shows Playing before any end, even when it ended before this
// thread looked: a short sound can be over by then.
void MediaPlayerItem::takeStart()
{
    if (mStarted.exchange(false) && mState == Opening)
        setState(Playing);
}

void MediaPlayerItem::onTimeout()
{
    // Comes before the pending state: a sound that began and ended between two ticks goes from
    // Opening to Playing and then to Ended within this call.
    takeStart();
    // Reading and clearing in one step keeps a state that a libvlc thread stores at the same
    // moment.
    const int pending = mPendingState.exchange(-1);
    if (pending != -1)
        setState(pending);
    if (mState == Stopping && mVlcInstance)
        endMedia();
    followPlayerState();
    takeNewFrame();
    // Asked again here because followPlayerState may just have closed the medium. The length is
    // queried on each tick until libvlc knows a positive one.
    if (mPlayer) {
        updatePositionFromPlayer();
        if (mLength <= 0)
            setLength(static_cast<int>(libvlc_media_player_get_length(mPlayer)));
    }
    emit mWorker->notify();
    // An idle editor sleeps: no medium, and nothing left to report.
    if (!mVlcInstance && mPendingState == -1)
        mTimer.stop();
}

void MediaPlayerItem::followPlayerState()
{
    if (!mPlayer)
        return;
    const libvlc_state_t playerState = libvlc_media_player_get_state(mPlayer);
    // The error is tested before the end, since a medium that failed to open can also report
    // Ended.
    if (playerState == libvlc_Error || mPlayerError) {
        qWarning() << kSource << "cannot play" << mFilename << libvlc_errmsg();
        endMedia();
        mPendingState = Error;
    } else if (playerState == libvlc_Ended) {
        endMedia();
    }
}

// The tick reports where libvlc is; it never seeks.
void MediaPlayerItem::updatePositionFromPlayer()
{
    const float position = libvlc_media_player_get_position(mPlayer);
    if (position < 0.0f || position == mPosition)
        return;
    mPosition = position;
    emit positionChanged();
}

// Turns the latest converted picture into a texture for the next paint. Pictures that came between
// two ticks have overwritten each other, so only the last is shown.
void MediaPlayerItem::takeNewFrame()
{
    QImage image;
    {
        QMutexLocker locker(&mFrameMutex);
        if (!mFrameReady)
            return;
        mFrameReady = false;
        // The image only wraps the buffer, which libvlc's threads refill or resize; the copy must
        // be made under the lock.
        image = QImage(mFrameBuffer.data(), mFrameWidth, mFrameHeight, QImage::Format_RGBA8888).copy();
    }
    setImplicitSize(image.width(), image.height());
    QQuickWindow *window = trackedWindow();
    if (image.isNull() || !window)
        return;
    QSGTexture *texture = window->createTextureFromImage(image);
    texture->setFiltering(QSGTexture::Linear);
    QSGTexture *stale = nullptr;
    {
        QMutexLocker locker(&mFrameMutex);
        // A texture still pending here was never painted. It goes through disposeResources because
        // textures are to be deleted with the renderer's context.
        stale = mPendingTexture;
        mPendingTexture = texture;
    }
    if (stale)
        disposeResources(std::make_unique<DeleteResourceRunnable>(stale));
    update();
}

QImage MediaPlayerItem::currentFrame()
{
    // The last picture stays readable after the end, until the next videoFormat sets the size to
    // zero.
    QMutexLocker locker(&mFrameMutex);
    if (mFrameWidth <= 0 || mFrameHeight <= 0)
        return QImage();
    return QImage(mFrameBuffer.data(), mFrameWidth, mFrameHeight, QImage::Format_RGBA8888).copy();
}

// Qt calls this on the render thread while the item's thread waits. The node is kept as long as
// its texture stays the same and rebuilt when a new one arrives.
QSGNode *MediaPlayerItem::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    if (mResetNode) {
        mResetNode = false;
        delete oldNode;
        oldNode = nullptr;
    }
    QSGTexture *texture = nullptr;
    {
        QMutexLocker locker(&mFrameMutex);
        if (mPendingTexture) {
            delete mTexture;
            mTexture = mPendingTexture;
            mPendingTexture = nullptr;
            delete oldNode;
            oldNode = nullptr;
        }
        // An ended medium leaves no picture: the texture goes and an empty root is returned below.
        if (mState == Ended && mTexture) {
            delete mTexture;
            mTexture = nullptr;
            delete oldNode;
            oldNode = nullptr;
        }
        texture = mTexture;
    }
    if (texture && oldNode)
        return oldNode;
    delete oldNode;
    auto *root = new QSGNode;
    if (texture) {
        auto *node = new QSGSimpleTextureNode;
        // The node does not own its texture by default; mTexture stays the owner.
        node->setTexture(texture);
        node->setRect(0, 0, texture->textureSize().width(), texture->textureSize().height());
        root->appendChildNode(node);
    }
    return root;
}

void MediaPlayerItem::releaseResources()
{
    endMedia();
    releaseTextures();
    // The next paint then builds a new node instead of reusing one from before the release.
    mResetNode = true;
}

void MediaPlayerItem::releaseTextures()
{
    auto job = std::make_unique<DeleteResourceRunnable>();
    {
        // Both pointers are handed over and cleared in one locked step, so no other method can
        // pick up a texture that is about to be deleted.
        QMutexLocker locker(&mFrameMutex);
        job->addTexture(mTexture);
        job->addTexture(mPendingTexture);
        mTexture = nullptr;
        mPendingTexture = nullptr;
    }
    disposeResources(std::move(job));
}

unsigned MediaPlayerItem::videoFormat(char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                                      unsigned *lines)
{
    std::memcpy(chroma, "RV24", 4);
    mVideoWidth = *width;
    mVideoHeight = *height;
    // Odd sizes are rounded up to even ones: 101 x 51 gives 102 x 52, so the RGBA buffer takes 102
    // * 52 * 4 = 21216 bytes, while the shown picture stays 101 x 51.
    const unsigned evenWidth = (*width + 1) & ~1u;
    const unsigned evenHeight = (*height + 1) & ~1u;
    mVideoPitch = MediaPlayerMath::rv24Pitch(static_cast<int>(*width));
    {
        QMutexLocker locker(&mFrameMutex);
        mFrameBuffer.assign(size_t(evenWidth) * evenHeight * 4, 0);
        // A zero size makes currentFrame return a null image until the first picture of this
        // format is converted.
        mFrameWidth = 0;
        mFrameHeight = 0;
        mFrameReady = false;
    }
    pitches[0] = static_cast<unsigned>(mVideoPitch);
    lines[0] = evenHeight;
    auto frame = std::make_unique<VideoFrame>();
    frame->buffer.assign(size_t(mVideoPitch) * evenHeight, 0);
    qDebug() << kSource << "alloc video_buffer" << static_cast<const void *>(frame->buffer.data());
    {
        QMutexLocker locker(&mVideoFrameMutex);
        mVideoFrames.push_back(std::move(frame));
    }
    mStarted = true;
    // The number of picture buffers set up; zero would mean failure to libvlc.
    return 1;
}

// Lends libvlc a free buffer, adding one of the same size when all are in use. The buffer's
// address serves as the picture's identity in videoUnlock and videoDisplay; it stays valid while
// the list grows, because each frame is allocated on its own.
void *MediaPlayerItem::videoLock(void **planes)
{
    QMutexLocker locker(&mVideoFrameMutex);
    VideoFrame *free = nullptr;
    for (const auto &frame : mVideoFrames) {
        if (!frame->inUse) {
            free = frame.get();
            break;
        }
    }
    if (!free) {
        auto frame = std::make_unique<VideoFrame>();
        frame->buffer.assign(mVideoFrames.empty() ? 0 : mVideoFrames.back()->buffer.size(), 0);
        free = frame.get();
        mVideoFrames.push_back(std::move(frame));
    }
    free->inUse = true;
    planes[0] = free->buffer.data();
    return free->buffer.data();
}

void MediaPlayerItem::videoUnlock(void *picture)
{
    QMutexLocker locker(&mVideoFrameMutex);
    for (const auto &frame : mVideoFrames) {
        if (frame->buffer.data() == picture)
            frame->inUse = false;
    }
}

void MediaPlayerItem::videoDisplay(void *picture)
{
    // Both mutexes are held together only here; code that needs both must take them in this order.
    QMutexLocker frames(&mVideoFrameMutex);
    for (const auto &frame : mVideoFrames) {
        if (frame->buffer.data() != picture)
            continue;
        QMutexLocker locker(&mFrameMutex);
        MediaPlayerMath::rv24ToRgba(frame->buffer.data(), mVideoPitch, static_cast<int>(mVideoWidth),
                                    static_cast<int>(mVideoHeight), mFrameBuffer.data());
        mFrameWidth = static_cast<int>(mVideoWidth);
        mFrameHeight = static_cast<int>(mVideoHeight);
        // Nothing is signalled; the next tick finds the flag.
        mFrameReady = true;
        return;
    }
}

void MediaPlayerItem::videoCleanup()
{
    {
        QMutexLocker locker(&mVideoFrameMutex);
        mVideoFrames.clear();
    }
    mPendingState = Ended;
}

// Samples come as 16-bit integers in the machine's order whatever the file holds; the channel
// count is recorded here, with the samples it describes.
void MediaPlayerItem::audioSetup(char *format, unsigned *rate, unsigned *channels)
{
    if (std::memcmp(format, "S16N", 4) != 0)
        qDebug() << kSource << "converting" << QByteArray(format, 4) << "to S16N";
    std::memcpy(format, "S16N", 4);
    {
        QMutexLocker locker(&mAudioMutex);
        // At least one channel, so that a frame is never empty.
        mSourceChannels = static_cast<int>(qMax(1u, *channels));
        mTakingSamples = true;
    }
    // The sink must be started on the item's thread, so the rate travels there by a queued signal.
    emit setupAudioRequested(mGeneration, *rate);
}

void MediaPlayerItem::audioPlay(const void *samples, unsigned count)
{
    {
        QMutexLocker locker(&mAudioMutex);
        if (mTakingSamples) {
            AudioChunk chunk;
            chunk.channels = mSourceChannels;
            chunk.frames = static_cast<int>(count);
            const auto *first = static_cast<const qint16 *>(samples);
            // libvlc's memory is valid only during the call, so the samples are copied. The count
            // is per channel: 1024 stereo frames are 2048 values.
            chunk.samples.assign(first, first + size_t(count) * chunk.channels);
            mChunks.push_back(std::move(chunk));
            // An idle sink needs a wake-up for the worker to fill it again.
            if (mSink && mSink->isIdle())
                emit mWorker->notify();
        }
    }
    // Set even when the samples were dropped, so a medium without a sound device still reaches
    // Playing.
    mStarted = true;
}

void MediaPlayerItem::audioCleanup()
{
    {
        QMutexLocker locker(&mAudioMutex);
        // New samples are refused at once; those already queued stay until the signal reaches
        // clearAudio.
        mTakingSamples = false;
    }
    emit clearAudioRequested(mGeneration);
}

// Needs mAudioMutex held by the caller. The count comes first, so a short queue is left untouched.
// With blocks of 300 and 500 frames and a period of 512, the first block is used up and removed,
// 212 frames come from the second, and 288 remain.
bool MediaPlayerItem::mixPeriod(std::vector<qint16> &out, int periodFrames)
{
    int available = 0;
    for (const AudioChunk &chunk : mChunks) {
        available += chunk.frames - chunk.consumed;
        if (available >= periodFrames)
            break;
    }
    if (available < periodFrames)
        return false;
    out.resize(size_t(periodFrames) * 2);
    int written = 0;
    while (written < periodFrames) {
        AudioChunk &chunk = mChunks.front();
        while (chunk.consumed < chunk.frames && written < periodFrames) {
            // Channels are interleaved: in a six-channel block, frame 10 begins at sample 60.
            const qint16 *frame = chunk.samples.data() + size_t(chunk.consumed) * chunk.channels;
            out[size_t(written) * 2] = MediaPlayerMath::stereoSample(frame, chunk.channels, 0, mGains);
            out[size_t(written) * 2 + 1] = MediaPlayerMath::stereoSample(frame, chunk.channels, 1, mGains);
            chunk.consumed++;
            written++;
        }
        if (chunk.consumed >= chunk.frames)
            mChunks.pop_front();
    }
    return true;
}

void MediaPlayerItem::processAudio()
{
    std::vector<qint16> period;
    for (;;) {
        if (mWorker->isStopRequested())
            return;
        // Taken anew for each period, so libvlc's audio thread and the setters get their turn
        // between two writes.
        QMutexLocker locker(&mAudioMutex);
        if (!mSink || !mSinkPlaying)
            return;
        const int periodBytes = mSink->periodSize();
        // A period of zero would count as mixed without using up samples, and the loop would not
        // end.
        if (periodBytes <= 0 || mSink->bytesFree() < periodBytes)
            return;
        // A stereo frame of 16-bit samples takes 4 bytes: 2048 bytes are 512 frames. The size
        // written below is rounded down to whole frames in the same way.
        if (!mixPeriod(period, periodBytes / 4))
            return;
        mSink->write(reinterpret_cast<const char *>(period.data()), periodBytes / 4 * 4);
    }
}
