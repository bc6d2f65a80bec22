#pragma once

#include <string>

namespace cocos2d {

class FontAtlas;

// Shares one atlas among the labels of one font and size. Atlases of a backend that has been
// replaced are made anew. Null when the font cannot be read.
class FontAtlasCache {
public:
    // A TrueType file of the game, read through FileUtils (so an installed delegate decrypts it).
    static FontAtlas* getFontAtlasTTF(const std::string& fontFilePath, float fontSize);
    // A font of the system by family or file name ("Arial", "DejaVuSans"), or a font file of the
    // game; without such a font, DejaVu Sans from the fonts-dejavu-core package.
    static FontAtlas* getFontAtlasSystem(const std::string& fontName, float fontSize);
    static FontAtlas* getFontAtlasCharMap(const std::string& charMapFile, int itemWidth, int itemHeight,
                                          const std::u32string& layout);
    static void purgeCachedData();

    // The packaged font system fonts fall back on.
    static const char* const FALLBACK_FONT;
};

} // namespace cocos2d
