import QtQuick 2.15
import QtQuick.Window 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls"
import "../../Js/Tutorial.js" as Tutorial

// "Preview": plays the object in the test-play runtime through the main window's object preview,
// which starts or reuses the installed or configured runtime, loads the project, connects the
// object and sets `actionId` when it is 0 or more. `beforePreview` runs first (a page or dialog
// hands over its edits there) and `settingCallback` just before the changed objects go to the
// runtime. With `pausesRunning`, a click while the runtime holds a connected object pauses or
// resumes the game instead. While the button is shown and enabled, F6 presses it.
Button {
    id: button
    objectName: "previewButton"
    property int objectId: -1
    property int actionId: -1
    // Called just before the changed objects go to the runtime; none: null.
    property var settingCallback: null
    // Called before the preview starts; none: null.
    property var beforePreview: null
    // Where the waiting dialogs of the preview belong: an item or a window (a picker).
    property var owner: button
    property bool pausesRunning: false
    // The action program's button: its own chain, which sends neither an action nor a setting.
    property bool actionProgram: false
    property bool paused: false
    // What a click reports to the tutorial manager, in place of the button's name.
    property string tutorialName: "Preview"
    reportsClicks: false
    readonly property bool running: pausesRunning && ProjectData.playerInstanceId >= 0
    readonly property bool available: typeof applicationWindow !== "undefined"
                                      && typeof applicationWindow.startObjectPreview === "function"
    // Off while another control of the page holds F6.
    property bool shortcutEnabled: true
    // The window whose keys F6 is taken from: the main window when null (a dialog names itself).
    property var shortcutWindow: null
    // A button in a dialog that is not shown cannot be pressed either.
    readonly property bool armed: shortcutEnabled && visible && enabled && Window.window !== null && Window.window.visible
    text: !running ? qsTr("Preview") : paused ? qsTr("Resume") : qsTr("Pause")
    enabled: objectId >= 0 && available
    tooltip: available ? "" : qsTr("The object preview needs the editor's main window")

    function preview() {
        Tutorial.report("onButtonClicked", tutorialName)
        if (running) {
            paused = !paused
            ProjectData.sendMessageToPlayer(JSON.stringify({ "system": [{ "setPause": paused }] }))
            return
        }
        if (beforePreview)
            beforePreview()
        var done = function(result) {
            if (result !== true)
                console.warn("ObjectPreviewButton: the preview of object", button.objectId, "did not start:", result)
        }
        if (actionProgram)
            applicationWindow.startActionProgramPreview(objectId, owner, done)
        else
            applicationWindow.startObjectPreview(objectId, actionId, owner, done, settingCallback)
    }

    onRunningChanged: paused = false
    onClicked: preview()

    // The handler lives on its window only while the button can be pressed.
    WindowShortcutKey {
        active: button.armed
        window: button.shortcutWindow
        onTriggered: button.preview()
    }
}
