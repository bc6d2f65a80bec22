import QtQuick 2.15
import Brask.qel 1.0

// The editor's scene capture service: a scene is drawn by the canvas's own items (SceneItem)
// out of the user's sight, grabbed into a picture and stored in the scene's image cache, one
// request after the other. Requests
// waiting for the same picture are served by one capture; a callback that fails does not stop
// the queue.
Item {
    id: service
    width: 2
    height: 2
    // The drawing lies outside this corner: nothing of it shows in the window.
    clip: !grabsWindow
    // In a capture window of its own the whole scene is that window's rendered picture.
    property bool grabsWindow: false
    readonly property size drawingSize: Qt.size(content.width, content.height)
    // The whole-scene request whose window grab is running.
    property var windowRequest: null
    property bool capturing: false
    // Waiting requests, oldest first: { sceneId, layerIndex, callbacks, arg, options }.
    property var captureStack: []
    property int captureSceneId: -1
    property int captureLayerIndex: -1
    // The last capture's outcome, for the callbacks that ask.
    property bool lastCaptured: false

    // What the items draw: the scene, one layer of it or all (-1), at this scale.
    property int sceneId: -1
    property int layerIndex: -1
    property double scaling: 1

    function captureImage(sceneId, layerIndex, callback, arg, options) {
        if (sceneId < 0)
            return
        var opts = options || {}
        var text = JSON.stringify(opts)
        for (var i = 0; i < captureStack.length; i++) {
            var waiting = captureStack[i]
            if (waiting.sceneId === sceneId && waiting.layerIndex === layerIndex && waiting.arg === arg
                    && JSON.stringify(waiting.options) === text) {
                if (callback)
                    waiting.callbacks.push(callback)
                return
            }
        }
        captureStack.push({ "sceneId": sceneId, "layerIndex": layerIndex, "callbacks": callback ? [callback] : [],
                            "arg": arg, "options": opts })
        if (!capturing) {
            capturing = true
            Qt.callLater(nextCapture)
        }
    }

    // The scene's small picture for the lists, made anew (or only when it has none).
    function refreshIcon(sceneId, onlyMissing) {
        if (sceneId < 0 || (onlyMissing && capture.hasIcon(sceneId)))
            return
        var size = capture.iconSize(sceneId)
        // Queued from outside the caller, which may be a binding asking for an icon.
        if (size.width > 0)
            Qt.callLater(function() {
                service.captureImage(sceneId, -1, null, "icon", { "targetSize": { "width": size.width, "height": size.height } })
            })
    }

    // A scene whose edits were undone or redone shows them in its picture.
    Connections {
        target: ProjectData
        function onSceneLayerRefreshRequested(sceneId, layerId) { service.refreshIcon(sceneId, false) }
    }

    // The service keeps no scene once the project closes.
    function setSceneId(sceneId) {
        service.sceneId = sceneId
        captureSceneId = sceneId
        if (sceneId < 0)
            captureStack = []
    }

    function close() {
        captureStack = []
        watchdog.stop()
    }

    function targetSizeOf(options) {
        var size = options.targetSize
        if (size === undefined || size === null || (!(size.width > 0) && !(size.height > 0)))
            return Qt.size(-1, -1)
        // A side left negative is the scene's own.
        var side = function(value) { return value > 0 ? Math.round(value) : (value < 0 ? -1 : 0) }
        return Qt.size(side(size.width), side(size.height))
    }

    function nextCapture() {
        if (captureStack.length === 0) {
            capturing = false
            return
        }
        var request = captureStack.shift()
        captureSceneId = request.sceneId
        captureLayerIndex = request.layerIndex
        // Through no scene, so that every item draws the current data even for the same scene.
        service.sceneId = -1
        service.layerIndex = request.layerIndex
        service.sceneId = request.sceneId
        var size = capture.pictureSize(request.sceneId, targetSizeOf(request.options))
        var grabbed = size.width > 0 ? grabbedItem(request.layerIndex) : null
        if (grabbed) {
            if (request.layerIndex < 0)
                scaling = size.width / content.sceneSize.width
            if (request.layerIndex < 0 && grabsWindow) {
                windowRequest = request
                captureItem.doGrabToImage(size, request.sceneId, "imageCache")
                return
            }
            if (grabbed.grabToImage(function(result) { finish(request, capture.store(request.sceneId, request.layerIndex, result.image)) },
                                    size))
                return
        }
        finish(request, false)
    }

    // The whole drawing, or the group of one layer at the scale of the last capture.
    function grabbedItem(layerIndex) {
        return layerIndex < 0 ? content : content.layerGroup(layerIndex)
    }

    function windowCaptured(success) {
        var request = windowRequest
        windowRequest = null
        if (request)
            finish(request, success)
    }

    function finish(request, captured) {
        lastCaptured = captured
        watchdog.restart()
        // The outcome comes second: a picture that was not stored must not be taken for new.
        request.callbacks.forEach(function(callback) { callback(request.arg, captured) })
        // Every callback ran: the next request goes at once, yet after the interface had its turn.
        if (watchdog.running) {
            watchdog.stop()
            Qt.callLater(nextCapture)
        }
    }

    SceneImageCapture { id: capture }

    Timer {
        id: watchdog
        interval: 500
        onTriggered: service.nextCapture()
    }

    // The drawing items sit in the capture item; here they are grabbed the standard way, the
    // whole scene as each layer.
    CaptureItem {
        id: captureItem
        // Outside the service's corner: nothing of it shows in the window.
        x: service.grabsWindow ? 0 : service.width
        width: content.width
        height: content.height
        onCaptured: service.windowCaptured(success)

        SceneItem {
            id: content
            objectName: "sceneCaptureContent"
            sceneId: service.sceneId
            layerIndex: service.layerIndex
            scaling: service.scaling
        }
    }
}
