import QtQuick 2.15
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial

// Ticks which screens of the flow belong to a group; OK hands the ticked ids to the callback.
Window {
    id: dialog
    property int groupId: -1
    property var callback: null

    objectName: "FlowGroupScreenSettingDialog"
    title: qsTr("Group edit")
    modality: Qt.WindowModal
    width: 640
    height: 480

    onVisibleChanged: {
        if (visible)
            screenModel.refresh()
    }

    L.Settings {
        category: "FlowGroupScreenSettingDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    TransitionFlowGroupScreenListModel {
        id: screenModel
        objectName: "screenModel"
        groupId: dialog.groupId
        all: true
        searchText: search.text
    }

    GradationRectangle {
        anchors.fill: parent
    }

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 4
        Row {
            spacing: 4
            height: 32
            Image { source: "../../../icon/redo.png"; anchors.verticalCenter: parent.verticalCenter }
            RectangleTextInput {
                id: search
                objectName: "search"
                width: 240
                height: 28
                placeholderText: qsTr("Search by keyword")
            }
        }
        ListView {
            width: parent.width
            height: parent.height - 80
            clip: true
            model: screenModel
            delegate: CheckBox {
                text: model.name
                height: 24
                checkedState: model.newState
                partiallyCheckedEnabled: model.newState === 1
                // A click steps the box itself; it follows the model again, which has the say.
                onClicked: {
                    screenModel.setNewState(model.id, checkedState)
                    checkedState = Qt.binding(function() { return model.newState })
                }
            }
        }
    }

    Rectangle {
        anchors.bottom: parent.bottom
        width: parent.width
        height: 32
        color: "#808080"
        Row {
            anchors.right: parent.right
            anchors.rightMargin: 8
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4
            Button {
                text: qsTr("OK")
                onClicked: {
                    Tutorial.report("onOkDialog", dialog)
                    if (dialog.callback)
                        dialog.callback(screenModel.getCheckedScreenIdList())
                    else
                        dialog.close()
                }
            }
            Button {
                text: qsTr("Cancel")
                onClicked: {
                    Tutorial.report("onCancelDialog", dialog)
                    dialog.close()
                }
            }
        }
    }
}
