import QtQuick 2.15
import QtQuick.Window 2.15 as W
import QtTest 1.2

// The question's answer runs once the question is out of the way, so it can close the window
// that asked (a window under a modal question refuses to close).
TestCase {
    id: testCase
    name: "ConfirmDialog"
    when: windowShown

    W.Window {
        id: asking
        width: 200
        height: 100
    }

    function test_anAnswerCanCloseTheWindowThatAsked_data() {
        return [{ tag: "Yes", report: "Yes", answer: 1 }, { tag: "No", report: "No", answer: 0 }]
    }

    function test_anAnswerCanCloseTheWindowThatAsked(data) {
        asking.show()
        tryVerify(function() { return asking.visible })
        var question = Qt.createComponent("../../qml/Dialog/ConfirmDialog.qml").createObject(testCase)
        var answers = []
        question.callback = function(answer) {
            answers.push(answer)
            asking.close()
        }
        question.open()
        tryVerify(function() { return question.visible })
        question.answerWith(data.report, data.answer)
        compare(answers, [data.answer])
        verify(!asking.visible, "the window that asked stayed open")
        verify(!question.visible, "the question is still shown")
        question.destroy()
    }
}
