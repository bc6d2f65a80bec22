import QtQuick 2.15
import "../QtControls"
import "../Singletons"

// A label in a rounded box.
Rectangle {
    property alias text: label.text
    property alias wrapMode: label.wrapMode
    property alias textColor: label.color
    property alias elide: label.elide
    readonly property alias contentWidth: label.contentWidth
    readonly property alias contentHeight: label.contentHeight

    radius: 4
    color: Theme.controlBack
    border.color: Theme.controlBack

    Label {
        id: label
        anchors.fill: parent
        anchors.margins: 2
        color: Theme.controlText
        wrapMode: Text.WordWrap
        elide: Text.ElideRight
    }
}
