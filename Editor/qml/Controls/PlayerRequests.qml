import QtQuick 2.15
import Brask.qel 1.0

// Waits for the running game to reach a state. Each function calls back at once when the
// state holds; otherwise it sends its request, shows the waiting dialog and calls back when
// the game reports the state, or with its cancel result when the user cancels.
QtObject {
    id: requests
    property var projectData: ProjectData
    property var playerIf: PlayerIf
    // function(container, cancelCallback): shows the waiting dialog unless one is shown.
    property var openWaitingDialog
    property var closeWaitingDialog
    // function(message): tells the user why the game could not be started.
    property var alert: null

    // The scene id startPlayerScene waits for; negative waits for any running scene.
    property int startPlayerSceneId: -1
    readonly property int particlePreviewSceneId: 99999998
    property string startPlayerPreviewMode: ""
    property int startPlayerObjectConnectObjectId: -1
    property var pendingObjectIds: []
    property var pendingSceneIds: []

    component Wait: QtObject {
        property var callback: null
        property var cancelResult: false
        // What the wait reports when its game leaves.
        property var leftResult: false
        // The user gave up on the last wait: what it asked for may never come.
        property bool cancelled: false
        readonly property bool active: callback !== null
    }

    property Wait connectWait: Wait {}
    property Wait projectLoadWait: Wait {}
    property Wait flushObjectWait: Wait {}
    property Wait flushSceneWait: Wait {}
    // A cancelled scene start lets the chain go on, as if the scene had started.
    property Wait sceneWait: Wait { cancelResult: true }
    property Wait previewWait: Wait {}
    property Wait objectConnectWait: Wait { cancelResult: -1; leftResult: -1 }
    property Wait objectRemoveWait: Wait {}
    property Wait particlePreviewWait: Wait {}
    property Wait physicsSimulationWait: Wait {}
    property Wait restartWait: Wait {}
    property Wait playTestWait: Wait {}
    // The play test's game has connected: its leaving ends the wait.
    property bool playTestConnected: false
    // A game was linked at the last change of the count.
    property bool gameLinked: projectData.getConnectionCount() > 0

    // A request that ends at once (a start that fails) leaves no dialog behind.
    function wait(waitState, callback, container, request) {
        waitState.callback = callback
        waitState.cancelled = false
        request()
        if (waitState.active) {
            openWaitingDialog(container, function() {
                waitState.cancelled = true
                finish(waitState, waitState.cancelResult)
            })
        }
    }

    function finish(waitState, result) {
        var callback = waitState.callback
        if (!callback)
            return
        closeWaitingDialog()
        waitState.callback = null
        callback(result)
    }

    readonly property var gameWaits: [projectLoadWait, flushObjectWait, flushSceneWait, sceneWait, previewWait,
        objectConnectWait, objectRemoveWait, particlePreviewWait, physicsSimulationWait, restartWait]

    // A game that leaves answers no more: every wait on it fails, so its dialog and the input
    // mask go with it.
    function gameLeft() {
        gameWaits.forEach(function(waitState) { finish(waitState, waitState.leftResult) })
    }

    function send(message) {
        projectData.sendMessageToPlayer(JSON.stringify(message))
    }

    function startRuntime() {
        projectData.startPlayer({ "startScene": false, "screenSettings": projectData.ScreenSettingsWindow })
    }

    function startPlayer(container, callback) {
        if (projectData.getConnectionCount() > 0)
            callback(true)
        else
            wait(connectWait, callback, container, startRuntime)
    }

    // The runtime starts on an empty project: only its report of the editor's own data ends the
    // wait. A runtime that was handed that data already is not started a second time, unless the
    // user gave up waiting for its answer: then it is asked again.
    function startPlayerProjectLoad(container, callback) {
        if (projectData.isPlayerProjectLoaded())
            return callback(true)
        var askAgain = projectLoadWait.cancelled
        wait(projectLoadWait, callback, container, function() {
            if (askAgain || !projectData.isPlayerProjectLoading())
                startRuntime()
        })
    }

    function startPlayerFlushObject(container, callback) {
        flush(flushObjectWait, projectData.getPlayerObjectDirtyList(), container, callback, function() {
            pendingObjectIds = Array.from(projectData.sendObjectDirtyDataToPlayer())
            return pendingObjectIds
        })
    }

    function startPlayerFlushScene(container, callback) {
        flush(flushSceneWait, projectData.getPlayerSceneDirtyList(), container, callback, function() {
            pendingSceneIds = Array.from(projectData.sendSceneDirtyDataToPlayer())
            return pendingSceneIds
        })
    }

    // The game echoes only what it was sent: a record deleted since its change is never sent,
    // so the wait is for the ids the send returns, and ends at once when it returns none.
    function flush(waitState, dirtyIds, container, callback, sendDirty) {
        if (!projectData.isPlayerProjectLoaded())
            return startPlayerProjectLoad(container, callback)
        if (dirtyIds.length === 0)
            return callback(true)
        wait(waitState, callback, container, function() {
            if (sendDirty().length === 0)
                finish(waitState, true)
        })
    }

    function sceneReached(runningSceneId) {
        return startPlayerSceneId < 0 ? runningSceneId >= 0 : runningSceneId === startPlayerSceneId
    }

    function startPlayerScene(sceneId, reload, container, callback) {
        var running = projectData.getPlayerSceneId()
        if (running >= 0 && (sceneId < 0 || (!reload && sceneId === running)))
            return callback(true)
        startPlayerSceneId = sceneId
        wait(sceneWait, callback, container, function() {
            send({ "system": [{ "startScene": sceneId }] })
        })
    }

    // Starts the running scene again: true once the game runs a scene again.
    function restartPlayerScene(container, callback) {
        wait(restartWait, callback, container, function() {
            send({ "system": [{ "restartScene": null }] })
        })
    }

    // The test play of the menu and the tool bar: the waiting dialog closes when a scene runs,
    // when the game that came up goes away first, or when it cannot be started.
    function startPlayerWithParam(option, container) {
        playTestConnected = false
        wait(playTestWait, function() {}, container, function() { projectData.startPlayer(option) })
    }

    function startPlayerPreview(mode, container, callback) {
        if (projectData.getPlayerPreviewMode() === mode)
            return callback(true)
        startPlayerPreviewMode = mode
        wait(previewWait, callback, container, function() {
            send({ "system": [{ "setPreviewMode": mode }] })
        })
    }

    // Only an instance of the object answers for it. One of another object, left by an earlier
    // preview, is removed first: a script run on it would run in that other object's scope.
    function startPlayerObjectConnect(objectId, container, callback) {
        if (projectData.playerInstanceId < 0)
            return connectObject(objectId, container, callback)
        if (projectData.playerObjectId === objectId)
            return callback(projectData.playerInstanceId)
        startPlayerObjectRemove(container, function(removed) {
            if (removed === true)
                connectObject(objectId, container, callback)
            else
                callback(objectConnectWait.cancelResult)
        })
    }

    function connectObject(objectId, container, callback) {
        startPlayerObjectConnectObjectId = objectId
        wait(objectConnectWait, callback, container, function() {
            send({ "object": [{ "connect": { "objectId": objectId } }] })
        })
    }

    function startPlayerObjectRemove(container, callback) {
        if (projectData.playerInstanceId < 0)
            return callback(true)
        wait(objectRemoveWait, callback, container, function() {
            send({ "object": [{ "remove": { "objectId": projectData.playerObjectId,
                                             "instanceId": projectData.playerInstanceId } }] })
        })
    }

    function sendAction(objectId, instanceId, actionId) {
        send({ "object": [{ "setAction": { "objectId": objectId, "instanceId": instanceId, "actionId": actionId } }] })
    }

    // Puts the object the game holds for its preview into one of its actions. An action of
    // another object would name nothing there: false when the game holds no instance of objectId.
    function setPlayerAction(objectId, actionId) {
        if (projectData.playerInstanceId < 0 || projectData.playerObjectId !== objectId || actionId < 0)
            return false
        sendAction(objectId, projectData.playerInstanceId, actionId)
        return true
    }

    function sendParticlePreviewScene(container, callback) {
        wait(particlePreviewWait, callback, container, function() { playerIf.sendParticlePreviewScene() })
    }

    function sendObjectPhysicsSimulationScene(objectId, container, callback) {
        wait(physicsSimulationWait, callback, container, function() {
            playerIf.sendObjectPhysicsSimulationScene(objectId)
        })
    }

    // Starts the game paused on the object's preview and connects the object. A step that
    // fails ends the chain with its result, the only answer the callback gets; once the connect
    // has reported, whatever it reported, the action is set and the game unpaused, unless the
    // game has left.
    function startObjectPreview(objectId, actionId, container, callback, settingCallback) {
        var steps = [
            function(next) { startPlayer(container, next) },
            function(next) { startPlayerProjectLoad(container, next) },
            function(next) { send({ "system": [{ "setPause": true }] }); next(true) },
            function(next) { startPlayerScene(-1, true, container, next) },
            function(next) { startPlayerPreview("object", container, next) },
            function(next) { startPlayerObjectRemove(container, next) },
            function(next) { if (settingCallback) settingCallback(); next(true) },
            function(next) { startPlayerFlushObject(container, next) },
            function(next) {
                startPlayerObjectConnect(objectId, container, function(instanceId) {
                    if (projectData.getConnectionCount() === 0)
                        return next(false)
                    if (actionId >= 0)
                        sendAction(objectId, projectData.playerInstanceId, actionId)
                    send({ "system": [{ "setPause": false }] })
                })
            }
        ]
        runSteps(steps, callback)
    }

    // The action program's preview: the game in a window, the object's changes sent, the object
    // connected afresh and the game unpaused. True once the game holds an instance of it.
    function startActionProgramPreview(objectId, container, callback) {
        runSteps([
            function(next) { startPlayer(container, next) },
            function(next) { send({ "system": [{ "setFullScreen": false }] }); next(true) },
            function(next) { startPlayerProjectLoad(container, next) },
            function(next) { startPlayerFlushObject(container, next) },
            function(next) { startPlayerScene(-1, true, container, next) },
            function(next) { startPlayerPreview("object", container, next) },
            function(next) { startPlayerObjectRemove(container, next) },
            function(next) {
                startPlayerObjectConnect(objectId, container, function(instanceId) { next(instanceId >= 0) })
            },
            function(next) { send({ "system": [{ "setPause": false }] }); next(true) }
        ], callback)
    }

    // Runs the script on the object's instance in the game's object preview, whatever the
    // connect reported; true once it is sent.
    function startScriptTest(objectId, script, container, callback) {
        runSteps([
            function(next) { startPlayer(container, next) },
            function(next) { send({ "system": [{ "setFullScreen": false }] }); next(true) },
            function(next) { startPlayerProjectLoad(container, next) },
            function(next) { startPlayerScene(-1, true, container, next) },
            function(next) { startPlayerPreview("object", container, next) },
            function(next) {
                startPlayerObjectConnect(objectId, container, function(instanceId) {
                    send({ "object": [{ "execScript": { "objectId": projectData.playerObjectId,
                        "instanceId": instanceId, "script": script } }] })
                    next(true)
                })
            }
        ], callback)
    }

    // The scene of a physics simulation: its objects' layout copies made, the game linked and
    // loaded with every change, the scene started afresh twice, as the runtime needs a reloaded
    // scene before it reports its bodies. True once the scene runs.
    function startPhysicsScene(sceneId, container, callback) {
        playerIf.prepareScenePhysicsSimulation(sceneId)
        runSteps([
            function(next) { startPlayer(container, next) },
            function(next) { send({ "system": [{ "setFullScreen": false }] }); next(true) },
            function(next) { startPlayerProjectLoad(container, next) },
            function(next) { startPlayerFlushObject(container, next) },
            function(next) { startPlayerFlushScene(container, next) },
            function(next) { startPlayerScene(sceneId, true, container, next) },
            function(next) { startPlayerScene(sceneId, true, container, next) }
        ], callback)
    }

    // Plays a built-in particle sample in the preview scene, without importing it.
    function startParticleSamplePreview(name, container, callback) {
        playParticles(playerIf.getParticleSamplePreviewJson(name), -1, container, callback)
    }

    // Plays the particle animation and asks for its first frame: in the preview scene, or in the
    // scene of sceneId when one is given. The callback gets true once it plays, else the result of
    // the step that failed.
    function startParticlePreview(animationId, container, callback, sceneId) {
        playParticles(playerIf.getParticlePreviewJson(animationId), sceneId === undefined ? -1 : sceneId,
                      container, callback)
    }

    function playParticles(parametersJson, sceneId, container, callback) {
        var parameters
        try {
            parameters = JSON.parse(parametersJson)
        } catch (error) {
            console.warn("PlayerRequests: no particle parameters", error)
            return callback(false)
        }
        var inPreviewScene = sceneId < 0
        var playedIn = inPreviewScene ? particlePreviewSceneId : sceneId
        runSteps([
            function(next) { startPlayer(container, next) },
            function(next) { send({ "system": [{ "setFullScreen": false }] }); next(true) },
            function(next) { startPlayerProjectLoad(container, next) },
            // The preview scene is made anew each time: the tile and screen sizes may have changed.
            function(next) {
                if (inPreviewScene)
                    sendParticlePreviewScene(container, next)
                else
                    next(true)
            },
            function(next) { startPlayerScene(playedIn, false, container, next) },
            // The game takes its messages in order: the emitters start in the particle preview.
            function(next) {
                send({ "system": [{ "setPreviewMode": "particle" }] })
                send({ "particle": [{ "setLayerIndex": 0 }, { "setLayers": parameters.layerIdList },
                                    { "setParameters": parameters.paramObj }, { "showBox": false },
                                    { "start": null }] })
                projectData.requestParticleCapture()
                next(true)
            }
        ], callback)
    }

    // Runs the steps in turn, each calling on with its result: the first that is not true ends the
    // chain with it; true once the last one has.
    function runSteps(steps, callback) {
        function run(index) {
            if (index === steps.length)
                return callback(true)
            steps[index](function(result) {
                if (result === true)
                    run(index + 1)
                else
                    callback(result)
            })
        }
        run(0)
    }

    property Connections projectDataConnections: Connections {
        target: requests.projectData
        ignoreUnknownSignals: true
        function onConnectionCountChanged() {
            var connected = requests.projectData.getConnectionCount() > 0
            var left = !connected && requests.gameLinked
            requests.gameLinked = connected
            if (connected)
                requests.finish(requests.connectWait, true)
            if (left)
                requests.gameLeft()
            if (connected && requests.playTestWait.active)
                requests.playTestConnected = true
            else if (!connected && requests.playTestConnected)
                requests.finish(requests.playTestWait, false)
        }
        function onPlayerStartFailed(reason) {
            requests.finish(requests.connectWait, false)
            requests.finish(requests.projectLoadWait, false)
            requests.finish(requests.playTestWait, false)
            if (requests.alert)
                requests.alert(reason)
        }
        function onPlayerProjectFilenameChanged() {
            if (requests.projectData.isPlayerProjectLoaded())
                requests.finish(requests.projectLoadWait, true)
        }
        function onPlayerObjectSetJsonChanged(objectId) {
            requests.confirmId(requests.pendingObjectIds, objectId, requests.flushObjectWait)
        }
        function onPlayerSceneIdChanged() {
            var running = requests.projectData.getPlayerSceneId()
            if (requests.sceneReached(running))
                requests.finish(requests.sceneWait, true)
            if (running >= 0) {
                requests.finish(requests.playTestWait, true)
                requests.finish(requests.restartWait, true)
            }
        }
        function onPlayerPreviewModeChanged() {
            if (requests.projectData.getPlayerPreviewMode() === requests.startPlayerPreviewMode)
                requests.finish(requests.previewWait, true)
        }
        // A connect the game could not place reports no instance: the preview ends there.
        function onPlayerInstanceReported() {
            if (requests.projectData.playerInstanceId < 0)
                requests.finish(requests.objectConnectWait, -1)
        }
        function onPlayerObjectIdChanged() {
            var objectId = requests.projectData.playerObjectId
            if (objectId === requests.startPlayerObjectConnectObjectId)
                requests.finish(requests.objectConnectWait, requests.projectData.playerInstanceId)
            if (objectId < 0)
                requests.finish(requests.objectRemoveWait, true)
        }
    }

    property Connections playerIfConnections: Connections {
        target: requests.playerIf
        ignoreUnknownSignals: true
        function onPlayerSceneSetJsonChanged(sceneId) {
            requests.confirmId(requests.pendingSceneIds, sceneId, requests.flushSceneWait)
        }
        function onParticlePreviewSceneSended(sent) {
            if (sent)
                requests.finish(requests.particlePreviewWait, true)
        }
        function onObjectPhysicsSimulationSceneSended(sent) {
            if (sent)
                requests.finish(requests.physicsSimulationWait, true)
        }
    }

    // A flush ends when the game has confirmed every id it was sent; other ids are ignored.
    function confirmId(pendingIds, id, waitState) {
        var index = pendingIds.indexOf(id)
        if (index < 0 || !waitState.active)
            return
        pendingIds.splice(index, 1)
        if (pendingIds.length === 0)
            finish(waitState, true)
    }
}
