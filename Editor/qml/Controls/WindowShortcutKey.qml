import QtQuick 2.15
import "../Js/Tutorial.js" as Tutorial

// One key, pressed without modifiers, among the main window's shortcut handlers while `active`:
// it is reported to the tutorial under `name` and emits `triggered`.
QtObject {
    id: shortcut
    property int key: Qt.Key_F6
    property string name: "F6"
    property bool active: false
    property bool registered: false
    signal triggered()

    function onKey(event) {
        if (event.key !== key || event.modifiers !== Qt.NoModifier)
            return
        event.accepted = true
        Tutorial.report("onShortcutPressed", name)
        triggered()
    }

    function register(on) {
        if (typeof applicationWindow === "undefined" || on === registered)
            return
        if (on)
            applicationWindow.appendShortcutHandler(onKey)
        else
            applicationWindow.removeShortcutHandler(onKey)
        registered = on
    }

    onActiveChanged: register(active)
    Component.onCompleted: register(active)
    Component.onDestruction: register(false)
}
