#pragma once

#include "base/CCRef.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace cocos2d {

// A decoded picture in 8-bit RGB or RGBA, rows top first. PNG, JPEG, TGA and BMP are read
// with stb_image, WebP with libwebp; pixels with an alpha channel are premultiplied on load,
// as sprites blend them.
class Image : public Ref {
public:
    enum class Format { JPG, PNG, TGA, BMP, WEBP, RAW_DATA, UNKNOWN };

    // Larger pictures are refused before decoding: the size a header claims is not trusted.
    static constexpr int MAX_SIDE = 16384;

    Image() = default;

    bool initWithImageFile(const std::string& path);
    bool initWithImageData(const unsigned char* data, size_t dataLen);
    // Raw RGBA (bitsPerComponent 8); dataLen must cover width * height * 4 bytes.
    bool initWithRawData(const unsigned char* data, size_t dataLen, int width, int height,
                         int bitsPerComponent, bool preMultiplied = false);

    unsigned char* getData() { return _data.get(); }
    const unsigned char* getData() const { return _data.get(); }
    size_t getDataLen() const { return _dataLen; }
    int getWidth() const { return _width; }
    int getHeight() const { return _height; }
    Format getFileType() const { return _fileType; }
    bool hasAlpha() const { return _hasAlpha; }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    int getBitPerPixel() const { return _hasAlpha ? 32 : 24; }
    const std::string& getFilePath() const { return _filePath; }

    // The RGBA of pixel (x, y), y counted from the top.
    void getPixel(int x, int y, uint8_t rgba[4]) const;
    // Writes the picture as a PNG file (through FileUtils, so safely); only RGB when isToRGB.
    bool saveToFile(const std::string& filename, bool isToRGB = true) const;

    static Format detectFormat(const unsigned char* data, size_t dataLen);

private:
    bool initWithStbData(const unsigned char* data, int length);
    bool initWithWebpData(const unsigned char* data, size_t dataLen);
    // The pixels with the function that frees them: a decoder's own buffer is kept as it is, as a
    // picture can take a large part of the memory.
    using Pixels = std::unique_ptr<unsigned char, void (*)(void*)>;
    // Takes the decoded pixels (3 or 4 channels) over, premultiplying those with alpha.
    void adopt(Pixels pixels, int width, int height, bool alpha, Format format);

    Pixels _data{nullptr, &std::free};
    size_t _dataLen = 0;
    int _width = 0;
    int _height = 0;
    bool _hasAlpha = false;
    bool _premultiplied = false;
    Format _fileType = Format::UNKNOWN;
    std::string _filePath;
};

} // namespace cocos2d
