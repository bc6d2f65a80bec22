import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"

// The waiting steps against the editor's own link: a runtime on the link (linkPeer) hears
// each request and answers it as the game would, or leaves it to be cancelled.
TestCase {
    id: testCase
    name: "PlayerLink"

    property var dialogCancel: null
    property var alerts: []
    property var results: []

    PlayerRequests {
        id: requests
        openWaitingDialog: function(container, cancel) { if (!testCase.dialogCancel) testCase.dialogCancel = cancel }
        closeWaitingDialog: function() { testCase.dialogCancel = null }
        alert: function(message) { testCase.alerts.push(message) }
    }

    function record(result) { results.push(result) }

    function initTestCase() {
        var file = testFiles.makeProject("LinkGame")
        verify(file !== "")
        verify(ProjectData.loadProject(file))
        linkPeer.open()
        tryVerify(function() { return ProjectData.getConnectionCount() === 1 })
        tryVerify(function() { return linkPeer.received.length >= 1 })
        verify(linkPeer.received[0].indexOf("setSharedMemory") >= 0, "the frame memory's name did not come first")
    }

    function cleanupTestCase() {
        linkPeer.close()
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 })
        ProjectData.unloadProject()
    }

    function init() {
        results = []
        alerts = []
        dialogCancel = null
        linkPeer.clear()
    }

    // The last message the runtime heard, once it holds the text.
    function heard(text) {
        tryVerify(function() {
            var list = linkPeer.received
            return list.length > 0 && list[list.length - 1].indexOf(text) >= 0
        }, 5000, "the runtime did not hear " + text)
    }

    function answered(expected) {
        tryVerify(function() { return results.length === 1 }, 5000, "no answer ended the wait")
        compare(results[0], expected)
        compare(dialogCancel, null, "the waiting dialog stayed open")
    }

    function test_0_theStartIsDoneWhileARuntimeIsConnected() {
        requests.startPlayer(null, record)
        compare(results, [true])
    }

    // The report of the empty project a runtime starts on is not the load of the editor's data.
    function test_1_theProjectLoadEndsWithTheRuntimesReportOfItsData() {
        ProjectData.setPlayerProjectFilename("")
        requests.startPlayerProjectLoad(null, record)
        heard("loadProject")
        var file = ProjectData.getProjectPath() + "/data/test.json"
        verify(linkPeer.received[linkPeer.received.length - 1].indexOf(file) >= 0)
        // A second load of the same data would restart the game after the first one's report
        // had already let the preview go on.
        requests.startPlayerProjectLoad(null, record)
        ProjectData.sendMessageToPlayer('{"system":[{"setPause":false}]}')
        heard("setPause")
        compare(linkPeer.received.filter(function(text) { return text.indexOf("loadProject") >= 0 }).length, 1,
                "the data was sent again while it loaded")
        linkPeer.reply('system feedbackInfo {"projectFilename": "' + ProjectData.getProjectPath() + '/data/empty.json"}')
        tryVerify(function() { return ProjectData.getPlayerProjectFilename() !== "" })
        compare(results, [], "the empty project's report ended the wait")
        linkPeer.reply('system feedbackInfo {"projectFilename": "' + file + '"}')
        answered(true)
    }

    Component { id: objectModel; TreeListModel { dataType: ProjectData.DataTypeObject } }
    Component { id: sceneModel; TreeListModel { dataType: ProjectData.DataTypeScene } }

    function inSequence(edit) {
        UndoRedo.beginSequence("test")
        var result = edit()
        UndoRedo.endSequence()
        return result
    }

    // Two records changed, one of them deleted since: only the one the editor still holds is sent,
    // and its echo ends the wait; a deleted one alone is never sent, and there is nothing to wait for.
    function test_2_flushesEndWhenEverySentIdIsEchoed_data() {
        return [
            { tag: "objects", model: objectModel, kind: "object", reply: "object feedbackSetJson {\"objectId\": %1}",
              flush: function(callback) { requests.startPlayerFlushObject(null, callback) },
              markDirty: function(id) { ProjectData.setPlayerObjectDataDirty(id) } },
            { tag: "scenes", model: sceneModel, kind: "scene", reply: "scene feedbackSetJson {\"sceneId\": %1}",
              flush: function(callback) { requests.startPlayerFlushScene(null, callback) },
              markDirty: function(id) { ProjectData.setPlayerSceneDataDirty(id) } }
        ]
    }

    function test_2_flushesEndWhenEverySentIdIsEchoed(data) {
        var model = createTemporaryObject(data.model, testCase)
        var kept = inSequence(function() { return model.addItem(model.getRootIndex(), "kept" + data.kind) })
        var deleted = inSequence(function() { return model.addItem(model.getRootIndex(), "deleted" + data.kind) })
        verify(kept >= 0 && deleted >= 0)
        data.markDirty(kept)
        data.markDirty(deleted)
        inSequence(function() { model.deleteIdList([deleted]) })
        data.flush(record)
        heard('{"' + data.kind + '":[')
        var message = JSON.parse(linkPeer.received[linkPeer.received.length - 1])[data.kind]
        compare(message.map(function(item) { return item.setJson[data.kind + "Id"] }), [kept])
        compare(results, [], "called back before the runtime echoed")
        linkPeer.reply(data.reply.arg(kept))
        answered(true)

        results = []
        data.markDirty(deleted)
        data.flush(record)
        compare(results, [true], "the flush waited for a record that is not sent")
        compare(dialogCancel, null)
    }

    function test_3_aSceneStartEndsWithTheScene() {
        requests.startPlayerScene(2, false, null, record)
        heard('{"system":[{"startScene":2}]}')
        linkPeer.reply('system feedbackSceneInfo {"sceneId": 5}')
        linkPeer.reply('system feedbackSceneInfo {"sceneId": 2}')
        answered(true)
    }

    // The chains go on past a cancelled scene start.
    function test_4_aCancelledSceneStartReportsTrue() {
        requests.startPlayerScene(3, true, null, record)
        heard('{"system":[{"startScene":3}]}')
        verify(dialogCancel !== null)
        dialogCancel()
        compare(results, [true])
    }

    function test_5_thePreviewModeAndTheObjectInstance() {
        requests.startPlayerPreview("object", null, record)
        heard('{"system":[{"setPreviewMode":"object"}]}')
        linkPeer.reply('system feedbackInfo {"previewMode": "object"}')
        answered(true)

        results = []
        requests.startPlayerObjectConnect(5, null, record)
        heard('{"object":[{"connect":{"objectId":5}}]}')
        linkPeer.reply('object feedbackInstanceInfo {"instanceId": 12, "objectId": 5}')
        answered(12)

        results = []
        requests.startPlayerObjectRemove(null, record)
        heard('{"object":[{"remove":{"objectId":5,"instanceId":12}}]}')
        linkPeer.reply('object feedbackInstanceInfo {"instanceId": -1, "objectId": -1}')
        answered(true)
    }

    function test_6_theParticleSceneEndsAfterItsThreeEchoes() {
        requests.sendParticlePreviewScene(null, record)
        heard('{"image":[{"setJson":{"imageId":99999999')
        linkPeer.reply('image feedbackSetJson {"imageId": 99999999}')
        heard('{"tileset":[{"setJson":{"tilesetId":99999999')
        linkPeer.reply('tileset feedbackSetJson {"tilesetId": 99999999}')
        heard('{"scene":[{"setJson":{"sceneId":99999998')
        linkPeer.reply('scene feedbackSetJson {"sceneId": 99999998}')
        answered(true)
    }

    function test_7_aFailedStagingWaitsForTheCancel() {
        requests.sendObjectPhysicsSimulationScene(424242, null, record)
        compare(results, [], "a failed staging ended the wait")
        verify(dialogCancel !== null)
        dialogCancel()
        compare(results, [false])
    }

    function test_8_thePlayTestEndsWithTheGamesScene() {
        linkPeer.reply('system feedbackSceneInfo {"sceneId": -1}')
        tryVerify(function() { return ProjectData.getPlayerSceneId() === -1 })
        requests.startPlayerWithParam({ "startScene": true }, null)
        heard("loadProject")
        linkPeer.reply('system feedbackInfo {"projectFilename": "' + ProjectData.getProjectPath() + '/data/test.json"}')
        heard('{"system": [{"startScene": -1}]}')
        verify(dialogCancel !== null)
        linkPeer.reply('system feedbackSceneInfo {"sceneId": 1}')
        tryVerify(function() { return dialogCancel === null }, 5000, "the waiting dialog stayed open")
        compare(alerts, [])
    }
}
