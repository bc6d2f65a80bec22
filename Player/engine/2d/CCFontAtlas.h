#pragma once

#include "base/CCRef.h"
#include "base/CCVector.h"

#include <string>
#include <unordered_map>

namespace cocos2d {

class FontFreeType;
class Texture2D;

// Where a letter lies in an atlas page and how it sits on the line, in pixels.
struct FontLetterDefinition {
    float u = 0, v = 0;          // top-left corner in the page, y down
    float width = 0, height = 0; // 0 × 0: nothing to draw (space, missing letter)
    float offsetX = 0;           // left edge from the pen
    float offsetY = 0;           // top edge above the baseline
    float advance = 0;
    int page = 0;
};

// The letters of one font in textures. A TrueType atlas renders letters on first use into pages
// of premultiplied white; a character map takes its letters from the cells of one picture.
class FontAtlas : public Ref {
public:
    static constexpr int PAGE_SIZE = 512;

    static FontAtlas* createWithTTF(FontFreeType* font);
    // The layout names the cells row by row from the top-left; a line feed ends a row early.
    // Null when the texture is missing or a cell size is not positive.
    static FontAtlas* createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight,
                                        const std::u32string& layout);

    ~FontAtlas() override;

    // Makes sure the text's letters have definitions (TrueType: renders the new ones).
    void prepareLetters(const std::u32string& text);
    // Null for a letter the font does not have (a character map's missing letter).
    const FontLetterDefinition* getLetterDefinition(char32_t letter) const;
    // What a letter without definition advances.
    float getDefaultAdvance() const { return _defaultAdvance; }

    float getLineHeight() const { return _lineHeight; }
    float getAscender() const { return _ascender; }
    Texture2D* getTexture(int page) const;
    int getPageCount() const { return static_cast<int>(_pages.size()); }

private:
    FontAtlas() = default;
    bool addPage();
    void renderLetter(char32_t letter);

    FontFreeType* _font = nullptr;
    Vector<Texture2D*> _pages;
    std::unordered_map<char32_t, FontLetterDefinition> _letters;
    float _lineHeight = 0;
    float _ascender = 0;
    float _defaultAdvance = 0;
    // Shelf packing of the last page.
    int _penX = 0;
    int _penY = 0;
    int _shelfHeight = 0;
};

} // namespace cocos2d
