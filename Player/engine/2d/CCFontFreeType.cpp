/*
 * Opens a font from memory with FreeType at one size and hands out its glyphs with one coverage
 * byte per pixel. create returns only fonts whose init succeeded, so their face already has a size
 * when renderGlyph runs. Each load overwrites the face's glyph slot, which is why renderGlyph
 * copies the pixels out.
 */
#include "2d/CCFontFreeType.h"

#include "base/CCConsole.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <cstring>
#include <new>

namespace cocos2d {

namespace {

// One library for the process; faces are used on the main thread only.
FT_Library library()
{
    static FT_Library instance = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            log("FontFreeType: FreeType could not be started");
            return static_cast<FT_Library>(nullptr);
        }
        return lib;
    }();
    return instance;
}

float fromFixed(FT_Pos value)
{
    // FreeType gives these values in 26.6 fixed point: 1184 is 18.5 pixels.
    return static_cast<float>(value) / 64.0f;
}

// Bitmap-only faces cannot be scaled: take the strike nearest the size.
bool selectSize(FT_Face face, float fontSize)
{
    const auto pixels = static_cast<FT_UInt>(std::lround(fontSize));
    if (FT_IS_SCALABLE(face))
        return FT_Set_Pixel_Sizes(face, 0, pixels) == 0;
    if (face->num_fixed_sizes <= 0)
        return false;
    // Wanting 14 from strikes of 10, 13 and 16 picks 13; on a tie the earlier strike stays.
    int best = 0;
    for (int i = 1; i < face->num_fixed_sizes; ++i) {
        if (std::abs(face->available_sizes[i].height - static_cast<int>(pixels))
            < std::abs(face->available_sizes[best].height - static_cast<int>(pixels)))
            best = i;
    }
    return FT_Select_Size(face, best) == 0;
}

} // namespace

FontFreeType* FontFreeType::create(const Data& fontData, float fontSize)
{
    auto* font = new (std::nothrow) FontFreeType();
    if (font && font->init(fontData, fontSize)) {
        font->autorelease();
        return font;
    }
    delete font;
    return nullptr;
}

bool FontFreeType::init(const Data& fontData, float fontSize)
{
    if (fontData.isNull() || !(fontSize > 0) || !library())
        return false;
    // FreeType does not copy the buffer, so the member must hold the bytes before the face is
    // opened on them.
    _bytes = fontData;
    FT_Face face = nullptr;
    if (FT_New_Memory_Face(library(), _bytes.getBytes(), static_cast<FT_Long>(_bytes.getSize()), 0, &face) != 0)
        return false;
    // From here on the destructor closes the face, also when a later step fails and create deletes
    // the font.
    _face = face;
    if (FT_Select_Charmap(face, FT_ENCODING_UNICODE) != 0 && face->num_charmaps > 0)
        FT_Set_Charmap(face, face->charmaps[0]);
    if (!selectSize(face, fontSize))
        return false;
    _fontSize = fontSize;
    // Both parts are rounded up separately, which keeps the baseline on a whole pixel: ascender
    // 18.5 and descender -4.25 give 19 + 5 = 24.
    _ascender = std::ceil(fromFixed(face->size->metrics.ascender));
    _lineHeight = _ascender + std::ceil(-fromFixed(face->size->metrics.descender));
    if (_lineHeight <= 0)
        _lineHeight = std::ceil(fromFixed(face->size->metrics.height));
    return true;
}

FontFreeType::~FontFreeType()
{
    if (_face)
        FT_Done_Face(static_cast<FT_Face>(_face));
}

bool FontFreeType::renderGlyph(char32_t code, Glyph* glyph) const
{
    auto face = static_cast<FT_Face>(_face);
    // A code absent from the charmap loads glyph 0, the face's missing-glyph shape, and does not
    // fail for that.
    if (!face || FT_Load_Char(face, code, FT_LOAD_RENDER) != 0)
        return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    glyph->advance = std::round(fromFixed(slot->advance.x));
    glyph->left = slot->bitmap_left;
    glyph->top = slot->bitmap_top;
    glyph->width = static_cast<int>(bitmap.width);
    glyph->height = static_cast<int>(bitmap.rows);
    glyph->coverage.assign(static_cast<size_t>(glyph->width) * glyph->height, 0);
    for (int y = 0; y < glyph->height; ++y) {
        // pitch is the distance between rows in bytes and may exceed the width, so rows are copied
        // one by one.
        const unsigned char* row = bitmap.buffer + static_cast<ptrdiff_t>(y) * bitmap.pitch;
        uint8_t* out = glyph->coverage.data() + static_cast<size_t>(y) * glyph->width;
        // One bit per pixel, highest bit first: x = 10 is tested in byte 1 with 0x80 >> 2 = 0x20.
        if (bitmap.pixel_mode == FT_PIXEL_MODE_MONO) {
            for (int x = 0; x < glyph->width; ++x)
                out[x] = (row[x / 8] & (0x80 >> (x % 8))) ? 255 : 0;
        } else if (bitmap.pixel_mode == FT_PIXEL_MODE_GRAY) {
            std::memcpy(out, row, static_cast<size_t>(glyph->width));
        } else {
            return false;
        }
    }
    return true;
}

} // namespace cocos2d
