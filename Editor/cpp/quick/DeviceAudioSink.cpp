/*
 * Plays 16-bit stereo samples on the output device that was the system default when the sink was
 * built. start() settles a format and opens a push device, and the notify signal of the
 * QAudioOutput is passed on as the sink's own, so that a listener can ask bytesFree() and hand
 * over data with write(). The push device pointer doubles as the running flag: stop() clears it
 * but keeps the output, so resume() reopens it without settling the format again.
 */
#include "DeviceAudioSink.h"

#include <QAudioOutput>
#include <QDebug>

namespace {

const char *const kSource = "cpp/quick/DeviceAudioSink";

} // namespace

DeviceAudioSink::DeviceAudioSink()
    : mDevice(QAudioDeviceInfo::defaultOutputDevice())
{
}

DeviceAudioSink::~DeviceAudioSink()
{
    delete mOutput;
}

bool DeviceAudioSink::start(int sampleRate)
{
    // The push device belongs to the output deleted here, so its pointer is cleared with it and is
    // not deleted separately.
    delete mOutput;
    mOutput = nullptr;
    mPushDevice = nullptr;
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(2);
    format.setSampleSize(16);
    format.setCodec("audio/pcm");
    format.setByteOrder(QAudioFormat::LittleEndian);
    format.setSampleType(QAudioFormat::SignedInt);
    if (mDevice.isNull()) {
        qWarning() << kSource << "no audio output device";
        return false;
    }
    if (!mDevice.isFormatSupported(format)) {
        qWarning() << kSource << "Default format not supported - trying to use nearest";
        format = mDevice.nearestFormat(format);
    }
    // The mix writes 16-bit signed stereo only; other formats would play noise.
    mUsable = format.sampleSize() == 16 && format.sampleType() == QAudioFormat::SignedInt
              && format.channelCount() == 2;
    if (!mUsable) {
        qWarning() << kSource << "the device takes no 16-bit stereo samples" << format;
        return false;
    }
    mOutput = new QAudioOutput(mDevice, format);
    connect(mOutput, &QAudioOutput::notify, this, &MediaAudioSink::notify);
    mOutput->setNotifyInterval(1);
    mPushDevice = mOutput->start();
    return mPushDevice != nullptr;
}

void DeviceAudioSink::stop()
{
    if (!mOutput)
        return;
    mPushDevice = nullptr;
    mOutput->stop();
    mOutput->setNotifyInterval(1000);
}

void DeviceAudioSink::resume()
{
    if (!mOutput)
        return;
    mOutput->setNotifyInterval(1);
    mPushDevice = mOutput->start();
}

bool DeviceAudioSink::isIdle() const
{
    return mOutput && mOutput->state() == QAudio::IdleState;
}

int DeviceAudioSink::periodSize() const
{
    // Before start() and after stop() there is no period, and callers get 0.
    return mPushDevice ? mOutput->periodSize() : 0;
}

int DeviceAudioSink::bytesFree() const
{
    return mPushDevice ? mOutput->bytesFree() : 0;
}

void DeviceAudioSink::write(const char *data, int size)
{
    if (mPushDevice)
        mPushDevice->write(data, size);
}

void DeviceAudioSink::setNotifyInterval(int ms)
{
    if (mOutput)
        mOutput->setNotifyInterval(ms);
}
