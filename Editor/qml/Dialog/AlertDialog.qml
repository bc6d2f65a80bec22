import QtQuick 2.15
import QtQuick.Dialogs 1.3 as D
import "../QtControls"

MessageDialog {
    // Called with true for OK, false when the window was closed.
    property var callback: null

    objectName: "AlertDialog"
    title: qsTr("Warning")
    text: "Alert message"
    standardButtons: D.StandardButton.Ok

    onAccepted: if (callback) callback(true)
    onRejected: if (callback) callback(false)
}
