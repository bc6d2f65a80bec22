import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Controls"

// The animation-only preview shows a GIF through the GIF item and a SpriteStudio project through
// the SpriteStudio item, at its zoom, keeps playing across a reload, and shows nothing for a file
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

        function test_eachViewFillsTheControl_data() {
            return [{ tag: "GIF", view: "animOnlyGif" }, { tag: "SpriteStudio", view: "animOnlySpriteStudio" }]
        }

        function test_eachViewFillsTheControl(data) {
            var preview = createTemporaryObject(previewComponent, parent)
            var view = findChild(preview, data.view)
            compare(Qt.rect(view.x, view.y, view.width, view.height), Qt.rect(0, 0, 400, 400))
            preview.width = 250
            preview.height = 120
            compare(Qt.rect(view.x, view.y, view.width, view.height), Qt.rect(0, 0, 250, 120))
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

        // A suffix in capitals, as an import keeps it, shows through its view all the same.
        function test_aFileWithoutAViewShowsNothing() {
            var preview = createTemporaryObject(previewComponent, parent, { "filename": source("walk.GIF") })
            var gif = findChild(preview, "animOnlyGif")
            verify(preview.current === gif, "a GIF in capitals has no view")
            verify(gif.visible)
            verify(gif.imageWidth > 0)
            preview.filename = "/nowhere/picture.png"
            verify(preview.current === null)
            verify(!gif.visible)
            preview.play()
            verify(!preview.playing)
        }
   
        // A SpriteStudio project shows the chosen animation at the zoom: its 64 x 64 canvas
        // makes the control 128 x 128 at zoom 2, and a reload while playing plays on.
        function test_aSpriteStudioProjectShowsTheNamedAnimationAtTheZoom() {
            var preview = createTemporaryObject(previewComponent, parent,
                                                { "explicitReload": true, "scaling": 2, "animationName": "spin/spin" })
            var studio = findChild(preview, "animOnlySpriteStudio")
            preview.filename = source("spin.sspj")
            preview.reload()
            verify(preview.current === studio)
            verify(studio.visible)
            compare(studio.animationName, "spin/spin")
            compare(studio.imageWidth, 64)
            compare(preview.width, 128)
            compare(preview.height, 128)
            preview.play()
            verify(preview.playing)
            preview.reload()
            verify(preview.playing, "the reload stopped the animation")
            preview.filename = source("walk.gif")
            preview.reload()
            verify(!studio.visible, "the SpriteStudio item stayed over the GIF")
            verify(!studio.playing)
            verify(findChild(preview, "animOnlyGif").visible)
        }
    }
}
