import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// One list of an animation's records (motions, directions, frames, layers, tracks or
// keyframes) with the buttons that add, delete and move them, and copy and paste them. It
// shows what entries gives and reports the user's choices.
Column {
    id: root
    property string title: ""
    property var entries: []
    property int currentId: -1
    // The text of one entry.
    property var label: function(entry) { return entry.name }
    property bool canAdd: true
    // Whether the add, delete and move buttons are shown; the copy and paste buttons.
    property bool editable: true
    property bool clipboard: false
    property bool canCopy: currentId >= 0
    property bool canPaste: true
    signal selected(int id)
    signal addRequested()
    signal deleteRequested(int id)
    signal moveRequested(int id, int step)
    signal copyRequested(int id)
    signal pasteRequested()
    spacing: 4
    width: 200

    Text { text: root.title; color: "#e0e0e0" }
    Rectangle {
        width: root.width
        height: 180
        color: "#303030"
        border.color: "#505050"
        ListView {
            id: listView
            objectName: "recordListView"
            anchors.fill: parent
            anchors.margins: 1
            clip: true
            model: root.entries
            delegate: Rectangle {
                width: listView.width
                height: 20
                color: modelData.id === root.currentId ? "#506080" : "transparent"
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    x: 4
                    text: root.label(modelData)
                    color: "#e0e0e0"
                }
                MouseArea {
                    anchors.fill: parent
                    onClicked: root.selected(modelData.id)
                }
            }
        }
    }
    Row {
        objectName: "editButtons"
        spacing: 2
        visible: root.editable
        Q.Button { objectName: "addButton"; text: qsTr("Add"); width: 48; enabled: root.canAdd; onClicked: root.addRequested() }
        Q.Button {
            objectName: "deleteButton"
            text: qsTr("Delete")
            width: 56
            enabled: root.currentId >= 0
            onClicked: root.deleteRequested(root.currentId)
        }
        Q.Button { text: "\u2191"; width: 40; enabled: root.currentId >= 0; onClicked: root.moveRequested(root.currentId, -1) }
        Q.Button { text: "\u2193"; width: 40; enabled: root.currentId >= 0; onClicked: root.moveRequested(root.currentId, 1) }
    }
    Row {
        objectName: "clipboardButtons"
        spacing: 2
        visible: root.clipboard
        Q.Button {
            objectName: "copyButton"
            text: qsTr("Copy")
            width: 56
            enabled: root.canCopy
            onClicked: root.copyRequested(root.currentId)
        }
        Q.Button {
            objectName: "pasteButton"
            text: qsTr("Paste")
            width: 56
            enabled: root.canPaste
            onClicked: root.pasteRequested()
        }
    }
}
