// The pixel size of an image file, read from its header without decoding the pixels.
#pragma once

#include "data/EngineTypes.h"

#include <string>

namespace vexa {
namespace data {
namespace imageFiles {

// Width and height of an image file, read through the engine's file access (which also reads a
// built game's encrypted files): from the header of a PNG, GIF, JPEG or BMP file, otherwise
// (TGA, WebP) from the engine's image loader; zero for anything it cannot read.
cocos2d::Size pixelSize(const std::string& path);

// The same for the bytes of such a file.
cocos2d::Size pixelSize(const unsigned char* bytes, size_t size);

} // namespace imageFiles
} // namespace data
} // namespace vexa
