import QtQuick 2.15
import Brask.qel 1.0

// The pointer over a preview goes to its focus handle item, in the item's own pixels: a press
// picks what lies under it or starts a band, a drag moves or resizes what it picked. Every
// press to its release is one undo step; at its end focusChosen tells what the press picked,
// then edited follows when the gesture changed something.
MouseArea {
    id: area
    property FocusHandleItem handle: null
    // The name of the gesture's undo step.
    property string stepName: ""
    property bool changed: false
    property bool open: false
    signal edited()
    signal focusChosen()
    acceptedButtons: Qt.LeftButton
    enabled: handle !== null

    function handlePoint(mouse) {
        var p = mapToItem(handle, mouse.x, mouse.y)
        return [Math.round(p.x), Math.round(p.y)]
    }
    function finish() {
        if (!open)
            return
        open = false
        UndoRedo.endSequence()
        focusChosen()
        if (changed)
            edited()
    }

    onPressed: {
        var p = handlePoint(mouse)
        UndoRedo.beginSequence(stepName)
        open = true
        changed = handle.onPressed(p[0], p[1], mouse.modifiers)
    }
    onPositionChanged: {
        var p = handlePoint(mouse)
        if (open && handle.onPositionChanged(p[0], p[1], mouse.modifiers))
            changed = true
    }
    onReleased: {
        var p = handlePoint(mouse)
        if (open && handle.onReleased(p[0], p[1], mouse.modifiers))
            changed = true
        finish()
    }
    onCanceled: finish()
}
