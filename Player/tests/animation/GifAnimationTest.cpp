// GIF decoding into full-canvas pictures and the looping play position over them.
#include "animation/GifAnimation.h"

#include "../FileContents.h"
#include "../GifWriter.h"
#include "base/CCAutoreleasePool.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using test_support::EncodedFrame;
using test_support::writeGif;

// Pixels are four bytes in the order red, green, blue, alpha, with rows from the top and no
// padding between them. The position must lie inside the bitmap.
std::array<int, 4> pixel(const vexa::GifFrame::Bitmap* bitmap, int x, int y)
{
    const uint8_t* p = bitmap->getPixels() + (y * bitmap->getWidth() + x) * 4;
    return {p[0], p[1], p[2], p[3]};
}

// Keeps the path of each file a test writes and deletes them all afterwards, also when the test
// stops early at a failed ASSERT.
class GifAnimationTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        for (const std::string& path : files)
            std::remove(path.c_str());
        cocos2d::PoolManager::getInstance()->getCurrentPool()->clear();
    }
    vexa::GifAnimation* load(const std::string& name, int width, int height, int background,
                             const std::vector<EncodedFrame>& frames)
    {
        // The path is recorded before the GIF is read, so the file is removed even when create
        // refuses it.
        files.push_back(writeGif(name, width, height, background, frames));
        return vexa::GifAnimation::create(files.back());
    }
    std::vector<std::string> files;
};

TEST_F(GifAnimationTest, DelaysBecomeDurationsOfAtLeastFiftyMilliseconds)
{
    // Delays are stored in 1/100 s and durations count in 1/300 s, so 10 becomes 30. A delay of 2
    // would give 6 and is raised to the minimum of 15, as is a missing one; the total is 15 + 30 +
    // 15 = 60.
    const std::vector<uint8_t> one(1, 1);
    vexa::GifAnimation* gif = load("delays", 1, 1, 0,
                                   {{2, -1, 0, 0, 1, 1, one}, {10, -1, 0, 0, 1, 1, one}, {-1, -1, 0, 0, 1, 1, one}});
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->getFrame(0)->getDuration(), 15) << "20 ms plays 50 ms";
    EXPECT_EQ(gif->getFrame(1)->getDuration(), 30);
    EXPECT_EQ(gif->getFrame(2)->getDuration(), 15) << "no control extension: 50 ms";
    EXPECT_EQ(gif->getTotalTime(), 60);
    EXPECT_EQ(gif->getFrame(3), nullptr);
}

TEST_F(GifAnimationTest, ThePlayPositionLoopsOverTheFrames)
{
    const std::vector<uint8_t> one(1, 1);
    // Delays of 10, 10 and 20 give durations of 30, 30 and 60, so the frames end at 30, 60 and
    // 120.
    vexa::GifAnimation* gif = load("timing", 1, 1, 0,
                                   {{10, -1, 0, 0, 1, 1, one}, {10, -1, 0, 0, 1, 1, one}, {20, -1, 0, 0, 1, 1, one}});
    ASSERT_NE(gif, nullptr);
    EXPECT_EQ(gif->getCurrentBitmap(), nullptr) << "nothing shows before the first seek";
    // Without a seek there is no position to move, so advance reports no change of picture.
    EXPECT_FALSE(gif->advance(0.1f));
    EXPECT_EQ(gif->getFrame(2)->getEndTime(), 120);
    // 45 lies in the second frame, which ends at 60. Adding 0.1 s, or 30 units, gives 75 in the
    // third frame; another 0.05 s gives 90, the same picture, hence false.
    gif->seek(45);
    EXPECT_EQ(gif->getCurrentIndex(), 1);
    EXPECT_TRUE(gif->advance(0.1f));
    EXPECT_EQ(gif->getCurrentTime(), 75);
    EXPECT_EQ(gif->getCurrentIndex(), 2);
    EXPECT_FALSE(gif->advance(0.05f)) << "still within frame 2";
    // 118 plus 3 units is 121, and 121 modulo 121 is 0. The total of 120 is itself still a valid
    // position, which is why the modulus is one larger.
    gif->seek(118);
    EXPECT_TRUE(gif->advance(0.01f));
    EXPECT_EQ(gif->getCurrentTime(), 0) << "wraps modulo total + 1";
    EXPECT_EQ(gif->getCurrentIndex(), 0);
}

TEST_F(GifAnimationTest, APlayTimeInSecondsSeeksIn300ths)
{
    const std::vector<uint8_t> one(1, 1);
    vexa::GifAnimation* gif = load("seconds", 1, 1, 0,
                                   {{10, -1, 0, 0, 1, 1, one}, {10, -1, 0, 0, 1, 1, one}, {20, -1, 0, 0, 1, 1, one}});
    ASSERT_NE(gif, nullptr);
    // A frame's end time still belongs to it: 0.1 s is 30, exactly the end of frame 0, and stays
    // at index 0. Negative times seek to the start.
    const struct {
        float seconds;
        int time300;
        int index;
    } cases[] = {{0.0f, 0, 0}, {0.1f, 30, 0}, {0.15f, 45, 1}, {0.25f, 75, 2}, {-1.0f, 0, 0}};
    for (const auto& c : cases) {
        gif->seekSeconds(c.seconds);
        EXPECT_EQ(gif->getCurrentTime(), c.time300) << c.seconds << " s";
        EXPECT_EQ(gif->getCurrentIndex(), c.index) << c.seconds << " s";
    }
}

TEST_F(GifAnimationTest, FramesDrawOverThePreviousPictureWithTransparency)
{
    // Screen 3 x 2 on the blue background; frame 0 covers the top-left 2 x 1 in red.
    vexa::GifAnimation* gif = load("canvas", 3, 2, 3,
                                   {{10, -1, 0, 0, 2, 1, {1, 1}},
                                    // transparent 2: the green index keeps the red pixel beneath
                                    {10, 2, 0, 0, 2, 1, {2, 0}},
                                    // transparent 0: index 0 clears the pixel
                                    {10, 0, 0, 0, 2, 1, {0, 1}}});
    ASSERT_NE(gif, nullptr);
    const vexa::GifFrame::Bitmap* first = gif->getFrame(0)->getBitmap();
    EXPECT_EQ(pixel(first, 0, 0), (std::array<int, 4>{255, 0, 0, 255}));
    EXPECT_EQ(pixel(first, 2, 1), (std::array<int, 4>{0, 0, 255, 255})) << "background, opaque, outside the image";
    const vexa::GifFrame::Bitmap* second = gif->getFrame(1)->getBitmap();
    EXPECT_EQ(pixel(second, 0, 0), (std::array<int, 4>{255, 0, 0, 255})) << "the transparent index keeps the pixel";
    // Index 0 is drawn as opaque black here, because this frame's transparent index is 2.
    EXPECT_EQ(pixel(second, 1, 0), (std::array<int, 4>{0, 0, 0, 255}));
    const vexa::GifFrame::Bitmap* third = gif->getFrame(2)->getBitmap();
    // The red pixel from the earlier frames does not show through: a transparent index of 0
    // erases, while any other one, such as 2 in the second frame, leaves the picture beneath.
    EXPECT_EQ(pixel(third, 0, 0)[3], 0) << "transparent index 0 clears the pixel";
    EXPECT_EQ(pixel(third, 1, 0), (std::array<int, 4>{255, 0, 0, 255}));
}

TEST_F(GifAnimationTest, ImagesPastTheCanvasAreClippedAndUnknownColoursDrawNothing)
{
    // A decoder state made by hand: giflib's encoder cannot write either fault.
    GifColorType colours[2] = {{0, 0, 0}, {255, 255, 255}};
    ColorMapObject* map = GifMakeMapObject(2, colours);
    // Two rows of three indices: 1, 1, 1 and 5, 1, 1. With the image starting at x 2 on a canvas 3
    // wide, only the first of each row lands on it, at (2, 0) and (2, 1).
    std::vector<GifByteType> raster = {1, 1, 1, 5, 1, 1};
    SavedImage image {};
    image.ImageDesc = {2, 0, 3, 2, false, nullptr}; // 3 wide at x 2 on a 3-wide screen
    image.RasterBits = raster.data();
    // The zeroed fields make the background index 0, which is black in this map and so the colour
    // expected where nothing is drawn. The decoder only points at local data, so it is never
    // closed through giflib; the map alone is freed.
    GifFileType decoder {};
    decoder.SWidth = 3;
    decoder.SHeight = 2;
    decoder.SColorMap = map;
    decoder.ImageCount = 1;
    decoder.SavedImages = &image;
    vexa::GifFrame* frame = vexa::GifFrame::create(&decoder, 0, nullptr);
    ASSERT_NE(frame, nullptr);
    const vexa::GifFrame::Bitmap* bitmap = frame->getBitmap();
    EXPECT_EQ(pixel(bitmap, 2, 0), (std::array<int, 4>{255, 255, 255, 255}));
    // Without clipping, the second index of row 0 would land on this pixel and turn it white.
    EXPECT_EQ(pixel(bitmap, 0, 1), (std::array<int, 4>{0, 0, 0, 255})) << "the row does not run on into the next";
    EXPECT_EQ(pixel(bitmap, 2, 1), (std::array<int, 4>{0, 0, 0, 255})) << "index 5 of a 2-colour map draws nothing";
    map->ColorCount = 3; // not a power of two
    EXPECT_EQ(vexa::GifFrame::create(&decoder, 0, nullptr), nullptr);
    GifFreeMapObject(map);
}

// A still picture of a GIF is its first frame alone: what follows it is never read, so later
// frames that are damaged or would be too many for memory do not refuse it. Every image's pixels
// are bounded before they are allocated, whatever its descriptor claims.
TEST_F(GifAnimationTest, TheFirstFrameAloneIsReadForAStillPicture)
{
    const std::vector<uint8_t> red(4, 1);
    const EncodedFrame dot {10, -1, 0, 0, 1, 1, {2}};
    files.push_back(writeGif("damaged-second", 2, 2, 0, {{10, -1, 0, 0, 2, 2, red}, {10, -1, 0, 0, 2, 2, red}}));
    const std::string damaged = files.back();
    const std::string whole = test_support::readFile(damaged);
    test_support::writeFile(damaged, whole.substr(0, whole.size() - 5)); // the second frame's pixels cut off
    // Each picture covers the full canvas whatever its image's size: 4096 x 4096 x 4 bytes is 64
    // MiB, so 16 frames fit 1024 MiB exactly and the 17th exceeds it. The file stays small because
    // every image is a single dot.
    files.push_back(writeGif("many-frames", 4096, 4096, 0, std::vector<EncodedFrame>(17, dot)));
    const std::string many = files.back();
    // The second image's descriptor made to claim 65535 x 65535 pixels.
    files.push_back(writeGif("huge-image", 16, 16, 0, {dot, dot}));
    const std::string huge = files.back();
    std::string bytes = test_support::readFile(huge);
    // An image descriptor: the separator 0x2c, then left, top, width and height as two
    // little-endian bytes each, here 0, 0, 1, 1. The length is given because the text contains
    // zero bytes, at which the constructor would otherwise stop.
    const std::string descriptor("\x2c\0\0\0\0\x01\0\x01\0", 9);
    // The search resumes one byte after the first match, so it finds the second image and leaves
    // the first frame intact.
    const size_t second = bytes.find(descriptor, bytes.find(descriptor) + 1);
    ASSERT_NE(second, std::string::npos);
    // Offset 5 skips the separator and the four bytes of left and top; the next four are width and
    // height.
    bytes.replace(second + 5, 4, "\xff\xff\xff\xff");
    test_support::writeFile(huge, bytes);
    const struct {
        const std::string& file;
        const char* whole; // why the whole animation is refused
    } cases[] = {
        {damaged, "the GIF animation cannot be decoded (damaged or without frames)"},
        {many, "the GIF animation's frames need more than 1024 MiB"},
        {huge, "the GIF animation's frames need more than 1024 MiB"},
    };
    // Each file has to fail as a whole with its exact message and still yield one picture when
    // only the first frame is asked for.
    for (const auto& c : cases) {
        std::string problem;
        EXPECT_EQ(vexa::GifAnimation::create(c.file, &problem), nullptr) << c.file;
        EXPECT_EQ(problem, c.whole) << c.file;
        vexa::GifAnimation* first = vexa::GifAnimation::createFirstFrame(c.file, &problem);
        ASSERT_NE(first, nullptr) << c.file;
        EXPECT_EQ(first->getFrameList()->count(), 1) << c.file;
        EXPECT_NE(first->getFrame(0)->getBitmap(), nullptr);
    }
    // The bottom right pixel is the last one of the first image, so red here shows that the frame
    // was decoded to its end.
    vexa::GifAnimation* first = vexa::GifAnimation::createFirstFrame(damaged);
    EXPECT_EQ(pixel(first->getFrame(0)->getBitmap(), 1, 1), (std::array<int, 4> {255, 0, 0, 255}));
}

TEST_F(GifAnimationTest, UnreadableFilesGiveNoAnimation)
{
    EXPECT_EQ(vexa::GifAnimation::create(testing::TempDir() + "no-such.gif"), nullptr);
    const std::string path = testing::TempDir() + "not-a-gif-" + std::to_string(getpid()) + ".gif";
    // Recorded before the file is opened, so TearDown deletes it even if the test ends at the
    // ASSERT below.
    files.push_back(path);
    FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    // The text begins with a genuine GIF signature, so a check of the first six bytes alone would
    // let it through.
    std::fputs("GIF89a but not really", file);
    std::fclose(file);
    EXPECT_EQ(vexa::GifAnimation::create(path), nullptr);
}

} // namespace
