#ifndef MEDIASUPPORT_H
#define MEDIASUPPORT_H

#include <QObject>
#include <QTimer>

#include <atomic>
#include <vector>

struct libvlc_instance_t;
struct libvlc_media_player_t;

// Learns what the editor needs of a media file before it takes it: a sound's format, rate and
// channel count, or a movie's frame size. libvlc plays the file into memory, without window or
// sound; the probe polls until libvlc has said what is wanted, answers once and deletes itself,
// which ends its thread. When it gives up it sends no answer: the caller waits with a time-out of
// its own. Only Ogg sounds are probed.
class MediaSupport : public QObject
{
    Q_OBJECT
public:
    // Polls every 100 ms and gives up after 50 polls.
    static constexpr int kPollInterval = 100;
    static constexpr int kPollLimit = 50;

    MediaSupport();
    ~MediaSupport() override;

    void setFilename(const QString &filename) { mFilename = filename; }
    // "Ogg" when the file starts with "OggS", else "Unknown".
    static QString mediaTypeOf(const QString &filename);

    // On the calling thread: a sound that is not Ogg is answered at once; otherwise the probe
    // plays the file on its own thread.
    void requestAudioInfo(int requestId);
    // movieId names the record the answer is for (-1: none); it travels with the answer.
    void requestMovieSize(int requestId, int movieId);

    // The bodies of libvlc's callbacks (libvlc threads).
    unsigned videoFormat(char *chroma, unsigned *width, unsigned *height, unsigned *pitches, unsigned *lines);
    void *videoLock(void **planes);
    void videoCleanup();
    void audioSetup(const char *format, unsigned rate, unsigned channels);

signals:
    void audioInfoObtained(int requestId, const QString &mediaType, const QString &audioFormat, int audioRate,
                           int audioChannels);
    void movieSizeObtained(int requestId, int movieId, int width, int height);

private slots:
    void play();
    void onTimeout();

private:
    enum Outcome { Found, Failed };

    void answer(Outcome outcome);
    void giveUp();
    // libvlc has finished with the file or given it up.
    bool hasStopped() const;
    void releaseHandles();

    int mMovieRequestId = -1;
    int mMovieId = -1;
    int mSoundRequestId = -1;
    QString mFilename;
    QString mMediaType = QStringLiteral("Unknown");
    libvlc_instance_t *mInstance = nullptr;
    libvlc_media_player_t *mPlayer = nullptr;
    QTimer mTimer;
    int mTicks = 0;
    bool mAnswered = false;

    // Written by libvlc threads, read by the polls.
    std::atomic<unsigned> mVideoWidth { 0 };
    std::atomic<unsigned> mVideoHeight { 0 };
    std::vector<uchar> mSink;
    char mAudioFormat[5] = {};
    std::atomic<unsigned> mAudioRate { 0 };
    std::atomic<unsigned> mAudioChannels { 0 };
    // The file's sound has started playing: by then every track of the file is known.
    std::atomic<bool> mAudioStarted { false };
};

#endif // MEDIASUPPORT_H
