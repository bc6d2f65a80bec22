import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// The owner of the switches or variables a page shows: the project first, then each object.
Q.ComboBox {
    id: selector
    // "variable" or "switch".
    property string kind: "variable"
    // 0 the project, else an object's id.
    property int ownerId: 0
    property var owners: []
    // Lists "Self object" (-2), the object that runs the command, before the project.
    property bool selfOwner: false

    function refresh() {
        owners = kind === "switch" ? ProjectData.getSwitchObjectList() : ProjectData.getVariableObjectList()
        if (selfOwner)
            owners = [[qsTr("Self object"), Gui.SelfObject]].concat(owners)
        var index = owners.findIndex(function(owner) { return owner[1] === ownerId })
        if (index < 0) {
            index = 0
            ownerId = 0
        }
        currentIndex = index
    }

    model: owners.map(function(owner) { return owner[0] })
    onActivated: ownerId = owners[index][1]
    Component.onCompleted: refresh()
    onSelfOwnerChanged: refresh()

    Connections {
        target: ProjectData
        function onProjectLoadedChanged() { selector.refresh() }
    }
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { selector.refresh() }
    }
}
