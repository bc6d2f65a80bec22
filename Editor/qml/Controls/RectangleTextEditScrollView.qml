import QtQuick 2.15
import "../QtControls"
import "../Singletons"
import "../Js/JsTool.js" as JsTool

// A multi-line edit in a black frame with scroll bars; the cursor stays in view.
Rectangle {
    id: box
    property alias text: edit.text
    property alias wrapMode: edit.wrapMode
    property alias textColor: edit.color
    property alias selectByMouse: edit.selectByMouse
    property alias textFormat: edit.textFormat
    property alias cursorPosition: edit.cursorPosition
    property alias undoEnabled: edit.undoEnabled
    readonly property alias selectedText: edit.selectedText
    property string langCode
    property var pair: null
    property var textChangedCallback: null
    readonly property alias edit: edit
    signal editingFinished()

    color: Theme.controlBack
    border.color: "black"

    ScrollView {
        id: scrollView
        anchors.fill: parent
        anchors.margins: 1

        TextEdit {
            id: edit
            width: Math.max(implicitWidth, scrollView.viewport.width)
            height: Math.max(implicitHeight, scrollView.viewport.height)
            color: Theme.controlText
            wrapMode: TextEdit.NoWrap
            onEditingFinished: box.editingFinished()
            onTextChanged: {
                if (box.pair)
                    box.pair.text = text
                if (box.textChangedCallback)
                    box.textChangedCallback(box)
            }
            onCursorRectangleChanged: {
                var r = cursorRectangle
                JsTool.scrollVisible(scrollView, r.x, r.y, r.width + 1, r.height)
            }
        }
    }
}
