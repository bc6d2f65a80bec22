import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"
import "../../Singletons"
import "../../Js/Tutorial.js" as Tutorial

// Chooses the actions of a group: every action of the object as a check box, checked for the
// group's members and partly checked for other groups' members. OK makes the checked actions
// the members (unchecked ones leave their groups) as one undo step; Cancel changes nothing,
// and the next opening starts from the data again.
Window {
    id: root
    property int objectId: -1
    property int groupId: -1
    // Called after OK has applied the choice.
    property var callback: null

    objectName: "ObjectGroupActionSettingDialog"
    title: qsTr("Group edit")
    modality: Qt.WindowModal
    width: 640
    height: 480

    L.Settings {
        category: "ObjectGroupActionSettingDialog.root"
        property alias x: root.x
        property alias y: root.y
        property alias width: root.width
        property alias height: root.height
    }

    function open() {
        searchInput.text = ""
        actionModel.refresh()
        visible = true
    }

    function accept() {
        Tutorial.report("onButtonClicked", "OK")
        UndoRedo.beginSequence("objectActionGroupActionListModel.setActionIdList")
        actionModel.applyMoveOutOfGroup()
        actionModel.setActionIdList(actionModel.getCheckedActionIdList())
        UndoRedo.endSequence()
        close()
        if (callback)
            callback()
    }

    ObjectActionGroupActionListModel {
        id: actionModel
        itemId: root.objectId
        groupId: root.groupId
        all: true
        searchText: searchInput.text
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.window1
    }

    Column {
        anchors.fill: parent
        anchors.margins: 4
        spacing: 4
        Q.TextField {
            id: searchInput
            objectName: "groupActionSearch"
            width: parent.width
            placeholderText: qsTr("Input filtering text")
        }
        ListView {
            objectName: "groupActionList"
            width: parent.width
            height: parent.height - searchInput.height - buttonRow.height - 8
            clip: true
            model: actionModel
            delegate: CheckBox {
                objectName: "groupAction" + model.id
                height: 28
                text: model.name
                partiallyCheckedEnabled: model.iniState === Qt.PartiallyChecked
                checkedState: model.newState
                onClicked: actionModel.setNewState(model.id, checkedState)
            }
        }
        Row {
            id: buttonRow
            anchors.right: parent.right
            spacing: 4
            Button {
                objectName: "groupActionOk"
                text: qsTr("OK")
                onClicked: root.accept()
            }
            Button {
                objectName: "groupActionCancel"
                text: qsTr("Cancel")
                onClicked: {
                    Tutorial.report("onButtonClicked", "Cancel")
                    root.close()
                }
            }
        }
    }
}
