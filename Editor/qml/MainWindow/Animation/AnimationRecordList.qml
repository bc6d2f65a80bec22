import QtQuick 2.15
import QtQuick.Controls 1.4 as Q

// One list of an animation's records (motions, directions, frames or layers) with the buttons
// that add, delete and move them. It shows what entries gives and reports the user's choices.
Column {
    id: root
    property string title: ""
    property var entries: []
    property int currentId: -1
    // The text of one entry.
    property var label: function(entry) { return entry.name }
    property bool canAdd: true
    signal selected(int id)
    signal addRequested()
    signal deleteRequested(int id)
    signal moveRequested(int id, int step)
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
        spacing: 2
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
}
