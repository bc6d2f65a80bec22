/*
 * Does the integer and float arithmetic for a media preview's volume, pan, pitch, picture rows and
 * samples. The functions hold no state.
 */
#include "MediaPlayerMath.h"

// Volume 100 and pan 25 give left 25 * 100 * 77 / 5000 = 38 and right (11 + 77) * 100 / 100 = 88.
MediaPlayerMath::Gains MediaPlayerMath::gains(int volume, int pan)
{
    if (pan >= 0)
        return { ((50 - pan) * volume * 77) / 5000, ((pan * 23) / 50 + 77) * volume / 100 };
    return { (77 - (pan * 23) / 50) * volume / 100, ((pan + 50) * volume * 77) / 5000 };
}

float MediaPlayerMath::rate(int pitch)
{
    if (pitch >= 0)
        return 1.0f + pitch * 3.0f / 50.0f;
    return 1.0f - (-pitch) * 0.75f / 50.0f;
}

int MediaPlayerMath::rv24Pitch(int width)
{
    // A width of 5 counts as 8 pixels, so its rows lie 24 bytes apart.
    return ((width + 3) / 4) * 12;
}

void MediaPlayerMath::rv24ToRgba(const uchar *src, int srcPitch, int width, int height, uchar *dst)
{
    for (int y = 0; y < height; y++) {
        const uchar *in = src + y * srcPitch;
        uchar *out = dst + y * width * 4;
        for (int x = 0; x < width; x++, in += 3, out += 4) {
            out[0] = in[0];
            out[1] = in[1];
            out[2] = in[2];
            out[3] = 255;
        }
    }
}

qint16 MediaPlayerMath::scaleSample(qint16 sample, int gainPercent)
{
    // A gain of 50 becomes 16383, which turns a sample of 1000 into 499.
    const int gain = gainPercent * 32767 / 100;
    return static_cast<qint16>((sample * gain) / 32767);
}

qint16 MediaPlayerMath::stereoSample(const qint16 *frame, int sourceChannels, int channel, const Gains &gains)
{
    const qint16 sample = frame[channel % sourceChannels];
    return scaleSample(sample, channel == 0 ? gains.left : gains.right);
}
