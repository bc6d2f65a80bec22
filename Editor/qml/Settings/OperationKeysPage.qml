import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"

// The operation keys and the inputs of each device, edited as a working copy that the
// dialog's OK writes back.
Item {
    id: page
    objectName: "operationKeysPage"

    readonly property alias model: mappingModel
    readonly property var columns: [[qsTr("Controller 01"), "xbox360", ProjectData.ControllerXbox360, 3],
                                    [qsTr("Controller 02"), "ps4", ProjectData.ControllerPs4, 4],
                                    [qsTr("DirectInput"), "directInput", ProjectData.ControllerDirectInput, 5],
                                    [qsTr("Keyboard/mouse"), "pc", ProjectData.ControllerPc, 6]]

    InputMappingListModel { id: mappingModel }

    function load() { mappingModel.refresh() }
    // Called inside the dialog's transaction.
    function apply() { mappingModel.feedback() }

    function editName(mappingId, keyId) {
        namePanel.open(mappingModel.getOperationKeyNameIdList(), keyId, function(name, newKeyId) {
            if (name !== "")
                mappingModel.setValue(mappingId, "name", name)
            mappingModel.setValue(mappingId, "keyId", newKeyId)
        })
    }

    function editInput(mappingId, column, value) {
        var entry = columns[column]
        inputPanel.open(entry[2], value[entry[3]], function(inputId) {
            mappingModel.setValue(mappingId, entry[1], inputId)
        })
    }

    Row {
        id: header
        x: Theme.margin + 28
        y: Theme.margin
        spacing: 2
        Label { width: 140; text: qsTr("Operation key") }
        Repeater {
            model: page.columns
            delegate: Label { width: 120; text: modelData[0] }
        }
    }

    ScrollView {
        anchors.top: header.bottom
        anchors.topMargin: 4
        anchors.bottom: plusButton.top
        anchors.bottomMargin: 4
        x: Theme.margin
        width: page.width - 2 * Theme.margin

        ListView {
            id: rows
            objectName: "mappingRows"
            model: mappingModel
            delegate: Row {
                spacing: 2
                height: 24
                Button {
                    width: 24
                    height: 22
                    text: "-"
                    visible: !model.isSystem
                    onClicked: mappingModel.deleteById(model.id)
                }
                Item { width: 24; height: 22; visible: model.isSystem }
                Rectangle {
                    width: 140
                    height: 22
                    border.color: Theme.controlFrame
                    opacity: model.isSystem ? 0.5 : 1
                    Text { x: 4; anchors.verticalCenter: parent.verticalCenter; text: model.name }
                    MouseArea {
                        anchors.fill: parent
                        enabled: !model.isSystem
                        onDoubleClicked: page.editName(model.id, model.keyId)
                    }
                }
                Repeater {
                    model: page.columns
                    delegate: Rectangle {
                        width: 120
                        height: 22
                        border.color: Theme.controlFrame
                        Text {
                            x: 4
                            anchors.verticalCenter: parent.verticalCenter
                            text: rowModel[modelData[1]]
                        }
                        MouseArea {
                            anchors.fill: parent
                            onDoubleClicked: page.editInput(rowModel.id, index, rowModel.value)
                        }
                    }
                }
                readonly property var rowModel: model
            }
        }
    }

    Button {
        id: plusButton
        objectName: "appendMapping"
        x: Theme.margin
        anchors.bottom: parent.bottom
        anchors.bottomMargin: Theme.margin
        width: 24
        text: "+"
        onClicked: {
            mappingModel.appendNew()
            rows.positionViewAtEnd()
        }
    }

    OperationKeyNamePanel { id: namePanel; anchors.centerIn: parent; z: 1 }
    InputSelectPanel { id: inputPanel; anchors.centerIn: parent; z: 1 }
}
