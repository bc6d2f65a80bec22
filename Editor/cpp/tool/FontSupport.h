#ifndef FONTSUPPORT_H
#define FONTSUPPORT_H

#include <QColor>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

// Turns a project's font names into Qt fonts and measures and renders text. A font
// name is the built-in "mplus-1m-regular" or the base name of a ".ttf" or ".ttc"
// file in the project's "fonts" folder. Each font file is registered with the font
// database once and remembered under its name and, for a project font, its project's
// fonts folder; unloading the project unloads them all. Every function may run on any thread.
namespace FontSupport {

extern const char *const kBuiltInFontName;

// Makes the editor's embedded fonts (":/qml/Fonts/...") available; safe to call again.
void initBuiltInFonts();

// The family of the named font, registering its file on first use; empty when the
// font has no file or the file is no font.
QString getFontFamilyName(const QString &fontName);
// The project's font file of that name: "<project>/fonts/<name>.ttf", else ".ttc".
// Names and extensions also match in another letter case, as on the desktop the
// projects come from; empty when there is none.
QString getProjectFontFilePath(const QString &fontName);
// The font names of the project's font files; extensions match in any case.
QStringList getProjectFontNameList();
QStringList getLoadedFontNameList();
void unloadFont(const QString &fontName);
void unloadAllFonts();
// Copies a ".ttf" or ".ttc" file into the project's fonts folder under its own base name and
// gives that name; a file already there with the same bytes is taken as it is. Empty, with
// the message for the user in error, when the file is no readable font, its name is taken by
// another file or the built-in font, or the copy fails.
QString addProjectFontFile(const QString &source, QString *error);

// An empty family means the default family, a point size below 1 means 24.
QSize getTextSize(const QString &text, const QString &family, const QString &styleName, int pointSize);
QImage createTextImage(const QString &text, const QColor &color, const QString &family, const QString &styleName,
                       int pointSize, bool allowFontMerging);
// The baseline lies at the bottom edge; meant for capitals and digits.
QImage createOutlinedTextImage(const QString &text, const QColor &fillColor, const QColor &outlineColor,
                               const QString &family, int pointSize);

} // namespace FontSupport

#endif // FONTSUPPORT_H
