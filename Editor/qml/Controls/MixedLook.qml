import QtQuick 2.15
import "../QtControls"

// Covers a number field whose selected items differ; a click applies the shown value to all.
Rectangle {
    id: mixedLook
    property bool showText: true
    signal clicked()

    color: "white"
    border.color: "gray"

    Text {
        anchors.centerIn: parent
        visible: mixedLook.showText
        text: qsTr("Not the same")
        color: "gray"
    }

    MouseArea {
        anchors.fill: parent
        onClicked: mixedLook.clicked()
    }
}
