import QtQuick 2.15

// The eight keypad directions around a centre image; a click toggles a direction's bit.
Grid {
    id: selection
    property int directionBit: 0
    property url imageUrl

    columns: 3
    spacing: 4

    Repeater {
        // Keypad layout, top row first; 5 is the centre.
        model: [7, 8, 9, 4, 5, 6, 1, 2, 3]
        Rectangle {
            readonly property int direction: modelData
            readonly property bool set: (selection.directionBit & (1 << direction)) !== 0
            readonly property var arrows: ({
                7: "left_up_arrow.png", 8: "up_arrow.png", 9: "right_up_arrow.png",
                4: "left_arrow.png", 6: "right_arrow.png",
                1: "left_down_arrow.png", 2: "down_arrow.png", 3: "right_down_arrow.png"
            })
            width: 32
            height: 32
            border.color: direction === 5 ? "transparent" : "black"
            color: direction === 5
                   ? (selection.imageUrl != "" ? "transparent" : (selection.enabled ? "cyan" : "#008080"))
                   : set ? (selection.enabled ? "lime" : "#007C00") : (selection.enabled ? "white" : "#808080")
            Image {
                anchors.fill: parent
                fillMode: Image.PreserveAspectFit
                cache: false
                source: direction === 5 ? selection.imageUrl : "../../icon/" + arrows[direction]
            }
            MouseArea {
                anchors.fill: parent
                enabled: direction !== 5
                onClicked: selection.directionBit ^= (1 << direction)
            }
        }
    }
}
