import QtQuick 2.15
import Brask.qel 1.0

// The tileset's image under its tile grid: a drag selects a rectangle of tiles, and each tile
// shows its walls as bars on its walled sides.
Flickable {
    id: root
    property int tilesetId: -1
    property var selection: []
    readonly property int tileWidth: Math.max(1, ProjectData.tileWidth)
    readonly property int tileHeight: Math.max(1, ProjectData.tileHeight)
    property int horzTileCount: 0
    property int vertTileCount: 0
    signal selectionEdited(var tiles)

    contentWidth: Math.max(image.width, horzTileCount * tileWidth)
    contentHeight: Math.max(image.height, vertTileCount * tileHeight)
    clip: true
    interactive: false

    function reload() {
        horzTileCount = tilesetId >= 0 ? ProjectData.getTilesetDataValue(tilesetId, "horzTileCount") : 0
        vertTileCount = tilesetId >= 0 ? ProjectData.getTilesetDataValue(tilesetId, "vertTileCount") : 0
        var imageId = tilesetId >= 0 ? ProjectData.getTilesetDataValue(tilesetId, "imageId") : -1
        var path = imageId >= 0 ? ProjectData.getImageFilename(imageId) : ""
        image.source = path ? "file://" + path : ""
        walls.requestPaint()
    }

    function tileAt(x, y) {
        return [Math.max(0, Math.min(horzTileCount - 1, Math.floor(x / tileWidth))),
                Math.max(0, Math.min(vertTileCount - 1, Math.floor(y / tileHeight)))]
    }

    Image {
        id: image
        smooth: false
        cache: false
    }

    Canvas {
        id: walls
        width: root.contentWidth
        height: root.contentHeight
        onPaint: {
            var context = getContext("2d")
            context.clearRect(0, 0, width, height)
            context.strokeStyle = "rgba(255, 255, 255, 0.25)"
            context.lineWidth = 1
            for (var gx = 0; gx <= root.horzTileCount; gx++) {
                context.beginPath(); context.moveTo(gx * root.tileWidth + 0.5, 0)
                context.lineTo(gx * root.tileWidth + 0.5, root.vertTileCount * root.tileHeight); context.stroke()
            }
            for (var gy = 0; gy <= root.vertTileCount; gy++) {
                context.beginPath(); context.moveTo(0, gy * root.tileHeight + 0.5)
                context.lineTo(root.horzTileCount * root.tileWidth, gy * root.tileHeight + 0.5); context.stroke()
            }
            if (root.tilesetId < 0 || root.horzTileCount * root.vertTileCount > 16384)
                return
            context.fillStyle = "rgba(255, 64, 64, 0.8)"
            var w = root.tileWidth, h = root.tileHeight, bar = Math.max(2, Math.min(w, h) / 8)
            for (var y = 0; y < root.vertTileCount; y++) {
                for (var x = 0; x < root.horzTileCount; x++) {
                    var flags = ProjectData.getTilesetTileValueMulti(root.tilesetId, [[x, y, x, y]], "wallSetting")[1]
                    if (flags & 1) context.fillRect(x * w, y * h, w, bar)
                    if (flags & 2) context.fillRect(x * w, y * h, bar, h)
                    if (flags & 4) context.fillRect(x * w + w - bar, y * h, bar, h)
                    if (flags & 8) context.fillRect(x * w, y * h + h - bar, w, bar)
                }
            }
        }
    }

    Repeater {
        model: root.selection
        Rectangle {
            x: Math.min(modelData[0], modelData[2]) * root.tileWidth
            y: Math.min(modelData[1], modelData[3]) * root.tileHeight
            width: (Math.abs(modelData[2] - modelData[0]) + 1) * root.tileWidth
            height: (Math.abs(modelData[3] - modelData[1]) + 1) * root.tileHeight
            color: "transparent"
            border.color: "#ffd040"
            border.width: 2
        }
    }

    MouseArea {
        id: selector
        width: root.horzTileCount * root.tileWidth
        height: root.vertTileCount * root.tileHeight
        property var start: [0, 0]
        onPressed: {
            start = root.tileAt(mouse.x, mouse.y)
            root.selectionEdited([[start[0], start[1], start[0], start[1]]])
        }
        onPositionChanged: {
            var end = root.tileAt(mouse.x, mouse.y)
            root.selectionEdited([[start[0], start[1], end[0], end[1]]])
        }
    }

    function repaintWalls() { walls.requestPaint() }
}
