import QtQuick 2.15

// Selects tiles of a tileset image with the left button: a press starts a new selection (with
// Ctrl it adds a rectangle, unless only one rectangle is allowed), a press beside the tiles
// starts nothing, and a drag keeps to the tiles. The selection goes to the image as the corner
// numbers of its rectangles joined by commas, and is kept in trim.
MouseArea {
    id: area
    property var tilesetImageItem: null
    property bool singleSelection: false
    // The palette the picked tiles are the brush of.
    property var sceneTilesetList: null
    property real scaling: 1
    property string trim: ""
    acceptedButtons: Qt.LeftButton

    property var start: [0, 0]
    // The corners of the rectangles a Ctrl press adds to; none for a new selection.
    property var kept: []
    property bool picking: false

    function unclampedTileAt(mouse) {
        return [Math.floor(mouse.x / (sceneTilesetList.tileWidth * scaling)),
                Math.floor(mouse.y / (sceneTilesetList.tileHeight * scaling))]
    }
    function tileAt(mouse) {
        var tile = unclampedTileAt(mouse)
        return [Math.max(0, Math.min(tilesetImageItem.horzTileCount - 1, tile[0])),
                Math.max(0, Math.min(tilesetImageItem.vertTileCount - 1, tile[1]))]
    }
    function inGrid(tile) {
        return tile[0] >= 0 && tile[1] >= 0 && tile[0] < tilesetImageItem.horzTileCount
                && tile[1] < tilesetImageItem.vertTileCount
    }
    function corners(list) {
        var numbers = []
        for (var i = 0; i < list.length; i++)
            numbers.push(list[i].x, list[i].y, list[i].x + list[i].width - 1, list[i].y + list[i].height - 1)
        return numbers
    }
    function pick(end) {
        trim = kept.concat([start[0], start[1], end[0], end[1]]).join(",")
        tilesetImageItem.setSelection(trim)
        sceneTilesetList.focusImage(tilesetImageItem)
        sceneTilesetList.tilePicked()
    }

    onPressed: {
        sceneTilesetList.forceActiveFocus()
        start = unclampedTileAt(mouse)
        picking = inGrid(start)
        if (!picking)
            return
        var adding = !singleSelection && (mouse.modifiers & Qt.ControlModifier)
                && sceneTilesetList.focusTilesetImageItem === tilesetImageItem
        kept = adding ? corners(tilesetImageItem.selectionList) : []
        pick(start)
    }
    onPositionChanged: if (pressed && picking) pick(tileAt(mouse))
}
