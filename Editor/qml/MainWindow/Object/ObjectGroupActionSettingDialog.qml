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
    // The user agreed, once this opening, that actions may leave their other groups.
    property bool moveOutOk: false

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

    // The search text and the rows it hides stay from the last opening.
    function open() {
        moveOutOk = false
        actionModel.refresh()
        visible = true
    }

    // A row changed to state by the user; unchecking an action of another group asks first,
    // and a "no" gives the row its state back through restore.
    function choose(row, actionId, state, rowState, restore) {
        Tutorial.report("onListSelected", row)
        if (moveOutOk || state !== Qt.Unchecked || rowState !== Qt.PartiallyChecked) {
            actionModel.setNewState(actionId, state)
            return
        }
        applicationWindow.confirmMoveOutOfGroup(function(answer) {
            if (answer !== 1) {
                restore()
                return
            }
            moveOutOk = true
            actionModel.setNewState(actionId, state)
        }, root)
    }

    function accept() {
        Tutorial.report("onOkDialog", root)
        okButton.forceActiveFocus()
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
        Rectangle {
            width: parent.width
            height: 32
            color: "transparent"
            border.color: "black"
            Image {
                id: searchIcon
                anchors.left: parent.left
                anchors.leftMargin: 4
                anchors.verticalCenter: parent.verticalCenter
                width: 24
                height: 24
                source: "../../../icon/loupe.png"
            }
            Q.TextField {
                id: searchInput
                objectName: "groupActionSearch"
                anchors.left: searchIcon.right
                anchors.right: parent.right
                anchors.margins: 4
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: qsTr("Search by keyword")
            }
        }
        ListView {
            objectName: "groupActionList"
            width: parent.width
            height: parent.height - 32 - buttonRow.height - 8
            clip: true
            model: actionModel
            delegate: CheckBox {
                id: actionBox
                objectName: "groupAction" + model.id
                height: 32
                text: model.name
                partiallyCheckedEnabled: model.iniState === Qt.PartiallyChecked
                checkedState: model.newState
                onClicked: root.choose(index, model.id, checkedState, model.newState, function() {
                    actionBox.checkedState = Qt.binding(function() { return model.newState })
                })
            }
        }
        Row {
            id: buttonRow
            anchors.right: parent.right
            height: 32
            spacing: 4
            Button {
                id: okButton
                objectName: "groupActionOk"
                reportsClicks: false
                text: qsTr("OK")
                onClicked: root.accept()
            }
            Button {
                objectName: "groupActionCancel"
                reportsClicks: false
                text: qsTr("Cancel")
                onClicked: {
                    Tutorial.report("onCancelDialog", root)
                    root.close()
                }
            }
        }
    }
}
