import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"

// A list of rows of at least 32 pixels showing each entry's "title", wrapped to the list's
// width so that it reads whole; a click selects and reports the row, a double click chooses it.
ListView {
    id: list
    signal chosen(int index)
    // The titles are the program's own texts, which fit their rows.
    readonly property bool rowsFit: true

    interactive: true
    clip: true
    delegate: Rectangle {
        width: list.width
        height: Math.max(32, title.implicitHeight + 8)
        color: list.currentIndex === index ? Theme.selectedBack : "transparent"
        Text {
            id: title
            anchors.fill: parent
            anchors.leftMargin: 4
            anchors.rightMargin: 4
            verticalAlignment: Text.AlignVCenter
            text: modelData.title
            wrapMode: Text.Wrap
            font.family: Theme.normalFont
            font.pixelSize: Theme.fontSize
            color: list.currentIndex === index ? Theme.selectedText : Theme.normalText
        }
        MouseArea {
            anchors.fill: parent
            onClicked: {
                list.currentIndex = index
                TutorialManager.onListSelected(index)
            }
            onDoubleClicked: list.chosen(index)
        }
    }
}
