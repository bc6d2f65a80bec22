import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0 as L
import Brask.qel 1.0
import "../../QtControls"

// The editor's log as it grows, plug-ins' console output among it. It follows the log whether
// shown or not, and keeps the last 100 KiB of text.
Window {
    id: dialog
    objectName: "PluginLogDialog"
    title: qsTr("Script log")
    width: 966
    height: 788
    readonly property int maxLength: 100 * 1024
    property real readSize: 0
    property real logSize: 0

    function update() {
        if (logSize <= readSize)
            return
        var text = ProjectData.getLogRange(readSize, logSize - readSize)
        readSize = logSize
        var all = logText.text + text
        logText.text = all.length > maxLength ? all.substring(all.length - maxLength) : all
    }

    Connections {
        target: ProjectData
        function onLogSizeChanged(size) {
            dialog.logSize = size
            timer.restart()
        }
    }
    Timer {
        id: timer
        interval: 500
        onTriggered: dialog.update()
    }
    L.Settings {
        category: "PluginLogDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }

    Q.ScrollView {
        anchors.fill: parent
        anchors.margins: 8
        anchors.bottomMargin: 44
        TextEdit {
            id: logText
            objectName: "pluginLogText"
            width: dialog.width - 40
            readOnly: true
        }
    }
    Row {
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 8
        spacing: 4
        Button {
            objectName: "pluginLogClearButton"
            text: qsTr("Clear")
            onClicked: logText.text = ""
        }
        Button {
            objectName: "pluginLogCloseButton"
            text: qsTr("Close")
            onClicked: dialog.hide()
        }
    }
}
