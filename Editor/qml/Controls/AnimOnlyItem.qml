import QtQuick 2.15
import Brask.qel 1.0

// The preview of an animation-only resource. A GIF plays through AnimGifItem, a SpriteStudio
// project through SsImageItem; other kinds show nothing. The control takes the shown
// animation's size, which already holds the zoom.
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

    width: 400
    height: 400

    function reload() {
        var wasPlaying = playing
        if (current) {
            current.visible = false
            current.stop()
        }
        current = null
        // The import keeps the suffix as written, and the game plays either case.
        var suffix = filename.slice(filename.lastIndexOf(".")).toLowerCase()
        if (suffix === ".gif") {
            current = gif
            gif.filename = ""
            gif.filename = filename
        } else if (suffix === ".sspj") {
            current = spriteStudio
            // An empty name keeps the animation the item showed before.
            if (animationName !== "")
                spriteStudio.animationName = animationName
            spriteStudio.filename = ""
            spriteStudio.filename = filename
        }
        console.log("AnimOnlyItem reload", filename, current ? current.objectName : "none")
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
    onPlayingChanged: console.log("AnimOnlyItem playing", playing)

    AnimGifItem {
        id: gif
        objectName: "animOnlyGif"
        anchors.fill: parent
        visible: false
        scaling: control.scaling
        onPlayingChanged: control.playing = playing
        onImplicitWidthChanged: if (visible) { console.log("AnimOnlyItem size", implicitWidth, implicitHeight); control.width = implicitWidth; control.height = implicitHeight }
        onImplicitHeightChanged: if (visible) { console.log("AnimOnlyItem size", implicitWidth, implicitHeight); control.width = implicitWidth; control.height = implicitHeight }
    }

    SsImageItem {
        id: spriteStudio
        objectName: "animOnlySpriteStudio"
        anchors.fill: parent
        visible: false
        scaling: control.scaling
        onPlayingChanged: control.playing = playing
        onImplicitWidthChanged: if (visible) { console.log("AnimOnlyItem width", implicitWidth); control.width = implicitWidth }
        onImplicitHeightChanged: if (visible) { console.log("AnimOnlyItem height", implicitHeight); control.height = implicitHeight }
    }
}
