import QtQuick 2.15
import "../QtControls" as C

// One row of an archive's contents: a kind, or an item under it indented, with the caution mark
// when an equal item of the project is used instead of a copy; a kind is marked when all its
// items are.
Row {
    readonly property bool caution: !!modelData.caution
    spacing: 4
    C.DialogCaption {
        anchors.verticalCenter: parent.verticalCenter
        text: (modelData.folder ? "" : "    ") + modelData.name
        font.bold: modelData.folder
    }
    Image {
        objectName: "caution"
        anchors.verticalCenter: parent.verticalCenter
        width: 16
        height: 16
        visible: parent.caution
        source: "../../icon/caution.png"
    }
}
