import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Qt.labs.settings 1.0 as L
import "../../QtControls"
import "../../Singletons"

// A script error: its text above the numbered script, the failing line selected.
Window {
    id: dialog
    objectName: "PluginScriptErrorDialog"
    title: qsTr("Script error")
    modality: Qt.WindowModal
    width: 966
    height: 788
    property string errorText: ""
    property string scriptText: ""
    property int errorLine: 0

    // The script with "N: " before each line, and where the error line starts and ends in it.
    function numbered() {
        var lines = scriptText.split("\n")
        var text = ""
        var start = -1
        var end = -1
        for (var i = 0; i < lines.length; i++) {
            if (i + 1 === errorLine)
                start = text.length
            text += (i + 1) + ": " + lines[i] + (i + 1 < lines.length ? "\n" : "")
            if (i + 1 === errorLine)
                end = text.length
        }
        return { "text": text, "start": start, "end": end }
    }

    function refresh() {
        var shown = numbered()
        scriptEdit.text = shown.text
        if (shown.start >= 0) {
            scriptEdit.select(shown.start, shown.end)
            scriptView.flickableItem.contentY = Math.max(0, scriptEdit.positionToRectangle(shown.start).y
                                                             - scriptView.viewport.height / 2)
        } else {
            scriptEdit.deselect()
        }
    }

    onVisibleChanged: if (visible) refresh()
    onScriptTextChanged: if (visible) refresh()
    onErrorLineChanged: if (visible) refresh()

    L.Settings {
        category: "PluginScriptErrorDialog.root"
        property alias x: dialog.x
        property alias y: dialog.y
        property alias width: dialog.width
        property alias height: dialog.height
    }
    L.Settings {
        category: "PluginScriptErrorDialog.errorRectangle"
        property alias height: errorRectangle.height
    }

    Item {
        anchors.fill: parent
        anchors.margins: 8

        SplitView {
            anchors.top: parent.top
            anchors.bottom: closeButton.top
            anchors.bottomMargin: 8
            width: parent.width
            orientation: Qt.Vertical

            Item {
                id: errorRectangle
                height: 160
                Layout.minimumHeight: 100
                Q.ScrollView {
                    anchors.fill: parent
                    TextEdit {
                        objectName: "scriptErrorText"
                        width: dialog.width - 40
                        readOnly: true
                        text: dialog.errorText
                    }
                }
            }
            Q.ScrollView {
                id: scriptView
                Layout.minimumHeight: 100
                TextEdit {
                    id: scriptEdit
                    objectName: "scriptErrorScript"
                    readOnly: true
                    wrapMode: TextEdit.NoWrap
                }
            }
        }
        Button {
            id: closeButton
            objectName: "scriptErrorCloseButton"
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: qsTr("Close")
            onClicked: dialog.close()
        }
    }
}
