#include "MediaSupport.h"

#include <QDebug>
#include <QFile>
#include <QUrl>

#include <vlc/vlc.h>

#include <cstring>

namespace {

const char *const kSource = "cpp/tool/MediaSupport";

MediaSupport *probe(void *opaque)
{
    return static_cast<MediaSupport *>(opaque);
}

unsigned videoFormatCb(void **opaque, char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                       unsigned *lines)
{
    return probe(*opaque)->videoFormat(chroma, width, height, pitches, lines);
}

void videoCleanupCb(void *opaque)
{
    probe(opaque)->videoCleanup();
}

void *videoLockCb(void *opaque, void **planes)
{
    return probe(opaque)->videoLock(planes);
}

void videoUnlockCb(void *, void *, void *const *)
{
    qDebug() << kSource << "videoUnlockCb";
}

void videoDisplayCb(void *, void *)
{
    qDebug() << kSource << "videoDisplayCb";
}

int audioSetupCb(void **opaque, char *format, unsigned *rate, unsigned *channels)
{
    probe(*opaque)->audioSetup(format, *rate, *channels);
    return 0;
}

void audioCleanupCb(void *)
{
    qDebug() << kSource << "audioCleanupCb";
}

void audioPlayCb(void *, const void *, unsigned, int64_t)
{
    qDebug() << kSource << "audioPlayCb";
}

void audioIgnoreCb(void *, int64_t)
{
    qDebug() << kSource << "audioIgnoreCb";
}

void audioDrainCb(void *)
{
    qDebug() << kSource << "audioDrainCb";
}

} // namespace

MediaSupport::MediaSupport()
{
    mTimer.setParent(this);
    mTimer.setInterval(kPollInterval);
    connect(&mTimer, &QTimer::timeout, this, &MediaSupport::onTimeout);
}

MediaSupport::~MediaSupport()
{
    qDebug() << kSource << "MediaSupport::~MediaSupport";
    releaseHandles();
}

QString MediaSupport::mediaTypeOf(const QString &filename)
{
    QFile file(filename);
    if (file.open(QIODevice::ReadOnly) && file.read(4) == "OggS")
        return QStringLiteral("Ogg");
    return QStringLiteral("Unknown");
}

void MediaSupport::requestAudioInfo(int requestId)
{
    mSoundRequestId = requestId;
    mMediaType = mediaTypeOf(mFilename);
    if (mMediaType != QLatin1String("Ogg")) {
        answer(Failed);
        return;
    }
    QMetaObject::invokeMethod(this, &MediaSupport::play, Qt::QueuedConnection);
}

void MediaSupport::requestMovieSize(int requestId, int movieId)
{
    mMovieRequestId = requestId;
    mMovieId = movieId;
    QMetaObject::invokeMethod(this, &MediaSupport::play, Qt::QueuedConnection);
}

// On the probe's thread.
void MediaSupport::play()
{
    mInstance = libvlc_new(0, nullptr);
    if (mInstance) {
        const QByteArray location = QUrl::fromLocalFile(mFilename).toString().toUtf8();
        libvlc_media_t *media = libvlc_media_new_location(mInstance, location.constData());
        if (media) {
            mPlayer = libvlc_media_player_new_from_media(media);
            libvlc_media_release(media);
        }
    }
    if (!mPlayer) {
        qWarning() << kSource << "mp is nullptr" << mFilename;
        giveUp();
        return;
    }
    libvlc_video_set_callbacks(mPlayer, videoLockCb, videoUnlockCb, videoDisplayCb, this);
    libvlc_video_set_format_callbacks(mPlayer, videoFormatCb, videoCleanupCb);
    libvlc_audio_set_callbacks(mPlayer, audioPlayCb, audioIgnoreCb, audioIgnoreCb, audioIgnoreCb, audioDrainCb, this);
    libvlc_audio_set_format_callbacks(mPlayer, audioSetupCb, audioCleanupCb);
    const int result = libvlc_media_player_play(mPlayer);
    qDebug() << kSource << "libvlc_media_player_play" << result;
    mTicks = 0;
    mTimer.start();
}

void MediaSupport::onTimeout()
{
    if (++mTicks >= kPollLimit) {
        qWarning() << kSource << "Failed to get Media info." << mFilename;
        giveUp();
        return;
    }
    if (mSoundRequestId >= 0) {
        if (mAudioRate == 0 || mAudioChannels == 0)
            return;
        qDebug() << kSource << "emit audioInfoObtained";
        answer(Found);
        return;
    }
    unsigned width = ~0u;
    unsigned height = ~0u;
    if (libvlc_video_get_size(mPlayer, 0, &width, &height) == 0 && width != 0 && height != 0 && width != ~0u) {
        mVideoWidth = width;
        mVideoHeight = height;
    }
    // A short movie may end before a poll finds its picture: the size libvlc decoded into counts too.
    if (mVideoWidth != 0 && mVideoHeight != 0)
        answer(Found);
    // A file whose sound plays with no picture track (a sound file) has no size to wait for, and
    // neither has one that libvlc finished or gave up without a picture.
    else if ((mAudioStarted && libvlc_video_get_track_count(mPlayer) <= 0) || hasStopped())
        answer(Failed);
}

bool MediaSupport::hasStopped() const
{
    const libvlc_state_t state = libvlc_media_player_get_state(mPlayer);
    return state == libvlc_Ended || state == libvlc_Error;
}

// A request is answered once; a movie that shows no picture has the size 0 × 0.
void MediaSupport::answer(Outcome outcome)
{
    if (mAnswered)
        return;
    mAnswered = true;
    mTimer.stop();
    releaseHandles();
    const bool found = outcome == Found;
    if (mSoundRequestId >= 0) {
        const QString format = found ? QString::fromLatin1(mAudioFormat) : QString();
        emit audioInfoObtained(mSoundRequestId, mMediaType, format, found ? int(mAudioRate) : 0,
                               found ? int(mAudioChannels) : 0);
    } else {
        emit movieSizeObtained(mMovieRequestId, mMovieId, found ? int(mVideoWidth) : 0,
                               found ? int(mVideoHeight) : 0);
    }
    deleteLater();
}

// Ends the probe without an answer: the caller's own time-out tells the user.
void MediaSupport::giveUp()
{
    mAnswered = true;
    mTimer.stop();
    releaseHandles();
    deleteLater();
}

// Stopping joins libvlc's threads, so no callback reaches the probe afterwards.
void MediaSupport::releaseHandles()
{
    if (mPlayer) {
        libvlc_media_player_stop(mPlayer);
        libvlc_media_player_release(mPlayer);
        mPlayer = nullptr;
    }
    if (mInstance) {
        libvlc_release(mInstance);
        mInstance = nullptr;
    }
}

// Pictures are decoded into one 32-bit plane that nothing reads.
unsigned MediaSupport::videoFormat(char *chroma, unsigned *width, unsigned *height, unsigned *pitches,
                                   unsigned *lines)
{
    std::memcpy(chroma, "RV32", 4);
    qDebug() << kSource << "MediaSupport::allocVideoBuffer" << *width << *height;
    mSink.assign(size_t(*width) * *height * 4, 0);
    mVideoWidth = *width;
    mVideoHeight = *height;
    pitches[0] = *width * 4;
    lines[0] = *height;
    return 1;
}

void *MediaSupport::videoLock(void **planes)
{
    if (mSink.empty())
        return nullptr;
    planes[0] = mSink.data();
    return mSink.data();
}

void MediaSupport::videoCleanup()
{
    mSink.clear();
}

// The format name is written before the rate and channels, which the polls wait for.
void MediaSupport::audioSetup(const char *format, unsigned rate, unsigned channels)
{
    mAudioStarted = true;
    if (mSoundRequestId < 0)
        return;
    std::memcpy(mAudioFormat, format, 4);
    mAudioFormat[4] = '\0';
    mAudioChannels = channels;
    mAudioRate = rate;
}
