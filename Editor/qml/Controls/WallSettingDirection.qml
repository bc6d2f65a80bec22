import QtQuick 2.15

// The four walls of one wall byte (bit 0 top, 1 left, 2 right, 3 bottom) as buttons around the
// centre; a click toggles that wall's bit and tells it with edited().
Grid {
    id: walls
    property int wallBit: 0
    signal edited()

    columns: 3
    spacing: 2

    Repeater {
        // The wall index of each cell, top row first; -1 leaves the cell empty.
        model: [-1, 0, -1, 1, -1, 2, -1, 3, -1]
        Item {
            readonly property int wall: modelData
            readonly property bool on: wall >= 0 && (walls.wallBit & (1 << wall)) !== 0
            readonly property var words: ["up", "left", "right", "down"]
            objectName: wall >= 0 ? "wallButton" + wall : ""
            width: 24
            height: 24
            Image {
                anchors.fill: parent
                visible: parent.wall >= 0
                source: parent.wall >= 0 ? "../../icon/wall_" + parent.words[parent.wall] + (parent.on ? "_on.png" : "_off.png") : ""
            }
            MouseArea {
                anchors.fill: parent
                enabled: parent.wall >= 0
                onClicked: {
                    var newBit = parent.on ? 0 : 1
                    walls.wallBit = (walls.wallBit & ~(1 << parent.wall)) | (newBit << parent.wall)
                    walls.edited()
                }
            }
        }
    }
}
