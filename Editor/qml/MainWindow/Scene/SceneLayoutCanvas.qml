import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Singletons"

// The scene as the game draws it, layer by layer (layer 0 in front), on which the tiles of the
// edit layer are painted with the tileset palette's tools: the pen and the eraser draw strokes,
// the rectangle pen fills the dragged rectangle, the bucket fills a region, a right press takes
// the tile under the pointer into the palette. Every stroke is one undo step, bracketed by the
// layer's refresh requests so that undo and redo repaint it.
Item {
    id: root
    objectName: "sceneLayoutCanvas"
    property int sceneId: -1
    // The layer edits go to.
    property int layerIndex: 0
    property int layerCount: 0
    // Indexes of the layers the user hid; a hidden edit layer takes no edits.
    property var hiddenLayers: []
    property var palette: null
    property double scaling: 1.0
    readonly property bool editProhibited: sceneId < 0 || layerIndex < 0 || layerIndex >= layerCount
                                           || hiddenLayers.indexOf(layerIndex) >= 0
    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    readonly property int sceneWidth: sceneId >= 0 ? ProjectData.screenWidth * horzScreenCount : 0
    readonly property int sceneHeight: sceneId >= 0 ? ProjectData.screenHeight * vertScreenCount : 0
    property int horzScreenCount: 1
    property int vertScreenCount: 1
    property color backgroundColor: "black"
    readonly property int drawMode: palette ? palette.drawMode : Gui.DrawModePen

    function reload() {
        layerCount = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "layerCount") || 0 : 0
        horzScreenCount = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "horzScreenCount") || 1 : 1
        vertScreenCount = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "vertScreenCount") || 1 : 1
        backgroundColor = sceneId >= 0 ? Qt.rgba((ProjectData.getSceneDataValue(sceneId, "bgColorR") || 0) / 255,
                                                 (ProjectData.getSceneDataValue(sceneId, "bgColorG") || 0) / 255,
                                                 (ProjectData.getSceneDataValue(sceneId, "bgColorB") || 0) / 255, 1)
                                       : "black"
        for (var i = 0; i < layers.count; i++) {
            if (layers.itemAt(i))
                layers.itemAt(i).refresh()
        }
    }

    // The tile item of a layer, null when it has none.
    function layerItem(index) {
        var item = layers.itemAt(layerCount - 1 - index)
        return item && item.layerIndex === index ? item : null
    }
    function editItem() { return editProhibited ? null : layerItem(layerIndex) }

    function setLayerShown(index, shown) {
        var hidden = hiddenLayers.filter(function(i) { return i !== index })
        if (!shown)
            hidden.push(index)
        hiddenLayers = hidden
    }

    onSceneIdChanged: { hiddenLayers = []; reload() }
    // The palette's tool letters, while the canvas has the keyboard.
    Keys.onPressed: {
        var modes = { "D": Gui.DrawModePen, "S": Gui.DrawModeRectangle, "R": Gui.DrawModeBounding,
                      "E": Gui.DrawModeEraser, "F": Gui.DrawModeBucket }
        var mode = modes[event.text.toUpperCase()]
        if (palette && mode !== undefined && !(event.modifiers & Qt.ControlModifier)) {
            palette.setMode(mode)
            event.accepted = true
        }
    }
    Component.onCompleted: reload()

    Connections {
        target: ProjectData
        function onSceneLayerTileChanged(changedSceneId, changedLayerIndex, tileX, tileY) {
            var item = changedSceneId === root.sceneId ? root.layerItem(changedLayerIndex) : null
            if (item)
                item.updateTile(tileX, tileY)
        }
        function onSceneLayerRefreshRequested(changedSceneId, layerId) {
            if (changedSceneId === root.sceneId)
                root.reload()
        }
    }

    // --- pointer operations

    property var strokeStart: [0, 0]
    property var strokeLast: [0, 0]
    property bool stroking: false
    property bool rectangling: false

    function brushTileset() { return drawMode === Gui.DrawModeEraser || !palette ? -1 : palette.brushTilesetId() }
    function brushRect() { return drawMode === Gui.DrawModeEraser || !palette ? Qt.rect(0, 0, 1, 1) : palette.brushSelection() }

    function beginEdit(name) {
        UndoRedo.beginSequence(name)
        UndoRedo.requestRefreshScene(sceneId, ProjectData.getSceneLayerId(sceneId, layerIndex), false)
    }
    function endEdit() {
        UndoRedo.requestRefreshScene(sceneId, ProjectData.getSceneLayerId(sceneId, layerIndex), true)
        UndoRedo.endSequence()
    }

    // The pen and the eraser: every cell from the last one on to this one, stamped on the
    // pattern grid through the stroke's first cell.
    function strokeTo(tile) {
        var item = editItem()
        var tileset = brushTileset()
        if (!item || (tileset < 0 && drawMode !== Gui.DrawModeEraser))
            return
        var cells = item.lineTiles(strokeLast[0], strokeLast[1], tile[0], tile[1])
        for (var i = 0; i < cells.length; i++)
            item.drawTile(cells[i][0], cells[i][1], tileset, brushRect(), strokeStart[0], strokeStart[1])
        strokeLast = tile
    }

    function hover(mouseX, mouseY) {
        var item = editItem()
        if (!item)
            return
        var dots = [mouseX / scaling, mouseY / scaling]
        var brush = brushRect()
        var shown = drawMode === Gui.DrawModePen || drawMode === Gui.DrawModeRectangle || drawMode === Gui.DrawModeBucket
        item.onHoverPositionChanged(dots[0], dots[1], dots[0] + (brush.width - 1) * tileWidth,
                                    dots[1] + (brush.height - 1) * tileHeight, shown ? brushTileset() : -1,
                                    shown ? brush : Qt.rect(-1, -1, 0, 0))
    }

    function press(mouseX, mouseY, button) {
        var item = editItem()
        if (!item)
            return
        var tile = item.tileAt(mouseX, mouseY)
        if (button === Qt.RightButton) {
            var info = item.getTileInfo(tile[0], tile[1])
            if (palette)
                palette.selectTile(info[0], info[1], info[2])
            return
        }
        if (drawMode === Gui.DrawModePen || drawMode === Gui.DrawModeEraser) {
            beginEdit("DrawTile")
            stroking = true
            strokeStart = tile
            strokeLast = tile
            strokeTo(tile)
        } else if (drawMode === Gui.DrawModeRectangle) {
            rectangling = true
            strokeStart = tile
        } else if (drawMode === Gui.DrawModeBucket && brushTileset() >= 0) {
            beginEdit("FloodFillTile")
            item.floodFillTile(tile[0], tile[1], brushTileset(), brushRect())
            endEdit()
        }
    }

    function move(mouseX, mouseY) {
        var item = editItem()
        if (!item)
            return
        var tile = item.tileAt(mouseX, mouseY)
        if (stroking)
            strokeTo(tile)
        if (rectangling)
            item.onHoverPositionChanged(strokeStart[0] * tileWidth, strokeStart[1] * tileHeight, tile[0] * tileWidth,
                                        tile[1] * tileHeight, brushTileset(), brushRect())
        else
            hover(mouseX, mouseY)
    }

    function release(mouseX, mouseY) {
        var item = editItem()
        if (stroking) {
            stroking = false
            if (item)
                strokeTo(item.tileAt(mouseX, mouseY))
            endEdit()
        }
        if (rectangling) {
            rectangling = false
            if (item && brushTileset() >= 0) {
                var tile = item.tileAt(mouseX, mouseY)
                beginEdit("FillRectangleTile")
                item.drawSelection(brushTileset(), strokeStart[0], strokeStart[1], tile[0], tile[1], brushRect())
                endEdit()
            }
        }
        hover(mouseX, mouseY)
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.outsideArea
    }

    Q.ScrollView {
        id: view
        objectName: "sceneLayoutView"
        anchors.fill: parent
        Item {
            width: root.sceneWidth * root.scaling
            height: root.sceneHeight * root.scaling

            Rectangle {
                objectName: "sceneBackground"
                anchors.fill: parent
                color: root.backgroundColor
            }
            // Back to front: the highest layer index first, layer 0 last.
            Repeater {
                id: layers
                model: root.layerCount
                LayoutImageItem {
                    objectName: "layoutImageItem"
                    sceneId: root.sceneId
                    layerIndex: root.layerCount - 1 - index
                    scaling: root.scaling
                    wallVisible: root.palette ? root.palette.wallVisible : true
                    visible: root.hiddenLayers.indexOf(layerIndex) < 0
                }
            }
            MouseArea {
                id: pointer
                objectName: "sceneLayoutMouseArea"
                anchors.fill: parent
                hoverEnabled: true
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: {
                    root.forceActiveFocus()
                    root.press(mouse.x, mouse.y, mouse.button)
                }
                onPositionChanged: root.move(mouse.x, mouse.y)
                onReleased: if (mouse.button === Qt.LeftButton) root.release(mouse.x, mouse.y)
                onExited: {
                    var item = root.editItem()
                    if (item)
                        item.onHoverPositionChanged(0, 0, 0, 0, -1, Qt.rect(-1, -1, 0, 0))
                }
            }
        }
    }
}
