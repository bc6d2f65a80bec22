import QtQuick 2.15 as Q
import "../Singletons"

Q.TextEdit {
    id: textEdit
    // With false, the undo and redo keys undo and redo the editor's steps instead of the typing.
    property bool undoEnabled: true

    font.family: Theme.fixedFont
    font.pixelSize: Theme.fontSize
    opacity: enabled ? 1 : 0.5
    selectionColor: Theme.selectedEdBack
    selectedTextColor: Theme.selectedEdText
    selectByMouse: true
    wrapMode: Q.TextEdit.Wrap

    Q.Keys.onPressed: {
        if (undoEnabled)
            return
        if (event.matches(Q.StandardKey.Undo)) {
            applicationWindow.undo()
            event.accepted = true
        } else if (event.matches(Q.StandardKey.Redo)) {
            applicationWindow.redo()
            event.accepted = true
        }
    }
    TrackingHook { control: textEdit }
}
