import QtQuick 2.15
import "../Js/Tutorial.js" as Tutorial

// One key, pressed without modifiers, among the shortcut handlers of `window` (the main window
// when null) while `active`: it is reported to the tutorial under `name` and emits `triggered`.
QtObject {
    id: shortcut
    property int key: Qt.Key_F6
    property string name: "F6"
    property bool active: false
    property var window: null
    // The window the handler was added to, while it is there.
    property var registered: null
    signal triggered()

    function onKey(event) {
        if (event.key !== key || event.modifiers !== Qt.NoModifier)
            return
        event.accepted = true
        Tutorial.report("onShortcutPressed", name)
        triggered()
    }

    function register(on) {
        var host = window || (typeof applicationWindow === "undefined" ? null : applicationWindow)
        if (registered && (!on || registered !== host)) {
            // A window going away with its handlers needs no removal.
            if (typeof registered.removeShortcutHandler === "function")
                registered.removeShortcutHandler(onKey)
            registered = null
        }
        if (on && host && !registered) {
            host.appendShortcutHandler(onKey)
            registered = host
        }
    }

    onActiveChanged: register(active)
    onWindowChanged: register(active)
    Component.onCompleted: register(active)
    Component.onDestruction: register(false)
}
