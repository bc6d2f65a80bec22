import QtQuick 2.15
import QtTest 1.2
import "../../qml/Singletons"

TestCase {
    name: "Theme"

    function cleanup() {
        Theme.setTheme("default")
    }

    Text { id: mediumText; font.family: Theme.mediumFont; text: "Medium" }
    Text { id: heavyText; font.family: Theme.heavyFont; font.bold: true; text: "Heavy" }

    function inDatabase(family) {
        return Qt.fontFamilies().indexOf(family) >= 0
    }

    // A font's file is read only for a family the system lacks, the normal and the heavy one
    // not before they are wanted; then every family is there, and the medium and the heavy
    // font, which share one family name, each draw their own face.
    function test_fontsAreReadWhereMissingAndDrawTheirOwnFaces() {
        verify(!Theme.allFontsWanted, "the theme wants every font before anyone asked")
        compare(Theme.normalFontLoader.status, FontLoader.Null)
        compare(Theme.heavyFontLoader.status, FontLoader.Null)

        Theme.allFontsWanted = true
        var fonts = [[Theme.fixedFont, Theme.fixedFontLoader], [Theme.normalFont, Theme.normalFontLoader],
                     [Theme.mediumFont, Theme.mediumFontLoader], [Theme.heavyFont, Theme.heavyFontLoader]]
        for (var i = 0; i < fonts.length; i++) {
            var installed = Theme.installedFamilies.indexOf(fonts[i][0]) >= 0
            compare(String(fonts[i][1].source) === "", installed, fonts[i][0])
            tryVerify(function() { return inDatabase(fonts[i][0]) }, 5000, fonts[i][0])
        }
        compare(mediumText.fontInfo.styleName, "Medium")
        compare(heavyText.fontInfo.styleName, "Black")
    }

    function test_unknownNameComesUpAsDefault_data() {
        return [
            { tag: "empty", name: "" },
            { tag: "unknown", name: "sepia" },
            { tag: "default", name: "default" }
        ]
    }

    function test_unknownNameComesUpAsDefault(data) {
        Theme.setTheme("light")
        Theme.setTheme(data.name)
        compare(Theme.name, "default")
        compare(Theme.stored.name, "default", "the stored name was not written back")
        compare(String(Theme.window1), "#595959")
    }

    function test_entriesNamingOtherEntriesFollowThemInTheSameTheme_data() {
        return [
            { tag: "light", name: "light", entry: "controlBack", source: "normalBack1" },
            { tag: "light text", name: "light", entry: "controlText", source: "normalText" },
            { tag: "white tabs", name: "highContrastWhite", entry: "tabSelectedBack", source: "selectedBack" },
            { tag: "black tab bar", name: "highContrastBlack", entry: "tabBack", source: "normalBack2" },
            { tag: "dark edit text", name: "default", entry: "selectedEdText", source: "normalText" },
            { tag: "dark pressed button", name: "default", entry: "pressedButtonText", source: "normalText" },
            { tag: "dark hot button", name: "default", entry: "hotButtonText", source: "normalText" },
            { tag: "white layer row", name: "highContrastWhite", entry: "tabSelectedBack2", source: "selectedBack" }
        ]
    }

    // The selected rows and tabs take the palette's own colours in every theme.
    function test_selectedRowsAndTabsTakeThePalettesColours_data() {
        return [
            { tag: "dark row", name: "default", entry: "selectedBack", value: "#6688aa" },
            { tag: "dark layer row", name: "default", entry: "tabSelectedBack2", value: "#898989" },
            { tag: "light tab", name: "light", entry: "tabSelectedBack", value: "#adb6c1" },
            { tag: "light layer row", name: "light", entry: "tabSelectedBack2", value: "#bcc6d1" },
            { tag: "black tab", name: "highContrastBlack", entry: "tabSelectedBack", value: "#434343" },
            { tag: "black layer row", name: "highContrastBlack", entry: "tabSelectedBack2", value: "#898989" },
            { tag: "white hot button", name: "highContrastWhite", entry: "hotButtonText", value: "#ffffff" },
            { tag: "white pressed button", name: "highContrastWhite", entry: "pressedButtonText", value: "#ffffff" }
        ]
    }

    function test_selectedRowsAndTabsTakeThePalettesColours(data) {
        Theme.setTheme(data.name)
        compare(String(Theme[data.entry]), data.value)
    }

    function test_entriesNamingOtherEntriesFollowThemInTheSameTheme(data) {
        Theme.setTheme(data.name)
        compare(Theme.name, data.name)
        compare(String(Theme[data.entry]), String(Theme[data.source]))
    }

    // Colour names and "#rrggbb" texts alike as "#rrggbb" (or "#aarrggbb").
    function asText(value) {
        return typeof value === "string" ? String(Qt.lighter(value, 1.0)) : String(value)
    }

    function test_switchingBackRestoresEveryEntry() {
        var dark = Theme.darkPalette()
        Theme.setTheme("light")
        Theme.setTheme("default")
        for (var entry in dark)
            compare(asText(Theme[entry]), asText(dark[entry]), entry)
    }

    // The faces of the buttons' style, whose labels take the theme's button text colours.
    readonly property color buttonFace: "#e3e3e3"

    function channel(value) {
        return value <= 0.03928 ? value / 12.92 : Math.pow((value + 0.055) / 1.055, 2.4)
    }

    function luminance(c) {
        return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b)
    }

    function contrast(a, b) {
        var la = luminance(a)
        var lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    // The ordinary texts on the backs they are drawn on, in every palette, read at 4.5:1. (The
    // selected rows and tabs and the hovered and pressed button labels take the palette's own
    // colours, which are lighter.)
    function test_textAndBackPairsReadWell_data() {
        var rows = []
        var pairs = [
            ["normalText", "window1"], ["normalText", "window2"], ["normalText", "normalBack1"],
            ["normalText", "normalBack2"], ["normalText", "recentProjectBack"], ["normalText", "controlBack"],
            ["controlText", "controlBack"], ["normalText", "tabBack"], ["normalButtonText", "buttonFace"],
            ["cautionText", "window2"]
        ]
        for (var name in Theme.palettes) {
            pairs.forEach(function(pair) {
                rows.push({ tag: name + " " + pair[0] + " on " + pair[1], name: name, text: pair[0], back: pair[1] })
            })
        }
        return rows
    }

    function test_textAndBackPairsReadWell(data) {
        Theme.setTheme(data.name)
        var back = Theme.hasOwnProperty(data.back) ? Theme[data.back] : this[data.back]
        var ratio = contrast(Theme[data.text], back)
        verify(ratio >= 4.5, data.text + " " + Theme[data.text] + " on " + back + ": " + ratio.toFixed(2))
    }

    function test_checkerDefaults() {
        compare(Setting.checker.r, 128)
        compare(Setting.checker.g, 128)
        compare(Setting.checker.b, 128)
        compare(Setting.checker.contrast, 0.25)
    }
}
