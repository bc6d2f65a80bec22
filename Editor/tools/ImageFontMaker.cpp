// Draws the image fonts a new project starts with, and their letter layouts, from an outline
// font: image_font_maker <output resource folder> <font file>. Run offscreen; the results
// are kept in Editor/resource.
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <QStringList>

#include <cstdio>

namespace {

// Both the picture and the layout text are cut by this one width, so the character at line r,
// column c of the layout is drawn in cell (c, r) of the sheet.
const int kColumns = 16;

struct ImageFont {
    const char *name;
    int cellWidth;
    int cellHeight;
    bool kana;
};

// Each name is used twice, as the PNG's file name and as the key of its layout in imageFont.json,
// so the two are matched by it.
const ImageFont kFonts[] = {
    { "font12x12", 12, 12, true },
    { "font8x8", 8, 8, true },
    { "font6x10", 6, 10, false },
};

// The last row may be short: the 95 ASCII letters give five rows of 16 and one of 15.
QStringList rowsOf(const QString &letters)
{
    QStringList rows;
    for (int i = 0; i < letters.size(); i += kColumns)
        rows.append(letters.mid(i, kColumns));
    return rows;
}

QStringList layoutRows(bool kana)
{
    QString ascii;
    for (char16_t c = 0x20; c < 0x7f; c++)
        ascii.append(QChar(c));
    QStringList rows = rowsOf(ascii);
    if (!kana)
        return rows;
    QString hiragana;
    for (char16_t c = 0x3041; c <= 0x3093; c++)
        hiragana.append(QChar(c));
    QString katakana;
    for (char16_t c = 0x30a1; c <= 0x30f4; c++)
        katakana.append(QChar(c));
    // Each group is cut on its own, so it starts on a new row. The 84 katakana and 6 marks make 90
    // letters, again six rows, and a kana font has 18 rows in all.
    return rows + rowsOf(hiragana) + rowsOf(katakana + QString::fromUtf8("ー、。「」・"));
}

QImage draw(const ImageFont &font, const QString &family, const QStringList &rows)
{
    // For font12x12 this is 16 * 12 by 18 * 12, or 192 x 216 pixels.
    QImage image(kColumns * font.cellWidth, rows.size() * font.cellHeight, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so it is cleared before anything is drawn.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QFont face(family);
    face.setPixelSize(font.cellHeight);
    face.setStyleStrategy(QFont::NoAntialias);
    painter.setFont(face);
    painter.setPen(Qt::white);
    for (int row = 0; row < rows.size(); row++) {
        for (int column = 0; column < rows[row].size(); column++) {
            const QRect cell(column * font.cellWidth, row * font.cellHeight, font.cellWidth, font.cellHeight);
            painter.drawText(cell, Qt::AlignCenter, rows[row].mid(column, 1));
        }
    }
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    QGuiApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: image_font_maker <resource folder> <font file>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // A font that fails to load has no families, and value(0) then gives an empty string instead
    // of reading past the list.
    const QString family = QFontDatabase::applicationFontFamilies(
            QFontDatabase::addApplicationFont(QString::fromLocal8Bit(argv[2]))).value(0);
    if (family.isEmpty()) {
        std::fprintf(stderr, "the font cannot be read\n");
        return 1;
    }
    QJsonObject layouts;
    for (const ImageFont &font : kFonts) {
        const QStringList rows = layoutRows(font.kana);
        // Saving creates no folders: "png" and "json" must already exist in the resource folder. A
        // failure stops here, before the layouts are written.
        if (!draw(font, family, rows).save(folder + "/png/" + font.name + ".png"))
            return 1;
        // The first line starts with the space character, so a reader must not trim the text.
        layouts.insert(font.name, rows.join('\n'));
    }
    QFile file(folder + "/json/imageFont.json");
    if (!file.open(QIODevice::WriteOnly))
        return 1;
    file.write(QJsonDocument(layouts).toJson(QJsonDocument::Indented));
    return 0;
}
