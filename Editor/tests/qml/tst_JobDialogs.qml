import QtQuick 2.15
import QtTest 1.2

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
}
