import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls"
import "../../Js/Tutorial.js" as Tutorial

// The settings of one group box: its name, its colour and the actions it holds. A member is
// taken out with its "-", and "+" chooses the members in the group edit dialog; actions also
// join and leave the group on the graph. Every change is one undo step.
Column {
    id: page
    property int objectId: -1
    property int groupId: -1
    property var objectActionGraphItem: null
    // The common actions' group: its members are the common actions, set on their own tab.
    property bool commonAction: false
    property bool updating: false
    property var values: ({})

    // The user finished editing the name.
    signal groupNameChanged()

    objectName: "objectActionGroupSetting"
    spacing: 4
    enabled: objectId >= 0 && groupId >= 0

    function load() {
        if (objectId < 0 || groupId < 0)
            return
        updating = true
        var loaded = {}
        ;["name", "a", "r", "g", "b"].forEach(function(key) {
            loaded[key] = ProjectData.getObjectActionGroupValue(objectId, groupId, key)
        })
        values = loaded
        memberModel.refresh()
        var focus = objectActionGraphItem ? objectActionGraphItem.focusGraphItem() : []
        commonAction = focus[0] === Gui.TypeActionGroup && focus[1] === groupId && focus[2] === true
        updating = false
    }

    // Only a new name is written; the finished edit is told either way.
    function editName(name) {
        if (updating)
            return
        if (values.name !== name) {
            UndoRedo.beginSequence("setObjectGroup name")
            ProjectData.setObjectActionGroupValue(objectId, groupId, "name", name)
            UndoRedo.endSequence()
            load()
            if (objectActionGraphItem)
                objectActionGraphItem.updateFocusItem()
        }
        groupNameChanged()
    }

    function editColor(a, r, g, b) {
        UndoRedo.beginSequence("setObjectGroup color")
        ProjectData.setObjectActionGroupValue(objectId, groupId, "a", a)
        ProjectData.setObjectActionGroupValue(objectId, groupId, "r", r)
        ProjectData.setObjectActionGroupValue(objectId, groupId, "g", g)
        ProjectData.setObjectActionGroupValue(objectId, groupId, "b", b)
        UndoRedo.endSequence()
        ProjectData.setObjGroupLastColor(a, r, g, b)
        load()
        if (objectActionGraphItem)
            objectActionGraphItem.updateFocusItem()
    }

    function removeMember(actionId, index) {
        Tutorial.report("onListSelected", index)
        UndoRedo.beginSequence("objectActionGroupActionListModel.deleteById")
        memberModel.deleteById(actionId)
        UndoRedo.endSequence()
        if (objectActionGraphItem)
            objectActionGraphItem.refresh()
    }

    ObjectActionGroupActionListModel {
        id: memberModel
        itemId: page.objectId
        groupId: page.groupId
    }

    ObjectGroupActionSettingDialog {
        id: memberDialog
        objectId: page.objectId
        groupId: page.groupId
        callback: function() {
            page.load()
            if (page.objectActionGraphItem)
                page.objectActionGraphItem.refresh()
        }
    }

    onObjectIdChanged: load()
    onGroupIdChanged: load()
    onVisibleChanged: if (visible) load()
    Component.onCompleted: load()

    RectangleTextInput {
        objectName: "groupName"
        width: Math.max(200, page.width)
        height: 32
        text: page.values.name || ""
        onEditingFinished: page.editName(text)
    }
    ObjectColorRow {
        values: page.values
        onPicked: page.editColor(a, r, g, b)
    }
    BorderLine {
        width: page.width
    }
    OpenCloseHeader {
        id: memberHeader
        objectName: "groupMembersHeader"
        headerName: qsTr("Action box")
    }
    // The common actions' members are set on their own tab.
    Column {
        objectName: "groupMemberList"
        visible: memberHeader.contentVisible
        enabled: !page.commonAction
        spacing: 4
        Repeater {
            model: memberModel
            Row {
                spacing: 4
                Rectangle {
                    width: Math.max(160, page.width - 32)
                    height: 32
                    color: "transparent"
                    border.color: "black"
                    Label {
                        anchors.fill: parent
                        anchors.leftMargin: 4
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        text: model.name
                    }
                }
                Button {
                    objectName: "groupMemberRemove" + model.id
                    reportsClicks: false
                    anchors.verticalCenter: parent.verticalCenter
                    width: 28
                    height: 28
                    iconSource: "../../../icon/minus.png"
                    onClicked: page.removeMember(model.id, index)
                }
            }
        }
        Item {
            width: Math.max(160, page.width - 32) + 4 + 28
            height: 32
            Q.Button {
                objectName: "groupMembersButton"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                width: 28
                height: 28
                iconSource: "../../../icon/plus.png"
                onClicked: {
                    Tutorial.report("onButtonClicked", "+")
                    memberDialog.open()
                }
            }
        }
    }
}
