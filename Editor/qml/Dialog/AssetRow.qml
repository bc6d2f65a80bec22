import QtQuick 2.15
import "../QtControls" as C
import "../Singletons"

// One row of an archive's contents: a kind, or an item under it indented, marked when an
// equal item of the project is used instead of a copy; a kind is marked when all its items are.
C.DialogCaption {
    readonly property bool caution: !!modelData.caution
    text: (modelData.folder ? "" : "    ") + modelData.name + (caution ? "  " + qsTr("(exists)") : "")
    color: caution ? Theme.cautionText : Theme.normalText
    font.bold: modelData.folder
}
