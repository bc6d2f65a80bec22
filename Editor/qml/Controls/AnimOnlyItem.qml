import QtQuick 2.15
import Brask.qel 1.0

// The preview of an animation-only resource. A GIF plays through AnimGifItem; a SpriteStudio
// project needs the SpriteStudio kit, which this editor does not have: the control says so in
// place of a preview. Other kinds show nothing. The control takes the shown animation's size,
// which already holds the zoom.
Item {
    id: control
    property real scaling: 1.0
    // The resource's main file, an absolute path; its suffix chooses the view.
    property string filename: ""
    // Mirrors the shown view's playing state.
    property bool playing: false
    // The animation to show inside a file that holds several; a GIF has only its own.
    property string animationName: ""
    // False: every new filename is shown at once; true: only reload() shows it.
    property bool explicitReload: false
    // The view in use, or null.
    property Item current: null
    // The file is a SpriteStudio project, which draws only through the SpriteStudio kit.
    readonly property bool needsSpriteStudioKit: shownFilename.slice(-5) === ".sspj"
    property string shownFilename: ""

    width: 400
    height: 400

    function reload() {
        var wasPlaying = playing
        if (current) {
            current.visible = false
            current.stop()
        }
        current = null
        shownFilename = filename
        // The suffix is compared exactly, as the file was stored.
        if (filename.slice(-4) === ".gif") {
            current = gif
            gif.filename = ""
            gif.filename = filename
        }
        if (!current)
            return
        width = current.implicitWidth
        height = current.implicitHeight
        if (wasPlaying)
            current.play()
        current.visible = true
    }

    function play() { if (current) current.play() }
    function pause() { if (current) current.pause() }
    function stop() { if (current) current.stop() }

    onFilenameChanged: if (!explicitReload) reload()

    Text {
        objectName: "animOnlySpriteStudioKitNote"
        visible: control.needsSpriteStudioKit
        anchors.fill: parent
        anchors.margins: 8
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        color: "#e0e0e0"
        text: qsTr("This SpriteStudio animation needs the SpriteStudio kit to be shown, which this editor does not include.")
    }

    AnimGifItem {
        id: gif
        objectName: "animOnlyGif"
        visible: false
        scaling: control.scaling
        onPlayingChanged: control.playing = playing
        onImplicitWidthChanged: if (visible) { control.width = implicitWidth; control.height = implicitHeight }
        onImplicitHeightChanged: if (visible) { control.width = implicitWidth; control.height = implicitHeight }
    }
}
