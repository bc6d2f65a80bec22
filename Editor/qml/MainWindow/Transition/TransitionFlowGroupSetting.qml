import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls"
import "../../Js/Tutorial.js" as Tutorial

// The name and member screens of one group box of the flow. Renames merge into one undo
// step; a removed member and a new member list are each one undo step.
Item {
    id: root
    property int groupId: -1
    property bool updating: false
    property string name: ""
    signal membersChanged()

    enabled: groupId >= 0

    function updateSettings() {
        if (groupId < 0)
            return
        updating = true
        name = ProjectData.getTransitionFlowGroupValue(groupId, "name")
        memberModel.refresh()
        updating = false
    }

    onGroupIdChanged: updateSettings()
    onVisibleChanged: {
        if (visible)
            updateSettings()
    }
    onNameChanged: {
        if (updating || groupId < 0)
            return
        UndoRedo.beginSingle("setTransitionFlowGroup name")
        ProjectData.setTransitionFlowGroupValue(groupId, "name", name)
        UndoRedo.endSingle()
        membersChanged()
    }

    TransitionFlowGroupScreenListModel {
        id: memberModel
        groupId: root.groupId
    }

    FlowGroupScreenSettingDialog {
        id: dialog
        groupId: root.groupId
        callback: function(ids) {
            memberModel.setScreenIdList(ids)
            root.membersChanged()
            dialog.close()
        }
    }

    Column {
        anchors.fill: parent
        anchors.margins: 8
        spacing: 6
        RectangleTextInput {
            id: nameInput
            objectName: "groupName"
            width: 200
            height: 32
            text: root.name
            Connections {
                target: nameInput.input
                function onEditingFinished() { root.name = nameInput.text }
            }
        }
        BorderLine { width: parent.width }
        OpenCloseHeader { id: sceneHeader; headerName: qsTr("Scene") }
        Column {
            visible: sceneHeader.contentVisible
            spacing: 4
            TransitionEntryList {
                width: 320
                model: memberModel
                deleteName: "transitionFlowGroupScreenListModel.deleteById"
                onRemoved: root.membersChanged()
            }
            Button {
                objectName: "+"
                width: 28
                height: 28
                iconSource: "../../../icon/plus.png"
                onClicked: {
                    Tutorial.report("onButtonClicked", "+")
                    dialog.show()
                }
            }
        }
    }
}
