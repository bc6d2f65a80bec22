// Makes small uncompressed movies (YUV4MPEG2) for movie tests: libvlc plays them without codecs.
#pragma once

#include <string>

namespace test_support {

// frames frames of width x height pixels at 30 frames a second, all one colour given in YCbCr.
inline std::string y4mFile(int width, int height, int frames, unsigned char y, unsigned char cb, unsigned char cr)
{
    std::string movie = "YUV4MPEG2 W" + std::to_string(width) + " H" + std::to_string(height) +
                        " F30:1 Ip A1:1 C420jpeg\n";
    const size_t luma = static_cast<size_t>(width) * height;
    const size_t chroma = luma / 4;
    for (int i = 0; i < frames; ++i) {
        movie += "FRAME\n";
        movie.append(luma, static_cast<char>(y));
        movie.append(chroma, static_cast<char>(cb));
        movie.append(chroma, static_cast<char>(cr));
    }
    return movie;
}

} // namespace test_support
