#ifndef MEDIAAUDIOSINK_H
#define MEDIAAUDIOSINK_H

#include <QObject>

#include <functional>
#include <memory>

// Where the media preview writes its mixed stereo samples (16-bit signed, native order).
// The editor plays them on the default audio device; tests give a sink of their own, since a
// machine without sound has no device. The item calls start and stop on the user interface
// thread and the rest under its audio mutex from its worker thread.
class MediaAudioSink : public QObject
{
    Q_OBJECT
public:
    using Factory = std::function<std::unique_ptr<MediaAudioSink>()>;

    // The sink new media players take; the default one plays on the audio device.
    static void setFactory(Factory factory);
    static std::unique_ptr<MediaAudioSink> create();

    // False when the device refuses; the samples are then dropped.
    virtual bool start(int sampleRate) = 0;
    virtual void stop() = 0;
    // Playing resumes after a stop without a new start of the format.
    virtual void resume() = 0;
    virtual bool isIdle() const = 0;
    // Bytes of one write; only whole periods are written.
    virtual int periodSize() const = 0;
    virtual int bytesFree() const = 0;
    virtual void write(const char *data, int size) = 0;
    // How often the sink asks for more while playing: 1 ms, and 1000 ms after a stop.
    virtual void setNotifyInterval(int ms) = 0;

signals:
    // More samples may be written now.
    void notify();
};

#endif // MEDIAAUDIOSINK_H
