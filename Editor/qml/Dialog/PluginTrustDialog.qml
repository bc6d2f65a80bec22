import QtQuick 2.15
import QtQuick.Window 2.15 as W
import Brask.qel 1.0
import "../QtControls"
import "../Singletons"

// Asks whether the plug-ins of the project just opened may run. Only "Run plug-ins" runs
// them; the other button, Escape and closing the window leave them idle.
Window {
    id: dialog
    objectName: "PluginTrustDialog"
    title: qsTr("Plug-ins")
    modality: Qt.ApplicationModal
    flags: Qt.Dialog
    // The theme's text on the theme's ground, not on the platform's white.
    color: Theme.window2
    width: 480
    height: column.height + 32
    property var pluginNames: []

    function ask(names) {
        pluginNames = names
        show()
        requestActivate()
        runButton.forceActiveFocus()
    }

    function answer(run) {
        hide()
        if (run)
            ProjectData.runPlugins()
    }

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12
        focus: true
        Keys.onEscapePressed: dialog.answer(false)

        Text {
            objectName: "pluginTrustText"
            width: parent.width
            wrapMode: Text.WordWrap
            text: qsTr("This project contains plug-ins: %1\nPlug-ins are scripts that run inside the editor. Run them only if you trust where this project comes from.")
                  .arg(dialog.pluginNames.join(", "))
        }
        Row {
            anchors.right: parent.right
            spacing: 8
            Button {
                id: runButton
                objectName: "runPluginsButton"
                text: qsTr("Run plug-ins")
                onClicked: dialog.answer(true)
                Keys.onEscapePressed: dialog.answer(false)
            }
            Button {
                objectName: "openWithoutPluginsButton"
                text: qsTr("Open without plug-ins")
                onClicked: dialog.answer(false)
                Keys.onEscapePressed: dialog.answer(false)
            }
        }
    }
}
