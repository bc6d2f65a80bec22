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
    // For a key that a control of the window left unhandled.
    function dispatchShortcut(event) { shortcutHandlers.dispatch(event) }

    ShortcutHandlerList { id: shortcutHandlers }

    // Only a named window tells the tutorial: the player takes a nameless one for the window its
    // pointer follows.
    function reportToTutorial(name) {
        if (objectName !== "")
            Tutorial.report.apply(null, arguments)
    }

    // Set once the window has been shown; a stored placement counts as shown before.
    property bool mPlaced: false

    // Whether the window stands where placeOverParent put it: it follows its own size changes
    // until it is moved.
    property bool mCentred: false
    property bool mPlacing: false

    // A window that has no place of its own yet opens centred over the window it belongs to.
    function placeOverParent() {
        var owner = transientParent
        if (!owner)
            return
        mPlacing = true
        x = owner.x + Math.round((owner.width - width) / 2)
        y = owner.y + Math.round((owner.height - height) / 2)
        if (autoAdjustXy)
            ScreenFit.fitIntoScreen(window)
        mPlacing = false
        mCentred = true
    }

    onWidthChanged: if (visible && mCentred) placeOverParent()
    onHeightChanged: if (visible && mCentred) placeOverParent()

    onVisibleChanged: {
        if (visible) {
            reportToTutorial("onOpenDialog", objectName, window)
            if (!mPlaced) {
                mPlaced = true
                if (x === 0 && y === 0)
                    placeOverParent()
            } else if (mCentred) {
                // Its window may have moved or changed size since it was last shown.
                placeOverParent()
            }
            if (autoAdjustXy)
                adjustTimer.start()
        } else {
            reportToTutorial("onCloseDialog", objectName, window)
        }
    }
    onXChanged: {
        mCentred = mCentred && mPlacing
        reportToTutorial("onXyChanged", window, x, y)
    }
    onYChanged: {
        mCentred = mCentred && mPlacing
        reportToTutorial("onXyChanged", window, x, y)
    }

    Timer {
        id: adjustTimer
        interval: 1
        onTriggered: {
            window.mPlacing = true
            ScreenFit.fitIntoScreen(window)
            window.mPlacing = false
        }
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
