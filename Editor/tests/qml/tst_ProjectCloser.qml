import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

TestCase {
    id: testCase
    name: "ProjectCloser"

    Component {
        id: projectDataComponent
        QtObject {
            property bool modified: false
            property int endLoggingCalls: 0
            function unloadProject() { modified = false }
            function endLogging() { endLoggingCalls++ }
        }
    }
    Component {
        id: undoRedoComponent
        QtObject {
            property bool undoViewClosed: false
            function closeUndoView() { undoViewClosed = true }
        }
    }
    Component { id: closerComponent; ProjectCloser {} }

    property var projectData
    property var undoRedo
    property var closer
    property var saveAnswer
    property int questions: 0
    property int windowCloses: 0
    property bool projectClosed: false

    function init() {
        questions = 0
        windowCloses = 0
        projectClosed = false
        projectData = createTemporaryObject(projectDataComponent, testCase)
        undoRedo = createTemporaryObject(undoRedoComponent, testCase)
        closer = createTemporaryObject(closerComponent, testCase, {
            "projectData": projectData,
            "undoRedo": undoRedo,
            "askSave": function(callback) { questions++; callback(testCase.saveAnswer) },
            "closeProject": function() { testCase.projectClosed = true; projectData.modified = false },
            "closeCaptureWindow": function() {},
            "closeWindow": function() {
                testCase.windowCloses++
                return closer.handleClosing()
            }
        })
    }

    function test_unmodifiedProjectClosesAtOnce() {
        verify(closer.handleClosing())
        compare(questions, 0)
        verify(undoRedo.undoViewClosed)
        compare(projectData.endLoggingCalls, 0, "the log must end with the event loop, not here")
    }

    // A window closed before its start screen drew has no undo stack yet.
    function test_closesBeforeTheUndoStackIsMade() {
        closer.undoRedo = null
        verify(closer.handleClosing())
    }

    function test_cancelledCloseKeepsTheEditorAndTheLog() {
        projectData.modified = true
        saveAnswer = -1
        verify(!closer.handleClosing())
        compare(questions, 1)
        verify(!closer.retryTimer.running, "a close is still pending after the user cancelled")
        compare(windowCloses, 0, "the window closed after the user cancelled")
        verify(!projectClosed)
        compare(projectData.endLoggingCalls, 0, "a cancelled close ended the log")
    }

    function test_closeAfterAnAnswer_data() {
        return [
            { tag: "saved", answer: 1 },
            { tag: "not saved", answer: 0 }
        ]
    }

    function test_closeAfterAnAnswer(data) {
        projectData.modified = true
        saveAnswer = data.answer
        verify(!closer.handleClosing(), "the window closed before the project was closed")
        verify(projectClosed)
        tryCompare(testCase, "windowCloses", 1, 1000)
        compare(questions, 1, "asked twice")
        verify(undoRedo.undoViewClosed)
    }
}
