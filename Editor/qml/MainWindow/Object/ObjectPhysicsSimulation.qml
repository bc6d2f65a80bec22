import QtQuick 2.15
import Brask.qel 1.0

// The physics simulation of an object's layout in the test play. The link does the talking:
// start(objectId, done) brings the game to the object's simulation scene and calls done(true)
// when it runs; send(message) hands a message to the game; its physicsFeedback(text) signal
// brings each report. Every report is written into the object's parts, and one run of the
// simulation, however many reports it takes, is one undo step.
QtObject {
    id: simulation
    property var link: null
    property int objectId: -1
    property bool running: false
    // A report was written into the project.
    signal applied()
    // The link could not start the game.
    signal failed()

    function start() {
        if (running || !link || objectId < 0)
            return
        running = true
        var startedFor = objectId
        link.start(objectId, function(ok) {
            if (!running || startedFor !== objectId)
                return
            if (ok !== true) {
                running = false
                failed()
                return
            }
            link.send({ "system": [{ "setPreviewMode": "physics" }],
                        "scene": [{ "watchPhysics": { "scenePartIdList": [1] } }, { "requestPhysics": null }] })
        })
    }

    function stop() {
        if (!running)
            return
        running = false
        if (link)
            link.send({ "system": [{ "setPreviewMode": "scene" }] })
    }

    function apply(physicsInfo) {
        if (!running)
            return
        PlayerIf.applySimulationReport(false, objectId, physicsInfo)
        link.send({ "scene": [{ "requestPhysics": null }] })
        applied()
    }

    onObjectIdChanged: stop()

    property Connections linkConnections: Connections {
        target: simulation.link
        ignoreUnknownSignals: true
        function onPhysicsFeedback(physicsInfo) { simulation.apply(physicsInfo) }
    }
}
