import QtQuick 2.15
import QtTest 1.2
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../qml/Singletons"

// The editor's main road through its real window, as a new user walks it: create a project
// on the creation page, change a setting and add a variable, save, close, reopen it from the
// recent list; then a broken project, Save as, the archive and the help. Every step waits on
// what the user would see, never on time.
TestCase {
    id: testCase
    name: "MainRoad"
    when: windowShown

    readonly property int jobTimeout: 60000
    property var shell: null
    property string baseFolder: ""
    property string projectFolder: baseFolder + "/RoadGame"

    function initTestCase() {
        var component = Qt.createComponent("../../qml/ApplicationMain.qml")
        compare(component.status, Component.Ready, component.errorString())
        shell = component.createObject(null)
        verify(shell !== null)
        shell.visible = true
        baseFolder = testFiles.makeFolder("projects")
        verify(baseFolder !== "")
    }

    function cleanupTestCase() {
        shell.destroy()
    }

    function readJson(path) {
        return JSON.parse(SystemService.loadFile(path))
    }

    // The visible alert of the shell, or null.
    function shownAlert() {
        return testFiles.visibleObject(shell, "AlertDialog")
    }

    function dismissAlert() {
        var alert = shownAlert()
        verify(alert !== null)
        alert.answerOk()
        tryVerify(function() { return shownAlert() === null }, jobTimeout)
    }

    // A job has ended: its progress dialog is gone and the input mask lifted.
    function waitForJobEnd() {
        tryVerify(function() { return shell.menuEnabled }, jobTimeout, "the input mask stayed on")
        tryVerify(function() {
            return testFiles.visibleObject(shell, "ProgressBarDialog") === null
        }, jobTimeout, "the progress dialog stayed open")
    }

    function test_0_theThemeUsesTheEmbeddedFonts() {
        compare(Theme.fixedFontLoader.status, FontLoader.Ready)
        compare(Theme.normalFontLoader.status, FontLoader.Ready)
        compare(Theme.mediumFontLoader.status, FontLoader.Ready)
        compare(Theme.heavyFontLoader.status, FontLoader.Ready)
        compare(Theme.fixedFont, "M PLUS 1 Code")
        compare(Theme.normalFont, "M PLUS 2")
    }

    function test_1_createAProjectOnTheCreationPage() {
        compare(shell.lastRegion, Gui.RegionProjectCreate)
        tryVerify(function() { return shell.projectSelect.createProject !== null })
        var page = shell.projectSelect.createProject
        tryVerify(function() { return page.visible })
        findChild(page, "projectBasePathField").text = baseFolder
        findChild(page, "projectNameField").text = "RoadGame"
        findChild(page, "gameTitleField").text = "Road title"
        findChild(page, "gameTypeComboBox").currentIndex = 1
        mouseClick(findChild(page, "createProjectButton"))

        tryCompare(shell, "lastRegion", Gui.RegionScene, jobTimeout)
        waitForJobEnd()
        verify(ProjectData.projectLoaded)
        compare(ProjectData.projectName, "RoadGame")
        compare(ProjectData.gameType, 1, "not the top-view template")
        verify(shell.title.indexOf("RoadGame") >= 0)
        verify(shell.mainWindow.visible)
        var data = readJson(projectFolder + "/data/project.json")
        compare(data.gameInformation.title, "Road title")
    }

    function test_2_changeASettingAndAVariableThenSave() {
        UndoRedo.beginSequence("screenWidth")
        ProjectData.screenWidth = 800
        UndoRedo.endSequence()
        verify(testFiles.createVariable("RoadScore") >= 0)
        verify(testFiles.changeVariable("RoadScore", "initialValue", 42))
        verify(ProjectData.modified)
        verify(shell.title.indexOf("*") >= 0, "the title does not show the change")

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        verify(shell.title.indexOf("*") < 0)
        var data = readJson(projectFolder + "/data/project.json")
        compare(data.screenWidth, 800)
        verify(data.variableList.some(function(v) { return v.name === "RoadScore" && v.initialValue === 42 }),
               "the variable is not on disk: " + JSON.stringify(data.variableList))
    }

    // The scene tab shows the project's scene tree; a user adds a scene, renames it in place,
    // deletes it and takes the deletion back, then saves.
    function test_2a_editTheSceneTree() {
        var pane = testFiles.visibleObject(shell, "sceneList")
        verify(pane !== null, "the scene tab shows no scene tree")
        var model = pane.treeListModel
        var view = pane.treeListView
        tryVerify(function() { return model.exists(-1) })
        var id = pane.addItem()
        verify(id >= 0)
        tryCompare(view, "focusId", id)
        waitForJobEnd()
        verify(/^scene\d{3,}$/.test(ProjectData.getSceneDataValue(id, "name")), "a new scene's name is zero-filled")

        view.startRename(id)
        compare(view.renamingId, id)
        view.finishRename(model.getModelIndexById(id), "Road stage")
        compare(ProjectData.getSceneDataValue(id, "name"), "Road stage")
        compare(model.data(model.getModelIndexById(id), model.RoleName), "Road stage")

        verify(pane.deleteSelected())
        verify(!model.exists(id))
        UndoRedo.undo()
        tryVerify(function() { return model.exists(id) }, jobTimeout, "undo did not bring the scene back")
        compare(model.data(model.getModelIndexById(id), model.RoleName), "Road stage")

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var data = readJson(projectFolder + "/data/project.json")
        verify(JSON.stringify(data.sceneList).indexOf("Road stage") >= 0, "the scene is not on disk")

        // In the picture display the scene's row shows the scene drawn off screen.
        var display = pane.simpleDisplay
        pane.simpleDisplay = false
        var address = "image://sceneimage/" + id + "?"
        tryVerify(function() { return rowPictures(view, address).some(function(icon) {
            return icon.status === Image.Ready && icon.sourceSize.width === 160 }) }, jobTimeout,
                  "the scene's row shows no picture of the scene")
        pane.simpleDisplay = display
    }

    // The scene page's canvas: a user picks a tile in the palette, paints a stroke, takes it back
    // and paints it again, fills the open ground with the bucket, erases a cell, adds a layer
    // and hides it; the painted cells reach the saved project.
    function canvasTile(canvas, x, y) {
        return canvas.layerItem(0).getTileInfo(x, y)
    }

    function canvasCellCentre(canvas, x, y) {
        return [(x + 0.5) * canvas.tileWidth * canvas.scaling, (y + 0.5) * canvas.tileHeight * canvas.scaling]
    }

    function test_2aa_canvas_paintTheSceneWithUndo() {
        // Room for the canvas beside the scene list and the settings.
        var shellWidth = shell.width
        shell.width = 1600
        var mainWindow = testFiles.visibleObject(shell, "MainWindow")
        tryVerify(function() { return mainWindow.width > 1200 }, jobTimeout, "the window did not widen")
        mainWindow.currentIndex = Gui.RegionScene
        var pane = testFiles.visibleObject(shell, "sceneList")
        verify(pane !== null)
        pane.treeListView.focusOn(1)
        var canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
        tryVerify(function() { return canvas !== null && canvas.sceneId === 1 && canvas.layerCount > 0 },
                  jobTimeout, "the scene page shows no canvas for the scene")
        tryVerify(function() { return canvas.layerItem(0) !== null })
        waitForJobEnd()
        verify(!canvas.editProhibited)
        var palette = testFiles.visibleObject(shell, "sceneTilesetList")
        var tiles = findChild(palette, "sceneTilesetImageItem")
        verify(tiles !== null, "the palette shows no tileset")
        tryVerify(function() { return tiles.horzTileCount > 3 })
        // The fourth tile of the tileset.
        mouseClick(tiles, (3 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
        compare(palette.brushTilesetId(), 1)
        compare(palette.brushSelection().x, 3)

        // The scene's sky (tile 6) inside a border of tile 2.
        var area = findChild(canvas, "sceneLayoutMouseArea")
        compare(canvasTile(canvas, 4, 2), [1, 6, 0])
        var from = canvasCellCentre(canvas, 2, 2), to = canvasCellCentre(canvas, 6, 2)
        mousePress(area, from[0], from[1])
        mouseMove(area, to[0], to[1])
        mouseRelease(area, to[0], to[1])
        for (var x = 2; x <= 6; x++)
            compare(canvasTile(canvas, x, 2), [1, 3, 0], "the stroke left cell " + x + " unpainted")
        compare(canvasTile(canvas, 7, 2), [1, 6, 0], "the stroke went past its end")
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
        for (x = 2; x <= 6; x++)
            compare(canvasTile(canvas, x, 2), [1, 6, 0], "one undo leaves cell " + x + " painted")
        UndoRedo.redo()
        compare(canvasTile(canvas, 4, 2), [1, 3, 0], "redo does not paint the stroke again")

        // The bucket fills the sky the border encloses, around the stroke.
        mouseClick(tiles, (1 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
        mouseClick(findChild(palette, "drawModeBucket"))
        compare(palette.drawMode, Gui.DrawModeBucket)
        var inside = canvasCellCentre(canvas, 10, 10)
        mouseClick(area, inside[0], inside[1])
        compare(canvasTile(canvas, 10, 10), [1, 1, 0])
        compare(canvasTile(canvas, 1, 1), [1, 1, 0])
        compare(canvasTile(canvas, 4, 2), [1, 3, 0], "the fill went over the stroke")
        compare(canvasTile(canvas, 0, 1), [1, 2, 0], "the fill went over the border")
        compare(canvasTile(canvas, 30, 5)[0], -1, "the fill leaked past the border")
        mouseClick(findChild(palette, "drawModeEraser"))
        mouseClick(area, inside[0], inside[1])
        compare(canvasTile(canvas, 10, 10)[0], -1, "the eraser left the cell")

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var layers = canvas.layerCount
        mouseClick(findChild(shell, "addLayerButton"))
        tryCompare(canvas, "layerCount", layers + 1)
        verify(ProjectData.modified, "a new layer leaves the project unmodified")
        compare(canvas.layerIndex, layers, "the new layer is not the edit layer")
        var eyes = []
        tryVerify(function() {
            eyes = canvasNamedChildren(shell.mainWindow, "layerEyeButton").filter(function(eye) { return eye.visible })
            return eyes.length === layers + 1
        }, jobTimeout, "the layer bar shows no eye for the new layer")
        verify(!canvas.editProhibited)
        mouseClick(eyes[layers])
        verify(canvas.editProhibited, "a hidden edit layer still takes edits")
        verify(!canvas.layerItem(layers).visible, "the hidden layer is still drawn")
        mouseClick(eyes[layers])
        verify(!canvas.editProhibited)
        // The new layer is named anew, moved in front of the ground and moved back by undo.
        var field = canvasNamedChildren(shell.mainWindow, "layerRenameField")[layers]
        field.start()
        field.text = "Front"
        field.editingFinished()
        compare(ProjectData.getSceneLayerName(1, layers), "Front")
        mouseClick(findChild(shell.mainWindow, "layerLeftButton"))
        compare(ProjectData.getSceneLayerName(1, layers - 1), "Front", "the layer did not move forward")
        compare(canvas.layerIndex, layers - 1, "the moved layer is no longer the edit layer")
        UndoRedo.undo()
        compare(ProjectData.getSceneLayerName(1, layers), "Front", "undo did not move the layer back")

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var ground = readJson(projectFolder + "/data/project.json").sceneList[0].layer1.tile
        compare(ground["4,2"].x, 3, "the painted cell is not on disk")
        verify(ground["10,10"] === undefined, "the erased cell is on disk")

        // The whole ground copied into the second scene, one tile further right and down.
        findChild(shell.mainWindow, "sceneLayerList").layerIndex = 0
        canvas.forceActiveFocus()
        verify(testFiles.keyClick(shell, Qt.Key_A, Qt.ControlModifier))
        compare(canvas.boundingRects.length, 1, "Ctrl+A selected nothing")
        compare(canvas.boundingRects[0], [0, 0, canvas.layerItem(0).horzTileCount - 1, canvas.layerItem(0).vertTileCount - 1])
        // The Edit menu's Copy and Paste reach the canvas while it has the keyboard.
        tryCompare(shell.activeMenu, "objectName", "sceneTileMenu")
        verify(shell.activeMenuItemEnabled("copyMi"), "Copy is not offered for the selection")
        shell.triggerActiveMenuItem("copyMi")
        compare(ProjectData.mimeType, "Tile/ItemList", "Copy copied no tiles")
        UndoRedo.undo()
        compare(canvas.boundingRects.length, 0, "undo left the area selected")
        verify(!canvas.layerItem(0).hasHoverTiles(), "undo left the tiles afloat")
        UndoRedo.redo()
        compare(canvas.boundingRects.length, 1, "redo did not select the area again")
        var second = -1
        for (var id = 1; id < 100 && second < 0; id++) {
            if (ProjectData.getSceneDataValue(id, "name") === "Road stage")
                second = id
        }
        verify(second > 1, "the scene tree step left no second scene")
        pane.treeListView.focusOn(second)
        tryCompare(canvas, "sceneId", second)
        waitForJobEnd()
        tryVerify(function() { return canvas.layerItem(0) !== null })
        canvas.forceActiveFocus()
        tryCompare(shell.activeMenu, "objectName", "sceneTileMenu")
        verify(shell.activeMenuItemEnabled("pasteMi"), "Paste is not offered in the second scene")
        shell.triggerActiveMenuItem("pasteMi")
        verify(canvas.boundingRects.length > 0, "Paste pasted nothing")
        palette.setMode(Gui.DrawModePen)
        compare(canvas.boundingRects.length, 0)
        compare(canvasTile(canvas, 5, 3), [1, 3, 0], "the pasted stroke is not one tile right and down")

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var scenes = readJson(projectFolder + "/data/project.json").sceneList
        var pasted = scenes.filter(function(scene) { return scene.id === second })[0].layer1.tile
        compare(pasted["5,3"].x, 3, "the pasted cell is not on disk")
        compare(scenes[0].layer1.tile["4,2"].x, 3, "the copied scene lost its tiles")
        pane.treeListView.focusOn(1)
        tryCompare(canvas, "sceneId", 1)
        // The palette's menu marks the picked tiles blinking on the canvas, and takes it back.
        tryVerify(function() { return canvas.layerItem(0) !== null })
        waitForJobEnd()
        tiles = findChild(palette, "sceneTilesetImageItem")
        mouseClick(tiles, (3 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
        compare(tiles.selectionList.length, 1, "the palette took no pick")
        palette.toggleEmphasis(1, tiles.selectionList)
        compare(canvas.layerItem(0).emphasisTilesetId, 1)
        compare(canvas.layerItem(0).emphasisRect, Qt.rect(3, 0, 1, 1))
        verify(palette.touchesEmphasis(1, tiles.selectionList))
        palette.toggleEmphasis(1, tiles.selectionList)
        compare(canvas.layerItem(0).emphasisTilesetId, -1)
        shell.width = shellWidth
    }

    function canvasNamedChildren(item, name, found) {
        found = found || []
        for (var i = 0; i < item.children.length; i++) {
            if (item.children[i].objectName === name)
                found.push(item.children[i])
            canvasNamedChildren(item.children[i], name, found)
        }
        return found
    }

    function rowPictures(item, address, found) {
        found = found || []
        for (var i = 0; i < item.children.length; i++) {
            var child = item.children[i]
            if (child.objectName === "treeRowIcon" && String(child.source).indexOf(address) === 0)
                found.push(child)
            rowPictures(child, address, found)
        }
        return found
    }

    // The animation tab: a user adds an animation, gives it a motion on its page, takes the
    // motion back and adds it again, and the motion reaches the saved project.
    function test_2b_editAnAnimation() {
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionAnimation
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "animationList"); return pane !== null },
                  jobTimeout, "the animation tab shows no animation tree")
        tryVerify(function() { return pane.treeListModel.exists(-1) })
        var id = pane.addItem()
        verify(id >= 0)
        tryCompare(pane.treeListView, "focusId", id)
        waitForJobEnd()
        verify(/^animation\d{3,}$/.test(ProjectData.getAnimationDataValue(id, "name")), "a new animation's name is zero-filled")

        var motions = null
        tryVerify(function() { motions = testFiles.visibleObject(shell, "motionList"); return motions !== null },
                  jobTimeout, "the page shows no motion list of the new animation")
        motions.addRequested()
        compare(motions.entries.length, 1)
        compare(testFiles.visibleObject(shell, "directionList").entries.length, 1, "a new motion has a direction")
        UndoRedo.undo()
        tryVerify(function() { return motions.entries.length === 0 }, jobTimeout, "undo did not take the motion back")
        motions.addRequested()
        compare(motions.entries.length, 1)

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var data = readJson(projectFolder + "/data/project.json")
        verify(JSON.stringify(data.animationList).indexOf("motion001") >= 0,
               "the motion is not on disk: " + JSON.stringify(data.animationList))
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionScene
    }

    // The plug-in tab's tree takes the Edit menu while it has the focus: two plug-ins are
    // added through it, then deleted after the question, and the deletion is undone.
    function test_2c_editThePluginTreeThroughTheEditMenu() {
        shell.setRegion(Gui.RegionPlugin)
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "pluginList"); return pane !== null })
        var model = pane.treeListModel
        var view = pane.treeListView
        // What the Edit menu offers while the tree has the keyboard focus.
        function viaEditMenu(name) {
            waitForJobEnd()
            view.forceActiveFocus()
            tryCompare(shell, "activeMenu", pane.contextMenu)
            verify(shell.activeMenuItemEnabled(name), name)
            shell.triggerActiveMenuItem(name)
        }
        viaEditMenu("addItemMi")
        var first = view.focusId
        viaEditMenu("addItemMi")
        tryVerify(function() { return view.focusId !== first && view.focusId >= 0 })
        var second = view.focusId
        waitForJobEnd()
        compare(ProjectData.getPluginDataValue(first, "name"), "plugin_001")
        compare(ProjectData.getPluginDataValue(second, "name"), "plugin_002")

        view.setSelectedIdList([first, second])
        tryCompare(pane, "selectedIdList", [first, second])
        viaEditMenu("deleteMi")
        var question = null
        tryVerify(function() { question = testFiles.visibleObject(shell, "ConfirmDialog"); return question !== null })
        question.answerWith("Yes", 1)
        verify(!model.exists(first) && !model.exists(second))
        compare(UndoRedo.lastTransactionName(), "deletePlugin")
        UndoRedo.undo()
        tryVerify(function() { return model.exists(first) && model.exists(second) }, jobTimeout)
        waitForJobEnd()
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        shell.setRegion(Gui.RegionScene)
    }

    // The flow page lists the project's scenes beside the flow, ready to be dragged onto it.
    function test_2d_theFlowPageListsTheScenes() {
        shell.setRegion(Gui.RegionTransition)
        var list = null
        tryVerify(function() { list = testFiles.visibleObject(shell, "transitionSceneList"); return list !== null },
                  jobTimeout, "the flow page shows no scene list")
        var road = ProjectData.getSceneIdList().filter(function(id) {
            return ProjectData.getSceneDataValue(id, "name") === "Road stage"
        })
        compare(road.length, 1)
        tryVerify(function() { return list.treeListModel.exists(road[0]) }, jobTimeout, "the scene is not listed")
        verify(!list.treeListModel.exists(Gui.MenuSceneId), "the menu scene is listed")
        verify(testFiles.visibleObject(shell, "sceneDropArea") !== null, "the flow takes no scenes")
        shell.setRegion(Gui.RegionScene)
    }

    // File > "Build a game..." writes the open project as a game folder beside the runtime it
    // plays with, its data files encrypted; the build dialog closes and the end is told.
    function test_2e_buildAGame() {
        shell.showGameBuildDialog()
        var dialog = null
        tryVerify(function() { dialog = testFiles.visibleObject(shell, "BuildGameDialog"); return dialog !== null },
                  jobTimeout, "the build dialog did not open")
        var okButton = findChild(dialog, "buildGameOkButton")
        // A game folder that holds files is refused and left as it is.
        var busy = testFiles.makeFolder("busyGames")
        verify(testFiles.copyFolder(projectFolder + "/data", busy + "/RoadGame/data"))
        var busyBefore = testFiles.folderDigest(busy)
        findChild(dialog, "outputDirectoryField").text = busy
        mouseClick(okButton)
        tryVerify(function() { return shownAlert() !== null }, jobTimeout, "a full game folder was not refused")
        compare(shownAlert().text, "The output directory is not empty.\n" + busy + "/RoadGame")
        dismissAlert()
        compare(testFiles.folderDigest(busy), busyBefore, "the refused folder changed")

        // An empty game folder is taken over after the question.
        var outputBase = testFiles.makeFolder("games")
        var game = testFiles.makeFolder("games/RoadGame")
        findChild(dialog, "outputDirectoryField").text = outputBase
        compare(dialog.gameFolder, game)
        findChild(dialog, "encryptCheckBox").checked = true
        mouseClick(okButton)
        if (!SystemService.fileExists(SystemService.getRuntimePathname())) {
            tryVerify(function() { return shownAlert() !== null }, jobTimeout, "no message for the missing runtime")
            compare(shownAlert().text, "Runtime not found.")
            dismissAlert()
            dialog.close()
            skip("the runtime package is not built")
        }
        var question = null
        tryVerify(function() { question = testFiles.visibleObject(shell, "ConfirmDialog"); return question !== null },
                  jobTimeout, "no question before the empty game folder is taken")
        question.answerWith("Yes", 1)
        tryVerify(function() { return testFiles.visibleObject(shell, "BuildGameDialog") === null }, jobTimeout,
                  "the build dialog stayed open")
        waitForJobEnd()
        var message = testFiles.visibleObject(shell, "MessageDialog")
        verify(message !== null, "the end of the build was not told")
        compare(message.text, "Build finished.")
        verify(SystemService.fileExists(game + "/player"), "the runtime is missing from the game folder")
        verify(SystemService.loadFile(game + "/data/project.json").indexOf("enc") === 0, "the project data are plain")
        var info = readJson(game + "/data/info.json")
        compare(info.title, "Road title")
        verify(info.key !== "")
    }

    function test_3_closeAndReopenFromTheRecentList() {
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        verify(!ProjectData.projectLoaded)
        verify(ProjectData.screenWidth !== 800)
        var recent = shell.projectSelect.recentProject
        tryVerify(function() { return recent !== null && recent.visible })
        var list = findChild(recent, "projectListView")
        tryCompare(list, "count", 1)
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        var entry = list.itemAtIndex(0)
        compare(entry.title, "Road title", "the recent list does not show the project's title")
        mouseClick(entry)

        tryCompare(shell, "lastRegion", Gui.RegionScene, jobTimeout)
        waitForJobEnd()
        verify(ProjectData.projectLoaded)
        compare(ProjectData.projectName, "RoadGame")
        compare(ProjectData.screenWidth, 800)
        compare(testFiles.variableValue("RoadScore", "initialValue"), 42, "the variable was not read back")
        verify(!ProjectData.modified)
    }

    // The reopened project shows the tiles painted and pasted on its canvas.
    function test_3a_canvas_theReopenedScenesKeepTheirTiles() {
        var mainWindow = testFiles.visibleObject(shell, "MainWindow")
        mainWindow.currentIndex = Gui.RegionScene
        var pane = testFiles.visibleObject(shell, "sceneList")
        verify(pane !== null)
        pane.treeListView.focusOn(1)
        var canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
        tryVerify(function() { return canvas !== null && canvas.sceneId === 1 && canvas.layerItem(0) !== null },
                  jobTimeout, "the reopened project shows no canvas")
        compare(canvasTile(canvas, 4, 2), [1, 3, 0], "the painted stroke is gone after reopening")
        compare(canvasTile(canvas, 10, 10)[0], -1, "the erased cell came back")
        compare(canvas.boundingRects.length, 0, "a selection survived the reopening")
        waitForJobEnd()
    }

    function test_4_saveAsCopiesAndOpensTheCopy() {
        var copyFolder = testFiles.makeFolder("RoadCopy")
        shell.copyProjectTo(SystemService.getUrlFromLocalFile(copyFolder))
        tryCompare(ProjectData, "projectName", "RoadCopy", jobTimeout)
        waitForJobEnd()
        verify(SystemService.fileExists(copyFolder + "/Game.tslproject"))
        compare(readJson(copyFolder + "/data/project.json").screenWidth, 800)
        compare(ProjectData.getProjectPath(), copyFolder)
    }

    function test_5_archiveLeavesOutTheCacheAndSave() {
        var zip = testFiles.makeFolder("archives") + "/road.zip"
        shell.writeArchive(SystemService.getUrlFromLocalFile(zip))
        tryVerify(function() { return SystemService.fileExists(zip) }, jobTimeout, "no archive was written")
        waitForJobEnd()
        var entries = testFiles.zipEntries(zip)
        verify(entries.indexOf("data/project.json") >= 0)
        verify(entries.indexOf("Game.tslproject") >= 0)
        verify(!entries.some(function(e) { return e.indexOf("cache/") === 0 }), "the cache was archived")
    }

    function test_6_aBrokenProjectIsReportedAndLeftAlone() {
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        var broken = baseFolder + "/Broken"
        verify(testFiles.copyFolder(projectFolder, broken))
        verify(testFiles.truncateFile(broken + "/data/project.json", 40))
        var before = testFiles.folderDigest(broken)

        shell.loadProject(SystemService.getUrlFromLocalFile(broken + "/Game.tslproject"))
        tryVerify(function() { return shownAlert() !== null }, jobTimeout, "no message for the broken project")
        verify(shownAlert().text.indexOf("data/project.json") >= 0, "the loader's text is missing: " + shownAlert().text)
        waitForJobEnd()
        verify(!ProjectData.projectLoaded)
        compare(testFiles.folderDigest(broken), before, "the broken project's files changed")
        dismissAlert()
    }

    function test_7_missingHelpIsReported() {
        shell.showHelp()
        tryVerify(function() { return shownAlert() !== null })
        verify(shownAlert().text.indexOf(SystemService.getHelpPath()) >= 0)
        dismissAlert()
    }

    function test_8_aSampleGameBecomesANewProject() {
        shell.setRegion(Gui.RegionProjectSelect)
        findChild(shell.projectSelect, "ProjectSelect").currentIndex = 2
        tryVerify(function() { return shell.projectSelect.sample !== null && shell.projectSelect.sample.visible })
        var page = shell.projectSelect.sample
        tryVerify(function() { return page.listed }, jobTimeout, "the sample list never came")
        var list = findChild(page, "sampleListView")
        compare(list.count, 1)
        tryVerify(function() { return list.itemAtIndex(0) !== null })
        compare(list.itemAtIndex(0).title, "Starter")
        var name = findChild(page, "sampleProjectNameField").text
        verify(name !== "")
        mouseClick(list.itemAtIndex(0))

        tryCompare(shell, "lastRegion", Gui.RegionScene, jobTimeout)
        waitForJobEnd()
        verify(ProjectData.projectLoaded)
        compare(ProjectData.projectName, name)
        compare(ProjectData.getGameInformationDataValue("title"), "Starter", "the sample's title was erased")
        // Fixed at load without a step of the user's, and nothing to save.
        verify(!UndoRedo.canUndo, "opening the sample left an undo step: " + UndoRedo.lastTransactionName())
        verify(!ProjectData.modified, "the sample opens modified")
    }

    // "Create an empty project" makes a project without a template, through the same job and
    // progress dialog, and opens it.
    function test_9_anEmptyProjectIsCreatedAndOpens() {
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        findChild(shell.projectSelect, "ProjectSelect").currentIndex = 1
        tryVerify(function() { return shell.projectSelect.createProject !== null })
        var page = shell.projectSelect.createProject
        tryVerify(function() { return page.visible })
        findChild(page, "projectBasePathField").text = baseFolder
        findChild(page, "projectNameField").text = "EmptyGame"
        findChild(page, "gameTitleField").text = "Empty \"quoted\" title"
        findChild(page, "gameTypeComboBox").currentIndex = page.emptyProjectIndex
        mouseClick(findChild(page, "createProjectButton"))

        tryCompare(shell, "lastRegion", Gui.RegionScene, jobTimeout)
        waitForJobEnd()
        verify(ProjectData.projectLoaded)
        compare(ProjectData.projectName, "EmptyGame")
        compare(ProjectData.getGameInformationDataValue("title"), "Empty \"quoted\" title")
        compare(ProjectData.tileWidth, 24)
        compare(ProjectData.screenWidth, 640)
        var data = readJson(baseFolder + "/EmptyGame/data/project.json")
        compare(data.sceneList.length, 1)
        compare(data.sceneList[0].id, 99999999)
        compare(data.fontList.length, 4)
        verify(SystemService.fileExists(baseFolder + "/EmptyGame/img/font8x8.png"))
    }

    // The entries of a menu and its submenus.
    function menuEntries(menu) {
        var entries = []
        for (var i = 0; i < menu.items.length; i++) {
            var item = menu.items[i]
            if (item.type === Q.MenuItemType.Menu)
                entries = entries.concat(menuEntries(item))
            else if (item.type === Q.MenuItemType.Item)
                entries.push(item)
        }
        return entries
    }

    // With a project open, every entry of the menus runs and ends: what it opens shows and is
    // closed again, and nothing it calls is missing (the runner fails on QML errors in the log).
    // Entries that leave the project or the editor, start outside programs or need a restart
    // are walked elsewhere or not at all.
    function test_9z_everyMenuEntryRunsAndEnds() {
        verify(ProjectData.projectLoaded)
        var skipped = ["Create project", "&Open project", "Close project", "Exit", "Open project folder",
                       "Play test", "English(US)", "Japanese", "Raw"]
        var opensWindow = ["Save project as...", "Build a game...", "Archive the project...", "&Project settings",
                           "&Operation keys management", "&Sound", "&Game information", "&Player characters",
                           "Option", "&Version...", "&Help"]
        var menus = shell.menuBar.menus
        var walked = 0
        for (var m = 0; m < menus.length; m++) {
            var entries = menuEntries(menus[m])
            for (var e = 0; e < entries.length; e++) {
                var entry = entries[e]
                if (skipped.indexOf(entry.text) >= 0 || !entry.enabled || !entry.visible)
                    continue
                var before = testFiles.otherWindows(shell).length
                entry.trigger()
                walked++
                if (opensWindow.indexOf(entry.text) >= 0) {
                    tryVerify(function() { return testFiles.otherWindows(shell).length > before || shownAlert() !== null },
                              jobTimeout, entry.text + " opened nothing")
                }
                if (shownAlert() !== null)
                    dismissAlert()
                testFiles.closeOtherWindows(shell)
                tryVerify(function() { return testFiles.otherWindows(shell).length === 0 }, jobTimeout,
                          entry.text + " left a window open")
                waitForJobEnd()
            }
        }
        verify(walked >= 15, "only " + walked + " entries were walked")
    }

    // ---- What a new user sees of the window

    // The list of a drop-down box opens in a window of its own; each of its rows shows ink.
    function test_0w_window_dropDownListsShowEveryEntry() {
        var page = shell.projectSelect.createProject
        tryVerify(function() { return page !== null && page.visible })
        var box = findChild(page, "gameTypeComboBox")
        var before = testFiles.otherWindows(shell).length
        mouseClick(box)
        tryVerify(function() { return testFiles.otherWindows(shell).length > before }, jobTimeout, "the list did not open")
        var inks = []
        tryVerify(function() {
            inks = testFiles.otherWindowInk(shell, box.count)
            return inks.length === box.count && inks[0] > 0
        }, jobTimeout, "the list was not drawn")
        for (var i = 0; i < inks.length; i++)
            verify(inks[i] >= 100, "entry " + i + " of the list shows no text: " + JSON.stringify(inks))
        keyClick(Qt.Key_Escape)
        tryVerify(function() { return testFiles.otherWindows(shell).length === before }, jobTimeout, "the list stayed open")
        compare(box.currentIndex, 0)
    }

    // The Del key asks to delete the tree's chosen row, as the menu's Delete does.
    function test_9zv_window_theDelKeyDeletesTheChosenTreeItem() {
        shell.setRegion(Gui.RegionScene)
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "sceneList"); return pane !== null })
        waitForJobEnd()
        var view = pane.treeListView
        var id = pane.addItem()
        verify(id >= 0)
        tryCompare(view, "focusId", id)
        waitForJobEnd()
        view.forceActiveFocus()
        tryCompare(shell, "activeMenu", pane.contextMenu)
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_Delete))
        var question = null
        tryVerify(function() { question = testFiles.visibleObject(shell, "ConfirmDialog"); return question !== null },
                  jobTimeout, "Del asked nothing")
        question.answerWith("Yes", 1)
        verify(!pane.treeListModel.exists(id), "Del did not delete the scene")
        UndoRedo.undo()
        tryVerify(function() { return pane.treeListModel.exists(id) }, jobTimeout)
        UndoRedo.undo()
        tryVerify(function() { return !pane.treeListModel.exists(id) }, jobTimeout)
    }

    // The tab header of that name: the tab itself carries the name as well.
    function tabHeader(item, name) {
        for (var i = 0; i < item.children.length; i++) {
            var child = item.children[i]
            if (child.objectName === name && child.hasOwnProperty("tab"))
                return child
            var found = tabHeader(child, name)
            if (found)
                return found
        }
        return null
    }

    // At the window's smallest size every tab header lies inside it, clear of the buttons.
    function test_9zu_window_everyTabFitsTheSmallestWindow() {
        shell.setRegion(Gui.RegionScene)
        var width = shell.width
        var height = shell.height
        shell.width = shell.minimumWidth
        shell.height = shell.minimumHeight
        tryCompare(shell, "width", shell.minimumWidth)
        var buttons = shell.mainWindow.objectToolBar.parent
        var names = ["SceneTab", "TilesetTab", "AnimationTab", "ObjectTab", "MaterialTab", "TransitionTab", "PluginTab"]
        names.forEach(function(name) {
            var header = null
            tryVerify(function() { header = tabHeader(shell.contentItem, name); return header !== null }, jobTimeout,
                      "no header of " + name)
            tryVerify(function() {
                var left = header.mapToItem(buttons, 0, 0).x
                return left >= -buttons.x && left + header.width <= 0
            }, jobTimeout, name + " lies under the buttons or outside the window")
        })
        shell.width = width
        shell.height = height
    }

    function walkEveryTab() {
        for (var region = Gui.RegionScene; region <= Gui.RegionPlugin; region++) {
            shell.setRegion(region)
            tryCompare(testFiles.visibleObject(shell, "MainWindow"), "currentIndex", region)
        }
        shell.setRegion(Gui.RegionScene)
    }

    // Walking every tab again holds on to no more memory than the first walk did.
    function test_9zt_window_aSecondWalkOfTheTabsKeepsTheMemory() {
        walkEveryTab()
        gc()
        var first = testFiles.residentBytes()
        verify(first > 0)
        walkEveryTab()
        gc()
        var second = testFiles.residentBytes()
        console.log("memory after the first walk " + (first / 1048576).toFixed(1) + " MiB, after the second "
                    + (second / 1048576).toFixed(1) + " MiB")
        verify(second <= first * 1.05, "the second walk grew the memory from " + first + " to " + second)
    }

    // The Display locale setting chooses the translation, and the names the editor gives follow it.
    function test_9zw_window_theDisplayLocaleNamesNewFoldersInItsLanguage() {
        SystemService.displayLocale = "en_US"
        testFiles.installEditorTranslation()
        shell.setRegion(Gui.RegionScene)
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "sceneList"); return pane !== null })
        waitForJobEnd()
        var id = pane.addFolder()
        verify(id >= 0)
        var name = pane.treeListModel.data(pane.treeListModel.getModelIndexById(id), pane.treeListModel.RoleName)
        verify(/^[Ff]older\d+$/.test(name), "a new folder is named " + name)
        UndoRedo.undo()
    }

    SignalSpy { id: objectEchoes; target: ProjectData; signalName: "playerObjectSetJsonChanged" }

    // F5 plays the sample's project in the runtime beside the editor: the window sees the game's
    // scene come back, and an edit of an object reaches the running game.
    function test_8a_playTestRunsTheGameAndTakesEdits() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_F5))
        tryVerify(function() { return ProjectData.getConnectionCount() === 1 }, jobTimeout, "the game never linked")
        tryVerify(function() { return ProjectData.getPlayerSceneId() >= 0 }, jobTimeout, "no scene came back")
        verify(SystemService.fileExists(ProjectData.getProjectPath() + "/data/test.json"))
        waitForJobEnd()
        tryVerify(function() { return testFiles.visibleObject(shell, "PlayerWaitingDialog") === null },
                  jobTimeout, "the waiting dialog stayed open")

        var objectId = ProjectData.getObjectIdList()[0]
        objectEchoes.clear()
        UndoRedo.beginSequence("playTestEdit")
        ProjectData.setObjectDataValue(objectId, "priority", 3)
        UndoRedo.endSequence()
        verify(ProjectData.getPlayerObjectDirtyList().indexOf(objectId) >= 0, "the edit did not mark the object")
        ProjectData.sendObjectDirtyDataToPlayer()
        tryCompare(objectEchoes, "count", 1, jobTimeout)
        compare(objectEchoes.signalArguments[0][0], objectId)

        ProjectData.sendMessageToPlayer('{"system": [{"bye": null}]}')
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout, "the game did not end")
        compare(ProjectData.getPlayerSceneId(), -1)
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
    }
}
