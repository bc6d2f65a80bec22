import QtQuick 2.15
import "../QtControls"
import "../Singletons"

// Plain text in a box.
Rectangle {
    property alias text: textItem.text
    property alias wrapMode: textItem.wrapMode
    property alias textColor: textItem.color
    property alias elide: textItem.elide
    readonly property alias contentWidth: textItem.contentWidth
    readonly property alias contentHeight: textItem.contentHeight

    color: Theme.controlBack
    border.color: Theme.controlBack

    Text {
        id: textItem
        x: 2
        y: 4
        width: parent.width - 4
        height: parent.height - 8
        color: Theme.controlText
    }
}
