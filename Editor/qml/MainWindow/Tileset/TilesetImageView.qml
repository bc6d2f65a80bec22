import QtQuick 2.15
import Brask.qel 1.0

// The tileset's image under its tile grid, drawn with its tints and wall marks: a press starts a
// new selection (with Ctrl it adds a rectangle) and a drag extends it; the selection is handed
// on as corner lists [x0, y0, x1, y1].
Flickable {
    id: root
    property int tilesetId: -1
    // The jump link last handed to this pane; it re-reads its settings then.
    property var linkInfo: null
    property var selection: []
    property alias scaling: image.scaling
    property alias gridding: image.gridding
    property alias wallVisible: image.wallVisible
    readonly property alias imageItem: image
    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    readonly property int horzTileCount: Math.max(0, image.horzTileCount)
    readonly property int vertTileCount: Math.max(0, image.vertTileCount)
    signal selectionEdited(var tiles)

    contentWidth: horzTileCount * tileWidth * image.scaling
    contentHeight: vertTileCount * tileHeight * image.scaling
    clip: true
    interactive: false

    function reload() {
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

    function tileAt(x, y) {
        return [Math.max(0, Math.min(horzTileCount - 1, Math.floor(x / (tileWidth * image.scaling)))),
                Math.max(0, Math.min(vertTileCount - 1, Math.floor(y / (tileHeight * image.scaling))))]
    }

    TilesetImageItem {
        id: image
        objectName: "tilesetImageItem"
        tilesetId: root.tilesetId
        gridding: true
        wallVisible: true
    }

    MouseArea {
        id: selector
        width: root.contentWidth
        height: root.contentHeight
        property var start: [0, 0]
        property var kept: []
        onPressed: {
            start = root.tileAt(mouse.x, mouse.y)
            kept = (mouse.modifiers & Qt.ControlModifier) ? root.selection.slice() : []
            root.selectionEdited(kept.concat([[start[0], start[1], start[0], start[1]]]))
        }
        onPositionChanged: {
            var end = root.tileAt(mouse.x, mouse.y)
            root.selectionEdited(kept.concat([[start[0], start[1], end[0], end[1]]]))
        }
    }
}
