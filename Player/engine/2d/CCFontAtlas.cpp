/*
 * Turns letters into texture rectangles plus the metrics needed to place them. An atlas starts
 * either from a font, whose letters are rendered when prepareLetters first meets them, or from a
 * picture cut into equal cells, whose letter table is filled once at creation. Both kinds share
 * that table and the page list, so letters are looked up the same way. For a font, prepareLetters
 * has to run before getLetterDefinition, because the lookup itself renders nothing.
 */
#include "2d/CCFontAtlas.h"

#include "2d/CCFontFreeType.h"
#include "base/ccMacros.h"
#include "renderer/CCTexture2D.h"

#include <algorithm>
#include <new>
#include <vector>

namespace cocos2d {

namespace {

// Empty pixels around every letter, so that linear filtering does not bleed between them.
constexpr int kPadding = 1;

bool isControl(char32_t letter)
{
    return letter < 0x20 || letter == 0x7F;
}

} // namespace

FontAtlas* FontAtlas::createWithTTF(FontFreeType* font)
{
    if (!font)
        return nullptr;
    auto* atlas = new (std::nothrow) FontAtlas();
    if (!atlas)
        return nullptr;
    atlas->_font = font;
    // The font is needed for letters that come later, so the atlas holds its own reference; the
    // destructor gives it back, also when addPage fails below.
    font->retain();
    atlas->_lineHeight = font->getLineHeight();
    atlas->_ascender = font->getAscender();
    if (!atlas->addPage()) {
        delete atlas;
        return nullptr;
    }
    atlas->autorelease();
    return atlas;
}

FontAtlas* FontAtlas::createWithCharMap(Texture2D* texture, int itemWidth, int itemHeight,
                                        const std::u32string& layout)
{
    if (!texture || itemWidth <= 0 || itemHeight <= 0)
        return nullptr;
    auto* atlas = new (std::nothrow) FontAtlas();
    if (!atlas)
        return nullptr;
    atlas->_pages.pushBack(texture);
    // Line height, ascender and offsetY all equal the cell height, so a cell's top edge meets the
    // top of its line.
    atlas->_lineHeight = static_cast<float>(itemHeight);
    atlas->_ascender = static_cast<float>(itemHeight);
    atlas->_defaultAdvance = static_cast<float>(itemWidth);

    const int columns = texture->getPixelsWide() / itemWidth;
    const int rows = texture->getPixelsHigh() / itemHeight;
    int column = 0;
    int row = 0;
    bool rowJustFilled = false;
    // With 2 columns, "AB\nC" puts C at the start of row 1: B already moved on to it and the line
    // feed only clears the flag. "AB\n\nC" puts C in row 2 and leaves row 1 empty.
    for (char32_t letter : layout) {
        if (letter == U'\n') {
            // A line feed right after a full row ends that row, not the next one.
            if (!rowJustFilled) {
                ++row;
                column = 0;
            }
            rowJustFilled = false;
            continue;
        }
        if (row >= rows || columns == 0)
            break;
        FontLetterDefinition definition;
        definition.u = static_cast<float>(column * itemWidth);
        definition.v = static_cast<float>(row * itemHeight);
        definition.width = static_cast<float>(itemWidth);
        definition.height = static_cast<float>(itemHeight);
        definition.offsetY = static_cast<float>(itemHeight);
        definition.advance = static_cast<float>(itemWidth);
        // The first cell of a letter that appears twice wins.
        atlas->_letters.emplace(letter, definition);
        rowJustFilled = ++column == columns;
        if (rowJustFilled) {
            column = 0;
            ++row;
        }
    }
    atlas->autorelease();
    return atlas;
}

FontAtlas::~FontAtlas()
{
    CC_SAFE_RELEASE(_font);
}

Texture2D* FontAtlas::getTexture(int page) const
{
    return page >= 0 && page < getPageCount() ? _pages.at(static_cast<size_t>(page)) : nullptr;
}

const FontLetterDefinition* FontAtlas::getLetterDefinition(char32_t letter) const
{
    // The pointer stays good while further letters are added, because an unordered_map does not
    // move its elements on rehashing.
    auto it = _letters.find(letter);
    return it == _letters.end() ? nullptr : &it->second;
}

void FontAtlas::prepareLetters(const std::u32string& text)
{
    if (!_font)
        return;
    for (char32_t letter : text) {
        // Letters that failed to render are in the table too, with an empty definition, so they
        // are not tried again.
        if (!_letters.count(letter))
            renderLetter(letter);
    }
}

bool FontAtlas::addPage()
{
    auto* page = new (std::nothrow) Texture2D();
    if (!page)
        return false;
    const std::vector<unsigned char> empty(static_cast<size_t>(PAGE_SIZE) * PAGE_SIZE * 4, 0);
    if (!page->initWithData(empty.data(), empty.size(), Texture2D::PixelFormat::RGBA8888, PAGE_SIZE, PAGE_SIZE,
                            Size(PAGE_SIZE, PAGE_SIZE))) {
        page->release();
        return false;
    }
    page->setPremultipliedAlpha(true);
    // Sampling chosen on the first page (nearest for pixel fonts) holds for every page.
    if (!_pages.empty() && !_pages.at(0)->isAntiAliased())
        page->setAliasTexParameters();
    _pages.pushBack(page);
    page->release();
    // Packing goes on only in the newest page; whatever room the previous one had left stays
    // unused.
    _penX = _penY = _shelfHeight = 0;
    return true;
}

void FontAtlas::renderLetter(char32_t letter)
{
    FontLetterDefinition definition;
    definition.page = getPageCount() - 1;
    FontFreeType::Glyph glyph;
    // Control characters take no room; a glyph the face cannot render advances nothing.
    if (isControl(letter) || !_font->renderGlyph(letter, &glyph)) {
        _letters.emplace(letter, definition);
        return;
    }
    definition.advance = glyph.advance;
    definition.offsetX = static_cast<float>(glyph.left);
    definition.offsetY = static_cast<float>(glyph.top);
    const int cellWidth = glyph.width + 2 * kPadding;
    const int cellHeight = glyph.height + 2 * kPadding;
    // A space has an advance but no pixels, and a glyph with a side above 510 does not fit a page
    // with its padding. Both keep their advance and a 0 × 0 size.
    if (glyph.width > 0 && glyph.height > 0 && cellWidth <= PAGE_SIZE && cellHeight <= PAGE_SIZE) {
        // A cell may end exactly at the edge. With _penX at 500 a 20-pixel glyph needs 22, and 522
        // > 512 starts a new shelf below the tallest cell of the current one.
        if (_penX + cellWidth > PAGE_SIZE) {
            _penX = 0;
            _penY += _shelfHeight;
            _shelfHeight = 0;
        }
        // addPage sets the pen back to 0, 0, so the code below works for old and new pages alike.
        // If it fails, the letter keeps its advance but is not drawn.
        if (_penY + cellHeight > PAGE_SIZE && !addPage()) {
            _letters.emplace(letter, definition);
            return;
        }
        std::vector<unsigned char> pixels(static_cast<size_t>(glyph.width) * glyph.height * 4);
        for (size_t i = 0; i < glyph.coverage.size(); ++i) {
            // Premultiplied white: every channel is the coverage.
            const unsigned char c = glyph.coverage[i];
            pixels[i * 4] = pixels[i * 4 + 1] = pixels[i * 4 + 2] = pixels[i * 4 + 3] = c;
        }
        Texture2D* page = _pages.back();
        page->updateWithData(pixels.data(), _penX + kPadding, _penY + kPadding, glyph.width, glyph.height);
        definition.page = getPageCount() - 1;
        definition.u = static_cast<float>(_penX + kPadding);
        definition.v = static_cast<float>(_penY + kPadding);
        definition.width = static_cast<float>(glyph.width);
        definition.height = static_cast<float>(glyph.height);
        _penX += cellWidth;
        _shelfHeight = std::max(_shelfHeight, cellHeight);
    }
    _letters.emplace(letter, definition);
}

} // namespace cocos2d
