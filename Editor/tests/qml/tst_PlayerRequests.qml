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
    Component {
        id: requestsComponent
        PlayerRequests {
            openWaitingDialog: testCase.openWaitingDialog
            closeWaitingDialog: testCase.closeWaitingDialog
        }
    }

    property var projectData
    property var requests

    function init() {
        dialogCancel = null
        dialogsOpened = 0
        projectData = createTemporaryObject(projectDataComponent, testCase)
        requests = createTemporaryObject(requestsComponent, testCase,
            { "projectData": projectData, "playerIf": createTemporaryObject(playerIfComponent, testCase) })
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
            { tag: "startPlayerScene", result: false, call: function(r, cb) { r.startPlayerScene(2, false, null, cb) } },
            { tag: "startPlayerPreview", result: false,
              call: function(r, cb) { r.startPlayerPreview("object", null, cb) } },
            { tag: "startPlayerObjectConnect", result: -1,
              call: function(r, cb) { r.startPlayerObjectConnect(5, null, cb) } },
            { tag: "startPlayerObjectRemove", result: false, instance: 1,
              call: function(r, cb) { r.startPlayerObjectRemove(null, cb) } },
            { tag: "sendParticlePreviewScene", result: false,
              call: function(r, cb) { r.sendParticlePreviewScene(null, cb) } },
            { tag: "sendObjectPhysicsSimulationScene", result: false,
              call: function(r, cb) { r.sendObjectPhysicsSimulationScene(5, null, cb) } }
        ]
    }

    function test_cancelResult(data) {
        if (data.loaded)
            projectData.projectFilename = "/p/Game.tslproject"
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
        projectData.projectFilename = "/p/Game.tslproject"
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

    function test_flushWithoutLoadedProjectLoadsItInstead() {
        projectData.objectDirtyList = [1]
        var results = []
        requests.startPlayerFlushObject(null, function(result) { results.push(result) })
        compare(projectData.startPlayerCalls, 1)
        projectData.projectFilename = "/p/Game.tslproject"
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
}
