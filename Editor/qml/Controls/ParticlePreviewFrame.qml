import QtQuick 2.15
import Brask.qel 1.0
import "../Js/ParticlePreview.js" as ParticlePreview

// The frames the test-play runtime captures of its particles, at the view's zoom, in a black
// frame as large as the frame shown: the game's screen until one arrives.
// While it plays, each frame that comes back asks for the next one. Of two playing previews
// only the one that started last asks, so that the requests do not multiply.
Rectangle {
    id: frame
    property real zoom: 1
    property bool playing: false
    property int turn: 0
    width: Math.round(image.implicitWidth * zoom)
    height: Math.round(image.implicitHeight * zoom)
    color: "black"
    clip: true

    // Takes the game's screen size until the next frame arrives.
    function updateSize() {
        image.updateSize()
    }

    function followPlaying() {
        ParticlePreview.releaseFrames(turn)
        if (playing)
            turn = ParticlePreview.takeFrames()
    }

    onPlayingChanged: followPlaying()
    Component.onCompleted: followPlaying()
    Component.onDestruction: ParticlePreview.releaseFrames(turn)

    PlayerImageItem {
        id: image
        objectName: frame.objectName + "Image"
        scale: frame.zoom
        transformOrigin: Item.TopLeft
    }

    Connections {
        target: ProjectData
        function onParticleFeedbackCaptureReceived() {
            if (frame.playing && ParticlePreview.hasFrames(frame.turn))
                ProjectData.requestParticleCapture()
        }
    }
}
