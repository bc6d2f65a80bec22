import QtQuick 2.15
import QtQuick.Dialogs 1.3 as D
import "../QtControls"

// 1 yes or OK, 0 no, -1 closed or cancelled; the callback stays set.
MessageDialog {
    property var callback: null

    objectName: "NameChangeDialog"
    title: "Dummy title"
    text: "Dummy text"
    standardButtons: D.StandardButton.Yes | D.StandardButton.No

    onAccepted: if (callback) callback(1)
    onYes: if (callback) callback(1)
    onNo: if (callback) callback(0)
    onRejected: if (callback) callback(-1)
}
