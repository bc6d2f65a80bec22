/*
 * Reads a font record from JSON, stopping early when readFolderHead accepts the entry. For an
 * image font it also derives the grid of the glyph sheet from the letter layout, so readFields
 * must run before applyLetterLayout.
 */
#include "data/FontData.h"

#include "data/FieldReaders.h"
#include "data/ListReading.h"
#include "data/Utf8.h"

#include <sstream>

namespace vexa {
namespace data {

template <class Fields>
void FontData::readFields(Fields& in)
{
    in.field("imageFontFlag", mImageFontFlag);
    in.field("imageId", mImageId);
    in.field("fontName", mFontName);
    in.field("ttfName", mTTFName);
    in.field("fontSize", mFontSize);
    in.field("fixedWidth", mFixedWidth);
    in.field("hankakuWidth", mHankakuWidth);
    in.field("zenkakuWidth", mZenkakuWidth);
    in.field("letterLayout", mLetterLayout);
}

FontData* FontData::create(const rapidjson::Value& json)
{
    return createRecord<FontData>(json);
}

bool FontData::init(const rapidjson::Value& json)
{
    if (!json.IsObject())
        return false;
    if (readFolderHead(*this, json))
        return true;
    JsonFields in(json);
    readFields(in);
    if (getImageFontFlag())
        applyLetterLayout();
    return in.complete();
}

// The glyph sheet has one row per layout line and as many columns as its longest line has letters.
void FontData::applyLetterLayout()
{
    // The layout "ABC\nDE" gives 2 rows, 3 columns and the text "ABCDE".
    const std::string layout = getLetterLayout();
    int rows = 0;
    // Starts at 1 so that an empty layout, or one of blank lines, does not give zero columns.
    int columns = 1;
    std::istringstream lines(layout);
    for (std::string line; std::getline(lines, line);) {
        ++rows;
        // Letters are counted, not bytes: three kana take nine bytes in UTF-8 but fill three
        // columns.
        int letters = utf8::codePointCount(line);
        if (letters > columns)
            columns = letters;
    }
    std::string withoutLineFeeds;
    for (char c : layout) {
        if (c != '\n')
            withoutLineFeeds += c;
    }
    setVertDivCount(rows);
    setHorzDivCount(columns);
    setLetterLayoutWithoutLF(cocos2d::__String::create(withoutLineFeeds));
}

} // namespace data
} // namespace vexa
