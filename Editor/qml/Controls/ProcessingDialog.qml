import QtQuick 2.15
import Qt.labs.settings 1.0
import "../QtControls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// A request is running: dots cycle until it is answered, cancelled or times out. A time-out,
// a cancel or a close passes false; whoever answers clears the callback before hiding it.
Window {
    id: processingDialog
    property int timeout: 5000
    property bool cancelVisible: true
    property var callback: null

    objectName: "ProcessingDialog"
    modality: Qt.ApplicationModal
    width: 160
    height: 80

    function giveUp() {
        var answered = callback
        callback = null
        if (answered)
            answered(false)
    }

    onVisibleChanged: {
        if (visible && timeout > 0) {
            timeoutTimer.restart()
        } else if (!visible) {
            timeoutTimer.stop()
            giveUp()
        }
    }

    Settings {
        category: "ProcessingDialog.root"
        property alias x: processingDialog.x
        property alias y: processingDialog.y
        property alias width: processingDialog.width
        property alias height: processingDialog.height
    }

    Timer {
        id: timeoutTimer
        interval: processingDialog.timeout
        onTriggered: {
            console.warn("ProcessingDialog: no answer within " + processingDialog.timeout + " ms")
            processingDialog.hide()
        }
    }

    Timer {
        interval: 300
        repeat: true
        running: processingDialog.visible
        onTriggered: dots.text = dots.text.length >= 3 ? "." : dots.text + "."
    }

    GradationRectangle {
        anchors.fill: parent
    }

    Column {
        anchors.centerIn: parent
        spacing: 4
        Text {
            id: dots
            anchors.horizontalCenter: parent.horizontalCenter
            text: "."
        }
        Button {
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Cancel")
            visible: processingDialog.cancelVisible
            onClicked: {
                Tutorial.report("onCancelDialog", processingDialog)
                processingDialog.hide()
            }
        }
    }
}
