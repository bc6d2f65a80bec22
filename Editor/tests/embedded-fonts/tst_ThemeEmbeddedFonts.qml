import QtQuick 2.15
import QtTest 1.2
import "../../qml/Singletons"

// Run on a system without fonts: the theme's families come from the embedded files alone.
TestCase {
    name: "ThemeEmbeddedFonts"

    Text { id: mediumText; font.family: Theme.mediumFont; text: "Medium" }
    // Made once its font is there, as the window makes the group boxes that draw with it.
    Component { id: heavyText; Text { font.family: Theme.heavyFont; font.bold: true; text: "Heavy" } }

    function test_theEmbeddedFilesGiveEveryFamilyOnceWanted() {
        compare(Theme.fixedFontLoader.status, FontLoader.Ready)
        compare(Theme.mediumFontLoader.status, FontLoader.Ready)
        compare(Theme.normalFontLoader.status, FontLoader.Null)
        compare(Theme.heavyFontLoader.status, FontLoader.Null)

        Theme.allFontsWanted = true
        tryCompare(Theme.normalFontLoader, "status", FontLoader.Ready)
        tryCompare(Theme.heavyFontLoader, "status", FontLoader.Ready)
        var families = Qt.fontFamilies()
        for (var family of [Theme.fixedFont, Theme.normalFont, Theme.mediumFont, Theme.heavyFont])
            verify(families.indexOf(family) >= 0, family + " is not among " + families)
        compare(mediumText.fontInfo.styleName, "Medium")
        compare(createTemporaryObject(heavyText, this).fontInfo.styleName, "Black")
    }
}
