import QtQuick 2.15
import "../Singletons"

// The checkerboard behind transparent image areas: 8-pixel squares around a base colour.
Canvas {
    id: checker
    property int transparentR: Setting.checker.r
    property int transparentG: Setting.checker.g
    property int transparentB: Setting.checker.b
    property real transparentC: Setting.checker.contrast

    // The light and dark square colours of a base channel value (0 to 255).
    function lightChannel(value) {
        var c = value / 255
        return c + (1 - c) * transparentC
    }

    function darkChannel(value) {
        var c = value / 255
        return c - c * transparentC
    }

    onTransparentRChanged: requestPaint()
    onTransparentGChanged: requestPaint()
    onTransparentBChanged: requestPaint()
    onTransparentCChanged: requestPaint()
    onWidthChanged: requestPaint()
    onHeightChanged: requestPaint()

    onPaint: {
        var ctx = getContext("2d")
        var light = Qt.rgba(lightChannel(transparentR), lightChannel(transparentG), lightChannel(transparentB), 1)
        var dark = Qt.rgba(darkChannel(transparentR), darkChannel(transparentG), darkChannel(transparentB), 1)
        for (var row = 0; row * 8 < height; row++) {
            for (var column = 0; column * 8 < width; column++) {
                ctx.fillStyle = (row + column) % 2 === 0 ? light : dark
                ctx.fillRect(column * 8, row * 8, 8, 8)
            }
        }
    }
}
