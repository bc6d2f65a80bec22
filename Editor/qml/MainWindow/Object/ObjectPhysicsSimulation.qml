import QtQuick 2.15
import Brask.qel 1.0

// The physics simulation of an object's layout, or of a scene, in the test play. The link does
// the talking: start(objectId, done) or startScene(sceneId, done) brings the game to the
// simulated scene and calls done(true) when it runs; send(message) hands a message to the game;
// its physicsFeedback(text) signal brings each report. Every report is written into the parts,
// and one run of the simulation, however many reports it takes, is one undo step.
QtObject {
    id: simulation
    property var link: null
    property int objectId: -1
    // A scene of 0 or more is simulated in place of the object.
    property int sceneId: -1
    readonly property bool isScene: sceneId >= 0
    property bool running: false
    // A report was written into the project.
    signal applied()
    // The link could not start the game.
    signal failed()

    function start() {
        if (running || !link || ownerId() < 0)
            return
        running = true
        var startedFor = ownerId()
        var started = function(ok) {
            if (!running || startedFor !== ownerId())
                return
            if (ok !== true) {
                running = false
                failed()
                return
            }
            // A scene's watched parts are those the runtime moves: the test play's own list.
            var watched = isScene ? PlayerIf.getPhysicsScenePartIdList(sceneId) : [1]
            link.send({ "system": [{ "setPreviewMode": "physics" }],
                        "scene": [{ "watchPhysics": { "scenePartIdList": watched } }, { "requestPhysics": null }] })
        }
        if (isScene)
            link.startScene(sceneId, started)
        else
            link.start(objectId, started)
    }

    function ownerId() { return isScene ? sceneId : objectId }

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
        PlayerIf.applySimulationReport(isScene, ownerId(), physicsInfo)
        link.send({ "scene": [{ "requestPhysics": null }] })
        applied()
    }

    onObjectIdChanged: stop()
    onSceneIdChanged: stop()

    property Connections linkConnections: Connections {
        target: simulation.link
        ignoreUnknownSignals: true
        function onPhysicsFeedback(physicsInfo) { simulation.apply(physicsInfo) }
    }
}
