/*
 * Works in two passes: the first splits the text into lines of letter indices with summed widths,
 * the second aligns those lines and walks a pen along each one. The advance function is asked more
 * than once for the same letter, so it must give the same answer each time. An empty text yields
 * no lines.
 */
#include "2d/CCTextLayout.h"

#include <algorithm>

namespace cocos2d {

namespace {

struct Line {
    std::vector<size_t> letters;
    float width = 0;
};

// With both limits set the smaller one wins: 300 and 200 give 200. A result of 0 means no limit.
float limitOf(const TextLayout::Settings& settings)
{
    const float dimension = settings.dimensions.width;
    if (settings.maxLineWidth > 0 && dimension > 0)
        return std::min(settings.maxLineWidth, dimension);
    return settings.maxLineWidth > 0 ? settings.maxLineWidth : std::max(dimension, 0.0f);
}

// The letters after the last space move to a new line and the space goes; without a space the
// whole line stays and the next letter starts a new one.
Line breakLine(const std::u32string& text, Line* line, const std::function<float(char32_t)>& advance)
{
    Line rest;
    auto space = std::find_if(line->letters.rbegin(), line->letters.rend(),
                              [&](size_t index) { return text[index] == U' '; });
    if (space == line->letters.rend())
        return rest;
    // base() of a reverse iterator points one past its element, so one step back is the space
    // itself.
    const auto spaceAt = std::prev(space.base());
    rest.letters.assign(std::next(spaceAt), line->letters.end());
    line->letters.erase(spaceAt, line->letters.end());
    line->width = 0;
    for (size_t index : line->letters)
        line->width += advance(text[index]);
    for (size_t index : rest.letters)
        rest.width += advance(text[index]);
    return rest;
}

std::vector<Line> breakLines(const std::u32string& text, float limit, const std::function<float(char32_t)>& advance)
{
    std::vector<Line> lines;
    if (text.empty())
        return lines;
    Line current;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'\n') {
            lines.push_back(std::move(current));
            // The move leaves the old width in place, so the next line needs a fresh Line.
            current = Line();
            continue;
        }
        const float step = advance(text[i]);
        // A space never causes a break, and a line's first letter is always accepted, so a letter
        // wider than the limit still gets placed. With advances of 10 and a limit of 40, "ab cd"
        // breaks at d (40 + 10): "ab" keeps width 20, and c moves to the next line, where d joins
        // it.
        if (limit > 0 && !current.letters.empty() && text[i] != U' ' && current.width + step > limit) {
            Line rest = breakLine(text, &current, advance);
            lines.push_back(std::move(current));
            current = std::move(rest);
        }
        current.letters.push_back(i);
        current.width += step;
    }
    lines.push_back(std::move(current));
    return lines;
}

float alignedX(TextHAlignment alignment, float width, float lineWidth)
{
    switch (alignment) {
    case TextHAlignment::CENTER: return (width - lineWidth) / 2;
    case TextHAlignment::RIGHT: return width - lineWidth;
    case TextHAlignment::LEFT: break;
    }
    return 0;
}

// The first line's top, with y up: a height of 100 and a text height of 40 give 100, 70 or 40 for
// top, centre or bottom.
float blockTop(TextVAlignment alignment, float height, float textHeight)
{
    switch (alignment) {
    case TextVAlignment::CENTER: return (height + textHeight) / 2;
    case TextVAlignment::BOTTOM: return textHeight;
    case TextVAlignment::TOP: break;
    }
    return height;
}

} // namespace

TextLayout TextLayout::compute(const std::u32string& text, const Settings& settings,
                               const std::function<float(char32_t)>& advance)
{
    TextLayout layout;
    const std::vector<Line> lines = breakLines(text, limitOf(settings), advance);
    float widest = 0;
    for (const Line& line : lines) {
        layout._lineWidths.push_back(line.width);
        widest = std::max(widest, line.width);
    }
    const float textHeight = settings.lineHeight * static_cast<float>(lines.size());
    layout._contentSize.width = settings.dimensions.width > 0 ? settings.dimensions.width : widest;
    layout._contentSize.height = settings.dimensions.height > 0 ? settings.dimensions.height : textHeight;

    const float top = blockTop(settings.vAlignment, layout._contentSize.height, textHeight);
    for (size_t l = 0; l < lines.size(); ++l) {
        float x = alignedX(settings.hAlignment, layout._contentSize.width, lines[l].width);
        const float lineTop = top - settings.lineHeight * static_cast<float>(l);
        for (size_t index : lines[l].letters) {
            // Line feeds and spaces dropped at a break get no entry, so a position in this list
            // can differ from the letter's index in the text.
            layout._letters.push_back(Letter{index, static_cast<int>(l), x, lineTop});
            x += advance(text[index]);
        }
    }
    return layout;
}

} // namespace cocos2d
