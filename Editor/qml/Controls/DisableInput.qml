import QtQuick 2.15
import QtQuick.Window 2.15

// Swallows every mouse button and key over its parent while input is disabled; every
// disable needs its own enable. The keys come back to the item that had them before, so a
// window's shortcuts work again once the mask lifts.
MouseArea {
    id: disableInput
    // The counter it follows; its own, which lifts before its callbacks run, unless the owner
    // shares one.
    property InputMaskCounter mask: InputMaskCounter { liftsFirst: true }
    // Takes the keys when the item that had them is gone or out of sight; none: null.
    property Item fallbackFocus: null
    property Item mFocusBefore: null
    anchors.fill: parent
    enabled: mask.masked
    acceptedButtons: Qt.AllButtons
    hoverEnabled: enabled
    Keys.onPressed: event.accepted = true
    onEnabledChanged: {
        if (enabled) {
            mFocusBefore = Window.activeFocusItem
            forceActiveFocus()
        } else {
            giveFocusBack()
        }
    }

    function giveFocusBack() {
        var before = mFocusBefore
        mFocusBefore = null
        // A field that went out of sight meanwhile must not take typing unseen.
        var next = before && before !== disableInput && before.visible ? before
                 : fallbackFocus && fallbackFocus.visible ? fallbackFocus : null
        if (next)
            next.forceActiveFocus()
        else
            focus = false
    }

    function disableInput() { mask.disable() }
    function enableInput() { mask.enable() }
    function addInputEnabledCallback(callback) { mask.addCallback(callback) }

    function disableDelayEnable() {
        disableInput()
        applicationWindow.addDelayCallback(enableInput)
    }
}
