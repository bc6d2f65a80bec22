import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/MainWindow/Animation"

// The settings dialog's particle sample preview against the editor's own link: a runtime on
// the link (linkPeer) sends the captured frames, and the dialog shows each and asks for the
// next one while the sample plays.
Item {
    id: area
    width: 400
    height: 300

    // The window plays a sample at once, as the preview chain does with a runtime that answers.
    QtObject {
        id: applicationWindow
        property var activeMenu: null
        property var exchangeMenu: null
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function raiseHand(control) {}
        property var previews: []
        function startParticleSamplePreview(name, container, callback) {
            previews.push(name)
            callback(true)
        }
    }

    TestCase {
        id: testCase
        name: "AnimationSettingDialog"
        when: windowShown

        Component { id: dialogComponent; AnimationSettingDialog { newAnim: true } }
        Component { id: frameComponent; ParticlePreviewFrame {} }

        function initTestCase() {
            linkPeer.open()
            tryVerify(function() { return ProjectData.getConnectionCount() === 1 })
        }

        // The next file's link starts from what its runtime hears.
        function cleanupTestCase() {
            linkPeer.close()
            tryVerify(function() { return ProjectData.getConnectionCount() === 0 })
            linkPeer.clear()
        }

        function init() {
            applicationWindow.previews = []
            linkPeer.clear()
        }

        function captureRequests() {
            return linkPeer.received.filter(function(text) { return text.indexOf("requestCapture") >= 0 }).length
        }

        // What the editor sent before this is in the runtime's hands once the marker is.
        function allHeard() {
            ProjectData.sendMessageToPlayer('{"system": [{"marker": null}]}')
            tryVerify(function() {
                var list = linkPeer.received
                return list.length > 0 && list[list.length - 1].indexOf("marker") >= 0
            }, 5000, "the runtime did not hear the marker")
        }

        // A frame from the runtime, once the editor has taken it.
        function frameArrives(width, height) {
            var arrived = frameSpy.count
            linkPeer.replyFrame(width, height)
            tryVerify(function() { return frameSpy.count === arrived + 1 }, 5000, "the frame did not arrive")
            allHeard()
        }

        SignalSpy { id: frameSpy; target: ProjectData; signalName: "particleFeedbackCaptureReceived" }

        function test_theSamplePreviewShowsEachFrameAndAsksForTheNextWhileItPlays() {
            var dialog = createTemporaryObject(dialogComponent, area)
            dialog.show()
            dialog.type = ProjectData.AnimationParticle
            dialog.dataName = "Bonfire"
            var frame = findChild(dialog, "particleSamplePreview")
            var image = findChild(dialog, "particleSamplePreviewImage")
            verify(frame && image, "the dialog has no frame for the sample")
            verify(frame.visible)
            compare([image.implicitWidth, image.implicitHeight], [ProjectData.screenWidth, ProjectData.screenHeight],
                    "the frame has the game's screen before the first capture")

            findChild(dialog, "particleSamplePreviewButton").clicked()
            compare(applicationWindow.previews, ["Bonfire"])
            frameArrives(64, 48)
            compare([image.implicitWidth, image.implicitHeight], [64, 48])
            compare([frame.width, frame.height], [Math.round(64 * frame.zoom), Math.round(48 * frame.zoom)],
                    "the frame is not as large as the frame shown")
            compare(captureRequests(), 1, "the next frame was not asked for")
            frameArrives(32, 24)
            compare(image.implicitWidth, 32)
            compare(captureRequests(), 2)

            // A sample that ended, or a dialog closed, asks for no more.
            ProjectData.particleFinished()
            frameArrives(32, 24)
            compare(captureRequests(), 2, "a finished sample asked for frames")
            findChild(dialog, "particleSamplePreviewButton").clicked()
            dialog.close()
            frameArrives(32, 24)
            compare(captureRequests(), 2, "a closed dialog asked for frames")
        }

        // The page's preview playing behind the dialog and the dialog's sample ask for one frame
        // after each, not one each.
        function test_twoPlayingPreviewsAskForOneFrameAfterEach() {
            var page = createTemporaryObject(frameComponent, area, { "playing": true })
            var sample = createTemporaryObject(frameComponent, area, { "playing": true })
            frameArrives(16, 16)
            compare(captureRequests(), 1)
            sample.playing = false
            frameArrives(16, 16)
            compare(captureRequests(), 2, "the preview still playing was not handed the frames back")
            page.playing = false
            frameArrives(16, 16)
            compare(captureRequests(), 2)
        }
    }
}
