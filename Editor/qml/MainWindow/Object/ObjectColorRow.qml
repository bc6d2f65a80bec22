import QtQuick 2.15
import "../../QtControls"
import "../../Dialog"

// "Color:" and a swatch of an action's, link's or group's colour; a double click edits it in
// the colour dialog, whose OK hands the four components over.
Row {
    id: row
    property var values: ({})

    signal picked(int a, int r, int g, int b)

    spacing: 4

    ColorDialog {
        id: colorDialog
        callback: function(ok) {
            if (ok)
                row.picked(colorDialog.a, colorDialog.r, colorDialog.g, colorDialog.b)
            colorDialog.close()
        }
    }

    Label {
        height: 32
        text: qsTr("Color:")
    }
    Rectangle {
        objectName: "colorSwatch"
        width: 200
        height: 32
        color: Qt.rgba((row.values.r || 0) / 255, (row.values.g || 0) / 255, (row.values.b || 0) / 255,
                       (row.values.a === undefined ? 255 : row.values.a) / 255)
        border.color: "black"
        MouseArea {
            anchors.fill: parent
            onDoubleClicked: {
                colorDialog.r = row.values.r
                colorDialog.g = row.values.g
                colorDialog.b = row.values.b
                colorDialog.a = row.values.a
                colorDialog.show()
            }
        }
    }
}
