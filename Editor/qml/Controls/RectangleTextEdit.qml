import QtQuick 2.15
import "../QtControls"
import "../Singletons"

// A multi-line edit in a black frame. Every change is copied to the pair and reported.
Rectangle {
    id: box
    property alias text: edit.text
    property alias wrapMode: edit.wrapMode
    property alias textColor: edit.color
    property alias selectByMouse: edit.selectByMouse
    property string langCode
    property var pair: null
    property var textChangedCallback: null
    readonly property alias edit: edit
    signal editingFinished()

    color: Theme.controlBack
    border.color: "black"

    TextEdit {
        id: edit
        anchors.fill: parent
        anchors.margins: 2
        color: Theme.controlText
        wrapMode: TextEdit.WordWrap
        onEditingFinished: box.editingFinished()
        onTextChanged: {
            if (box.pair)
                box.pair.text = text
            if (box.textChangedCallback)
                box.textChangedCallback(box)
        }
    }
}
