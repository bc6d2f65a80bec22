import QtQuick 2.15
import Brask.qel 1.0
import "../../QtControls"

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

    TextInput {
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
