pragma Singleton
import QtQuick 2.15
import Qt.labs.settings 1.0

// Fonts, sizes and the colour palette every page binds to. Assigning a palette changes the
// whole user interface at once.
QtObject {
    id: theme

    // The families of the user-interface fonts, each named by its own face: the medium and the
    // heavy font share the family "M PLUS 1", under which either name would draw the regular face.
    readonly property string fixedFont: "M PLUS 1 Code"
    readonly property string normalFont: "M PLUS 2"
    readonly property string mediumFont: "M PLUS 1 Medium"
    readonly property string heavyFont: "M PLUS 1 Black"

    // Each font's file is embedded in the resources and read only where the system has no face
    // of that family: reading a font costs the window's start. The fixed and the medium font,
    // which the menu bar and the creation page draw with, load at once, the others once
    // allFontsWanted is set, before the first part that draws with them is made.
    readonly property FontLoader fixedFontLoader: FontLoader {
        source: embeddedFont(theme.fixedFont, "mplus-1m-regular.ttf", true)
    }
    readonly property FontLoader normalFontLoader: FontLoader {
        source: embeddedFont(theme.normalFont, "mplus-1c-regular.ttf", theme.allFontsWanted)
    }
    readonly property FontLoader mediumFontLoader: FontLoader {
        source: embeddedFont(theme.mediumFont, "mplus-1p-medium.ttf", true)
    }
    readonly property FontLoader heavyFontLoader: FontLoader {
        source: embeddedFont(theme.heavyFont, "mplus-1p-heavy.ttf", theme.allFontsWanted)
    }
    // Never unset.
    property bool allFontsWanted: false
    readonly property var installedFamilies: Qt.fontFamilies()

    // The embedded file of family, once it is wanted and when the system lacks the family; a
    // family found in more than one foundry is listed with the foundry after it.
    function embeddedFont(family, file, wanted) {
        if (!wanted)
            return ""
        for (var i = 0; i < installedFamilies.length; i++) {
            var name = installedFamilies[i]
            if (name === family || name.indexOf(family + " [") === 0)
                return ""
        }
        return "qrc:/qml/Fonts/" + file
    }

    readonly property int fontSize: 14
    readonly property int labelFontSize: 13
    readonly property int controlHeight: 27
    readonly property int margin: 4
    readonly property int executionCommandSettingWidth: 480
    readonly property int linkConditionSettingWidth: 480
    readonly property int autoTileSettingWidth: 480

    property string name: "default"

    property color window1
    property color window2
    property color outsideArea
    property color outsideAreaTreeList
    property color inactiveTab1
    property color inactiveTab2
    property color controlFrame
    property color scrollBar1
    property color scrollBar2
    property color focusFrame
    property color normalText
    property color presetNameText
    // A mark that asks for care (an item that is there already), readable on the dialogs' ground.
    property color cautionText
    property color normalBack1
    property color normalBack2
    property color selectedText
    property color selectedBack
    property color selectedEdText
    property color selectedEdBack
    property color disabledText
    property real disabledOpacity
    property color tabBack
    property color tabSelectedBack
    property color tabSelectedBack2
    property color treeSelectedBack1
    property color treeSelectedBack2
    property color controlBack
    property color controlPressedBack
    property color controlText
    property color controlText2
    property color tableViewHeadBack
    property color border1
    property color border2
    property color border3
    property color selectedEdBack2
    property color normalButtonText
    property color navigatorBack
    property color animBaseColor1
    property color animBaseColor2
    property color animBaseColor3
    property color animBaseColor4
    property color animBaseColor5
    property color animBaseColor6
    property color animSelectColor1
    property color animSelectColor2
    property color mainTabBase
    property color pressedButtonText
    property color hotButtonText
    property color groupBox1
    property color groupBox2
    property color groupBoxFrame
    property color recentProjectBack
    property bool isDarkMode

    readonly property var palettes: ({
        "default": darkPalette,
        "light": lightPalette,
        "highContrastWhite": highContrastWhitePalette,
        "highContrastBlack": highContrastBlackPalette
    })

    function setTheme(newName) {
        var key = palettes.hasOwnProperty(newName) ? newName : "default"
        var palette = palettes[key]()
        for (var entry in palette)
            theme[entry] = palette[entry]
        name = key
        stored.name = key
    }

    function darkPalette() {
        var p = {
            window1: "#595959", window2: "#434343", outsideArea: "#a0a0a0",
            outsideAreaTreeList: "#595959", inactiveTab1: "#2e2e2e", inactiveTab2: "#1b1b1b",
            controlFrame: "#111618", scrollBar1: "#898989", scrollBar2: "#313131",
            focusFrame: "#4e78a1", normalText: "#dddddd", presetNameText: "#ddffdd", cautionText: "#f0c040",
            normalBack1: "#595959", normalBack2: "#434343", selectedText: "#ffffff",
            selectedBack: "#6688AA", selectedEdBack: "#494989", disabledText: "#777777",
            disabledOpacity: 0.5, tabBack: "#2e2e2e", tabSelectedBack: "#434343",
            tabSelectedBack2: "#898989", treeSelectedBack1: "#4488AA",
            treeSelectedBack2: "#224466", controlBack: "#313131", controlPressedBack: "#595959",
            controlText: "#eeeeee", controlText2: "#999999", tableViewHeadBack: "#1b1b1b",
            border1: "#a0a0a0", border2: "#a0a0a0", border3: "#a0a0a0",
            selectedEdBack2: "#303070", normalButtonText: "#000000", navigatorBack: "#484848",
            animBaseColor1: "gray", animBaseColor2: "#444488", animBaseColor3: "#508050",
            animBaseColor4: "#5f52a0", animBaseColor5: "#c45663", animBaseColor6: "#a8a851",
            animSelectColor1: "#80c269", animSelectColor2: "#508050", mainTabBase: "#000000",
            groupBox1: "#18ffffff", groupBox2: "#10ffffff", groupBoxFrame: "#202020",
            recentProjectBack: "#595959", isDarkMode: true
        }
        p.selectedEdText = p.normalText
        p.pressedButtonText = p.normalText
        p.hotButtonText = p.normalText
        return p
    }

    function lightPalette() {
        var p = {
            window2: "#aab2bd", outsideArea: "#b5bec9", scrollBar1: "#8a9199",
            scrollBar2: "#777e85", focusFrame: "#648cb4", normalText: "#000000",
            presetNameText: "#307209", cautionText: "#5c3c00", normalBack1: "#ffffff", normalBack2: "#e4ecf2",
            selectedText: "#ffffff", selectedBack: "#0064c8", selectedEdBack: "#bbddff",
            disabledText: "#80000000", disabledOpacity: 0.5, tabBack: "#81878f",
            tabSelectedBack: "#adb6c1", tabSelectedBack2: "#bcc6d1",
            treeSelectedBack1: "#3399FF", treeSelectedBack2: Qt.darker("#3399FF", 1.5),
            controlPressedBack: "#aaaaaa", controlText2: "#aaaaaa",
            border1: "green", border2: "red", border3: "cyan", selectedEdBack2: "#A5CFFF",
            normalButtonText: "#000000", navigatorBack: "#adb6c1", animBaseColor1: "gray",
            animBaseColor2: "lightsteelblue", animBaseColor3: "#40FF40",
            animBaseColor4: "#8080FF", animBaseColor5: "#FF4040", animBaseColor6: "yellow",
            animSelectColor1: "lime", animSelectColor2: "lightseagreen", mainTabBase: "#aab2bd",
            groupBox1: "#6090b0d0", groupBox2: "#607090b0", groupBoxFrame: "#ffffff",
            recentProjectBack: "#adb6c1", isDarkMode: false
        }
        p.window1 = Qt.lighter(p.window2, 1.1)
        p.outsideAreaTreeList = p.outsideArea
        p.inactiveTab1 = Qt.darker(p.window2, 1.1)
        p.inactiveTab2 = Qt.darker(p.window2, 1.2)
        p.controlFrame = Qt.darker(p.window2, 1.7)
        p.selectedEdText = p.normalText
        p.controlBack = p.normalBack1
        p.controlText = p.normalText
        p.tableViewHeadBack = p.normalBack1
        p.pressedButtonText = p.normalText
        p.hotButtonText = p.normalText
        return p
    }

    // The two high-contrast palettes differ only in their colours; the table below lists
    // white's value first and black's second.
    function highContrastPalette(white) {
        function pick(w, b) { return white ? w : b }
        var p = {
            window1: pick("#FFFFFF", "#000000"), window2: pick("#FFFFFF", "#000000"),
            outsideArea: pick("#FFFFFF", "#000000"), inactiveTab1: pick("#FFFFFF", "#000000"),
            inactiveTab2: pick("#FFFFFF", "#000000"), controlFrame: pick("#000000", "#ffffff"),
            scrollBar1: pick("#FFFFFF", "#000000"), scrollBar2: pick("#FFFFFF", "#000000"),
            focusFrame: pick("#00009F", "#ffff00"), normalText: pick("#000000", "#ffffff"),
            presetNameText: pick("#004000", "#ccffcc"), cautionText: pick("#5c3c00", "#ffff00"),
            normalBack1: pick("#FFFFFF", "#000000"),
            normalBack2: pick("#FFFFFF", "#000000"), selectedText: pick("#FFFFFF", "#000000"),
            selectedBack: pick("#37006E", "#1AEBFF"), selectedEdText: pick("#FFFFFF", "#000000"),
            selectedEdBack: pick("#37006E", "#1AEBFF"), disabledText: pick("#800000", "#00FF00"),
            disabledOpacity: 1,
            treeSelectedBack1: pick("#3399FF", "#4488AA"),
            treeSelectedBack2: white ? Qt.darker("#3399FF", 1.5) : "#224466",
            controlPressedBack: pick("#aaaaaa", "#595959"), controlText2: pick("#bbbbbb", "#999999"),
            border1: pick("green", "#a0a0a0"), border2: pick("red", "#a0a0a0"),
            border3: pick("cyan", "#a0a0a0"), selectedEdBack2: "#A5CFFF",
            normalButtonText: "#000000", navigatorBack: pick("#adb6c1", "#484848"),
            animBaseColor1: "gray", animBaseColor2: pick("lightsteelblue", "#222244"),
            animBaseColor3: pick("#40FF40", "#102010"), animBaseColor4: pick("#8080FF", "#202040"),
            animBaseColor5: pick("#FF4040", "#401010"), animBaseColor6: pick("yellow", "#404020"),
            animSelectColor1: pick("lime", "#B0B0B0"), animSelectColor2: pick("lightseagreen", "#808080"),
            pressedButtonText: pick("#FFFFFF", "#000000"), hotButtonText: pick("#FFFFFF", "#000000"),
            groupBox1: pick("#FFFFFF", "#000000"), groupBox2: pick("#FFFFFF", "#000000"),
            groupBoxFrame: pick("#000000", "#ffffff"), recentProjectBack: pick("#FFFFFF", "#000000"),
            isDarkMode: !white
        }
        p.outsideAreaTreeList = p.outsideArea
        p.tabBack = p.normalBack2
        p.tabSelectedBack = white ? p.selectedBack : "#434343"
        p.tabSelectedBack2 = white ? p.selectedBack : "#898989"
        p.controlBack = p.normalBack1
        p.controlText = p.normalText
        p.tableViewHeadBack = p.normalBack1
        p.mainTabBase = white ? p.window1 : "#000000"
        return p
    }

    function highContrastWhitePalette() { return highContrastPalette(true) }
    function highContrastBlackPalette() { return highContrastPalette(false) }

    readonly property Settings stored: Settings {
        category: "Theme.name"
        property string name: "default"
    }

    Component.onCompleted: setTheme(stored.name)
}
