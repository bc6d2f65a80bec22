import QtQuick 2.15
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"

// A list of rows of 32 pixels showing each entry's "title"; a click selects and reports the
// row, a double click chooses it.
ListView {
    id: list
    signal chosen(int index)

    interactive: true
    clip: true
    delegate: Rectangle {
        width: list.width
        height: 32
        color: list.currentIndex === index ? Theme.selectedBack : "transparent"
        Text {
            anchors.fill: parent
            anchors.leftMargin: 4
            verticalAlignment: Text.AlignVCenter
            text: modelData.title
            elide: Text.ElideRight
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
