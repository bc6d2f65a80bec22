#ifndef MEDIAPLAYERMATH_H
#define MEDIAPLAYERMATH_H

#include <QtGlobal>

// The arithmetic of the media preview: gains from volume and pan, the playback rate from the
// pitch, the picture rows libvlc writes and their conversion, and the stereo mix of samples.
// Integer steps truncate toward zero, as the stored values were tuned with them.
class MediaPlayerMath
{
public:
    struct Gains {
        int left;
        int right;
    };

    // Percent gains of the two channels; pan 0 leaves 77 % on both.
    static Gains gains(int volume, int pan);
    // libvlc's playback rate: pitch 50 plays four times as fast, -50 at a quarter.
    static float rate(int pitch);
    // Bytes between two RV24 rows: the width raised to a multiple of four pixels.
    static int rv24Pitch(int width);
    // Rows of red, green, blue bytes (libvlc's RV24 in memory), srcPitch apart, into RGBA rows
    // width × 4 bytes apart.
    static void rv24ToRgba(const uchar *src, int srcPitch, int width, int height, uchar *dst);
    // One sample scaled by a percent gain.
    static qint16 scaleSample(qint16 sample, int gainPercent);
    // Output sample of channel c (0 left, 1 right) of a frame: a mono source feeds both
    // channels, channels beyond the second are dropped.
    static qint16 stereoSample(const qint16 *frame, int sourceChannels, int channel, const Gains &gains);
};

#endif // MEDIAPLAYERMATH_H
