/*
 * Reads a PNG's width and height from its first 64 bytes through stb_image's info call, so no
 * pixels are decoded and a large image costs no more than a small one.
 */
#include "SsImageInfo.h"

#include <fstream>

// The header reader only; this copy stays inside the kit.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

bool ssImageSize(const std::string &path, int *width, int *height, std::string *reason)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        *reason = "the image \"" + path + "\" is missing";
        return false;
    }
    // A PNG's size sits in its first chunk.
    char header[64] = {};
    file.read(header, sizeof(header));
    int channels = 0;
    // A shorter file hands over just the bytes gcount reports. Both sizes may already be written
    // when this returns false, so use them only on true.
    if (!stbi_info_from_memory(reinterpret_cast<const stbi_uc *>(header), static_cast<int>(file.gcount()), width,
                               height, &channels) || *width <= 0 || *height <= 0) {
        *reason = "the file \"" + path + "\" is not a PNG image";
        return false;
    }
    return true;
}
