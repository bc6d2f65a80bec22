/*
 * Decodes pictures from files or memory into tightly packed 8-bit RGB or RGBA pixels, and writes
 * them back as PNG. The first bytes choose the decoder: WebP data goes to libwebp, the other
 * accepted formats to stb_image. Both paths check the size in the header before decoding and end
 * in adopt, which stores the pixels and premultiplies those with alpha. Raw pixels are copied in
 * as RGBA with the caller's word on premultiplication. A decode that fails leaves the earlier
 * pixels and size in place.
 */
#include "renderer/CCImage.h"

#include "base/CCData.h"
#include "platform/CCFileUtils.h"

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

#include <webp/decode.h>

// The decoder lives here alone, with internal linkage, so no other copy of stb_image in the
// program (a plug-in, a kit) can clash with it.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_TGA
#define STBI_ONLY_BMP
// stb_image refuses pictures with a longer side; the assertion below stops the build if MAX_SIDE
// is raised past this.
#define STBI_MAX_DIMENSIONS 16384
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace cocos2d {

static_assert(Image::MAX_SIDE <= STBI_MAX_DIMENSIONS, "the decoder must accept every size the image accepts");

namespace {

// Scales each colour by its alpha, with 127 added to round to the nearest value: 200 at alpha 128
// gives (25600 + 127) / 255 = 100. Alpha 255 leaves colours unchanged and alpha 0 turns them to 0.
void premultiply(unsigned char* rgba, size_t size)
{
    for (size_t i = 0; i + 3 < size; i += 4) {
        const unsigned alpha = rgba[i + 3];
        for (size_t c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<unsigned char>((rgba[i + c] * alpha + 127) / 255);
    }
}

// Besides refusing empty pictures, the upper bound keeps byte counts small: even 16384 x 16384 x 4
// is 2^30, which fits a 32-bit size_t.
bool sizeAccepted(int width, int height)
{
    return width > 0 && height > 0 && width <= Image::MAX_SIDE && height <= Image::MAX_SIDE;
}

} // namespace

Image::Format Image::detectFormat(const unsigned char* data, size_t dataLen)
{
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (!data)
        return Format::UNKNOWN;
    if (dataLen >= sizeof png && std::memcmp(data, png, sizeof png) == 0)
        return Format::PNG;
    if (dataLen >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF)
        return Format::JPG;
    if (dataLen >= 2 && data[0] == 'B' && data[1] == 'M')
        return Format::BMP;
    // Bytes 4 to 7 of a RIFF file hold its length, so they are skipped between the two tags.
    if (dataLen >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WEBP", 4) == 0)
        return Format::WEBP;
    // TGA has no signature; whatever else the decoder takes is one.
    int width = 0, height = 0, channels = 0;
    // stb_image takes the length as an int, so longer data must be turned away before the cast.
    if (dataLen <= static_cast<size_t>(INT32_MAX)
        && stbi_info_from_memory(data, static_cast<int>(dataLen), &width, &height, &channels))
        return Format::TGA;
    return Format::UNKNOWN;
}

bool Image::initWithImageFile(const std::string& path)
{
    std::string contents;
    ResizableBufferAdapter<std::string> buffer(&contents);
    // Through the base pointer, so the virtual (the installed file access) is called.
    if (FileUtils::getInstance()->getContents(path, static_cast<ResizableBuffer*>(&buffer)) != FileUtils::Status::OK)
        return false;
    _filePath = path;
    // The decoders write to buffers of their own, so the file's bytes can go when this returns.
    return initWithImageData(reinterpret_cast<const unsigned char*>(contents.data()), contents.size());
}

bool Image::initWithImageData(const unsigned char* data, size_t dataLen)
{
    const Format format = detectFormat(data, dataLen);
    // The signature checks accept data of any length, so the limit is needed again here before the
    // cast to int.
    if (format == Format::UNKNOWN || dataLen > static_cast<size_t>(INT32_MAX))
        return false;
    if (format == Format::WEBP)
        return initWithWebpData(data, dataLen);
    if (!initWithStbData(data, static_cast<int>(dataLen)))
        return false;
    // Set last because initWithStbData does not know the format and stores UNKNOWN; the WebP path
    // sets its own.
    _fileType = format;
    return true;
}

bool Image::initWithStbData(const unsigned char* data, int length)
{
    int width = 0, height = 0, channels = 0;
    // Reading only the header first means an oversized picture is refused before memory for its
    // pixels is allocated.
    if (!stbi_info_from_memory(data, length, &width, &height, &channels) || !sizeAccepted(width, height))
        return false;
    // Grey pictures widen to RGB(A), so textures need only two formats.
    const bool alpha = channels == 2 || channels == 4;
    // The last argument fixes the layout whatever the file holds: grey with alpha (2 channels)
    // comes out as 4, plain grey (1) as 3.
    Pixels pixels(stbi_load_from_memory(data, length, &width, &height, &channels, alpha ? 4 : 3), &stbi_image_free);
    if (!pixels)
        return false;
    adopt(std::move(pixels), width, height, alpha, Format::UNKNOWN);
    return true;
}

bool Image::initWithWebpData(const unsigned char* data, size_t dataLen)
{
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(data, dataLen, &features) != VP8_STATUS_OK || !sizeAccepted(features.width, features.height))
        return false;
    const bool alpha = features.has_alpha != 0;
    int width = 0, height = 0;
    // Each buffer travels with the release function of the library that allocated it, so _data can
    // hold either kind.
    Pixels pixels(alpha ? WebPDecodeRGBA(data, dataLen, &width, &height) : WebPDecodeRGB(data, dataLen, &width, &height),
                  &WebPFree);
    if (!pixels)
        return false;
    adopt(std::move(pixels), width, height, alpha, Format::WEBP);
    return true;
}

// Expects straight colours, as both decoders deliver them, and must run once per decode or they
// would be darkened twice. A 100 x 50 picture takes 20000 bytes with alpha and 15000 without.
void Image::adopt(Pixels pixels, int width, int height, bool alpha, Format format)
{
    _data = std::move(pixels);
    _dataLen = static_cast<size_t>(width) * static_cast<size_t>(height) * (alpha ? 4u : 3u);
    _width = width;
    _height = height;
    _hasAlpha = alpha;
    _fileType = format;
    _premultiplied = alpha;
    if (alpha)
        premultiply(_data.get(), _dataLen);
}

// Takes only 8-bit RGBA. Bytes beyond width x height x 4 are ignored, and too few make it fail
// before anything changes. preMultiplied is recorded, not applied.
bool Image::initWithRawData(const unsigned char* data, size_t dataLen, int width, int height,
                            int bitsPerComponent, bool preMultiplied)
{
    if (!data || bitsPerComponent != 8 || !sizeAccepted(width, height))
        return false;
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    if (dataLen < size)
        return false;
    Pixels copy(static_cast<unsigned char*>(std::malloc(size)), &std::free);
    if (!copy)
        return false;
    std::memcpy(copy.get(), data, size);
    _data = std::move(copy);
    _dataLen = size;
    _width = width;
    _height = height;
    _hasAlpha = true;
    _premultiplied = preMultiplied;
    _fileType = Format::RAW_DATA;
    return true;
}

// Gives colours as stored, so premultiplied ones stay so. Outside the picture the result is
// transparent black, and pictures without alpha report 255. In an RGBA picture 10 wide, pixel (3,
// 2) starts at byte (2 * 10 + 3) * 4 = 92.
void Image::getPixel(int x, int y, uint8_t rgba[4]) const
{
    if (x < 0 || y < 0 || x >= _width || y >= _height) {
        std::memset(rgba, 0, 4);
        return;
    }
    const int channels = _hasAlpha ? 4 : 3;
    const unsigned char* pixel = _data.get() + (static_cast<size_t>(y) * _width + x) * channels;
    rgba[0] = pixel[0];
    rgba[1] = pixel[1];
    rgba[2] = pixel[2];
    rgba[3] = _hasAlpha ? pixel[3] : 255;
}

bool Image::saveToFile(const std::string& filename, bool isToRGB) const
{
    if (!_data)
        return false;
    const unsigned char* decoded = _data.get();
    const int inChannels = _hasAlpha ? 4 : 3;
    const int outChannels = isToRGB ? 3 : inChannels;
    std::vector<unsigned char> pixels(static_cast<size_t>(_width) * _height * outChannels);
    for (size_t i = 0, o = 0; o < pixels.size(); i += inChannels, o += outChannels) {
        const unsigned alpha = _hasAlpha ? decoded[i + 3] : 255;
        for (int c = 0; c < 3; ++c) {
            const unsigned value = decoded[i + c];
            // Stored premultiplied; PNG keeps straight colours.
            pixels[o + c] = static_cast<unsigned char>(
                _premultiplied && alpha > 0 && alpha < 255 ? std::min(255u, (value * 255 + alpha / 2) / alpha) : value);
        }
        if (outChannels == 4)
            pixels[o + 3] = static_cast<unsigned char>(alpha);
    }
    std::vector<unsigned char> encoded;
    // Captures nothing, so that it converts to the plain function pointer stb expects; the vector
    // arrives through context. Appending keeps the output whole however many pieces it comes in.
    const auto append = [](void* context, void* bytes, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(context);
        out->insert(out->end(), static_cast<unsigned char*>(bytes), static_cast<unsigned char*>(bytes) + size);
    };
    if (!stbi_write_png_to_func(append, &encoded, _width, _height, outChannels, pixels.data(), _width * outChannels))
        return false;
    Data data;
    data.copy(encoded.data(), static_cast<ssize_t>(encoded.size()));
    return FileUtils::getInstance()->writeDataToFile(data, filename);
}

} // namespace cocos2d
