import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial

// Edits one input condition of a link: an operation key with how it is pressed, or a set of
// directions of a direction input. OK hands the values to the callback.
Window {
    id: root
    property bool useKey: true
    property int operationKeyId: -1
    property int triggerType: -1
    property int directionInputType: -1
    property int directionBit: 0
    property var callback: null
    property var keyIds: []
    property var keyNames: []
    // "Released" stands before "Just released" in the box.
    readonly property var triggerTypes: [0, 1, 3, 2]
    readonly property bool acceptable: useKey ? operationKeyId >= 0 && triggerType >= 0
                                              : directionInputType >= 0 && directionBit > 0

    objectName: "LinkInputConditionDialog"
    title: qsTr("Input conditions")
    modality: Qt.WindowModal
    width: 512
    height: 240

    L.Settings {
        category: "LinkInputConditionDialog.root"
        property alias x: root.x
        property alias y: root.y
        property alias width: root.width
        property alias height: root.height
    }

    function open() {
        keyIds = ProjectData.getOperationKeyIdList()
        keyNames = keyIds.map(function(id) { return ProjectData.getOperationKeyValue(id, "name") })
        directions.directionBit = directionBit
        visible = true
    }

    function accept() {
        Tutorial.report("onButtonClicked", "OK")
        if (callback)
            callback(true)
        else
            close()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.window1
    }

    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4
        Row {
            spacing: 4
            RadioButton {
                objectName: "OperationKey"
                text: qsTr("Operation key:")
                readonly property bool shown: root.useKey
                checked: shown
                onClicked: {
                    root.useKey = true
                    checked = Qt.binding(function() { return shown })
                }
            }
            ComboBox {
                objectName: "operationKey"
                width: 160
                enabled: root.useKey
                model: root.keyNames
                currentIndex: root.keyIds.indexOf(root.operationKeyId)
                onActivated: root.operationKeyId = root.keyIds[index]
            }
            ComboBox {
                objectName: "triggerType"
                width: 160
                enabled: root.useKey
                model: [qsTr("Pressed"), qsTr("Just pressed"), qsTr("Released"), qsTr("Just released")]
                currentIndex: root.triggerTypes.indexOf(root.triggerType)
                onActivated: root.triggerType = root.triggerTypes[index]
            }
        }
        Row {
            spacing: 4
            RadioButton {
                objectName: "SelectDirections"
                text: qsTr("Select directions:")
                readonly property bool shown: !root.useKey
                checked: shown
                onClicked: {
                    root.useKey = false
                    checked = Qt.binding(function() { return shown })
                }
            }
            ComboBox {
                width: 160
                enabled: !root.useKey
                model: ProjectData.getDirectionInputTypeNameList()
                currentIndex: root.directionInputType
                onActivated: root.directionInputType = index
            }
        }
        Row {
            spacing: 8
            enabled: !root.useKey
            EightDirectionSelection {
                id: directions
                width: 96
                height: 96
                directionBit: root.directionBit
                onDirectionBitChanged: root.directionBit = directionBit
            }
            Label {
                width: 300
                wrapMode: Text.WordWrap
                text: qsTr("By specifying in 8 directions, when one of the keys corresponding to the enabled direction is input, you can set as the condition.")
            }
        }
        Row {
            anchors.right: parent.right
            spacing: 4
            Button {
                objectName: "inputConditionOk"
                text: qsTr("OK")
                enabled: root.acceptable
                onClicked: root.accept()
            }
            Button {
                text: qsTr("Cancel")
                onClicked: root.close()
            }
        }
    }
}
