import QtQuick 2.15
import QtQuick.Dialogs 1.3 as D
import "../QtControls"
import "../Js/Tutorial.js" as Tutorial

// Answers one question per callback: 1 yes, 0 no, -1 closed without an answer.
MessageDialog {
    id: confirmDialog
    property var callback: null

    objectName: "ConfirmDialog"
    title: qsTr("Confirmation")
    text: qsTr("Are you sure?")
    standardButtons: D.StandardButton.Yes | D.StandardButton.No

    // The question goes first: while it is shown it blocks the other windows, and a window
    // that the answer closes (the dialog that asked) would refuse to close.
    function answerWith(report, result) {
        Tutorial.report("onButtonClicked", report)
        var answered = callback
        callback = null
        close()
        if (answered)
            answered(result)
    }

    onYes: answerWith("Yes", 1)
    onNo: answerWith("No", 0)
    onRejected: answerWith("Rejected", -1)
}
