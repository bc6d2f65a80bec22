import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Singletons"
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial

// The tileset palette of the scene page: the five tile drawing modes and the wall toggle above
// the tilesets the scene draws with, one image each, in which the user picks the tiles to draw.
// A press picks a new selection (one rectangle: the palette draws with one), a drag widens it. The canvas reads
// the draw mode and the picked tiles and, for the dropper, asks for a tile to be shown.
Item {
    id: root
    objectName: "sceneTilesetList"
    // The scene list item whose scene the palette shows.
    property var sceneList: null
    readonly property int sceneId: sceneList ? sceneList.sceneId : -1
    property int drawMode: Gui.DrawModePen
    property bool wallVisible: true
    readonly property double scaling: paletteZoom.scaling
    // Per tileset id, whether its section is closed; forgotten with another scene.
    property var closedList: ({})
    // The tileset image in which the current selection lies, null for none.
    property var focusTilesetImageItem: null
    // [tilesetId, tileX, tileY] of the tile last shown on request.
    property var focusTileInfo: []
    // The tiles marked blinking on the canvas: a tileset's rectangle of tiles, in tiles.
    property int emphasisTilesetId: -1
    property rect emphasisRect: Qt.rect(-1, -1, 0, 0)
    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    readonly property var modes: [Gui.DrawModePen, Gui.DrawModeRectangle, Gui.DrawModeEraser, Gui.DrawModeBounding,
                                  Gui.DrawModeBucket]

    // The user picked tiles on a tileset's picture.
    signal tilePicked()
    // The user chose a drawing tool, with a button or its letter: the tiles are to be drawn.
    signal modeChosen()
    // The list as wide as its widest tileset section.
    function updateListViewWidth() {
        var widest = 0
        for (var i = 0; i < sections.count; i++) {
            var section = sections.itemAt(i)
            if (section)
                widest = Math.max(widest, section.width)
        }
        sectionList.width = widest
    }
    // The project was closed.
    function unload() {
        console.debug("SceneTilesetList::unload")
    }
    function setMode(mode) {
        if (modes.indexOf(mode) >= 0)
            drawMode = mode
    }

    // D, S, R, E and F choose the draw modes while the palette has the keyboard.
    Keys.onPressed: {
        var keys = {}
        keys[Qt.Key_D] = [Gui.DrawModePen, "D"]
        keys[Qt.Key_S] = [Gui.DrawModeRectangle, "S"]
        keys[Qt.Key_R] = [Gui.DrawModeBounding, "R"]
        keys[Qt.Key_E] = [Gui.DrawModeEraser, "E"]
        keys[Qt.Key_F] = [Gui.DrawModeBucket, "F"]
        var key = event.modifiers === Qt.NoModifier ? keys[event.key] : undefined
        if (!key)
            return
        setMode(key[0])
        TutorialManager.onShortcutPressed(key[1])
        event.accepted = true
        modeChosen()
    }

    // The tileset and the first picked rectangle (palette cells) the canvas draws with.
    function brushTilesetId() {
        return focusTilesetImageItem && focusTilesetImageItem.selectionList.length > 0
                ? focusTilesetImageItem.tilesetId : -1
    }
    function brushSelection() {
        if (brushTilesetId() < 0)
            return Qt.rect(0, 0, 1, 1)
        var r = focusTilesetImageItem.selectionList[0]
        return Qt.rect(r.x, r.y, r.width, r.height)
    }

    function imageItemOf(tilesetId) {
        for (var i = 0; i < sections.count; i++) {
            var section = sections.itemAt(i)
            if (section && section.tilesetId === tilesetId)
                return section.imageItem
        }
        return null
    }

    function focusImage(item) {
        if (focusTilesetImageItem !== item) {
            for (var i = 0; i < sections.count; i++) {
                var other = sections.itemAt(i)
                if (other && other.imageItem !== item)
                    other.imageItem.setSelection("")
            }
        }
        focusTilesetImageItem = item
    }

    // The dropper's pick: that tile alone becomes the selection; -1 forgets it.
    function selectTile(tilesetId, tileX, tileY) {
        focusTileInfo = [tilesetId, tileX, tileY]
        var item = tilesetId >= 0 ? imageItemOf(tilesetId) : null
        if (item) {
            item.setSelection([tileX, tileY, tileX, tileY].join(","))
            // The picked tile comes into sight.
            var at = item.mapToItem(paletteView.flickableItem.contentItem, tileX * tileWidth, tileY * tileHeight)
            paletteView.scrollToMinMax(at.x, at.y, at.x + tileWidth * scaling - 1, at.y + tileHeight * scaling - 1)
        }
        focusImage(item)
    }

    // Whether the first selected rectangle overlaps the emphasis (ends inclusive).
    function touchesEmphasis(tilesetId, selection) {
        if (tilesetId !== emphasisTilesetId || selection.length === 0 || emphasisRect.width <= 0)
            return false
        var s = selection[0], e = emphasisRect
        return e.x + e.width - 1 >= s.x && s.x + s.width - 1 >= e.x && e.y + e.height - 1 >= s.y && s.y + s.height - 1 >= e.y
    }

    function toggleEmphasis(tilesetId, selection) {
        if (touchesEmphasis(tilesetId, selection)) {
            emphasisTilesetId = -1
            emphasisRect = Qt.rect(-1, -1, 0, 0)
        } else if (selection.length > 0) {
            emphasisTilesetId = tilesetId
            emphasisRect = Qt.rect(selection[0].x, selection[0].y, selection[0].width, selection[0].height)
        }
    }

    onSceneIdChanged: {
        focusTilesetImageItem = null
        emphasisRect = Qt.rect(-1, -1, 0, 0)
        closedList = {}
    }
    // Shown again, the palette starts without a picked tile.
    onVisibleChanged: {
        if (!visible)
            return
        focusImage(null)
        tilesetModel.refresh()
    }

    SceneTilesetListModel {
        id: tilesetModel
        sceneId: root.sceneId
    }

    // The tilesets on the page's outside colour, the tool bar below them.
    Rectangle {
        anchors.fill: paletteView
        color: Theme.outsideArea
    }

    Rectangle {
        id: toolBar
        width: root.width
        anchors.bottom: parent.bottom
        // Too narrow for both rows side by side, the view's row goes under the tools.
        readonly property bool stacked: tools.width + viewTools.width + 12 > width
        height: stacked ? tools.height + viewTools.height + 12 : Math.max(tools.height, viewTools.height) + 8
        color: Theme.tabBack
        // The drawing modes at the left, the wall toggle and the zoom at the right.
        Row {
            id: tools
            x: 4
            y: 4
            spacing: 2
            Repeater {
                model: [[Gui.DrawModePen, qsTr("Pen(D)"), "drawModePen", "Pen", "pen"],
                        [Gui.DrawModeRectangle, qsTr("Rectangle pen(S)"), "drawModeRectangle", "Rectangle", "rectangle_pen"],
                        [Gui.DrawModeEraser, qsTr("Eraser(E)"), "drawModeEraser", "Eraser", "eraser"],
                        [Gui.DrawModeBounding, qsTr("Select area(R)"), "drawModeBounding", "Bounding", "bounding"],
                        [Gui.DrawModeBucket, qsTr("Flood fill(F)"), "drawModeBucket", "Bucket", "bucket"]]
                MiniIconButton {
                    objectName: modelData[2]
                    // The tool in its colours while chosen, lighter under the pointer, grey otherwise.
                    imageSource: "../../../icon/" + (checked ? modelData[4] : hovered ? "hover_" + modelData[4]
                                                                                       : modelData[4] + "_off") + ".png"
                    tooltip: modelData[1]
                    checkable: true
                    checked: root.drawMode === modelData[0]
                    onClicked: {
                        root.setMode(modelData[0])
                        checked = Qt.binding(function() { return root.drawMode === modelData[0] })
                        TutorialManager.onButtonClicked(modelData[3])
                        root.modeChosen()
                    }
                }
            }
        }
        Row {
            id: viewTools
            anchors { right: parent.right; rightMargin: 4 }
            y: toolBar.stacked ? tools.y + tools.height + 4 : 4
            spacing: 2
            MiniIconButton {
                objectName: "paletteWallButton"
                imageSource: "../../../icon/" + (root.wallVisible ? "wall_on.png" : "wall_off.png")
                tooltip: qsTr("Show/hide wall setting")
                checkable: true
                checked: root.wallVisible
                onClicked: {
                    root.wallVisible = !root.wallVisible
                    checked = Qt.binding(function() { return root.wallVisible })
                    TutorialManager.onButtonClicked("Wall")
                }
            }
            MiniZoomSlider {
                id: paletteZoom
                objectName: "paletteZoom"
                scrollView: paletteView
            }
        }
    }

    ZoomAnchorScrollView {
        id: paletteView
        objectName: "paletteScrollView"
        anchors { top: parent.top; left: parent.left; right: parent.right; bottom: toolBar.top }
        zoomSpinBox: paletteZoom
        mouseMiddleFlickMouseArea: paletteFlick
        Column {
            id: sectionList
            objectName: "tilesetSectionList"
            spacing: 4
            Repeater {
                id: sections
                model: tilesetModel
                // A removed section may have been the widest.
                onItemRemoved: Qt.callLater(root.updateListViewWidth)
                Column {
                    objectName: "tilesetItem"
                    // Opened, closed, zoomed or loaded, the list follows the section's width.
                    onWidthChanged: root.updateListViewWidth()
                    readonly property int tilesetId: model.id
                    readonly property alias imageItem: image
                    spacing: 2
                    readonly property bool open: root.closedList[model.id] !== true
                    OpenCloseHeader {
                        objectName: "tilesetHeader"
                        iconFilename: "../../../icon/tileset.png"
                        headerName: model.name
                        contentVisible: parent.open
                        onContentVisibleChanged: {
                            var closed = root.closedList
                            closed[model.id] = !contentVisible
                            root.closedList = closed
                        }
                    }
                    Item {
                        visible: parent.open
                        width: Math.max(1, image.horzTileCount * root.tileWidth * root.scaling)
                        height: Math.max(1, image.vertTileCount * root.tileHeight * root.scaling)
                        TransparentChecker {
                            objectName: "tilesetChecker"
                            anchors.fill: parent
                        }
                        TilesetImageItem {
                            id: image
                            objectName: "sceneTilesetImageItem"
                            // An auto tileset shows its plug-in's layout, whose cells the canvas paints with.
                            readonly property bool autoTiles: ProjectData.getTilesetDataValue(model.id, "tilesetType") === Gui.TilesetAuto
                            tilesetId: model.id
                            pluginId: autoTiles ? ProjectData.getTilesetDataValue(model.id, "pluginId") : -1
                            pluginParam: autoTiles ? ProjectData.getTilesetDataValue(model.id, "pluginParam") || "" : ""
                            scaling: root.scaling
                            wallVisible: root.wallVisible
                            gridding: true
                            emphasisRect: root.emphasisTilesetId === model.id ? root.emphasisRect : Qt.rect(-1, -1, 0, 0)
                        }
                        TilesetImageMouseArea {
                            objectName: "tilesetPaletteMouseArea"
                            anchors.fill: parent
                            tilesetImageItem: image
                            singleSelection: true
                            sceneTilesetList: root
                            scaling: root.scaling
                        }
                        MouseArea {
                            anchors.fill: parent
                            acceptedButtons: Qt.RightButton
                            onPressed: {
                                root.forceActiveFocus()
                                paletteMenu.tilesetId = model.id
                                paletteMenu.selection = image.selectionList
                                paletteMenu.popup()
                            }
                        }
                    }
                }
            }
        }
    }

    MouseMiddleFlickMouseArea {
        id: paletteFlick
        scrollView: paletteView
    }
    ControlZoomMouseArea {
        anchors.fill: paletteView
        scrollView: paletteView
        zoomSpinBox: paletteZoom
    }

    Q.Menu {
        id: paletteMenu
        objectName: "sceneTilesetListPopup"
        property int tilesetId: -1
        property var selection: []
        // A link holds plain lists, [x, y, width, height] each, not rect values.
        function selectionLists() {
            return selection.map(function(r) { return [r.x, r.y, r.width, r.height] })
        }
        Q.MenuItem {
            text: qsTr("Edit")
            onTriggered: {
                Tutorial.report("onActionTriggered", "Edit")
                if (typeof applicationWindow !== "undefined")
                    applicationWindow.jumpLink({ "region": Gui.RegionTileset, "tilesetId": paletteMenu.tilesetId,
                                                 "selectionList": paletteMenu.selectionLists() })
            }
        }
        Q.MenuItem {
            objectName: "emphasisMenuItem"
            text: root.touchesEmphasis(paletteMenu.tilesetId, paletteMenu.selection) ? qsTr("Cancel emphasis") : qsTr("Emphasize")
            enabled: paletteMenu.selection.length > 0
            onTriggered: {
                if (root.touchesEmphasis(paletteMenu.tilesetId, paletteMenu.selection))
                    Tutorial.report("onActionTriggered", "CancelEmphasis")
                root.toggleEmphasis(paletteMenu.tilesetId, paletteMenu.selection)
            }
        }
    }
}
