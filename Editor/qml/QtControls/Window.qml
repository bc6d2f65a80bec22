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

    // Set once the window has been shown; a stored placement counts as shown before.
    property bool mPlaced: false

    // A window that has no place of its own yet opens centred over the window it belongs to.
    function placeOverParent() {
        var owner = transientParent
        if (!owner || x !== 0 || y !== 0)
            return
        x = owner.x + Math.round((owner.width - width) / 2)
        y = owner.y + Math.round((owner.height - height) / 2)
    }

    onVisibleChanged: {
        if (visible) {
            Tutorial.report("onOpenDialog", objectName, window)
            if (!mPlaced) {
                mPlaced = true
                placeOverParent()
            }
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
