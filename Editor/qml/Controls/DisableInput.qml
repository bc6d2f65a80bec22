import QtQuick 2.15

// Swallows every mouse button and key over its parent while input is disabled; every
// disable needs its own enable.
MouseArea {
    id: disableInput
    anchors.fill: parent
    enabled: mask.masked
    acceptedButtons: Qt.AllButtons
    hoverEnabled: enabled
    Keys.onPressed: event.accepted = true
    onEnabledChanged: if (enabled) forceActiveFocus()

    function disableInput() { mask.disable() }
    function enableInput() { mask.enable() }
    function addInputEnabledCallback(callback) { mask.addCallback(callback) }

    function disableDelayEnable() {
        disableInput()
        applicationWindow.addDelayCallback(enableInput)
    }

    InputMaskCounter { id: mask }
}
