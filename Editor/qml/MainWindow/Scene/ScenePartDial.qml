import QtQuick 2.15
import "../../Controls"

// A direction dial (a double click resets it to 0) beside the number of one angle of the
// part shown in view; turning the dial writes the angle like typing it.
Row {
    id: dial
    property var view
    property string key
    property string writeKey: key
    property string transactionName: ""
    property alias label: number.label
    property alias decimals: number.decimals
    property alias minimumValue: number.minimumValue
    property alias maximumValue: number.maximumValue
    // True while the dial shows a value read from the part.
    property bool showing: false
    spacing: 4
    enabled: !view.locked

    ScenePartNumber {
        id: number
        view: dial.view
        key: dial.key
        writeKey: dial.writeKey
        transactionName: dial.transactionName
        anchors.verticalCenter: parent.verticalCenter
    }
    DirectionInput {
        id: input
        objectName: "dial"
        width: 50
        height: 50
        onAngleChanged: {
            if (dial.showing || dial.view.updating)
                return
            dial.view.write(dial.writeKey, Math.round(angle * 100) / 100, true, dial.key, dial.transactionName)
            dial.view.reload()
        }
    }

    Connections {
        target: dial.view
        function onLoaded() {
            var current = dial.view.value(dial.key)
            dial.showing = true
            input.angle = current !== undefined ? current : 0
            dial.showing = false
        }
    }
}
