import QtQuick 2.15
import QtQuick.Window 2.15
import "../../QtControls"
import "../../Js/Tutorial.js" as Tutorial

// "Preview": the object played in the test-play runtime with no action given. While the button
// is shown and enabled, F6 presses it.
Button {
    id: button
    objectName: "previewButton"
    property int objectId: -1
    // Called just before the changed objects go to the runtime; none: null.
    property var settingCallback: null
    // Called before the preview starts (a dialog hands over its edits); none: null.
    property var beforePreview: null
    // A button in a dialog that is not shown cannot be pressed either.
    readonly property bool armed: visible && enabled && Window.window !== null && Window.window.visible
    property bool registered: false
    text: qsTr("Preview")
    enabled: objectId >= 0

    function preview() {
        Tutorial.report("onButtonClicked", "Preview")
        if (beforePreview)
            beforePreview()
        applicationWindow.startObjectPreview(objectId, -1, button, function(result) {
            if (result !== true)
                console.warn("ObjectPreviewButton: the preview of object", button.objectId, "did not start:", result)
        }, settingCallback)
    }

    function onKey(event) {
        if (event.key !== Qt.Key_F6 || event.modifiers !== Qt.NoModifier)
            return
        event.accepted = true
        Tutorial.report("onShortcutPressed", "F6")
        preview()
    }

    // The handler lives on the main window only while the button can be pressed.
    function register(on) {
        if (typeof applicationWindow === "undefined" || on === registered)
            return
        if (on)
            applicationWindow.appendShortcutHandler(onKey)
        else
            applicationWindow.removeShortcutHandler(onKey)
        registered = on
    }

    onArmedChanged: register(armed)
    Component.onCompleted: register(armed)
    Component.onDestruction: register(false)
    onClicked: preview()
}
