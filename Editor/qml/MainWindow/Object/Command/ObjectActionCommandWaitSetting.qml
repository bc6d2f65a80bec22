import QtQuick 2.15
import Brask.qel 1.0
import "../../../QtControls"

// Settings of the "Wait" command: how long to wait, and whether the whole game waits or only
// the commands after it. Times show in seconds and are kept in 1/300 s.
Column {
    id: page
    readonly property int type: ProjectData.ActionCommandWait
    property string json: ""
    readonly property bool previewable: true
    property int duration300: 300
    property bool stopGame: false
    property bool updating: false

    signal changed()

    spacing: 8

    function reset() {
        updating = true
        duration300 = 300
        stopGame = false
        updating = false
    }

    function updateSettings() {
        var values
        try {
            values = JSON.parse(json)
        } catch (e) {
            reset()
            return
        }
        updating = true
        duration300 = values.duration300 !== undefined ? values.duration300 : 300
        stopGame = values.stopGame === true
        updating = false
    }

    function updateJson() {
        json = JSON.stringify({ "duration300": duration300, "stopGame": stopGame }, null, "\t")
    }

    function edited() {
        if (!updating)
            changed()
    }

    Row {
        spacing: 4
        Label {
            height: seconds.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("Wait time:")
        }
        SpinBox {
            id: seconds
            objectName: "waitSeconds"
            decimals: 2
            maximumValue: 99999
            value: page.duration300 / 300
            onEditingFinished: {
                var value = Math.round(seconds.value * 300)
                if (value === page.duration300)
                    return
                page.duration300 = value
                page.edited()
            }
        }
        Label {
            height: seconds.height
            verticalAlignment: Text.AlignVCenter
            text: qsTr("seconds")
        }
    }
    CheckBox {
        objectName: "waitStopGame"
        text: qsTr("Stop the whole game while waiting")
        checked: page.stopGame
        onClicked: {
            page.stopGame = checked
            page.edited()
        }
    }
}
