#ifndef MEDIAPLAYERITEM_H
#define MEDIAPLAYERITEM_H

#include "MediaPlayerMath.h"
#include "QuickItem.h"

#include <QMutex>
#include <QTimer>

#include <atomic>
#include <deque>
#include <memory>
#include <vector>

class MediaAudioSink;
class MediaPlayerWorker;
class QSGTexture;
class QThread;
struct libvlc_instance_t;
struct libvlc_media_t;
struct libvlc_media_player_t;

// Previews one movie or sound file. libvlc decodes on its own threads into memory callbacks;
// pictures are shown as a texture, samples are mixed with the item's volume and pan and
// played through a MediaAudioSink by the item's worker thread. Pitch is libvlc's playback
// rate with time-stretching off. The state follows libvlc's player states.
class MediaPlayerItem : public QuickItem
{
    Q_OBJECT
    Q_PROPERTY(QString filename READ filename WRITE setFilename NOTIFY filenameChanged)
    Q_PROPERTY(bool invisibleRelease READ invisibleRelease WRITE setInvisibleRelease NOTIFY invisibleReleaseChanged)
    Q_PROPERTY(int volume READ volume WRITE setVolume NOTIFY volumeChanged)
    Q_PROPERTY(int length READ length NOTIFY lengthChanged)
    Q_PROPERTY(float position READ position WRITE setPosition NOTIFY positionChanged)
    Q_PROPERTY(int pan READ pan WRITE setPan NOTIFY panChanged)
    Q_PROPERTY(int pitch READ pitch WRITE setPitch NOTIFY pitchChanged)
    Q_PROPERTY(int state READ state NOTIFY stateChanged)
    Q_PROPERTY(int Idle READ stateIdle CONSTANT)
    Q_PROPERTY(int Opening READ stateOpening CONSTANT)
    Q_PROPERTY(int Playing READ statePlaying CONSTANT)
    Q_PROPERTY(int Paused READ statePaused CONSTANT)
    Q_PROPERTY(int Stopping READ stateStopping CONSTANT)
    Q_PROPERTY(int Ended READ stateEnded CONSTANT)
    Q_PROPERTY(int Error READ stateError CONSTANT)
public:
    // Numbered as libvlc numbers its player states.
    enum State { Idle = 0, Opening = 1, Playing = 3, Paused = 4, Stopping = 5, Ended = 6, Error = 7 };

    explicit MediaPlayerItem(QQuickItem *parent = nullptr);
    ~MediaPlayerItem() override;

    QString filename() const { return mFilename; }
    void setFilename(const QString &filename);
    bool invisibleRelease() const { return mInvisibleRelease; }
    void setInvisibleRelease(bool invisibleRelease);
    int volume() const { return mVolume; }
    void setVolume(int volume);
    int length() const { return mLength; }
    float position() const { return mPosition; }
    // Seeks when a medium is open and libvlc is elsewhere; queued samples are dropped.
    void setPosition(float position);
    int pan() const { return mPan; }
    void setPan(int pan);
    int pitch() const { return mPitch; }
    void setPitch(int pitch);
    int state() const { return mState; }
    int stateIdle() const { return Idle; }
    int stateOpening() const { return Opening; }
    int statePlaying() const { return Playing; }
    int statePaused() const { return Paused; }
    int stateStopping() const { return Stopping; }
    int stateEnded() const { return Ended; }
    int stateError() const { return Error; }
    // Whether libvlc holds a medium; the tick runs only then and until the state settles.
    bool isMediaOpen() const { return mVlcInstance != nullptr; }
    bool isTicking() const { return mTimer.isActive(); }

    Q_INVOKABLE void play();
    Q_INVOKABLE void stop();
    Q_INVOKABLE void setPause(bool pause);
    Q_INVOKABLE void release();
    Q_INVOKABLE void startMedia(const QString &filename);
    Q_INVOKABLE void endMedia();
    Q_INVOKABLE void startAudio();
    Q_INVOKABLE void stopAudio();

    // One audio pass on the worker thread: whole periods of mixed samples into the sink.
    void processAudio();
    // The newest picture as converted from libvlc's rows; null before the first one.
    QImage currentFrame();

    // The bodies of libvlc's callbacks (libvlc threads).
    unsigned videoFormat(char *chroma, unsigned *width, unsigned *height, unsigned *pitches, unsigned *lines);
    void *videoLock(void **planes);
    void videoUnlock(void *picture);
    void videoDisplay(void *picture);
    void videoCleanup();
    void audioSetup(char *format, unsigned *rate, unsigned *channels);
    void audioPlay(const void *samples, unsigned count);
    void audioCleanup();
    void markPlayerError() { mPlayerError = true; }

signals:
    void filenameChanged();
    void invisibleReleaseChanged();
    void volumeChanged();
    void lengthChanged();
    void positionChanged();
    void panChanged();
    void pitchChanged();
    void stateChanged();
    // From libvlc threads to the user interface thread; the generation tells which medium.
    void setupAudioRequested(int generation, unsigned rate);
    void clearAudioRequested(int generation);

public slots:
    void onTimeout();
    void onSetupAudioRequested(int generation, unsigned rate);
    void onClearAudioRequested(int generation);

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;
    void releaseResources() override;

private:
    struct VideoFrame {
        std::vector<uchar> buffer;
        bool inUse = false;
    };
    // One block of samples as libvlc delivered it, with the channel count of its format.
    struct AudioChunk {
        std::vector<qint16> samples;
        int channels = 2;
        int frames = 0;
        int consumed = 0;
    };

    void setState(int state);
    void takeStart();
    void setLength(int length);
    void updatePositionFromPlayer();
    void clearAudio();
    void releaseTextures();
    void takeNewFrame();
    // Takes the player state libvlc reports: an error or the end closes the medium.
    void followPlayerState();
    // Mixes whole periods from the queue; false when fewer samples than one period wait.
    bool mixPeriod(std::vector<qint16> &out, int periodFrames);

    QString mFilename;
    bool mInvisibleRelease = true;
    int mVolume = 100;
    int mLength = 0;
    float mPosition = 0.0f;
    int mPan = 0;
    int mPitch = 0;
    int mState = Idle;

    libvlc_instance_t *mVlcInstance = nullptr;
    libvlc_media_t *mMedia = nullptr;
    libvlc_media_player_t *mPlayer = nullptr;
    std::atomic<int> mPendingState { -1 };
    // Set by libvlc's threads when the medium's first picture format or samples arrive.
    std::atomic<bool> mStarted { false };
    std::atomic<int> mGeneration { 0 };
    std::atomic<bool> mPlayerError { false };

    // Lent to libvlc: touched only by its video threads and the cleanup.
    QMutex mVideoFrameMutex;
    std::vector<std::unique_ptr<VideoFrame>> mVideoFrames;
    unsigned mVideoWidth = 0;
    unsigned mVideoHeight = 0;
    int mVideoPitch = 0;

    // Guards the RGBA picture, its size, the ready flag and both textures.
    QMutex mFrameMutex;
    std::vector<uchar> mFrameBuffer;
    int mFrameWidth = 0;
    int mFrameHeight = 0;
    bool mFrameReady = false;
    QSGTexture *mTexture = nullptr;
    QSGTexture *mPendingTexture = nullptr;
    bool mResetNode = true;

    // Guards the queue, the gains, the sink and whether samples are taken.
    QMutex mAudioMutex;
    std::unique_ptr<MediaAudioSink> mSink;
    bool mSinkPlaying = false;
    bool mTakingSamples = false;
    int mSourceChannels = 2;
    MediaPlayerMath::Gains mGains { 77, 77 };
    std::deque<AudioChunk> mChunks;

    QTimer mTimer;
    MediaPlayerWorker *mWorker = nullptr;
    QThread *mWorkerThread = nullptr;
};

#endif // MEDIAPLAYERITEM_H
