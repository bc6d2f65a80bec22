import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import "../../Controls"

// One list of an animation's records with their pictures (motions, directions or frames):
// buttons to add after the selected record and to delete the selected ones, and the list's
// own menu, selection and drag.
Column {
    id: root
    property string title: ""
    readonly property alias listView: listView
    signal addRequested()
    signal deleteRequested()
    signal copyRequested()
    signal pasteRequested()
    signal nameEdited(int id, string name)
    spacing: 4
    width: 160

    Row {
        spacing: 4
        C.Button { objectName: "addButton"; text: "+"; width: 30; onClicked: root.addRequested() }
        C.Button {
            objectName: "deleteButton"
            text: "-"
            width: 30
            enabled: listView.hasSelection()
            onClicked: root.deleteRequested()
        }
        Text { width: root.width - 68; text: root.title; color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
    }
    Rectangle {
        width: root.width
        height: 200
        color: "#303030"
        border.color: "#505050"
        DraggableListView {
            id: listView
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            nameEditable: true
            // Light names on the list's dark ground.
            textColor: "#e0e0e0"
            onInsertNewAfterRequested: root.addRequested()
            onDeleteSelectedRequested: root.deleteRequested()
            onCopyRequested: root.copyRequested()
            onCutRequested: {
                root.copyRequested()
                root.deleteRequested()
            }
            onPasteRequested: root.pasteRequested()
            onNameEdited: root.nameEdited(id, name)
        }
    }
}
