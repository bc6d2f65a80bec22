import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

TestCase {
    id: testCase
    name: "AudioInfoRequest"

    Component { id: projectDataComponent; FakePlayerProjectData {} }
    Component {
        id: dialogComponent
        // The processing dialog: shown while a request waits.
        QtObject {
            property var callback: null
            property bool shown: false
            function show() { shown = true }
            function hide() { shown = false }
        }
    }
    Component { id: requestComponent; AudioInfoRequest {} }

    property var projectData
    property var dialog
    property var request

    function init() {
        projectData = createTemporaryObject(projectDataComponent, testCase)
        dialog = createTemporaryObject(dialogComponent, testCase)
        request = createTemporaryObject(requestComponent, testCase,
                                        { "projectData": projectData, "processingDialog": dialog })
    }

    function test_answer_data() {
        return [
            { tag: "usable", format: "Vorbis", rate: 44100, channels: 2, success: true },
            { tag: "no format", format: "", rate: 44100, channels: 2, success: false },
            { tag: "no rate", format: "Vorbis", rate: 0, channels: 2, success: false },
            { tag: "no channels", format: "Vorbis", rate: 44100, channels: 0, success: false }
        ]
    }

    function test_answer(data) {
        var answers = []
        request.requestAudioInfo("a.ogg", function() { answers.push(Array.from(arguments)) })
        verify(dialog.shown)
        projectData.audioInfoObtained(projectData.audioRequests[0], "audio", data.format, data.rate, data.channels)
        compare(answers.length, 1)
        compare(answers[0][0], data.success)
        verify(!dialog.shown, "the processing dialog stayed")
    }

    function test_answerToAnEarlierRequestIsDropped() {
        var first = []
        var second = []
        request.requestAudioInfo("a.ogg", function(success) { first.push(success) })
        request.requestAudioInfo("b.ogg", function(success) { second.push(success) })
        var ids = projectData.audioRequests
        projectData.audioInfoObtained(ids[0], "audio", "Vorbis", 44100, 2)
        compare(second, [], "the answer to the first request completed the second")
        projectData.audioInfoObtained(ids[1], "audio", "Vorbis", 22050, 1)
        compare(second, [true])
        compare(first, [])
    }

    function test_timeoutAnswersFalse() {
        var answers = []
        request.requestAudioInfo("a.ogg", function(success) { answers.push(success) })
        dialog.callback(false)
        compare(answers, [false])
        projectData.audioInfoObtained(projectData.audioRequests[0], "audio", "Vorbis", 44100, 2)
        compare(answers, [false], "an answer after the time-out was taken")
    }
}
