import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import "../QtControls"
import "../Singletons"
import "../MainWindow/Object/Command"
import "../Js/Tutorial.js" as Tutorial

// A filter effect edited whole, as the filter effect command edits it: edit(json, callback)
// shows it, OK hands the edited JSON text to callback, Cancel drops the edits.
Window {
    id: dialog
    objectName: "FilterEffectDialog"
    title: qsTr("Filter effect")
    width: 480
    height: 480
    modality: Qt.WindowModal
    color: Theme.window1
    property var callback: null
    readonly property alias settingPage: settingPage

    L.Settings {
        category: "FilterEffectDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    // An empty or unreadable text starts from a new effect.
    function edit(json, callback) {
        dialog.callback = callback
        settingPage.json = json
        settingPage.updateSettings()
        visible = true
    }

    function accept() {
        Tutorial.report("onOkDialog", dialog)
        settingPage.updateJson()
        visible = false
        if (callback)
            callback(JSON.stringify(JSON.parse(settingPage.json)))
    }

    function cancel() {
        Tutorial.report("onCancelDialog", dialog)
        visible = false
    }

    Q.ScrollView {
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: buttons.top; margins: 8 }
        ObjectActionCommandObjectFilterEffectSetting {
            id: settingPage
            onObject: false
        }
    }

    Row {
        id: buttons
        spacing: 8
        anchors { right: parent.right; bottom: parent.bottom; margins: 8 }
        Button { objectName: "okButton"; text: qsTr("OK"); onClicked: dialog.accept() }
        Button { objectName: "cancelButton"; text: qsTr("Cancel"); onClicked: dialog.cancel() }
    }
}
