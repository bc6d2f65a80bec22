import QtQuick 2.15
import Brask.qel 1.0

// The preview of an animation-only resource: a GIF plays as an animated image; other kinds
// have no view in this editor and show nothing.
Item {
    id: preview
    // The resource's main file, an absolute path.
    property string filename: ""
    readonly property bool isGif: /\.gif$/i.test(filename)

    clip: true

    AnimatedImage {
        id: gif
        objectName: "animOnlyGif"
        anchors.centerIn: parent
        visible: preview.isGif
        source: preview.isGif ? SystemService.getUrlFromLocalFile(preview.filename) : ""
        playing: visible
        cache: false
    }
}
