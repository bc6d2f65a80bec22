import QtQuick 2.15
import QtQuick.Dialogs 1.3 as D

// The system colour picker; the page behind ignores input while it is shown.
D.ColorDialog {
    property var callback: null
    property var disableInput: null

    objectName: "ColorDialog"

    onVisibleChanged: {
        if (!disableInput)
            return
        if (visible)
            disableInput.disableInput()
        else
            disableInput.enableInput()
    }

    onAccepted: {
        var chosen = callback
        callback = null
        if (chosen)
            chosen(color)
    }
}
