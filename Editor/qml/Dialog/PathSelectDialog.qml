import QtQuick 2.15
import "../QtControls"

// Picks a folder; the caller reads the chosen folder. 1 accepted, -1 cancelled.
FileDialog {
    property var callback: null

    objectName: "PathSelectDialog"
    title: qsTr("Select directory")
    selectFolder: true

    onAccepted: {
        if (callback) {
            callback(1)
            close()
        }
    }
    onRejected: {
        if (callback) {
            callback(-1)
            close()
        }
    }
}
