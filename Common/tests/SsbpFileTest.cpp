#include "SsbpFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using tessal::SsbpData;
using tessal::SsbpFile;

namespace {

SsbpData sample()
{
    SsbpData data;
    data.images = { "hero.png" };
    data.undrawnPartKinds = "mesh";
    tessal::SsbpAnimation animation;
    animation.name = "pack/walk";
    animation.fps = 12;
    animation.startFrame = 2;
    animation.canvasWidth = 64;
    animation.canvasHeight = 32;
    animation.pivotY = -0.5f;
    animation.frameStart = { 0, 1, 1 };
    tessal::SsbpQuad quad;
    quad.blend = 2;
    quad.colorBlend = tessal::SsbpQuad::ColorMul;
    quad.x = { -8, 8, -8, 8 };
    quad.y = { 8, 8, -8, -8 };
    quad.u = { 0, 1, 0, 1 };
    quad.v = { 0, 0, 1, 1 };
    quad.rgba[3] = 0x11223344u;
    quad.rate[1] = 7;
    quad.stencil = tessal::SsbpQuad::StencilMaskReplace;
    quad.maskThreshold = 55;
    animation.quads = { quad };
    data.animations = { animation };
    return data;
}

void putU32(std::string* bytes, size_t at, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        (*bytes)[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xff);
}

} // namespace

TEST(SsbpFileTest, ReadsBackWhatItWrites)
{
    std::string error;
    const std::string bytes = SsbpFile::encode(sample(), &error);
    ASSERT_FALSE(bytes.empty()) << error;
    SsbpData read;
    ASSERT_TRUE(SsbpFile::decode(bytes, &read, &error)) << error;
    ASSERT_EQ(read.animations.size(), 1u);
    const tessal::SsbpAnimation& animation = read.animations[0];
    EXPECT_EQ(animation.name, "pack/walk");
    EXPECT_EQ(animation.frameCount(), 2u);
    EXPECT_EQ(animation.startFrame, 2);
    EXPECT_FLOAT_EQ(animation.pivotY, -0.5f);
    ASSERT_EQ(animation.quads.size(), 1u);
    EXPECT_EQ(animation.quads[0].rgba[3], 0x11223344u);
    EXPECT_EQ(animation.quads[0].rate[1], 7);
    EXPECT_EQ(animation.quads[0].stencil, tessal::SsbpQuad::StencilMaskReplace);
    EXPECT_EQ(animation.quads[0].maskThreshold, 55);
    EXPECT_FLOAT_EQ(animation.quads[0].x[1], 8);
    EXPECT_EQ(read.undrawnPartKinds, "mesh");
    EXPECT_EQ(read.images, sample().images);
}

// Every shorter prefix, another version, counts past the file's size and an image index past
// the list are refused, each with its reason.
TEST(SsbpFileTest, RefusesDamagedFiles)
{
    std::string error;
    const std::string bytes = SsbpFile::encode(sample(), &error);
    SsbpData read;
    for (size_t size = 0; size < bytes.size(); ++size) {
        EXPECT_FALSE(SsbpFile::decode(bytes.substr(0, size), &read, &error)) << size;
        EXPECT_TRUE(error.find("cut short") != std::string::npos || error.find("exceeds the file's size") != std::string::npos)
            << size << ": " << error;
    }
    std::string version = bytes;
    putU32(&version, 4, SsbpFile::VERSION + 1);
    EXPECT_FALSE(SsbpFile::decode(version, &read, &error));
    EXPECT_NE(error.find("version " + std::to_string(SsbpFile::VERSION + 1)), std::string::npos) << error;
    // A file of the version before masks and effects is one to convert again.
    putU32(&version, 4, 1);
    EXPECT_FALSE(SsbpFile::decode(version, &read, &error));
    EXPECT_NE(error.find("import the SpriteStudio project again"), std::string::npos) << error;

    // The header: tag, version, "mesh", image count at 16, "hero.png" to 32, animation count at 32.
    std::string images = bytes;
    putU32(&images, 16, 0xffffffffu);
    EXPECT_FALSE(SsbpFile::decode(images, &read, &error));
    EXPECT_NE(error.find("exceeds the file's size"), std::string::npos) << error;
    std::string animations = bytes;
    putU32(&animations, 32, 1000000);
    EXPECT_FALSE(SsbpFile::decode(animations, &read, &error));
    EXPECT_NE(error.find("exceeds the file's size"), std::string::npos) << error;
    // The animation: name 4 + 9, fps, start, four floats, frame count; then the first frame's quad count.
    const size_t quads = 36 + 13 + 4 * 6 + 4;
    std::string quadCount = bytes;
    putU32(&quadCount, quads, 0x10000000u);
    EXPECT_FALSE(SsbpFile::decode(quadCount, &read, &error));
    EXPECT_NE(error.find("exceeds the file's size"), std::string::npos) << error;
    std::string image = bytes;
    image[quads + 4] = 5;
    EXPECT_FALSE(SsbpFile::decode(image, &read, &error));
    EXPECT_NE(error.find("past the image list"), std::string::npos) << error;
    std::string stencil = bytes;
    stencil[quads + 4 + 88] = 9;
    EXPECT_FALSE(SsbpFile::decode(stencil, &read, &error));
    EXPECT_NE(error.find("unknown stencil use"), std::string::npos) << error;
    std::string fps = bytes;
    putU32(&fps, 36 + 13, 0);
    EXPECT_FALSE(SsbpFile::decode(fps, &read, &error));
    EXPECT_NE(error.find("fps 0"), std::string::npos) << error;
    EXPECT_FALSE(SsbpFile::decode(bytes + "x", &read, &error));

    // Frame counts past the limit are refused even when the bytes are there.
    SsbpData tooLong = sample();
    tooLong.animations[0].frameStart.assign(SsbpFile::MAX_FRAMES + 2, 1);
    tooLong.animations[0].frameStart[0] = 0;
    EXPECT_TRUE(SsbpFile::encode(tooLong, &error).empty());
    EXPECT_NE(error.find("has " + std::to_string(SsbpFile::MAX_FRAMES + 1) + " frames"), std::string::npos) << error;
}

// Image names are read relative to the file's folder: one that leaves it is refused, and so is
// an image list longer than the bytes or the quads' 16-bit index can hold, before any lookup.
TEST(SsbpFileTest, RefusesImageListsThatLeaveTheFolderOrExceedTheFile)
{
    const struct {
        const char* name;
        std::vector<std::string> images;
        const char* reason;
    } cases[] = {
        { "a climb out of the folder", { "../../../../../outside/esc.png" }, "lies outside the file's folder" },
        { "a climb in the middle", { "img/../../esc.png" }, "lies outside the file's folder" },
        { "a climb with back slashes", { "img\\..\\..\\esc.png" }, "lies outside the file's folder" },
        { "an absolute path", { "/etc/esc.png" }, "lies outside the file's folder" },
        { "a drive's root", { "C:\\esc.png" }, "lies outside the file's folder" },
        { "a drive's root with a slash", { "c:/esc.png" }, "lies outside the file's folder" },
        { "an empty name", { "" }, "an image has no name" },
        { "more images than quads can name", std::vector<std::string>(SsbpFile::MAX_IMAGES + 1, "a.png"),
          "more than 65536" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SsbpData data = sample();
        data.images = c.images;
        std::string error;
        EXPECT_TRUE(SsbpFile::encode(data, &error).empty());
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    // 30,000,000 names counted in a file of a few bytes.
    std::string error;
    std::string bytes = SsbpFile::encode(sample(), &error);
    putU32(&bytes, 16, 30000000u);
    SsbpData read;
    EXPECT_FALSE(SsbpFile::decode(bytes, &read, &error));
    EXPECT_NE(error.find("exceeds the file's size"), std::string::npos) << error;
    // A name inside a folder below the file's stays readable, and so does a colon in a name.
    SsbpData below = sample();
    below.images = { "img/hero.png", "a..b.png", "a:b.png", "C:esc.png", "img/c:d.png" };
    EXPECT_FALSE(SsbpFile::encode(below, &error).empty()) << error;
}
