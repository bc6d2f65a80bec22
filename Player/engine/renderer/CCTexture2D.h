#pragma once

#include "base/CCRef.h"
#include "base/ccTypes.h"
#include "math/CCGeometry.h"
#include "renderer/backend/CCRenderBackend.h"

#include <cstddef>

namespace cocos2d {

class Image;

// A picture uploaded to the render backend. Sizes are kept with the null backend too, so sprite
// geometry is the same with and without a window.
class Texture2D : public Ref {
public:
    enum class PixelFormat { AUTO, RGBA8888, RGB888, A8, I8, AI88, DEFAULT = RGBA8888 };

    // Filter and wrap modes as GL enums (GL_LINEAR, GL_NEAREST, GL_REPEAT, GL_CLAMP_TO_EDGE).
    struct TexParams {
        GLenum minFilter;
        GLenum magFilter;
        GLenum wrapS;
        GLenum wrapT;
    };

    static constexpr int MAX_SIDE = 16384;

    Texture2D() = default;
    ~Texture2D() override;

    // Pixels as rows top first; dataLen must cover the whole picture in the format. Null data
    // leaves the pixels undefined (render targets).
    bool initWithData(const void* data, size_t dataLen, PixelFormat pixelFormat, int pixelsWide, int pixelsHigh,
                      const Size& contentSize);
    bool initWithImage(Image* image);
    // Replaces a rectangle of pixels; refused when it does not lie inside the texture.
    bool updateWithData(const void* data, int offsetX, int offsetY, int width, int height);

    void setTexParameters(const TexParams& params);
    void setAliasTexParameters();
    void setAntiAliasTexParameters();
    bool isAntiAliased() const { return _linear; }

    int getPixelsWide() const { return _pixelsWide; }
    int getPixelsHigh() const { return _pixelsHigh; }
    PixelFormat getPixelFormat() const { return _pixelFormat; }
    const Size& getContentSize() const { return _contentSize; }
    Size getContentSizeInPixels() const { return Size(static_cast<float>(_pixelsWide), static_cast<float>(_pixelsHigh)); }
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    void setPremultipliedAlpha(bool premultiplied) { _premultiplied = premultiplied; }
    float getMaxS() const { return 1.0f; }
    float getMaxT() const { return 1.0f; }

    // The backend's handle; 0 before init.
    backend::Handle getName() const { return _name; }
    backend::RenderBackend* getBackend() const { return _backend; }
    static int bitsPerPixelForFormat(PixelFormat format);

private:
    void releaseName();
    void applySampling();

    backend::RenderBackend* _backend = nullptr;
    backend::Handle _name = 0;
    int _pixelsWide = 0;
    int _pixelsHigh = 0;
    PixelFormat _pixelFormat = PixelFormat::DEFAULT;
    Size _contentSize;
    bool _premultiplied = false;
    bool _linear = true;
    bool _repeat = false;
};

} // namespace cocos2d
