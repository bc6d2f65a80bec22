import QtQuick 2.15

// Lets the running tutorial point at the control: a named control whose name is the one the
// tutorial tracks hands itself to the shell; every control withdraws itself when destroyed.
QtObject {
    id: hook
    property Item control

    readonly property var shell: typeof applicationWindow !== "undefined" ? applicationWindow : null

    function offer() {
        if (shell && control && control.objectName !== "" && control.objectName === shell.trackingName)
            shell.setTrackingControl(control)
    }

    property Connections mTrackingNameConnection: Connections {
        target: hook.shell
        ignoreUnknownSignals: true
        function onTrackingNameChanged() { hook.offer() }
    }

    Component.onCompleted: offer()
    Component.onDestruction: {
        if (shell)
            shell.unsetTrackingControl(control)
    }
}
