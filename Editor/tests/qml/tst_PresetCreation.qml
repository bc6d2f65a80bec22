import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"
import "../../qml/ProjectSelect"

// A tutorial's preset that was unpacked but does not open: the user hears why from the load
// first, then that the new project did not open, and the unpacked files stay.
Item {
    id: area
    width: 640
    height: 480

    QtObject {
        id: applicationWindow
        property var alerts: []
        property url projectFolder: ""
        property string trackingName: ""
        function setTrackingControl(control) {}
        function unsetTrackingControl(control) {}
        function alert(message, callback, container) { alerts.push(message) }
        function disableInput() {}
        function enableInput() {}
        function setRegion(region, link) {}
        // As the shell does: the job runs behind the progress dialog, which tells its failure.
        function runJob(title, target, cancellable, start, done, container) {
            var dialog = progressComponent.createObject(area, { "target": target, "cancellable": cancellable,
                                                                "container": container })
            dialog.callback = function(success) {
                dialog.hide()
                done(success)
            }
            dialog.visible = true
            start()
        }
    }

    Component {
        id: progressComponent
        ProgressBarDialog {}
    }

    TestCase {
        id: testCase
        name: "PresetCreation"
        when: windowShown

        Component {
            id: pageComponent
            CreateProject { width: 640; height: 480 }
        }

        function init() {
            applicationWindow.alerts = []
        }

        function test_aPresetThatDoesNotOpenIsToldAfterTheLoadsOwnAlert() {
            var page = createTemporaryObject(pageComponent, area)
            var folder = testFiles.makeFolder("PresetGame")
            verify(testFiles.writeFile(folder + "/" + ProjectData.getProjectIdName(), "not a project"))
            page.presetRequest = { "folder": folder, "basePath": folder + "/.." }
            page.finishPresetCreation(true)
            tryCompare(applicationWindow.alerts, "length", 2, 20000)
            verify(applicationWindow.alerts[0] !== "" && applicationWindow.alerts[0] !== "Failed to open new project",
                   applicationWindow.alerts[0])
            compare(applicationWindow.alerts[1], "Failed to open new project")
            verify(SystemService.fileExists(folder + "/" + ProjectData.getProjectIdName()), "the unpacked preset stays")
        }


        SignalSpy {
            id: presetLoadedSpy
            target: TutorialManager
            signalName: "presetDataLoaded"
        }

        // A zip of "Top/" and "Top/Game.tslproject", as the companion sends it.
        readonly property string latePreset: "UEsDBBQAAAAAAAAAIQAAAAAAAAAAAAAAAAAEAAAAVG9wL1BLAwQUAAAACADJrp9d7tCzLwkAAAAHAAAAEwAAAFRvcC9HYW1lLnRzbHByb2plY3QrKMrPSk0uAQBQSwECFAMUAAAAAAAAACEAAAAAAAAAAAAAAAAABAAAAAAAAAAAAAAAgAEAAAAAVG9wL1BLAQIUAxQAAAAIAMmun13u0LMvCQAAAAcAAAATAAAAAAAAAAAAAACAASIAAABUb3AvR2FtZS50c2xwcm9qZWN0UEsFBgAAAAACAAIAcwAAAFwAAAAAAA=="

        // The user was told the creation failed: a preset that comes later must not fill the
        // folder, or a retry under the same name is refused.
        function test_aPresetArrivingAfterTheGiveUpIsDropped() {
            presetLoadedSpy.clear()
            var page = createTemporaryObject(pageComponent, area)
            var base = testFiles.makeFolder("LatePresetBase")
            page.presetWaitMs = 1
            page.startPresetCreation("LateGame", base)
            tryCompare(applicationWindow.alerts, "length", 1)
            compare(applicationWindow.alerts[0], "Failed to create new project")
            TutorialManager.onReceived("feedbackPresetData\x01" + latePreset + "\x01" + "0")
            compare(presetLoadedSpy.count, 0, "the request stayed open after the give-up")
            verify(!SystemService.fileExists(base + "/LateGame"), "the late preset filled the folder")
            compare(applicationWindow.alerts.length, 1)
        }
    }
}
