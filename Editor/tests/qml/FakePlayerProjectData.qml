import QtQuick 2.15

// The project document as the running game sees it, driven by the tests: they set the
// values and emit the signals.
QtObject {
    property int connections: 0
    property string projectFilename: ""
    // The data the last start handed the runtime; it starts on an empty project first.
    property string dataFilename: "/p/data/test.json"
    property var objectDirtyList: []
    property var sceneDirtyList: []
    property int runningSceneId: -1
    property string previewMode: ""
    property int playerObjectId: -1
    property int playerInstanceId: -1
    property var sentMessages: []
    property int startPlayerCalls: 0
    // A start that fails says so at once, as a runtime that cannot be started does.
    property string startFailure: ""
    property var audioRequests: []
    property int captureRequests: 0

    signal connectionCountChanged()
    signal playerProjectFilenameChanged()
    signal playerObjectSetJsonChanged(int objectId)
    signal playerSceneIdChanged()
    signal playerPreviewModeChanged()
    signal playerInstanceReported()
    signal playerStartFailed(string reason)
    signal audioInfoObtained(int soundId, string mediaType, string audioFormat, int sampleRate, int channelCount)

    function getConnectionCount() { return connections }
    function getPlayerProjectFilename() { return projectFilename }
    function isPlayerProjectLoaded() { return projectFilename !== "" && projectFilename === dataFilename }
    function isPlayerProjectLoading() { return connections > 0 && !isPlayerProjectLoaded() }
    function getPlayerObjectDirtyList() { return objectDirtyList }
    function getPlayerSceneDirtyList() { return sceneDirtyList }
    function getPlayerSceneId() { return runningSceneId }
    function getPlayerPreviewMode() { return previewMode }
    function startPlayer(option) {
        startPlayerCalls++
        if (startFailure !== "")
            playerStartFailed(startFailure)
    }
    function sendMessageToPlayer(text) { sentMessages.push(text) }
    // Ids of changed records deleted since: the send skips them.
    property var deletedIds: []
    function sendObjectDirtyDataToPlayer() { return sendable(objectDirtyList) }
    function sendSceneDirtyDataToPlayer() { return sendable(sceneDirtyList) }
    function sendable(ids) { return ids.filter(function(id) { return deletedIds.indexOf(id) < 0 }) }
    function requestAudioInfo(id, filename) { audioRequests.push(id) }
    function requestParticleCapture() { captureRequests++ }
}
