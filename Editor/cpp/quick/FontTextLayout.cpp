/*
 * Computes cell sizes, letter advances and text extents for image fonts, without touching pixels.
 * imageFont derives the metrics from the picture size and the layout text, and advance and measure
 * work from that result; cellOf searches the layout text itself.
 */
#include "FontTextLayout.h"

#include <QStringList>

#include <algorithm>

FontTextLayout::ImageFont FontTextLayout::imageFont(const QSize &picture, const QString &letterLayout,
                                                    bool fixedWidth, int halfWidth, int fullWidth)
{
    const QStringList rows = letterLayout.split('\n');
    // Starting at 1 keeps the divisions below valid for an empty layout; shorter rows leave cells
    // unused at their right.
    int columns = 1;
    for (const QString &row : rows)
        columns = std::max(columns, int(row.size()));
    const int rowCount = std::max(1, int(rows.size()));
    ImageFont font;
    // The cells cover the whole picture.
    font.cellWidth = (picture.width() + columns - 1) / columns;
    // Cell sizes round up but the line height rounds down: a picture 100 high with 3 rows gives
    // cells of 34 and lines of 33.
    font.cellHeight = (picture.height() + rowCount - 1) / rowCount;
    font.lineHeight = picture.height() / rowCount;
    font.halfAdvance = fixedWidth ? font.cellWidth : halfWidth;
    font.fullAdvance = fixedWidth ? font.cellWidth : fullWidth;
    return font;
}

bool FontTextLayout::isHalfWidth(QChar c)
{
    return c.unicode() >= 0x20 && c.unicode() <= 0x7e;
}

int FontTextLayout::advance(const ImageFont &font, QChar c)
{
    return isHalfWidth(c) ? font.halfAdvance : font.fullAdvance;
}

QPoint FontTextLayout::cellOf(const QString &letterLayout, QChar c)
{
    const QStringList rows = letterLayout.split('\n');
    for (int row = 0; row < rows.size(); row++) {
        // The search is case-sensitive and the first match wins, so a letter repeated in the
        // layout uses its topmost, leftmost cell.
        const int column = rows[row].indexOf(c);
        if (column >= 0)
            return QPoint(column, row);
    }
    return QPoint(-1, -1);
}

QSize FontTextLayout::measure(const ImageFont &font, const QString &text, int letterSpacing, int lineSpacing)
{
    int y = 0;
    int widest = 16;
    const QStringList lines = text.split('\n');
    for (int i = 0; i < lines.size(); i++) {
        if (i > 0)
            y += lineSpacing;
        // Two letters advancing 8 each with spacing 2 measure 8 + 2 + 8 = 18.
        int width = 0;
        for (int k = 0; k < lines[i].size(); k++)
            width += advance(font, lines[i][k]) + (k > 0 ? letterSpacing : 0);
        y += lines[i].isEmpty() ? 0 : font.lineHeight;
        widest = std::max(widest, width);
    }
    return QSize(widest, std::max(y, 16));
}
