import QtQuick 2.15
import Brask.qel 1.0

// The object simulation's link to the test play through the main window's player requests:
// each step starts after the previous one succeeded. Without a test-play link in this build
// the start fails at once.
QtObject {
    id: playerLink
    signal physicsFeedback(string physicsInfo)
    property var window: typeof applicationWindow !== "undefined" ? applicationWindow : null
    property var container: null
    // Reached through a property: the test-play calls exist only in builds with the link.
    property var projectData: ProjectData

    function available() {
        return window !== null && typeof projectData.sendMessageToPlayer === "function"
                && typeof projectData.startPlayer === "function"
    }

    function send(message) {
        if (available())
            projectData.sendMessageToPlayer(JSON.stringify(message))
    }

    // Each step starts after the previous one succeeded; done(true) after the last.
    function runSteps(steps, done) {
        window.playerRequests().runSteps(steps, function(result) { done(result === true) })
    }

    // The scene itself, its parts' physics from the object layouts.
    function startScene(sceneId, done) {
        if (!available()) {
            done(false)
            return
        }
        window.playerRequests().startPhysicsScene(sceneId, container, function(result) { done(result === true) })
    }

    function start(objectId, done) {
        if (!available()) {
            done(false)
            return
        }
        var steps = [
            function(next) { window.startPlayer(container, next) },
            function(next) { send({ "system": [{ "setFullScreen": false }] }); next(true) },
            function(next) { window.startPlayerProjectLoad(container, next) },
            function(next) { ProjectData.setObjectDataValue(objectId, "previewObjectSimulation", true); next(true) },
            function(next) { window.startPlayerFlushObject(container, next) },
            function(next) { window.sendObjectPhysicsSimulationScene(objectId, container, next) },
            function(next) { window.startPlayerScene(Gui.PhysicsSimulationSceneId, true, container, next) }
        ]
        runSteps(steps, done)
    }

    property Connections playerConnections: Connections {
        target: PlayerIf
        ignoreUnknownSignals: true
        function onPlayerPhysicsFeedback(physicsInfo) { playerLink.physicsFeedback(physicsInfo) }
    }
}
