/*
 * Checks how a text layout breaks lines, aligns them and sizes its content. No font is involved:
 * layoutOf gives every letter the same advance and every line the same height, so each expected
 * number is plain arithmetic. The tests lay out a short string and compare line widths, content
 * size or the letters' places.
 */
#include "2d/CCTextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cocos2d;

namespace {

// Every letter advances 10 points; lines are 16 high.
TextLayout layoutOf(const std::u32string& text, TextLayout::Settings settings = {})
{
    // Overwrites whatever line height the caller's settings carry, so a test cannot vary it.
    settings.lineHeight = 16;
    return TextLayout::compute(text, settings, [](char32_t) { return 10.0f; });
}

struct Placed {
    float x, lineTop;
};

// A line feed yields no entry, so indices count visible letters: "ab\ncde" gives five places.
std::vector<Placed> placesOf(const TextLayout& layout)
{
    std::vector<Placed> places;
    for (const TextLayout::Letter& letter : layout.getLetters())
        places.push_back({letter.x, letter.lineTop});
    return places;
}

void expectPlaces(const TextLayout& layout, const std::vector<Placed>& expected)
{
    const std::vector<Placed> actual = placesOf(layout);
    // Must come before the loop, which indexes both vectors by the size of the first. A failure
    // here leaves this helper only; the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i].x, expected[i].x) << "letter " << i;
        EXPECT_FLOAT_EQ(actual[i].lineTop, expected[i].lineTop) << "letter " << i;
    }
}

} // namespace

TEST(EngineTextLayout, LinesBreakAtLineFeedsAndSizeTheContent)
{
    const TextLayout layout = layoutOf(U"ab\ncde");
    EXPECT_EQ(layout.getLineCount(), 2);
    EXPECT_EQ(layout.getLineWidths(), (std::vector<float>{20, 30}));
    EXPECT_FLOAT_EQ(layout.getContentSize().width, 30);
    EXPECT_FLOAT_EQ(layout.getContentSize().height, 32);
    // y up: the first line's top is the content's top.
    expectPlaces(layout, {{0, 32}, {10, 32}, {0, 16}, {10, 16}, {20, 16}});

    EXPECT_EQ(layoutOf(U"").getLineCount(), 0);
    EXPECT_FLOAT_EQ(layoutOf(U"").getContentSize().height, 0);
    EXPECT_EQ(layoutOf(U"a\n").getLineCount(), 2) << "a final line feed starts an empty line";
    EXPECT_EQ(layoutOf(U"a\n\nb").getLineWidths(), (std::vector<float>{10, 0, 10}));
}

TEST(EngineTextLayout, AlignmentsPlaceLinesInTheDimensions)
{
    // The expected numbers come from the free space. Centred, the lines start at (50 - 20) / 2 =
    // 15 and (50 - 30) / 2 = 10; of the 8 points left in height half lie above, so the first top
    // is 40 - 4 = 36.
    struct Case {
        TextHAlignment h;
        TextVAlignment v;
        float firstX, secondX, firstTop;
    };
    // "ab\ncde" (widths 20 and 30, 32 high) in 50 × 40.
    const Case cases[] = {
        {TextHAlignment::LEFT, TextVAlignment::TOP, 0, 0, 40},
        {TextHAlignment::CENTER, TextVAlignment::CENTER, 15, 10, 36},
        {TextHAlignment::RIGHT, TextVAlignment::BOTTOM, 30, 20, 32},
    };
    for (const Case& c : cases) {
        TextLayout::Settings settings;
        settings.dimensions = Size(50, 40);
        settings.hAlignment = c.h;
        settings.vAlignment = c.v;
        const TextLayout layout = layoutOf(U"ab\ncde", settings);
        EXPECT_FLOAT_EQ(layout.getContentSize().width, 50);
        EXPECT_FLOAT_EQ(layout.getContentSize().height, 40);
        const auto& letters = layout.getLetters();
        ASSERT_EQ(letters.size(), 5u);
        EXPECT_FLOAT_EQ(letters[0].x, c.firstX);
        // Letter 2 is the "c" that opens the second line.
        EXPECT_FLOAT_EQ(letters[2].x, c.secondX);
        EXPECT_FLOAT_EQ(letters[0].lineTop, c.firstTop);
        EXPECT_FLOAT_EQ(letters[2].lineTop, c.firstTop - 16);
    }

    // Without dimensions the widest line sets the width the others align in.
    TextLayout::Settings centred;
    centred.hAlignment = TextHAlignment::CENTER;
    // The widest line is 30, so the 20 wide one starts at (30 - 20) / 2 = 5.
    EXPECT_FLOAT_EQ(layoutOf(U"ab\ncde", centred).getLetters()[0].x, 5);
}

TEST(EngineTextLayout, AWidthLimitBreaksBeforeTheWordOrElseTheLetter)
{
    struct Case {
        std::u32string text;
        float limit;
        std::vector<float> widths;
    };
    // In the first case "aaa bb" would need 60, so the break goes back to the space, which counts
    // in neither width. In the last, "aa bb" needs 50 against 45, so both halves split again.
    const Case cases[] = {
        {U"aaa bbb", 55, {30, 30}},      // the space goes with the break
        {U"abcdef", 25, {20, 20, 20}},   // one long word breaks between letters
        {U"aa bb cc", 80, {80}},         // fits exactly
        {U"aa bb\ncc dd", 45, {20, 20, 20, 20}},
    };
    for (const Case& c : cases) {
        TextLayout::Settings settings;
        settings.maxLineWidth = c.limit;
        const TextLayout layout = layoutOf(c.text, settings);
        EXPECT_EQ(layout.getLineWidths(), c.widths) << c.limit;
        for (const TextLayout::Letter& letter : layout.getLetters())
            EXPECT_NE(c.text[letter.index], U'\n');
    }
    // A dimension width limits as well.
    TextLayout::Settings boxed;
    // Two letters take 20 and a third would need 30, so four letters fill two lines.
    boxed.dimensions = Size(25, 0);
    EXPECT_EQ(layoutOf(U"abcd", boxed).getLineCount(), 2);
}
