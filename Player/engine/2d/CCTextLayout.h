#pragma once

#include "base/ccTypes.h"
#include "math/CCGeometry.h"

#include <functional>
#include <string>
#include <vector>

namespace cocos2d {

// Places the letters of a text in lines: breaks at line feeds and, with a width limit, before
// the word (or else the letter) that would pass it; aligns the lines across the label's width
// and the block in its height. No glyphs, no GL: only advances.
class TextLayout {
public:
    struct Settings {
        float lineHeight = 0;
        // Lines break before passing it; 0: no limit. A dimension width of its own also limits.
        float maxLineWidth = 0;
        // A side of 0 takes the text's own extent.
        Size dimensions;
        TextHAlignment hAlignment = TextHAlignment::LEFT;
        TextVAlignment vAlignment = TextVAlignment::TOP;
    };
    struct Letter {
        size_t index = 0;  // into the text
        int line = 0;
        float x = 0;       // pen position from the left edge
        float lineTop = 0; // top of the letter's line above the bottom edge (y up)
    };

    static TextLayout compute(const std::u32string& text, const Settings& settings,
                              const std::function<float(char32_t)>& advance);

    const std::vector<Letter>& getLetters() const { return _letters; }
    const std::vector<float>& getLineWidths() const { return _lineWidths; }
    int getLineCount() const { return static_cast<int>(_lineWidths.size()); }
    const Size& getContentSize() const { return _contentSize; }

private:
    std::vector<Letter> _letters;
    std::vector<float> _lineWidths;
    Size _contentSize;
};

} // namespace cocos2d
