import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"

// The off-screen capture of animation frames: requests take their turn, and the project's answer
// decides whether the one who asked hears back.
Item {
    id: area
    width: 200
    height: 200

    TestCase {
        id: testCase
        name: "AnimationCapture"
        when: windowShown

        Component { id: captureComponent; AnimationCaptureItem {} }

        property var imageId: -1

        function initTestCase() {
            ProjectData.setProjectFilename(testFiles.makeProject("Capture"))
            UndoRedo.beginSequence("addImage()")
            imageId = ProjectData.addImage(SystemService.getLocalFileFromUrl(Qt.resolvedUrl("data/spin.png")))
            UndoRedo.endSequence()
            verify(ProjectData.getImageFilename(imageId) !== "", "an image sheet to draw from")
        }

        function cleanupTestCase() {
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
            ProjectData.setProjectFilename("")
        }

        // The project knows no animation 404: both pictures are drawn and handed over, and
        // refused, so nobody is called back; the queue still goes on to the second.
        function test_aRefusedPictureSkipsItsCallback() {
            var capture = createTemporaryObject(captureComponent, area)
            var answered = []
            var answer = function(arg) { answered.push(arg) }
            testFiles.startLogCapture()
            verify(capture.captureImage(true, imageId, 1, 1, 0, "", 404, 1, 1, 1, answer, "first"))
            verify(capture.captureImage(true, imageId, 1, 1, 0, "", 404, 1, 1, 2, answer, "second"))
            tryVerify(function() { return capture.current === null && capture.queue.length === 0 })
            var refused = testFiles.takeLog().filter(function(line) {
                return line.indexOf("animationData not found") >= 0
            })
            compare(refused.length, 2, "both pictures reached the project")
            compare(answered, [])
            verify(!capture.captureImage(null, -1, 1, 1, 0, "", 404, 1, 1, 3, answer, "none"))
            compare(answered, ["none"], "a request that draws nothing still ends with its callback")
        }
    }
}
