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

// Writes a GIF of up to 256 colours to the path: each frame's pixels are indices into the palette,
// the index transparent (-1: none) clear, each frame shown for delayCs hundredths of a second (one
// frame: 0). False when the file cannot be written.
inline bool writeIndexedGif(const std::string& path, int width, int height, std::vector<GifColorType> palette,
                            int transparent, const std::vector<std::vector<uint8_t>>& frames, int delayCs = 0)
{
    int bits = 1;
    while ((1u << bits) < palette.size())
        ++bits;
    palette.resize(size_t{1} << bits, GifColorType {0, 0, 0});
    int error = 0;
    GifFileType* gif = EGifOpenFileName(path.c_str(), false, &error);
    if (!gif)
        return false;
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(palette.size()), palette.data());
    EGifSetGifVersion(gif, true);
    bool written = EGifPutScreenDesc(gif, width, height, bits, 0, map) == GIF_OK;
    for (const std::vector<uint8_t>& pixels : frames) {
        if (transparent >= 0 || delayCs > 0) {
            const unsigned char control[4] = {static_cast<unsigned char>(transparent >= 0 ? 1 : 0),
                                              static_cast<unsigned char>(delayCs & 0xff),
                                              static_cast<unsigned char>(delayCs >> 8),
                                              static_cast<unsigned char>(transparent >= 0 ? transparent : 0)};
            written = written && EGifPutExtension(gif, 0xF9, 4, control) == GIF_OK;
        }
        written = written && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
        std::vector<GifPixelType> row(width);
        for (int r = 0; written && r < height; ++r) {
            for (int c = 0; c < width; ++c)
                row[c] = pixels[static_cast<size_t>(r) * width + c];
            written = EGifPutLine(gif, row.data(), width) == GIF_OK;
        }
    }
    written = EGifCloseFile(gif, &error) == GIF_OK && written;
    GifFreeMapObject(map);
    return written;
}

} // namespace test_support
