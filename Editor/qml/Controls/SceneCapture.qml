import QtQuick 2.15
import QtQuick.Window 2.15 as W
import "../QtControls"

// The scene capture service in a tool window of its own, beyond the bottom-right corner of the
// desktop: the window, exactly the drawing's size, is rendered and grabbed into the scene's
// picture.
Window {
    id: window
    objectName: "sceneCapture"
    autoAdjustXy: false
    flags: Qt.Tool
    x: W.Screen.desktopAvailableWidth + 16
    y: W.Screen.desktopAvailableHeight + 16
    width: Math.max(1, service.drawingSize.width)
    height: Math.max(1, service.drawingSize.height)

    readonly property alias capturing: service.capturing
    readonly property alias sceneId: service.sceneId

    function captureImage(sceneId, layerIndex, callback, arg, options) {
        service.captureImage(sceneId, layerIndex, callback, arg, options)
    }
    function refreshIcon(sceneId, onlyMissing) { service.refreshIcon(sceneId, onlyMissing) }
    function setSceneId(sceneId) { service.setSceneId(sceneId) }
    // Closed with the main window: the waiting requests go with it.
    onClosing: service.close()

    SceneCaptureItem {
        id: service
        grabsWindow: true
    }
}
