import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Singletons"

// The user guide's road through the real window, with a picture at each step: create a
// project, paint tiles, place an object, look at its action program, test-play and build.
// scripts/make-guide-pictures.sh runs it with TESSAL_GUIDE_PICTURES naming the folder the
// pictures go to; without it the road is walked and nothing is saved.
TestCase {
    id: testCase
    name: "GuidePictures"
    when: windowShown

    readonly property int jobTimeout: 60000
    readonly property int pictureWidth: 1280
    property var shell: null
    property string baseFolder: ""

    function initTestCase() {
        var component = Qt.createComponent("../../qml/ApplicationMain.qml")
        compare(component.status, Component.Ready, component.errorString())
        shell = component.createObject(null)
        verify(shell !== null)
        shell.width = 1280
        shell.height = 800
        shell.visible = true
        baseFolder = testFiles.makeFolder("projects")
        verify(baseFolder !== "")
    }

    function cleanupTestCase() {
        shell.destroy()
    }

    // What the window of the item (by default the main window) shows once it has drawn the step.
    function picture(name, item) {
        var folder = testFiles.pictureFolder()
        if (folder === "")
            return
        var shown = item || shell.contentItem
        waitForRendering(shown)
        verify(testFiles.savePicture(shown, folder + "/" + name, pictureWidth), "no picture " + name)
    }

    // The pointer off the canvas, so that its cursor and cross-hair leave the picture.
    function pointerAway() {
        mouseMove(shell.contentItem, shell.contentItem.width - 20, shell.contentItem.height - 20)
    }

    function waitForJobEnd() {
        tryVerify(function() { return shell.menuEnabled }, jobTimeout, "the input mask stayed on")
        tryVerify(function() { return testFiles.visibleObject(shell, "ProgressBarDialog") === null }, jobTimeout,
                  "the progress dialog stayed open")
    }

    function sceneCanvas(tab) {
        shell.setRegion(Gui.RegionScene)
        testFiles.visibleObject(shell, "sceneList").treeListView.focusOn(1)
        var canvas = null
        tryVerify(function() {
            canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
            return canvas !== null && canvas.sceneId === 1 && canvas.layerItem(0) !== null
        }, jobTimeout, "the scene page shows no canvas")
        waitForJobEnd()
        findChild(shell.mainWindow, "sceneTabView").currentIndex = tab
        tryCompare(canvas, "partTab", tab)
        findChild(shell.mainWindow, "sceneLayerListView").setCurrentIndex(0)
        canvas.scrollTo(0, 0)
        return canvas
    }

    function cellCentre(canvas, x, y) {
        return [(x + 0.5) * canvas.tileWidth * canvas.scaling, (y + 0.5) * canvas.tileHeight * canvas.scaling]
    }

    function test_1_createAProject() {
        tryVerify(function() { return shell.projectSelect.createProject !== null })
        var page = shell.projectSelect.createProject
        tryVerify(function() { return page.visible })
        findChild(page, "projectBasePathField").text = baseFolder
        findChild(page, "projectNameField").text = "MyFirstGame"
        findChild(page, "gameTitleField").text = "My first game"
        picture("01-create-project.png")
        mouseClick(findChild(page, "createProjectButton"))
        tryCompare(shell, "lastRegion", Gui.RegionScene, jobTimeout)
        waitForJobEnd()
        verify(ProjectData.projectLoaded)
        sceneCanvas(0)
        picture("02-scene-page.png")
    }

    function test_2_paintTiles() {
        var canvas = sceneCanvas(0)
        var parts = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        parts.focusTab(parts.tabTileset)
        var palette = testFiles.visibleObject(shell, "sceneTilesetList")
        var tiles = findChild(palette, "sceneTilesetImageItem")
        tryVerify(function() { return tiles.horzTileCount > 3 })
        mouseClick(tiles, 0.5 * canvas.tileWidth, canvas.tileHeight / 2)
        var area = canvas.focusHandle
        var from = cellCentre(canvas, 3, 6), to = cellCentre(canvas, 12, 6)
        mousePress(area, from[0], from[1])
        mouseMove(area, (from[0] + to[0]) / 2, from[1])
        mouseMove(area, to[0], to[1])
        mouseRelease(area, to[0], to[1])
        compare(canvas.layerItem(0).getTileInfo(8, 6)[1], 0, "the stroke painted nothing")
        pointerAway()
        picture("03-paint-tiles.png")
    }

    function test_3_placeAnObject() {
        var canvas = sceneCanvas(Gui.ItemTypeSceneObject)
        var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        var objectId = ProjectData.getObjectIdList().filter(function(id) {
            return ProjectData.getObjectDataValue(id, "folder") !== true
        })[0]
        palette.focusTab(palette.tabObject)
        palette.partsObjectList.treeListView.focusOn(objectId)
        tryCompare(palette, "pickedId", objectId, jobTimeout, "the palette took no pick")
        var before = ProjectData.getScenePartIdList(true, 1, -1).length
        waitForJobEnd()
        var at = cellCentre(canvas, 8, 4)
        mouseClick(canvas.focusHandle, at[0], at[1])
        compare(ProjectData.getScenePartIdList(true, 1, -1).length, before + 1, "the click placed nothing")
        // The placed part's flash over: the picture shows the part focused, in its frame.
        tryVerify(function() { return canvas.focusHandle.flashCounter < 0 }, jobTimeout, "the flash went on")
        pointerAway()
        picture("04-place-object.png")
    }

    function test_4_theActionProgram() {
        shell.setRegion(Gui.RegionObject)
        var graph = null
        tryVerify(function() { graph = testFiles.visibleObject(shell, "objectActionGraph"); return graph !== null },
                  jobTimeout, "the object tab shows no action program")
        var operable = ProjectData.getObjectIdList().filter(function(id) {
            return ProjectData.getObjectDataValue(id, "operatable") === true })
        verify(operable.length > 0, "the template has no operable object")
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([operable[0]])
        tryCompare(graph, "objectId", operable[0], jobTimeout)
        tryVerify(function() { return graph.actions.length >= 2 }, jobTimeout, "the object shows no actions")
        picture("05-action-program.png")
    }

    function test_5_testPlay() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_F5))
        tryVerify(function() { return ProjectData.getConnectionCount() === 1 }, jobTimeout, "the game never linked")
        waitForJobEnd()
        // The runtime writes its frame where the script's TESSAL_PLAYER_CAPTURE says.
        var folder = testFiles.pictureFolder()
        if (folder !== "") {
            var frame = folder + "/.test-play-frame.png"
            tryVerify(function() { return SystemService.fileExists(frame) }, jobTimeout, "the game drew no frame")
            verify(testFiles.savePicture(null, folder + "/06-test-play.png", 640, frame))
        }
        ProjectData.sendMessageToPlayer('{"system": [{"bye": null}]}')
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout, "the game did not end")
    }

    function test_6_buildAGame() {
        shell.showGameBuildDialog()
        var dialog = null
        tryVerify(function() { dialog = testFiles.visibleObject(shell, "BuildGameDialog"); return dialog !== null },
                  jobTimeout, "the build dialog did not open")
        findChild(dialog, "outputDirectoryField").text = testFiles.makeFolder("games")
        var encrypt = findChild(dialog, "encryptCheckBox")
        if (!encrypt.checked)
            mouseClick(encrypt)
        tryVerify(function() { return encrypt.checked }, jobTimeout, "Encrypt stayed off")
        picture("07-build-game.png", findChild(dialog, "buildGameOkButton"))
        dialog.close()
        tryVerify(function() { return testFiles.visibleObject(shell, "BuildGameDialog") === null }, jobTimeout)
    }
}
