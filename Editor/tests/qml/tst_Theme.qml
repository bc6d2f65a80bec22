import QtQuick 2.15
import QtTest 1.2
import "../../qml/Singletons"

TestCase {
    name: "Theme"

    function cleanup() {
        Theme.setTheme("default")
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
            { tag: "dark edit text", name: "default", entry: "selectedEdText", source: "normalText" }
        ]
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

    function test_checkerDefaults() {
        compare(Setting.checker.r, 128)
        compare(Setting.checker.g, 128)
        compare(Setting.checker.b, 128)
        compare(Setting.checker.contrast, 0.25)
    }
}
