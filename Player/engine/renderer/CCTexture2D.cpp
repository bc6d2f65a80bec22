/*
 * Owns one backend texture and the settings that describe it. Creation validates format, size and
 * data length, replaces the previous texture and records the backend that made the new one, which
 * later updates, sampling changes and deletion go through. Sampling flags live in the object, so
 * they can be set before a texture exists and carry over when it is replaced.
 */
#include "renderer/CCTexture2D.h"

#include "renderer/CCImage.h"

namespace cocos2d {

namespace {

// GL enum values of the filter modes TexParams carries.
constexpr GLenum kLinear = 0x2601;
constexpr GLenum kRepeat = 0x2901;

// Returns false for AUTO, which names no storage layout; `out` is then left unset and must not be
// read.
bool toBackendFormat(Texture2D::PixelFormat format, backend::TextureFormat* out)
{
    switch (format) {
    case Texture2D::PixelFormat::RGBA8888: *out = backend::TextureFormat::RGBA8; return true;
    case Texture2D::PixelFormat::RGB888: *out = backend::TextureFormat::RGB8; return true;
    case Texture2D::PixelFormat::A8: *out = backend::TextureFormat::A8; return true;
    case Texture2D::PixelFormat::I8: *out = backend::TextureFormat::L8; return true;
    case Texture2D::PixelFormat::AI88: *out = backend::TextureFormat::LA8; return true;
    case Texture2D::PixelFormat::AUTO: break;
    }
    return false;
}

} // namespace

Texture2D::~Texture2D()
{
    releaseName();
}

void Texture2D::releaseName()
{
    // The name is deleted through the backend that created it, and zeroing it keeps a second call
    // from deleting it again.
    if (_name)
        _backend->deleteTexture(_name);
    _name = 0;
}

int Texture2D::bitsPerPixelForFormat(PixelFormat format)
{
    backend::TextureFormat backendFormat;
    return toBackendFormat(format, &backendFormat) ? backend::bytesPerPixel(backendFormat) * 8 : 0;
}

bool Texture2D::initWithData(const void* data, size_t dataLen, PixelFormat pixelFormat, int pixelsWide,
                             int pixelsHigh, const Size& contentSize)
{
    backend::TextureFormat format;
    if (!toBackendFormat(pixelFormat, &format) || pixelsWide <= 0 || pixelsHigh <= 0 || pixelsWide > MAX_SIDE
        || pixelsHigh > MAX_SIDE)
        return false;
    // Widening to size_t before multiplying avoids int overflow. A 256 by 256 RGBA8888 texture
    // needs 262144 bytes.
    const size_t needed = static_cast<size_t>(pixelsWide) * static_cast<size_t>(pixelsHigh)
        * static_cast<size_t>(backend::bytesPerPixel(format));
    // Null data is accepted whatever dataLen says; the length matters only when there are pixels
    // to read.
    if (data && dataLen < needed)
        return false;

    // The old texture goes only once the arguments have passed, so a refused call keeps it. If
    // creation then fails, the object has no texture.
    releaseName();
    _backend = backend::Device::get();
    backend::TextureDesc desc;
    desc.width = pixelsWide;
    desc.height = pixelsHigh;
    desc.format = format;
    desc.linear = _linear;
    desc.repeat = _repeat;
    _name = _backend->createTexture(desc, data);
    if (!_name)
        return false;
    _pixelsWide = pixelsWide;
    _pixelsHigh = pixelsHigh;
    _pixelFormat = pixelFormat;
    _contentSize = contentSize;
    _premultiplied = false;
    return true;
}

bool Texture2D::initWithImage(Image* image)
{
    if (!image || !image->getDataLen())
        return false;
    const PixelFormat format = image->hasAlpha() ? PixelFormat::RGBA8888 : PixelFormat::RGB888;
    const Size size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight()));
    if (!initWithData(image->getData(), image->getDataLen(), format, image->getWidth(), image->getHeight(), size))
        return false;
    // Must follow initWithData(), which sets the flag to false.
    _premultiplied = image->hasPremultipliedAlpha();
    return true;
}

bool Texture2D::updateWithData(const void* data, int offsetX, int offsetY, int width, int height)
{
    // Comparing with the remaining space avoids overflow in offset plus size: at offset 90 of 100
    // pixels, a width of 20 exceeds 10 and is refused. No length is passed, so the caller must
    // supply the whole rectangle.
    if (!_name || !data || offsetX < 0 || offsetY < 0 || width <= 0 || height <= 0 || width > _pixelsWide - offsetX
        || height > _pixelsHigh - offsetY)
        return false;
    _backend->updateTexture(_name, offsetX, offsetY, width, height, data);
    return true;
}

void Texture2D::setTexParameters(const TexParams& params)
{
    // The magnification filter is LINEAR or NEAREST; mipmap minifications follow it.
    _linear = params.magFilter == kLinear;
    // The backend has one repeat flag for both axes, so asking for it on either turns it on for
    // both.
    _repeat = params.wrapS == kRepeat || params.wrapT == kRepeat;
    applySampling();
}

void Texture2D::setAliasTexParameters()
{
    _linear = false;
    applySampling();
}

void Texture2D::setAntiAliasTexParameters()
{
    _linear = true;
    applySampling();
}

void Texture2D::applySampling()
{
    // Without a texture the flags simply wait for initWithData() to put them into the description.
    if (_name)
        _backend->setTextureSampling(_name, _linear, _repeat);
}

} // namespace cocos2d
