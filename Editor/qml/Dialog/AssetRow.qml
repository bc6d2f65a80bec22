import QtQuick 2.15
import "../QtControls" as C

// One row of an archive's contents: a kind with its open or closed arrow, or an item under it
// indented, with the icon of its kind and the caution mark when an equal item of the project is
// used instead of a copy; a kind is marked when all its items are.
Row {
    id: assetRow
    readonly property bool caution: !!modelData.caution
    // A kind's row shows whether its items are shown below it.
    property bool open: true
    spacing: 4

    // The icon of a row's kind; an animation's by its type, motion when it has none (a kind's
    // row). Kinds without an icon of their own (operation keys, particle images, font files)
    // show the stop sign.
    function iconName(row) {
        var byType = { 0: "scene", 1: "tileset", 2: "image", 3: "font", 4: "text", 5: "movie", 6: "sound",
                       7: "sound", 8: "voice", 9: "variable", 10: "switch", 11: "animOnly", 12: "object",
                       16: "plugin" }
        if (row.type === 13)
            return ["motion", "effect", "particle"][Math.max(0, row.animationType || 0)] || "stop"
        return byType[row.type] || "stop"
    }

    Item {
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        Image {
            objectName: "folderArrow"
            anchors.fill: parent
            visible: !!modelData.folder
            source: assetRow.open ? "../../icon/header_arrow_down.png" : "../../icon/header_arrow_right.png"
        }
    }
    Item {
        width: modelData.folder ? 0 : 16
        height: 1
    }
    Image {
        objectName: "kindIcon"
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        source: "../../icon/" + parent.iconName(modelData) + ".png"
    }
    C.DialogCaption {
        anchors.verticalCenter: parent.verticalCenter
        text: modelData.name
        font.bold: modelData.folder
    }
    Image {
        objectName: "caution"
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        visible: parent.caution
        source: "../../icon/caution.png"
    }
}
