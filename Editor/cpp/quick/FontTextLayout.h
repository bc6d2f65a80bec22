#ifndef FONTTEXTLAYOUT_H
#define FONTTEXTLAYOUT_H

#include <QPoint>
#include <QSize>
#include <QString>

// Where the letters of a text go in an image font: the font picture is a grid of cells whose
// letters the layout text gives row by row; printable ASCII letters advance by the half width,
// all others by the full width.
class FontTextLayout
{
public:
    struct ImageFont {
        int cellWidth = 0;
        int cellHeight = 0;
        int lineHeight = 0;
        int halfAdvance = 0;
        int fullAdvance = 0;
    };

    static ImageFont imageFont(const QSize &picture, const QString &letterLayout, bool fixedWidth, int halfWidth,
                               int fullWidth);
    static bool isHalfWidth(QChar c);
    static int advance(const ImageFont &font, QChar c);
    // The cell (column, row) of the letter; (-1, -1) when the layout lacks it.
    static QPoint cellOf(const QString &letterLayout, QChar c);
    // The drawn text's size, at least 16 × 16; letter spacing lies between the letters.
    static QSize measure(const ImageFont &font, const QString &text, int letterSpacing, int lineSpacing);
};

#endif // FONTTEXTLAYOUT_H
