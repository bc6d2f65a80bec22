import QtQuick 2.15
import QtQuick.Window 2.15 as W
import "../Js/Tutorial.js" as Tutorial
import "../Js/ScreenFit.js" as ScreenFit

W.Window {
    id: window
    // Moved onto the virtual desktop 1 ms after it is shown.
    property bool autoAdjustXy: true

    function appendShortcutHandler(handler) { shortcutHandlers.append(handler) }
    function removeShortcutHandler(handler) { shortcutHandlers.remove(handler) }

    ShortcutHandlerList { id: shortcutHandlers }

    onVisibleChanged: {
        if (visible) {
            Tutorial.report("onOpenDialog", objectName, window)
            if (autoAdjustXy)
                adjustTimer.start()
        } else {
            Tutorial.report("onCloseDialog", objectName, window)
        }
    }
    onXChanged: Tutorial.report("onXyChanged", window, x, y)
    onYChanged: Tutorial.report("onXyChanged", window, x, y)

    Timer {
        id: adjustTimer
        interval: 1
        onTriggered: ScreenFit.fitIntoScreen(window)
    }

    // A press on an empty part of the window hands the keys to the shortcut handlers.
    MouseArea {
        anchors.fill: parent
        z: -1
        onPressed: {
            keyHandler.forceActiveFocus()
            mouse.accepted = false
        }
    }

    Item {
        id: keyHandler
        Keys.onPressed: shortcutHandlers.dispatch(event)
    }
}
