/*
 * Checks the player's arithmetic on plain numbers and buffers, with no player or sound device
 * involved. The cases cover gains from volume and pan, the playback rate from pitch, the
 * conversion of padded RV24 rows to RGBA, and the choice and scaling of samples for stereo output.
 */
#include "quick/MediaPlayerMath.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One input pair and the whole percentages expected for it. The pan runs from -50, fully left, to
// 50, fully right.
struct GainCase {
    int volume;
    int pan;
    int left;
    int right;
};

TEST(MediaPlayerMathTest, GainsFollowVolumeAndPanInWholePercents)
{
    // The centre gives 77 on both sides, not 100. The values at pan 25 lie halfway to the right
    // end with the fraction dropped: left is half of 77, 38.5, so 38; right is midway from 77 to
    // 100, 88.5, so 88.
    const GainCase cases[] = {
        { 100, -50, 100, 0 }, { 100, 0, 77, 77 }, { 100, 25, 38, 88 }, { 100, 50, 0, 100 },
        { 0, -50, 0, 0 },     { 0, 0, 0, 0 },     { 0, 25, 0, 0 },     { 0, 50, 0, 0 },
    };
    for (const GainCase &c : cases) {
        const MediaPlayerMath::Gains gains = MediaPlayerMath::gains(c.volume, c.pan);
        EXPECT_EQ(gains.left, c.left) << "volume " << c.volume << " pan " << c.pan;
        EXPECT_EQ(gains.right, c.right) << "volume " << c.volume << " pan " << c.pan;
    }
}

TEST(MediaPlayerMathTest, PitchBecomesThePlaybackRate)
{
    // The two ends are reciprocal: a quarter of the speed at -50 and four times the speed at 50,
    // with the normal rate at 0.
    EXPECT_FLOAT_EQ(MediaPlayerMath::rate(-50), 0.25f);
    EXPECT_FLOAT_EQ(MediaPlayerMath::rate(0), 1.0f);
    EXPECT_FLOAT_EQ(MediaPlayerMath::rate(50), 4.0f);
}

// Each pixel's colour tells its column, so a row read at a wrong pitch shows.
TEST(MediaPlayerMathTest, Rv24RowsBecomeUnshearedRgbaAtAnyWidth)
{
    for (int width : { 641, 642, 643 }) {
        const int height = 3;
        const int pitch = MediaPlayerMath::rv24Pitch(width);
        // Rows of 641, 642 and 643 pixels need 1923, 1926 and 1929 bytes. None is a multiple of
        // 12, so all three widths need padding.
        EXPECT_EQ(pitch % 12, 0);
        EXPECT_GE(pitch, width * 3);
        // The filler 0xee marks the padding, so a conversion that takes padding for pixels yields
        // wrong colours.
        std::vector<uchar> src(size_t(pitch) * height, 0xee);
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                uchar *p = &src[size_t(y) * pitch + x * 3];
                // A column above 255 does not fit one byte and is split: column 640 is red 128 and
                // green 2.
                p[0] = uchar(x & 0xff); // red
                p[1] = uchar(x >> 8);   // green
                p[2] = uchar(y);        // blue
            }
        }
        std::vector<uchar> dst(size_t(width) * height * 4, 0);
        MediaPlayerMath::rv24ToRgba(src.data(), pitch, width, height, dst.data());
        bool unsheared = true;
        for (int y = 0; y < height; y++) {
            for (int x = 0; x < width; x++) {
                const uchar *q = &dst[(size_t(y) * width + x) * 4];
                // One flag gathers the whole picture, so a wrong pitch gives one failure per width
                // and not one per pixel. Alpha is not in the source and has to come out as 255.
                unsheared = unsheared && q[0] == uchar(x & 0xff) && q[1] == uchar(x >> 8) && q[2] == uchar(y)
                            && q[3] == 255;
            }
        }
        EXPECT_TRUE(unsheared) << "width " << width;
    }
    EXPECT_EQ(MediaPlayerMath::rv24Pitch(642), 1932);
}

TEST(MediaPlayerMathTest, StereoMixFeedsMonoToBothSidesAndDropsExtraChannels)
{
    // Full gains leave a sample unchanged, so the checks below show purely which channel is
    // picked.
    const MediaPlayerMath::Gains full { 100, 100 };
    const qint16 mono[] = { 1000 };
    EXPECT_EQ(MediaPlayerMath::stereoSample(mono, 1, 0, full), 1000);
    EXPECT_EQ(MediaPlayerMath::stereoSample(mono, 1, 1, full), 1000);
    const qint16 six[] = { 10, 20, 30, 40, 50, 60 };
    EXPECT_EQ(MediaPlayerMath::stereoSample(six, 6, 0, full), 10);
    EXPECT_EQ(MediaPlayerMath::stereoSample(six, 6, 1, full), 20);
    // 77 % is 25230/32767.
    EXPECT_EQ(MediaPlayerMath::scaleSample(32767, 77), 25230);
    // The fraction is dropped in the check above: 32767 × 77 / 100 is 25230.59.
    EXPECT_EQ(MediaPlayerMath::scaleSample(-1000, 0), 0);
}

} // namespace
