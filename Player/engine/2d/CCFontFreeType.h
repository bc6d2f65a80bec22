#pragma once

#include "base/CCData.h"
#include "base/CCRef.h"

#include <cstdint>
#include <vector>

namespace cocos2d {

// One TrueType face at one pixel size, read from bytes in memory (a font of an encrypted game
// arrives decrypted through FileUtils). Glyphs come out as 8-bit coverage bitmaps.
class FontFreeType : public Ref {
public:
    struct Glyph {
        float advance = 0;  // pen movement in pixels
        int left = 0;       // bitmap's left edge from the pen
        int top = 0;        // bitmap's top edge above the baseline
        int width = 0;
        int height = 0;
        std::vector<uint8_t> coverage; // width × height, rows top first
    };

    // Null when the bytes hold no face FreeType reads or the size is not positive. The first
    // face of a collection (.ttc) is used.
    static FontFreeType* create(const Data& fontData, float fontSize);

    ~FontFreeType() override;

    float getFontSize() const { return _fontSize; }
    // Distance from the top of a line to the baseline, and from one line to the next, in pixels.
    float getAscender() const { return _ascender; }
    float getLineHeight() const { return _lineHeight; }
    // False when the face cannot load or render the character.
    bool renderGlyph(char32_t code, Glyph* glyph) const;

private:
    FontFreeType() = default;
    bool init(const Data& fontData, float fontSize);

    Data _bytes; // the face reads from here as long as it lives
    void* _face = nullptr;
    float _fontSize = 0;
    float _ascender = 0;
    float _lineHeight = 0;
};

} // namespace cocos2d
