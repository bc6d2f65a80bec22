// Writes small GIF files for tests: a 4-colour palette (black, red, green, blue) and frames with
// their delays, transparency and places.
#pragma once

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <unistd.h>
#include <vector>

namespace test_support {

struct EncodedFrame {
    int delayCs;        // -1: no graphic control extension
    int transparent;    // -1: none
    int left, top, width, height;
    std::vector<uint8_t> pixels;
};

// Writes a GIF of a 4-colour palette (black, red, green, blue) to a file of the test's own.
inline std::string writeGif(const std::string& name, int width, int height, int background,
                     const std::vector<EncodedFrame>& frames)
{
    const std::string path = testing::TempDir() + name + "-" + std::to_string(getpid()) + ".gif";
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    EXPECT_NE(gif, nullptr);
    GifColorType colours[4] = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    ColorMapObject* map = GifMakeMapObject(4, colours);
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, 2, background, map);
    for (const EncodedFrame& frame : frames) {
        if (frame.delayCs >= 0) {
            const unsigned char control[4] = {static_cast<unsigned char>(frame.transparent >= 0 ? 1 : 0),
                                              static_cast<unsigned char>(frame.delayCs & 0xff),
                                              static_cast<unsigned char>(frame.delayCs >> 8),
                                              static_cast<unsigned char>(frame.transparent >= 0 ? frame.transparent : 0)};
            EGifPutExtension(gif, 0xF9, 4, control);
        }
        EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, false, nullptr);
        std::vector<GifPixelType> row(frame.width);
        for (int r = 0; r < frame.height; ++r) {
            for (int c = 0; c < frame.width; ++c)
                row[c] = frame.pixels[r * frame.width + c];
            EGifPutLine(gif, row.data(), frame.width);
        }
    }
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return path;
}

} // namespace test_support
