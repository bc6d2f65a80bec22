import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// "Preview": plays the object in the test-play runtime through the main window's object preview,
// which starts or reuses the installed or configured runtime, loads the project, connects the
// object and sets `actionId` when it is 0 or more. `beforeStart` runs first (a page writes its
// settings there) and `settings` just before the changed objects go to the runtime. With
// `pausesRunning`, a click while the runtime holds a connected object pauses or resumes the game
// instead. F6 presses the button while it is visible and enabled.
Q.Button {
    id: button
    objectName: "objectPreviewButton"
    property int objectId: -1
    property int actionId: -1
    property var beforeStart: null
    property var settings: null
    // Where the waiting dialogs of the preview belong.
    property Item owner: button
    property bool pausesRunning: false
    property bool paused: false
    readonly property bool running: pausesRunning && ProjectData.playerInstanceId >= 0
    property var window: typeof applicationWindow !== "undefined" ? applicationWindow : null
    readonly property bool available: window !== null && typeof window.startObjectPreview === "function"

    text: !running ? qsTr("Preview") : paused ? qsTr("Resume") : qsTr("Pause")
    enabled: objectId >= 0 && available
    tooltip: available ? "" : qsTr("The object preview needs the editor's main window")

    onRunningChanged: paused = false
    onClicked: {
        if (running) {
            paused = !paused
            ProjectData.sendMessageToPlayer(JSON.stringify({ "system": [{ "setPause": paused }] }))
            return
        }
        if (beforeStart)
            beforeStart()
        window.startObjectPreview(objectId, actionId, owner, function(result) {
            if (result !== true)
                console.warn("ObjectPreviewButton: the preview did not start", objectId, result)
        }, settings)
    }

    Shortcut {
        sequence: "F6"
        enabled: button.visible && button.enabled
        onActivated: button.clicked()
    }
}
