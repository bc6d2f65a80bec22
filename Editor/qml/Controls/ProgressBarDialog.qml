import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0
import "../QtControls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// Shows the progress of a background job; passes true when it finishes and false when it
// fails or is cancelled, once.
Window {
    id: progressBarDialog
    property var container: null
    property var target: null
    property bool cancellable: true
    property var callback: null

    objectName: "ProgressBarDialog"
    modality: Qt.ApplicationModal
    flags: Qt.Dialog | Qt.WindowTitleHint | (cancellable ? Qt.WindowCloseButtonHint : 0)
    width: 640
    height: 104
    minimumWidth: width
    maximumWidth: width
    minimumHeight: height
    maximumHeight: height

    function finish(result) {
        var finished = callback
        callback = null
        if (finished)
            finished(result)
    }

    function cancel() {
        Tutorial.report("onCancelDialog", progressBarDialog)
        hide()
        finish(false)
    }

    onVisibleChanged: {
        if (visible)
            progressBar.value = 0
    }

    onClosing: {
        if (callback)
            cancel()
    }

    Settings {
        category: "ObjectActionDialog.root"
        property alias x: progressBarDialog.x
        property alias y: progressBarDialog.y
        property alias width: progressBarDialog.width
        property alias height: progressBarDialog.height
    }

    Connections {
        target: progressBarDialog.target
        ignoreUnknownSignals: true
        function onProgressChanged() {
            if (progressBarDialog.visible)
                progressBar.value = progressBarDialog.target.progress
        }
        function onFinished() {
            progressBarDialog.finish(true)
        }
        function onErrorChanged() {
            var error = progressBarDialog.target.error
            if (!progressBarDialog.visible || !error)
                return
            applicationWindow.alert(error, null, progressBarDialog.container)
            progressBarDialog.finish(false)
        }
        function onScriptRequested() {
            progressBarDialog.target.execScript()
        }
        function onMessageChanged(message) {
            console.log("ProgressBarDialog: " + message)
            messageText.text = message
        }
    }

    GradationRectangle {
        anchors.fill: parent
    }

    Column {
        anchors.fill: parent
        anchors.margins: 12
        spacing: 8
        Row {
            spacing: 8
            width: parent.width
            Q.ProgressBar {
                id: progressBar
                width: parent.width - (cancelButton.visible ? cancelButton.width + 8 : 0)
                minimumValue: 0
                maximumValue: 1
            }
            Button {
                id: cancelButton
                objectName: "progressCancelButton"
                text: qsTr("Cancel")
                visible: progressBarDialog.cancellable
                onClicked: progressBarDialog.cancel()
            }
        }
        Text {
            id: messageText
            width: parent.width
            elide: Text.ElideRight
        }
    }
}
