import QtQuick 2.15
import "../QtControls"
import "../Singletons"

// A one-line input in a rounded box, with a placeholder while it is empty.
Rectangle {
    id: box
    property alias text: input.text
    property alias textColor: input.color
    property alias selectByMouse: input.selectByMouse
    property alias maximumLength: input.maximumLength
    property string placeholderText
    readonly property alias input: input
    signal editingFinished()
    signal escapePressed()

    radius: 4
    clip: true
    color: Theme.controlBack
    implicitHeight: input.implicitHeight + 4

    Text {
        anchors.fill: input
        verticalAlignment: Text.AlignVCenter
        text: box.placeholderText
        color: Theme.controlText2
        visible: input.text === "" && input.preeditText === ""
    }

    TextInput {
        id: input
        anchors.fill: parent
        anchors.leftMargin: 4
        anchors.rightMargin: 4
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.controlText
        onEditingFinished: box.editingFinished()
        Keys.onEscapePressed: box.escapePressed()
    }

    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.NoButton
        cursorShape: Qt.IBeamCursor
    }
}
