import QtQuick 2.15
import "../QtControls"
import "../Singletons"
import "../Js/Tutorial.js" as Tutorial

// Waits for the running game; input stays masked while the dialog exists. Cancel tells the
// waiting step false.
Window {
    id: playerWaitingDialog
    property var cancelCallback: null

    objectName: "PlayerWaitingDialog"
    width: 160
    height: 80

    onVisibleChanged: {
        if (!visible)
            destroy()
    }

    Component.onCompleted: applicationWindow.disableInput()
    Component.onDestruction: applicationWindow.enableInput()

    GradationRectangle {
        anchors.fill: parent
    }

    GroupBox {
        anchors.fill: parent
        anchors.margins: 4
        title: qsTr("Loading...")
        Button {
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            text: qsTr("Cancel")
            onClicked: {
                Tutorial.report("onCancelDialog", playerWaitingDialog)
                var cancelled = playerWaitingDialog.cancelCallback
                playerWaitingDialog.hide()
                if (cancelled)
                    cancelled(false)
            }
        }
    }
}
