/*
 * Draws one GIF image onto an RGBA bitmap of the whole canvas and works out how long it shows.
 * create calls init, which makes the bitmap, reads the timing and the transparent index from the
 * image's extension blocks, and then draws. Drawing starts from a copy of the previous frame's
 * bitmap, or from the background colour for the first frame, so frames have to be made in order.
 * Bitmap::createTexture turns the result into a texture for display.
 */
#include "animation/GifFrame.h"

#include "base/ccMacros.h"
#include "renderer/CCTexture2D.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace vexa {

namespace {

constexpr int kMinimumDelayMs = 50;
constexpr int kGraphicControl = 0xF9;

} // namespace

GifFrame::Bitmap* GifFrame::Bitmap::create(int width, int height)
{
    auto* result = new (std::nothrow) Bitmap();
    if (result && result->init(width, height)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

bool GifFrame::Bitmap::init(int width, int height)
{
    if (!canvasAllowed(width, height))
        return false;
    _width = width;
    _height = height;
    // canvasAllowed caps this at 64 MiB, so the product does not overflow.
    _byteSize = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    _pixels.assign(_byteSize, 0);
    return true;
}

cocos2d::Texture2D* GifFrame::Bitmap::createTexture() const
{
    auto* texture = new (std::nothrow) cocos2d::Texture2D();
    if (!texture || !texture->initWithData(getPixels(), getByteSize(), cocos2d::Texture2D::PixelFormat::RGBA8888,
                                           _width, _height,
                                           cocos2d::Size(static_cast<float>(_width), static_cast<float>(_height)))) {
        delete texture;
        return nullptr;
    }
    texture->autorelease();
    return texture;
}

bool GifFrame::canvasAllowed(int width, int height)
{
    // Both limits apply: 16384 x 1024 is exactly kMaxCanvasPixels and passes, while 16384 x 1025
    // does not. Testing for positive sides first keeps the casts from turning a negative side into
    // a huge number.
    return width > 0 && height > 0 && width <= kMaxCanvasSide && height <= kMaxCanvasSide &&
           static_cast<size_t>(width) * static_cast<size_t>(height) <= kMaxCanvasPixels;
}

GifFrame* GifFrame::create(GifFileType* decoder, int index, GifFrame* previous)
{
    auto* result = new (std::nothrow) GifFrame();
    if (result && result->init(decoder, index, previous)) {
        result->autorelease();
        return result;
    }
    delete result;
    return nullptr;
}

GifFrame::~GifFrame()
{
    CC_SAFE_RELEASE(_bitmap);
}

void GifFrame::setBitmap(Bitmap* bitmap)
{
    CC_SAFE_RETAIN(bitmap);
    CC_SAFE_RELEASE(_bitmap);
    _bitmap = bitmap;
}

bool GifFrame::init(GifFileType* decoder, int index, GifFrame* previous)
{
    if (!decoder || index < 0 || index >= decoder->ImageCount)
        return false;
    setBitmap(Bitmap::create(decoder->SWidth, decoder->SHeight));
    if (!_bitmap)
        return false;
    const SavedImage& image = decoder->SavedImages[index];
    // Stays -1 when the image has no transparent colour; no raster byte equals that.
    int transparent = -1;
    readControl(image, &transparent);
    _index = index;
    return draw(decoder, image, transparent, previous);
}

void GifFrame::readControl(const SavedImage& image, int* transparent)
{
    _delay = kMinimumDelayMs;
    bool first = true;
    for (int i = 0; i < image.ExtensionBlockCount; ++i) {
        const ExtensionBlock& block = image.ExtensionBlocks[i];
        if (block.Function != kGraphicControl)
            continue;
        const auto* bytes = reinterpret_cast<const uint8_t*>(block.Bytes);
        // The delay sits in bytes 1 and 2, low byte first, in hundredths of a second. Bytes 10 and
        // 0 give 100 ms; 2 and 0 give 20 ms, which is raised to 50. Just the first control block
        // sets the delay, while a later one can still change the transparent index.
        if (first && block.ByteCount >= 4)
            _delay = std::max(kMinimumDelayMs, (bytes[1] | (bytes[2] << 8)) * 10);
        first = false;
        if (block.ByteCount == 4 && (bytes[0] & 1))
            *transparent = bytes[3];
    }
    // From milliseconds to 1/300 s: 100 ms become 30 units and the minimum of 50 ms becomes 15.
    _duration = _delay * 300 / 1000;
}

bool GifFrame::draw(GifFileType* decoder, const SavedImage& image, int transparent, GifFrame* previous)
{
    // The image's own colour map takes precedence over the one shared by the file.
    const ColorMapObject* map = image.ImageDesc.ColorMap ? image.ImageDesc.ColorMap : decoder->SColorMap;
    if (!map || map->BitsPerPixel < 1 || map->BitsPerPixel > 8 || map->ColorCount != (1 << map->BitsPerPixel))
        return false;
    uint8_t* canvas = _bitmap->getPixels();
    const int width = decoder->SWidth;
    const int height = decoder->SHeight;
    if (previous && previous->getBitmap() && previous->getBitmap()->getByteSize() == _bitmap->getByteSize()) {
        std::memcpy(canvas, previous->getBitmap()->getPixels(), _bitmap->getByteSize());
    } else if (!previous) {
        // A background index outside the colour map falls back to entry 0.
        const int background = decoder->SBackGroundColor < map->ColorCount ? decoder->SBackGroundColor : 0;
        const GifColorType& colour = map->Colors[background];
        const size_t pixels = static_cast<size_t>(width) * static_cast<size_t>(height);
        for (size_t p = 0; p < pixels; ++p) {
            uint8_t* pixel = canvas + p * 4;
            pixel[0] = colour.Red;
            pixel[1] = colour.Green;
            pixel[2] = colour.Blue;
            pixel[3] = 255;
        }
    }
    const GifImageDesc& desc = image.ImageDesc;
    const auto* raster = reinterpret_cast<const uint8_t*>(image.RasterBits);
    // Without pixels of its own the frame shows what the canvas already holds.
    if (!raster)
        return true;
    for (int r = 0; r < desc.Height; ++r) {
        const int y = r + desc.Top;
        for (int c = 0; c < desc.Width; ++c) {
            const int x = c + desc.Left;
            // An image reaching past the canvas is clipped to it.
            if (x < 0 || x >= width || y < 0 || y >= height)
                continue;
            // Raster rows are as wide as the image and canvas rows as wide as the canvas, so the
            // two offsets are computed separately. On a canvas 100 wide, x 3 and y 2 lie at byte
            // (200 + 3) * 4 = 812.
            const int colourIndex = raster[static_cast<size_t>(r) * static_cast<size_t>(desc.Width) + c];
            uint8_t* pixel = canvas + (static_cast<size_t>(y) * static_cast<size_t>(width) + x) * 4;
            if (colourIndex == transparent) {
                if (transparent == 0) {
                    pixel[0] = previous ? 255 : 0;
                    pixel[1] = pixel[2] = pixel[3] = 0;
                }
                continue;
            }
            // An index past the colour map draws nothing.
            if (colourIndex >= map->ColorCount)
                continue;
            const GifColorType& colour = map->Colors[colourIndex];
            pixel[0] = colour.Red;
            pixel[1] = colour.Green;
            pixel[2] = colour.Blue;
            pixel[3] = 255;
        }
    }
    return true;
}

} // namespace vexa
