// Every language the project settings list is named in its own script: some installed font
// must draw each of those letters, or the check box shows boxes.
#include "ProjectData.h"

#include <QFontDatabase>
#include <QLocale>
#include <QRawFont>

#include <gtest/gtest.h>

namespace {

bool someFontDraws(const QList<QRawFont> &fonts, uint character)
{
    for (const QRawFont &font : fonts) {
        if (font.supportsCharacter(character))
            return true;
    }
    return false;
}

TEST(LanguageNameFont, EveryListedLanguageNameHasAFontForEachLetter)
{
    QList<QRawFont> fonts;
    const QStringList families = QFontDatabase().families();
    for (const QString &family : families)
        fonts.append(QRawFont::fromFont(QFont(family)));
    for (int language = 0; language < 12; ++language) {
        const QString code = ProjectData::getLangCodeByLanguage(language);
        const QString name = QLocale(code).nativeLanguageName();
        ASSERT_FALSE(name.isEmpty()) << code.toStdString();
        for (uint character : name.toUcs4()) {
            EXPECT_TRUE(someFontDraws(fonts, character))
                << code.toStdString() << " U+" << QString::number(character, 16).toStdString();
        }
    }
}

} // namespace
