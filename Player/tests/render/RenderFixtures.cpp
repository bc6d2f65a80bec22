/*
 * Makes test pictures in memory: textures of one colour, and encoded image files from raw RGBA
 * pixels. The stb writers hand their output to appendBytes, which collects it in a string, while
 * the WebP encoder returns one finished buffer. stb's implementation is compiled into this source
 * file with static linkage, so its functions do not clash with another copy in the program.
 */
#include "RenderFixtures.h"

#include "renderer/CCTexture2D.h"

#include <webp/encode.h>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace render_test {

cocos2d::Texture2D* solidTexture(int width, int height, const cocos2d::Color4B& color)
{
    std::vector<unsigned char> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.insert(pixels.end(), {color.r, color.g, color.b, color.a});
    auto* texture = new cocos2d::Texture2D();
    texture->initWithData(pixels.data(), pixels.size(), cocos2d::Texture2D::PixelFormat::RGBA8888, width, height,
                          cocos2d::Size(static_cast<float>(width), static_cast<float>(height)));
    // The caller gets no reference of its own and must retain the texture to keep it beyond the
    // autorelease pool.
    texture->autorelease();
    return texture;
}

namespace {

void appendBytes(void* context, void* data, int size)
{
    // The context must point to a std::string. A writer may call this several times for one image,
    // so the bytes are appended.
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

} // namespace

std::string encodeImage(FileFormat format, int width, int height, const unsigned char* rgba)
{
    std::string out;
    switch (format) {
    case FileFormat::PNG: stbi_write_png_to_func(appendBytes, &out, width, height, 4, rgba, width * 4); break;
    case FileFormat::TGA: stbi_write_tga_to_func(appendBytes, &out, width, height, 4, rgba); break;
    case FileFormat::BMP: stbi_write_bmp_to_func(appendBytes, &out, width, height, 4, rgba); break;
    // JPG has no alpha and loses detail even at quality 100, so decoded pixels match only roughly.
    case FileFormat::JPG: stbi_write_jpg_to_func(appendBytes, &out, width, height, 4, rgba, 100); break;
    case FileFormat::WEBP: {
        uint8_t* encoded = nullptr;
        const size_t size = WebPEncodeLosslessRGBA(rgba, width, height, width * 4, &encoded);
        // The bytes are copied before the encoder's buffer is freed.
        out.assign(reinterpret_cast<const char*>(encoded), size);
        WebPFree(encoded);
        break;
    }
    }
    return out;
}

std::string greenBlueCellsPng()
{
    std::vector<unsigned char> rgba(16 * 8 * 4);
    for (int i = 0; i < 16 * 8; ++i) {
        // i % 16 is the column: pixel 24 is column 8 of the second row, so it is blue. Red is
        // never written and keeps the vector's initial 0.
        const bool second = (i % 16) >= 8;
        rgba[i * 4 + 1] = second ? 0 : 255;
        rgba[i * 4 + 2] = second ? 255 : 0;
        rgba[i * 4 + 3] = 255;
    }
    return encodeImage(FileFormat::PNG, 16, 8, rgba.data());
}

} // namespace render_test
