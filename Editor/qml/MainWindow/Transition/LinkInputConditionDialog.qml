import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial

// Edits one key-input condition: an operation key or directions of a direction input, and
// how it is pressed. OK hands the fields to the callback; closing is the caller's.
Window {
    id: dialog
    property var callback: null
    property bool useKey: true
    property int operationKeyId: -1
    property int triggerType: 0
    property int directionInputType: -1
    property int directionBit: 0
    property var keyIdList: []
    property var keyNameList: []
    // The keypad's keys in the order they are laid out; the middle one is no direction.
    readonly property var keypad: [7, 8, 9, 4, 5, 6, 1, 2, 3]

    objectName: "LinkInputConditionDialog"
    title: qsTr("Input conditions")
    modality: Qt.ApplicationModal
    visible: false
    width: 480
    height: 280

    function fill() {
        keyIdList = ProjectData.getOperationKeyIdList()
        keyNameList = keyIdList.map(function(id) { return ProjectData.getOperationKeyValue(id, "name") })
        keyRadio.checked = useKey
        directionRadio.checked = !useKey
        keyBox.itemId = operationKeyId
        triggerBox.currentIndex = triggerType
        directionTypeBox.currentIndex = directionInputType
        for (var i = 0; i < directionBoxes.count; i++)
            directionBoxes.itemAt(i).checked = keypad[i] !== 5 && (directionBit & (1 << keypad[i])) !== 0
    }

    function take() {
        useKey = keyRadio.checked
        operationKeyId = keyBox.itemId === -9999 ? -1 : keyBox.itemId
        triggerType = triggerBox.currentIndex
        directionInputType = directionTypeBox.currentIndex
        var bits = 0
        for (var i = 0; i < directionBoxes.count; i++) {
            if (keypad[i] !== 5 && directionBoxes.itemAt(i).checked)
                bits |= 1 << keypad[i]
        }
        directionBit = bits
    }

    onVisibleChanged: {
        if (visible)
            fill()
    }

    L.Settings {
        category: "LinkInputConditionDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    GradationRectangle { anchors.fill: parent }
    Q.ExclusiveGroup { id: kind }

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6
        Row {
            spacing: 4
            RadioButton { id: keyRadio; objectName: "useKey"; text: qsTr("Key:"); exclusiveGroup: kind }
            NameIdComboBox {
                id: keyBox
                objectName: "operationKeyId"
                width: 160
                enabled: keyRadio.checked && idList.length > 0
                nameList: dialog.keyNameList
                idList: dialog.keyIdList
            }
        }
        Row {
            spacing: 4
            RadioButton { id: directionRadio; text: qsTr("Direction:"); exclusiveGroup: kind }
            ComboBox {
                id: directionTypeBox
                objectName: "directionInputType"
                width: 160
                enabled: directionRadio.checked
                model: ProjectData.getDirectionInputTypeNameList()
            }
        }
        Grid {
            x: 24
            columns: 3
            spacing: 2
            enabled: directionRadio.checked
            Repeater {
                id: directionBoxes
                model: 9
                CheckBox {
                    // The middle of the keypad is no direction.
                    visible: index !== 4
                    objectName: "direction" + dialog.keypad[index]
                    text: ["↖", "↑", "↗", "←", "", "→", "↙", "↓", "↘"][index]
                }
            }
        }
        Row {
            spacing: 4
            Label { text: qsTr("Trigger:"); anchors.verticalCenter: parent.verticalCenter }
            ComboBox {
                id: triggerBox
                objectName: "triggerType"
                width: 160
                model: [qsTr("pressed"), qsTr("just pressed"), qsTr("just released"), qsTr("released")]
            }
        }
    }

    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 4
        Button {
            objectName: "OK"
            text: qsTr("OK")
            onClicked: {
                Tutorial.report("onOkDialog", dialog)
                dialog.take()
                if (dialog.callback)
                    dialog.callback()
            }
        }
        Button {
            objectName: "Cancel"
            text: qsTr("Cancel")
            onClicked: {
                Tutorial.report("onCancelDialog", dialog)
                dialog.close()
            }
        }
    }
}
