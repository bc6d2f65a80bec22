import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"

// The animation-only preview shows a GIF through the GIF item at its zoom, keeps playing
// across a reload, says that a SpriteStudio project needs the kit, and shows nothing for a file
// it has no view for.
Item {
    width: 400
    height: 400

    Component { id: previewComponent; AnimOnlyItem {} }

    TestCase {
        name: "AnimOnlyItem"
        when: windowShown

        function source(name) {
            return SystemService.getLocalFileFromUrl(Qt.resolvedUrl("data/" + name))
        }

        function test_aNewFileShowsAtOnceOrOnlyOnReload_data() {
            return [{ tag: "at once", explicitReload: false }, { tag: "on reload", explicitReload: true }]
        }

        function test_aNewFileShowsAtOnceOrOnlyOnReload(data) {
            var preview = createTemporaryObject(previewComponent, parent, { "explicitReload": data.explicitReload })
            var gif = findChild(preview, "animOnlyGif")
            preview.filename = source("walk.gif")
            compare(preview.current === gif, !data.explicitReload)
            preview.reload()
            verify(preview.current === gif)
            verify(gif.visible)
            compare(preview.width, gif.implicitWidth)
            compare(preview.height, gif.implicitHeight)
        }

        function test_aReloadKeepsPlayingAndFollowsTheZoom() {
            var preview = createTemporaryObject(previewComponent, parent, { "filename": source("walk.gif") })
            var gif = findChild(preview, "animOnlyGif")
            preview.play()
            verify(preview.playing)
            preview.reload()
            verify(preview.playing, "the reload stopped the animation")
            preview.scaling = 4
            compare(preview.width, gif.imageWidth * 4)
            preview.pause()
            verify(!preview.playing)
        }

        function test_aFileWithoutAViewShowsNothing() {
            var preview = createTemporaryObject(previewComponent, parent, { "filename": source("walk.gif") })
            var gif = findChild(preview, "animOnlyGif")
            preview.filename = source("walk.GIF")
            verify(preview.current === null, "upper-case suffixes have no view")
            verify(!gif.visible)
            preview.filename = "/nowhere/picture.png"
            verify(preview.current === null)
            preview.play()
            verify(!preview.playing)
        }
   
        // A SpriteStudio project is not left as an empty box: the note says what it needs, and
        // goes once another file is shown.
        function test_aSpriteStudioProjectSaysItNeedsTheKit() {
            var preview = createTemporaryObject(previewComponent, parent, { "filename": "/p/animations/002/hero.sspj" })
            var note = findChild(preview, "animOnlySpriteStudioKitNote")
            verify(note.visible, "no word of the missing kit")
            verify(note.text.indexOf("SpriteStudio kit") >= 0)
            compare(preview.current, null)
            preview.play()
            verify(!preview.playing)
            preview.filename = source("walk.gif")
            verify(!note.visible, "the note stayed over the GIF")
            verify(findChild(preview, "animOnlyGif").visible)
        }
    }
}
