#ifndef DEVICEAUDIOSINK_H
#define DEVICEAUDIOSINK_H

#include "MediaAudioSink.h"

#include <QAudioDeviceInfo>
#include <QAudioFormat>

class QAudioOutput;
class QIODevice;

// The default audio output device through QAudioOutput in push mode.
class DeviceAudioSink : public MediaAudioSink
{
    Q_OBJECT
public:
    DeviceAudioSink();
    ~DeviceAudioSink() override;

    bool start(int sampleRate) override;
    void stop() override;
    void resume() override;
    bool isIdle() const override;
    int periodSize() const override;
    int bytesFree() const override;
    void write(const char *data, int size) override;
    void setNotifyInterval(int ms) override;

private:
    QAudioDeviceInfo mDevice;
    QAudioOutput *mOutput = nullptr;
    QIODevice *mPushDevice = nullptr;
    // Samples are mixed as 16-bit signed integers; a nearest format of the device takes none.
    bool mUsable = false;
};

#endif // DEVICEAUDIOSINK_H
