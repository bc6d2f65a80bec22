import QtQuick 2.15

// The icon of portal A (side 0) or B (side 1): the portal picture with its letter.
Item {
    id: icon
    property int side: 0
    readonly property string letter: side === 1 ? "B" : "A"
    objectName: "portalIcon" + letter
    width: 26
    height: 16

    Image {
        source: "../../../icon/portal.png"
        width: 16
        height: 16
    }
    Text {
        x: 16
        anchors.verticalCenter: parent.verticalCenter
        text: icon.letter
        color: "#e0e0e0"
        font.bold: true
    }
}
