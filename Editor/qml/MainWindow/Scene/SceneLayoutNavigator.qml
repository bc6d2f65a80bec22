import QtQuick 2.15
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../QtControls" as C
import "../../Singletons"
import "../../Js/ScreenFit.js" as ScreenFit

// A small window with the whole scene of the layout page, drawn by the canvas's own items: the
// part the page shows is framed, and a press or drag there moves the page's view to it.
C.Window {
    id: navigator
    objectName: "layoutNavigator"
    title: qsTr("Layout navigator")
    width: 320
    height: 240
    color: Theme.navigatorBack
    flags: Qt.Tool
    // The layout page (SceneLayoutCanvas) whose scene is shown.
    property var page: null
    // Shown while the page is seen with a scene and its navigator toggle is on.
    readonly property bool wanted: page !== null && page.sceneId >= 0 && page.navigatorVisible && page.visible
    visible: wanted
    readonly property int sceneId: page ? page.sceneId : -1
    readonly property int layerCount: page ? page.layerCount : 0
    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    readonly property int sceneWidth: page ? page.sceneWidth : 0
    readonly property int sceneHeight: page ? page.sceneHeight : 0
    readonly property int horzMargin: page ? page.horzMargin : 0
    readonly property int vertMargin: page ? page.vertMargin : 0
    // The page's whole canvas in dots, the scene with a margin on every side, and in whole tiles.
    readonly property int canvasWidth: sceneWidth + 2 * horzMargin
    readonly property int canvasHeight: sceneHeight + 2 * vertMargin
    readonly property int canvasTileWidth: Math.floor(canvasWidth / tileWidth)
    readonly property int canvasTileHeight: Math.floor(canvasHeight / tileHeight)
    // The tiles of the canvas its view shows.
    readonly property int dispTileX: page ? Math.floor((page.contentX + page.sceneOrigin.x) / page.scaling / tileWidth) : 0
    readonly property int dispTileY: page ? Math.floor((page.contentY + page.sceneOrigin.y) / page.scaling / tileHeight) : 0
    readonly property int dispTileWidth: page ? Math.floor(page.viewportWidth / page.scaling / tileWidth) : 0
    readonly property int dispTileHeight: page ? Math.floor(page.viewportHeight / page.scaling / tileHeight) : 0
    // Dots of the canvas to pixels of the miniature.
    readonly property double miniScaling: canvasWidth > 0 ? miniature.width / canvasWidth : 1
    // The view's tiles framed on the miniature, in the scene's tiles (negative over the margins).
    readonly property string viewSelection: {
        if (sceneId < 0)
            return ""
        var left = dispTileX - horzMargin / tileWidth, top = dispTileY - vertMargin / tileHeight
        return [left, top, left + dispTileWidth - 1, top + dispTileHeight - 1].join(",")
    }
    onViewSelectionChanged: frontItem.setSelection(viewSelection)
    Component.onCompleted: frontItem.setSelection(viewSelection)

    Settings {
        category: "LayoutScreen.layoutNavigator"
        property alias x: navigator.x
        property alias y: navigator.y
        property alias width: navigator.width
        property alias height: navigator.height
    }

    // Without a place of its own it opens at the window's top right, off the middle of the canvas.
    function placeOverParent() {
        var owner = transientParent
        if (!owner)
            return
        mPlacing = true
        x = owner.x + owner.width - width - 24
        y = owner.y + 80
        if (autoAdjustXy)
            ScreenFit.fitIntoScreen(navigator)
        mPlacing = false
        mCentred = true
    }

    // Closed by the user while it should show: the toggle goes off and stays off.
    onClosing: if (wanted) page.navigatorVisible = false
    // The main window keeps the keyboard.
    onVisibleChanged: {
        if (visible && typeof applicationWindow !== "undefined" && applicationWindow.addDelayCallback)
            applicationWindow.addDelayCallback(function() { applicationWindow.requestActivate() })
    }

    // The page's view goes to the tile under the pointer, the view centred there.
    function centreAt(px, py) {
        if (!page || miniature.width <= 0 || miniature.height <= 0 || canvasTileWidth <= 0)
            return
        var x = px / miniature.width * canvasTileWidth - dispTileWidth / 2
        var y = py / (miniature.width / canvasTileWidth * canvasTileHeight) * canvasTileHeight - dispTileHeight / 2
        x = Math.floor(Math.max(0, Math.min(canvasTileWidth - dispTileWidth, x)))
        y = Math.floor(Math.max(0, Math.min(canvasTileHeight - dispTileHeight, y)))
        page.scrollTo(x * tileWidth * page.scaling - page.sceneOrigin.x, y * tileHeight * page.scaling - page.sceneOrigin.y)
    }

    function layerGroup(layerIndex) {
        var group = layerIndex >= 0 && layerIndex < layerCount ? layers.itemAt(layerCount - 1 - layerIndex) : null
        return group && group.layerIndex === layerIndex ? group : null
    }
    // Everything drawn again, as the page does after a full refresh.
    function reload() {
        background.refresh()
        for (var i = 0; i < layerCount; i++) {
            var group = layerGroup(i)
            if (group) {
                group.tiles.refresh()
                group.parts.refresh()
            }
        }
    }
    // The parts edited on the page (all of them without ids).
    function refreshParts(ids) {
        for (var i = 0; i < layerCount; i++) {
            var group = layerGroup(i)
            if (group && ids)
                group.parts.updateItemList(ids)
            else if (group)
                group.parts.refresh()
        }
    }
    // The tiles follow the data as the page's do.
    Connections {
        target: ProjectData
        function onSceneLayerTileChanged(changedSceneId, layerIndex, tileX, tileY) {
            var group = changedSceneId === navigator.sceneId ? navigator.layerGroup(layerIndex) : null
            if (group)
                group.tiles.updateTile(tileX, tileY)
        }
    }

    // The canvas's proportions, as large as the window allows.
    Item {
        id: miniature
        objectName: "navigatorMiniature"
        readonly property bool fitsWidth: navigator.canvasHeight > 0
                                          && navigator.width * navigator.canvasHeight <= navigator.canvasWidth * navigator.height
        width: navigator.canvasHeight <= 0 ? 0 : fitsWidth ? navigator.width
                                                           : navigator.height * navigator.canvasWidth / navigator.canvasHeight
        height: navigator.canvasWidth <= 0 ? 0 : fitsWidth ? navigator.width * navigator.canvasHeight / navigator.canvasWidth
                                                           : navigator.height
        anchors.centerIn: parent
        clip: true

        // The scene in the middle of its margins.
        Item {
            x: navigator.horzMargin * navigator.miniScaling
            y: navigator.vertMargin * navigator.miniScaling
            width: navigator.sceneWidth * navigator.miniScaling
            height: navigator.sceneHeight * navigator.miniScaling
            LayoutBgItem {
                id: background
                sceneId: navigator.sceneId
                scaling: navigator.miniScaling
            }
            Repeater {
                id: layers
                model: navigator.layerCount
                Item {
                    readonly property int layerIndex: navigator.layerCount - 1 - index
                    readonly property alias tiles: tileItem
                    readonly property alias parts: partItem
                    anchors.fill: parent
                    // The menu scene shows its edit layer alone.
                    visible: navigator.sceneId !== Gui.MenuSceneId || !navigator.page || layerIndex === navigator.page.layerIndex
                    LayoutImageItem {
                        id: tileItem
                        sceneId: navigator.sceneId
                        layerIndex: parent.layerIndex
                        scaling: navigator.miniScaling
                        wallVisible: false
                    }
                    ScenePartItem {
                        id: partItem
                        sceneId: navigator.sceneId
                        layerIndex: parent.layerIndex
                        scaling: navigator.miniScaling
                    }
                }
            }
        }
        // The screens' borders over the whole canvas, and the page's view as its selection.
        LayoutFrontItem {
            id: frontItem
            objectName: "navigatorFrontItem"
            anchors.fill: parent
            sceneId: navigator.sceneId
            scaling: navigator.miniScaling
            horzMargin: navigator.horzMargin
            vertMargin: navigator.vertMargin
            othersVisible: false
            gridVisible: false
            screenBorderVisible: true
        }
        MouseArea {
            objectName: "navigatorMouseArea"
            anchors.fill: parent
            acceptedButtons: Qt.LeftButton | Qt.RightButton
            onPressed: navigator.centreAt(mouse.x, mouse.y)
            onPositionChanged: if (pressed) navigator.centreAt(mouse.x, mouse.y)
            onReleased: navigator.centreAt(mouse.x, mouse.y)
        }
    }
}
