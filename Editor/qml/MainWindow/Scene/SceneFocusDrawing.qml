import QtQuick 2.15
import Brask.qel 1.0
import "../../Singletons"

// What the focus handle item reports, drawn over the scene: each focused part's frame (handles
// while one is focused), the hover frame, the rubber band, a cross flashing on a newly focused
// part and the cross-hair of a position pick. Handles stay the same size at every zoom.
Canvas {
    id: drawing
    objectName: "sceneFocusDrawing"
    property var handle: null
    // The pointer while a position is picked, else null.
    property var crossXy: null
    // As large as the item's handle hit boxes.
    readonly property int handleSize: 8
    renderStrategy: Canvas.Immediate

    Connections {
        target: drawing.handle
        function onGeometryShown() { drawing.requestPaint() }
        function onFlashCounterChanged() { drawing.requestPaint() }
        function onHoverFocusIdChanged() { drawing.requestPaint() }
    }
    onCrossXyChanged: requestPaint()
    onVisibleChanged: requestPaint()

    function polygon(ctx, corners) {
        ctx.beginPath()
        ctx.moveTo(corners[0], corners[1])
        for (var i = 2; i < corners.length; i += 2)
            ctx.lineTo(corners[i], corners[i + 1])
        ctx.closePath()
        ctx.stroke()
    }

    onPaint: {
        var ctx = getContext("2d")
        ctx.reset()
        if (!handle)
            return
        ctx.lineWidth = 1
        var hover = handle.hoverFrame
        if (hover.length === 8) {
            ctx.strokeStyle = Qt.rgba(1, 1, 1, 0.6)
            polygon(ctx, hover)
        }
        var frames = handle.focusFrames
        for (var i = 0; i < frames.length; i++) {
            var frame = frames[i]
            ctx.strokeStyle = Theme.focusFrame
            polygon(ctx, frame.corners)
            ctx.fillStyle = "white"
            for (var k = 0; k < frame.handles.length; k += 2) {
                ctx.fillRect(frame.handles[k] - handleSize / 2, frame.handles[k + 1] - handleSize / 2, handleSize, handleSize)
                ctx.strokeRect(frame.handles[k] - handleSize / 2, frame.handles[k + 1] - handleSize / 2, handleSize, handleSize)
            }
        }
        // The flash fades out over its quarter second.
        if (handle.flashCounter >= 0 && frames.length === 1) {
            var c = frames[0].corners
            var cx = (c[0] + c[4]) / 2, cy = (c[1] + c[5]) / 2
            ctx.strokeStyle = Qt.rgba(1, 1, 0, 1 - handle.flashCounter / 250)
            ctx.lineWidth = 2
            ctx.beginPath()
            ctx.moveTo(cx - 16, cy); ctx.lineTo(cx + 16, cy)
            ctx.moveTo(cx, cy - 16); ctx.lineTo(cx, cy + 16)
            ctx.stroke()
            ctx.lineWidth = 1
        }
        var band = handle.bandRect
        if (band.length === 4) {
            ctx.strokeStyle = "white"
            ctx.strokeRect(band[0], band[1], band[2], band[3])
        }
        if (crossXy) {
            ctx.strokeStyle = "red"
            ctx.beginPath()
            ctx.moveTo(0, crossXy[1]); ctx.lineTo(width, crossXy[1])
            ctx.moveTo(crossXy[0], 0); ctx.lineTo(crossXy[0], height)
            ctx.stroke()
        }
    }
}
