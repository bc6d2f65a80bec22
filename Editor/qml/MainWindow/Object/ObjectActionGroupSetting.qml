import QtQuick 2.15
import Brask.qel 1.0
import "../../QtControls"
import "../../Dialog"

// The settings of one group box: its name, its colour and the actions it holds. Actions join
// and leave the group on the graph ("Move into this group", "Move out of group"); here a member
// is taken out with its "-". Every change is one undo step.
Column {
    id: page
    property int objectId: -1
    property int groupId: -1
    property var objectActionGraphItem: null
    property bool updating: false
    property var values: ({})
    property var members: []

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
        members = objectActionGraphItem ? objectActionGraphItem.groupMembers(groupId) : []
        updating = false
    }

    function editName(name) {
        if (updating || values.name === name)
            return
        UndoRedo.beginSequence("setObjectGroup name")
        ProjectData.setObjectActionGroupValue(objectId, groupId, "name", name)
        UndoRedo.endSequence()
        load()
        if (objectActionGraphItem)
            objectActionGraphItem.refresh()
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
            objectActionGraphItem.refresh()
    }

    function removeMember(actionId) {
        if (objectActionGraphItem)
            objectActionGraphItem.moveOutOfGroup(actionId)
        load()
    }

    onObjectIdChanged: load()
    onGroupIdChanged: load()
    onVisibleChanged: if (visible) load()
    Component.onCompleted: load()

    ColorDialog {
        id: colorDialog
        callback: function(ok) {
            if (ok)
                page.editColor(colorDialog.a, colorDialog.r, colorDialog.g, colorDialog.b)
            colorDialog.close()
        }
    }

    TextInput {
        objectName: "groupName"
        width: Math.max(200, page.width)
        height: 32
        text: page.values.name || ""
        onEditingFinished: page.editName(text)
    }
    Row {
        spacing: 4
        Label {
            height: 32
            text: qsTr("Color:")
        }
        Rectangle {
            width: 200
            height: 32
            color: Qt.rgba((page.values.r || 0) / 255, (page.values.g || 0) / 255, (page.values.b || 0) / 255,
                           (page.values.a === undefined ? 255 : page.values.a) / 255)
            border.color: "black"
            MouseArea {
                anchors.fill: parent
                onDoubleClicked: {
                    colorDialog.r = page.values.r
                    colorDialog.g = page.values.g
                    colorDialog.b = page.values.b
                    colorDialog.a = page.values.a
                    colorDialog.show()
                }
            }
        }
    }
    Label { text: qsTr("Actions in the group") }
    Repeater {
        model: page.members
        Row {
            spacing: 4
            Button {
                width: 24
                text: "-"
                onClicked: page.removeMember(modelData.id)
            }
            Label {
                height: 24
                text: modelData.name
            }
        }
    }
}
