import QtQuick 2.15

// One way across a portal, drawn as an arrow that is lit while the way is open; a click opens
// or closes it through the view's value and write.
Item {
    id: arrow
    property var view
    property string name
    property bool pointsLeft: false
    readonly property bool on: view.value(name) === true
    readonly property color shade: on ? "#60d060" : "#606060"
    objectName: name
    width: 40
    height: 24

    Item {
        anchors.fill: parent
        rotation: arrow.pointsLeft ? 180 : 0
        Rectangle {
            x: 2
            width: parent.width - 14
            height: 6
            anchors.verticalCenter: parent.verticalCenter
            color: arrow.shade
        }
        // The head: a square turned by 45 degrees, of which the right half shows.
        Item {
            x: parent.width - 16
            width: 14
            height: parent.height
            clip: true
            Rectangle {
                x: -8
                width: 16
                height: 16
                rotation: 45
                anchors.verticalCenter: parent.verticalCenter
                color: arrow.shade
            }
        }
    }
    MouseArea {
        anchors.fill: parent
        onClicked: arrow.view.write(arrow.name, !arrow.on)
    }
}
