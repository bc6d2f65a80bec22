/*
 * Feeds encoded pictures, raw buffers and sizes to the image and texture classes and checks what
 * they accept, what they refuse and how the pixels come out. Pictures are encoded in memory by the
 * fixtures' helper from a small RGBA table, so no picture files are needed. The refusals are told
 * by a false return value, after which the object is still released as usual. The last test
 * measures memory instead of pixels and therefore decodes in a forked child, which reports through
 * its exit code.
 */
#include "RenderFixtures.h"

#include "renderer/CCImage.h"
#include "renderer/CCTexture2D.h"

#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace cocos2d;
using render_test::NullRenderTest;

namespace {

// A 3 x 2 picture, rows top first: opaque red, half-transparent green, clear; blue, white, black.
const unsigned char kPixels[] = {
    255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 0, 0, 0, 0, 255, 255, 255, 255, 255, 255, 0, 0, 0, 255,
};

// The file kind to encode, the format the decoder must recognise from the bytes alone, and whether
// alpha survives. The tolerance is the allowed difference per channel.
struct FormatCase {
    const char* name;
    render_test::FileFormat file;
    Image::Format format;
    bool alpha;
    int tolerance; // JPEG is lossy
};

const FormatCase kFormats[] = {
    {"png", render_test::FileFormat::PNG, Image::Format::PNG, true, 0},
    {"tga", render_test::FileFormat::TGA, Image::Format::TGA, true, 0},
    {"bmp", render_test::FileFormat::BMP, Image::Format::BMP, true, 0},
    {"jpeg", render_test::FileFormat::JPG, Image::Format::JPG, false, 60},
    {"webp", render_test::FileFormat::WEBP, Image::Format::WEBP, true, 0},
};

using ImageTest = NullRenderTest;

} // namespace

// Rows must come out top first in every format, although some of these files may store them bottom
// first; red at (0, 0) and blue at (0, 1) would change places otherwise.
TEST_F(ImageTest, DecodesEachFormatTopRowFirstAndPremultipliesAlpha)
{
    for (const FormatCase& c : kFormats) {
        const std::string bytes = render_test::encodeImage(c.file, 3, 2, kPixels);
        auto* image = new Image();
        ASSERT_TRUE(image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()))
            << c.name;
        EXPECT_EQ(image->getFileType(), c.format) << c.name;
        EXPECT_EQ(image->getWidth(), 3) << c.name;
        EXPECT_EQ(image->getHeight(), 2) << c.name;
        EXPECT_EQ(image->hasAlpha(), c.alpha) << c.name;
        uint8_t rgba[4];
        image->getPixel(0, 0, rgba);
        EXPECT_NEAR(rgba[0], 255, c.tolerance) << c.name << ": top-left is red";
        image->getPixel(0, 1, rgba);
        EXPECT_NEAR(rgba[2], 255, c.tolerance) << c.name << ": bottom-left is blue";
        // JPEG stores no alpha, so the half-transparent pixel is only looked at in the other
        // formats. Its green is 255 at alpha 128, and 255 * 128 / 255 = 128; a decoder that
        // skipped the multiplication would give 255.
        if (c.alpha) {
            image->getPixel(1, 0, rgba);
            EXPECT_EQ(rgba[1], 128) << c.name << ": green premultiplied by its alpha";
            EXPECT_EQ(rgba[3], 128) << c.name;
        }
        image->release();
    }
}

TEST_F(ImageTest, RefusesDataItCannotTrust)
{
    const std::string png = render_test::encodeImage(render_test::FileFormat::PNG, 3, 2, kPixels);
    struct Case {
        const char* name;
        std::string bytes;
    };
    // Half the file still begins with the PNG signature, so the format is recognised and the
    // refusal has to come from the decoding itself.
    std::string truncated = png.substr(0, png.size() / 2);
    const std::string webp = render_test::encodeImage(render_test::FileFormat::WEBP, 3, 2, kPixels);
    std::string huge = png;
    // Width and height in the header: 100000 x 100000 claims 40 GB of pixels.
    const unsigned char side[] = {0x00, 0x01, 0x86, 0xA0};
    // A PNG has 8 bytes of signature, then the length and the name of the header chunk at 4 bytes
    // each, so the width starts at byte 16 and the height at byte 20. Both are stored with the
    // highest byte first: 0x000186A0 is 100000.
    huge.replace(16, 4, reinterpret_cast<const char*>(side), 4);
    huge.replace(20, 4, reinterpret_cast<const char*>(side), 4);
    const Case cases[] = {
        {"empty", ""},
        {"not a picture", "hello, world"},
        {"truncated", truncated},
        {"truncated webp", webp.substr(0, webp.size() / 2)},
        {"oversized", huge},
    };
    for (const Case& c : cases) {
        auto* image = new Image();
        EXPECT_FALSE(image->initWithImageData(reinterpret_cast<const unsigned char*>(c.bytes.data()), c.bytes.size()))
            << c.name;
        image->release();
    }
}

TEST_F(ImageTest, RawDataAndTexturesRefuseBuffersShorterThanTheirSize)
{
    // 63 bytes, one short of the 64 that 4 x 4 pixels of 4 bytes need.
    const std::vector<unsigned char> pixels(4 * 4 * 4 - 1);
    auto* image = new Image();
    EXPECT_FALSE(image->initWithRawData(pixels.data(), pixels.size(), 4, 4, 8));
    image->release();

    auto* texture = new Texture2D();
    EXPECT_FALSE(texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 4, 4, Size(4, 4)));
    // No data at all is allowed for a texture that is only to be allocated, so these two calls
    // must fail because of their sizes: a width of zero, and a side one past the limit.
    EXPECT_FALSE(texture->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, 0, 4, Size(0, 4)));
    EXPECT_FALSE(texture->initWithData(nullptr, 0, Texture2D::PixelFormat::RGBA8888, Texture2D::MAX_SIDE + 1, 4,
                                       Size(4, 4)));
    texture->release();
}

TEST_F(ImageTest, TextureUpdatesMustLieInsideTheTexture)
{
    Texture2D* texture = render_test::solidTexture(8, 8, Color4B::WHITE);
    // The update call gets no buffer length, so the buffer must be large enough for the biggest
    // region in the table: 8 x 8 x 4 = 256 bytes.
    const std::vector<unsigned char> pixels(8 * 8 * 4);
    struct Case {
        int x, y, width, height;
        bool accepted;
    };
    // A region may touch the edge but not cross it: 4 + 4 = 8 is accepted, 5 + 4 = 9 is not.
    // Negative origins and empty regions are refused as well.
    const Case cases[] = {
        {0, 0, 8, 8, true}, {4, 4, 4, 4, true}, {5, 0, 4, 1, false}, {-1, 0, 1, 1, false}, {0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texture->updateWithData(pixels.data(), c.x, c.y, c.width, c.height), c.accepted)
            << c.x << ", " << c.y << ", " << c.width << " x " << c.height;
    }
    // Only the two accepted regions reached the device; a refused one must not be passed on.
    EXPECT_EQ(device->findTexture(texture->getName())->updates, 2);
}

// A decoded picture keeps the decoder's own buffer, which the texture then takes: the pixels are
// in memory once, not copied once more. Measured in a child process, whose peak is its own.
TEST_F(ImageTest, ADecodedPictureIsNotCopiedOnceMore)
{
    constexpr int kSide = 4096;
    constexpr long kPixelBytes = static_cast<long>(kSide) * kSide * 4;
    std::string file;
    {
        // The inner block frees these 64 MiB before the fork, so that the child does not start
        // with them.
        std::vector<unsigned char> rgba(static_cast<size_t>(kPixelBytes), 200);
        file = render_test::encodeImage(render_test::FileFormat::BMP, kSide, kSide, rgba.data());
    }
    // The peak that getrusage reports never goes down. Encoding has already raised it in this
    // process, so decoding here might show no growth at all.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        rusage before {}, after {};
        getrusage(RUSAGE_SELF, &before);
        auto* image = new Image();
        const bool decoded = image->initWithImageData(reinterpret_cast<const unsigned char*>(file.data()), file.size())
                             && image->getDataLen() == static_cast<size_t>(kPixelBytes);
        getrusage(RUSAGE_SELF, &after);
        // Linux gives ru_maxrss in kilobytes, hence the factor 1024.
        const long grown = (after.ru_maxrss - before.ru_maxrss) * 1024;
        // Exit code 1 means not decoded, 2 too much memory, 0 success. The limit lies between the
        // two outcomes: one buffer takes 64 MiB, two take 128, and 96 are allowed. _exit leaves
        // without running the exit handlers and destructors that the child inherited from the test
        // program.
        _exit(!decoded ? 1 : grown < kPixelBytes * 3 / 2 ? 0 : 2);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The exit code only has a meaning after a normal exit, so a child ended by a signal fails
    // here first.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_NE(WEXITSTATUS(status), 1) << "the picture was not decoded";
    EXPECT_NE(WEXITSTATUS(status), 2) << "decoding took twice the picture's size: its pixels were copied";
}
