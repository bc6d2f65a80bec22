import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0

// The dialogs a background job or a short request waits behind.
TestCase {
    id: testCase
    name: "JobDialogs"
    when: windowShown

    function test_aRequestThatTimesOutIsLoggedAndAnsweredFalse() {
        var component = Qt.createComponent("../../qml/Controls/ProcessingDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var answers = []
        var dialog = component.createObject(testCase, { "timeout": 10 })
        dialog.callback = function(success) { answers.push(success) }
        ignoreWarning(/ProcessingDialog: no answer within 10 ms/)
        dialog.show()
        tryCompare(answers, "length", 1)
        compare(answers[0], false)
        verify(!dialog.visible)
        dialog.destroy()
    }

    // Closed by the title bar's button, the request ends as by its time-out, once; a request
    // answered first (its callback cleared) hears nothing from the hiding.
    function test_aClosedRequestIsAnsweredFalseOnce() {
        var component = Qt.createComponent("../../qml/Controls/ProcessingDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var answers = []
        var dialog = createTemporaryObject(component, testCase)
        dialog.callback = function(success) { answers.push(success) }
        dialog.show()
        dialog.close()
        compare(answers, [false])
        verify(!dialog.visible)
        dialog.callback = function(success) { answers.push("answered " + success) }
        dialog.show()
        dialog.callback = null
        dialog.hide()
        compare(answers, [false])
    }

    function test_theProgressDialogKeepsItsPlace() {
        var component = Qt.createComponent("../../qml/Controls/ProgressBarDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var first = component.createObject(testCase)
        first.x = 37
        first.y = 41
        var gone = false
        first.Component.destruction.connect(function() { gone = true })
        first.destroy()
        tryVerify(function() { return gone }, 5000, "the first dialog was never destroyed")
        var second = component.createObject(testCase)
        compare(second.x, 37)
        compare(second.y, 41)
        second.destroy()
    }

    // Each showing of the export dialog starts from the default texts, not the last ones typed.
    function test_theExportDialogFillsItsFieldsWhenShown() {
        var component = Qt.createComponent("../../qml/Dialog/ExportDialog.qml")
        compare(component.status, Component.Ready, component.errorString())
        var dialog = createTemporaryObject(component, testCase, { "type": ProjectData.DataTypeObject })
        var author = ProjectData.getGameInformationDataValue("author") || ""
        for (var shown = 0; shown < 2; shown++) {
            dialog.show()
            compare([dialog.archiveTitle, dialog.author, dialog.description], ["export file", author, ""],
                    "showing " + shown)
            dialog.archiveTitle = "Road pack"
            dialog.author = "someone else"
            dialog.description = "old words"
            dialog.close()
        }
    }
}
