import QtQuick 2.15
import QtTest 1.2
import "../../qml/Controls"

TestCase {
    id: testCase
    name: "PlayerRequests"

    // The waiting dialog of the shell: one at a time; Cancel calls the opener's callback.
    property var dialogCancel: null
    property int dialogsOpened: 0

    function openWaitingDialog(container, cancelCallback) {
        if (dialogCancel)
            return
        dialogCancel = cancelCallback
        dialogsOpened++
    }

    function closeWaitingDialog() {
        dialogCancel = null
    }

    function cancelDialog() {
        var cancel = dialogCancel
        dialogCancel = null
        cancel()
    }

    Component { id: projectDataComponent; FakePlayerProjectData {} }
    Component { id: playerIfComponent; FakePlayerIf {} }
    property var alerts: []
    Component {
        id: requestsComponent
        PlayerRequests {
            openWaitingDialog: testCase.openWaitingDialog
            closeWaitingDialog: testCase.closeWaitingDialog
            alert: function(message) { testCase.alerts.push(message) }
        }
    }

    property var projectData
    property var requests

    function init() {
        dialogCancel = null
        dialogsOpened = 0
        alerts = []
        projectData = createTemporaryObject(projectDataComponent, testCase)
        playerIf = createTemporaryObject(playerIfComponent, testCase)
        requests = createTemporaryObject(requestsComponent, testCase,
            { "projectData": projectData, "playerIf": playerIf })
    }

    property var playerIf

    // Every waiting call, ended by the answer the game gives, calls back with its result and
    // closes its dialog.
    function test_answerEndsTheWait_data() {
        return [
            { tag: "startPlayer", result: true, call: function(r, cb) { r.startPlayer(null, cb) },
              answer: function(p) { p.connections = 1; p.connectionCountChanged() } },
            { tag: "startPlayerProjectLoad", result: true, call: function(r, cb) { r.startPlayerProjectLoad(null, cb) },
              answer: function(p) { p.projectFilename = "/p/data/test.json"; p.playerProjectFilenameChanged() } },
            { tag: "startPlayerFlushObject", result: true, loaded: true, objectDirty: [3],
              call: function(r, cb) { r.startPlayerFlushObject(null, cb) },
              answer: function(p) { p.playerObjectSetJsonChanged(3) } },
            { tag: "startPlayerFlushScene", result: true, loaded: true, sceneDirty: [4],
              call: function(r, cb) { r.startPlayerFlushScene(null, cb) },
              answer: function(p, f) { f.playerSceneSetJsonChanged(4) } },
            { tag: "startPlayerScene", result: true, call: function(r, cb) { r.startPlayerScene(2, false, null, cb) },
              answer: function(p) { p.runningSceneId = 2; p.playerSceneIdChanged() } },
            { tag: "restartOfAnyScene", result: true, call: function(r, cb) { r.startPlayerScene(-1, true, null, cb) },
              answer: function(p) { p.runningSceneId = 6; p.playerSceneIdChanged() } },
            { tag: "startPlayerPreview", result: true, call: function(r, cb) { r.startPlayerPreview("object", null, cb) },
              answer: function(p) { p.previewMode = "object"; p.playerPreviewModeChanged() } },
            { tag: "startPlayerObjectConnect", result: 12, call: function(r, cb) { r.startPlayerObjectConnect(5, null, cb) },
              answer: function(p) { p.playerInstanceId = 12; p.playerObjectId = 5 } },
            { tag: "startPlayerObjectRemove", result: true, instance: 1,
              call: function(r, cb) { r.startPlayerObjectRemove(null, cb) },
              answer: function(p) { p.playerInstanceId = -1; p.playerObjectId = 0; p.playerObjectId = -1 } },
            { tag: "sendParticlePreviewScene", result: true, call: function(r, cb) { r.sendParticlePreviewScene(null, cb) },
              answer: function(p, f) { f.particlePreviewSceneSended(false); f.particlePreviewSceneSended(true) } },
            { tag: "sendObjectPhysicsSimulationScene", result: true,
              call: function(r, cb) { r.sendObjectPhysicsSimulationScene(5, null, cb) },
              answer: function(p, f) { f.objectPhysicsSimulationSceneSended(true) } },
            // The restarted scene is left (-1) before it runs again.
            { tag: "restartPlayerScene", result: true, call: function(r, cb) { r.restartPlayerScene(null, cb) },
              answer: function(p) {
                  p.runningSceneId = -1; p.playerSceneIdChanged(); p.runningSceneId = 3; p.playerSceneIdChanged() } }
        ]
    }

    function test_answerEndsTheWait(data) {
        if (data.loaded)
            projectData.projectFilename = "/p/data/test.json"
        projectData.objectDirtyList = data.objectDirty || []
        projectData.sceneDirtyList = data.sceneDirty || []
        projectData.playerInstanceId = data.instance === undefined ? -1 : data.instance
        var results = []
        data.call(requests, function(result) { results.push(result) })
        compare(results, [], "called back before any answer")
        data.answer(projectData, playerIf)
        compare(results, [data.result])
        compare(dialogCancel, null, "the waiting dialog stayed open")
    }

    function test_aStartThatFailsEndsEveryWaitForItAndSaysWhy() {
        projectData.startFailure = "The game runtime was not found: /opt/tessal/player"
        var started = []
        var loaded = []
        requests.startPlayer(null, function(result) { started.push(result) })
        compare(started, [false])
        compare(dialogCancel, null, "a dialog stayed up after the start failed")
        requests.startPlayerProjectLoad(null, function(result) { loaded.push(result) })
        compare(loaded, [false])
        requests.startPlayerWithParam({ "startScene": true }, null)
        compare(dialogCancel, null)
        compare(alerts.length, 3)
        verify(alerts[0].indexOf("/opt/tessal/player") >= 0)
    }

    function test_thePlayTestWaitsForTheGamesScene() {
        requests.startPlayerWithParam({ "startScene": true }, null)
        compare(projectData.startPlayerCalls, 1)
        verify(dialogCancel !== null)
        projectData.connections = 1
        projectData.connectionCountChanged()
        verify(dialogCancel !== null, "the connection alone closed the dialog")
        projectData.runningSceneId = 1
        projectData.playerSceneIdChanged()
        compare(dialogCancel, null)
    }

    function test_thePlayTestEndsWhenItsGameLeavesWithoutAScene() {
        requests.startPlayerWithParam({ "startScene": true }, null)
        projectData.connections = 0
        projectData.connectionCountChanged()
        verify(dialogCancel !== null, "a count of 0 before the game came ended the wait")
        projectData.connections = 1
        projectData.connectionCountChanged()
        projectData.connections = 0
        projectData.connectionCountChanged()
        compare(dialogCancel, null, "the dialog outlived the game")
    }

    // A play test while the game runs a scene: the game reloads, reporting first that it left
    // its scene; the dialog waits for the new data's scene. A page's own scene wait is kept.
    function test_aPlayTestWhileAGamePlaysWaitsPastTheSceneItLeaves() {
        projectData.connections = 1
        projectData.connectionCountChanged()
        projectData.runningSceneId = 2
        var results = []
        requests.startPlayerScene(4, true, null, function(result) { results.push(result) })
        closeWaitingDialog()
        requests.startPlayerWithParam({ "startScene": true }, null)
        verify(dialogCancel !== null)
        projectData.runningSceneId = -1
        projectData.playerSceneIdChanged()
        verify(dialogCancel !== null, "the dialog closed when the game left its old scene")
        projectData.runningSceneId = 4
        projectData.playerSceneIdChanged()
        compare(dialogCancel, null)
        compare(results, [true], "the page's scene wait was forgotten")
    }

    // Every call is made in a state that needs waiting.
    function test_cancelResult_data() {
        return [
            { tag: "startPlayer", result: false, call: function(r, cb) { r.startPlayer(null, cb) } },
            { tag: "startPlayerProjectLoad", result: false,
              call: function(r, cb) { r.startPlayerProjectLoad(null, cb) } },
            { tag: "startPlayerFlushObject", result: false, loaded: true, objectDirty: [3],
              call: function(r, cb) { r.startPlayerFlushObject(null, cb) } },
            { tag: "startPlayerFlushScene", result: false, loaded: true, sceneDirty: [4],
              call: function(r, cb) { r.startPlayerFlushScene(null, cb) } },
            // The chain goes on as if the scene had started.
            { tag: "startPlayerScene", result: true, call: function(r, cb) { r.startPlayerScene(2, false, null, cb) } },
            { tag: "startPlayerPreview", result: false,
              call: function(r, cb) { r.startPlayerPreview("object", null, cb) } },
            { tag: "startPlayerObjectConnect", result: -1,
              call: function(r, cb) { r.startPlayerObjectConnect(5, null, cb) } },
            { tag: "startPlayerObjectRemove", result: false, instance: 1,
              call: function(r, cb) { r.startPlayerObjectRemove(null, cb) } },
            { tag: "sendParticlePreviewScene", result: false,
              call: function(r, cb) { r.sendParticlePreviewScene(null, cb) } },
            { tag: "sendObjectPhysicsSimulationScene", result: false,
              call: function(r, cb) { r.sendObjectPhysicsSimulationScene(5, null, cb) } },
            { tag: "restartPlayerScene", result: false, call: function(r, cb) { r.restartPlayerScene(null, cb) } }
        ]
    }

    function test_cancelResult(data) {
        if (data.loaded)
            projectData.projectFilename = "/p/data/test.json"
        projectData.objectDirtyList = data.objectDirty || []
        projectData.sceneDirtyList = data.sceneDirty || []
        projectData.playerInstanceId = data.instance === undefined ? -1 : data.instance
        var results = []
        data.call(requests, function(result) { results.push(result) })
        compare(results, [], "called back before any answer")
        compare(dialogsOpened, 1, "no waiting dialog")
        cancelDialog()
        compare(results, [data.result])
    }

    function test_startPlayerCallsBackAtOnceWhenConnected() {
        projectData.connections = 1
        var results = []
        requests.startPlayer(null, function(result) { results.push(result) })
        compare(results, [true])
        compare(dialogsOpened, 0)
        compare(projectData.startPlayerCalls, 0)
    }

    function test_startPlayerSceneWithNegativeIdWhileASceneRuns() {
        projectData.runningSceneId = 3
        var results = []
        requests.startPlayerScene(-1, true, null, function(result) { results.push(result) })
        compare(results, [true])
        compare(projectData.sentMessages, [])
    }

    function test_startPlayerSceneReloadsTheRunningScene() {
        projectData.runningSceneId = 3
        var results = []
        requests.startPlayerScene(3, true, null, function(result) { results.push(result) })
        compare(projectData.sentMessages, ['{"system":[{"startScene":3}]}'])
        projectData.runningSceneId = 4
        projectData.playerSceneIdChanged()
        compare(results, [], "another scene finished the wait")
        projectData.runningSceneId = 3
        projectData.playerSceneIdChanged()
        compare(results, [true])
        compare(dialogCancel, null, "the waiting dialog stayed open")
    }

    function test_flushFinishesAfterEveryConfirmationInAnyOrder() {
        projectData.projectFilename = "/p/data/test.json"
        projectData.objectDirtyList = [1, 2, 3]
        var results = []
        requests.startPlayerFlushObject(null, function(result) { results.push(result) })
        projectData.playerObjectSetJsonChanged(3)
        projectData.playerObjectSetJsonChanged(9)
        projectData.playerObjectSetJsonChanged(1)
        compare(results, [], "finished before the last confirmation")
        projectData.playerObjectSetJsonChanged(2)
        compare(results, [true])
    }

    // A record changed and then deleted is not sent, so the game never echoes it: the flush
    // waits only for what was sent, and with nothing sent it is done without a dialog.
    function test_aFlushWaitsOnlyForTheRecordsItSent_data() {
        return [
            { tag: "objectsLeft", scene: false, dirty: [2, 3], deleted: [2], echo: 3 },
            { tag: "scenesLeft", scene: true, dirty: [4, 6], deleted: [6], echo: 4 },
            { tag: "noObjectLeft", scene: false, dirty: [2], deleted: [2] },
            { tag: "noSceneLeft", scene: true, dirty: [6], deleted: [6] }
        ]
    }

    function test_aFlushWaitsOnlyForTheRecordsItSent(data) {
        projectData.connections = 1
        projectData.projectFilename = "/p/data/test.json"
        projectData.deletedIds = data.deleted
        var results = []
        if (data.scene) {
            projectData.sceneDirtyList = data.dirty
            requests.startPlayerFlushScene(null, function(result) { results.push(result) })
        } else {
            projectData.objectDirtyList = data.dirty
            requests.startPlayerFlushObject(null, function(result) { results.push(result) })
        }
        if (data.echo !== undefined) {
            compare(results, [], "called back before the game echoed")
            verify(dialogCancel !== null, "no waiting dialog")
            if (data.scene)
                playerIf.playerSceneSetJsonChanged(data.echo)
            else
                projectData.playerObjectSetJsonChanged(data.echo)
        }
        compare(results, [true], "the flush waited for a record that was never sent")
        compare(dialogCancel, null, "the waiting dialog stayed open")
    }

    function test_flushWithoutLoadedProjectLoadsItInstead() {
        projectData.objectDirtyList = [1]
        var results = []
        requests.startPlayerFlushObject(null, function(result) { results.push(result) })
        compare(projectData.startPlayerCalls, 1)
        projectData.projectFilename = "/p/data/test.json"
        projectData.playerProjectFilenameChanged()
        compare(results, [true])
    }

    function test_objectConnectReportsTheInstance() {
        var results = []
        requests.startPlayerObjectConnect(5, null, function(result) { results.push(result) })
        compare(projectData.sentMessages, ['{"object":[{"connect":{"objectId":5}}]}'])
        projectData.playerInstanceId = 12
        projectData.playerObjectId = 5
        compare(results, [12])
    }

    // A connect the game cannot place (it reports no instance) or that the user cancels is no
    // failure of the preview: the game it paused gets the action and runs on, and the callback,
    // which hears of failures only, is not called.
    function test_aConnectWithoutInstanceStillUnpausesTheGame_data() {
        return [
            { tag: "noInstance", end: function() { projectData.playerInstanceReported() } },
            { tag: "cancelled", end: function() { testCase.cancelDialog() } }
        ]
    }

    function test_aConnectWithoutInstanceStillUnpausesTheGame(data) {
        previewStage("connect")
        var results = []
        requests.startObjectPreview(5, 2, null, function(result) { results.push(result) })
        verify(dialogCancel !== null, "no waiting dialog")
        data.end()
        compare(results, [])
        compare(dialogCancel, null, "the waiting dialog stayed")
        compare(projectData.sentMessages.slice(-2), ['{"object":[{"setAction":{"objectId":5,"instanceId":-1,"actionId":2}}]}',
                                                     '{"system":[{"setPause":false}]}'])
    }

    // A cancelled scene start does not end the preview: the chain goes on to the connect.
    function test_aCancelledSceneStartLetsThePreviewGoOn() {
        previewStage("scene")
        var results = []
        requests.startObjectPreview(5, -1, null, function(result) { results.push(result) })
        compare(projectData.sentMessages.slice(-1), ['{"system":[{"startScene":-1}]}'])
        cancelDialog()
        compare(results, [], "the chain ended at the cancelled scene start")
        compare(projectData.sentMessages.slice(-1), ['{"object":[{"connect":{"objectId":5}}]}'])
    }

    // The runtime reports its start-up project (the empty one) before the editor's data: only the
    // report of the editor's data ends the load, and a linked runtime that loads it already is
    // not started again.
    function test_theLoadWaitsForTheEditorsOwnData_data() {
        return [
            { tag: "linked", connections: 1, starts: 0 },
            { tag: "notLinked", connections: 0, starts: 1 }
        ]
    }

    function test_theLoadWaitsForTheEditorsOwnData(data) {
        projectData.connections = data.connections
        var results = []
        requests.startPlayerProjectLoad(null, function(result) { results.push(result) })
        compare(projectData.startPlayerCalls, data.starts)
        projectData.projectFilename = "/p/data/empty.json"
        projectData.playerProjectFilenameChanged()
        compare(results, [], "the start-up project ended the wait")
        verify(dialogCancel !== null, "the waiting dialog went before the data was loaded")
        projectData.projectFilename = "/p/data/test.json"
        projectData.playerProjectFilenameChanged()
        compare(results, [true])
        compare(dialogCancel, null)
        compare(projectData.startPlayerCalls, data.starts)
    }

    // The object preview from no game, with the reports in the order a real runtime sends them:
    // the runtime is started once, nothing goes to it before it holds the editor's data, and no
    // waiting dialog is left when the preview runs.
    function test_theObjectPreviewFromNoGameStartsTheRuntimeOnce() {
        var results = []
        requests.startObjectPreview(5, 2, null, function(result) { results.push(result) })
        compare(projectData.startPlayerCalls, 1)
        projectData.connections = 1
        projectData.connectionCountChanged()
        projectData.projectFilename = "/p/data/empty.json"
        projectData.playerProjectFilenameChanged()
        compare(projectData.sentMessages, [], "the preview went on before the editor's data was loaded")
        projectData.projectFilename = "/p/data/test.json"
        projectData.playerProjectFilenameChanged()
        compare(projectData.sentMessages, ['{"system":[{"setPause":true}]}', '{"system":[{"startScene":-1}]}'])
        projectData.runningSceneId = 1
        projectData.playerSceneIdChanged()
        projectData.previewMode = "object"
        projectData.playerPreviewModeChanged()
        compare(projectData.sentMessages.slice(-1), ['{"object":[{"connect":{"objectId":5}}]}'])
        projectData.playerInstanceId = 12
        projectData.playerObjectId = 5
        compare(results, [], "a preview that started called back")
        compare(projectData.startPlayerCalls, 1, "the runtime was started again")
        compare(dialogCancel, null, "a waiting dialog outlived the preview")
        compare(projectData.sentMessages.slice(-1), ['{"system":[{"setPause":false}]}'])
    }

    function test_sharedDialogCancelsOnlyItsOpener() {
        var first = []
        var second = []
        requests.startPlayer(null, function(result) { first.push(result) })
        requests.startPlayerPreview("object", null, function(result) { second.push(result) })
        compare(dialogsOpened, 1, "a second waiting dialog opened")
        cancelDialog()
        compare(first, [false])
        compare(second, [], "the cancel reached a function that did not open the dialog")
    }

    // The animation page's preview: the game is linked and loaded; the preview scene is staged and
    // started, the preview mode set, then one message plays the emitters and a frame is asked for.
    function test_theParticlePreviewStagesItsSceneAndStartsTheEmitters() {
        projectData.connections = 1
        projectData.projectFilename = "/p/data/test.json"
        playerIf.particlePreviewJson = '{"layerIdList":[4],"paramObj":{"4":{"loop":true,"emitVolume":30}}}'
        var results = []
        requests.startParticlePreview(2, null, function(result) { results.push(result) })
        compare(projectData.sentMessages, ['{"system":[{"setFullScreen":false}]}'])
        playerIf.particlePreviewSceneSended(true)
        compare(projectData.sentMessages[1], '{"system":[{"startScene":99999998}]}')
        projectData.runningSceneId = 99999998
        projectData.playerSceneIdChanged()
        compare(projectData.sentMessages[2], '{"system":[{"setPreviewMode":"particle"}]}')
        compare(results, [true])
        compare(dialogCancel, null)
        compare(JSON.parse(projectData.sentMessages[3]), { "particle": [
            { "setLayerIndex": 0 }, { "setLayers": [4] }, { "setParameters": { "4": { "loop": true, "emitVolume": 30 } } },
            { "showBox": false }, { "start": null }] })
        compare(projectData.captureRequests, 1)

        // Played again in the running preview scene, the scene is staged anew (the tile or
        // screen size may have changed since) before the emitters start; the preview mode is
        // sent again, whatever the game reported last.
        projectData.previewMode = "particle"
        projectData.sentMessages = []
        requests.startParticlePreview(2, null, function(result) { results.push(result) })
        compare(playerIf.stagings, 2)
        compare(results, [true])
        playerIf.particlePreviewSceneSended(true)
        compare(results, [true, true])
        compare(projectData.sentMessages.slice(0, 2), ['{"system":[{"setFullScreen":false}]}',
                                                       '{"system":[{"setPreviewMode":"particle"}]}'])
        compare(projectData.sentMessages.length, 3)
    }

    function test_aParticlePreviewWithoutParametersStartsNothing() {
        var results = []
        requests.startParticlePreview(2, null, function(result) { results.push(result) })
        compare(results, [false])
        compare(projectData.sentMessages, [])
        compare(projectData.startPlayerCalls, 0)
    }

    // The object preview from a linked game: each stage waits on the game's answer.
    function previewStage(stage) {
        projectData.connections = 1
        projectData.connectionCountChanged()
        projectData.projectFilename = stage === "load" ? "" : "/p/data/test.json"
        projectData.runningSceneId = stage === "scene" ? -1 : 1
        projectData.previewMode = stage === "previewMode" ? "" : "object"
        projectData.playerInstanceId = stage === "remove" ? 3 : -1
        projectData.objectDirtyList = stage === "flush" ? [5] : []
    }

    function test_theObjectPreviewRunsToItsEndAndUnpauses() {
        previewStage("connect")
        var results = []
        requests.startObjectPreview(5, 2, null, function(result) { results.push(result) })
        compare(results, [])
        projectData.playerInstanceId = 12
        projectData.playerObjectId = 5
        compare(results, [], "a preview that started called back")
        compare(dialogCancel, null)
        compare(projectData.sentMessages.slice(-2), ['{"object":[{"setAction":{"objectId":5,"instanceId":12,"actionId":2}}]}',
                                                     '{"system":[{"setPause":false}]}'])
    }

    // The action program's preview puts the game in a window, connects the object afresh and
    // unpauses it; it sets no action and never pauses.
    function test_theActionProgramPreviewPlaysInAWindow() {
        previewStage("remove")
        var results = []
        requests.startActionProgramPreview(5, null, function(result) { results.push(result) })
        compare(projectData.sentMessages, ['{"system":[{"setFullScreen":false}]}',
                                           '{"object":[{"remove":{"objectId":-1,"instanceId":3}}]}'])
        projectData.playerInstanceId = -1
        projectData.playerObjectId = 4
        projectData.playerObjectId = -1
        compare(projectData.sentMessages.slice(-1), ['{"object":[{"connect":{"objectId":5}}]}'])
        projectData.playerInstanceId = 12
        projectData.playerObjectId = 5
        compare(results, [true])
        compare(dialogCancel, null)
        compare(projectData.sentMessages.slice(-1), ['{"system":[{"setPause":false}]}'])
        compare(projectData.sentMessages.filter(function(text) { return text.indexOf("setAction") >= 0 }), [])
    }

    // A load the game never answered, given up by the user, is asked for again by the next
    // preview instead of leaving it waiting for the same answer.
    function test_aLoadGivenUpIsAskedForAgain() {
        projectData.connections = 1
        projectData.connectionCountChanged()
        var results = []
        requests.startPlayerProjectLoad(null, function(result) { results.push(result) })
        compare(projectData.startPlayerCalls, 0, "the game was still loading")
        cancelDialog()
        compare(results, [false])
        requests.startPlayerProjectLoad(null, function(result) { results.push(result) })
        compare(projectData.startPlayerCalls, 1)
        projectData.projectFilename = "/p/data/test.json"
        projectData.playerProjectFilenameChanged()
        compare(results, [false, true])
        requests.startPlayerProjectLoad(null, function(result) { results.push(result) })
        compare(results, [false, true, true])
        compare(projectData.startPlayerCalls, 1)
    }

    // A double click on an action puts the previewed instance into it, and only an instance
    // of that action's object.
    function test_setPlayerActionReachesOnlyThePreviewedObject_data() {
        return [
            { tag: "previewed", instance: 12, object: 5, actionId: 3,
              sent: ['{"object":[{"setAction":{"objectId":5,"instanceId":12,"actionId":3}}]}'] },
            { tag: "noInstance", instance: -1, object: 5, actionId: 3, sent: [] },
            { tag: "anotherObject", instance: 12, object: 6, actionId: 3, sent: [] },
            { tag: "noAction", instance: 12, object: 5, actionId: -1, sent: [] }
        ]
    }

    function test_setPlayerActionReachesOnlyThePreviewedObject(data) {
        projectData.playerInstanceId = data.instance
        projectData.playerObjectId = data.object
        compare(requests.setPlayerAction(5, data.actionId), data.sent.length > 0)
        compare(projectData.sentMessages, data.sent)
    }

    // A game that leaves partway through the preview's start ends it: no dialog (and so no
    // input mask) stays, and nothing more is sent.
    function test_aGameLeavingPartwayEndsThePreview_data() {
        return ["load", "scene", "previewMode", "remove", "flush", "connect"].map(function(stage) {
            return { tag: stage, stage: stage }
        })
    }

    function test_aGameLeavingPartwayEndsThePreview(data) {
        previewStage(data.stage)
        var results = []
        requests.startObjectPreview(5, -1, null, function(result) { results.push(result) })
        compare(results, [], "called back before the game answered")
        verify(dialogCancel !== null, "no waiting dialog")
        var sent = projectData.sentMessages.length
        projectData.connections = 0
        projectData.connectionCountChanged()
        compare(results, [false])
        compare(dialogCancel, null, "the waiting dialog outlived the game")
        compare(projectData.sentMessages.length, sent, "messages went to the game that left")
    }

    // --- the previews' chains

    // A linked game with the project loaded, running scene 1 in the object preview.
    function linkedGame() {
        projectData.connections = 1
        projectData.connectionCountChanged()
        projectData.projectFilename = "/p/data/test.json"
        projectData.runningSceneId = 1
        projectData.previewMode = "object"
    }

    function sent() {
        return projectData.sentMessages.map(function(text) { return JSON.parse(text) })
    }

    // The script box's test: the object is put in the preview and the script, as a string the
    // game never reads as code of its own, runs on its instance.
    function test_theScriptTestRunsTheScriptOnTheObjectsInstance() {
        linkedGame()
        var results = []
        var script = "Vexa.log('a \\\"quoted\\\" line');\nreturn true;"
        requests.startScriptTest(5, script, null, function(result) { results.push(result) })
        compare(results, [], "called back before the object was connected")
        compare(sent()[sent().length - 1], { "object": [{ "connect": { "objectId": 5 } }] })
        projectData.playerInstanceId = 12
        projectData.playerObjectId = 5
        compare(results, [true])
        compare(sent()[sent().length - 1], { "object": [{ "execScript": { "objectId": 5, "instanceId": 12, "script": script } }] })
    }

    // After a preview of another object its instance still runs: the script test takes it away
    // and runs the script on an instance of its own object; one of its own object is used as it is.
    function test_theScriptTestRunsOnlyOnAnInstanceOfItsObject() {
        linkedGame()
        projectData.playerInstanceId = 12
        projectData.playerObjectId = 3
        var results = []
        requests.startScriptTest(5, "return true;", null, function(result) { results.push(result) })
        compare(sent()[sent().length - 1], { "object": [{ "remove": { "objectId": 3, "instanceId": 12 } }] })
        compare(results, [], "the script ran on the other object's instance")
        projectData.playerInstanceId = -1
        projectData.playerObjectId = -1
        compare(sent()[sent().length - 1], { "object": [{ "connect": { "objectId": 5 } }] })
        projectData.playerInstanceId = 14
        projectData.playerObjectId = 5
        compare(results, [true])
        compare(sent()[sent().length - 1],
                { "object": [{ "execScript": { "objectId": 5, "instanceId": 14, "script": "return true;" } }] })
        compare(dialogCancel, null)

        var count = sent().length
        requests.startScriptTest(5, "return 2;", null, function(result) { results.push(result) })
        compare(results, [true, true])
        compare(sent().length, count + 2, "more than the window setting and the script were sent")
        compare(sent()[count + 1].object[0].execScript.instanceId, 14)
    }

    // A remove of the other object's instance that is cancelled connects nothing.
    function test_aCancelledRemoveEndsTheConnect() {
        linkedGame()
        projectData.playerInstanceId = 12
        projectData.playerObjectId = 3
        var results = []
        requests.startPlayerObjectConnect(5, null, function(result) { results.push(result) })
        verify(dialogCancel !== null, "the other object's instance was taken for this one")
        cancelDialog()
        compare(results, [-1])
        compare(sent().filter(function(message) { return message.object && message.object[0].connect }), [])
    }

    // The physics scene flushes the edits and starts the scene afresh twice.
    function test_thePhysicsSceneRestartsTheSceneTwice() {
        linkedGame()
        var results = []
        requests.startPhysicsScene(4, null, function(result) { results.push(result) })
        compare(playerIf.preparedSceneIds, [4], "the instances' layout copies were not made first")
        for (var start = 0; start < 2; start++) {
            compare(sent()[sent().length - 1], { "system": [{ "startScene": 4 }] }, "start " + start)
            projectData.runningSceneId = -1
            projectData.playerSceneIdChanged()
            projectData.runningSceneId = 4
            projectData.playerSceneIdChanged()
        }
        compare(results, [true])
        compare(dialogCancel, null)
    }

    // A particle animation played in a scene the user chose stages no preview scene.
    function test_theParticlePreviewPlaysInAChosenScene() {
        linkedGame()
        playerIf.particlePreviewJson = '{"layerIdList":[4],"paramObj":{"4":{"loop":true}}}'
        var results = []
        requests.startParticlePreview(2, null, function(result) { results.push(result) }, 6)
        compare(sent()[sent().length - 1], { "system": [{ "startScene": 6 }] })
        projectData.runningSceneId = 6
        projectData.playerSceneIdChanged()
        compare(results, [true])
        compare(playerIf.stagings, 0, "the preview scene was staged for a chosen scene")
        compare(sent()[sent().length - 1].particle[2], { "setParameters": { "4": { "loop": true } } })
    }

    // A built-in sample plays from its own parameters in the preview scene.
    function test_aParticleSamplePlaysFromItsOwnParameters() {
        linkedGame()
        playerIf.sampleJson = { "Snow": '{"layerIdList":[1],"paramObj":{"1":{"emitVolume":9}}}' }
        var results = []
        requests.startParticleSamplePreview("Snow", null, function(result) { results.push(result) })
        compare(playerIf.stagings, 1)
        playerIf.particlePreviewSceneSended(true)
        projectData.runningSceneId = 99999998
        projectData.playerSceneIdChanged()
        compare(results, [true])
        compare(sent()[sent().length - 1].particle[2], { "setParameters": { "1": { "emitVolume": 9 } } })
        results = []
        requests.startParticleSamplePreview("NoSuchSample", null, function(result) { results.push(result) })
        compare(results, [false])
    }
}
