/*
 * Checks the arithmetic of image fonts: cell sizes from a picture and its letter layout, then the
 * size of laid-out text.
 */
#include "quick/FontTextLayout.h"

#include <gtest/gtest.h>

namespace {

// Ten columns and two rows, the divisors of the picture size.
const QString kLayout = "ABCDEFGHIJ\nKLMNOPQRST";

struct CellCase {
    QSize picture;
    int cellWidth;
    int cellHeight;
    int lineHeight;
};

// The cells cover the whole picture, so a picture one pixel larger has larger cells.
TEST(FontTextLayoutTest, CellsCoverThePicture)
{
    // Cells round up: 161 / 10 gives 17 and 65 / 2 gives 33, while the line height stays 32.
    const CellCase cases[] = { { QSize(160, 64), 16, 32, 32 }, { QSize(161, 65), 17, 33, 32 } };
    for (const CellCase &c : cases) {
        const FontTextLayout::ImageFont font = FontTextLayout::imageFont(c.picture, kLayout, true, 0, 0);
        EXPECT_EQ(font.cellWidth, c.cellWidth) << c.picture.width();
        EXPECT_EQ(font.cellHeight, c.cellHeight) << c.picture.height();
        EXPECT_EQ(font.lineHeight, c.lineHeight) << c.picture.height();
        EXPECT_EQ(font.halfAdvance, c.cellWidth);
    }
    EXPECT_EQ(FontTextLayout::cellOf(kLayout, 'K'), QPoint(0, 1));
    EXPECT_EQ(FontTextLayout::cellOf(kLayout, 'z'), QPoint(-1, -1));
}

TEST(FontTextLayoutTest, LettersAdvanceByTheirWidthAndLinesBySpacing)
{
    const FontTextLayout::ImageFont font = FontTextLayout::imageFont(QSize(161, 65), kLayout, false, 8, 20);
    EXPECT_EQ(FontTextLayout::advance(font, 'A'), 8);
    // A Chinese character takes the full advance of 20, not the half one of 8.
    EXPECT_EQ(FontTextLayout::advance(font, QChar(0x6f22)), 20);
    // The widest line counts, 2 * 8 = 16, and line spacing goes between lines only: 32 + 10 + 32 =
    // 74.
    EXPECT_EQ(FontTextLayout::measure(font, "AB\nC", 0, 10), QSize(16, 74));
    EXPECT_EQ(FontTextLayout::measure(font, "ABC", 4, 0), QSize(8 * 3 + 4 * 2, 32));
    // Empty text still has a size.
    EXPECT_EQ(FontTextLayout::measure(font, QString(), 0, 0), QSize(16, 16));
}

} // namespace
