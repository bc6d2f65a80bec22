/*
 * Finds an image's width and height by recognising the leading bytes of its format and reading the
 * size at that format's fixed place. The path form loads the whole file and hands its bytes to the
 * byte form, which tries the formats in turn. JPEG needs a walk over its segments, and what no
 * test recognises goes to the engine's loader.
 */
#include "data/ImageFileSize.h"

#include "platform/CCFileUtils.h"
#include "renderer/CCImage.h"

#include <cstring>

namespace vexa {
namespace data {
namespace imageFiles {
namespace {

// The bytes 01 00 give 256 here and 1 in littleEndian. Four bytes are the most that fit the
// result.
unsigned bigEndian(const unsigned char* at, int bytes)
{
    unsigned value = 0;
    for (int i = 0; i < bytes; ++i)
        value = (value << 8) | at[i];
    return value;
}

unsigned littleEndian(const unsigned char* at, int bytes)
{
    unsigned value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | at[i];
    return value;
}

cocos2d::Size sizeOf(unsigned width, unsigned height)
{
    return cocos2d::Size(static_cast<float>(width), static_cast<float>(height));
}

// C4, C8 and CC lie in the frame range but mark other segments, so reading a size from them would
// give nonsense.
bool isFrameMarker(unsigned char marker)
{
    return marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
}

// Walks the JPEG segments up to the first frame header, which holds the size.
cocos2d::Size jpegSize(const unsigned char* bytes, size_t size)
{
    // Starts past the two-byte start marker that pixelSize has already checked.
    size_t at = 2;
    while (at + 4 <= size) {
        if (bytes[at] != 0xff)
            return cocos2d::Size::ZERO;
        const unsigned char marker = bytes[at + 1];
        const size_t length = bigEndian(bytes + at + 2, 2);
        // Height comes before width in a frame header, at offsets 5 and 7, so nine bytes must be
        // present.
        if (isFrameMarker(marker) && at + 9 <= size)
            return sizeOf(bigEndian(bytes + at + 7, 2), bigEndian(bytes + at + 5, 2));
        if (length < 2)
            return cocos2d::Size::ZERO;
        // The length counts its own two bytes but not the marker: a segment at 2 with length 16 is
        // followed by one at 20.
        at += 2 + length;
    }
    return cocos2d::Size::ZERO;
}

} // namespace

cocos2d::Size pixelSize(const unsigned char* bytes, size_t size)
{
    static const unsigned char png[] = { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n' };
    // The size check comes first so that memcmp and the reads up to byte 23 stay inside the
    // buffer.
    if (size >= 24 && std::memcmp(bytes, png, sizeof(png)) == 0)
        return sizeOf(bigEndian(bytes + 16, 4), bigEndian(bytes + 20, 4));
    if (size >= 10 && std::memcmp(bytes, "GIF8", 4) == 0)
        return sizeOf(littleEndian(bytes + 6, 2), littleEndian(bytes + 8, 2));
    if (size >= 4 && bytes[0] == 0xff && bytes[1] == 0xd8)
        return jpegSize(bytes, size);
    if (size >= 26 && bytes[0] == 'B' && bytes[1] == 'M') {
        // A negative height marks a top-down bitmap.
        const int height = static_cast<int>(littleEndian(bytes + 22, 4));
        return sizeOf(littleEndian(bytes + 18, 4), static_cast<unsigned>(height < 0 ? -height : height));
    }
    // Other kinds the editor accepts (TGA, WebP) have no simple header: the engine's loader reads them.
    cocos2d::Image image;
    if (bytes && size > 0 && image.initWithImageData(bytes, size))
        return sizeOf(static_cast<unsigned>(image.getWidth()), static_cast<unsigned>(image.getHeight()));
    return cocos2d::Size::ZERO;
}

cocos2d::Size pixelSize(const std::string& path)
{
    cocos2d::Data data = cocos2d::FileUtils::getInstance()->getDataFromFile(path);
    if (data.isNull())
        return cocos2d::Size::ZERO;
    return pixelSize(data.getBytes(), static_cast<size_t>(data.getSize()));
}

} // namespace imageFiles
} // namespace data
} // namespace vexa
