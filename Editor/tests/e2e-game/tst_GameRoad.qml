import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Singletons"

// A game made the way a new user makes one, checked by its pixels: a project from the
// side-view template, a row of brick tiles painted and a second hero placed on the canvas,
// saved, built into a game folder, and that folder's own player run without a window while the
// Right key is held. The frames it writes show the bricks where they were painted and the
// hero walking right.
TestCase {
    id: testCase
    name: "GameRoad"
    when: windowShown

    readonly property int jobTimeout: 60000
    property var shell: null
    property string baseFolder: ""
    readonly property string projectFolder: baseFolder + "/BrickGame"
    property string gameFolder: ""
    // The painted row: the brick tile of the template's tileset, along row 8.
    readonly property int brickTile: 2
    readonly property int brickRow: 8
    readonly property int brickFrom: 6
    readonly property int brickTo: 12
    // Where the second hero was placed, in scene pixels.
    property var secondHero: null
    // The hero's shirt, a colour no tile has.
    readonly property color shirt: Qt.rgba(220 / 255, 40 / 255, 60 / 255, 1)
    // The scene runs well before the still frame; the key is held from the frame after it.
    readonly property int stillFrame: 150
    readonly property int lastFrame: 299

    function initTestCase() {
        var component = Qt.createComponent("../../qml/ApplicationMain.qml")
        compare(component.status, Component.Ready, component.errorString())
        shell = component.createObject(null)
        verify(shell !== null)
        shell.visible = true
        // Room for the canvas beside the scene list and the settings.
        shell.width = 1600
        shell.height = 800
        baseFolder = testFiles.makeFolder("projects")
        verify(baseFolder !== "")
    }

    function cleanupTestCase() {
        shell.destroy()
    }

    function waitForJobEnd() {
        tryVerify(function() { return shell.menuEnabled }, jobTimeout, "the input mask stayed on")
        tryVerify(function() { return testFiles.visibleObject(shell, "ProgressBarDialog") === null },
                  jobTimeout, "the progress dialog stayed open")
    }

    function sceneCanvas() {
        var mainWindow = testFiles.visibleObject(shell, "MainWindow")
        tryVerify(function() { return mainWindow.width > 1200 }, jobTimeout, "the window did not grow")
        mainWindow.currentIndex = Gui.RegionScene
        testFiles.visibleObject(shell, "sceneList").treeListView.focusOn(1)
        var canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
        tryVerify(function() { return canvas !== null && canvas.sceneId === 1 && canvas.layerItem(0) !== null },
                  jobTimeout, "the scene page shows no canvas for the scene")
        tryVerify(function() { return findChild(canvas, "sceneLayoutView").height > 300 }, jobTimeout,
                  "the canvas has no room")
        waitForJobEnd()
        // The scene's top left corner at the view's.
        canvas.scrollTo(0, 0)
        return canvas
    }

    function cellCentre(canvas, x, y) {
        return [(x + 0.5) * canvas.tileWidth * canvas.scaling, (y + 0.5) * canvas.tileHeight * canvas.scaling]
    }

    function test_1_createFromTheSideViewTemplate() {
        tryVerify(function() { return shell.projectSelect.createProject !== null })
        var page = shell.projectSelect.createProject
        tryVerify(function() { return page.visible })
        findChild(page, "projectBasePathField").text = baseFolder
        findChild(page, "projectNameField").text = "BrickGame"
        findChild(page, "gameTitleField").text = "Brick road"
        findChild(page, "gameTypeComboBox").currentIndex = 0
        mouseClick(findChild(page, "createProjectButton"))
        tryCompare(shell, "lastRegion", Gui.RegionScene, jobTimeout)
        waitForJobEnd()
        verify(ProjectData.projectLoaded)
        compare(ProjectData.gameType, 0, "not the side-view template")
    }

    function test_2_paintARowOfBricks() {
        var canvas = sceneCanvas()
        findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
        var parts = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        parts.focusTab(parts.tabTileset)
        var palette = testFiles.visibleObject(shell, "sceneTilesetList")
        var tiles = findChild(palette, "sceneTilesetImageItem")
        verify(tiles !== null, "the palette shows no tileset")
        tryVerify(function() { return tiles.horzTileCount > brickTile })
        palette.setMode(Gui.DrawModePen)
        mouseClick(tiles, (brickTile + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
        compare(palette.brushSelection().x, brickTile, "the palette did not take the brick")
        var area = canvas.focusHandle
        var from = cellCentre(canvas, brickFrom, brickRow), to = cellCentre(canvas, brickTo, brickRow)
        mousePress(area, from[0], from[1])
        mouseMove(area, (from[0] + to[0]) / 2, from[1])
        mouseMove(area, to[0], to[1])
        mouseRelease(area, to[0], to[1])
        for (var x = brickFrom; x <= brickTo; x++)
            compare(canvas.layerItem(0).getTileInfo(x, brickRow), [1, brickTile, 0], "cell " + x + " is unpainted")
    }

    function test_3_placeASecondHero() {
        var canvas = sceneCanvas()
        findChild(shell.mainWindow, "sceneTabView").currentIndex = Gui.ItemTypeSceneObject
        tryCompare(canvas, "partTab", Gui.ItemTypeSceneObject)
        var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        var hero = ProjectData.getObjectIdList().filter(function(id) {
            return ProjectData.getObjectDataValue(id, "operatable") === true })[0]
        verify(hero !== undefined, "the template has no hero")
        palette.focusTab(palette.tabObject)
        palette.partsObjectList.treeListView.focusOn(hero)
        tryCompare(palette, "pickedId", hero, jobTimeout, "the palette took no pick")
        var before = ProjectData.getScenePartIdList(true, 1, 0).length
        canvas.scrollTo(0, 0)
        waitForJobEnd()
        // Standing on the template's plank.
        mouseClick(canvas.focusHandle, 360 * canvas.scaling, 356 * canvas.scaling)
        var parts = ProjectData.getScenePartIdList(true, 1, 0)
        compare(parts.length, before + 1, "the click placed no hero")
        var id = parts[parts.length - 1]
        secondHero = [ProjectData.getScenePartDataValue(true, 1, id, "x"),
                      ProjectData.getScenePartDataValue(true, 1, id, "y")]
    }

    function test_4_saveAndBuildTheGame() {
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_S, Qt.ControlModifier))
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "Ctrl+S did not save")
        waitForJobEnd()

        shell.showGameBuildDialog()
        var dialog = null
        tryVerify(function() { dialog = testFiles.visibleObject(shell, "BuildGameDialog"); return dialog !== null },
                  jobTimeout, "the build dialog did not open")
        // The one platform offered is the one the game is built for.
        compare(findChild(dialog, "platformRadioButton").text, "Linux")
        var games = testFiles.makeFolder("games")
        findChild(dialog, "outputDirectoryField").text = games
        findChild(dialog, "encryptCheckBox").checked = true
        gameFolder = dialog.gameFolder
        mouseClick(findChild(dialog, "buildGameOkButton"))
        tryVerify(function() { return testFiles.visibleObject(shell, "BuildGameDialog") === null }, jobTimeout,
                  "the build dialog stayed open")
        waitForJobEnd()
        var message = null
        tryVerify(function() { message = testFiles.visibleObject(shell, "MessageDialog"); return message !== null },
                  jobTimeout, "the end of the build was not told")
        compare(message.text, "Build finished.")
        message.answerOk()
        // No desktop program opens the game folder here: it is named, and the message closed.
        var alert = null
        tryVerify(function() { alert = testFiles.visibleObject(shell, "AlertDialog"); return alert !== null },
                  jobTimeout, "nothing told that the game folder was not shown")
        verify(alert.text.indexOf(gameFolder) >= 0, "the game folder's place is not named: " + alert.text)
        alert.answerOk()
        verify(SystemService.fileExists(gameFolder + "/player"), "the game folder has no player")
    }

    function framePath(frame) {
        return gameFolder + "/../frame" + frame + ".png"
    }

    function test_5_theBuiltGamePlaysWhatWasMade() {
        verify(gameFolder !== "", "no game was built")
        verify(testFiles.startProgram(gameFolder + "/player", gameFolder, {
            "SDL_VIDEODRIVER": "offscreen", "SDL_AUDIODRIVER": "dummy",
            "TESSAL_PLAYER_FRAMES": String(lastFrame + 1),
            "TESSAL_PLAYER_KEYS": (stillFrame + 1) + "-" + lastFrame + ":Right",
            "TESSAL_PLAYER_CAPTURE": stillFrame + ":" + framePath(stillFrame) + "," + lastFrame + ":" + framePath(lastFrame)
        }), "the game's player did not start")
        tryVerify(function() { return testFiles.programExitCode() >= 0 }, jobTimeout, "the game did not end")
        compare(testFiles.programExitCode(), 0, "the game failed")

        // While the game's menu bar shows, the window is taller by its band and the play area
        // starts below it.
        var band = testFiles.pictureSize(framePath(stillFrame)).height - ProjectData.screenHeight
        verify(band >= 0, "the frame is smaller than the game's screen")

        // The bricks are where they were painted, and the sky beside them is not brick.
        var tileSize = ProjectData.tileWidth
        var picture = projectFolder + "/img/002.png"
        var brick = Qt.rect(brickTile * tileSize, 0, tileSize, tileSize)
        for (var x = brickFrom; x <= brickTo; x++) {
            verify(testFiles.pictureMatch(framePath(stillFrame), x * tileSize, band + brickRow * tileSize, picture, brick) > 0.95,
                   "the frame does not show the brick painted at cell " + x)
        }
        verify(testFiles.pictureMatch(framePath(stillFrame), (brickTo + 1) * tileSize, band + brickRow * tileSize, picture, brick) < 0.5,
               "the frame shows bricks past the painted row")

        // The second hero stands where it was placed.
        var placed = testFiles.colourCentre(framePath(stillFrame), shirt,
                                            Qt.rect(secondHero[0] - tileSize, band, 2 * tileSize, 400))
        verify(placed[2] > 0, "the second hero is not drawn near x " + secondHero[0])
        verify(Math.abs(placed[1] - band - (secondHero[1] - tileSize / 2)) < tileSize,
               "the second hero is drawn at y " + placed[1] + ", placed at " + secondHero[1])

        // The template's hero walks right along the ground while the key is held.
        var ground = Qt.rect(0, band + 400, ProjectData.screenWidth, 32)
        var still = testFiles.colourCentre(framePath(stillFrame), shirt, ground)
        var walked = testFiles.colourCentre(framePath(lastFrame), shirt, ground)
        verify(still[2] > 0, "the hero is not on the ground in the still frame")
        verify(walked[2] > 0, "the hero is not on the ground after walking")
        verify(walked[0] - still[0] > 3 * tileSize,
               "the hero moved from x " + still[0] + " to " + walked[0] + " while Right was held")
    }
}
