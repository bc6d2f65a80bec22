import QtQuick 2.15
import "../QtControls"
import "../Singletons"

// A section header; a click opens or closes the section bound to contentVisible.
Item {
    id: header
    property url iconFilename
    property string headerName
    property bool contentVisible: true

    height: 24
    implicitWidth: row.width

    Row {
        id: row
        height: parent.height
        spacing: 4
        Image {
            anchors.verticalCenter: parent.verticalCenter
            width: 20
            height: 20
            source: header.contentVisible ? "../../icon/header_arrow_down.png" : "../../icon/header_arrow_right.png"
        }
        Image {
            anchors.verticalCenter: parent.verticalCenter
            visible: header.iconFilename != ""
            source: header.iconFilename
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: header.headerName
            font.bold: true
        }
    }

    MouseArea {
        anchors.fill: parent
        onClicked: header.contentVisible = !header.contentVisible
    }
}
