import QtQuick 2.15

// The game's image overlay: imgSource (an image, or an item rendered into a texture layer) drawn
// over the source with the opacity imgAlpha, placed as imgPlacement says: 0 centred at its own
// size, 1 stretched over the whole, 2 repeated from the top left, 3 stretched keeping its ratio
// and centred. Other placements centre it.
ShaderEffect {
    id: effect
    property variant source
    property real imgAlpha: 1
    property int imgPlacement: 0
    property Item imgSource: null
    readonly property bool tiled: imgPlacement === 2
    // One copy of the image in fractions of the effect: x, y, width, height.
    readonly property rect imgRect: placedRect()

    function placedRect() {
        // A texture layer has no own size: its item's size is the picture's.
        var w = imgSource ? imgSource.implicitWidth || imgSource.width : 0
        var h = imgSource ? imgSource.implicitHeight || imgSource.height : 0
        if (w <= 0 || h <= 0 || width <= 0 || height <= 0)
            return Qt.rect(0, 0, 1, 1)
        switch (imgPlacement) {
        case 1:
            return Qt.rect(0, 0, 1, 1)
        case 2:
            return Qt.rect(0, 0, w / width, h / height)
        case 3:
            var scale = Math.min(width / w, height / h)
            return centred(w * scale, h * scale)
        default:
            return centred(w, h)
        }
    }
    function centred(w, h) {
        return Qt.rect((width - w) / 2 / width, (height - h) / 2 / height, w / width, h / height)
    }

    fragmentShader: "qrc:/shaders/image.frag"
}
