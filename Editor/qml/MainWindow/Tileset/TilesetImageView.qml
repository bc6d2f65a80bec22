import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Qt.labs.settings 1.0
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"

// The tileset's image under its tile grid, drawn with its tints and wall marks, in a scroll
// view with its zoom, grid and wall toggles: a press starts a new selection (with Ctrl it adds
// a rectangle) and a drag extends it; the selection is handed on as corner lists [x0, y0, x1,
// y1]. The middle button pans, Ctrl with the wheel zooms about the pointer. Its menu copies,
// cuts, pastes and deletes the settings of the selected tiles: the group of the shown detail
// tab (paste: the basic settings only).
Item {
    id: root
    property int tilesetId: -1
    // The jump link last handed to this pane; it re-reads its settings then.
    property var linkInfo: null
    property var selection: []
    readonly property alias scaling: zoom.scaling
    property alias gridding: image.gridding
    property alias wallVisible: image.wallVisible
    readonly property alias imageItem: image
    readonly property alias scrollView: view
    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    readonly property int horzTileCount: Math.max(0, image.horzTileCount)
    readonly property int vertTileCount: Math.max(0, image.vertTileCount)
    readonly property real contentWidth: horzTileCount * tileWidth * image.scaling
    readonly property real contentHeight: vertTileCount * tileHeight * image.scaling
    // The settings group the menu's clearing and copying use: the detail tab shown.
    property int detailTabIndex: 0
    // Whether the menu edits the tiles (not in a dialog that only picks one).
    property bool editable: true
    // Bumped when the menu opens, so that its entries ask again.
    property int menuRevision: 0
    // The undo service the menu's edits run in.
    property var undoRedo: UndoRedo
    signal selectionEdited(var tiles)
    // A double-click with the left button on the image.
    signal tileDoubleClicked()
    // The tiles' settings changed through the menu; the details re-read them.
    signal tilesEdited()

    clip: true

    function reload() {
        // An auto tileset shows the front cells of its plug-in's layout.
        var auto = tilesetId >= 0 && ProjectData.getTilesetDataValue(tilesetId, "tilesetType") === 2
        image.pluginId = auto ? ProjectData.getTilesetDataValue(tilesetId, "pluginId") : -1
        if (auto)
            image.pluginParam = ProjectData.getTilesetDataValue(tilesetId, "pluginParam")
        image.refresh()
        sendSelection()
    }

    function repaintWalls() { image.refreshWall() }

    function sendSelection() {
        var corners = []
        for (var i = 0; i < selection.length; i++)
            corners = corners.concat(selection[i])
        image.setSelection(corners.join(","))
    }

    onSelectionChanged: sendSelection()
    onLinkInfoChanged: reload()

    // A zoom or a new tile size cuts the image anew and the item drops its selection: its
    // holder drops it too, so that no detail edits tiles no longer shown selected.
    function dropSelection() {
        if (selection.length > 0)
            selectionEdited([])
    }
    Connections {
        target: image
        function onScalingChanged() { root.dropSelection() }
    }
    Connections {
        target: ProjectData
        function onTileWidthChanged() { root.dropSelection() }
        function onTileHeightChanged() { root.dropSelection() }
    }

    function corners() {
        var flat = []
        for (var i = 0; i < selection.length; i++)
            flat = flat.concat(selection[i])
        return flat
    }

    // Whether some selected tile holds settings of the shown group.
    function canClear() {
        if (tilesetId < 0 || selection.length === 0)
            return false
        return ProjectData.getTilesetTileDeleteableInfo(tilesetId, corners())[detailTabIndex] === true
    }

    function canPaste() {
        return tilesetId >= 0 && selection.length > 0 && detailTabIndex === 0
                && ProjectData.mimeType === "TilesetTile/BasicItemList"
    }

    function copyTiles() {
        if (tilesetId >= 0 && selection.length > 0)
            ProjectData.copyTilesetTileList(tilesetId, corners())
    }

    function clearTiles(transaction) {
        if (!canClear())
            return
        undoRedo.beginSequence(transaction)
        ProjectData.clearTilesetSelectionArea(tilesetId, corners(), detailTabIndex)
        undoRedo.endSequence()
        image.refresh()
        sendSelection()
        tilesEdited()
    }

    function cutTiles() {
        copyTiles()
        clearTiles("cutTilesetTileList")
    }

    function deleteTiles() { clearTiles("deleteTilesetTileList") }

    // Pastes at the first selected rectangle and selects what was pasted.
    function pasteTiles() {
        if (!canPaste())
            return
        undoRedo.beginSequence("pasteTilesetTileList")
        var pasted = ProjectData.pasteTilesetTileList(tilesetId, selection[0])
        undoRedo.endSequence()
        image.refresh()
        var rects = []
        for (var i = 0; i + 3 < pasted.length; i += 4)
            rects.push([pasted[i], pasted[i + 1], pasted[i + 2], pasted[i + 3]])
        if (rects.length > 0)
            selectionEdited(rects)
        else
            sendSelection()
        tilesEdited()
    }

    function tileAt(x, y) {
        var tile = rawTileAt(x, y)
        return [Math.max(0, Math.min(horzTileCount - 1, tile[0])), Math.max(0, Math.min(vertTileCount - 1, tile[1]))]
    }
    function rawTileAt(x, y) {
        return [Math.floor(x / (tileWidth * image.scaling)), Math.floor(y / (tileHeight * image.scaling))]
    }
    function isInGrid(tile) {
        return tile[0] >= 0 && tile[0] < horzTileCount && tile[1] >= 0 && tile[1] < vertTileCount
    }

    // The zoom, then the grid and wall toggles, kept between sessions.
    Rectangle {
        id: tools
        width: root.width
        height: 32
        color: Theme.tabBack
        MiniZoomSlider {
            id: zoom
            objectName: "tilesetImageZoom"
            x: 4
            anchors.verticalCenter: parent.verticalCenter
            scrollView: view
        }
        Row {
            anchors { left: zoom.right; leftMargin: 8; verticalCenter: parent.verticalCenter }
            spacing: 4
            Repeater {
                model: [["gridding", "grid", qsTr("Show/hide grid")], ["wallVisible", "wall", qsTr("Show/hide wall setting")]]
                MiniIconButton {
                    objectName: modelData[1] + "Button"
                    // One picture each; the checked mark shows whether it is on.
                    imageSource: "../../../icon/" + modelData[1] + ".png"
                    tooltip: modelData[2]
                    checkable: true
                    checked: root[modelData[0]]
                    onClicked: {
                        root[modelData[0]] = !root[modelData[0]]
                        checked = Qt.binding(function() { return root[modelData[0]] })
                    }
                }
            }
        }
    }
    Settings {
        category: "TilesetImageView"
        property alias gridding: image.gridding
        property alias wallVisible: image.wallVisible
    }

    ZoomAnchorScrollView {
        id: view
        objectName: "tilesetImageScrollView"
        anchors { top: tools.bottom; left: parent.left; right: parent.right; bottom: parent.bottom }
        zoomSpinBox: zoom
        mouseMiddleFlickMouseArea: middleFlick
        Item {
            width: root.contentWidth
            height: root.contentHeight
            TilesetImageItem {
                id: image
                objectName: "tilesetImageItem"
                tilesetId: root.tilesetId
                scaling: zoom.scaling
                gridding: true
                wallVisible: true
            }

            MouseArea {
                id: selector
                anchors.fill: parent
                property var start: [0, 0]
                property var kept: []
                // A press beside the grid selects nothing and starts no drag.
                property bool dragging: false
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                onPressed: {
                    if (mouse.button === Qt.RightButton) {
                        if (root.editable) {
                            root.menuRevision++
                            tileMenu.popup()
                        }
                        return
                    }
                    start = root.rawTileAt(mouse.x, mouse.y)
                    dragging = root.isInGrid(start)
                    if (!dragging)
                        return
                    kept = (mouse.modifiers & Qt.ControlModifier) ? root.selection.slice() : []
                    root.selectionEdited(kept.concat([[start[0], start[1], start[0], start[1]]]))
                }
                onPositionChanged: {
                    if (!dragging || !(mouse.buttons & Qt.LeftButton))
                        return
                    var end = root.tileAt(mouse.x, mouse.y)
                    root.selectionEdited(kept.concat([[start[0], start[1], end[0], end[1]]]))
                }
                onDoubleClicked: if (mouse.button === Qt.LeftButton) root.tileDoubleClicked()
            }
        }
    }
    MouseMiddleFlickMouseArea {
        id: middleFlick
        scrollView: view
    }
    ControlZoomMouseArea {
        anchors.fill: view
        scrollView: view
        zoomSpinBox: zoom
    }

    Q.Menu {
        id: tileMenu
        objectName: "tileMenu"
        Q.MenuItem { text: qsTr("Copy"); enabled: root.selection.length > 0; onTriggered: root.copyTiles() }
        Q.MenuItem { text: qsTr("Cut"); enabled: root.menuRevision >= 0 && root.canClear(); onTriggered: root.cutTiles() }
        Q.MenuItem { text: qsTr("Paste"); enabled: root.menuRevision >= 0 && root.canPaste(); onTriggered: root.pasteTiles() }
        Q.MenuItem { text: qsTr("Delete"); enabled: root.menuRevision >= 0 && root.canClear(); onTriggered: root.deleteTiles() }
    }
}
