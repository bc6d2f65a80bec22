import QtQuick 2.15
import QtTest 1.2
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../qml/Singletons"
import "../../../Tutorforge/qml/Tutorial/TutorialList.js" as CompanionTutorials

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
    // Whether the theme wanted the fonts the creation page does without before the window drew.
    property bool laterFontsWantedAtStart: true
    // The texts of the start screen that drew with a theme font it must do without (one that
    // loads only once wanted), or with a first font the font database did not have then.
    property var unfontedAtStart: []

    function itemsWithoutFont(item) {
        var found = []
        if (item.font !== undefined) {
            var family = item.font.family
            var later = family === Theme.normalFont || family === Theme.heavyFont
            var first = family === Theme.fixedFont || family === Theme.mediumFont
            if (later || (first && Qt.fontFamilies().indexOf(family) < 0))
                found.push(item.objectName !== "" ? item.objectName : String(item.text))
        }
        for (var i = 0; i < item.children.length; i++)
            found = found.concat(itemsWithoutFont(item.children[i]))
        return found
    }

    function initTestCase() {
        var component = Qt.createComponent("../../qml/ApplicationMain.qml")
        compare(component.status, Component.Ready, component.errorString())
        shell = component.createObject(null)
        verify(shell !== null)
        laterFontsWantedAtStart = Theme.allFontsWanted
        unfontedAtStart = itemsWithoutFont(shell.contentItem)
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

    // The message a job ends with, closed as a user closes it: left open, it would hold the
    // window's keys for the rest of the road.
    function closeMessage(text, missing) {
        var message = null
        tryVerify(function() { message = testFiles.visibleObject(shell, "MessageDialog"); return message !== null },
                  jobTimeout, missing)
        compare(message.text, text)
        message.answerOk()
        tryVerify(function() { return testFiles.visibleObject(shell, "MessageDialog") === null }, jobTimeout)
    }

    // A job has ended: its progress dialog is gone and the input mask lifted.
    function waitForJobEnd() {
        tryVerify(function() { return shell.menuEnabled }, jobTimeout, "the input mask stayed on")
        tryVerify(function() {
            return testFiles.visibleObject(shell, "ProgressBarDialog") === null
        }, jobTimeout, "the progress dialog stayed open")
    }

    // An undo or redo shows its link at the next tick: a page change made before would be undone.
    function waitForUndoLinks() {
        tryVerify(function() { return ProjectData.getPendingJumpLink() === "" }, jobTimeout, "the undo's link was not shown")
        // The link picks its page on the next tick and reaches it on the one after.
        for (var tick = 0; tick < 2; tick++) {
            var ran = false
            shell.addDelayCallback(function() { ran = true })
            tryVerify(function() { return ran }, jobTimeout, "the delayed callbacks did not run")
        }
        waitForJobEnd()
    }

    // The start screen builds only the tab it shows; the others are built when first visited.
    function test_00_speed2_theStartScreenBuildsOnlyTheTabItShows() {
        compare(shell.lastRegion, Gui.RegionProjectCreate)
        tryVerify(function() { return shell.projectSelect.createProject !== null })
        compare(shell.projectSelect.recentProject, null, "the hidden recent list was built")
        compare(shell.projectSelect.sample, null, "the hidden sample list was built")
    }

    // The menus get their entries once the start screen has drawn; their shortcuts work there.
    function test_00b_speed2_theMenuShortcutsWorkOnTheStartScreen() {
        tryVerify(function() { return shell.menuBar.menus.length > 0 && shell.menuBar.menus[0].items.length > 0 },
                  jobTimeout, "the File menu stayed empty")
        shell.setRegion(Gui.RegionProjectSelect)
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_N, Qt.ControlModifier))
        tryCompare(shell, "lastRegion", Gui.RegionProjectCreate)
        verify(shell.projectSelect.createProject.visible)
    }

    // The start screen loads no Quick Controls type before its first frame: the menu bar's
    // titles open their menus by a click and by Alt and the title's letter, and the text
    // fields' right-click menu offers the edit commands.
    function startup3OpenMenuOf(how, open) {
        var before = testFiles.otherWindows(shell).length
        open()
        tryVerify(function() { return testFiles.otherWindows(shell).length > before }, jobTimeout,
                  "the menu did not open " + how)
        var inks = []
        tryVerify(function() { inks = testFiles.otherWindowInk(shell, 1); return inks.length === 1 && inks[0] > 0 },
                  jobTimeout, "the menu was not drawn")
        verify(testFiles.keyClick(null, Qt.Key_Escape))
        tryVerify(function() { return testFiles.otherWindows(shell).length === before }, jobTimeout,
                  "the menu stayed open")
        compare(shell.menuBar.openIndex, -1)
    }

    function test_00c_startup3_theMenuTitlesOpenTheirMenus() {
        var fileTitle = findChild(shell.menuBar, "FileMenuTitle")
        verify(fileTitle !== null)
        startup3OpenMenuOf("by a click", function() { mousePress(fileTitle) })
        mouseRelease(fileTitle)
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        startup3OpenMenuOf("by Alt+F", function() { verify(testFiles.keyClick(shell, Qt.Key_F, Qt.AltModifier)) })
        // Without a project the Edit menu stays shut.
        var editTitle = findChild(shell.menuBar, "EditMenuTitle")
        verify(!editTitle.enabled)
        mousePress(editTitle)
        mouseRelease(editTitle)
        compare(shell.menuBar.openIndex, -1)
    }

    function test_00d_startup3_theTextFieldsOfferTheEditMenu() {
        shell.setRegion(Gui.RegionProjectCreate)
        var page = shell.projectSelect.createProject
        tryVerify(function() { return page !== null && page.visible })
        var field = findChild(page, "gameTitleField")
        field.text = "Menu title"
        mousePress(field, 10, field.height / 2, Qt.RightButton)
        tryVerify(function() { return field.editMenu !== null && field.editMenu.__popupVisible }, jobTimeout,
                  "the edit menu did not open")
        mouseRelease(field, 10, field.height / 2, Qt.RightButton)
        var texts = []
        for (var i = 0; i < field.editMenu.items.length; i++)
            texts.push(field.editMenu.items[i].text)
        verify(texts.indexOf("Paste") >= 0 && texts.indexOf("Select all") >= 0, JSON.stringify(texts))
        field.editMenu.items[texts.indexOf("Select all")].trigger()
        tryVerify(function() { return !field.editMenu.__popupVisible }, jobTimeout, "the edit menu stayed open")
        compare(field.selectedText, "Menu title")
        field.text = ""
    }

    // The creation page draws with the fixed and the medium font alone; the other fonts, the
    // diagnostics area and the request helpers come behind the first frame.
    function test_00e_startup4_theStartScreenWaitsOnlyForTheFontsItDraws() {
        verify(!laterFontsWantedAtStart, "the window wanted every font before it drew")
        compare(unfontedAtStart, [], "texts of the start screen without their font")
        var page = shell.projectSelect.createProject
        compare(findChild(page, "projectNameField").font.family, Theme.fixedFont)
        tryVerify(function() { return shell.mainWindow !== null })
        verify(Theme.allFontsWanted)
        verify(shell.debugText !== null, "no diagnostics area with the main window")
        shell.debugText.clear()
        shell.debugText.append("start")
        compare(shell.debugText.text, "start")
        // So do the helpers of the test play, the compiler and the sound probe.
        verify(findChild(shell, "coffeeScriptQueue") !== null, "the compiler's queue never started")
    }

    function test_0_theThemeFontsAreAllThereOnceTheMainWindowIs() {
        tryVerify(function() { return shell.mainWindow !== null })
        var families = [Theme.fixedFont, Theme.normalFont, Theme.mediumFont, Theme.heavyFont]
        for (var i = 0; i < families.length; i++)
            tryVerify(function() { return Qt.fontFamilies().indexOf(families[i]) >= 0 }, jobTimeout, families[i])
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

    // The item to aim pointer events at in canvas pixels from the scene's corner (negative over
    // the left and top margins), at any zoom: the focus handle item, which lies over the scene
    // unscaled, with the view's corner scrolled to (left, top) such pixels, by default onto it.
    function canvasPointer(canvas, left, top) {
        canvas.scrollTo(left || 0, top || 0)
        return canvas.focusHandle
    }

    function canvasCellCentre(canvas, x, y) {
        return [(x + 0.5) * canvas.tileWidth * canvas.scaling, (y + 0.5) * canvas.tileHeight * canvas.scaling]
    }

    function test_2aa_canvas_paintTheSceneWithUndo() {
        // Room for the canvas beside the scene list and the settings, and for the cells the
        // bucket and the eraser reach under the layer bar.
        var shellWidth = shell.width, shellHeight = shell.height
        shell.width = 1600
        shell.height = Math.max(shell.height, 700)
        var mainWindow = testFiles.visibleObject(shell, "MainWindow")
        tryVerify(function() { return mainWindow.width > 1200 && mainWindow.height > 600 }, jobTimeout, "the window did not grow")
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
        var palette = sceneTilesetTab()
        var tiles = findChild(palette, "sceneTilesetImageItem")
        verify(tiles !== null, "the palette shows no tileset")
        tryVerify(function() { return tiles.horzTileCount > 3 })
        // The fourth tile of the tileset.
        mouseClick(tiles, (3 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
        compare(palette.brushTilesetId(), 1)
        compare(palette.brushSelection().x, 3)

        // The scene's sky (tile 6) inside a border of tile 2.
        var area = canvasPointer(canvas)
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
        // The new layer is named anew, dragged in front of the ground and moved back by undo.
        var field = canvasNamedChildren(shell.mainWindow, "layerRenameField")[layers]
        field.start()
        field.text = "Front"
        field.editingFinished()
        compare(ProjectData.getSceneLayerName(1, layers), "Front")
        layerstripDragTab(canvasauditLayerRows(layers + 1), layers, layers - 1)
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
        findChild(shell.mainWindow, "sceneLayerListView").setCurrentIndex(0)
        canvas.forceActiveFocus()
        // Ctrl+A takes the whole layer with the range tool only.
        verify(testFiles.keyClick(shell, Qt.Key_A, Qt.ControlModifier))
        compare(canvas.boundingRects.length, 0, "Ctrl+A selected with the eraser")
        verify(testFiles.keyClick(shell, Qt.Key_R))
        verify(testFiles.keyClick(shell, Qt.Key_A, Qt.ControlModifier))
        compare(canvas.boundingRects.length, 1, "Ctrl+A selected nothing")
        compare(canvas.boundingRects[0], [0, 0, canvas.layerItem(0).horzTileCount, canvas.layerItem(0).vertTileCount],
                "Ctrl+A did not reach from the first cell to the tile counts")
        // The Edit menu's Copy and Paste reach the canvas while it has the keyboard.
        tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
        verify(shell.activeMenuItemEnabled("copyMi"), "Copy is not offered for the selection")
        shell.triggerActiveMenuItem("copyMi")
        compare(ProjectData.mimeType, "Tile/ItemList", "Copy copied no tiles")
        UndoRedo.undo()
        compare(canvas.boundingRects.length, 0, "undo left the area selected")
        verify(!canvas.layerItem(0).hasHoverTiles(), "undo left the tiles afloat")
        UndoRedo.redo()
        compare(canvas.boundingRects.length, 1, "redo did not select the area again")
        // The redo's link to this scene, shown at the next tick, would take the canvas back here.
        waitForUndoLinks()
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
        tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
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
        // The palette takes one rectangle: a Ctrl press starts a new one as well.
        mouseClick(tiles, (5 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2, Qt.LeftButton, Qt.ControlModifier)
        compare(tiles.selectionList.length, 1, "a Ctrl press added a rectangle")
        compare(tiles.selectionList[0].x, 5, "a Ctrl press kept the earlier rectangle")
        mouseClick(tiles, (3 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
        compare(tiles.selectionList.length, 1)
        palette.toggleEmphasis(1, tiles.selectionList)
        compare(canvas.layerItem(0).emphasisTilesetId, 1)
        compare(canvas.layerItem(0).emphasisRect, Qt.rect(3, 0, 1, 1))
        verify(palette.touchesEmphasis(1, tiles.selectionList))
        palette.toggleEmphasis(1, tiles.selectionList)
        compare(canvas.layerItem(0).emphasisTilesetId, -1)
        shell.width = shellWidth
        shell.height = shellHeight
    }

    // --- the redo keys, the tileset's tile size and the font page

    // Ctrl+Y redoes an undone stroke, and so does every other redo key of the platform: the
    // Edit menu's item holds only one of them. A text edit whose undo is the editor's passes
    // the redo keys on as well.
    function test_2aa_canvasredo_ctrlYAndTheOtherRedoKeysRedoAnUndoneStroke() {
        pagekeysWithCanvas(function(canvas) {
            var area = canvasPointer(canvas), cell = canvasCellCentre(canvas, 8, 3)
            var before = canvasTile(canvas, 8, 3)
            var palette = sceneTilesetTab()
            var tiles = findChild(palette, "sceneTilesetImageItem")
            mouseClick(tiles, (before[1] === 4 ? 5.5 : 4.5) * canvas.tileWidth, canvas.tileHeight / 2)
            palette.setMode(Gui.DrawModePen)
            findChild(shell.mainWindow, "sceneLayerListView").setCurrentIndex(0)
            mousePress(area, cell[0], cell[1])
            mouseRelease(area, cell[0], cell[1])
            var painted = canvasTile(canvas, 8, 3)
            verify(painted[1] !== before[1], "the click painted nothing")
            // Made by the shell, whose names the edit reaches as the pages' edits do.
            var edit = shell.makeDialog("QtControls/TextEdit.qml", shell.contentItem, { "undoEnabled": false })
            try {
                shell.requestActivate()
                tryVerify(function() { return shell.active })
                var keys = [[Qt.Key_Y, Qt.ControlModifier, "Ctrl+Y"],
                            [Qt.Key_Z, Qt.ControlModifier | Qt.ShiftModifier, "Ctrl+Shift+Z"]]
                ;[canvas, edit].forEach(function(target) {
                    keys.forEach(function(key) {
                        target.forceActiveFocus()
                        verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
                        compare(canvasTile(canvas, 8, 3), before, "Ctrl+Z did not undo the stroke in " + target)
                        verify(testFiles.keyClick(shell, key[0], key[1]))
                        compare(canvasTile(canvas, 8, 3), painted, key[2] + " did not redo the stroke in " + target)
                    })
                })
            } finally {
                edit.destroy()
            }
            UndoRedo.undo()
            compare(canvasTile(canvas, 8, 3), before)
        })
    }

    // The tileset settings name the tile size the image is cut at, and warn when the image is
    // no whole number of such tiles (a sheet of 32-pixel tiles in a project of 24-pixel ones)
    // until the project takes its size.
    function test_2hcb_tilesize_theTilesetSettingsShowTheTileSizeAndWarnOfAnImageThatDoesNotFit() {
        materialPage(Gui.SubRegionImage, "materialImage")
        var sheet = testFiles.visibleObject(shell, "imageList")
                .addFromFile(SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../../icon/down_arrow.png")))
        verify(sheet >= 0, "the image was not added")
        compare([ProjectData.getImageDataValue(sheet, "width"), ProjectData.tileWidth], [32, 24])
        shell.setRegion(Gui.RegionTileset)
        var tilesetPage = shell.mainWindow.tileset
        tryVerify(function() { return tilesetPage.visible })
        var dialog = findChild(tilesetPage, "tilesetSettingsDialog")
        dialog.open(1)
        try {
            waitForRendering(dialog.contentItem)
            var size = findChild(dialog, "tilesetTileSize"), warning = findChild(dialog, "tilesetTileSizeWarning")
            var box = findChild(dialog, "tilesetImageBox")
            verify(size.text.indexOf("24 × 24") === 0, size.text)
            var image = ProjectData.getTilesetDataValue(1, "imageId")
            compare(warning.visible, ProjectData.getImageDataValue(image, "width") % 24 !== 0
                    || ProjectData.getImageDataValue(image, "height") % 24 !== 0)
            box.itemId = sheet
            verify(warning.visible, "no warning for a 32-pixel image cut in 24-pixel tiles")
            verify(warning.text.indexOf("32 × 32") >= 0, warning.text)
            ProjectData.tileWidth = 32
            ProjectData.tileHeight = 32
            verify(size.text.indexOf("32 × 32") === 0, size.text)
            verify(!warning.visible, "the warning stays when the image fits the tile size")
        } finally {
            ProjectData.tileWidth = 24
            ProjectData.tileHeight = 24
            dialog.close()
        }
    }

    // The font page's sample stands on the transparency checker, where both white TrueType
    // letters and dark image-font letters read; "Add font file..." asks for a TrueType file,
    // which joins the project's fonts and becomes the font's file in one undo step, and a file
    // that is no font is refused with a message.
    function test_2hcc_fontpage_theSampleReadsAndAFontFileIsAdded() {
        var page = materialPage(Gui.SubRegionFont, "materialFont")
        var fontId = testFiles.visibleObject(shell, "fontList").addItem()
        verify(fontId >= 0, "no font was added")
        tryCompare(page, "itemId", fontId)
        waitForJobEnd()
        mouseClick(findChild(page, "trueTypeFontButton"))
        compare(ProjectData.getFontDataValue(fontId, "imageFontFlag"), false)

        dialoggroundSampleReads(findChild(page, "fontSampleGround"))

        mouseClick(findChild(page, "addFontFileButton"))
        tryVerify(function() { return testFiles.fileDialogCount(true) > 0 }, jobTimeout, "Add font file showed no dialog")
        verify(testFiles.cancelShownFileDialogs() > 0)
        tryVerify(function() { return testFiles.fileDialogCount(true) === 0 }, jobTimeout, "the cancelled dialog stayed")
        compare(ProjectData.getFontDataValue(fontId, "fontName"), "mplus-1m-regular", "a cancel changed the font")
        // What the dialog hands over on OK.
        page.addFontFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf")
        compare(ProjectData.getFontDataValue(fontId, "fontName"), "DejaVuSans")
        verify(SystemService.fileExists(projectFolder + "/fonts/DejaVuSans.ttf"), "the font file is not in the project")
        tryCompare(findChild(page, "fontNameInput"), "currentText", "DejaVuSans")
        UndoRedo.undo()
        waitForUndoLinks()
        compare(ProjectData.getFontDataValue(fontId, "fontName"), "mplus-1m-regular", "undo kept the new file")
        UndoRedo.redo()
        waitForUndoLinks()
        compare(ProjectData.getFontDataValue(fontId, "fontName"), "DejaVuSans")

        page = materialPage(Gui.SubRegionFont, "materialFont")
        page.addFontFile(projectFolder + "/data/project.json")
        tryVerify(function() { return shownAlert() !== null }, jobTimeout, "a file that is no font was taken silently")
        verify(shownAlert().text.indexOf("project.json") >= 0, shownAlert().text)
        dismissAlert()
        compare(ProjectData.getFontDataValue(fontId, "fontName"), "DejaVuSans")
        shell.setRegion(Gui.RegionScene)
    }

    // --- the dialogs' and the samples' ground

    // A sample's ground, away from its letters: both squares of the checker lie between black
    // and white, so that letters in either read on it.
    function dialoggroundSampleReads(ground) {
        waitForRendering(ground)
        ;[[4, ground.height - 4], [12, ground.height - 4]].forEach(function(at) {
            var shown = testFiles.shownColor(ground, at[0], at[1]).hslLightness
            verify(shown > 0.25 && shown < 0.75, "letters in black or white do not read on the ground of "
                   + ground.objectName + ": " + shown)
        })
    }

    // The item of the dialog that shows the text.
    function dialoggroundCaption(item, text) {
        if (item.text === text)
            return item
        for (var i = 0; i < item.children.length; i++) {
            var found = dialoggroundCaption(item.children[i], text)
            if (found)
                return found
        }
        return null
    }

    // The settings, export, import and select-tile dialogs stand on the theme's ground with
    // their captions in its text colour, and their drop-down or field stands out from that
    // ground (the theme's #313131 box on a fixed #303030 ground did not).
    function test_2hcd_dialogground_theDialogsStandOnTheThemesGroundAndTheirBoxesShow() {
        var list = function(region, name) {
            shell.setRegion(region)
            var found = null
            tryVerify(function() { found = testFiles.visibleObject(shell, name); return found !== null }, jobTimeout,
                      "no " + name)
            return found
        }
        var tilesetDialog = function(name) { return findChild(shell.mainWindow.tileset, name) }
        // The dialog, how it opens, one of its captions and its box (none: the ground alone).
        var rows = [
            ["sceneListSettingsDialog", function() { list(Gui.RegionScene, "sceneList").addUpdateScene(null, 1) },
             "Memo", "bgImage"],
            ["ExportDialog", function() {
                var scenes = list(Gui.RegionScene, "sceneList")
                scenes.setSelectedIdList([1])
                tryVerify(function() { return scenes.exportable }, jobTimeout, "scene 1 cannot be exported")
                scenes.exportItems()
            }, "Title:", "exportTitle"],
            ["ImportDialog", function() { list(Gui.RegionScene, "sceneList").importDialog.show() }, "Title:", ""],
            ["AnimationSettingDialog", function() { list(Gui.RegionAnimation, "animationList").openDialog(true, -1, null) },
             "Name", "animationImageBox"],
            ["tilesetSettingsDialog", function() { list(Gui.RegionTileset, "tilesetList"); tilesetDialog("tilesetSettingsDialog").open(1) },
             "Name", "tilesetImageBox"],
            ["tilesetTileSelectDialog", function() { list(Gui.RegionTileset, "tilesetList"); tilesetDialog("tilesetTileSelectDialog").open(1, [0, 0]) },
             "", ""]
        ]
        var faults = []
        rows.forEach(function(row) {
            row[1]()
            var dialog = null
            tryVerify(function() { dialog = testFiles.visibleObject(shell, row[0]); return dialog !== null }, jobTimeout,
                      row[0] + " did not open")
            try {
                waitForRendering(dialog.contentItem)
                var ground = testFiles.shownColor(dialog.contentItem, dialog.width - 2, dialog.height - 2)
                if (Math.max(Math.abs(ground.r - Theme.window2.r), Math.abs(ground.g - Theme.window2.g),
                             Math.abs(ground.b - Theme.window2.b)) > 0.03)
                    faults.push(row[0] + " stands on " + ground + ", not on the theme's " + Theme.window2)
                var caption = row[2] === "" ? null : dialoggroundCaption(dialog.contentItem, row[2])
                if (caption !== null && !Qt.colorEqual(caption.color, Theme.normalText))
                    faults.push(row[0] + " writes \"" + row[2] + "\" in " + caption.color + ", not in the theme's " + Theme.normalText)
                var box = row[3] === "" ? null : findChild(dialog.contentItem, row[3])
                var boxGround = box !== null ? testFiles.shownColor(box, 4, 4) : null
                if (boxGround !== null && Math.abs(boxGround.hslLightness - ground.hslLightness) <= 0.05)
                    faults.push(row[0] + ": its box " + boxGround + " does not stand out from the ground " + ground)
                verify(row[2] === "" || caption !== null, row[0] + " shows no \"" + row[2] + "\"")
                verify(row[3] === "" || box !== null, row[0] + " has no " + row[3])
            } finally {
                dialog.visible = false
            }
            tryVerify(function() { return testFiles.visibleObject(shell, row[0]) === null })
        })
        shell.setRegion(Gui.RegionScene)
        verify(faults.length === 0, faults.join("; "))
    }

    // The text page's preview stands on the transparency checker, as the font page's sample.
    function test_2hce_dialogground_theTextPreviewReadsOnTheChecker() {
        var page = materialPage(Gui.SubRegionText, "materialText")
        testFiles.visibleObject(shell, "textList").setSelectedIdList([materialTextId])
        tryCompare(page, "itemId", materialTextId)
        dialoggroundSampleReads(findChild(page, "textPreviewGround"))
        shell.setRegion(Gui.RegionScene)
    }

    // --- the scene page's zoom, bottom bar and keys, and the layer list's menu and keys

    // The canvas of scene 1 in its tile tab, widened; the body runs with it and the width is
    // given back afterwards.
    function pagekeysWithCanvas(body) {
        var shellWidth = shell.width
        var canvas = null
        shell.width = 1600
        try {
            var mainWindow = testFiles.visibleObject(shell, "MainWindow")
            // The whole width: the zoom steps below depend on the view's size.
            tryVerify(function() { return mainWindow.width >= shell.width - 10 }, jobTimeout, "the window did not widen")
            mainWindow.currentIndex = Gui.RegionScene
            testFiles.visibleObject(shell, "sceneList").treeListView.focusOn(1)
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
            tryVerify(function() { return canvas !== null && canvas.sceneId === 1 && canvas.layerItem(0) !== null },
                      jobTimeout, "the scene page shows no canvas")
            tryVerify(function() { return findChild(canvas, "sceneLayoutView").width > 400 }, jobTimeout, "the canvas has no room")
            waitForJobEnd()
            body(canvas)
        } finally {
            // The steps after these find the page as they left it.
            if (canvas)
                canvas.scaling = 1
            shell.width = shellWidth
        }
    }

    // The scene dot under a point of the view, from the view's corner.
    function pagekeysDotAt(canvas, viewX, viewY) {
        var flick = findChild(canvas, "sceneLayoutView").flickableItem
        return [(flick.contentX + viewX) / canvas.scaling - canvas.horzMargin,
                (flick.contentY + viewY) / canvas.scaling - canvas.vertMargin]
    }

    // The zoom has reached its value and the view has placed its anchor again after it.
    function pagekeysZoomed(canvas, scaling) {
        tryCompare(canvas, "scaling", scaling)
        var placed = false
        Qt.callLater(function() { placed = true })
        tryVerify(function() { return placed })
    }

    // The dot the view shows under a point of it once it has kept `dot` there as far as its
    // scroll range allows: zoomed out near the scene's end, the view stops at that end.
    function pagekeysKeptDot(canvas, viewX, viewY, dot) {
        var view = findChild(canvas, "sceneLayoutView")
        var flick = view.flickableItem
        function kept(wanted, margin, at, viewportSize, contentSize) {
            var position = Math.max(0, Math.min((wanted + margin) * canvas.scaling - at, contentSize - viewportSize))
            return (position + at) / canvas.scaling - margin
        }
        return [kept(dot[0], canvas.horzMargin, viewX, view.viewport.width, flick.contentWidth),
                kept(dot[1], canvas.vertMargin, viewY, view.viewport.height, flick.contentHeight)]
    }

    // The view places its anchor once its content has taken the new size, which can take more
    // than one turn of the event loop on a loaded machine: wait for the dot to come back.
    function pagekeysCompareDot(canvas, viewX, viewY, dot, what) {
        tryVerify(function() {
            var actual = pagekeysDotAt(canvas, viewX, viewY)
            var expected = pagekeysKeptDot(canvas, viewX, viewY, dot)
            return Math.abs(actual[0] - expected[0]) <= 1 && Math.abs(actual[1] - expected[1]) <= 1
        }, jobTimeout, what + ": the dot under it did not come back")
    }

    // The bottom bar shows the cell and dot under the pointer; Ctrl with the wheel zooms a step
    // per notch about the pointer, the wheel alone scrolls, Ctrl+Up and Ctrl+Down zoom about
    // the view's centre, a click on the slider's loupe gives 100 % and a double click also
    // brings the scene's corner back.
    function test_2aa_pagekeys_theZoomSliderTheBottomBarAndTheWheel() {
        pagekeysWithCanvas(function(canvas) {
            var slider = findChild(canvas, "layoutScreenZoomSpinBox")
            var label = findChild(canvas, "layoutPositionLabel")
            var view = findChild(canvas, "sceneLayoutView")
            verify(slider !== null && slider.visible && label !== null, "the page shows no zoom slider or bottom bar")
            compare(canvas.scaling, 1)
            var area = canvasPointer(canvas)
            var at = canvasCellCentre(canvas, 3, 2)
            mouseMove(area, at[0] - 4, at[1])
            mouseMove(area, at[0], at[1])
            tryCompare(label, "text", "3, 2 (%1, %2)".arg(Math.floor(at[0])).arg(Math.floor(at[1])))

            var point = area.mapToItem(view.viewport, at[0], at[1])
            var under = pagekeysDotAt(canvas, point.x, point.y)
            mouseWheel(area, at[0], at[1], 0, 120, Qt.NoButton, Qt.ControlModifier)
            pagekeysZoomed(canvas, 2)
            compare(slider.value, 200)
            pagekeysCompareDot(canvas, point.x, point.y, under, "the zoom moved the dot under the pointer")
            mouseWheel(view.viewport, point.x, point.y, 0, -240, Qt.NoButton, Qt.ControlModifier)
            pagekeysZoomed(canvas, 0.5)
            // Too near the scene's end at this zoom: the view stops at that end.
            var flick = view.flickableItem
            tryVerify(function() { return flick.contentX === flick.contentWidth - view.viewport.width }, jobTimeout,
                      "zooming out did not stop the view at the scene's end")
            pagekeysCompareDot(canvas, point.x, point.y, under, "zooming out moved the dot under the pointer")
            mouseWheel(view.viewport, point.x, point.y, 0, 120 * 30, Qt.NoButton, Qt.ControlModifier)
            pagekeysZoomed(canvas, 8)
            compare(slider.value, 800, "the zoom went past its last step")
            // Between the spin box and the slider.
            mouseClick(slider, 130, slider.height / 2)
            pagekeysZoomed(canvas, 1)

            // The wheel alone scrolls by half its turn.
            canvasPointer(canvas)
            var top = flick.contentY
            mouseWheel(view.viewport, point.x, point.y, 0, -120)
            tryCompare(flick, "contentY", top + 60)
            compare(canvas.scaling, 1, "the wheel without Ctrl zoomed")

            // The keys keep the view's centre.
            canvas.forceActiveFocus()
            var middle = [view.viewport.width / 2, view.viewport.height / 2]
            var centre = pagekeysDotAt(canvas, middle[0], middle[1])
            verify(testFiles.keyClick(shell, Qt.Key_Up, Qt.ControlModifier))
            pagekeysZoomed(canvas, 2)
            pagekeysCompareDot(canvas, middle[0], middle[1], centre, "Ctrl+Up moved the view's centre")
            verify(testFiles.keyClick(shell, Qt.Key_Down, Qt.ControlModifier))
            verify(testFiles.keyClick(shell, Qt.Key_Down, Qt.ControlModifier))
            pagekeysZoomed(canvas, 0.5)
            pagekeysCompareDot(canvas, middle[0], middle[1], centre, "Ctrl+Down moved the view's centre")

            // The middle button drags the canvas; a double click on the loupe brings its corner back.
            var left = flick.contentX
            mousePress(view.viewport, 300, 200, Qt.MiddleButton)
            mouseMove(view.viewport, 250, 200, -1, Qt.MiddleButton)
            mouseMove(view.viewport, 200, 200, -1, Qt.MiddleButton)
            mouseRelease(view.viewport, 200, 200, Qt.MiddleButton)
            tryVerify(function() { return flick.contentX >= left + 90 }, jobTimeout, "the middle button did not drag the canvas")
            mouseDoubleClickSequence(slider, 10, slider.height / 2)
            pagekeysZoomed(canvas, 1)
            tryCompare(canvas, "contentX", 0)
            compare(canvas.contentY, 0)
        })
    }

    // Alt+Left and Alt+Right go to the layer before and after, round the ends.
    function test_2aa_pagekeys_altWithTheArrowsGoesRoundTheLayers() {
        pagekeysWithCanvas(function(canvas) {
            var layers = findChild(shell.mainWindow, "sceneLayerListView")
            var count = canvas.layerCount
            verify(count >= 2, "the road left fewer than two layers")
            layers.setCurrentIndex(0)
            canvas.forceActiveFocus()
            verify(testFiles.keyClick(shell, Qt.Key_Left, Qt.AltModifier))
            compare(canvas.layerIndex, count - 1, "Alt+Left on the first layer did not go to the last")
            verify(testFiles.keyClick(shell, Qt.Key_Right, Qt.AltModifier))
            compare(canvas.layerIndex, 0, "Alt+Right on the last layer did not go to the first")
            verify(testFiles.keyClick(shell, Qt.Key_Right, Qt.AltModifier))
            compare(canvas.layerIndex, 1)
            verify(canvas.activeFocus, "the keys took the keyboard from the canvas")
            layers.setCurrentIndex(0)
        })
    }

    // The layer list's menu names a layer anew and deletes one, each in one undo step; F2
    // renames, Left and Right go round, a rename to the same name makes no step, and the Edit
    // menu's Delete reaches the list while it has the keyboard. A layer's place keeps its bit.
    function test_2aa_pagekeys_theLayerMenuAndKeysRenameAndDelete() {
        pagekeysWithCanvas(function(canvas) {
            var layers = findChild(shell.mainWindow, "sceneLayerListView")
            var menu = findChild(shell.mainWindow, "sceneLayerListPopup")
            verify(menu !== null, "the layer list has no menu")
            var count = canvas.layerCount
            mouseClick(findChild(shell.mainWindow, "addLayerButton"))
            tryCompare(canvas, "layerCount", count + 1)
            var rows = canvasauditLayerRows(count + 1)
            var added = ProjectData.getSceneLayerName(1, count)

            mouseClick(rows[count], 40, rows[count].height / 2, Qt.RightButton)
            tryVerify(function() { return menu.__popupVisible }, jobTimeout, "a right click on a layer opens no menu")
            compare(layers.currentIndex, count, "the right click did not choose its layer")
            findChild(shell.mainWindow, "sceneLayerRenameMi").trigger()
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible }, jobTimeout)
            var field = canvasNamedChildren(rows[count].parent, "layerRenameField")[0]
            tryVerify(function() { return field.visible && field.activeFocus }, jobTimeout, "Change name opens no field")
            verify(testFiles.keyClick(shell, Qt.Key_T))
            verify(testFiles.keyClick(shell, Qt.Key_O))
            verify(testFiles.keyClick(shell, Qt.Key_P))
            verify(testFiles.keyClick(shell, Qt.Key_Return))
            tryVerify(function() { return !field.visible }, jobTimeout)
            compare(ProjectData.getSceneLayerName(1, count), "top", "the typed name was not taken")
            UndoRedo.undo()
            compare(ProjectData.getSceneLayerName(1, count), added, "one undo does not give the old name back")
            UndoRedo.redo()
            compare(ProjectData.getSceneLayerName(1, count), "top")

            // F2 on the list, and Enter on the same name: no step.
            waitForUndoLinks()
            var view = findChild(shell.mainWindow, "sceneLayerListView")
            view.forceActiveFocus()
            var last = UndoRedo.lastTransactionName(), undoable = UndoRedo.canRedo
            verify(testFiles.keyClick(shell, Qt.Key_F2))
            tryVerify(function() { return field.visible }, jobTimeout, "F2 opens no field")
            verify(testFiles.keyClick(shell, Qt.Key_Return))
            tryVerify(function() { return !field.visible }, jobTimeout)
            compare(UndoRedo.lastTransactionName(), last, "a rename to the same name made a step")
            compare(UndoRedo.canRedo, undoable)
            verify(view.activeFocus, "the list lost the keyboard after the rename")
            verify(testFiles.keyClick(shell, Qt.Key_Right))
            compare(layers.currentIndex, 0, "Right on the last layer did not go to the first")
            verify(testFiles.keyClick(shell, Qt.Key_Left))
            compare(layers.currentIndex, count, "Left on the first layer did not go to the last")

            // The new layer hidden; the first deleted through the Edit menu: the bits stay with
            // the places, so the layer moved forward shows and the place it left stays hidden,
            // and undo brings the first back before it.
            var first = ProjectData.getSceneLayerName(1, 0)
            layers.setLayerShown(count, false)
            layers.setCurrentIndex(0)
            view.forceActiveFocus()
            tryCompare(shell.activeMenu, "objectName", "sceneLayerListPopup")
            verify(shell.activeMenuItemEnabled("deleteMi"), "the Edit menu offers no Delete for the layer")
            shell.triggerActiveMenuItem("deleteMi")
            tryCompare(canvas, "layerCount", count)
            compare(ProjectData.getSceneLayerName(1, count - 1), "top")
            verify(canvas.layerShown(count - 1), "the layer moved forward took another place's bit")
            waitForUndoLinks()
            UndoRedo.undo()
            tryCompare(canvas, "layerCount", count + 1)
            compare(ProjectData.getSceneLayerName(1, 0), first, "undo did not bring the deleted layer back")
            verify(!layers.isLayerShown(count) && !canvas.layerShown(count), "after the undo the last place shows")
            waitForUndoLinks()
            // The added layer goes as it came.
            layers.setLayerShown(count, true)
            for (var step = 0; step < 2; step++)
                UndoRedo.undo()
            tryCompare(canvas, "layerCount", count)
            waitForUndoLinks()
            layers.setCurrentIndex(0)
        })
    }

    // The overlay over every layer draws the grid, the tool's frame beside the pointer and the
    // selected area's outline; no second grid or frame lies on the canvas.
    function test_2aaa_canvasoverlay_theGridAndTheSelectionOutlineAreDrawnOverTheLayers() {
        var shellWidth = shell.width
        shell.width = 1600
        var mainWindow = testFiles.visibleObject(shell, "MainWindow")
        tryVerify(function() { return mainWindow.width > 1200 }, jobTimeout, "the window did not widen")
        mainWindow.currentIndex = Gui.RegionScene
        testFiles.visibleObject(shell, "sceneList").treeListView.focusOn(1)
        var canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
        tryVerify(function() { return canvas !== null && canvas.sceneId === 1 && canvas.layerItem(0) !== null },
                  jobTimeout, "the scene page shows no canvas")
        waitForJobEnd()
        var front = findChild(canvas, "sceneFrontItem")
        verify(front !== null, "the canvas has no front overlay")
        compare(canvasNamedChildren(canvas, "sceneGrid").length, 0, "a second grid lies on the canvas")
        compare(front.sceneId, 1)
        compare(front.width, canvas.sceneWidth + 2 * canvas.horzMargin, "the overlay does not cover the scene and its margins")

        var gridButton = findChild(canvas, "gridButton")
        var shown = gridButton.checked
        compare(front.gridVisible, shown)
        mouseClick(gridButton)
        compare(front.gridVisible, !shown, "the grid toggle does not reach the overlay")
        mouseClick(gridButton)
        compare(front.gridVisible, shown)

        var palette = sceneTilesetTab()
        palette.setMode(Gui.DrawModePen)
        compare(front.drawMode, Gui.DrawModePen)
        var area = canvasPointer(canvas)
        var cell = canvasCellCentre(canvas, 3, 2)
        mouseMove(area, cell[0] - 4, cell[1])
        mouseMove(area, cell[0], cell[1])
        tryVerify(function() { return front.drawModeVisible }, jobTimeout, "the tool cursor does not follow the pointer")
        compare(front.selectionCount, 1, "no frame marks the cells the pen would draw on")

        canvas.forceActiveFocus()
        palette.setMode(Gui.DrawModeBounding)
        verify(testFiles.keyClick(shell, Qt.Key_A, Qt.ControlModifier))
        compare(front.boundingList.length, 1, "the selected area has no outline")
        compare(front.boundingList[0], canvas.boundingRects[0])
        palette.setMode(Gui.DrawModePen)
        compare(front.boundingList.length, 0, "the placed-back tiles keep their outline")
        waitForJobEnd()
        shell.width = shellWidth
    }

    // --- the layout page's tool row, its navigator and the scene's picture

    SignalSpy { id: canvaspagePictures; target: ProjectData; signalName: "sceneImageCacheUpdated" }
    // The scene's picture file as it was before the page painted on it.
    property string canvaspagePictureBefore: ""
    function canvaspagePicture() {
        var path = projectFolder + "/cache/scene001.png"
        return SystemService.fileExists(path) ? SystemService.getBase64FromFile(path) : ""
    }

    function test_2aaa_canvaspage_theToolRowTheNavigatorAndTheScenePicture() {
        // Room for the canvas's tool row beside the scene list and the settings.
        var shellWidth = shell.width
        shell.width = 1600
        try {
            canvaspageWalk()
        } finally {
            var canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
            if (canvas)
                canvas.scaling = 1
            shell.width = shellWidth
        }
    }

    function canvaspageWalk() {
        var mainWindow = testFiles.visibleObject(shell, "MainWindow")
        tryVerify(function() { return mainWindow.width > 1200 }, jobTimeout, "the window did not widen")
        mainWindow.currentIndex = Gui.RegionScene
        findChild(mainWindow, "sceneTabView").currentIndex = 0
        testFiles.visibleObject(shell, "sceneList").treeListView.focusOn(1)
        var canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
        tryVerify(function() { return canvas !== null && canvas.sceneId === 1 && canvas.layerItem(0) !== null },
                  jobTimeout, "the scene page shows no canvas")
        waitForJobEnd()
        findChild(shell.mainWindow, "sceneLayerListView").setCurrentIndex(0)
        verify(canvas.layerCount >= 2)

        // Each toggle flips what it shows, and its button shows its state.
        var cases = [["gridButton", "gridChecked", function() { return findChild(canvas, "sceneFrontItem").gridVisible }],
                     ["wallButton", "wallChecked", function() { return canvas.layerItem(0).wallVisible }],
                     ["magnetButton", "magnetChecked", function() { return canvas.focusHandle.aligning }],
                     ["emphasisButton", "emphasisChecked", function() { return canvas.layerItem(1).parent.opacity < 1 }]]
        for (var i = 0; i < cases.length; i++) {
            var button = findChild(canvas, cases[i][0])
            verify(button !== null && button.visible, cases[i][0] + " is not on the page")
            var was = canvas[cases[i][1]]
            compare(cases[i][2](), was, cases[i][0] + " does not show its state")
            mouseClick(button)
            compare(canvas[cases[i][1]], !was, cases[i][0] + " did not flip")
            compare(button.checked, !was)
            compare(cases[i][2](), !was, cases[i][0] + " changed nothing")
            mouseClick(button)
            compare(canvas[cases[i][1]], was)
        }
        compare(canvas.layerItem(0).parent.opacity, 1, "the edit layer is dimmed")

        // The navigator frames what the page shows; a press in it moves the page's view there.
        var navigator = canvas.navigatorWindow
        verify(canvas.navigatorVisible)
        tryVerify(function() { return navigator.visible }, jobTimeout, "the navigator is not shown")
        var front = findChild(navigator.contentItem, "navigatorFrontItem")
        var area = findChild(navigator.contentItem, "navigatorMouseArea")
        // The miniature is the whole canvas, the scene with its margins.
        compare(navigator.canvasWidth, canvas.sceneWidth + 2 * canvas.horzMargin)
        compare(front.horzMargin, canvas.horzMargin)
        canvas.scaling = 4
        canvas.scrollTo(0, 0)
        tryVerify(function() { return navigator.dispTileWidth > 0 && navigator.dispTileWidth < navigator.canvasTileWidth },
                  jobTimeout, "the view is not framed")
        compare(front.selectionCount, 1, "the view is not framed")
        compare(navigator.dispTileX, canvas.horzMargin / canvas.tileWidth, "the scene's corner is not right of the margin")
        mouseClick(area, area.width - 1, area.height - 1)
        tryVerify(function() { return navigator.dispTileX + navigator.dispTileWidth >= navigator.canvasTileWidth - 1 },
                  jobTimeout, "the view did not go to the canvas's right end")
        verify(canvas.contentX > 0, "the page's view did not move")
        canvas.scaling = 1
        canvas.scrollTo(0, 0)
        // Its button hides it; closing it by its title bar turns the toggle off as well.
        mouseClick(findChild(canvas, "navigatorButton"))
        tryVerify(function() { return !navigator.visible })
        mouseClick(findChild(canvas, "navigatorButton"))
        tryVerify(function() { return navigator.visible })
        // Closed by its title bar it stays closed, also in the next session.
        navigator.close()
        tryVerify(function() { return !canvas.navigatorVisible }, jobTimeout, "closing the navigator left its toggle on")
        verify(!navigator.visible)

        // A painted stroke renews the scene's picture, 160 dots wide.
        compare(canvas.navigatorCaptureSize(2560, 720), { "width": 160, "height": 45 })
        canvaspagePictureBefore = canvaspagePicture()
        var palette = sceneTilesetTab()
        var tiles = findChild(palette, "sceneTilesetImageItem")
        mouseClick(tiles, (3 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
        palette.setMode(Gui.DrawModePen)
        tryVerify(function() { return canvas.contentX === 0 && canvas.contentY === 0 })
        verify(canvasTile(canvas, 13, 4)[1] !== 3)
        canvaspagePictures.clear()
        var pointer = canvasPointer(canvas)
        var from = canvasCellCentre(canvas, 12, 4), to = canvasCellCentre(canvas, 14, 4)
        mousePress(pointer, from[0], from[1])
        mouseMove(pointer, to[0], to[1])
        mouseRelease(pointer, to[0], to[1])
        compare(canvasTile(canvas, 13, 4), [1, 3, 0])
        tryVerify(function() {
            return canvaspagePictures.signalArguments.some(function(args) { return args[0] === 1 })
        }, jobTimeout, "the scene's picture was not renewed")
        verify(canvaspagePicture() !== canvaspagePictureBefore, "the scene's picture did not change")
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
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

    // Ctrl+Z while a rectangle is being dragged open takes back the last stroke, and the
    // rectangle goes on: its release fills it. A hidden edit layer takes no stroke and says why.
    function test_2aac_canvasaudit_anUndoMidRectangleLeavesItToItsRelease() {
        var shellWidth = shell.width
        shell.width = 1600
        try {
            canvasauditUndoMidRectangle()
        } finally {
            shell.width = shellWidth
        }
    }

    function canvasauditRow(canvas, y, from, to) {
        var row = []
        for (var x = from; x <= to; x++)
            row.push(canvasTile(canvas, x, y)[1])
        return row
    }

    function canvasauditUndoMidRectangle() {
        var canvas = canvas2Open(0)
        var area = canvasPointer(canvas)
        var palette = sceneTilesetTab()
        var tiles = findChild(palette, "sceneTilesetImageItem")
        tryVerify(function() { return tiles.horzTileCount > 4 })
        mouseClick(tiles, (4 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
        palette.setMode(Gui.DrawModePen)
        var before = canvasauditRow(canvas, 5, 2, 6)
        verify(before.indexOf(4) < 0, "the row already holds the tile: " + before)
        shell.requestActivate()
        tryVerify(function() { return shell.active })

        var from = canvasCellCentre(canvas, 2, 5), to = canvasCellCentre(canvas, 6, 5)
        mouseClick(area, from[0], from[1])
        compare(canvasTile(canvas, 2, 5)[1], 4, "the pen did not paint")
        mouseClick(findChild(palette, "drawModeRectangle"))
        compare(palette.drawMode, Gui.DrawModeRectangle)
        waitForJobEnd()
        mousePress(area, from[0], from[1])
        mouseMove(area, to[0], to[1])
        canvas.forceActiveFocus()
        verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
        compare(canvasauditRow(canvas, 5, 2, 6), before, "the undo did not take the stroke back")
        mouseRelease(area, to[0], to[1])
        compare(canvasauditRow(canvas, 5, 2, 6), [4, 4, 4, 4, 4], "the release did not fill the rectangle")
        UndoRedo.undo()
        compare(canvasauditRow(canvas, 5, 2, 6), before, "one undo does not take the rectangle back")
        palette.setMode(Gui.DrawModePen)
        waitForUndoLinks()

        // The edit layer hidden: a press paints nothing, the release shows why.
        findChild(shell.mainWindow, "sceneLayerListView").setLayerShown(canvas.layerIndex, false)
        verify(canvas.editProhibited)
        mouseClick(area, from[0], from[1])
        compare(canvasTile(canvas, 2, 5)[1], before[0], "a hidden layer took a stroke")
        var alert = null
        tryVerify(function() { alert = shownAlert(); return alert !== null }, jobTimeout, "no alert says why")
        dismissAlert()
        findChild(shell.mainWindow, "sceneLayerListView").setLayerShown(canvas.layerIndex, true)
        verify(!canvas.editProhibited)
        waitForJobEnd()
    }

    // The layer bar: the last layer's tab dragged onto the first takes its place in one step;
    // a drag away and back changes nothing.
    function test_2aad_canvasaudit_aLayerRowDraggedOntoAnotherTakesItsPlace() {
        var shellWidth = shell.width
        shell.width = 1600
        try {
            canvasauditDragLayer()
        } finally {
            shell.width = shellWidth
        }
    }

    // The layer bar's tabs from left to right, once they show the scene's layers in order.
    function canvasauditLayerRows(count) {
        var rows = []
        tryVerify(function() {
            rows = canvasNamedChildren(shell.mainWindow, "layerRowMouseArea").filter(function(r) { return r.visible })
                    .sort(function(a, b) { return a.mapToItem(null, 0, 0).x - b.mapToItem(null, 0, 0).x })
            return rows.length === count && rows.every(function(row, i) {
                return canvasNamedChildren(row.parent, "layerNameText")[0].text === ProjectData.getSceneLayerName(1, i)
            })
        }, jobTimeout, "the layer bar does not show the layers in order")
        return rows
    }

    function canvasauditDragLayer() {
        var canvas = canvas2Open(0)
        var count = canvas.layerCount
        verify(count >= 2, "the road left fewer than two layers")
        var rows = canvasauditLayerRows(count)
        var names = []
        for (var i = 0; i < count; i++)
            names.push(ProjectData.getSceneLayerName(1, i))
        waitForJobEnd()
        layerstripDragTab(rows, count - 1, 0)
        compare(ProjectData.getSceneLayerName(1, 0), names[count - 1], "the dragged layer did not go first")
        compare(ProjectData.getSceneLayerName(1, 1), names[0], "the first layer did not move back one place")
        waitForUndoLinks()
        UndoRedo.undo()
        compare(ProjectData.getSceneLayerName(1, count - 1), names[count - 1], "one undo does not take the drag back")
        compare(ProjectData.getSceneLayerName(1, 0), names[0])
        waitForUndoLinks()

        var undoable = UndoRedo.canRedo
        rows = canvasauditLayerRows(count)
        layerstripDragTab(rows, 0, 1, 0)
        compare(ProjectData.getSceneLayerName(1, 0), names[0], "a drag away and back moved the layer")
        compare(UndoRedo.canRedo, undoable, "a drag away and back made an undo step")
        findChild(shell.mainWindow, "sceneLayerListView").setCurrentIndex(0)
        waitForJobEnd()
    }

    // The middle of tab i of the layer bar, in the coordinates of the strip that holds the tabs.
    function layerstripTabCentre(rows, i) {
        var view = findChild(shell.mainWindow, "sceneLayerListView")
        return rows[i].mapToItem(view, rows[i].width / 2, rows[i].height / 2)
    }

    // Drags tab from along the strip over tab over and lets go over tab to (over when not given).
    function layerstripDragTab(rows, from, over, to) {
        var view = findChild(shell.mainWindow, "sceneLayerListView")
        var start = layerstripTabCentre(rows, from), passing = layerstripTabCentre(rows, over)
        var end = to === undefined ? passing : layerstripTabCentre(rows, to)
        // The press lands on the name, right of the eye.
        var pressX = rows[from].mapToItem(view, rows[from].width - 6, 0).x
        mousePress(view, pressX, start.y)
        mouseMove(view, (pressX + passing.x) / 2, start.y)
        mouseMove(view, passing.x, start.y)
        if (end !== passing)
            mouseMove(view, end.x, start.y)
        mouseRelease(view, end.x, start.y)
    }

    // The layer bar's arrow buttons go to the layer before and after and stop at the ends; the
    // first layer's tab dragged onto the second swaps the two in one undo step.
    function test_2aag_layerstrip_theArrowsStopAtTheEndsAndADraggedTabSwaps() {
        var shellWidth = shell.width
        shell.width = 1600
        try {
            layerstripArrowsAndSwap()
        } finally {
            shell.width = shellWidth
        }
    }

    function layerstripArrowsAndSwap() {
        var canvas = canvas2Open(0)
        var layers = findChild(shell.mainWindow, "sceneLayerListView")
        var bar = findChild(shell.mainWindow, "sceneLayerBar")
        var count = canvas.layerCount
        verify(count >= 2, "the road left fewer than two layers")
        compare(bar.height, 24)
        var view = findChild(canvas, "sceneLayoutView")
        compare(view.mapToItem(bar, 0, 0).y, bar.height, "the canvas does not lie under the layer bar")
        var previous = findChild(bar, "layerLeftButton"), next = findChild(bar, "layerRightButton")
        layers.setCurrentIndex(0)
        verify(!previous.enabled, "the first layer has a layer before it")
        for (var i = 1; i < count; i++) {
            mouseClick(next)
            compare(canvas.layerIndex, i, "the next layer button did not go one layer on")
        }
        verify(!next.enabled, "the last layer has a layer after it")
        mouseClick(next)
        compare(canvas.layerIndex, count - 1, "the next layer button went past the last layer")
        mouseClick(previous)
        compare(canvas.layerIndex, count - 2, "the previous layer button did not go one layer back")
        layers.setCurrentIndex(0)
        mouseClick(previous)
        compare(canvas.layerIndex, 0, "the previous layer button went past the first layer")

        var names = []
        for (i = 0; i < count; i++)
            names.push(ProjectData.getSceneLayerName(1, i))
        waitForJobEnd()
        layerstripDragTab(canvasauditLayerRows(count), 0, 1)
        compare(ProjectData.getSceneLayerName(1, 0), names[1], "the tab dragged onto the next did not swap")
        compare(ProjectData.getSceneLayerName(1, 1), names[0])
        compare(canvas.layerIndex, 1, "the dragged layer is no longer the edit layer")
        compare(UndoRedo.lastTransactionName(), "Arrange sceneLayer order")
        canvasauditLayerRows(count)
        waitForUndoLinks()
        UndoRedo.undo()
        compare(ProjectData.getSceneLayerName(1, 0), names[0], "one undo does not take the swap back")
        compare(ProjectData.getSceneLayerName(1, 1), names[1])
        canvasauditLayerRows(count)
        waitForUndoLinks()
        layers.setCurrentIndex(0)
        waitForJobEnd()
    }

    // A pen stroke held past the view's right edge scrolls the page on and paints on there; the
    // release stops the scrolling, and the whole stroke is one undo step.
    function test_2aae_margins2_aStrokeHeldPastTheViewsEdgeScrollsThePage() {
        var shellWidth = shell.width
        shell.width = 1600
        var canvas = null
        try {
            canvas = canvas2Open(0)
            margins2StrokePastTheEdge(canvas)
        } finally {
            if (canvas)
                canvas.scaling = 1
            waitForJobEnd()
            shell.width = shellWidth
        }
    }

    function margins2StrokePastTheEdge(canvas) {
        var palette = sceneTilesetTab()
        var tiles = findChild(palette, "sceneTilesetImageItem")
        tryVerify(function() { return tiles.horzTileCount > 5 })
        mouseClick(tiles, (5 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
        palette.setMode(Gui.DrawModePen)
        // Zoomed in, the view shows less than the scene's width.
        canvas.scaling = 2
        var area = canvasPointer(canvas)
        var view = findChild(canvas, "sceneLayoutView")
        var cell = canvas.tileWidth * canvas.scaling, row = 3
        var firstHidden = Math.ceil(view.viewport.width / cell), far = firstHidden + 2
        verify(far < canvas.sceneWidth / canvas.tileWidth, "the view shows the whole scene")
        var before = canvasauditRow(canvas, row, 1, far)
        verify(before.slice(firstHidden - 1).indexOf(5) < 0, "the cells past the view already hold the tile: " + before)

        // Held still a few pixels right of the view, over the pane beside it.
        var from = canvasCellCentre(canvas, 1, row)
        verify(from[1] < view.viewport.height, "the row is not in view")
        var held = view.mapFromItem(area, 0, from[1])
        held.x = view.mapFromItem(view.viewport, view.viewport.width + 6, 0).x
        var timer = findChild(canvas, "sceneEdgeScrollTimer")
        waitForJobEnd()
        mousePress(area, from[0], from[1])
        try {
            mouseMove(view, held.x, held.y)
            tryVerify(function() { return canvasTile(canvas, far, row)[1] === 5 }, jobTimeout,
                      "the stroke did not go on past the view's edge")
        } finally {
            mouseRelease(view, held.x, held.y)
        }
        verify(!timer.running, "the page goes on scrolling after the release")
        verify(canvas.contentX > cell, "the page did not scroll with the stroke")
        var painted = canvasauditRow(canvas, row, 1, far)
        compare(painted, painted.map(function() { return 5 }), "the stroke left gaps")

        UndoRedo.undo()
        compare(canvasauditRow(canvas, row, 1, far), before, "one undo does not take the whole stroke back")
        UndoRedo.redo()
        compare(canvasauditRow(canvas, row, 1, far), painted)
        UndoRedo.undo()
        waitForUndoLinks()
    }

    // --- a scene's filter effects, set in its settings dialog
    // The effects scene 1 holds: [layerIndex, effectType, ignored] each.
    // The (target, kind) pairs a filter effect preview draws.
    function previewedEffects(preview) {
        return preview.params.map(function(s) { return { "layerIndex": s.layerIndex, "effectType": s.filterEffect.effectType } })
    }

    function filterlistStored() {
        var model = Qt.createQmlObject("import Brask.qel 1.0; SceneFilterEffectListModel { itemId: 1 }", testCase)
        var list = []
        for (var row = 0; row < model.rowCount(); row++) {
            var index = model.index(row, 0)
            list.push([model.data(index, model.RoleLayerIndex), JSON.parse(model.data(index, model.RoleJson)).effectType,
                       model.data(index, model.RoleIgnored)])
        }
        model.destroy()
        return list
    }

    // The settings dialog of scene 1, opened with the button over the scene page's layers.
    function filterlistOpenSettings() {
        var pane = testFiles.visibleObject(shell, "sceneLayerList")
        verify(pane !== null, "the scene page shows no layer list")
        var button = findChild(pane, "sceneSettingsButton")
        tryVerify(function() { return button.enabled }, jobTimeout, "the scene page offers no settings")
        mouseClick(button)
        var dialog = findChild(pane, "sceneSettingsDialog")
        tryCompare(dialog, "visible", true)
        tryCompare(dialog, "sceneId", 1)
        // Pointer events reach a new window once it has drawn.
        waitForRendering(dialog.contentItem)
        return dialog
    }

    // Plus opens the effect dialog; the user picks the layer and the effect and confirms.
    function filterlistAdd(dialog, layerIndex, effectType) {
        mouseClick(objsettingsShow(findChild(dialog.contentItem, "filterEffectPlus")))
        var effectDialog = findChild(dialog, "SceneFilterEffectDialog")
        tryVerify(function() { return effectDialog.visible }, jobTimeout, "no filter effect dialog")
        waitForRendering(effectDialog.contentItem)
        var layerBox = findChild(effectDialog.contentItem, "layerIndex")
        compare(layerBox.idList.length, ProjectData.getSceneDataValue(1, "layerCount") + 2)
        var row = layerBox.idList.indexOf(layerIndex)
        layerBox.currentIndex = row
        layerBox.activated(row)
        compare(effectDialog.layerIndex, layerIndex)
        effectDialog.settingPage.setValue("effectType", effectType)
        compare(previewedEffects(findChild(effectDialog.contentItem, "filterEffectPreview").item),
                [{ "layerIndex": layerIndex, "effectType": effectType }], "the dialog does not preview the effect")
        mouseClick(findChild(effectDialog.contentItem, "okButton"))
        tryVerify(function() { return !effectDialog.visible })
    }

    function test_2aaf_filterlist_aFilterEffectIsAddedToTheSceneWithUndo() {
        pagekeysWithCanvas(filterlistAddAndUndo)
    }

    function filterlistAddAndUndo() {
        var before = filterlistStored()
        var dialog = filterlistOpenSettings()
        filterlistAdd(dialog, 0, 3)
        var row = findChild(dialog.contentItem, "filterEffect" + before.length)
        verify(row !== null, "the list shows no row for the effect")
        var label = findChild(row, "filterEffectLabel")
        verify(label.text.indexOf(ProjectData.getSceneLayerName(1, 0) + ":") === 0, label.text)
        compare(filterlistStored(), before, "the scene changes only on OK")
        var preview = findChild(dialog.contentItem, "filterEffectPreview").item
        compare(previewedEffects(preview).pop(), { "layerIndex": 0, "effectType": 3 },
                "the scene's preview does not show the new effect")
        mouseClick(findChild(dialog.contentItem, "okButton"))
        tryCompare(dialog, "visible", false)
        var added = before.concat([[0, 3, false]])
        compare(filterlistStored(), added)
        compare(UndoRedo.lastTransactionName(), "updateScene")

        UndoRedo.undo()
        compare(filterlistStored(), before, "one undo takes the effect back")
        UndoRedo.redo()
        compare(filterlistStored(), added, "redo brings it back")

        // An effect added and then cancelled leaves the scene as it was.
        dialog = filterlistOpenSettings()
        filterlistAdd(dialog, Gui.SystemLayerBackgroundId, 1)
        compare(dialog.filterEffectModel.rowCount(), added.length + 1)
        mouseClick(findChild(dialog.contentItem, "cancelButton"))
        tryCompare(dialog, "visible", false)
        compare(filterlistStored(), added, "Cancel keeps the scene's effects")
        // The steps after this one play and picture scene 1 without the effect.
        UndoRedo.undo()
        compare(filterlistStored(), before)
    }

    // --- the parts of a scene placed and edited on its canvas

    property var canvas2PartOrder: []

    // The canvas of scene 1 in the part tab given, with its palette.
    function canvas2Open(tab) {
        var mainWindow = testFiles.visibleObject(shell, "MainWindow")
        tryVerify(function() { return mainWindow.width >= shell.width - 10 }, jobTimeout, "the window did not widen")
        mainWindow.currentIndex = Gui.RegionScene
        var pane = testFiles.visibleObject(shell, "sceneList")
        pane.treeListView.focusOn(1)
        var canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
        tryVerify(function() { return canvas !== null && canvas.sceneId === 1 && canvas.layerItem(0) !== null },
                  jobTimeout, "the scene page shows no canvas")
        var view = findChild(canvas, "sceneLayoutView")
        tryVerify(function() { return view.width > 400 }, jobTimeout, "the canvas has no room")
        canvasPointer(canvas)
        waitForJobEnd()
        findChild(shell.mainWindow, "sceneTabView").currentIndex = tab
        // The parts panel's tab chooses what the canvas does; the Scene tab leaves it as it is,
        // and a part tab already shown does not show it again.
        var parts = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        if (tab <= parts.tabOthers)
            parts.focusTab(tab)
        tryCompare(canvas, "partTab", tab)
        findChild(shell.mainWindow, "sceneLayerListView").setCurrentIndex(0)
        return canvas
    }

    function canvas2Parts(partType) { return ProjectData.getScenePartIdList(true, 1, partType) }
    function canvas2Value(id, name) { return ProjectData.getScenePartDataValue(true, 1, id, name) }
    // The middle of a focused part's frame, in canvas pixels.
    function canvas2Middle(canvas) {
        var corners = canvas.focusHandle.focusFrames[0].corners
        return [(corners[0] + corners[4]) / 2, (corners[1] + corners[5]) / 2]
    }
    // Undo and redo reach the lists through links that hold the input back for a moment.
    function canvas2Drag(area, from, to) {
        waitForJobEnd()
        mousePress(area, from[0], from[1])
        mouseMove(area, (from[0] + to[0]) / 2, (from[1] + to[1]) / 2)
        mouseMove(area, to[0], to[1])
        mouseRelease(area, to[0], to[1])
    }
    function canvas2Place(canvas, palette, pick, at, target) {
        if (canvas.partTab === Gui.ItemTypeSceneObject)
            scenePickObject(palette, pick)
        else
            palette.pickKind(pick)
        tryCompare(palette, "pickedId", pick, jobTimeout, "the palette took no pick")
        var before = canvas2Parts(-1).length
        var area = target || canvasPointer(canvas)
        waitForJobEnd()
        mouseClick(area, at[0], at[1])
        compare(canvas2Parts(-1).length, before + 1, "the click placed nothing")
        var id = canvas.focusHandle.focusId
        // Placing goes on for most kinds: a right press ends it.
        if (palette.pickedId >= 0) {
            waitForJobEnd()
            mouseClick(area, at[0], at[1], Qt.RightButton)
            compare(palette.pickedId, -1, "the right press did not end placing")
        }
        return id
    }

    function test_2ab_canvas2_placeAndEditPartsWithUndo() {
        var shellWidth = shell.width, shellHeight = shell.height
        shell.width = 1600
        // Room under the layer bar for the press that places the paste.
        shell.height = Math.max(shell.height, 700)
        try {
            canvas2PlaceAndEdit()
        } finally {
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.width = shellWidth
            shell.height = shellHeight
        }
    }

    function canvas2PlaceAndEdit() {
        var canvas = canvas2Open(Gui.ItemTypeSceneObject)
        tryVerify(function() { return findChild(canvas, "sceneLayoutView").height > 300 }, jobTimeout, "the canvas has no room")
        var area = canvasPointer(canvas)
        var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        var s = canvas.scaling
        var objectId = ProjectData.getObjectIdList().filter(function(id) {
            return ProjectData.getObjectDataValue(id, "folder") !== true
        })[0]
        verify(objectId !== undefined, "the project has no object to place")

        // Placed, listed and focused; one undo takes it away, redo brings it back.
        var id = canvas2Place(canvas, palette, objectId, [160 * s, 128 * s])
        verify(id >= 0, "the new object is not focused")
        compare(canvas2Value(id, "objectId"), objectId)
        var objectList = findChild(shell.mainWindow, "scenePartList")
        tryVerify(function() { return objectList.selectedIdList.indexOf(id) >= 0 }, jobTimeout, "the list does not show it")
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        canvas.forceActiveFocus()
        verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
        verify(canvas2Parts(0).indexOf(id) < 0, "one undo leaves the object placed")
        UndoRedo.redo()
        verify(canvas2Parts(0).indexOf(id) >= 0, "redo does not place it again")

        // Dragged by its body, then sized by its bottom-right handle; each one step.
        canvas.focusHandle.setFocusIdList([id])
        var x = canvas2Value(id, "x"), y = canvas2Value(id, "y")
        var middle = canvas2Middle(canvas)
        canvas2Drag(area, middle, [middle[0] + 32 * s, middle[1] + 16 * s])
        compare(canvas2Value(id, "x"), x + 32, "the body drag did not move the object")
        compare(canvas2Value(id, "y"), y + 16)
        UndoRedo.undo()
        compare(canvas2Value(id, "x"), x, "one undo does not take the drag back")
        UndoRedo.redo()
        var frame = canvas.focusHandle.focusFrames[0]
        verify(frame.handles.length === 16, "a focused object shows no handles")
        var scaling = canvas2Value(id, "scalingX")
        canvas2Drag(area, [frame.handles[4], frame.handles[5]], [frame.handles[4] + 16 * s, frame.handles[5] + 16 * s])
        verify(canvas2Value(id, "scalingX") > scaling, "the corner handle did not widen the object")
        UndoRedo.undo()
        compare(canvas2Value(id, "scalingX"), scaling, "one undo does not take the resize back")
        UndoRedo.redo()
        waitForJobEnd()
        canvas.forceActiveFocus()
        x = canvas2Value(id, "x")
        verify(testFiles.keyClick(shell, Qt.Key_Right, 0))
        compare(canvas2Value(id, "x"), x + 1, "the arrow key did not move the object one dot")
        // Quick nudges are one undo step.
        verify(testFiles.keyClick(shell, Qt.Key_Right, 0))
        compare(canvas2Value(id, "x"), x + 2)
        UndoRedo.undo()
        compare(canvas2Value(id, "x"), x, "one undo does not take both nudges back")
        UndoRedo.redo()
        waitForUndoLinks()
        canvas.forceActiveFocus()

        // A start point beside it; a rubber band takes both and they move together.
        var start = canvas2Place(canvas, palette, Gui.StartPointObjectId, [240 * s, 128 * s])
        compare(canvas2Value(start, "objectId"), Gui.StartPointObjectId)
        canvas2Drag(area, [100 * s, 60 * s], [300 * s, 220 * s])
        compare(canvas.focusHandle.getFocusIdList().sort(), [id, start].sort(), "the band did not take both")
        var objectX = canvas2Value(id, "x"), startX = canvas2Value(start, "x")
        middle = canvas2Middle(canvas)
        var both = canvas.focusHandle.focusFrames
        var first = [(both[0].corners[0] + both[0].corners[4]) / 2, (both[0].corners[1] + both[0].corners[5]) / 2]
        canvas2Drag(area, first, [first[0] + 16 * s, first[1]])
        compare(canvas2Value(id, "x"), objectX + 16, "the band's object stayed")
        compare(canvas2Value(start, "x"), startX + 16, "the band's start point stayed")

        // Copy, a press on the canvas, paste: the copies land at the press point.
        waitForJobEnd()
        canvas.forceActiveFocus()
        tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
        verify(shell.activeMenuItemEnabled("copyMi"), "Copy is not offered for the focused parts")
        shell.triggerActiveMenuItem("copyMi")
        compare(ProjectData.mimeType, "ScenePartObject/ItemList")
        var corner = ProjectData.getScenePartPasteInfo()
        waitForJobEnd()
        mouseClick(area, 320 * s, 260 * s)
        var before = canvas2Parts(0)
        waitForJobEnd()
        canvas.forceActiveFocus()
        tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
        shell.triggerActiveMenuItem("pasteMi")
        var pasted = canvas2Parts(0).filter(function(part) { return before.indexOf(part) < 0 })
        compare(pasted.length, 2, "the paste did not bring both parts")
        var pastedX = pasted.map(function(part) { return canvas2Value(part, "x") }).sort(function(a, b) { return a - b })
        var copiedX = [canvas2Value(id, "x"), canvas2Value(start, "x")].sort(function(a, b) { return a - b })
        compare(pastedX[0] - copiedX[0], 320 - corner[0], "the paste did not land at the press point")

        // A disk, a rope dragged out of it, and a slope laid from its start to its end.
        findChild(shell.mainWindow, "sceneTabView").currentIndex = Gui.ItemTypeScenePhysics
        tryCompare(canvas, "partTab", Gui.ItemTypeScenePhysics)
        var disk = canvas2Place(canvas, palette, Gui.PhysicsTypeDisk, [400 * s, 100 * s])
        compare(canvas2Value(disk, "width"), 16)
        palette.pickKind(Gui.PhysicsTypeRope)
        canvas2Drag(area, [408 * s, 108 * s], [440 * s, 108 * s])
        var rope = canvas.focusHandle.focusId
        compare(canvas2Value(rope, "type"), Gui.PhysicsTypeRope)
        compare(canvas2Value(rope, "connectId1"), disk, "the rope does not hang on the disk")
        verify(canvas2Value(rope, "divisionCount") > 1, "the dragged rope got no points")
        findChild(shell.mainWindow, "sceneTabView").currentIndex = Gui.ItemTypeSceneOthers
        tryCompare(canvas, "partTab", Gui.ItemTypeSceneOthers)
        var slope = canvas2Place(canvas, palette, Gui.OthersTypeSlope, [400 * s, 200 * s])
        waitForJobEnd()
        mouseClick(area, 480 * s, 230 * s)
        compare(canvas2Value(slope, "endX"), 480, "the second click did not end the slope")
        compare(canvas.focusHandle.mode, -1)

        // A settings page asks for a scene point: the next click hands it over.
        var picked = null
        canvas.selectScenePosition(function(px, py) { picked = [px, py] })
        var count = canvas2Parts(-1).length
        waitForJobEnd()
        mouseClick(area, 123 * s, 45 * s)
        compare(picked, [123, 45], "the position pick got no point")
        compare(canvas2Parts(-1).length, count, "the pick changed the scene")

        findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        canvas2PartOrder = canvas2Parts(-1)
    }

    // An undone placement leaves nothing pointing at the part: its link keeps the page on the
    // part's tab, and neither the list nor the canvas holds the part.
    function test_2aba_canvasfaults_anUndonePlacementLeavesNothingPointingAtThePart() {
        var shellWidth = shell.width
        shell.width = 1600
        try {
            canvasfaultsUndoPlacement()
        } finally {
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.width = shellWidth
        }
    }

    function canvasfaultsUndoPlacement() {
        var canvas = canvas2Open(Gui.ItemTypeSceneObject)
        var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        var s = canvas.scaling
        var id = canvas2Place(canvas, palette, Gui.StartPointObjectId, [200 * s, 40 * s])
        verify(id >= 0, "the new start point is not focused")
        var objectList = findChild(shell.mainWindow, "scenePartList")
        tryVerify(function() { return objectList.selectedIdList.indexOf(id) >= 0 }, jobTimeout, "the list does not show it")
        waitForUndoLinks()
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        canvas.forceActiveFocus()
        verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
        verify(canvas2Parts(0).indexOf(id) < 0, "the undo left the start point placed")
        waitForUndoLinks()
        compare(findChild(shell.mainWindow, "sceneTabView").currentIndex, Gui.ItemTypeSceneObject,
                "the undo's link left the part's tab")
        verify(objectList.selectedIdList.indexOf(id) < 0, "the list still selects the removed part")
        verify(canvas.focusHandle.getFocusIdList().indexOf(id) < 0, "the canvas still focuses the removed part")
    }

    // A loop placed on the canvas: its start point is dragged by its handle in one undo step, and
    // its circle by the centre handle, with the road's own drag helper.
    function test_2abb_canvasaudit_aLoopsStartAndCentreAreDraggedByTheirHandles() {
        var shellWidth = shell.width
        shell.width = 1600
        try {
            canvasauditDragLoop()
        } finally {
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.width = shellWidth
        }
    }

    function canvasauditDragLoop() {
        waitForUndoLinks()
        var canvas = canvas2Open(Gui.ItemTypeSceneOthers)
        var area = canvasPointer(canvas)
        var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        var s = canvas.scaling
        var loop = canvas2Place(canvas, palette, Gui.OthersTypeLoop, [600 * s, 150 * s])
        compare(canvas2Value(loop, "othersType"), Gui.OthersTypeLoop)
        var startX = canvas2Value(loop, "startX"), startY = canvas2Value(loop, "startY")
        // Handle 10 is the loop's start.
        compare(canvas.focusHandle.getHandle(startX * s, startY * s), 10, "the loop's start has no handle")
        canvas2Drag(area, [startX * s, startY * s], [(startX - 24) * s, (startY + 8) * s])
        compare(canvas2Value(loop, "startX"), startX - 24, "the start handle did not move the start")
        compare(canvas2Value(loop, "startY"), startY + 8)
        waitForUndoLinks()
        UndoRedo.undo()
        compare(canvas2Value(loop, "startX"), startX, "one undo does not take the start drag back")
        waitForUndoLinks()

        var x = canvas2Value(loop, "x")
        canvas.focusHandle.setFocusIdList([loop])
        var middle = [x * s, canvas2Value(loop, "y") * s]
        canvas2Drag(area, middle, [middle[0] + 16 * s, middle[1]])
        compare(canvas2Value(loop, "x"), x + 16, "the centre handle did not move the circle")
        compare(canvas2Value(loop, "startX"), startX, "the centre handle moved the start as well")
        waitForUndoLinks()

        // A right press drops a settings page's request for a scene point.
        var picked = null
        canvas.selectScenePosition(function(px, py) { picked = [px, py] })
        compare(canvas.focusHandle.mode, FocusHandleItem.ModeCrossMouse)
        mouseClick(area, 123 * s, 45 * s, Qt.RightButton)
        compare(picked, null, "a right press handed a point over")
        compare(canvas.focusHandle.mode, -1, "the cross-hair stayed after a right press")
        compare(canvas.positionCallback, null)
    }

    // A course laid out point by point: a point is dragged by its handle in one undo step.
    function test_2ac_canvas3_aCoursePointIsDraggedByItsHandle() {
        var shellWidth = shell.width
        shell.width = 1600
        try {
            canvas3DragPoints()
        } finally {
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.width = shellWidth
        }
    }

    function canvas3CoursePoint(course, index, name) {
        var ids = JSON.parse(canvas2Value(course, "pointIdListJson"))
        return ProjectData.getSceneCoursePointDataValue(1, course, ids[index], name)
    }

    function canvas3DragPoints() {
        waitForUndoLinks()
        var canvas = canvas2Open(Gui.ItemTypeSceneOthers)
        var area = canvasPointer(canvas)
        var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        var s = canvas.scaling

        // Placed by a click (rows the shortest canvas view shows), a second point by the next click, Escape ends the
        // laying out and drops the point that followed the pointer.
        var course = canvas2Place(canvas, palette, Gui.OthersTypeLineCourse, [512 * s, 160 * s])
        compare(canvas2Value(course, "othersType"), Gui.OthersTypeLineCourse)
        waitForJobEnd()
        mouseClick(area, 576 * s, 160 * s)
        compare(canvas2Value(course, "pointCount"), 3, "the second click added no point, or none follows the pointer")
        canvas.forceActiveFocus()
        verify(testFiles.keyClick(shell, Qt.Key_Escape, 0))
        compare(canvas.focusHandle.mode, -1, "Escape did not end the laying out")
        compare(canvas2Value(course, "pointCount"), 2, "Escape kept the point that followed the pointer")
        compare(canvas.focusHandle.focusId, course)

        var offsetX = canvas3CoursePoint(course, 1, "offsetX"), offsetY = canvas3CoursePoint(course, 1, "offsetY")
        var firstX = canvas3CoursePoint(course, 0, "offsetX")
        canvas.focusHandle.setFocusIdList([course])
        compare(canvas.focusHandle.getHandle(576 * s, 160 * s), 7, "the second point has no handle")
        canvas2Drag(area, [576 * s, 160 * s], [608 * s, 192 * s])
        compare(canvas3CoursePoint(course, 1, "offsetX"), offsetX + 32, "the point handle did not move the point")
        compare(canvas3CoursePoint(course, 1, "offsetY"), offsetY + 32)
        compare(canvas3CoursePoint(course, 0, "offsetX"), firstX, "the first point moved too")
        UndoRedo.undo()
        compare(canvas3CoursePoint(course, 1, "offsetX"), offsetX, "one undo does not take the point drag back")
        UndoRedo.redo()
        waitForUndoLinks()

        findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        canvas2PartOrder = canvas2Parts(-1)
    }

    // --- scene canvas parts: laying out, joining and moving by the pointer

    function scenepartsRun(tab, steps) {
        var shellWidth = shell.width, shellHeight = shell.height
        shell.width = 1600
        shell.height = Math.max(shell.height, 700)
        try {
            waitForUndoLinks()
            steps(canvas2Open(tab))
        } finally {
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.width = shellWidth
            shell.height = shellHeight
        }
    }

    // The parts panel's tileset tab, shown.
    function sceneTilesetTab() {
        var parts = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        parts.focusTab(parts.tabTileset)
        var tiles = null
        tryVerify(function() { tiles = testFiles.visibleObject(shell, "sceneTilesetList"); return tiles !== null },
                  jobTimeout, "the parts panel shows no tileset tab")
        return tiles
    }
    // The object's row chosen in the parts panel's object tab, shown.
    function scenePickObject(palette, objectId) {
        palette.focusTab(palette.tabObject)
        palette.partsObjectList.treeListView.focusOn(objectId)
    }

    // A click on the row of a kind in the parts panel's catalogue list picks it. The list lays
    // its rows out afresh when its tab comes into sight: a click that met a row on its way out
    // picked nothing, and the row drawn in its place is clicked again.
    function scenepartsClickKind(listName, kind) {
        var parts = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        parts.focusTab(listName === "partsPhysicsList" ? parts.tabPhysics : parts.tabOthers)
        var list = findChild(shell.mainWindow, listName)
        var row = null
        var walk = function(item) {
            if (item.objectName === "treeRowIcon" && item.parent && item.parent.rowId === kind && item.visible)
                return item
            for (var i = 0; i < item.children.length; i++) {
                var found = walk(item.children[i])
                if (found)
                    return found
            }
            return null
        }
        tryVerify(function() {
            row = walk(list)
            if (row === null)
                return false
            waitForJobEnd()
            mouseClick(row, row.width / 2, row.height / 2)
            return parts.pickedId === kind
        }, jobTimeout, "the list's row of kind " + kind + " picked nothing")
    }

    // A line course dragged out of the palette is a line from the press to the release; a slope
    // left unfinished by a right press leaves nothing behind, one dragged out ends at the release.
    // A press places a course or a slope, and its end follows the pointer, with the button held
    // and after it is let go, until the next press fixes it.
    function test_2acb_sceneparts_aCourseAndASlopeAreLaidOutByPresses() {
        scenepartsRun(Gui.ItemTypeSceneOthers, function(canvas) {
            var area = canvasPointer(canvas)
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling, tw = canvas.tileWidth, th = canvas.tileHeight
            palette.pickKind(Gui.OthersTypeLineCourse)
            tryCompare(palette, "pickedId", Gui.OthersTypeLineCourse)
            // Off the grid: the line starts at the press; a drag and its release leave the end
            // following the pointer; a click fixes it and a right press ends the laying out.
            var end = [25 * tw * s + 5, 5 * th * s + 7]
            canvas2Drag(area, [22 * tw * s + 5, 3 * th * s + 7], end)
            var course = canvas.focusHandle.focusId
            compare(canvas2Value(course, "othersType"), Gui.OthersTypeLineCourse)
            verify(canvas.focusHandle.mode !== -1, "the release ended the laying out")
            compare(canvas2Value(course, "pointCount"), 2, "no end follows the pointer")
            compare(canvas3CoursePoint(course, 1, "offsetX"), 3 * tw, "the end does not follow the pointer")
            waitForJobEnd()
            mouseClick(area, end[0], end[1])
            compare(canvas2Value(course, "pointCount"), 3, "the click fixed no point")
            waitForJobEnd()
            mouseClick(area, end[0], end[1], Qt.RightButton)
            compare(canvas.focusHandle.mode, -1, "the right press did not end the laying out")
            compare(canvas2Value(course, "pointCount"), 2, "the right press kept the point that followed the pointer")
            compare(canvas3CoursePoint(course, 0, "offsetX"), 0, "the line does not start at the press")
            compare(canvas3CoursePoint(course, 0, "offsetY"), 0)
            compare(canvas3CoursePoint(course, 1, "offsetX"), 3 * tw, "the line does not end at the click")
            compare(canvas3CoursePoint(course, 1, "offsetY"), 2 * th)

            var count = canvas2Parts(-1).length
            var slope = canvas2Place(canvas, palette, Gui.OthersTypeSlope, [22 * tw * s, 8 * th * s])
            waitForJobEnd()
            mouseMove(area, 24 * tw * s, 8 * th * s)
            compare(canvas2Value(slope, "endX"), 24 * tw, "the slope's end does not follow the pointer")
            waitForJobEnd()
            mouseClick(area, 24 * tw * s, 8 * th * s, Qt.RightButton)
            compare(canvas2Parts(-1).length, count, "the cancelled slope stayed in the scene")
            verify(!UndoRedo.canRedo, "the cancelled slope can be redone")

            palette.pickKind(Gui.OthersTypeSlope)
            tryCompare(palette, "pickedId", Gui.OthersTypeSlope)
            canvas2Drag(area, [22 * tw * s, 10 * th * s], [26 * tw * s, 11 * th * s])
            slope = canvas.focusHandle.focusId
            compare(canvas2Value(slope, "othersType"), Gui.OthersTypeSlope)
            verify(canvas.focusHandle.mode !== -1, "the release ended the slope")
            compare([canvas2Value(slope, "endX"), canvas2Value(slope, "endY")], [26 * tw, 11 * th])
            waitForJobEnd()
            mouseClick(area, 26 * tw * s, 11 * th * s)
            compare(canvas.focusHandle.mode, -1, "the click did not end the slope")
            compare([canvas2Value(slope, "endX"), canvas2Value(slope, "endY")], [26 * tw, 11 * th])
            UndoRedo.undo()
            if (canvas2Parts(-1).indexOf(slope) >= 0)
                UndoRedo.undo()
            verify(canvas2Parts(-1).indexOf(slope) < 0, "the placing and the click that ended it do not take the slope away")
            waitForUndoLinks()
        })
    }

    // An area lifted and dragged two rows down on layer 0 is set down there when the user picks
    // another edit layer; the tiles do not stay afloat on the layer left behind.
    function test_2acc_sceneparts_aLiftedAreaIsSetDownWhenTheEditLayerChanges() {
        scenepartsRun(0, function(canvas) {
            var area = canvasPointer(canvas)
            var palette = sceneTilesetTab()
            var tiles = [2, 3, 4].map(function(x) { return canvasTile(canvas, x, 2) })
            var below = [2, 3, 4].map(function(x) { return canvasTile(canvas, x, 4) })
            palette.setMode(Gui.DrawModeBounding)
            canvas2Drag(area, canvasCellCentre(canvas, 2, 2), canvasCellCentre(canvas, 4, 2))
            compare(canvas.boundingRects.length, 1, "the drag selected no area")
            verify(canvas.layerItem(0).hasHoverTiles(), "the selected tiles are not lifted")
            canvas2Drag(area, canvasCellCentre(canvas, 3, 2), canvasCellCentre(canvas, 3, 4))
            findChild(shell.mainWindow, "sceneLayerListView").setCurrentIndex(1)
            tryCompare(canvas, "layerIndex", 1)
            verify(!canvas.layerItem(0).hasHoverTiles(), "the tiles stayed afloat on the layer left")
            compare(canvas.boundingRects.length, 0)
            compare([2, 3, 4].map(function(x) { return canvasTile(canvas, x, 4) }), tiles, "the moved tiles were not set down")
            UndoRedo.undo()
            UndoRedo.undo()
            UndoRedo.undo()
            compare([2, 3, 4].map(function(x) { return canvasTile(canvas, x, 4) }), below, "undo does not take the move back")
            compare([2, 3, 4].map(function(x) { return canvasTile(canvas, x, 2) }), tiles)
            palette.setMode(Gui.DrawModePen)
            findChild(shell.mainWindow, "sceneLayerListView").setCurrentIndex(0)
            waitForUndoLinks()
        })
    }

    // With real pointer events: a spring's free end dropped on a second disk hangs on it; a
    // rope's body and a loop are dragged whole. The disks lie above the template's hero, whose
    // picture hangs from its foot at (72, 240).
    function test_2acd_sceneparts_partsAreDraggedWholeAndASpringEndHangsOnTheDiskItIsDroppedOn() {
        scenepartsRun(Gui.ItemTypeScenePhysics, function(canvas) {
            tryVerify(function() { return findChild(canvas, "sceneLayoutView").height > 300 }, jobTimeout, "the canvas has no room")
            var area = canvasPointer(canvas)
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling
            var diskA = canvas2Place(canvas, palette, Gui.PhysicsTypeDisk, [64 * s, 176 * s])
            var diskB = canvas2Place(canvas, palette, Gui.PhysicsTypeDisk, [160 * s, 176 * s])
            scenepartsClickKind("partsPhysicsList", Gui.PhysicsTypeSpring)
            canvas2Drag(area, [72 * s, 184 * s], [120 * s, 184 * s])
            var spring = canvas.focusHandle.focusId
            compare(canvas2Value(spring, "connectId1"), diskA, "the spring does not start on the first disk")
            compare(canvas2Value(spring, "connectId2"), -1)
            canvas2Drag(area, [canvas2Value(spring, "connectX2") * s, 184 * s], [168 * s, 184 * s])
            compare(canvas2Value(spring, "connectId2"), diskB, "the dropped spring end does not hang on the second disk")
            compare(canvas2Value(spring, "connectId1"), diskA)

            palette.pickKind(Gui.PhysicsTypeRope)
            tryCompare(palette, "pickedId", Gui.PhysicsTypeRope)
            canvas2Drag(area, [288 * s, 176 * s], [352 * s, 176 * s])
            var rope = canvas.focusHandle.focusId
            compare(canvas2Value(rope, "type"), Gui.PhysicsTypeRope)
            var division = canvas2Value(rope, "divisionCount")
            verify(division > 1, "the rope got no points")
            var endX = canvas2Value(rope, "connectX2")
            canvas2Drag(area, [320 * s, 176 * s], [320 * s, 192 * s])
            compare(canvas2Value(rope, "divisionCount"), division)
            compare(canvas2Value(rope, "connectX2"), endX, "the body drag moved the rope's end")
            compare(canvas.focusHandle.focusId, rope)

            findChild(shell.mainWindow, "sceneTabView").currentIndex = Gui.ItemTypeSceneOthers
            tryCompare(canvas, "partTab", Gui.ItemTypeSceneOthers)
            var loop = canvas2Place(canvas, palette, Gui.OthersTypeLoop, [448 * s, 240 * s])
            var loopX = canvas2Value(loop, "x"), startX = canvas2Value(loop, "startX"), startY = canvas2Value(loop, "startY")
            // A press on the circle of a loop not yet focused takes it whole (once the list has
            // shown the new loop, which focuses it again).
            tryVerify(function() {
                var list = testFiles.visibleObject(shell, "scenePartList")
                return list !== null && list.selectedIdList.indexOf(loop) >= 0
            }, jobTimeout, "the list does not show the new loop")
            waitForJobEnd()
            canvas.focusHandle.setFocusIdList([])
            var onCircle = [(loopX + canvas2Value(loop, "radius")) * s, canvas2Value(loop, "y") * s]
            canvas2Drag(area, onCircle, [onCircle[0] + 32 * s, onCircle[1]])
            compare(canvas2Value(loop, "x"), loopX + 32, "the loop was not dragged whole")
            compare(canvas2Value(loop, "startX"), startX + 32, "the loop's start stayed")
            UndoRedo.undo()
            compare(canvas2Value(loop, "x"), loopX, "one undo does not take the loop's drag back")
            waitForUndoLinks()
        })
    }

    // A part chosen in its list while the canvas is scrolled away comes into sight.
    function test_2acf_sceneparts_aPartChosenInItsListScrollsIntoSight() {
        scenepartsRun(Gui.ItemTypeSceneObject, function(canvas) {
            var id = canvas2Parts(0)[0]
            verify(id !== undefined, "the scene has no placed object")
            var view = findChild(canvas, "sceneLayoutView"), flick = view.flickableItem
            var left = (canvas2Value(id, "x") + canvas.horzMargin) * canvas.scaling
            var inSight = function() { return left >= flick.contentX && left <= flick.contentX + view.viewport.width }
            flick.contentX = Math.max(0, flick.contentWidth - view.viewport.width)
            verify(!inSight(), "the part is in sight already")
            var list = findChild(shell.mainWindow, "scenePartList")
            list.forceActiveFocus()
            list.setSelectedIdList([])
            list.setSelectedIdList([id])
            tryVerify(function() { return canvas.focusHandle.getFocusIdList().indexOf(id) >= 0 }, jobTimeout,
                      "the canvas does not focus the chosen part")
            tryVerify(inSight, jobTimeout, "the chosen part did not come into sight")
        })
    }

    // The parts panel's object menu: "Change display" switches the lists' icons, "Jump to edit"
    // is offered for an object and not for the start point.
    function test_2acg_sceneparts_theObjectMenuChangesTheDisplayAndJumpsToTheObject() {
        var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        var menu = findChild(palette, "objectPartListPopup")
        var entry = function(name) {
            for (var i = 0; i < menu.items.length; i++) {
                if (menu.items[i].objectName === name)
                    return menu.items[i]
            }
            return null
        }
        var jump = entry("jumpToEditMi"), display = entry("changeDisplayMi")
        scenepartsRun(Gui.ItemTypeSceneObject, function(canvas) {
            var shown = shell.iconDisplay
            display.trigger()
            compare(shell.iconDisplay, !shown, "the display did not change")
            display.trigger()
            scenePickObject(palette, Gui.StartPointObjectId)
            tryCompare(palette, "pickedId", Gui.StartPointObjectId)
            verify(!jump.enabled, "the start point offers its object for editing")
        })
        var objectId = ProjectData.getObjectIdList().filter(function(id) {
            return ProjectData.getObjectDataValue(id, "folder") !== true
        })[0]
        scenePickObject(palette, objectId)
        tryCompare(palette, "pickedId", objectId)
        verify(jump.enabled, "an object cannot be jumped to")
        canvasjumpToEdit(jump, objectId)
        palette.clearPick()
    }

    // --- scene canvas: cancelling, the one menu, portal focus, the palette's object icons

    // A drag cut short by Escape or by a right press is gone for good: the disk is back where
    // it was, no redo brings the drag back, and the step before it (the placing) is still the
    // one an undo takes back. A drag under way has no undo to offer: Ctrl+Z leaves it going,
    // and its release is the step an undo takes back.
    function test_2ach_canvascancel_aCancelledDragIsTakenBackForGood() {
        scenepartsRun(Gui.ItemTypeScenePhysics, function(canvas) {
            var area = canvasPointer(canvas)
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling
            var disk = canvas2Place(canvas, palette, Gui.PhysicsTypeDisk, [96 * s, 304 * s])
            waitForJobEnd()
            shell.requestActivate()
            tryVerify(function() { return shell.active })
            var cancels = [
                ["Escape", function(at) { verify(testFiles.keyClick(shell, Qt.Key_Escape)) }],
                ["right press", function(at) {
                    mousePress(area, at[0], at[1], Qt.RightButton)
                    mouseRelease(area, at[0], at[1], Qt.RightButton)
                }]
            ]
            cancels.forEach(function(cancel) {
                var place = [canvas2Value(disk, "x"), canvas2Value(disk, "y")]
                canvas.focusHandle.setFocusIdList([disk])
                var from = canvas2Middle(canvas), to = [from[0] + 48 * s, from[1] + 16 * s]
                waitForJobEnd()
                mousePress(area, from[0], from[1])
                mouseMove(area, to[0], to[1])
                verify(canvas2Value(disk, "x") !== place[0], cancel[0] + ": the drag moved nothing")
                // The part list follows the drag for a tick, masking the keys meanwhile.
                waitForJobEnd()
                cancel[1](to)
                mouseMove(area, to[0] + 32 * s, to[1])
                mouseRelease(area, to[0] + 32 * s, to[1])
                compare([canvas2Value(disk, "x"), canvas2Value(disk, "y")], place, cancel[0] + ": the disk is not back")
                verify(!UndoRedo.canRedo, cancel[0] + ": the cancelled drag can be redone")
                verify(canvas2Parts(-1).indexOf(disk) >= 0, cancel[0] + ": the cancel took the placing back too")
            })
            var place = [canvas2Value(disk, "x"), canvas2Value(disk, "y")]
            var from = canvas2Middle(canvas), to = [from[0] + 48 * s, from[1] + 16 * s]
            waitForJobEnd()
            mousePress(area, from[0], from[1])
            mouseMove(area, to[0], to[1])
            waitForJobEnd()
            verify(!UndoRedo.canUndo, "a drag under way offers an undo")
            verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
            mouseMove(area, to[0] + 32 * s, to[1])
            mouseRelease(area, to[0] + 32 * s, to[1])
            verify(canvas2Value(disk, "x") !== place[0], "Ctrl+Z stopped the drag")
            UndoRedo.undo()
            compare([canvas2Value(disk, "x"), canvas2Value(disk, "y")], place, "the drag is not one step")
            UndoRedo.undo()
            verify(canvas2Parts(-1).indexOf(disk) < 0, "the placing is not the step before the cancelled drags")
            waitForUndoLinks()
        })
    }

    // A pen stroke ended by Escape leaves the row as it was and nothing to redo; Ctrl+Z during
    // a stroke has nothing to undo yet, and the stroke is the step an undo then takes back.
    function test_2aci_canvascancel_aCancelledStrokeLeavesTheLayerAsItWas() {
        scenepartsRun(0, function(canvas) {
            var area = canvasPointer(canvas)
            var palette = sceneTilesetTab()
            var tiles = findChild(palette, "sceneTilesetImageItem")
            tryVerify(function() { return tiles.horzTileCount > 4 })
            mouseClick(tiles, (3 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
            palette.setMode(Gui.DrawModePen)
            shell.requestActivate()
            tryVerify(function() { return shell.active })
            var before = canvasauditRow(canvas, 7, 2, 6)
            var from = canvasCellCentre(canvas, 2, 7), to = canvasCellCentre(canvas, 6, 7)
            ;[[Qt.Key_Escape, 0], [Qt.Key_Z, Qt.ControlModifier]].forEach(function(key) {
                waitForJobEnd()
                mousePress(area, from[0], from[1])
                mouseMove(area, to[0], to[1])
                var painted = canvasauditRow(canvas, 7, 2, 6)
                verify(JSON.stringify(painted) !== JSON.stringify(before), "the pen did not paint")
                verify(testFiles.keyClick(shell, key[0], key[1]))
                mouseRelease(area, to[0], to[1])
                if (key[0] === Qt.Key_Z) {
                    compare(canvasauditRow(canvas, 7, 2, 6), painted, "Ctrl+Z took the stroke under way back")
                    UndoRedo.undo()
                }
                compare(canvasauditRow(canvas, 7, 2, 6), before, "the stroke stayed (key " + key[0] + ")")
                verify(!UndoRedo.canRedo || key[0] === Qt.Key_Z, "the cancelled stroke can be redone")
            })
            waitForUndoLinks()
        })
    }

    // "Jump to edit" opens the object page on the object, whose views follow it; the page
    // works on as usual afterwards (another object chosen in its list is shown).
    function canvasjumpToEdit(jump, objectId) {
        waitForJobEnd()
        jump.trigger()
        var list = null, graph = null
        tryVerify(function() {
            list = testFiles.visibleObject(shell, "objectList")
            graph = testFiles.visibleObject(shell, "objectActionGraph")
            return list !== null && graph !== null && list.itemId === objectId && graph.objectId === objectId
        }, jobTimeout, "Jump to edit did not show the object")
        // The parts panel left with the scene page must not leave the window masked.
        tryVerify(function() { return shell.menuEnabled }, jobTimeout, "the jump left the input masked")
        var other = ProjectData.getObjectIdList().filter(function(id) {
            return id !== objectId && ProjectData.getObjectDataValue(id, "folder") !== true
        })[0]
        if (other !== undefined) {
            list.setSelectedIdList([other])
            tryCompare(graph, "objectId", other, jobTimeout, "after the jump the page does not follow its list")
        }
        shell.setRegion(Gui.RegionScene)
        tryVerify(function() { return testFiles.visibleObject(shell, "sceneLayoutCanvas") !== null }, jobTimeout,
                  "the scene page did not come back")
        tryVerify(function() { return shell.menuEnabled }, jobTimeout, "the scene page left the input masked")
    }

    // The canvas's one menu shows, per tab, the entries of its kind of target.
    function test_2acj_canvasmenu_theOneMenuOffersTheEntriesOfEachTab() {
        var edits = ["copyMi", "cutMi", "pasteMi", "deleteMi"]
        var priority = ["-", "MoveToTheFrontMi", "MoveOneStepFrontMi", "MoveToTheBackMi", "MoveOneStepBackMi"]
        var cases = [[0, "tile", edits.concat(["spoitMi"])],
                     [Gui.ItemTypeSceneObject, "object", edits.concat(priority, ["-", "editBaseObjectMi"])],
                     [Gui.ItemTypeScenePhysics, "physics", edits.concat(priority)],
                     [Gui.ItemTypePortal, "portal", edits]]
        scenepartsRun(0, function(canvas) {
            var menu = findChild(canvas, "sceneLayoutPopup")
            sceneTilesetTab().setMode(Gui.DrawModeBounding)
            cases.forEach(function(c) {
                findChild(shell.mainWindow, "sceneTabView").currentIndex = c[0]
                tryCompare(canvas, "partTab", c[0])
                compare(menu.current, c[1])
                var shown = []
                for (var i = 0; i < menu.items.length; i++) {
                    if (menu.items[i].visible)
                        shown.push(menu.items[i].text === undefined ? "-" : menu.items[i].objectName)
                }
                compare(shown, c[2], "the entries of the " + c[1] + " menu")
            })
            sceneTilesetTab().setMode(Gui.DrawModePen)
        })
    }

    // The palette's object list marks the start point and folders and shows each object as the
    // object list does: its starting motion's picture while icons are on, the object mark off.
    function test_2ack_canvasicons_thePaletteShowsTheObjectsAsTheObjectListDoes() {
        var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
        var icon = palette.partsObjectList.treeListView.getIconFilename
        var motionOf = function(id) {
            var action = ProjectData.getObjectDataValue(id, "initialActionId")
            var motion = action >= 0 ? ProjectData.getObjectActionValue(id, action, "animMotionId") : -1
            return motion === undefined || motion === null ? -1 : motion
        }
        var moving = ProjectData.getObjectIdList().filter(function(id) {
            return ProjectData.getObjectDataValue(id, "folder") !== true && motionOf(id) >= 0
        })[0]
        verify(moving !== undefined, "no object starts with a motion")
        var picture = "image://animation/" + ProjectData.getObjectDataValue(moving, "animationId") + "/" + motionOf(moving) + "?"
        var shown = shell.iconDisplay
        var cases = [[Gui.StartPointObjectId, false, true, "../../icon/start_point.png"],
                     [-1, false, true, ""],
                     [moving, true, true, "../../icon/mini_folder.png"],
                     [moving, false, false, "../../icon/object.png"],
                     [moving, false, true, picture]]
        try {
            cases.forEach(function(c) {
                shell.iconDisplay = c[2]
                var source = icon(c[0], c[1])
                compare(c[3] === picture ? source.slice(0, picture.length) : source, c[3], "the icon of " + c)
            })
        } finally {
            shell.iconDisplay = shown
        }
    }

    // A portal chosen in the scene's portal list while the canvas is scrolled away is focused
    // on its area in this scene and comes into sight.
    function test_2adb_canvasportal_aPortalChosenInTheListScrollsIntoSight() {
        scenepartsRun(Gui.ItemTypePortal, function(canvas) {
            var portal = -1
            for (var id = 0; id < 200 && portal < 0; id++) {
                if (canvas3Area(id, 0, "sceneId") === 1)
                    portal = id
            }
            verify(portal >= 0, "the scene has no portal")
            var view = findChild(canvas, "sceneLayoutView"), flick = view.flickableItem
            var left = (canvas3Area(portal, 0, "x") + canvas.horzMargin) * canvas.scaling
            var inSight = function() { return left >= flick.contentX && left <= flick.contentX + view.viewport.width }
            canvas.focusHandle.setFocusIdList([])
            flick.contentX = Math.max(0, flick.contentWidth - view.viewport.width)
            verify(!inSight(), "the portal is in sight already")
            var list = testFiles.visibleObject(shell, "scenePortalList")
            list.forceActiveFocus()
            list.setSelectedIdList([])
            list.setSelectedIdList([portal])
            tryCompare(canvas.focusHandle, "focusId", portal, jobTimeout, "the canvas does not focus the chosen portal")
            compare(canvas.focusHandle.focusIdx, 0)
            tryVerify(inSight, jobTimeout, "the chosen portal did not come into sight")
        })
    }

    // The frame preview shows the focus of the chosen track over the picture and its areas:
    // the frame row's picture at the frame shown and the preview's zoom.
    function test_2bdc_animfocus_theFramePreviewShowsTheFocusOfTheChosenTrack() {
        var page = animationPage()
        tryVerify(function() { return page.motionId >= 0 && page.directionId >= 0 }, jobTimeout, "no direction chosen")
        var preview = findChild(page, "framePreview")
        var focus = findChild(preview, "framePreviewFocus")
        page.timelineId = Gui.AnimMotionDirectionFrameTimelineId
        compare([focus.animationId, focus.motionId, focus.directionId, focus.frame, focus.scaling, focus.x, focus.y],
                [preview.animationId, preview.motionId, preview.directionId, preview.cellIndex, preview.frameImage.fit,
                 preview.frameImage.x, preview.frameImage.y], "the focus shows another frame than the picture")
        // The picture's corner handles lie on its box at the preview's zoom, and stay focused
        // once drawn.
        var far = [focus.frameItemWidth * focus.scaling, focus.frameItemHeight * focus.scaling]
        tryVerify(function() { return focus.getHandle(0, 0) === 7 && focus.getHandle(far[0], far[1]) === 3 }, jobTimeout,
                  "the frame's picture shows no handles on its corners")
        waitForRendering(preview)
        compare(focus.focusIdList, [Gui.AnimMotionDirectionFrameTimelineId], "the picture's focus was dropped")
        // The preview takes the pointer: a click there picks the track under it, the picture or
        // an area over it, as a step of its own, and the page follows.
        var settings = testFiles.visibleObject(shell, "animationSettings")
        settings.contentY = Math.max(0, preview.mapToItem(settings.contentItem, 0, 0).y - 20)
        var area = findChild(preview, "framePreviewMouseArea")
        var centre = [Math.round(far[0] / 2), Math.round(far[1] / 2)]
        var at = focus.mapToItem(area, centre[0], centre[1])
        mouseClick(area, at.x, at.y)
        compare(UndoRedo.lastTransactionName(), "framePreview.pressed", "the preview took no press")
        compare(page.timelineId, focus.getFocusIdList()[0], "the page did not follow the preview's pick")
        page.timelineId = Gui.AnimMotionDirectionFrameTimelineId
        settings.contentY = 0
    }

    // --- end of scene canvas parts

    // --- scene part drawing
    // The edit layer shows the ghost of the picked kind under the pointer, and only while the
    // pointer is over the scene with a pick.
    function test_2ach_partdrawing_theGhostOfThePickedKindFollowsThePointer() {
        scenepartsRun(Gui.ItemTypeScenePhysics, function(canvas) {
            var area = canvasPointer(canvas)
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling
            var parts = canvas.partItem(0)
            palette.pickKind(Gui.PhysicsTypeDisk)
            tryCompare(palette, "pickedId", Gui.PhysicsTypeDisk)
            // The first move brings the pointer in, the second moves it over the scene; a job's
            // input mask would take them.
            waitForJobEnd()
            mouseMove(area, 96 * s, 120 * s)
            mouseMove(area, 100 * s, 120 * s)
            tryCompare(parts, "hoverFocusId", Gui.PhysicsTypeDisk, jobTimeout, "no ghost under the pointer")
            compare(parts.hoverItemType, Gui.ItemTypeScenePhysics)
            compare(canvas.partItem(1) ? canvas.partItem(1).hoverFocusId : -1, -1, "another layer shows the ghost")
            verify(parts.onHoverPositionChanged(100 * s, 120 * s), "the ghost does not follow the pointer")
            palette.clearPick()
            tryCompare(parts, "hoverFocusId", -1, jobTimeout, "the ghost stays without a pick")
        })
    }

    // Escape in the window ends a pick made by a click on its row, whether the row or the canvas
    // has the keys: the ghost goes and the next click on the canvas places nothing.
    function test_2ach_partdrawingz_escapeEndsAPickAndItsGhost() {
        scenepartsRun(Gui.ItemTypeScenePhysics, function(canvas) {
            var area = canvasPointer(canvas)
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling
            var parts = canvas.partItem(0)
            shell.requestActivate()
            tryVerify(function() { return shell.active })
            ;["row", "canvas"].forEach(function(keys) {
                scenepartsClickKind("partsPhysicsList", Gui.PhysicsTypeDisk)
                if (keys === "canvas")
                    canvas.forceActiveFocus()
                waitForJobEnd()
                mouseMove(area, 96 * s, 120 * s)
                mouseMove(area, 100 * s, 120 * s)
                tryCompare(parts, "hoverFocusId", Gui.PhysicsTypeDisk, jobTimeout, keys + ": no ghost under the pointer")
                waitForJobEnd()
                verify(testFiles.keyClick(shell, Qt.Key_Escape))
                tryCompare(palette, "pickedId", -1, jobTimeout, keys + ": Escape left the pick")
                tryCompare(parts, "hoverFocusId", -1, jobTimeout, keys + ": the ghost stays after Escape")
                var before = canvas2Parts(-1).length
                waitForJobEnd()
                mouseClick(area, 100 * s, 120 * s)
                compare(canvas2Parts(-1).length, before, keys + ": the click after Escape placed a part")
            })
        })
    }
    // --- end of scene part drawing


    // The scene page keeps a screen of whole tiles around the scene: an object clicked into the
    // left margin stays there, snapped to the nearest grid line (a truncating snap gave 0).
    function test_2ae_canvasfocus_aPartIsPlacedInTheMarginLeftOfTheScene() {
        var shellWidth = shell.width
        shell.width = 1600
        var canvas = null, magnetWas = false
        try {
            canvas = canvas2Open(Gui.ItemTypeSceneObject)
            var s = canvas.scaling, tile = ProjectData.tileWidth
            compare(canvas.horzMargin, Gui.layoutMargin(ProjectData.flipScreenWidth, tile))
            verify(canvas.horzMargin > 0, "the canvas has no margin")
            compare(findChild(canvas, "sceneFrontItem").horzMargin, canvas.horzMargin)
            magnetWas = canvas.magnetChecked
            canvas.magnetChecked = true
            var objectId = ProjectData.getObjectIdList().filter(function(id) {
                return ProjectData.getObjectDataValue(id, "folder") !== true
            })[0]
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            // The view shows 200 pixels of the left margin; the mouse area covers it.
            var pointer = canvasPointer(canvas, -200, 0)
            var id = canvas2Place(canvas, palette, objectId, [-(tile + 4) * s, 4 * tile * s], pointer)
            compare(canvas2Value(id, "x"), -tile, "the margin's click did not snap to the grid line nearest to it")
            compare(canvas2Value(id, "y"), 4 * tile)
            verify(canvas.focusHandle.focusFrames[0].corners[0] < 0, "the new object's frame is not in the margin")
            UndoRedo.undo()
            compare(canvas2Parts(-1).indexOf(id), -1, "one undo does not take the object back")
            UndoRedo.redo()
            waitForUndoLinks()
            // It is saved with the others and comes back in the margin after the reopening.
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.saveProject()
            tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
            waitForJobEnd()
            canvas2PartOrder = canvas2Parts(-1)
        } finally {
            if (canvas)
                canvas.magnetChecked = magnetWas
            waitForJobEnd()
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.width = shellWidth
        }
    }

    // A portal made in the transition page: area A is dragged on its scene view, its re-entry
    // directions are set and reach area B reversed; on the scene page it is copied and pasted
    // at a press point.
    function test_2ad_canvas3_aPortalIsDraggedGivenDirectionsAndCopiedOnTheCanvas() {
        var shellWidth = shell.width, shellHeight = shell.height
        shell.width = 1600
        shell.height = Math.max(shell.height, 1000)
        try {
            canvas3Portal()
        } finally {
            waitForJobEnd()
            var tabs = findChild(shell.mainWindow, "TransitionFlowPortal")
            if (tabs)
                tabs.currentIndex = 0
            shell.setRegion(Gui.RegionScene)
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.width = shellWidth
            shell.height = shellHeight
        }
    }

    function canvas3Area(portal, idx, name) { return ProjectData.getTransitionPortalAreaValue(portal, idx, name) }

    function canvas3Portal() {
        waitForUndoLinks()
        shell.setRegion(Gui.RegionTransition)
        var tabs = null
        tryVerify(function() { tabs = testFiles.visibleObject(shell, "TransitionFlowPortal"); return tabs !== null },
                  jobTimeout, "the transition page shows no tabs")
        tabs.currentIndex = 1
        var list = null
        tryVerify(function() { list = testFiles.visibleObject(shell, "transitionPortalList"); return list !== null },
                  jobTimeout, "the portal tab shows no list")
        // As the user does, once the page's lists have chosen their rows and the window takes input.
        waitForJobEnd()
        var portal = list.addItem(null)
        verify(portal >= 0, "no portal was added")
        UndoRedo.beginSequence("setTransitionPortalArea sceneId")
        ProjectData.setTransitionPortalAreaValue(portal, 0, "sceneId", 1)
        ProjectData.setTransitionPortalAreaValue(portal, 0, "layerIndex", 0)
        UndoRedo.endSequence()
        var setting = findChild(shell.mainWindow, "TransitionPortalPositionAB")
        setting.updateSettings()
        var icon = null
        tryVerify(function() { icon = testFiles.visibleObject(shell, "portalAreaIcon0"); return icon !== null },
                  jobTimeout, "area A shows no icon")
        tryCompare(icon, "status", Image.Ready)

        // Area A, 64 dots square at the scene's corner, is dragged by 40 and 20 dots.
        var area = null
        tryVerify(function() { area = testFiles.visibleObject(shell, "portalAreaMouseArea0"); return area !== null },
                  jobTimeout, "area A shows no scene")
        var preview = findChild(shell.mainWindow, "portalAreaPreview0")
        var s = preview.scaling
        var from = [preview.horzMargin * s + 8, preview.vertMargin * s + 8]
        waitForJobEnd()
        mousePress(area, from[0], from[1])
        mouseMove(area, from[0] + 10 * s, from[1] + 5 * s)
        mouseMove(area, from[0] + 40 * s, from[1] + 20 * s)
        mouseRelease(area, from[0] + 40 * s, from[1] + 20 * s)
        compare(canvas3Area(portal, 0, "x"), 40, "the drag did not move area A")
        compare(canvas3Area(portal, 0, "y"), 20)
        UndoRedo.undo()
        compare(canvas3Area(portal, 0, "x"), 0, "one undo does not take the area drag back")
        UndoRedo.redo()
        compare(canvas3Area(portal, 0, "x"), 40)
        waitForUndoLinks()

        // Right and up-right make B's re-entry left and down-left.
        var directions = findChild(shell.mainWindow, "rePortalDirection0")
        verify(directions.enabled, "a portal passed both ways offers no re-entry directions")
        var cell = 36
        waitForJobEnd()
        mouseClick(directions, 2 * cell + 16, 1 * cell + 16)
        mouseClick(directions, 2 * cell + 16, 16)
        compare(canvas3Area(portal, 0, "rePortalDirectionBit"), 576, "area A's directions were not stored")
        compare(canvas3Area(portal, 1, "rePortalDirectionBit"), 18, "area B did not get the reverse directions")

        // On the scene page: focused by a click, copied, a press elsewhere, pasted there.
        waitForUndoLinks()
        shell.setRegion(Gui.RegionScene)
        tryVerify(function() { return testFiles.visibleObject(shell, "sceneList") !== null }, jobTimeout,
                  "the scene page did not come back")
        var canvas = canvas2Open(Gui.ItemTypePortal)
        var canvasArea = canvasPointer(canvas)
        s = canvas.scaling
        waitForJobEnd()
        mouseClick(canvasArea, 60 * s, 40 * s)
        compare(canvas.focusHandle.focusId, portal, "a click on the area did not focus the portal")
        compare(canvas.focusHandle.focusIdx, 0)
        waitForJobEnd()
        canvas.forceActiveFocus()
        tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
        verify(shell.activeMenuItemEnabled("copyMi"), "Copy is not offered for the focused portal")
        verify(!shell.activeMenuItemEnabled("deleteMi"), "portals are deleted in the transition page only")
        shell.triggerActiveMenuItem("copyMi")
        compare(ProjectData.mimeType, "Portal/ItemList")
        waitForJobEnd()
        mouseClick(canvasArea, 300 * s, 200 * s)
        waitForJobEnd()
        canvas.forceActiveFocus()
        tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
        shell.triggerActiveMenuItem("pasteMi")
        var pasted = canvas.focusHandle.focusId
        verify(pasted >= 0 && pasted !== portal, "the paste focused no new portal")
        compare(canvas3Area(pasted, 0, "sceneId"), 1)
        compare(canvas3Area(pasted, 0, "x"), 300, "the pasted portal is not at the press point")
        compare(canvas3Area(pasted, 0, "y"), 200)
        compare(canvas3Area(pasted, 0, "width"), 64)

        findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
    }

    // On the scene page's Portal tab the pasted portal's area is dragged by its body: one step.
    function test_2ada_canvasaudit_aPortalAreaIsDraggedOnTheScenePage() {
        var shellWidth = shell.width
        shell.width = 1600
        try {
            canvasauditDragPortal()
        } finally {
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.width = shellWidth
        }
    }

    function canvasauditDragPortal() {
        waitForUndoLinks()
        var canvas = canvas2Open(Gui.ItemTypePortal)
        var area = canvasPointer(canvas)
        var s = canvas.scaling
        var portal = canvas.focusHandle.hitTest(310 * s, 210 * s, 0)[0]
        verify(portal >= 0, "no portal area lies where the last one was pasted")
        var idx = canvas.focusHandle.hitTest(310 * s, 210 * s, 0)[1]
        var x = canvas3Area(portal, idx, "x"), y = canvas3Area(portal, idx, "y")
        canvas2Drag(area, [310 * s, 210 * s], [340 * s, 230 * s])
        compare(canvas.focusHandle.focusId, portal)
        compare(canvas3Area(portal, idx, "x"), x + 30, "the drag did not move the area")
        compare(canvas3Area(portal, idx, "y"), y + 20)
        waitForUndoLinks()
        UndoRedo.undo()
        compare(canvas3Area(portal, idx, "x"), x, "one undo does not take the drag back")
        UndoRedo.redo()
        waitForUndoLinks()
    }

    // After the reopening the placed parts are all there, in the same order.
    function test_3b_canvas2_theReopenedSceneKeepsItsPartsInOrder() {
        verify(canvas2PartOrder.length > 0)
        compare(canvas2Parts(-1), canvas2PartOrder, "the parts came back in another order")
    }

    // --- the canvas's last rules, on the reopened project; every step is taken back after it

    // Undoes step by step until done() holds.
    function canvaslastUndoUntil(done, message) {
        for (var i = 0; i < 10 && !done(); i++) {
            UndoRedo.undo()
            waitForUndoLinks()
        }
        verify(done(), message)
    }

    // A pick from the parts list is placed by the next click, also while the Scene tab shows and
    // the pen is chosen; placing stays on until a right press, which opens no menu.
    function test_3c_canvaslast_aPickStaysOnForEveryClickUntilARightPress() {
        scenepartsRun(0, function(canvas) {
            var area = canvasPointer(canvas)
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var tiles = sceneTilesetTab()
            tiles.setMode(Gui.DrawModePen)
            var sheet = findChild(tiles, "sceneTilesetImageItem")
            mouseClick(sheet, (3 + 0.5) * canvas.tileWidth, canvas.tileHeight / 2)
            verify(tiles.brushTilesetId() >= 0, "the palette took no tile")
            var s = canvas.scaling, tw = canvas.tileWidth, th = canvas.tileHeight
            var objectId = ProjectData.getObjectIdList().filter(function(id) {
                return ProjectData.getObjectDataValue(id, "folder") !== true
            })[0]
            scenePickObject(palette, objectId)
            tryCompare(palette, "pickedId", objectId)
            var before = canvas2Parts(-1).length
            var cell = canvasTile(canvas, 12, 6)
            waitForJobEnd()
            mouseClick(area, 12.5 * tw * s, 6.5 * th * s)
            compare(canvas2Parts(-1).length, before + 1, "the click on the Scene tab placed nothing")
            compare(canvasTile(canvas, 12, 6), cell, "the click painted a tile")
            tryCompare(canvas, "partTab", Gui.ItemTypeSceneObject)
            compare(palette.pickedId, objectId, "placing ended after one placement")
            waitForJobEnd()
            mouseClick(area, 16.5 * tw * s, 6.5 * th * s)
            compare(canvas2Parts(-1).length, before + 2, "the second click placed no second copy")
            var menu = findChild(canvas, "sceneLayoutPopup")
            waitForJobEnd()
            mouseClick(area, 20.5 * tw * s, 6.5 * th * s, Qt.RightButton)
            compare(palette.pickedId, -1, "the right press did not end placing")
            verify(!menu.__popupVisible, "a menu opened over the pending placement")
            waitForJobEnd()
            mouseClick(area, 20.5 * tw * s, 6.5 * th * s)
            compare(canvas2Parts(-1).length, before + 2, "a click after the right press placed again")

            // A disk is sized by the drag after it and placing goes on; a rope ends it.
            findChild(shell.mainWindow, "sceneTabView").currentIndex = Gui.ItemTypeScenePhysics
            tryCompare(canvas, "partTab", Gui.ItemTypeScenePhysics)
            palette.pickKind(Gui.PhysicsTypeDisk)
            waitForJobEnd()
            mouseClick(area, 12.5 * tw * s, 10.5 * th * s)
            compare(palette.pickedId, Gui.PhysicsTypeDisk, "placing a disk ended placing")
            palette.pickKind(Gui.PhysicsTypeRope)
            canvas2Drag(area, [14 * tw * s, 10 * th * s], [15 * tw * s, 10 * th * s])
            compare(palette.pickedId, -1, "placing a rope left placing on")
            compare(canvas2Parts(-1).length, before + 4)
            canvaslastUndoUntil(function() { return canvas2Parts(-1).length === before }, "the placements were not all taken back")
        })
    }

    // With no tile picked (the dropper took an empty cell) the pen, the rectangle and the bucket
    // erase as the eraser does, each one undo step.
    function test_3c_canvaslast_withNoTilePickedThePenTheRectangleAndTheBucketErase() {
        scenepartsRun(0, function(canvas) {
            var area = canvasPointer(canvas)
            var tiles = sceneTilesetTab()
            compare(canvasTile(canvas, 4, 2)[0], 1, "the stroke's cell is not painted")
            compare(canvasTile(canvas, 1, 1)[0], 1, "the filled ground is not painted")
            tiles.selectTile(-1, 0, 0)
            verify(tiles.focusTilesetImageItem === null, "the palette still holds a pick")
            tiles.setMode(Gui.DrawModePen)
            var at = canvasCellCentre(canvas, 4, 2)
            waitForJobEnd()
            mouseClick(area, at[0], at[1])
            compare(canvasTile(canvas, 4, 2)[0], -1, "the pen with no tile did not erase")
            tiles.setMode(Gui.DrawModeRectangle)
            var from = canvasCellCentre(canvas, 5, 2), to = canvasCellCentre(canvas, 6, 3)
            mousePress(area, from[0], from[1])
            mouseMove(area, to[0], to[1])
            mouseRelease(area, to[0], to[1])
            compare(canvasTile(canvas, 6, 2)[0], -1, "the rectangle with no tile did not erase")
            compare(canvasTile(canvas, 5, 3)[0], -1)
            tiles.setMode(Gui.DrawModeBucket)
            at = canvasCellCentre(canvas, 1, 1)
            mouseClick(area, at[0], at[1])
            compare(canvasTile(canvas, 1, 1)[0], -1, "the bucket with no tile did not erase")
            compare(canvasTile(canvas, 0, 1)[0], 1, "the bucket went over the border")
            canvaslastUndoUntil(function() { return canvasTile(canvas, 4, 2)[0] === 1 }, "the erasing was not taken back")
            compare(canvasTile(canvas, 1, 1)[0], 1)
            tiles.setMode(Gui.DrawModePen)
        })
    }

    // Cut keeps the frame of the range selection, with nothing in it; a range begun in the margin
    // selects nothing, and one dragged into the margin ends at the tile counts, one cell past the grid.
    function test_3c_canvaslast_cutKeepsTheFrameAndARangeEndsAtTheTileCounts() {
        scenepartsRun(0, function(canvas) {
            var area = canvasPointer(canvas)
            var tiles = sceneTilesetTab()
            tiles.setMode(Gui.DrawModeBounding)
            var kept = canvasTile(canvas, 3, 1)
            verify(kept[0] >= 0, "the range to cut holds no tile")
            var from = canvasCellCentre(canvas, 2, 1), to = canvasCellCentre(canvas, 4, 2)
            canvas2Drag(area, from, to)
            compare(canvas.boundingRects, [[2, 1, 4, 2]], "the drag selected no range")
            // Taken at its last dot and let go two dots on, over the next cell, the range stays.
            var grip = [(4 * canvas.tileWidth - 1) * canvas.scaling, (1.5 * canvas.tileHeight) * canvas.scaling]
            canvas2Drag(area, grip, [grip[0] + 2 * canvas.scaling, grip[1]])
            compare(canvas.boundingRects, [[2, 1, 4, 2]], "a move shorter than a tile moved the range")
            canvas.forceActiveFocus()
            tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
            verify(shell.activeMenuItemEnabled("cutMi"), "Cut is not offered for the range")
            shell.triggerActiveMenuItem("cutMi")
            compare(ProjectData.mimeType, "Tile/ItemList")
            compare(canvas.boundingRects, [[2, 1, 4, 2]], "the cut dropped the selection frame")
            tiles.setMode(Gui.DrawModePen)
            compare(canvas.boundingRects.length, 0)
            compare(canvasTile(canvas, 3, 1)[0], -1, "the cut left its tiles in the frame")
            canvaslastUndoUntil(function() { return canvasTile(canvas, 3, 1)[0] === kept[0] && !canvas.layerItem(0).hasHoverTiles() },
                                "the cut was not taken back")
            compare(canvasTile(canvas, 3, 1), kept)
            tiles.setMode(Gui.DrawModeBounding)

            var columns = canvas.layerItem(0).horzTileCount, rows = canvas.layerItem(0).vertTileCount
            area = canvasPointer(canvas, -3 * canvas.tileWidth * canvas.scaling, -3 * canvas.tileHeight * canvas.scaling)
            canvas2Drag(area, canvasCellCentre(canvas, -2, -2), canvasCellCentre(canvas, 2, 2))
            compare(canvas.boundingRects.length, 0, "a range begun in the margin selected cells")
            verify(!canvas.layerItem(0).hasHoverTiles())
            area = canvasPointer(canvas, (columns - 6) * canvas.tileWidth * canvas.scaling,
                                 (rows - 6) * canvas.tileHeight * canvas.scaling)
            canvas2Drag(area, canvasCellCentre(canvas, columns - 2, rows - 2), canvasCellCentre(canvas, columns + 1, rows + 1))
            compare(canvas.boundingRects, [[columns - 2, rows - 2, columns, rows]], "the range did not end at the tile counts")
            tiles.setMode(Gui.DrawModePen)
            compare(canvas.boundingRects.length, 0)
            canvasPointer(canvas)
        })
    }

    // --- the Scene tab's range selection, dropper, arrows and tile paste point, on the reopened
    // project; every step is taken back after it

    SignalSpy { id: layoutopsModeRequests; target: ProjectData; signalName: "setLayoutDrawModeRequested" }
    // Taking the pen after a range move sets the selection down; its undo brings the floating
    // tiles, their frame and the range selection back into the palette, and every undo and redo
    // of a selection step asks for the range selection.
    function test_3d_layoutops_undoAndRedoOfASelectionStepBringTheRangeSelectionBack() {
        scenepartsRun(0, function(canvas) {
            var area = canvasPointer(canvas)
            var tiles = sceneTilesetTab()
            tiles.setMode(Gui.DrawModeBounding)
            // The area's step is open from the press on.
            waitForJobEnd()
            var from = canvasCellCentre(canvas, 2, 1), to = canvasCellCentre(canvas, 4, 2)
            mousePress(area, from[0], from[1])
            verify(UndoRedo.inTransaction(), "the press outside the selection opened no step")
            mouseMove(area, to[0], to[1])
            mouseRelease(area, to[0], to[1])
            verify(!UndoRedo.inTransaction(), "the release left the area's step open")
            compare(canvas.boundingRects, [[2, 1, 4, 2]], "the drag selected no range")
            canvas2Drag(area, canvasCellCentre(canvas, 3, 1), canvasCellCentre(canvas, 3, 3))
            compare(canvas.boundingRects, [[2, 3, 4, 4]], "the range did not move")
            waitForJobEnd()
            mouseClick(findChild(tiles, "drawModePen"))
            compare(tiles.drawMode, Gui.DrawModePen, "taking the pen left the range selection on")
            compare(canvas.boundingRects.length, 0, "the pen left the range afloat")
            shell.requestActivate()
            tryVerify(function() { return shell.active })
            canvas.forceActiveFocus()
            layoutopsModeRequests.clear()
            verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
            waitForUndoLinks()
            compare(tiles.drawMode, Gui.DrawModeBounding, "the undo left the palette on the pen")
            compare(canvas.boundingRects, [[2, 3, 4, 4]], "the undo did not bring the frame back")
            verify(canvas.layerItem(0).hasHoverTiles(), "the undo did not bring the floating tiles back")
            UndoRedo.undo()
            waitForUndoLinks()
            compare(canvas.boundingRects, [[2, 1, 4, 2]], "the move was not taken back")
            UndoRedo.undo()
            waitForUndoLinks()
            compare(canvas.boundingRects.length, 0, "the area was not taken back")
            verify(!canvas.layerItem(0).hasHoverTiles())
            compare(layoutopsModeRequests.count, 3, "not every undone selection step asked for the range selection")
            verify(layoutopsModeRequests.signalArguments.every(function(args) { return args[0] === Gui.DrawModeBounding }))
            // Nothing afloat: the pen is taken without a step, and the redo brings the range
            // selection back with the area.
            tiles.setMode(Gui.DrawModePen)
            verify(UndoRedo.canRedo, "taking the pen over nothing afloat made a step")
            UndoRedo.redo()
            waitForUndoLinks()
            compare(tiles.drawMode, Gui.DrawModeBounding, "the redo left the palette on the pen")
            compare(canvas.boundingRects, [[2, 1, 4, 2]], "the redo did not select the area again")
            canvaslastUndoUntil(function() { return canvas.boundingRects.length === 0 && !canvas.layerItem(0).hasHoverTiles() },
                                "the area was not taken back")
            tiles.setMode(Gui.DrawModePen)
        })
    }

    // In each drawing tool a right press takes the tile under the pointer into the palette, and
    // so does every move of the right drag and its release; nothing is drawn.
    function test_3d_layoutops_theDropperFollowsARightDrag() {
        scenepartsRun(0, function(canvas) {
            var area = canvasPointer(canvas)
            var tiles = sceneTilesetTab()
            var brush = [tiles.brushTilesetId(), tiles.brushSelection()]
            var cells = [[4, 2], [1, 1], [0, 1]]
            var kept = cells.map(function(cell) { return canvasTile(canvas, cell[0], cell[1]) })
            verify(kept[0][1] !== kept[1][1] && kept[1][1] !== kept[2][1], "the cells hold no three different tiles")
            var at = cells.map(function(cell) { return canvasCellCentre(canvas, cell[0], cell[1]) })
            var modes = [Gui.DrawModePen, Gui.DrawModeEraser, Gui.DrawModeRectangle, Gui.DrawModeBucket]
            for (var i = 0; i < modes.length; i++) {
                tiles.setMode(modes[i])
                waitForJobEnd()
                mousePress(area, at[0][0], at[0][1], Qt.RightButton)
                compare(tiles.focusTileInfo, kept[0], "the right press did not take its tile in mode " + modes[i])
                mouseMove(area, at[1][0], at[1][1], -1, Qt.RightButton)
                compare(tiles.focusTileInfo, kept[1], "the right drag did not take the tile it crossed in mode " + modes[i])
                mouseRelease(area, at[2][0], at[2][1], Qt.RightButton)
                compare(tiles.focusTileInfo, kept[2], "the release did not take its tile in mode " + modes[i])
            }
            compare(cells.map(function(cell) { return canvasTile(canvas, cell[0], cell[1]) }), kept, "the dropper drew")
            tiles.setMode(Gui.DrawModePen)
            tiles.selectTile(brush[0], brush[1].x, brush[1].y)
        })
    }

    // The parts panel's tileset tab hides the part frames: an object focused on its tab is
    // dropped from the focus there, and the arrows leave it where it is.
    function test_3d_layoutops_theTilesetTabDropsThePartFocusAndTheArrowsLeaveTheObject() {
        scenepartsRun(Gui.ItemTypeSceneObject, function(canvas) {
            var id = canvas2Parts(0).filter(function(part) {
                return canvas2Value(part, "layerIndex") === 0 && canvas2Value(part, "folder") !== true
            })[0]
            verify(id !== undefined, "the scene has no object on its first layer")
            canvas.focusHandle.setFocusIdList([id])
            sceneTilesetTab()
            tryCompare(canvas, "partTab", 0)
            compare(canvas.focusHandle.getFocusIdList(), [], "the tileset tab kept the hidden focus")
            var x = canvas2Value(id, "x"), y = canvas2Value(id, "y")
            waitForJobEnd()
            canvas.forceActiveFocus()
            verify(testFiles.keyClick(shell, Qt.Key_Right))
            verify(testFiles.keyClick(shell, Qt.Key_Down))
            compare([canvas2Value(id, "x"), canvas2Value(id, "y")], [x, y], "the arrows moved a hidden object")
        })
    }

    // A tile paste whose stored point is out of sight goes to the view's centre, still a step on
    // from it, and each further paste one step more.
    function layoutopsCorner(rects) {
        return [Math.min.apply(null, rects.map(function(r) { return Math.min(r[0], r[2]) })),
                Math.min.apply(null, rects.map(function(r) { return Math.min(r[1], r[3]) }))]
    }
    function test_3d_layoutops_aTilePasteOutOfSightGoesToTheViewsCentreAStepOn() {
        scenepartsRun(0, function(canvas) {
            var area = canvasPointer(canvas)
            var tiles = sceneTilesetTab()
            var tw = canvas.tileWidth, th = canvas.tileHeight, s = canvas.scaling
            tiles.setMode(Gui.DrawModeBounding)
            canvas2Drag(area, canvasCellCentre(canvas, 2, 2), canvasCellCentre(canvas, 3, 2))
            compare(canvas.boundingRects, [[2, 2, 3, 2]], "the drag selected no range")
            canvas.forceActiveFocus()
            tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
            shell.triggerActiveMenuItem("copyMi")
            compare(ProjectData.mimeType, "Tile/ItemList", "Copy copied no tiles")
            compare(ProjectData.getTilePasteInfo(), [2 * tw, 2 * th, tw])
            canvasPointer(canvas, 12 * tw * s, 8 * th * s)
            verify(!canvas.isPointInViewport(2 * tw, 2 * th), "the copied corner is still in sight")
            var centre = canvas.getViewportCenter()
            var corner = [Math.floor(Math.floor(centre.x) / tw) + 1, Math.floor(Math.floor(centre.y) / th) + 1]
            var around = []
            for (var y = corner[1] - 1; y <= corner[1] + 2; y++) {
                for (var x = corner[0] - 1; x <= corner[0] + 3; x++)
                    around.push([x, y])
            }
            var before = around.map(function(cell) { return canvasTile(canvas, cell[0], cell[1]) })
            for (var paste = 0; paste < 2; paste++) {
                verify(shell.activeMenuItemEnabled("pasteMi"), "Paste is not offered")
                shell.triggerActiveMenuItem("pasteMi")
                compare(layoutopsCorner(canvas.boundingRects), [corner[0] + paste, corner[1] + paste],
                        "paste " + (paste + 1) + " is not a step on from the view's centre")
            }
            tiles.setMode(Gui.DrawModePen)
            canvaslastUndoUntil(function() {
                return canvas.boundingRects.length === 0 && !canvas.layerItem(0).hasHoverTiles()
                        && JSON.stringify(around.map(function(cell) { return canvasTile(canvas, cell[0], cell[1]) }))
                           === JSON.stringify(before)
            }, "the pastes were not taken back")
            tiles.setMode(Gui.DrawModePen)
            canvasPointer(canvas)
        })
    }

    // Parts of any kind paste from any tab: physics parts pasted while the object tab shows come
    // onto the physics tab, focused on the canvas and chosen in the physics list.
    function test_3d_layoutops_physicsPartsPastedOnTheObjectTabShowOnThePhysicsTab() {
        scenepartsRun(Gui.ItemTypeScenePhysics, function(canvas) {
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling, tw = canvas.tileWidth, th = canvas.tileHeight
            var count = canvas2Parts(-1).length
            var disk = canvas2Place(canvas, palette, Gui.PhysicsTypeDisk, [9 * tw * s, 5 * th * s])
            canvas.focusHandle.setFocusIdList([disk])
            waitForJobEnd()
            canvas.forceActiveFocus()
            tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
            shell.triggerActiveMenuItem("copyMi")
            compare(ProjectData.mimeType, "ScenePartPhysics/ItemList", "Copy copied no physics part")
            findChild(shell.mainWindow, "sceneTabView").currentIndex = Gui.ItemTypeSceneObject
            tryCompare(canvas, "partTab", Gui.ItemTypeSceneObject)
            var before = canvas2Parts(Gui.PartTypePhysics)
            waitForJobEnd()
            canvas.forceActiveFocus()
            tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
            verify(shell.activeMenuItemEnabled("pasteMi"), "Paste is not offered for physics parts on the object tab")
            shell.triggerActiveMenuItem("pasteMi")
            compare(UndoRedo.lastTransactionName(), "pasteScenePartList", "the paste is not its own step")
            var pasted = canvas2Parts(Gui.PartTypePhysics).filter(function(part) { return before.indexOf(part) < 0 })
            compare(pasted.length, 1, "the paste brought no physics part")
            compare(canvas.partTab, Gui.ItemTypeScenePhysics, "the paste did not show the physics tab")
            compare(canvas.focusHandle.getFocusIdList(), pasted, "the pasted part is not focused on the canvas")
            var list = testFiles.visibleObject(shell, "scenePartList")
            compare(list.partType, Gui.PartTypePhysics, "the physics list is not shown")
            tryVerify(function() { return JSON.stringify(list.selectedIdList) === JSON.stringify(pasted) },
                      jobTimeout, "the physics list does not choose the pasted part")
            canvaslastUndoUntil(function() { return canvas2Parts(-1).length === count }, "the disk and its copy were not taken back")
        })
    }

    // A placed object deleted in the object list leaves the canvas at once: the canvas draws its
    // layer's parts again (the window test cannot read pixels; the part item's own drawing is
    // tested by itself).
    SignalSpy { id: canvaslastRepaints; signalName: "paintNodeUpdated" }
    function test_3c_canvaslast_aPartDeletedInItsListLeavesTheCanvas() {
        scenepartsRun(Gui.ItemTypeSceneObject, function(canvas) {
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling, tw = canvas.tileWidth, th = canvas.tileHeight
            var before = canvas2Parts(-1).length
            var id = canvas2Place(canvas, palette, Gui.StartPointObjectId, [10 * tw * s, 6 * th * s])
            var objectList = findChild(shell.mainWindow, "scenePartList")
            waitForJobEnd()
            canvaslastRepaints.target = canvas.partItem(0)
            canvaslastRepaints.clear()
            objectList.setSelectedIdList([id])
            verify(objectList.deleteSelected(false), "the list deleted nothing")
            compare(canvas2Parts(-1).length, before, "the part is still in the scene")
            tryVerify(function() { return canvaslastRepaints.count > 0 }, jobTimeout, "the canvas still draws the deleted part")
            verify(canvas.focusHandle.getFocusIdList().indexOf(id) < 0, "the canvas still focuses the deleted part")
            canvaslastRepaints.target = null
            canvaslastUndoUntil(function() { return canvas2Parts(-1).length === before }, "the placement was not taken back")
        })
    }

    // The two portal areas that lie in scene 1: the first and the one pasted after it.
    function canvaslastPortals(canvas) {
        var s = canvas.scaling
        return [canvas.focusHandle.hitTest(60 * s, 40 * s, 0)[0], canvas.focusHandle.hitTest(340 * s, 230 * s, 0)[0]]
    }

    // Portals copied elsewhere (the transition page copies without the canvas) are pasted with
    // their areas as the clipboard holds them, lying to one another as they lay.
    function test_3c_canvaslast_portalsPastedOnTheCanvasKeepTheirPlacesFromTheClipboard() {
        scenepartsRun(Gui.ItemTypePortal, function(canvas) {
            var area = canvasPointer(canvas)
            var s = canvas.scaling
            var portals = canvaslastPortals(canvas)
            verify(portals[0] >= 0 && portals[1] >= 0 && portals[0] !== portals[1], "the road left no two portals")
            var dx = canvas3Area(portals[1], 0, "x") - canvas3Area(portals[0], 0, "x")
            var dy = canvas3Area(portals[1], 0, "y") - canvas3Area(portals[0], 0, "y")
            ProjectData.copyPortalList(portals)
            waitForJobEnd()
            mouseClick(area, 500 * s, 300 * s)
            canvas.focusHandle.setFocusIdList([])
            canvas.forceActiveFocus()
            tryCompare(shell.activeMenu, "objectName", "sceneLayoutPopup")
            verify(shell.activeMenuItemEnabled("pasteMi"), "Paste is not offered for the portals")
            shell.triggerActiveMenuItem("pasteMi")
            var pasted = canvas.focusHandle.getFocusIdList()
            compare(pasted.length, 2, "the paste did not bring both portals")
            var places = pasted.map(function(id) { return [canvas3Area(id, 0, "x"), canvas3Area(id, 0, "y")] })
                               .sort(function(a, b) { return a[0] - b[0] })
            compare(places[0], [500, 300], "the pasted portals do not start at the press point")
            compare(places[1], [500 + dx, 300 + dy], "the pasted portals lost their places to one another")
            canvaslastUndoUntil(function() { return canvas.focusHandle.hitTest(510 * s, 310 * s, 0)[0] < 0 },
                                "the paste was not taken back")
        })
    }

    // The portal area view: its preview reaches down the view, its boxes read as the area's
    // settings, the area loaded scrolls into sight, and a right press on another portal focuses
    // it only while the menu is open.
    function test_3c_canvaslast_thePortalAreaViewShowsItsAreaAndKeepsItsFocus() {
        var shellWidth = shell.width, shellHeight = shell.height
        shell.width = 1600
        shell.height = Math.max(shell.height, 1000)
        var tabs = null
        try {
            waitForUndoLinks()
            var canvas = canvas2Open(Gui.ItemTypePortal)
            var portals = canvaslastPortals(canvas)
            verify(portals[0] >= 0 && portals[1] >= 0, "the road left no two portals")
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.setRegion(Gui.RegionTransition)
            tryVerify(function() { tabs = testFiles.visibleObject(shell, "TransitionFlowPortal"); return tabs !== null },
                      jobTimeout, "the transition page shows no tabs")
            tabs.currentIndex = 1
            var list = null
            tryVerify(function() { list = testFiles.visibleObject(shell, "transitionPortalList"); return list !== null },
                      jobTimeout, "the portal tab shows no list")
            var setting = findChild(shell.mainWindow, "TransitionPortalPositionAB")
            list.treeListView.focusOn(portals[0])
            tryCompare(setting, "portalId", portals[0])
            var preview = null
            tryVerify(function() { preview = testFiles.visibleObject(shell, "portalAreaPreview0"); return preview !== null },
                      jobTimeout, "area A shows no scene")
            var column = preview.parent
            compare(preview.width, column.width, "the preview is not as wide as its view")
            compare(preview.height, Math.max(200, column.height - preview.y - 32), "the preview does not reach down its view")
            compare(findChild(column, "keepHorzPosition").text, "Fit relative horizontal position between the portals")
            compare(findChild(column, "keepVertPosition").text, "Fit relative vertical position between the portals")

            var handle = preview.focusHandle
            tryCompare(handle, "focusId", portals[0])
            var view = findChild(column, "portalAreaView0")
            var flick = view.flickableItem
            var s = preview.scaling
            var centre = function(id) {
                return [(preview.horzMargin + canvas3Area(id, 0, "x") + canvas3Area(id, 0, "width") / 2) * s,
                        (preview.vertMargin + canvas3Area(id, 0, "y") + canvas3Area(id, 0, "height") / 2) * s]
            }
            var other = centre(portals[1])
            flick.contentX = Math.max(0, other[0] - view.viewport.width / 2)
            flick.contentY = Math.max(0, other[1] - view.viewport.height / 2)
            var mouseArea = findChild(column, "portalAreaMouseArea0")
            var menu = findChild(column, "transitionPortalPopup")
            waitForJobEnd()
            mousePress(mouseArea, other[0], other[1], Qt.RightButton)
            tryVerify(function() { return menu.__popupVisible }, jobTimeout, "a right press on a portal opens no menu")
            compare(handle.focusId, portals[1], "the menu does not show which portal it acts on")
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible }, jobTimeout)
            mouseRelease(mouseArea, other[0], other[1], Qt.RightButton)
            tryCompare(handle, "focusId", portals[0], jobTimeout, "the focus stayed on the portal under the right press")

            // At full size the second portal's area lies out of sight until it is loaded.
            findChild(column, "portalZoom0").setScaling(1)
            tryCompare(preview, "scaling", 1)
            s = 1
            flick.contentX = 0
            flick.contentY = 0
            list.treeListView.focusOn(portals[1])
            tryCompare(setting, "portalId", portals[1])
            var left = (preview.horzMargin + canvas3Area(portals[1], 0, "x")) * s
            var top = (preview.vertMargin + canvas3Area(portals[1], 0, "y")) * s
            tryVerify(function() {
                return left >= flick.contentX && left < flick.contentX + view.viewport.width
                        && top >= flick.contentY && top < flick.contentY + view.viewport.height
            }, jobTimeout, "the loaded area was not scrolled into sight")
            findChild(column, "portalZoom0").setScaling(0.5)
        } finally {
            waitForJobEnd()
            if (tabs)
                tabs.currentIndex = 0
            shell.setRegion(Gui.RegionScene)
            shell.width = shellWidth
            shell.height = shellHeight
        }
    }

    // The animation tab: a user adds an animation, gives it a motion on its page, takes the
    // motion back and adds it again, and the motion reaches the saved project.
    property int roadAnimationId: -1
    property int roadParticleId: -1

    function animationPage() {
        return testFiles.visibleObject(shell, "animationPage")
    }

    // The "+" button over one of the animation page's lists.
    function listAddButton(list) {
        var button = findChild(list.parent.parent, "addButton")
        tryVerify(function() { return button.visible && button.enabled }, jobTimeout, "the add button is not offered")
        var place = button.mapToItem(null, button.width / 2, button.height / 2)
        verify(place.x < shell.width && place.y < shell.height, "the add button lies outside the window: " + place)
        return button
    }

    function motionNames(animationId) {
        return ProjectData.getAnimationMotionNameList(animationId)
    }

    // The shown direction's first picture has been captured: the capture gives a new
    // direction its wall and hit keyframes as an undo step of its own, which must not come
    // between a user's edit and its Ctrl+Z.
    function waitForCapture(animationId, motionId) {
        tryVerify(function() {
            var directionId = ProjectData.getAnimationDirectionIdList(animationId, motionId)[0]
            var tracks = ProjectData.getAnimationDirectionDataValue(animationId, motionId, directionId, "timelineIdList")
            var wall = tracks.filter(function(track) {
                return ProjectData.getTimelineInfoValue(animationId, motionId, directionId, track, "timelineType") === 0
            })[0]
            return ProjectData.getTimelineKeyframeList(animationId, motionId, directionId, wall).length > 0
        }, jobTimeout, "the direction's picture was not captured")
    }

    // The animation tab: a user adds an animation, gives it an image sheet and a motion on its
    // page, takes the motion back and adds it again, and the motion reaches the saved project.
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
        roadAnimationId = id
        // The sheet the settings dialog would register: the first image, uncut.
        var sheets = Qt.createQmlObject("import Brask.qel 1.0; AnimationEditor {}", testCase)
        sheets.animationId = id
        UndoRedo.beginSequence("setAnimationResource")
        sheets.setResourceInfoList([[1, true, ProjectData.getImageIdList()[0], 1, 1]])
        UndoRedo.endSequence()
        sheets.destroy()

        var motions = null
        tryVerify(function() { motions = testFiles.visibleObject(shell, "motionListView"); return motions !== null },
                  jobTimeout, "the page shows no motion list of the new animation")
        mouseClick(listAddButton(motions))
        tryCompare(motions, "count", 1)
        tryCompare(testFiles.visibleObject(shell, "directionListView"), "count", 1, jobTimeout, "a new motion has a direction")
        UndoRedo.undo()
        tryCompare(motions, "count", 0, jobTimeout, "undo did not take the motion back")
        mouseClick(listAddButton(motions))
        tryCompare(motions, "count", 1)
        waitForCapture(id, ProjectData.getAnimationMotionIdList(id)[0])

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var data = readJson(projectFolder + "/data/project.json")
        verify(JSON.stringify(data.animationList).indexOf("motion001") >= 0,
               "the motion is not on disk: " + JSON.stringify(data.animationList))
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionScene
    }

    // A row of a draggable list, once it is laid out.
    function listRow(list, index) {
        var row = null
        tryVerify(function() { row = list.itemAtIndex(index); return row !== null }, jobTimeout, "no row " + index)
        return row
    }

    // Motions B and D of A to E, picked with Ctrl and dragged below E, move there together in
    // one undo step.
    function test_2ba_animviews_selectedMotionsAreDraggedTogetherWithOneUndo() {
        shell.setRegion(Gui.RegionAnimation)
        var page = null
        tryVerify(function() { page = animationPage(); return page !== null && page.animationId === roadAnimationId },
                  jobTimeout, "the page does not show the road's animation")
        waitForJobEnd()
        var motions = testFiles.visibleObject(shell, "motionListView")
        for (var i = 0; i < 4; i++) {
            mouseClick(listAddButton(motions))
            tryCompare(motions, "count", 2 + i)
        }
        var names = motionNames(roadAnimationId)
        compare(names.length, 5)
        var row = listRow(motions, 0)
        verify(String(row.children[0].children[0].source).indexOf("image://animation/" + roadAnimationId + "/") === 0,
               "a motion row shows its picture")
        mouseClick(listRow(motions, 1), 60, 16)
        tryCompare(page, "motionId", ProjectData.getAnimationMotionIdList(roadAnimationId)[1])
        waitForCapture(roadAnimationId, page.motionId)
        mouseClick(listRow(motions, 3), 60, 16, Qt.LeftButton, Qt.ControlModifier)
        compare(page.motionModel.getSelectedIdList().length, 2)

        var dragged = listRow(motions, 3)
        mousePress(dragged, 60, 16)
        // Drop areas hear of a moved drag in a later event: let each move be delivered. The
        // dragged row passes over E's drop area.
        for (var y = 20; y <= 96; y += 4)
            mouseMove(dragged, 60, y, 5, Qt.LeftButton)
        mouseRelease(dragged, 60, 96)
        var moved = [names[0], names[2], names[4], names[1], names[3]]
        tryVerify(function() { return JSON.stringify(motionNames(roadAnimationId)) === JSON.stringify(moved) },
                  jobTimeout, "the drag gave " + JSON.stringify(motionNames(roadAnimationId)))
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
        tryVerify(function() { return JSON.stringify(motionNames(roadAnimationId)) === JSON.stringify(names) },
                  jobTimeout, "one Ctrl+Z did not restore the order")
        tryVerify(function() { return listRow(motions, 1).children[0].children[1].text === names[1] },
                  jobTimeout, "the rows did not follow the undo")
        UndoRedo.redo()
        tryVerify(function() { return JSON.stringify(motionNames(roadAnimationId)) === JSON.stringify(moved) })
    }

    // Frames added to a direction show their start times; a wall track gets a keyframe at cell
    // 4 from the timeline menu, which is dragged two cells right and comes back with Ctrl+Z.
    function test_2bb_animviews_framesShowTheirTimesAndAKeyframeIsDraggedOnTheTimeline() {
        var page = animationPage()
        var motions = testFiles.visibleObject(shell, "motionListView")
        waitForJobEnd()
        // The previous step's undo refreshes the page through a jump link that may come after
        // this click and clear the choice: choose again until the choice holds.
        tryVerify(function() {
            if (page.motionId < 0)
                mouseClick(listRow(motions, 0), 60, 16)
            return page.motionId >= 0 && page.directionId >= 0
        }, jobTimeout, "no direction chosen")
        waitForCapture(roadAnimationId, page.motionId)
        var frames = testFiles.visibleObject(shell, "frameListView")
        tryVerify(function() { return frames.count >= 1 }, jobTimeout, "the direction lists no frame")
        var firstFrame = page.frameModel.getIdByIndex(0)
        ProjectData.setAnimationFrameDataValue(roadAnimationId, page.motionId, page.directionId, firstFrame, "frameCount300", 40)
        page.reload()
        var before = frames.count
        for (var i = 0; i < 3; i++)
            mouseClick(listAddButton(frames))
        tryCompare(frames, "count", before + 3)
        // A shown direction has its first frame chosen: new frames follow it, each after the one before.
        var labels = []
        for (i = 0; i < frames.count; i++)
            labels.push(listRow(frames, i).children[0].children[1].text)
        compare(labels.slice(0, 4), ["0s 8f", "0.133333s 1f", "0.15s 1f", "0.166667s 1f"])

        var timeline = testFiles.visibleObject(shell, "timeline")
        verify(timeline !== null, "the direction shows no timeline")
        tryVerify(function() { return timeline.totalFrameCount >= 11 })
        var tracks = timeline.areaModel.trackCount
        timeline.contextMenu.addWallTrackMi.trigger()
        tryCompare(timeline.areaModel, "trackCount", tracks + 1)
        var trackId = timeline.areaModel.getTimelineIdByIndex(tracks)
        verify(ProjectData.getTimelineInfoValue(roadAnimationId, page.motionId, page.directionId, trackId, "name")
               .indexOf("Wall Detection") === 0)
        timeline.prepareMenu(trackId, 4)
        verify(timeline.contextMenu.addKeyframeMi.enabled)
        timeline.contextMenu.addKeyframeMi.trigger()
        compare(ProjectData.getTimelineKeyframeList(roadAnimationId, page.motionId, page.directionId, trackId), [4])

        var area = timeline.cellArea
        var w = timeline.cellWidth
        var y = timeline.rowsTop + timeline.rowHeight * tracks + 16
        var settings = testFiles.visibleObject(shell, "animationSettings")
        settings.contentY = Math.max(0, area.mapToItem(settings.contentItem, 0, y).y - settings.height / 2)
        mousePress(area, 4 * w + w / 2, y)
        for (var x = 1; x <= 2 * w; x += 2)
            mouseMove(area, 4 * w + w / 2 + x, y, 5, Qt.LeftButton)
        mouseRelease(area, 6 * w + w / 2, y)
        tryCompare(ProjectData, "modified", true)
        compare(ProjectData.getTimelineKeyframeList(roadAnimationId, page.motionId, page.directionId, trackId), [6],
                "the keyframe did not land two cells right")
        compare(timeline.selection.getSelection(trackId), [6], "the moved keyframe stays selected")
        // The timeline with the keyboard is what the Edit menu works on.
        tryCompare(shell.activeMenu, "objectName", "timelinePopup")
        verify(shell.activeMenuItemEnabled("copyMi"), "Copy is not offered for the selected keyframe")
        shell.triggerActiveMenuItem("copyMi")
        compare(ProjectData.mimeType, "Timeline/Wall/KeyframeList")
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
        tryVerify(function() {
            return JSON.stringify(ProjectData.getTimelineKeyframeList(roadAnimationId, page.motionId, page.directionId,
                                                                      trackId)) === "[4]"
        }, jobTimeout, "Ctrl+Z did not bring the keyframe back")
    }

    // The timeline's menu and keys keep to their limits: with the first frame's cell chosen Cut
    // and Delete are refused (and offered again on the next frame's cell), a locked track takes
    // no keyframe edits, Up on the first track goes to the frame row and Right stays at the end.
    function test_2bba_animviews5_theTimelineMenuAndKeysKeepTheirLimits() {
        var page = animationPage()
        var timeline = testFiles.visibleObject(shell, "timeline")
        tryVerify(function() { return timeline !== null && timeline.totalFrameCount >= 11 && timeline.areaModel.trackCount > 0 },
                  jobTimeout, "the direction shows no timeline with tracks")
        compare(timeline.frameRowId, 99999998)
        var area = timeline.cellArea
        var w = timeline.cellWidth
        timeline.cellView.contentX = 0
        timeline.cellView.contentY = 0
        var settings = testFiles.visibleObject(shell, "animationSettings")
        settings.contentY = Math.max(0, area.mapToItem(settings.contentItem, 0, 0).y - 40)
        var frameRowY = timeline.headerTop + 48
        var menu = timeline.contextMenu
        var frameRow = timeline.frameRowId
        var selectionIs = function(timelineId, cells) {
            return JSON.stringify(timeline.selection.getTimelineIdList()) === JSON.stringify([timelineId])
                && JSON.stringify(timeline.selection.getSelection(timelineId)) === JSON.stringify(cells)
        }

        mouseClick(area, w / 2, frameRowY)
        tryVerify(function() { return selectionIs(frameRow, [0]) }, jobTimeout, "the click did not choose the first frame's cell")
        timeline.prepareMenu(frameRow, 0)
        verify(menu.copyMi.enabled)
        verify(!menu.cutMi.enabled && !menu.deleteMi.enabled, "the first frame could be cut or deleted")
        var next = page.frameModel.data(page.frameModel.index(1, 0), page.frameModel.RoleCellIndex)
        mouseClick(area, next * w + w / 2, frameRowY)
        tryVerify(function() { return selectionIs(frameRow, [next]) }, jobTimeout, "the click did not choose the next frame's cell")
        timeline.prepareMenu(frameRow, next)
        verify(menu.cutMi.enabled && menu.deleteMi.enabled, "the menu kept the first frame's refusals")

        var track = timeline.areaModel.getTimelineIdByIndex(0)
        var lock = findChild(findChild(timeline, "trackHeaderView").itemAtIndex(0), "trackLock")
        mouseClick(lock, 8, lock.height / 2)
        tryVerify(function() { return ProjectData.getTimelineInfoValue(roadAnimationId, page.motionId, page.directionId, track, "locked") === true },
                  jobTimeout, "the click did not lock the track")
        timeline.prepareMenu(track, 2)
        verify(!menu.addKeyframeMi.enabled && !menu.addEmptyKeyframeMi.enabled && !menu.cutMi.enabled
               && !menu.pasteMi.enabled && !menu.deleteMi.enabled, "a locked track offers edits")
        UndoRedo.undo()
        compare(ProjectData.getTimelineInfoValue(roadAnimationId, page.motionId, page.directionId, track, "locked"), false)

        mouseClick(area, 2 * w + w / 2, timeline.rowsTop + timeline.rowHeight / 2)
        tryVerify(function() { return selectionIs(track, [2]) }, jobTimeout, "the click did not choose the track's cell")
        shell.requestActivate()
        tryVerify(function() { return shell.active && area.activeFocus })
        verify(testFiles.keyClick(shell, Qt.Key_Up, Qt.NoModifier))
        tryVerify(function() { return selectionIs(frameRow, [2]) }, jobTimeout, "Up on the first track did not go to the frame row")
        var last = timeline.totalFrameCount - 1
        mouseClick(area, last * w + w / 2, frameRowY)
        tryCompare(timeline, "cellIndex", last)
        verify(testFiles.keyClick(shell, Qt.Key_Right, Qt.NoModifier))
        compare(timeline.cellIndex, last, "Right went past the last cell")
        verify(selectionIs(frameRow, [last]))

        // One track's cells leave the selection and the frame row's stay.
        var both = {}
        both[frameRow] = [2]
        both[track] = [2]
        timeline.selection.setMultiSelection(JSON.stringify(both))
        timeline.unselectTimelineKeyframes(track)
        verify(selectionIs(frameRow, [2]), "the frame row's cells went with the track's")

        // A copied track is pasted from the track headers only.
        timeline.prepareMenu(frameRow, 2)
        verify(!menu.locked)
        timeline.selectedTimelineId = track
        menu.copy()
        compare(ProjectData.mimeType, "Timeline/TrackList")
        timeline.selectedTimelineId = -1
        area.forceActiveFocus()
        tryVerify(function() { return timeline.rightPaneFocused })
        verify(!menu.pasteMi.enabled, "a track could be pasted among the cells")
        findChild(timeline, "timelineLeftPane").forceActiveFocus()
        tryVerify(function() { return menu.pasteMi.enabled }, jobTimeout, "the track headers refuse a copied track")
        settings.contentY = 0
    }

    // In a particle animation an emitter is hidden, its duration typed in seconds, renamed
    // with F2 and dragged to the end of the strip.
    function test_2bc_animviews_aParticleEmitterIsEditedRenamedAndDragged() {
        var pane = testFiles.visibleObject(shell, "animationList")
        var id = pane.addItem()
        tryCompare(pane.treeListView, "focusId", id)
        waitForJobEnd()
        roadParticleId = id
        var page = animationPage()
        tryCompare(page, "animationId", id)
        findChild(page, "typeComboBox").activated(ProjectData.AnimationParticle)
        var strip = null
        tryVerify(function() { strip = testFiles.visibleObject(shell, "particleLayerListView"); return strip !== null },
                  jobTimeout, "a particle animation shows no emitters")
        waitForJobEnd()
        testFiles.visibleObject(shell, "animationSettings").contentY = 0
        var add = findChild(page, "addParticleLayerButton")
        var count = strip.count
        for (var i = 1; i <= 2; i++) {
            mouseClick(add)
            tryCompare(strip, "count", count + i)
        }
        var ids = ProjectData.getAnimParticleValue(id, "layerIdList")

        var eye = findChild(listRow(strip, 0), "Visible")
        mouseClick(eye)
        verify(strip.layerModel.getData(ids[0], "visible") === false, "the eye did not hide the emitter")

        mouseClick(listRow(strip, 1), 80, 20)
        tryCompare(strip, "layerId", ids[1])
        var duration = findChild(testFiles.visibleObject(shell, "animationParticleSetting"), "duration300")
        verify(duration !== null)
        var settings = testFiles.visibleObject(shell, "animationSettings")
        settings.contentY = duration.mapToItem(settings.contentItem, 0, 0).y - 40
        // The spin box as a finished entry leaves it.
        duration.value = 2.5
        duration.editingFinished()
        tryVerify(function() { return ProjectData.getAnimParticleLayerValue(id, ids[1], "duration300") === 750 },
                  jobTimeout, "Duration 2.5 stored " + ProjectData.getAnimParticleLayerValue(id, ids[1], "duration300"))

        shell.requestActivate()
        tryVerify(function() { return shell.active })
        strip.forceActiveFocus()
        verify(testFiles.keyClick(shell, Qt.Key_F2, Qt.NoModifier))
        var editor = findChild(strip, "particleLayerNameEditor")
        tryVerify(function() { return editor.visible }, jobTimeout, "F2 opened no name box")
        verify(testFiles.keyClick(shell, Qt.Key_S, Qt.NoModifier))
        verify(testFiles.keyClick(shell, Qt.Key_P, Qt.ShiftModifier))
        verify(testFiles.keyClick(shell, Qt.Key_Return, Qt.NoModifier))
        tryVerify(function() { return /^sp$/i.test(ProjectData.getAnimParticleLayerValue(id, ids[1], "name")) },
                  jobTimeout, "the emitter was named " + ProjectData.getAnimParticleLayerValue(id, ids[1], "name"))

        settings.contentY = 0
        var dragged = listRow(strip, 1)
        mousePress(dragged, 80, 20)
        for (var x = 84; x <= 200; x += 4)
            mouseMove(dragged, x, 20, 5, Qt.LeftButton)
        mouseRelease(dragged, 200, 20)
        tryVerify(function() {
            var order = ProjectData.getAnimParticleValue(id, "layerIdList")
            return order[order.length - 1] === ids[1]
        }, jobTimeout, "the drag gave " + JSON.stringify(ProjectData.getAnimParticleValue(id, "layerIdList")))

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionScene
    }

    // Two motions chosen together show where they differ and take one value in one undo step;
    // a direction chooses its material among the animation's sheets.
    function test_2bd_animviews_chosenMotionsAreEditedTogetherAndADirectionChoosesItsSheet() {
        shell.setRegion(Gui.RegionAnimation)
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "animationList"); return pane !== null })
        pane.setSelectedIdList([roadAnimationId])
        var page = animationPage()
        tryCompare(page, "animationId", roadAnimationId)
        waitForJobEnd()
        var ids = ProjectData.getAnimationMotionIdList(roadAnimationId)
        UndoRedo.beginSequence("setMotionValues")
        ProjectData.setAnimationMotionDataValue(roadAnimationId, ids[0], "loopCount", 2)
        ProjectData.setAnimationMotionDataValue(roadAnimationId, ids[1], "loopCount", 3)
        UndoRedo.endSequence()
        page.reload()
        var motions = testFiles.visibleObject(shell, "motionListView")
        testFiles.visibleObject(shell, "animationSettings").contentY = 0
        mouseClick(listRow(motions, 0), 60, 16)
        tryCompare(page, "motionId", ids[0])
        mouseClick(listRow(motions, 1), 60, 16, Qt.LeftButton, Qt.ControlModifier)
        tryVerify(function() { return page.motionIds.length === 2 }, jobTimeout, "Ctrl did not add the second motion")
        var loops = findChild(page, "motionField_loopCount")
        tryVerify(function() { return loops.visible && loops.mixed }, jobTimeout, "differing loop counts are not shown as such")
        verify(!findChild(page, "motionField_name").enabled, "several motions would be given one name")
        var look = findChild(loops, "mixedLook")
        verify(look.visible)
        var settings = testFiles.visibleObject(shell, "animationSettings")
        settings.contentY = Math.max(0, loops.mapToItem(settings.contentItem, 0, 0).y - 40)
        mouseClick(look)
        verify(!look.visible, "a click on the mixed field opens it")
        var spin = findChild(loops, "valueInput").item
        mouseClick(spin, spin.width / 3, spin.height / 2)
        tryVerify(function() { return spin.activeFocus }, jobTimeout, "the loop count took no focus")
        verify(testFiles.keyClick(shell, Qt.Key_A, Qt.ControlModifier))
        verify(testFiles.keyClick(shell, Qt.Key_5, Qt.NoModifier))
        verify(testFiles.keyClick(shell, Qt.Key_Return, Qt.NoModifier))
        tryVerify(function() { return ProjectData.getAnimationMotionDataValue(roadAnimationId, ids[0], "loopCount") === 5 },
                  jobTimeout, "typing 5 stored " + ProjectData.getAnimationMotionDataValue(roadAnimationId, ids[0], "loopCount"))
        compare(ProjectData.getAnimationMotionDataValue(roadAnimationId, ids[0], "loopCount"), 5)
        compare(ProjectData.getAnimationMotionDataValue(roadAnimationId, ids[1], "loopCount"), 5)
        tryVerify(function() { return !loops.mixed && loops.value === 5 })
        // Ctrl+Z in the spin box would undo its typing: the list takes the keys again.
        motions.forceActiveFocus()
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
        tryVerify(function() {
            return ProjectData.getAnimationMotionDataValue(roadAnimationId, ids[0], "loopCount") === 2
                && ProjectData.getAnimationMotionDataValue(roadAnimationId, ids[1], "loopCount") === 3
        }, jobTimeout, "one Ctrl+Z did not restore both motions")
        UndoRedo.redo()
        compare(ProjectData.getAnimationMotionDataValue(roadAnimationId, ids[1], "loopCount"), 5)

        // A second sheet of the same image, cut in two: the direction draws from it after a click.
        var sheets = Qt.createQmlObject("import Brask.qel 1.0; AnimationEditor {}", testCase)
        sheets.animationId = roadAnimationId
        var image = ProjectData.getImageIdList()[0]
        UndoRedo.beginSequence("setAnimationResource")
        sheets.setResourceInfoList([[1, true, image, 1, 1], [2, true, image, 2, 1]])
        UndoRedo.endSequence()
        sheets.destroy()
        page.reload()
        settings.contentY = 0
        mouseClick(listRow(motions, 0), 60, 16)
        tryVerify(function() { return page.motionId === ids[0] && page.directionId >= 0 }, jobTimeout, "no direction chosen")
        var first = null, second = null
        tryVerify(function() {
            first = findChild(page, "directionMaterial_0")
            second = findChild(page, "directionMaterial_1")
            return first !== null && second !== null && first.visible
        }, jobTimeout, "the direction offers no materials")
        verify(first.checked, "the direction's own sheet is chosen")
        settings.contentY = Math.max(0, second.mapToItem(settings.contentItem, 0, 0).y - 40)
        waitForCapture(roadAnimationId, page.motionId)
        mouseClick(second, 8, second.height / 2)
        tryCompare(ProjectData, "modified", true)
        compare(ProjectData.getAnimationDirectionDataValue(roadAnimationId, page.motionId, page.directionId, "resourceInfoId"), 2)
        // The page reads the materials again after an edit: its buttons are made anew.
        var chosen = function(index) {
            var button = findChild(page, "directionMaterial_" + index)
            return button !== null && button.checked
        }
        tryVerify(function() { return chosen(1) && !chosen(0) }, jobTimeout, "the click did not choose the second sheet")
        UndoRedo.undo()
        page.reload()
        compare(ProjectData.getAnimationDirectionDataValue(roadAnimationId, page.motionId, page.directionId, "resourceInfoId"), 1)
        tryVerify(function() { return chosen(0) && !chosen(1) }, jobTimeout, "the choice did not follow the undo")
        UndoRedo.redo()
        page.reload()
    }

    // The chosen frame's sheet shows its division grid with the frame's cell framed; a click on
    // the other cell makes it the frame's cell, one Ctrl+Z takes it back, and Alt with a click
    // adds a copy of the frame showing the clicked cell, again one undo step.
    function test_2bda_animviews4_aClickOnTheSheetPicksTheFramesCell() {
        var page = animationPage()
        tryVerify(function() { return page.motionId >= 0 && page.directionId >= 0 }, jobTimeout, "no direction chosen")
        var settings = testFiles.visibleObject(shell, "animationSettings")
        settings.contentY = 0
        var frames = testFiles.visibleObject(shell, "frameListView")
        tryVerify(function() { return frames.count >= 1 }, jobTimeout, "the direction lists no frame")
        mouseClick(listRow(frames, 0), 30, 16)
        tryVerify(function() { return page.frameId >= 0 }, jobTimeout, "the click chose no frame")
        var frame = page.frameId
        var tileX = function(id) {
            return ProjectData.getAnimationFrameDataValue(roadAnimationId, page.motionId, page.directionId, id, "imageTileX")
        }
        var before = tileX(frame)
        var sheet = findChild(page, "frameSheet")
        // The direction draws from the sheet cut in two by the test before.
        tryVerify(function() { return sheet.visible && sheet.horzDivCount === 2 && sheet.vertDivCount === 1 },
                  jobTimeout, "the frame settings show no sheet")
        compare(sheet.filename, String(ProjectData.getImageDataValue(ProjectData.getImageIdList()[0], "filename")))
        compare(sheet.focusIndex, before)
        var area = findChild(page, "frameSheetArea")
        settings.contentY = Math.max(0, area.mapToItem(settings.contentItem, 0, 0).y - 40)
        var cellX = function(cell) { return (cell + 0.5) * area.width / 2 }
        var other = 1 - before
        mouseClick(area, cellX(other), area.height / 2)
        tryVerify(function() { return tileX(frame) === other }, jobTimeout, "the click did not pick the cell")
        tryCompare(sheet, "focusIndex", other)
        compare(page.frameId, frame)
        frames.forceActiveFocus()
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_Z, Qt.ControlModifier))
        tryVerify(function() { return tileX(frame) === before }, jobTimeout, "one Ctrl+Z did not restore the cell")
        page.reload()
        tryCompare(sheet, "focusIndex", before)

        var count = frames.count
        settings.contentY = Math.max(0, area.mapToItem(settings.contentItem, 0, 0).y - 40)
        var place = area.mapToItem(null, cellX(other), area.height / 2)
        verify(place.y > 0 && place.y < shell.height, "the sheet lies outside the window: " + place)
        mouseClick(area, cellX(other), area.height / 2, Qt.LeftButton, Qt.AltModifier)
        tryCompare(frames, "count", count + 1)
        verify(page.frameId >= 0 && page.frameId !== frame, "the new frame is not the chosen one")
        compare(tileX(page.frameId), other)
        compare(tileX(frame), before, "Alt with a click changed the frame it copied")
        tryCompare(sheet, "focusIndex", other)
        UndoRedo.undo()
        page.reload()
        tryCompare(frames, "count", count)
        compare(tileX(frame), before)
    }

    // The preview shows the frame at the timeline's current cell: its cell of the sheet, in the
    // frame's opacity; a click on another frame row shows that frame, the frame row's toggle
    // hides the picture, and after an undo the direction's first frame is chosen again.
    function test_2bdb_animviews5_thePreviewShowsTheFrameAtTheCurrentCell() {
        var page = animationPage()
        tryVerify(function() { return page.motionId >= 0 && page.directionId >= 0 }, jobTimeout, "no direction chosen")
        var frames = testFiles.visibleObject(shell, "frameListView")
        tryVerify(function() { return frames.count >= 2 }, jobTimeout, "the direction lists fewer than two frames")
        var ids = [page.frameModel.getIdByIndex(0), page.frameModel.getIdByIndex(1)]
        var setFrame = function(id, key, value) {
            ProjectData.setAnimationFrameDataValue(roadAnimationId, page.motionId, page.directionId, id, key, value)
        }
        UndoRedo.beginSequence("setAnimationFrameValues")
        setFrame(ids[0], "imageTileX", 0)
        setFrame(ids[1], "imageTileX", 1)
        setFrame(ids[1], "alpha", 128)
        UndoRedo.endSequence()
        page.reload()
        var settings = testFiles.visibleObject(shell, "animationSettings")
        settings.contentY = 0
        var preview = findChild(page, "framePreview")
        var picture = preview.frameImage
        var image = ProjectData.getImageIdList()[0]
        mouseClick(listRow(frames, 0), 30, 16)
        tryCompare(page, "frameId", ids[0])
        tryVerify(function() { return preview.visible && picture.visible && picture.imageId === image },
                  jobTimeout, "the preview shows no sheet")
        compare([picture.trimX0, picture.trimY0, picture.tileWidth],
                [0, 0, Math.floor(ProjectData.getImageDataValue(image, "width") / 2)])
        tryCompare(picture, "imageWidth", ProjectData.getImageDataValue(image, "width"), jobTimeout, "the sheet was not drawn")
        compare(preview.rgba[3], 255)
        // The frame's areas lie over the picture, at its zoom and frame.
        var areas = findChild(preview, "framePreviewAreas")
        compare([areas.animationId, areas.motionId, areas.directionId, areas.frame],
                [roadAnimationId, page.motionId, page.directionId, preview.cellIndex], "the areas show another frame")
        compare(areas.scaling, picture.fit)

        mouseClick(listRow(frames, 1), 30, 16)
        tryCompare(page, "frameId", ids[1])
        tryCompare(page.timeline, "cellIndex", page.frameModel.data(page.frameModel.index(1, 0), page.frameModel.RoleCellIndex))
        tryCompare(picture, "trimX0", 1, jobTimeout, "the preview did not follow the chosen frame")
        compare(preview.rgba[3], 128, "the frame's opacity")

        var toggle = findChild(page.timeline, "frameVisible")
        settings.contentY = Math.max(0, toggle.mapToItem(settings.contentItem, 0, 0).y - 40)
        mouseClick(toggle, 8, toggle.height / 2)
        tryCompare(picture, "visible", false, jobTimeout, "the frame row's toggle did not hide the picture")
        UndoRedo.undo()
        tryCompare(picture, "visible", true, jobTimeout, "the picture did not come back with the undo")
        verify(toggle.checked, "the toggle follows the undo")

        UndoRedo.undo()
        tryVerify(function() { return JSON.stringify(page.frameModel.getSelectedIdList()) === JSON.stringify([ids[0]]) },
                  jobTimeout, "after the undo's refresh the first frame is not chosen: " + page.frameModel.getSelectedIdList())
        compare(page.frameId, ids[0])
        settings.contentY = 0
    }

    // A rubber band dragged past the timeline's right edge scrolls the cells; the middle
    // button drags them back.
    function test_2be_animviews_theTimelineScrollsUnderABandAndTheMiddleButton() {
        var page = animationPage()
        tryVerify(function() { return page.motionId >= 0 && page.directionId >= 0 }, jobTimeout, "no direction chosen")
        var frames = testFiles.visibleObject(shell, "frameListView")
        tryVerify(function() { return frames.count >= 1 }, jobTimeout, "the direction lists no frame")
        UndoRedo.beginSequence("setAnimationFrameLength")
        ProjectData.setAnimationFrameDataValue(roadAnimationId, page.motionId, page.directionId,
                                               page.frameModel.getIdByIndex(frames.count - 1), "frameCount300", 3000)
        UndoRedo.endSequence()
        page.reload()
        var timeline = testFiles.visibleObject(shell, "timeline")
        tryVerify(function() { return timeline.totalFrameCount > 600 })
        var view = timeline.cellView
        tryVerify(function() { return view.contentWidth > view.width * 2 })
        view.contentX = 0
        var settings = testFiles.visibleObject(shell, "animationSettings")
        var area = timeline.cellArea
        var y = timeline.rowHeight + 16
        settings.contentY = Math.max(0, area.mapToItem(settings.contentItem, 0, y).y - settings.height / 2)
        var w = timeline.cellWidth
        mousePress(area, 10 * w + 2, y)
        var outside = view.width + 6
        mouseMove(area, outside, y, 5, Qt.LeftButton)
        tryVerify(function() { return view.contentX >= 12 }, jobTimeout, "the cells did not scroll under the band")
        mouseRelease(area, view.contentX + view.width - 4, y)
        var scrollTimer = findChild(timeline, "timelineScrollTimer")
        tryVerify(function() { return !scrollTimer.running }, jobTimeout, "the scrolling went on after the release")
        var scrolled = view.contentX

        var drag = findChild(timeline, "timelineMiddleDrag")
        verify(drag !== null)
        mousePress(drag, 200, 10, Qt.MiddleButton)
        for (var x = 204; x <= 260; x += 4)
            mouseMove(drag, x, 10, 5, Qt.MiddleButton)
        mouseRelease(drag, 260, 10, Qt.MiddleButton)
        tryVerify(function() { return view.contentX < scrolled }, jobTimeout, "the middle button did not drag the cells")
        UndoRedo.undo()
        page.reload()
        tryVerify(function() { return timeline.totalFrameCount < 600 })
    }

    // With more tracks than the timeline shows, the tracks scroll under the scale and the frame
    // row, which stay put: a band dragged below the view scrolls down, one dragged above the
    // tracks scrolls up, and the middle button on the track headers drags the tracks.
    function test_2bea_animviews3_theTracksScrollUnderAHeaderThatStaysPut() {
        var page = animationPage()
        tryVerify(function() { return page.motionId >= 0 && page.directionId >= 0 }, jobTimeout, "no direction chosen")
        var timeline = testFiles.visibleObject(shell, "timeline")
        var added = 0
        try {
            walkTheTrackScrolling(page, timeline, function() { added++ })
        } finally {
            timeline.selection.clear()
            timeline.updateSelection()
            var before = timeline.areaModel.trackCount - added
            for (var i = 0; i < added; i++)
                UndoRedo.undo()
            page.reload()
            tryCompare(timeline.areaModel, "trackCount", before)
        }
    }

    function walkTheTrackScrolling(page, timeline, counted) {
        while (timeline.areaModel.trackCount < timeline.visibleTrackCount + 3) {
            timeline.addTrack("addAnimationTimelineWall", "AddWallTrack", qsTr("Wall Detection"), 0)
            counted()
        }
        var view = timeline.cellView
        var headers = findChild(timeline, "trackHeaderView")
        tryVerify(function() { return view.contentHeight > view.height + 2 * timeline.rowHeight })
        view.contentX = 0
        view.contentY = 0
        var settings = testFiles.visibleObject(shell, "animationSettings")
        var area = timeline.cellArea
        settings.contentY = Math.max(0, area.mapToItem(settings.contentItem, 0, 0).y - 40)
        var frameTop = timeline.frameStrip.mapToItem(timeline, 0, 0).y
        var x = 2 * timeline.cellWidth + 2

        mousePress(area, x, timeline.rowsTop + 16)
        mouseMove(area, x, view.height + 6, 5, Qt.LeftButton)
        tryVerify(function() { return view.contentY >= 12 }, jobTimeout, "the tracks did not scroll down under the band")
        mouseRelease(area, x, view.contentY + view.height - 4)
        var scrolled = view.contentY
        compare(timeline.frameStrip.mapToItem(timeline, 0, 0).y, frameTop, "the frame row moved with the tracks")
        compare(headers.contentY, view.contentY, "the track headers did not follow the tracks")
        compare(timeline.rowAt(view.contentY + timeline.rowHeight + 4), -1, "the frame row is not where it shows")
        timeline.selection.clear()
        timeline.updateSelection()

        mousePress(area, x, view.contentY + timeline.rowsTop + 40)
        verify(timeline.bounding, "the press on a track started no band")
        mouseMove(area, x, view.contentY + timeline.rowsTop - 10, 5, Qt.LeftButton)
        tryVerify(function() { return view.contentY < scrolled }, jobTimeout, "the tracks did not scroll up under the band")
        mouseRelease(area, x, view.contentY + timeline.rowsTop - 10)
        compare(headers.contentY, view.contentY)

        view.contentY = 0
        var drag = findChild(timeline, "trackHeaderMiddleDrag")
        verify(drag !== null)
        mousePress(drag, 60, 60, Qt.MiddleButton)
        for (var y = 56; y >= 20; y -= 4)
            mouseMove(drag, 60, y, 5, Qt.MiddleButton)
        mouseRelease(drag, 60, 20, Qt.MiddleButton)
        tryVerify(function() { return view.contentY > 0 }, jobTimeout, "the middle button on the headers did not drag the tracks")
        tryVerify(function() { return headers.contentY === view.contentY })
    }

    // The particle pane in sections: a click on the direction dial points the emitter right,
    // the colour bar runs from the start to the end colour, the sound pickers start with "None".
    function test_2bf_animviews_theParticlePaneDialColourBarAndSoundPickers() {
        var pane = testFiles.visibleObject(shell, "animationList")
        pane.setSelectedIdList([roadParticleId])
        var page = animationPage()
        tryCompare(page, "animationId", roadParticleId)
        waitForJobEnd()
        var strip = null
        tryVerify(function() { strip = testFiles.visibleObject(shell, "particleLayerListView"); return strip !== null })
        var settings = testFiles.visibleObject(shell, "animationSettings")
        settings.contentY = 0
        mouseClick(listRow(strip, 0), 80, 20)
        var layerId = ProjectData.getAnimParticleValue(roadParticleId, "layerIdList")[0]
        tryCompare(strip, "layerId", layerId)
        var particle = testFiles.visibleObject(shell, "animationParticleSetting")
        var soundTree = JSON.parse(findChild(particle, "playSeId").itemTreeJson)
        compare(soundTree.children[0].id, -1)
        compare(soundTree.children[0].name, qsTranslate("Sound", "None"))
        verify(soundTree.children[1].separator, "no separator after \"None\"")
        verify(findChild(particle, "New") !== null)

        var dial = findChild(particle, "directionDial")
        verify(dial !== null && dial.visible, "the direction has no dial")
        settings.contentY = Math.max(0, dial.mapToItem(settings.contentItem, 0, 0).y - 40)
        mouseClick(dial, dial.width - 1, dial.height / 2)
        tryVerify(function() { return ProjectData.getAnimParticleLayerValue(roadParticleId, layerId, "direction") === 90 },
                  jobTimeout, "the dial stored " + ProjectData.getAnimParticleLayerValue(roadParticleId, layerId, "direction"))
        compare(findChild(particle, "direction").value, 90)
        mouseDoubleClickSequence(dial, dial.width - 1, dial.height / 2)
        tryVerify(function() { return ProjectData.getAnimParticleLayerValue(roadParticleId, layerId, "direction") === 0 },
                  jobTimeout, "a double click did not point the dial up")
        mouseClick(dial, dial.width - 1, dial.height / 2)
        tryVerify(function() { return ProjectData.getAnimParticleLayerValue(roadParticleId, layerId, "direction") === 90 })

        var bar = findChild(particle, "colourBar")
        verify(bar !== null && bar.visible)
        var end = findChild(particle, "endAlpha")
        settings.contentY = Math.max(0, end.mapToItem(settings.contentItem, 0, 0).y - 40)
        end.value = 0
        end.editingFinished()
        compare(ProjectData.getAnimParticleLayerValue(roadParticleId, layerId, "endAlpha"), 0)
        tryVerify(function() { return bar.endColour.a === 0 }, jobTimeout, "the bar does not end transparent")
        var stops = bar.children[1].gradient.stops
        compare(stops[1].color.a, 0, "the bar's gradient does not end in the end colour")
        compare(stops[0].color, bar.startColour)
        compare(findChild(particle, "endAlphaSlider").value, 0)
        var header = findChild(particle, "colourHeader")
        settings.contentY = Math.max(0, header.mapToItem(settings.contentItem, 0, 0).y - 40)
        mouseClick(header)
        verify(!bar.visible, "the colour section did not close")
        mouseClick(header)
        verify(bar.visible)
        settings.contentY = 0
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionScene
    }

    // An effect animation's own frames, added from its frame list, show in the preview: a click
    // on the second frame shows its cell of the sheet.
    function test_2bg_animviews5_anEffectAnimationShowsItsFramesInThePreview() {
        shell.setRegion(Gui.RegionAnimation)
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "animationList"); return pane !== null })
        var id = pane.addItem()
        tryCompare(pane.treeListView, "focusId", id)
        waitForJobEnd()
        var page = animationPage()
        tryCompare(page, "animationId", id)
        findChild(page, "typeComboBox").activated(ProjectData.AnimationEffect)
        tryCompare(page, "animationType", ProjectData.AnimationEffect)
        var image = ProjectData.getImageIdList()[0]
        var sheets = Qt.createQmlObject("import Brask.qel 1.0; AnimationEditor {}", testCase)
        sheets.animationId = id
        UndoRedo.beginSequence("setAnimationResource")
        sheets.setResourceInfoList([[1, true, image, 2, 1]])
        UndoRedo.endSequence()
        sheets.destroy()
        page.reload()
        testFiles.visibleObject(shell, "animationSettings").contentY = 0
        var frames = null
        tryVerify(function() { frames = testFiles.visibleObject(shell, "effectFrameListView"); return frames !== null },
                  jobTimeout, "an effect animation shows no frame list")
        mouseClick(listAddButton(frames))
        mouseClick(listAddButton(frames))
        tryCompare(frames, "count", 2)
        var second = page.frameModel.getIdByIndex(1)
        UndoRedo.beginSequence("setEffectFrameCell")
        ProjectData.setAnimationFrameDataValue(id, -1, -1, second, "imageTileX", 1)
        UndoRedo.endSequence()
        page.reload()
        var preview = findChild(page, "framePreview")
        var timeline = testFiles.visibleObject(shell, "timeline")
        tryVerify(function() { return timeline !== null && timeline.totalFrameCount > 0 }, jobTimeout, "the effect shows no timeline")
        mouseClick(listRow(frames, 1), 30, 16)
        tryCompare(page, "frameId", second)
        tryVerify(function() { return preview.visible && preview.frameImage.visible && preview.frameImage.imageId === image },
                  jobTimeout, "the effect's preview shows no sheet")
        tryCompare(preview.frameImage, "trimX0", 1, jobTimeout, "the preview does not show the second frame's cell")
        mouseClick(listRow(frames, 0), 30, 16)
        tryCompare(preview.frameImage, "trimX0", 0, jobTimeout, "the preview does not follow the first frame")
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

    // The transition page with its flow tab in front: an earlier undo of a portal edit leaves
    // the page on its portal tab.
    function showFlowTab() {
        shell.setRegion(Gui.RegionTransition)
        var tabs = null
        tryVerify(function() { tabs = testFiles.visibleObject(shell, "TransitionFlowPortal"); return tabs !== null },
                  jobTimeout, "the transition page shows no tabs")
        for (var i = 0; i < tabs.count; i++) {
            if (tabs.getTab(i).objectName === "Flow")
                tabs.currentIndex = i
        }
    }

    // The flow page lists the project's scenes beside the flow, ready to be dragged onto it.
    function test_2d_theFlowPageListsTheScenes() {
        showFlowTab()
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

    // A scene dragged from the flow page's list shows under the pointer on the flow and is
    // placed where it is dropped; its screen is then dragged with the mouse on the real canvas.
    // The drop and the drag are one undo step each.
    function test_2da_objflow_aSceneIsDraggedOntoTheFlowAndItsScreenMoved() {
        showFlowTab()
        var list = null
        tryVerify(function() { list = testFiles.visibleObject(shell, "transitionSceneList"); return list !== null },
                  jobTimeout, "the flow page shows no scene list")
        var canvas = testFiles.visibleObject(shell, "transitionFlowCanvas")
        verify(canvas !== null, "the flow page shows no canvas")
        var area = findChild(canvas, "transitionFlowMouseArea")
        var dropArea = findChild(canvas, "sceneDropArea")
        var model = list.treeListModel
        UndoRedo.beginSequence("objflow.addScene")
        var sceneId = model.addItem(model.getRootIndex(), "Flow stop")
        UndoRedo.endSequence()
        list.refreshPartial()
        waitForRendering(canvas)
        // An empty spot of the canvas for the preview: nothing there, and the background shows.
        var flick = canvas.flickableItem, spots = []
        ;[0.5, 0.3, 0.7].forEach(function(fy) {
            ;[0.5, 0.3, 0.7].forEach(function(fx) {
                spots.push(Qt.point(Math.round(flick.contentX + fx * canvas.viewport.width),
                                    Math.round(flick.contentY + fy * canvas.viewport.height)))
            })
        })
        var spot = spots.filter(function(p) {
            var color = testFiles.shownColor(area, p.x - 60, p.y)
            return canvas.graph.getGraphItemAt(canvas.graphX(p.x), canvas.graphY(p.y))[0] < 0
                    && canvas.graph.getGraphItemAt(canvas.graphX(p.x - 60), canvas.graphY(p.y))[0] < 0
                    && color.valid && objcanvasIsBackground(color)
        })[0]
        verify(spot !== undefined, "the flow has no empty spot")
        var view = list.treeListView
        var drag = findChild(view, "outsideDrag")
        verify(view.beginOutsideDrag(sceneId), "the new scene is not handed out")
        var at = dropArea.mapToItem(drag.parent, spot.x, spot.y)
        view.moveOutsideDrag(at.x, at.y)
        tryVerify(function() { return canvas.graph.dragging() }, jobTimeout, "the drag did not reach the flow")
        tryVerify(function() { return !objcanvasIsBackground(objcanvasPixel(canvas, area, spot.x - 60, spot.y)) },
                  jobTimeout, "the dragged scene is not shown under the pointer")
        view.endOutsideDrag()
        var screenId = ProjectData.getTransitionScreenIdByScreenMenuId(true, sceneId)
        verify(screenId >= 0, "the dropped scene is not on the flow")
        verify(!canvas.graph.dragging(), "the preview outlives the drop")
        compare(UndoRedo.lastTransactionName(), "ProjectData.appendNewTransitionFlowScreen")
        compare(canvas.graph.focusGraphItem()[1], screenId, "the new screen is not focused")

        var screen = function() { return canvas.screens.filter(function(s) { return s.id === screenId })[0] }
        tryVerify(function() { return screen() !== undefined }, jobTimeout, "the canvas does not list the screen")
        // Choosing the scene in the list focuses its screen on the flow.
        canvas.graph.setFocusGraphItem(-1, -1, -1)
        view.setSelectedIdList([sceneId])
        tryVerify(function() { var f = canvas.graph.focusGraphItem(); return f[0] === Gui.TypeAction && f[1] === screenId },
                  jobTimeout, "choosing the scene in the list does not focus its screen")
        waitForJobEnd()
        waitForRendering(canvas)
        var before = screen()
        var left = before.x - canvas.originX, top = before.y - canvas.originY
        mousePress(area, left + 10, top + 10)
        mouseMove(area, left + 34, top + 10)
        mouseMove(area, left + 58, top + 34)
        mouseRelease(area, left + 58, top + 34)
        tryVerify(function() { return screen().x > before.x && screen().y > before.y }, jobTimeout,
                  "the dragged screen did not move")
        compare(UndoRedo.lastTransactionName(), "transitionFlowGraphItem.onPressed(2)")
        verify(!UndoRedo.inTransaction(), "the drag left its step open")
        UndoRedo.undo()
        tryVerify(function() { return screen().x === before.x && screen().y === before.y }, jobTimeout,
                  "undo did not bring the screen back")
        UndoRedo.undo()
        tryVerify(function() { return screen() === undefined }, jobTimeout, "undo did not take the drop back")
        UndoRedo.undo()
        verify(!model.exists(sceneId), "the scene made for the road stays")
        shell.setRegion(Gui.RegionScene)
    }

    // The flow canvas zooms with its slider. A scene chosen in the list while it has no screen is
    // kept for the canvas's menu, which places it.
    function test_2db_flowrest_theFlowZoomsAndPlacesTheChosenScene() {
        showFlowTab()
        var list = null
        tryVerify(function() { list = testFiles.visibleObject(shell, "transitionSceneList"); return list !== null },
                  jobTimeout, "the flow page shows no scene list")
        var canvas = testFiles.visibleObject(shell, "transitionFlowCanvas")
        var slider = testFiles.visibleObject(shell, "flowZoomSlider")
        verify(canvas !== null && slider !== null, "the flow page shows no canvas or zoom")
        waitForRendering(canvas)
        slider.value = 1.5
        tryCompare(canvas, "scaling", 1.5)
        compare(findChild(canvas, "transitionFlowGraphItem").scaling, 1.5, "the flow is not drawn at the zoom")
        slider.value = 1
        tryCompare(canvas, "scaling", 1)

        var model = list.treeListModel
        UndoRedo.beginSequence("flowrest.addScene")
        var sceneId = model.addItem(model.getRootIndex(), "Flow chosen")
        UndoRedo.endSequence()
        list.refreshPartial()
        list.treeListView.setSelectedIdList([sceneId])
        tryCompare(canvas, "chosenSceneId", sceneId)
        canvas.placeChosenScene(48, 480)
        var screenId = ProjectData.getTransitionScreenIdByScreenMenuId(true, sceneId)
        verify(screenId >= 0, "the chosen scene is not on the flow")
        compare(canvas.chosenSceneId, -1)
        compare(canvas.graph.focusGraphItem()[1], screenId, "the placed screen is not focused")
        compare(UndoRedo.lastTransactionName(), "ProjectData.appendNewTransitionFlowScreen")
        UndoRedo.undo()
        UndoRedo.undo()
        verify(!model.exists(sceneId), "the scene made for the test stays")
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
        closeMessage("Build finished.", "the end of the build was not told")
        // The window test's desktop opens no folders: the game folder is named instead.
        tryVerify(function() { return shownAlert() !== null }, jobTimeout, "nothing told that the game folder was not shown")
        verify(shownAlert().text.indexOf(game) >= 0, "the game folder's place is not named: " + shownAlert().text)
        dismissAlert()
        verify(SystemService.fileExists(game + "/player"), "the runtime is missing from the game folder")
        verify(SystemService.loadFile(game + "/data/project.json").indexOf("enc") === 0, "the project data are plain")
        var info = readJson(game + "/data/info.json")
        compare(info.title, "Road title")
        verify(info.key !== "")
    }

    // An item of the visual tree under item by its object name (delegates included), or null.
    function visualChild(item, name) {
        for (var i = 0; i < item.children.length; i++) {
            var child = item.children[i]
            if (child.objectName === name && child.visible)
                return child
            var found = visualChild(child, name)
            if (found)
                return found
        }
        return null
    }

    function objectPage() {
        shell.setRegion(Gui.RegionObject)
        var graph = null
        tryVerify(function() { graph = testFiles.visibleObject(shell, "objectActionGraph"); return graph !== null },
                  jobTimeout, "the object tab shows no action program")
        var list = testFiles.visibleObject(shell, "objectList")
        var operable = ProjectData.getObjectIdList().filter(function(id) {
            return ProjectData.getObjectDataValue(id, "operatable") === true })
        verify(operable.length > 0, "the template has no operable object")
        list.setSelectedIdList([operable[0]])
        tryCompare(graph, "objectId", operable[0], jobTimeout)
        tryVerify(function() { return graph.actions.length >= 2 }, jobTimeout, "the operable object shows no actions")
        // The list's focus masks the input until its next tick.
        waitForJobEnd()
        return graph
    }

    // The object tab: a box dragged with the mouse moves on the grid and comes back with one
    // undo; the menu's "Add link" and a click link two actions; a "Wait" command comes from the
    // picker and is saved.
    function test_2f_objedit_editTheActionProgram() {
        var graph = objectPage()
        var area = findChild(graph, "objectActionGraphMouseArea")
        verify(area !== null)
        var box = graph.actions[0]
        objcanvasShow(graph, [box])
        var startX = box.x
        var x = box.x - graph.originX + 10, y = box.y - graph.originY + 10
        mousePress(area, x, y)
        mouseMove(area, x + 30, y)
        mouseMove(area, x + 60, y)
        mouseRelease(area, x + 60, y)
        tryVerify(function() { return graph.actions[0].x !== startX }, jobTimeout, "the dragged box did not move")
        UndoRedo.undo()
        tryVerify(function() { return graph.actions[0].x === startX }, jobTimeout, "undo did not bring the box back")

        var from = graph.actions[0], to = graph.actions[graph.actions.length - 1]
        var links = graph.links.length
        objcanvasShow(graph, [from, to])
        objcanvasLinkFromMenu(graph, area, from, to)
        tryVerify(function() { return graph.links.length > links }, jobTimeout, "the menu's \"Add link\" made no link")
        // The new link is the chosen one; its page makes it change the action always.
        tryVerify(function() { return graph.linkId >= 0 }, jobTimeout, "the new link is not chosen")
        var linkId = graph.linkId
        var linkPage = null
        tryVerify(function() { linkPage = testFiles.visibleObject(shell, "objectActionLinkSetting"); return linkPage !== null },
                  jobTimeout, "no link settings are shown")
        var always = null
        tryVerify(function() { always = visualChild(linkPage, "changeConditionType3"); return always !== null })
        mouseClick(always)
        tryCompare(linkPage.values, "changeConditionType", 3, jobTimeout, "\"Always\" was not taken")
        compare(ProjectData.getObjectActionLinkValue(graph.objectId, linkId, "changeConditionType"), 3)

        // The first action's commands: "+" opens the picker, "Wait" is checked and OK adds it.
        graph.actionId = from.id
        var lists = commandsInSight(from.id)
        var rows = lists.model.rowCount()
        var plus = findChild(lists, "appendCommandButton")
        mouseClick(plus)
        var picker = commandsOpenPicker(lists, "\"+\"")
        // The picker opens small: the list is scrolled to the kind.
        commandsCheckKind(picker, ProjectData.ActionCommandWait)
        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        tryVerify(function() { return !picker.visible }, jobTimeout, "the picker stayed open")
        tryVerify(function() { return lists.model.rowCount() === rows + 1 }, jobTimeout, "no row for the new command")
        compare(lists.model.data(lists.model.index(rows, 0), ObjectActionCommandListModel.RoleType),
                ProjectData.ActionCommandWait)

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var data = readJson(projectFolder + "/data/project.json")
        var saved = JSON.stringify(data.objectList)
        verify(saved.indexOf("\"wait\"") >= 0, "the Wait command is not on disk")
        shell.setRegion(Gui.RegionScene)
    }

    // The action canvas spans far more than its view: the boxes or points come into sight
    // before the mouse goes to them at their canvas positions, their middle across the view and
    // the topmost near its top, since the canvas toolbar's rows lie over the lower part of a
    // narrow view.
    function objcanvasShow(graph, points) {
        var x = 0, top = points[0].y
        points.forEach(function(point) { x += point.x; top = Math.min(top, point.y) })
        graph.showInMiddle(Qt.point(x / points.length, top))
        var flick = graph.flickableItem
        flick.contentY = Math.max(0, Math.round((top - graph.originY) * graph.scaling - 40))
    }

    // A right click on the action box from opens the canvas menu, its "Add link" starts a link
    // there and a click on the box to ends it.
    function objcanvasLinkFromMenu(graph, area, from, to) {
        var menu = findChild(graph, "objectActionGraphMenu")
        verify(menu !== null)
        var fromX = from.x - graph.originX + 5, fromY = from.y - graph.originY + 5
        mousePress(area, fromX, fromY, Qt.RightButton)
        mouseRelease(area, fromX, fromY, Qt.RightButton)
        tryVerify(function() { return menu.__popupVisible }, jobTimeout, "a right press on an action opens no menu")
        var addLink = null
        for (var i = 0; i < menu.items.length; i++) {
            if (menu.items[i].text === qsTr("Add link"))
                addLink = menu.items[i]
        }
        verify(addLink !== null && addLink.visible && addLink.enabled, "the action's menu offers no \"Add link\"")
        addLink.trigger()
        menu.__dismissMenu()
        tryVerify(function() { return !menu.__popupVisible }, jobTimeout)
        mouseClick(area, to.x - graph.originX + 5, to.y - graph.originY + 5)
    }

    // The colour the action program canvas shows at a point of its mouse area.
    function objcanvasPixel(graph, area, x, y) {
        var color = testFiles.shownColor(area, x, y)
        verify(color.valid, "the window shows nothing at " + x + ", " + y)
        return color
    }

    function objcanvasIsBackground(color) {
        return Math.abs(color.r - 0x40 / 255) < 0.02 && Math.abs(color.g - 0x40 / 255) < 0.02
                && Math.abs(color.b - 0x40 / 255) < 0.02
    }

    // The toolbar's emphasis fades the boxes the chosen action does not touch, and brings them
    // back when it is switched off.
    function test_2fa_objflow_emphasisFadesWhatTheFocusDoesNotTouch() {
        var graph = objectPage()
        var area = findChild(graph, "objectActionGraphMouseArea")
        var button = testFiles.visibleObject(shell, "emphasisButton")
        verify(button !== null, "the toolbar offers no emphasis")
        var other = graph.actions[1]
        graph.actionId = other.id
        graph.scrollToFocus()
        graph.actionId = graph.actions[0].id
        var shown = function() {
            return objcanvasPixel(graph, area, other.x - graph.originX + 4, other.y - graph.originY + other.height / 2 + 3)
        }
        waitForRendering(graph)
        var before = shown()
        verify(!objcanvasIsBackground(before), "the box is not drawn")
        mouseClick(button)
        verify(graph.graph.emphasis, "the button did not switch emphasis on")
        var differs = function(a, b) { return Math.abs(a.r - b.r) + Math.abs(a.g - b.g) + Math.abs(a.b - b.b) > 0.05 }
        tryVerify(function() { return differs(shown(), before) }, jobTimeout, "the other box is not faded")
        mouseClick(button)
        verify(!graph.graph.emphasis)
        tryVerify(function() { return !differs(shown(), before) }, jobTimeout, "the box did not come back")
        shell.setRegion(Gui.RegionScene)
    }

    // The canvas draws the boxes itself: a box's fill and its handles show where the box is,
    // a drag with the mouse moves them and an undo brings them back.
    function test_2fb_objcanvas_theCanvasDrawsTheBoxWhereTheDragLeavesIt() {
        var graph = objectPage()
        var area = findChild(graph, "objectActionGraphMouseArea")
        var box = graph.actions[0]
        graph.actionId = box.id
        graph.scrollToFocus()
        waitForRendering(graph)
        // A point inside the box's left end (left of its icon), for a box whose left edge is at x.
        var inside = function(x) {
            return objcanvasPixel(graph, area, x - graph.originX + 4, box.y - graph.originY + box.height / 2 + 3)
        }
        tryVerify(function() { return !objcanvasIsBackground(inside(box.x)) }, jobTimeout, "the box is not drawn")
        var handle = objcanvasPixel(graph, area, box.x - graph.originX, box.y - graph.originY)
        verify(handle.r > 0.95 && handle.g > 0.95 && handle.b > 0.95, "the chosen box shows no handle: " + handle)

        var left = box.x - graph.originX, top = box.y - graph.originY
        mousePress(area, left + 10, top + 10)
        mouseMove(area, left + 34, top + 10)
        mouseMove(area, left + 58, top + 10)
        mouseRelease(area, left + 58, top + 10)
        tryVerify(function() { return graph.actions[0].x === box.x + 48 }, jobTimeout, "the dragged box did not move")
        tryVerify(function() { return !objcanvasIsBackground(inside(box.x + 48)) }, jobTimeout,
                  "the box is not drawn where it went")
        verify(objcanvasIsBackground(inside(box.x)), "the box is still drawn where it was")
        UndoRedo.undo()
        tryVerify(function() { return graph.actions[0].x === box.x }, jobTimeout, "undo did not bring the box back")
        tryVerify(function() { return !objcanvasIsBackground(inside(box.x)) }, jobTimeout, "the undone box is not drawn")

        // With Shift, the end of a link between two boxes above each other, dragged sideways,
        // makes the link straight at the mouse; one undo bends it back.
        var link = graph.links.filter(function(l) { return l.from !== l.to })[0]
        verify(link !== undefined, "the program has no link")
        graph.linkId = link.id
        var count = link.points.length
        var endX = link.points[count - 2], endY = link.points[count - 1]
        var straightX = link.points[0] + 6
        objcanvasShow(graph, [{ "x": endX, "y": endY }, { "x": straightX, "y": endY }])
        mousePress(area, endX - graph.originX, endY - graph.originY, Qt.LeftButton, Qt.ShiftModifier)
        mouseMove(area, straightX - graph.originX, endY - graph.originY, -1, Qt.LeftButton, Qt.ShiftModifier)
        mouseRelease(area, straightX - graph.originX, endY - graph.originY, Qt.LeftButton, Qt.ShiftModifier)
        var shown = function() { return graph.links.filter(function(l) { return l.id === link.id })[0] }
        tryVerify(function() { var p = shown().points; return p[0] === straightX && p[p.length - 2] === straightX },
                  jobTimeout, "the link did not go straight: " + JSON.stringify(shown().points))
        UndoRedo.undo()
        tryVerify(function() { var p = shown().points; return p[p.length - 2] === endX && p[p.length - 1] === endY },
                  jobTimeout, "undo did not bend the link back")
        shell.setRegion(Gui.RegionScene)
    }

    // The side list beside the action program: a click chooses one action, Shift chooses the
    // actions from it to the clicked one, Ctrl takes one away; the graph shows the first chosen
    // one and the list follows a click on the graph. The list's two chosen actions go with the
    // canvas menu's Delete on one of them and come back with one undo.
    // The canvas menu's "Add link" on one action and a click on another link them in one step.
    function test_2fd_objaudit_aLinkIsAddedFromTheMenu() {
        var graph = objectPage()
        waitForJobEnd()
        var area = findChild(graph, "objectActionGraphMouseArea")
        var menu = findChild(graph, "objectActionGraphMenu")
        verify(area !== null && menu !== null)
        var from = graph.actions[0], to = graph.actions[1]
        var links = graph.links.length
        objcanvasShow(graph, [from, to])
        objcanvasLinkFromMenu(graph, area, from, to)
        tryVerify(function() { return graph.links.length === links + 1 }, jobTimeout, "the menu's link was not made")
        UndoRedo.undo()
        tryVerify(function() { return graph.links.length === links }, jobTimeout, "one undo did not take the link back")
    }

    function test_2fc_objselect_theSideListChoosesWithCtrlAndShiftAndFollowsTheGraph() {
        var graph = objectPage()
        var listButton = testFiles.visibleObject(shell, "graphItemListButton")
        // Choosing the object starts jobs that mask the input for a while.
        waitForJobEnd()
        mouseClick(listButton)
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "objectGraphItemList"); return pane !== null },
                  jobTimeout, "the list button shows no side list")
        var tree = findChild(pane, "graphItemTree")
        var model = pane.model
        var category = model.index(0, 0)
        tryVerify(function() { return tree.isExpanded(category) }, jobTimeout, "the actions are not listed open")
        var count = model.rowCount(category)
        verify(count >= 2, "the object lists fewer than two actions")
        var idAt = function(row) { return model.getTypeIdByModelIndex(model.index(row, 0, category))[1] }
        var chosen = function() { return pane.selectedTypeIds().map(function(typeId) { return typeId[1] }).sort() }
        var ids = function(rows) { return rows.map(idAt).sort() }
        waitForRendering(tree)
        // Rows are 24 high below the category row.
        var clickRow = function(row, modifiers) {
            mouseClick(tree, tree.width / 2, (row + 1) * 24 + 12, Qt.LeftButton, modifiers || Qt.NoModifier)
        }

        clickRow(0)
        tryCompare(graph, "actionId", idAt(0), jobTimeout, "a click on a row does not choose its action")
        var last = Math.min(count, 3) - 1
        clickRow(last, Qt.ShiftModifier)
        tryVerify(function() { return chosen().length === last + 1 }, jobTimeout, "Shift did not choose the rows between")
        compare(chosen(), ids(Array.from({ length: last + 1 }, function(v, i) { return i })))
        compare(graph.actionId, idAt(0), "the graph left the first chosen action")
        clickRow(0, Qt.ControlModifier)
        tryVerify(function() { return chosen().length === last }, jobTimeout, "Ctrl did not take the row away")
        tryCompare(graph, "actionId", idAt(1), jobTimeout, "the graph does not show the first row still chosen")

        var area = findChild(graph, "objectActionGraphMouseArea")
        var box = graph.actions.filter(function(action) { return action.id === idAt(0) })[0]
        objcanvasShow(graph, [box])
        graph.actionId = -1
        mouseClick(area, box.x - graph.originX + 10, box.y - graph.originY + 10)
        tryVerify(function() { return JSON.stringify(chosen()) === JSON.stringify([idAt(0)]) }, jobTimeout,
                  "the list does not follow the graph: " + JSON.stringify(chosen()))

        clickRow(1, Qt.ControlModifier)
        tryVerify(function() { return chosen().length === 2 })
        var before = graph.actions.length
        // The canvas menu's Delete on one of the chosen boxes takes that box alone.
        var menu = findChild(graph, "objectActionGraphMenu")
        mousePress(area, box.x - graph.originX + 10, box.y - graph.originY + 10, Qt.RightButton)
        mouseRelease(area, box.x - graph.originX + 10, box.y - graph.originY + 10, Qt.RightButton)
        tryVerify(function() { return menu.__popupVisible }, jobTimeout, "a right press on a chosen action opens no menu")
        compare(chosen().length, 2, "the right press changed the list's choice")
        var remove = Array.from(menu.items).filter(function(item) { return item.objectName === "deleteMenuItem" })[0]
        verify(remove !== undefined && remove.enabled, "the menu offers no Delete for the chosen action")
        remove.trigger()
        menu.__dismissMenu()
        tryVerify(function() { return !menu.__popupVisible }, jobTimeout)
        tryVerify(function() { return graph.actions.length === before - 1 }, jobTimeout, "Delete did not take the clicked action")
        verify(graph.actions.every(function(action) { return action.id !== box.id }), "Delete left the clicked action")
        compare(chosen(), [], "the list still chooses the deleted rows")
        compare(UndoRedo.lastTransactionName(), "removeObjectAction/Link/Group")
        UndoRedo.undo()
        tryVerify(function() { return graph.actions.length === before }, jobTimeout, "one undo did not bring it back")
        mouseClick(listButton)
        shell.setRegion(Gui.RegionScene)
    }

    // The material tab's road: a sound from a file shows its format and plays, a variable and a
    // text get their values, and everything is saved.
    property int materialSoundId: -1
    property int materialVariableId: -1
    property int materialTextId: -1

    // The first item of a stored tree (items with "children") that the test accepts, or null.
    function treeItem(items, test) {
        for (var i = 0; items && i < items.length; i++) {
            if (test(items[i]))
                return items[i]
            var found = treeItem(items[i].children, test)
            if (found !== null)
                return found
        }
        return null
    }

    function materialPage(subRegion, name) {
        shell.setRegion(Gui.RegionMaterial)
        var kinds = null
        tryVerify(function() { kinds = testFiles.visibleObject(shell, "materialKindList"); return kinds !== null },
                  jobTimeout, "the material tab shows no kinds")
        kinds.currentIndex = subRegion
        var page = null
        tryVerify(function() { page = testFiles.visibleObject(shell, name); return page !== null }, jobTimeout,
                  "the material tab shows no " + name)
        return page
    }

    function test_2f_material_anOggSoundShowsItsFormatAndPlays() {
        var page = materialPage(Gui.SubRegionBgm, "materialBgm")
        var list = testFiles.visibleObject(shell, "bgmList")
        var source = SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../media/stereo44100.ogg"))
        materialSoundId = list.addFromFile(source)
        verify(materialSoundId >= 0, "the sound was not added")
        tryCompare(page, "itemId", materialSoundId)
        compare(ProjectData.getBgmDataValue(materialSoundId, "name"), "stereo44100")
        var format = findChild(page, "soundFormat")
        tryVerify(function() { return format.text.indexOf("Ogg") >= 0 && format.text.indexOf("44100") >= 0 },
                  jobTimeout, "the sound's format does not show: " + format.text)

        var preview = findChild(page, "projectPreview")
        var player = findChild(preview, "mediaPlayer")
        // Every state the player passes: the short sound may have ended before a poll.
        var states = []
        function record() { states.push(player.state) }
        player.stateChanged.connect(record)
        mouseClick(findChild(preview, "playButton"))
        tryVerify(function() { return states.indexOf(player.Playing) >= 0 }, jobTimeout,
                  "the sound did not play: " + JSON.stringify(states))
        player.stateChanged.disconnect(record)
        page.setValue("volume", 50)
        compare(ProjectData.getBgmDataValue(materialSoundId, "volume"), 50)
        compare(player.volume, 50, "the preview does not play at the page's volume")
        preview.stop()
        tryVerify(function() { return !preview.playing }, jobTimeout)

        // A repeated sound ends at Stop and stays ended; so does one whose page is left.
        page.setValue("loop", true)
        tryCompare(preview, "loop", true)
        var button = findChild(preview, "playButton")
        mouseClick(button)
        tryVerify(function() { return preview.playing }, jobTimeout, "the repeated sound did not start")
        mouseClick(button)
        tryCompare(player, "state", player.Ended, jobTimeout, "Stop did not end the repeated sound")
        compare(button.text, "Play")
        mouseClick(button)
        tryVerify(function() { return preview.playing }, jobTimeout, "the repeated sound did not start again")
        materialPage(Gui.SubRegionSe, "materialSe")
        tryCompare(player, "state", player.Ended, jobTimeout, "the repeated sound plays on behind another page")
        page = materialPage(Gui.SubRegionBgm, "materialBgm")
        page.setValue("loop", false)
    }

    // A file without a picture is refused, named, and no movie is added for it; a movie file
    // is taken with its frame size, in the one step that adds it.
    function test_2fz_material_aMovieMustShowAPicture() {
        var page = materialPage(Gui.SubRegionMovie, "materialMovie")
        var list = testFiles.visibleObject(shell, "movieList")
        var count = ProjectData.getMovieIdList().length
        var sound = SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../media/stereo44100.ogg"))
        page.takeIfPicture(sound, list.addFromFile)
        tryVerify(function() { return shownAlert() !== null }, jobTimeout, "the sound file was not refused")
        verify(shownAlert().text.indexOf(sound) >= 0, "the refusal does not name the file: " + shownAlert().text)
        dismissAlert()
        compare(ProjectData.getMovieIdList().length, count, "a movie was added for a sound file")

        var movie = SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../media/red642x361.ogv"))
        page.takeIfPicture(movie, list.addFromFile)
        tryVerify(function() { return ProjectData.getMovieIdList().length === count + 1 }, jobTimeout, "the movie was not taken")
        var id = ProjectData.getMovieIdList().filter(function(id) { return ProjectData.getMovieDataValue(id, "name") === "red642x361" })[0]
        verify(ProjectData.getMovieDataValue(id, "width") >= 642, "the movie's width was not taken with it")
        verify(ProjectData.getMovieDataValue(id, "height") >= 361, "the movie's height was not taken with it")
        waitForJobEnd()
        compare(UndoRedo.lastTransactionName(), "addMovie")

        // A new file brings its size into the replacing step too.
        tryCompare(page, "itemId", id)
        UndoRedo.beginSequence("movieWidth")
        ProjectData.setMovieDataValue(id, "width", 1)
        UndoRedo.endSequence()
        page.takeIfPicture(movie, page.replace)
        tryVerify(function() { return ProjectData.getMovieDataValue(id, "width") >= 642 }, jobTimeout, "the replaced movie was not measured")
        waitForJobEnd()
        compare(UndoRedo.lastTransactionName(), "changeMovie")
        UndoRedo.undo()
        compare(ProjectData.getMovieDataValue(id, "width"), 1, "the size came as steps of its own after the replacement")
        UndoRedo.undo()
        UndoRedo.undo()
        compare(ProjectData.getMovieIdList().length, count, "the size came as steps of its own after the add")

        // A movie whose picture is slow to come is taken, without a size, and the user is told.
        page.takeIfPicture(movie, list.addFromFile)
        ProjectData.movieSizeObtained(page.pictureCheck.request, page.uncheckedSize, page.uncheckedSize)
        tryVerify(function() { return shownAlert() !== null }, jobTimeout, "the unchecked movie was not reported")
        verify(shownAlert().text.indexOf(movie) >= 0 && shownAlert().text.indexOf("could not be checked") >= 0,
               "the report does not name the unchecked file: " + shownAlert().text)
        dismissAlert()
        compare(ProjectData.getMovieIdList().length, count + 1, "the unchecked movie was refused")
        waitForJobEnd()
        UndoRedo.undo()
        compare(ProjectData.getMovieIdList().length, count)
    }

    function test_2g_material_aVariableGetsItsInitialValueInsideItsRange() {
        var page = materialPage(Gui.SubRegionVariable, "materialVariable")
        compare(page.ownerId, 0, "the project owns the variables at first")
        materialVariableId = page.addVariable()
        verify(materialVariableId >= 0)
        tryCompare(page, "variableId", materialVariableId)
        compare(page.values.decimals, 2)
        var input = findChild(page, "initialValueInput")
        verify(input.minimumValue < -1e30 && input.maximumValue > 1e30, "the field does not take the variable's range")
        compare(input.decimals, 2)
        page.setValue("initialValue", 7.25, "variableInitialValue")
        compare(UndoRedo.lastTransactionName(), "variableInitialValue")
        compare(ProjectData.getVariableDataValue(0, materialVariableId, "initialValue"), 7.25)
        compare(input.value, 7.25)
        materialVariableId = page.setName("RoadLives")
        verify(materialVariableId >= 0, "the name was refused")
        tryCompare(page, "variableId", materialVariableId)
        compare(ProjectData.getVariableDataValue(0, materialVariableId, "name"), "RoadLives")
        compare(ProjectData.getVariableDataValue(0, materialVariableId, "initialValue"), 7.25)
    }

    function test_2h_material_aTextIsTypedInTheMainLanguage() {
        var page = materialPage(Gui.SubRegionText, "materialText")
        var list = testFiles.visibleObject(shell, "textList")
        materialTextId = list.addItem()
        verify(materialTextId >= 0)
        tryCompare(page, "itemId", materialTextId)
        var main = String(ProjectData.getGameInformationDataValue("mainLanguage"))
        compare(page.languages[0], main)
        var input = findChild(page, "textInput_" + main)
        verify(input !== null, "no text field for the main language")
        input.forceActiveFocus()
        input.text = "Hello road"
        list.treeListView.forceActiveFocus()
        compare(UndoRedo.lastTransactionName(), "textText")
        compare(ProjectData.getTextDataValue2(materialTextId, "text", main), "Hello road")
        shell.setRegion(Gui.RegionScene)
    }

    // The material kinds are drawn in the theme's colours, the chosen one as a selection.
    function test_2ha_material2_theKindListIsDrawnInTheThemeColours() {
        materialPage(Gui.SubRegionText, "materialText")
        var kinds = testFiles.visibleObject(shell, "materialKindList")
        var chosen = kinds.itemAtIndex(Gui.SubRegionText)
        var other = kinds.itemAtIndex(Gui.SubRegionImage)
        compare(String(chosen.color), String(Theme.selectedBack))
        compare(String(chosen.children[0].color), String(Theme.selectedText))
        compare(String(other.children[0].color), String(Theme.normalText))
        shell.setRegion(Gui.RegionScene)
    }

    // "Add" of the text list asks for the text in the text dialog: OK adds it with its font and
    // spacings in one undo step, Cancel adds nothing.
    function test_2hb_material2_theTextDialogAddsATextWithItsFontAndSpacings() {
        materialPage(Gui.SubRegionFont, "materialFont")
        var fontId = testFiles.visibleObject(shell, "fontList").addItem()
        verify(fontId >= 0, "no font was added")
        var page = materialPage(Gui.SubRegionText, "materialText")
        var list = testFiles.visibleObject(shell, "textList")
        var textCount = ProjectData.getTextIdList().length
        var shownBefore = page.itemId

        var add = findChild(list, "treeAddButton")
        tryVerify(function() { return add.visible && add.width > 0 }, jobTimeout, "the text list shows no Add")
        // The button's own handler: a synthetic click at the window's bottom edge lands on nothing here.
        add.clicked()
        var dialog = page.textDialog
        tryVerify(function() { return dialog.visible || shownAlert() !== null }, jobTimeout,
                  "the text list's Add shows no text dialog")
        verify(shownAlert() === null, "the text list's Add shows an alert in place of the dialog")
        compare(dialog.text, "")
        findChild(dialog, "textDialogText").text = "Two\nlines"
        compare(dialog.text, "Two\nlines")
        var fonts = findChild(dialog, "textDialogFont")
        verify(fonts.exists(fontId), "the font picker does not offer the new font")
        fonts.itemId = fontId
        compare(dialog.fontId, fontId)
        var spacing = findChild(dialog, "textDialogLetterSpacing")
        spacing.value = 3
        spacing.editingFinished()
        compare(dialog.letterSpacing, 3)
        var preview = findChild(dialog, "textDialogPreview")
        compare(preview.text, "Two\nlines")
        compare(preview.fontId, fontId)
        compare(preview.letterSpacing, 3)
        compare(preview.lineSpacing, 10)

        mouseClick(findChild(dialog, "textDialogOk"))
        tryCompare(dialog, "visible", false)
        tryVerify(function() { return page.itemId >= 0 && ProjectData.getTextIdList().indexOf(page.itemId) >= 0
                               && page.itemId !== shownBefore }, jobTimeout, "the new text is not chosen")
        var id = page.itemId
        compare(ProjectData.getTextIdList().length, textCount + 1)
        var main = String(ProjectData.getGameInformationDataValue("mainLanguage"))
        var expected = { "fontId": fontId, "letterSpacing": 3, "lineSpacing": 10 }
        function check(when) {
            for (var name in expected)
                compare(ProjectData.getTextDataValue(id, name), expected[name], name + " " + when)
            compare(ProjectData.getTextDataValue2(id, "text", main), "Two\nlines", "the text " + when)
        }
        check("after OK")
        UndoRedo.undo()
        compare(ProjectData.getTextIdList().length, textCount, "one undo does not take the new text away")
        UndoRedo.redo()
        check("after redo")

        add.clicked()
        tryCompare(dialog, "visible", true)
        compare(dialog.text, "", "the dialog keeps the last text")
        mouseClick(findChild(dialog, "textDialogCancel"))
        tryCompare(dialog, "visible", false)
        compare(ProjectData.getTextIdList().length, textCount + 1, "Cancel added a text")
        shell.setRegion(Gui.RegionScene)
    }

    // The image page's flat list of every image goes from one image to the next.
    function test_2hc_material2_theImagePageGoesFromImageToImageInItsList() {
        var page = materialPage(Gui.SubRegionImage, "materialImage")
        var list = testFiles.visibleObject(shell, "imageList")
        var ids = ["loupe.png", "arrow-down.png"].map(function(name) {
            return list.addFromFile(SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../../icon/" + name)))
        })
        verify(ids[0] >= 0 && ids[1] >= 0, "the images were not added")
        tryCompare(page, "itemId", ids[1])
        var picker = findChild(page, "imagePicker")
        var names = []
        for (var row = 0; row < picker.count; row++)
            names.push(picker.textAt(row))
        var first = String(ProjectData.getImageDataValue(ids[0], "name"))
        var second = String(ProjectData.getImageDataValue(ids[1], "name"))
        verify(names.indexOf(first) >= 0 && names.indexOf(second) >= 0, "the list lacks the images: " + names)
        compare(picker.currentText, second)

        picker.currentIndex = names.indexOf(first)
        picker.activated(names.indexOf(first))
        tryCompare(page, "itemId", ids[0])
        compare(picker.currentText, first)
        compare(findChild(page, "imageSize").text, "%1 × %2".arg(ProjectData.getImageDataValue(ids[0], "width"))
                .arg(ProjectData.getImageDataValue(ids[0], "height")))
        shell.setRegion(Gui.RegionScene)
    }

    // A saved picture deleted from its list and brought back by undo is the project's own file
    // again, as before the delete: the project is not changed, and a save keeps the file.
    function test_2hcc_material3_anUndoneImageDeleteGivesThePictureItsOwnFileBack() {
        var page = materialPage(Gui.SubRegionImage, "materialImage")
        var list = testFiles.visibleObject(shell, "imageList")
        var id = list.addFromFile(SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../../icon/loupe.png")))
        verify(id >= 0, "the image was not added")
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var own = String(ProjectData.getImageDataValue(id, "filename"))
        verify(own.indexOf(projectFolder + "/img/") === 0, own)

        list.setSelectedIdList([id])
        tryCompare(page, "itemId", id)
        verify(list.deleteSelected(false))
        verify(ProjectData.getImageIdList().indexOf(id) < 0)
        UndoRedo.undo()
        waitForUndoLinks()
        list.refreshPartial()
        list.setSelectedIdList([id])
        tryCompare(page, "itemId", id)
        compare(String(ProjectData.getImageDataValue(id, "filename")), own)
        tryCompare(findChild(page, "imageFilename"), "text", own)
        verify(!ProjectData.modified, "the delete and its undo left the project changed")

        shell.saveProject()
        waitForJobEnd()
        verify(SystemService.fileExists(own), "the save lost the picture")
        compare(String(ProjectData.getImageDataValue(id, "filename")), own)
        shell.setRegion(Gui.RegionScene)
    }

    // The image page draws its picture and division grid through the grid image item, which
    // follows a new count and its undo; an image font's page shows the picture it is cut from.
    function test_2hd_material_theImageAndFontPagesDrawThroughTheGridImageItem() {
        var page = materialPage(Gui.SubRegionImage, "materialImage")
        var list = testFiles.visibleObject(shell, "imageList")
        var id = list.addFromFile(SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../../icon/loupe.png")))
        verify(id >= 0, "the image was not added")
        tryCompare(page, "itemId", id)
        var picture = findChild(page, "imagePicture")
        var file = String(ProjectData.getImageDataValue(id, "filename"))
        compare(picture.filename, file)
        compare(picture.imageWidth, ProjectData.getImageDataValue(id, "width"))
        compare(picture.imageHeight, ProjectData.getImageDataValue(id, "height"))
        tryVerify(function() { return picture.width > picture.imageWidth }, jobTimeout,
                  "the picture does not take its size with the grid's last line")
        var count = ProjectData.getImageDataValue(id, "horzDivCount")
        page.setValue("horzDivCount", count + 3)
        compare(picture.horzDivCount, count + 3)
        UndoRedo.undo()
        compare(picture.horzDivCount, count)
        // The undo's jump shows the image again, wherever the user went meanwhile.
        shell.setRegion(Gui.RegionScene)
        tryVerify(function() { return testFiles.visibleObject(shell, "materialImage") !== null }, jobTimeout,
                  "the undo does not show the image")
        // The page shows at the link's first tick, the image is chosen at its second: a later
        // landing would turn a later test's material page back to the image kind.
        waitForUndoLinks()

        var fontPage = materialPage(Gui.SubRegionFont, "materialFont")
        var fontId = testFiles.visibleObject(shell, "fontList").addItem()
        verify(fontId >= 0, "no font was added")
        tryCompare(fontPage, "itemId", fontId)
        var letters = findChild(fontPage, "fontImagePicture")
        compare(letters.filename, "", "a TrueType font shows a picture")
        fontPage.setValue("imageFontFlag", true, "fontImageFontFlag")
        fontPage.setValue("imageId", id, "fontImageId")
        tryCompare(letters, "filename", file)
        compare(letters.imageWidth, ProjectData.getImageDataValue(id, "width"))
        shell.setRegion(Gui.RegionScene)
    }

    // An animation-only GIF shows in its page through the GIF item at the page's zoom, and the
    // page's buttons play, pause and stop it.
    function test_2he_material_anAnimationOnlyGifPlaysAndStopsInItsPage() {
        var page = materialPage(Gui.SubRegionAnimOnly, "materialAnimOnly")
        var list = testFiles.visibleObject(shell, "animOnlyList")
        var id = list.addAnimOnly(SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../qml/data/walk.gif")))
        verify(id >= 0, "the GIF was not added")
        tryCompare(page, "animOnlyId", id)
        var preview = findChild(page, "animOnlyPreview")
        var gif = findChild(page, "animOnlyGif")
        // The page shows the new resource once its list has settled, which a loaded machine may
        // take longer than the default wait for.
        tryCompare(gif, "visible", true, jobTimeout)
        verify(preview.current === gif, "the preview does not use the GIF item")
        tryCompare(gif, "filename", page.filename, jobTimeout)
        tryCompare(preview, "width", gif.imageWidth, jobTimeout)

        var play = findChild(page, "animOnlyPlayButton")
        var stop = findChild(page, "animOnlyStopButton")
        // Each click waits, in the turn it clicks, until the window takes input again: an input
        // mask raised after the load (the list's focus, a capture) would swallow a click made
        // at once, and the test would wait for a state that never comes.
        function clickWhenFree(button, playing) {
            tryVerify(function() {
                return shell.menuEnabled && button.visible && button.enabled && button.width > 0
                        && preview.playing === playing
            }, jobTimeout, "the page does not take the click on " + button.objectName)
            mouseClick(button)
        }
        clickWhenFree(play, false)
        tryCompare(preview, "playing", true)
        clickWhenFree(play, true)
        tryCompare(preview, "playing", false)
        clickWhenFree(play, false)
        tryCompare(preview, "playing", true)
        clickWhenFree(stop, true)
        tryCompare(preview, "playing", false)

        findChild(page, "animOnlyZoom").scaling = 3
        tryCompare(preview, "width", gif.imageWidth * 3)
        tryCompare(preview, "height", gif.imageHeight * 3)
        shell.setRegion(Gui.RegionScene)
    }

    // Settings > Project settings > General: a new screen size on OK, taken back by undo.
    function test_2i_material_theGeneralPageSetsTheScreenSizeAndUndoTakesItBack() {
        var oldWidth = ProjectData.screenWidth
        shell.showProjectSettings(0)
        var dialog = shell.projectSettingsDialog
        tryCompare(dialog, "visible", true)
        var page = dialog.pages[dialog.currentPage]
        compare(page.objectName, "generalSettingsPage")
        compare(page.values.screenWidth, oldWidth)
        page.setValue("screenWidth", 960)
        dialog.accept()
        tryCompare(dialog, "visible", false)
        compare(ProjectData.screenWidth, 960)
        compare(UndoRedo.lastTransactionName(), "changeProjectSetting")

        UndoRedo.undo()
        tryCompare(ProjectData, "screenWidth", oldWidth)
        // The undo shows where its change was; that must land here, not on a later test's tab.
        waitForUndoLinks()
        shell.showProjectSettings(0)
        tryCompare(dialog, "visible", true)
        tryCompare(page.values, "screenWidth", oldWidth)
        compare(findChild(page, "screenWidthInput").value, oldWidth)
        dialog.close()

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
    }

    // ---- Object settings: the settings dialog, the gear tab, the setting pages, object switches
    property int objsettingsObjectId: -1
    property string objsettingsName: ""
    property int objsettingsAnimationId: -1
    property int objsettingsNewObjectId: -1
    property int objsettingsSwitchId: -1

    function objsettingsQuestion(root) {
        var question = null
        tryVerify(function() { question = testFiles.visibleObject(root, "ConfirmDialog"); return question !== null },
                  jobTimeout, "no question was asked")
        return question
    }

    // The object tab's setting tab button of that name while it is shown, or null.
    function objsettingsTabButton(name) {
        var bar = testFiles.visibleObject(shell, "objectSettingTabs")
        for (var i = 0; bar && i < bar.children.length; i++) {
            if (bar.children[i].objectName === name && bar.children[i].visible)
                return bar.children[i]
        }
        return null
    }

    // A setting page of the object tab, once it is shown.
    function objsettingsPage(name) {
        var page = null
        tryVerify(function() {
            var bar = testFiles.visibleObject(shell, "objectSettingTabs")
            page = bar ? visualChild(bar.parent, name) : null
            return page !== null
        }, jobTimeout, "no page " + name)
        return page
    }

    function objsettingsTab(name) {
        waitForJobEnd()
        var button = null
        tryVerify(function() { button = objsettingsTabButton(name); return button !== null }, jobTimeout, "no tab " + name)
        // The bar places a tab that just appeared when it lays itself out again.
        waitForItemPolished(button.parent)
        mouseClick(button)
        tryVerify(function() { return button.checked }, jobTimeout, "the tab " + name + " did not open")
    }

    // An existing object keeps its name when its animation changes, after the question; a new
    // operable object starts with its wink interval.
    function test_2j_objsettings_theDialogChangesTheAnimationAndKeepsTheName() {
        var graph = objectPage()
        objsettingsObjectId = graph.objectId
        objsettingsName = ProjectData.getObjectDataValue(objsettingsObjectId, "name")
        var oldAnimation = ProjectData.getObjectDataValue(objsettingsObjectId, "animationId")
        var others = ProjectData.getAnimationIdList().filter(function(id) {
            return id !== oldAnimation && ProjectData.getAnimationDataValue(id, "folder") !== true })
        if (others.length === 0) {
            var animations = Qt.createQmlObject("import Brask.qel 1.0; TreeListModel { dataType: ProjectData.DataTypeAnimation }",
                                                testCase)
            UndoRedo.beginSequence("addAnimation")
            others = [animations.addItem(animations.getRootIndex(), "runner")]
            UndoRedo.endSequence()
            animations.destroy()
        }
        objsettingsAnimationId = others[0]
        var list = testFiles.visibleObject(shell, "objectList")
        waitForJobEnd()
        var settingsButton = null
        tryVerify(function() { settingsButton = testFiles.visibleObject(shell, "objectSettingsButton"); return settingsButton !== null },
                  jobTimeout, "the object list shows no settings button")
        mouseClick(settingsButton)
        var dialog = list.settingsDialog
        tryCompare(dialog, "visible", true)
        compare(dialog.objectName, "ObjectSettingDialog")
        compare([dialog.width, dialog.height], [966, 788])
        compare(findChild(dialog.contentItem, "objectIdText").text, String(objsettingsObjectId))
        findChild(dialog.contentItem, "animationBox").itemId = objsettingsAnimationId
        objsettingsQuestion(dialog).answerWith("Yes", 1)
        tryCompare(dialog, "animationId", objsettingsAnimationId)
        compare(dialog.objName, objsettingsName, "the name followed the animation")
        mouseClick(findChild(dialog.contentItem, "okButton"))
        tryCompare(dialog, "visible", false, jobTimeout)
        compare(ProjectData.getObjectDataValue(objsettingsObjectId, "animationId"), objsettingsAnimationId)
        compare(ProjectData.getObjectDataValue(objsettingsObjectId, "name"), objsettingsName)

        list.createItem(null)
        tryCompare(dialog, "visible", true)
        mouseClick(findChild(dialog.contentItem, "operatableInput"))
        verify(dialog.operatable)
        verify(!findChild(dialog.contentItem, "inEnemyGroup").enabled, "an operable object joins the enemy group")
        mouseClick(findChild(dialog.contentItem, "okButton"))
        tryCompare(dialog, "visible", false, jobTimeout)
        tryVerify(function() { return list.itemId >= 0 && list.itemId !== objsettingsObjectId }, jobTimeout)
        objsettingsNewObjectId = list.itemId
        compare(ProjectData.getObjectDataValue(objsettingsNewObjectId, "winkInterval300"), 60)
    }

    // The gear tab switches bullets and physics on; the bullet page adds Bullet001 and Bullet002,
    // takes seconds in 1/300 s and deletes with undo.
    function test_2k_objsettings_bulletsAreSwitchedOnAndEdited() {
        var graph = objectPage()
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([objsettingsObjectId])
        tryCompare(graph, "objectId", objsettingsObjectId, jobTimeout)
        verify(objsettingsTabButton("objectPhysicsButton") === null, "a physics tab without physics")
        objsettingsTab("objectAdditionalSettingButton")
        var gear = testFiles.visibleObject(shell, "objectAdditionalSettingSetting")
        mouseClick(findChild(gear, "fireBulletSettingFlag"))
        mouseClick(findChild(gear, "physicsSettingFlag"))
        compare(ProjectData.getObjectDataValue(objsettingsObjectId, "fireBulletSettingFlag"), false, "written before OK")
        mouseClick(findChild(gear, "okButton"))
        compare(UndoRedo.lastTransactionName(), "setObject additionalSetting update")
        compare(ProjectData.getObjectDataValue(objsettingsObjectId, "physicsSettingFlag"), true)
        tryVerify(function() { return objsettingsTabButton("objectPhysicsButton") !== null }, jobTimeout)

        objsettingsTab("fireBulletTab")
        var page = objsettingsPage("objectFireBulletSetting")
        var plus = null
        tryVerify(function() { plus = visualChild(page, "plusButton"); return plus !== null })
        mouseClick(plus)
        mouseClick(plus)
        compare(UndoRedo.lastTransactionName(), "objectBulletListModel.appendNew")
        tryVerify(function() { return page.listModel.rowCount() === 2 })
        compare([0, 1].map(function(row) { return page.listModel.data(page.listModel.index(row, 0), 0) }), ["Bullet001", "Bullet002"])
        compare(page.focusId, 2)
        var interval = findChild(page.form, "bulletInterval300")
        interval.value = 0.29
        interval.editingFinished()
        compare(UndoRedo.lastTransactionName(), "setObject bulletInterval300")
        compare(ProjectData.getObjectFireBulletValue(objsettingsObjectId, 2, "bulletInterval300"), 87)

        page.focusId = 1
        tryVerify(function() { return visualChild(page, "minusButton") !== null })
        mouseClick(visualChild(page, "minusButton"))
        compare(UndoRedo.lastTransactionName(), "objectBulletListModel.deleteById")
        tryVerify(function() { return page.listModel.rowCount() === 1 })
        compare(page.focusId, 2, "the next bullet takes the focus")
        objsettingsTab("actionProgramTab")
        objsettingsUndo()
        verify(objsettingsTabButton("fireBulletTab").checked, "the undo did not bring the bullet page forward")
        page = objsettingsPage("objectFireBulletSetting")
        tryVerify(function() { return page.listModel.rowCount() === 2 }, jobTimeout, "undo did not bring the bullet back")
        compare(ProjectData.getObjectFireBulletValue(objsettingsObjectId, 1, "name"), "Bullet001")
    }

    // Undo, and the wait for its link, so that the link lands within the step that undid.
    function objsettingsUndo() {
        objsettings3Jumps.target = shell.mainWindow
        objsettings3Jumps.clear()
        UndoRedo.undo()
        tryVerify(function() { return objsettings3Jumps.count > 0 }, jobTimeout, "the undo's link did not arrive")
    }

    // Switching physics off asks first and takes the tab away; bullets switched off and on again
    // before OK stay as they were.
    function test_2l_objsettings_physicsIsSwitchedOffAfterTheQuestion() {
        objsettingsTab("objectAdditionalSettingButton")
        var gear = testFiles.visibleObject(shell, "objectAdditionalSettingSetting")
        mouseClick(findChild(gear, "physicsSettingFlag"))
        objsettingsQuestion(shell).answerWith("Yes", 1)
        tryVerify(function() { return gear.flags.physicsSettingFlag === false }, jobTimeout, "Yes left physics on")
        mouseClick(findChild(gear, "fireBulletSettingFlag"))
        compare(gear.flags.fireBulletSettingFlag, false, "a second group goes off without a question")
        mouseClick(findChild(gear, "fireBulletSettingFlag"))
        mouseClick(findChild(gear, "okButton"))
        tryVerify(function() { return objsettingsTabButton("objectPhysicsButton") === null }, jobTimeout,
                  "the physics tab stayed")
        compare(ProjectData.getObjectDataValue(objsettingsObjectId, "physicsSettingFlag"), false)
        compare(ProjectData.getObjectDataValue(objsettingsObjectId, "fireBulletSettingFlag"), true)
        verify(objsettingsTabButton("fireBulletTab") !== null)
        objsettingsTab("actionProgramTab")
        shell.setRegion(Gui.RegionScene)
    }

    // The material tab's switches of the object: a new one gets its initial value, and all is saved.
    function test_2m_objsettings_anObjectSwitchGetsItsInitialValue() {
        var page = materialPage(Gui.SubRegionSwitch, "materialSwitch")
        var owner = findChild(page, "switchOwnerSelector")
        var index = owner.owners.findIndex(function(entry) { return entry[1] === objsettingsObjectId })
        verify(index > 0, "the object is no owner")
        owner.currentIndex = index
        owner.activated(index)
        tryCompare(page, "ownerId", objsettingsObjectId)
        objsettingsSwitchId = page.switchList.addItem()
        verify(objsettingsSwitchId >= 0)
        page.switchList.setSelectedIdList([objsettingsSwitchId])
        tryCompare(page, "switchId", objsettingsSwitchId)
        tryCompare(page, "valid", true)
        // The new row's name is being edited in the list: the box is switched as a click does.
        var box = findChild(page, "switchInitialValueInput")
        box.checked = true
        box.clicked()
        compare(UndoRedo.lastTransactionName(), "switchInitialValue")
        compare(ProjectData.getSwitchDataValue(objsettingsObjectId, objsettingsSwitchId, "initialValue"), true)
        shell.setRegion(Gui.RegionScene)

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
    }

    property int objsettingsCommonActionId: -1
    property int objsettingsDamagedId: -1

    // The gear tab switches the named groups on, in one OK.
    function objsettingsSwitchOn(flags) {
        objsettingsTab("objectAdditionalSettingButton")
        var gear = testFiles.visibleObject(shell, "objectAdditionalSettingSetting")
        flags.forEach(function(flag) {
            if (gear.flags[flag] !== true)
                mouseClick(findChild(gear, flag))
        })
        mouseClick(findChild(gear, "okButton"))
        flags.forEach(function(flag) { compare(ProjectData.getObjectDataValue(objsettingsObjectId, flag), true, flag) })
    }

    // Scrolls the page that holds the item until the item is in view.
    function objsettingsShow(item) {
        for (var holder = item.parent; holder; holder = holder.parent) {
            if (holder.flickableItem === undefined)
                continue
            var view = holder.flickableItem
            var place = item.mapToItem(view.contentItem, 0, 0)
            view.contentX = Math.max(0, Math.min(place.x - 8, view.contentWidth - view.width))
            view.contentY = Math.max(0, Math.min(place.y - 8, view.contentHeight - view.height))
            return item
        }
        return item
    }

    function objsettingsRowNames(model) {
        return objsettingsRows(model, 0)
    }

    function objsettingsRows(model, role) {
        var values = []
        for (var row = 0; row < model.rowCount(); row++)
            values.push(model.data(model.index(row, 0), role))
        return values
    }

    // The common action tab: "+" shows the new one's action, its first arrow its way in; a drag
    // of the first row below the second is one step, and Delete from the menu takes the
    // selected rows in one step.
    function test_2n_objsettings_commonActionsAreEditedOnTheirTab() {
        var graph = objectPage()
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([objsettingsObjectId])
        tryCompare(graph, "objectId", objsettingsObjectId, jobTimeout)
        objsettingsSwitchOn(["commonActionSettingFlag", "effectSettingFlag", "damagedSettingFlag"])
        objsettingsTab("commonActionTab")
        var page = objsettingsPage("objectCommonActionSetting")
        var plus = null
        tryVerify(function() { plus = visualChild(page, "plusButton"); return plus !== null })
        mouseClick(plus)
        compare(UndoRedo.lastTransactionName(), "objectCommonActionListModel.appendNew")
        tryVerify(function() { return page.listModel.rowCount() === 1 })
        objsettingsCommonActionId = page.focusId
        verify(objsettingsCommonActionId >= 0, "the new common action took no focus")
        compare(page.index, 1)
        tryVerify(function() { return page.actionSetting.visible && !page.linkSetting.visible })
        var name = findChild(page.actionSetting, "actionName")
        name.text = "Roll"
        name.editingFinished()
        tryVerify(function() { return objsettingsRowNames(page.listModel)[0] === "Roll" }, jobTimeout,
                  "the row did not follow the action's name")

        var wayIn = null
        tryVerify(function() { wayIn = visualChild(page, "commonActionPart0"); return wayIn !== null })
        mouseClick(wayIn)
        tryVerify(function() { return page.index === 0 && page.linkSetting.visible && !page.actionSetting.visible })
        verify(findChild(page.linkSetting, "linkIdLabel").text.indexOf("---") > 0, "a common action's link shows an id")
        var priority = findChild(page.linkSetting, "linkPriority")
        priority.value = 5
        priority.editingFinished()
        compare(UndoRedo.lastTransactionName(), "setObjectLink priority")
        compare(ProjectData.getObjectCommonActionValue2(objsettingsObjectId, objsettingsCommonActionId, 0, "priority"), 5)
        compare(ProjectData.getObjectCommonActionValue2(objsettingsObjectId, objsettingsCommonActionId, 2, "priority"), 0,
                "the way back took the way in's edit")

        mouseClick(visualChild(page, "plusButton"))
        tryVerify(function() { return page.listModel.rowCount() === 2 })
        var second = page.focusId
        var list = findChild(page, "commonActionList")
        var row = null
        tryVerify(function() { row = list.itemAtIndex(0); return row !== null })
        var x = row.width / 2
        mousePress(row, x, 16)
        mouseMove(row, x, 20)
        mouseMove(row, x, 48)
        mouseRelease(row, x, 48)
        compare(UndoRedo.lastTransactionName(), "setObjectCommonAction move")
        compare(objsettingsRows(page.listModel, ObjectCommonActionListModel.RoleId), [second, objsettingsCommonActionId])
        objsettingsUndo()
        tryVerify(function() {
            return JSON.stringify(objsettingsRows(page.listModel, ObjectCommonActionListModel.RoleId))
                    === JSON.stringify([objsettingsCommonActionId, second])
        }, jobTimeout, "undo did not take the move back")

        page.listModel.setSelected(second, true, true)
        page.contextMenu.deleteMi.trigger()
        compare(UndoRedo.lastTransactionName(), "objectCommonActionList.deleteIdList")
        tryVerify(function() { return page.listModel.rowCount() === 1 })
        compare(page.focusId, objsettingsCommonActionId, "the focus stayed on a deleted common action")
    }

    // The common action's arrows show its way in from any action box and its way back to the
    // box it came from, beside the link's icon.
    function test_2na_objsettings3_theLinksOfACommonActionNameTheirEnds() {
        objsettingsTab("commonActionTab")
        var page = objsettingsPage("objectCommonActionSetting")
        var ends = [["Any action box", "Roll"], ["Roll", "Previous action box"]]
        ;[0, 2].forEach(function(part, i) {
            var arrow = null
            tryVerify(function() { arrow = visualChild(page, "commonActionPart" + part); return arrow !== null })
            mouseClick(arrow)
            tryVerify(function() { return page.index === part && page.linkSetting.visible })
            compare([visualChild(page.linkSetting, "linkEnd0").text, visualChild(page.linkSetting, "linkEnd1").text], ends[i])
        })
    }

    // "New" beside the effect's own switch makes the switch and chooses it in one step.
    function test_2o_objsettings_newMakesTheEffectsSwitch() {
        objsettingsTab("effectTab")
        var page = objsettingsPage("objectEffectSetting")
        var plus = null
        tryVerify(function() { plus = visualChild(page, "plusButton"); return plus !== null })
        mouseClick(plus)
        tryVerify(function() { return page.focusId >= 0 })
        var effectId = page.focusId
        var button = null
        tryVerify(function() { button = visualChild(page.form, "objectSwitchIdNew"); return button !== null && button.enabled })
        mouseClick(objsettingsShow(button))
        compare(UndoRedo.lastTransactionName(), "addObjectSwitch")
        var switchId = ProjectData.getObjectEffectValue(objsettingsObjectId, effectId, "objectSwitchId")
        verify(switchId >= 0, "the new switch was not chosen")
        compare(ProjectData.getSwitchDataValue(objsettingsObjectId, switchId, "name"), "EffectDisplay001")
        compare(findChild(page.form, "objectSwitchId").currentText, "EffectDisplay001")
    }

    SignalSpy { id: objsettings3Jumps; signalName: "linkInfoChanged" }

    // Undoing that "New" takes the switch back and shows the material tab, where the switches
    // are made; redo brings it back and shows the effect page that chose it.
    function test_2oa_objsettings3_undoingTheNewSwitchShowsTheMaterialTab() {
        var page = objsettingsPage("objectEffectSetting")
        compare(UndoRedo.lastTransactionName(), "addObjectSwitch")
        var effectId = page.focusId
        var switchId = ProjectData.getObjectEffectValue(objsettingsObjectId, effectId, "objectSwitchId")
        var tabs = testFiles.visibleObject(shell, "MainWindow")
        objsettings3Jumps.target = shell.mainWindow
        objsettings3Jumps.clear()
        // As the Edit menu's Undo does it.
        shell.undo()
        tryVerify(function() {
            return objsettings3Jumps.count > 0
                    && ProjectData.getObjectEffectValue(objsettingsObjectId, effectId, "objectSwitchId") === -1
        }, jobTimeout, "the undo did not take the switch back")
        tryCompare(tabs, "currentIndex", Gui.RegionMaterial, jobTimeout, "the undo did not show the material tab")
        var switches = null
        tryVerify(function() { switches = testFiles.visibleObject(shell, "materialSwitch"); return switches !== null },
                  jobTimeout, "the undo did not show the switches")
        compare(switches.ownerId, objsettingsObjectId, "the undo did not show the object's switches")
        // The material tab shows its last link whenever it is shown again: back to the project's
        // switches, as the later steps expect them.
        shell.jumpLinkJson(JSON.stringify({ "region": Gui.RegionMaterial, "subRegion": Gui.SubRegionSwitch, "objectId": 0 }))
        tryCompare(switches, "ownerId", 0, jobTimeout, "the link did not show the project's switches")
        objsettings3Jumps.clear()
        UndoRedo.redo()
        tryVerify(function() {
            return ProjectData.getObjectEffectValue(objsettingsObjectId, effectId, "objectSwitchId") === switchId
        }, jobTimeout, "the redo did not come back")
        tryVerify(function() { return objsettings3Jumps.count > 0 }, jobTimeout, "the redo's link did not arrive")
        tryCompare(tabs, "currentIndex", Gui.RegionObject, jobTimeout, "the redo did not show the object tab")
        tryVerify(function() {
            var button = objsettingsTabButton("effectTab")
            return button !== null && button.checked
        }, jobTimeout, "the redo did not show the effect page")
        compare(ProjectData.getSwitchDataValue(objsettingsObjectId, switchId, "name"), "EffectDisplay001")
    }

    // The damage page: a script typed takes CoffeeScript off, checking it compiles the script,
    // and the filter effect is chosen in its dialog.
    function test_2p_objsettings_theDamageScriptCompilesAndTheFilterIsChosen() {
        objsettingsTab("damagedTab")
        var page = objsettingsPage("objectDamagedSetting")
        var plus = null
        tryVerify(function() { plus = visualChild(page, "plusButton"); return plus !== null })
        mouseClick(plus)
        tryVerify(function() { return page.focusId >= 0 })
        objsettingsDamagedId = page.focusId
        var byScript = findChild(page.form, "damagedRateFlagfalse")
        mouseClick(objsettingsShow(byScript), 8, byScript.height / 2)
        compare(ProjectData.getObjectDamagedValue(objsettingsObjectId, objsettingsDamagedId, "damagedRateFlag"), false)
        var script = null
        tryVerify(function() { script = findChild(page.form, "damagedScript"); return script !== null && script.enabled })
        script.text = "damage = attack * 2"
        script.editingFinished()
        compare(UndoRedo.lastTransactionName(), "setObject damagedScript")
        var coffee = findChild(page.form, "useCoffeeScript")
        mouseClick(objsettingsShow(coffee))
        tryVerify(function() {
            return ProjectData.getObjectDamagedValue(objsettingsObjectId, objsettingsDamagedId, "useCoffeeScript") === true
        }, jobTimeout, "the script was not compiled")
        var javaScript = ProjectData.getObjectDamagedValue(objsettingsObjectId, objsettingsDamagedId, "javaScript")
        verify(javaScript.indexOf("damage = attack * 2") >= 0 && !/[;\n]$/.test(javaScript), javaScript)
        script.text = "damage = attack * 3"
        script.editingFinished()
        compare(ProjectData.getObjectDamagedValue(objsettingsObjectId, objsettingsDamagedId, "useCoffeeScript"), false,
                "an edited script stayed compiled")
        tryCompare(coffee, "checked", false)

        var label = findChild(page.form, "filterEffectLabel")
        mouseClick(objsettingsShow(label))
        var dialog = null
        tryVerify(function() { dialog = findChild(page.form, "FilterEffectDialog"); return dialog !== null && dialog.visible },
                  jobTimeout, "no filter effect dialog")
        dialog.settingPage.setValue("effectType", 2)
        mouseClick(findChild(dialog.contentItem, "okButton"))
        tryVerify(function() { return !dialog.visible })
        compare(UndoRedo.lastTransactionName(), "setObject filterEffect")
        var effect = JSON.parse(ProjectData.getObjectDamagedValue(objsettingsObjectId, objsettingsDamagedId, "filterEffect"))
        compare(effect.effectType, 2)
        tryVerify(function() { return label.text !== "" }, jobTimeout, "the label does not name the effect")
    }

    // The afterimage's swatch takes the colour dialog's four components in one step, and the
    // bullet's direction dial writes where it was let go.
    function test_2q_objsettings_theSwatchAndTheDialWrite() {
        objsettingsTab("displayParentChildTab")
        var page = objsettingsPage("objectDisplayParentChildSetting")
        mouseClick(findChild(page.form, "fillAfterimage"))
        var swatch = null
        tryVerify(function() { swatch = findChild(page.form, "fillAfterimageColorSwatch"); return swatch !== null && swatch.enabled })
        mouseDoubleClickSequence(objsettingsShow(swatch))
        var colors = null
        tryVerify(function() { colors = findChild(page.form, "ColorDialog"); return colors !== null && colors.visible },
                  jobTimeout, "no colour dialog")
        colors.r = 10
        colors.g = 20
        colors.b = 30
        colors.a = 128
        colors.callback(true)
        compare(UndoRedo.lastTransactionName(), "setObject fillAfterimage color")
        compare(["fillAfterimageR", "fillAfterimageG", "fillAfterimageB", "fillAfterimageA"].map(function(key) {
            return ProjectData.getObjectDataValue(objsettingsObjectId, key) }), [10, 20, 30, 128])
        tryVerify(function() { return !colors.visible })

        objsettingsTab("fireBulletTab")
        var bullets = objsettingsPage("objectFireBulletSetting")
        var fixed = findChild(bullets.form, "initialBulletLocus3")
        mouseClick(objsettingsShow(fixed), 8, fixed.height / 2)
        compare(ProjectData.getObjectFireBulletValue(objsettingsObjectId, bullets.focusId, "initialBulletLocus"), 3)
        var dial = null
        tryVerify(function() { dial = findChild(bullets.form, "oneDirectionAngleDial"); return dial !== null && dial.enabled })
        mouseClick(objsettingsShow(dial), dial.width - 1, dial.height / 2)
        compare(UndoRedo.lastTransactionName(), "setObject oneDirectionAngle")
        compare(ProjectData.getObjectFireBulletValue(objsettingsObjectId, bullets.focusId, "oneDirectionAngle"), 90)
        compare(findChild(bullets.form, "oneDirectionAngle").value, 90)
        objsettingsTab("actionProgramTab")
        shell.setRegion(Gui.RegionScene)
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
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

    // The stroke painted before the reopening is there, and so is the picture it made.
    function test_3a_canvaspage_theReopenedSceneKeepsItsStrokeAndPicture() {
        var mainWindow = testFiles.visibleObject(shell, "MainWindow")
        mainWindow.currentIndex = Gui.RegionScene
        testFiles.visibleObject(shell, "sceneList").treeListView.focusOn(1)
        var canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
        tryVerify(function() { return canvas !== null && canvas.sceneId === 1 && canvas.layerItem(0) !== null },
                  jobTimeout, "the reopened project shows no canvas")
        for (var x = 12; x <= 14; x++)
            compare(canvasTile(canvas, x, 4), [1, 3, 0], "cell " + x + " of the stroke is gone")
        var picture = canvaspagePicture()
        verify(picture !== "", "the scene has no picture")
        verify(picture !== canvaspagePictureBefore, "the scene's picture is the old one")
        waitForJobEnd()
    }

    // After the reopening the Wait command added on the object tab is still the action's.
    function test_3a_objedit_theCommandIsReadBack() {
        var graph = objectPage()
        graph.actionId = graph.actions[0].id
        var lists = actionCommands(graph.actionId)
        var types = []
        for (var row = 0; row < lists.model.rowCount(); row++)
            types.push(lists.model.data(lists.model.index(row, 0), ObjectActionCommandListModel.RoleType))
        verify(types.indexOf(ProjectData.ActionCommandWait) >= 0, "the Wait command was not read back: " + types)
        shell.setRegion(Gui.RegionScene)
    }

    // After the reopen the material pages show what was saved, and the project data holds it.
    function test_3a_material_theValuesCameBackFromTheDisk() {
        var data = readJson(projectFolder + "/data/project.json")
        var sound = treeItem(data.bgmList, function(item) { return item.name === "stereo44100" })
        verify(sound !== null && sound.volume === 50, "the sound is not on disk: " + JSON.stringify(data.bgmList))
        verify(SystemService.fileExists(projectFolder + "/" + sound.filename), "the sound's file is not in the project")
        var variable = treeItem(data.variableList, function(item) { return item.name === "RoadLives" })
        verify(variable !== null && variable.initialValue === 7.25, "the variable is not on disk: " + JSON.stringify(variable))
        verify(JSON.stringify(data.textList).indexOf("Hello road") >= 0, "the text is not on disk")

        var soundPage = materialPage(Gui.SubRegionBgm, "materialBgm")
        testFiles.visibleObject(shell, "bgmList").setSelectedIdList([materialSoundId])
        tryCompare(soundPage, "itemId", materialSoundId)
        compare(soundPage.values.volume, 50)
        var variablePage = materialPage(Gui.SubRegionVariable, "materialVariable")
        variablePage.variableList.setSelectedIdList([materialVariableId])
        tryCompare(variablePage, "variableId", materialVariableId)
        compare(variablePage.values.initialValue, 7.25)
        var textPage = materialPage(Gui.SubRegionText, "materialText")
        testFiles.visibleObject(shell, "textList").setSelectedIdList([materialTextId])
        tryCompare(textPage, "itemId", materialTextId)
        compare(textPage.texts[textPage.languages[0]], "Hello road")
        shell.setRegion(Gui.RegionScene)
    }

    // After the reopening the object settings are on the pages and on disk.
    function test_3a_objsettings_theSettingsCameBackFromTheDisk() {
        var data = readJson(projectFolder + "/data/project.json")
        var saved = treeItem(data.objectList, function(item) { return item.id === objsettingsObjectId })
        verify(saved !== null, "the object is not on disk")
        compare(saved.name, objsettingsName)
        compare(saved.animationId, objsettingsAnimationId)
        compare([saved.fireBulletSettingFlag, saved.physicsSettingFlag], [true, false])
        compare(saved.fireBulletSettingList.map(function(b) { return b.name }), ["Bullet001", "Bullet002"])
        compare(saved.fireBulletSettingList[1].bulletInterval300, 87)
        var own = treeItem(saved.switchList, function(item) { return item.id === objsettingsSwitchId })
        verify(own !== null && own.initialValue === true, "the object's switch is not on disk")
        var created = treeItem(data.objectList, function(item) { return item.id === objsettingsNewObjectId })
        compare(created.winkInterval300, 60, "the wink interval is kept under its own key")
        verify(created.winkDuration300 === undefined, "the older key was written")

        var graph = objectPage()
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([objsettingsObjectId])
        tryCompare(graph, "objectId", objsettingsObjectId, jobTimeout)
        objsettingsTab("fireBulletTab")
        var page = objsettingsPage("objectFireBulletSetting")
        tryVerify(function() { return page.listModel.rowCount() === 2 }, jobTimeout, "the bullets were not read back")
        page.focusId = 2
        tryCompare(findChild(page.form, "bulletInterval300"), "value", 0.29)
        objsettingsTab("actionProgramTab")
        var switches = materialPage(Gui.SubRegionSwitch, "materialSwitch")
        switches.ownerId = objsettingsObjectId
        tryVerify(function() {
            switches.switchList.setSelectedIdList([objsettingsSwitchId])
            return switches.switchId === objsettingsSwitchId && switches.valid
        }, jobTimeout, "the object's switch is not listed")
        compare(switches.values.initialValue, true)
        shell.setRegion(Gui.RegionScene)
    }

    // After the reopening the common action, the damage script and the colours are on disk.
    function test_3a_objsettingsb_theCommonActionAndTheDamageCameBack() {
        var data = readJson(projectFolder + "/data/project.json")
        var saved = treeItem(data.objectList, function(item) { return item.id === objsettingsObjectId })
        var common = saved.commonActionSettingList.filter(function(c) { return c.id === objsettingsCommonActionId })[0]
        verify(common !== undefined, "the common action is not on disk")
        compare(common.objAction.name, "Roll")
        compare(common.objActionLink.priority, 5)
        var damaged = saved.damagedSettingList.filter(function(d) { return d.id === objsettingsDamagedId })[0]
        compare([damaged.damagedScript, damaged.useCoffeeScript], ["damage = attack * 3", false])
        compare(damaged.filterEffect.effectType, 2)
        compare([saved.fillAfterimageR, saved.fillAfterimageA], [10, 128])
        var effect = saved.effectSettingList[saved.effectSettingList.length - 1]
        var own = treeItem(saved.switchList, function(item) { return item.id === effect.objectSwitchId })
        verify(own !== null && own.name === "EffectDisplay001", "the effect's new switch is not on disk")

        var graph = objectPage()
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([objsettingsObjectId])
        tryCompare(graph, "objectId", objsettingsObjectId, jobTimeout)
        objsettingsTab("commonActionTab")
        var page = objsettingsPage("objectCommonActionSetting")
        tryVerify(function() { return objsettingsRowNames(page.listModel).indexOf("Roll") >= 0 }, jobTimeout,
                  "the common action is not listed")
        objsettingsTab("actionProgramTab")
        shell.setRegion(Gui.RegionScene)
    }

    // The reopened project holds the moved motions, the keyframe and the edited emitter.
    function test_3a_animviews_theAnimationsCameBackFromTheDisk() {
        var names = motionNames(roadAnimationId)
        compare(names.length, 5)
        compare([names[3], names[4]].join(), ["motion002", "motion004"].join(), "the moved motions: " + names)
        var motionId = ProjectData.getAnimationMotionIdList(roadAnimationId)[0]
        var directionId = ProjectData.getAnimationDirectionIdList(roadAnimationId, motionId)[0]
        var tracks = ProjectData.getAnimationDirectionDataValue(roadAnimationId, motionId, directionId, "timelineIdList")
        var wall = tracks[tracks.length - 1]
        compare(ProjectData.getTimelineKeyframeList(roadAnimationId, motionId, directionId, wall), [4])
        var layers = ProjectData.getAnimParticleValue(roadParticleId, "layerIdList")
        var last = layers[layers.length - 1]
        compare(ProjectData.getAnimParticleLayerValue(roadParticleId, last, "duration300"), 750)
        verify(/^sp$/i.test(ProjectData.getAnimParticleLayerValue(roadParticleId, last, "name")))
    }

    function test_3b_animviews_theJointEditsSheetChoiceAndDialCameBack() {
        var ids = ProjectData.getAnimationMotionIdList(roadAnimationId)
        compare(ProjectData.getAnimationMotionDataValue(roadAnimationId, ids[0], "loopCount"), 5)
        compare(ProjectData.getAnimationMotionDataValue(roadAnimationId, ids[1], "loopCount"), 5)
        var directionId = ProjectData.getAnimationDirectionIdList(roadAnimationId, ids[0])[0]
        compare(ProjectData.getAnimationDirectionDataValue(roadAnimationId, ids[0], directionId, "resourceInfoId"), 2)
        var layerId = ProjectData.getAnimParticleValue(roadParticleId, "layerIdList")[0]
        compare(ProjectData.getAnimParticleLayerValue(roadParticleId, layerId, "direction"), 90)
        compare(ProjectData.getAnimParticleLayerValue(roadParticleId, layerId, "endAlpha"), 0)
    }

    function test_4_saveAsCopiesAndOpensTheCopy() {
        var copyFolder = testFiles.makeFolder("RoadCopy")
        shell.copyProjectTo(SystemService.getUrlFromLocalFile(copyFolder))
        tryCompare(ProjectData, "projectName", "RoadCopy", jobTimeout)
        waitForJobEnd()
        verify(SystemService.fileExists(copyFolder + "/Game.tslproject"))
        compare(readJson(copyFolder + "/data/project.json").screenWidth, 800)
        compare(ProjectData.getProjectPath(), copyFolder)

        // Only an existing, empty folder is taken: the copy is not made and the project stays.
        var parent = testFiles.makeFolder("Copies")
        testFiles.writeFile(parent + "/other.txt", "the user's")
        var refusals = [
            { path: parent + "/NamedCopy", text: "The specified path does not exist." },
            { path: parent + "/other.txt", text: "A directory must be selected." },
            { path: parent, text: "The directory it not empty." }
        ]
        for (var i = 0; i < refusals.length; i++) {
            shell.copyProjectTo(SystemService.getUrlFromLocalFile(refusals[i].path))
            tryVerify(function() { return shownAlert() !== null }, jobTimeout, refusals[i].path + " was taken")
            verify(shownAlert().text.indexOf(refusals[i].text) >= 0, shownAlert().text)
            dismissAlert()
            compare(ProjectData.getProjectPath(), copyFolder)
        }
        verify(!SystemService.fileExists(parent + "/NamedCopy"))
    }

    function test_5_archiveLeavesOutTheCacheAndSave() {
        var zip = testFiles.makeFolder("archives") + "/road.zip"
        shell.writeArchive(SystemService.getUrlFromLocalFile(zip))
        tryVerify(function() { return SystemService.fileExists(zip) }, jobTimeout, "no archive was written")
        waitForJobEnd()
        closeMessage("Archiving finished.", "the end of the archive was not told")
        tryVerify(function() { return shownAlert() !== null }, jobTimeout, "nothing told that the archive's folder was not shown")
        verify(shownAlert().text.indexOf(SystemService.getPath(zip)) >= 0, "the archive's folder is not named: " + shownAlert().text)
        dismissAlert()
        var entries = testFiles.zipEntries(zip)
        verify(entries.indexOf("data/project.json") >= 0)
        verify(entries.indexOf("Game.tslproject") >= 0)
        verify(!entries.some(function(e) { return e.indexOf("cache/") === 0 }), "the cache was archived")

        // Nor does it open the project folder: File > Open project folder names it.
        var entry = menuEntries(shell.menuBar.menus[0]).filter(function(entry) {
            return entry.text === qsTr("Open project folder")
        })[0]
        verify(entry !== undefined && entry.enabled, "File > Open project folder is missing or grey")
        entry.trigger()
        tryVerify(function() { return shownAlert() !== null }, jobTimeout, "nothing told that the folder was not shown")
        verify(shownAlert().text.indexOf(ProjectData.getProjectPath()) >= 0, "the folder's place is not named: " + shownAlert().text)
        dismissAlert()
    }

    function test_6_aBrokenProjectIsReportedAndLeftAlone() {
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        var broken = baseFolder + "/Broken"
        verify(testFiles.copyFolder(projectFolder, broken))
        verify(testFiles.truncateFile(broken + "/data/project.json", 40))
        var before = testFiles.folderDigest(broken)

        shell.loadProject(SystemService.getUrlFromLocalFile(broken + "/Game.tslproject"))
        tryVerify(function() { return shownAlert() !== null }, jobTimeout, "no message for the broken project")
        // The user reads the one failure text; the reason is the log's.
        verify(shownAlert().text.indexOf("Failed to load a project") >= 0 && shownAlert().text.indexOf("data/project.json") < 0,
               "not the load's failure text: " + shownAlert().text)
        waitForJobEnd()
        verify(!ProjectData.projectLoaded)
        compare(testFiles.folderDigest(broken), before, "the broken project's files changed")
        dismissAlert()
    }

    // The window test's desktop opens no files: the help says where the guide is, and calls it
    // not installed only when it is not there.
    function test_7_helpThatCannotBeShownIsReported() {
        var path = SystemService.getHelpPath()
        shell.showHelp()
        tryVerify(function() { return shownAlert() !== null })
        var text = shownAlert().text
        verify(text.indexOf(path) >= 0, "the help's place is not named: " + text)
        compare(text.indexOf("not installed") >= 0, !SystemService.fileExists(path), text)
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
        compare(ProjectData.getGameInformationDataValue("title"), "", "a project made from a sample starts untitled")
        // Fixed at load without a step of the user's, and nothing to save.
        verify(!UndoRedo.canUndo, "opening the sample left an undo step: " + UndoRedo.lastTransactionName())
        verify(!ProjectData.modified, "the sample opens modified")
    }

    // The pane of that tab, once it shows.
    function referencesPane(region, name) {
        shell.setRegion(region)
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, name); return pane !== null }, jobTimeout,
                  "the tab shows no " + name)
        waitForJobEnd()
        return pane
    }

    // On the sample game: deleting an animation, a switch and a scene leaves nothing naming them,
    // a new item that takes a freed id is named by nothing, and undo brings every reference back.
    function test_8b_references_deletingLeavesNothingNamingTheItem() {
        verify(ProjectData.projectLoaded)
        var objectId = 2
        var animations = referencesPane(Gui.RegionAnimation, "animationList")
        var animationId = animations.addItem()
        verify(animationId >= 0)
        tryCompare(animations.treeListView, "focusId", animationId)
        UndoRedo.beginSequence("chooseAnimation")
        ProjectData.setObjectDataValue(objectId, "animationId", animationId)
        UndoRedo.endSequence()
        compare(ProjectData.getObjectDataValue(objectId, "animationId"), animationId)
        animations.setSelectedIdList([animationId])
        verify(animations.deleteSelected())
        tryVerify(function() { return !animations.treeListModel.exists(animationId) }, jobTimeout)
        compare(ProjectData.getObjectDataValue(objectId, "animationId"), -1, "the object kept the deleted animation")
        compare(animations.addItem(), animationId, "the new animation does not take the freed id")
        compare(ProjectData.getObjectDataValue(objectId, "animationId"), -1, "the object took the new animation")

        var sceneId = 1
        var cameraId = 5
        var switches = materialPage(Gui.SubRegionSwitch, "switchList")
        var usedBy = testFiles.visibleObject(shell, "switchReferrers")
        verify(usedBy !== null, "the switch list shows no used-by list")
        switches.setSelectedIdList([2000])
        tryCompare(usedBy, "itemId", 2000)
        var uses = usedBy.model.rowCount()
        UndoRedo.beginSequence("cameraSwitch")
        ProjectData.setScenePartDataValue(true, sceneId, cameraId, "switchObjectId", 0)
        ProjectData.setScenePartDataValue(true, sceneId, cameraId, "switchId", 2000)
        UndoRedo.endSequence()
        compare(ProjectData.getScenePartDataValue(true, sceneId, cameraId, "switchId"), 2000)
        usedBy.refresh()
        compare(usedBy.model.rowCount(), uses + 1, "the camera is not listed")
        verify(switches.deleteSelected())
        tryVerify(function() { return !switches.treeListModel.exists(2000) }, jobTimeout)
        compare(ProjectData.getScenePartDataValue(true, sceneId, cameraId, "switchId"), -1)
        compare(switches.addItem(), 2000, "the new switch does not take the freed id")
        switches.setSelectedIdList([2000])
        usedBy.refresh()
        compare(usedBy.model.rowCount(), 0, "the new switch is used by the camera")
        UndoRedo.undo()
        UndoRedo.undo()
        compare(ProjectData.getSwitchDataValue(0, 2000, "name"), "Goal reached")
        compare(ProjectData.getScenePartDataValue(true, sceneId, cameraId, "switchId"), 2000)
        switches.setSelectedIdList([2000])
        tryCompare(usedBy, "itemId", 2000)
        usedBy.refresh()
        compare(usedBy.model.rowCount(), uses + 1, "the old switch does not list the camera again")

        var scenes = referencesPane(Gui.RegionScene, "sceneList")
        var goalScreen = 3
        compare(ProjectData.getTransitionFlowScreenValue(goalScreen, "sceneMenuId"), 2)
        scenes.setSelectedIdList([2])
        verify(scenes.deleteSelected())
        tryVerify(function() { return !scenes.treeListModel.exists(2) }, jobTimeout)
        verify(ProjectData.getTransitionFlowScreenValue(goalScreen, "sceneMenuId") !== 2, "the scene's screen stayed")
        UndoRedo.undo()
        tryVerify(function() { return scenes.treeListModel.exists(2) }, jobTimeout)
        compare(ProjectData.getTransitionFlowScreenValue(goalScreen, "sceneMenuId"), 2)

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var path = ProjectData.getProjectPath()
        var data = readJson(path + "/data/project.json")
        var walker = data.objectList.filter(function(o) { return o.id === objectId })[0]
        compare(walker.animationId, -1, "the saved object names the new animation")
        compare(data.animationList.filter(function(a) { return a.id === animationId }).length, 1)

        var projectFile = path + "/Game.tslproject"
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        verify(!ProjectData.projectLoaded)
        shell.loadProject(SystemService.getUrlFromLocalFile(projectFile))
        tryVerify(function() { return ProjectData.projectLoaded }, jobTimeout, "the project did not open again")
        waitForJobEnd()
        compare(ProjectData.getObjectDataValue(objectId, "animationId"), -1, "the reopened object names an animation")
        compare(ProjectData.getScenePartDataValue(true, sceneId, cameraId, "switchId"), 2000)
        compare(ProjectData.getTransitionFlowScreenValue(goalScreen, "sceneMenuId"), 2)
    }

    // On the reopened sample: the switch's "used by" row names the camera where the user finds
    // it, the scene and the part under their kinds.
    function test_8ba_material_theUsedByRowNamesTheCameraUnderItsScene() {
        var switches = materialPage(Gui.SubRegionSwitch, "switchList")
        var usedBy = testFiles.visibleObject(shell, "switchReferrers")
        switches.setSelectedIdList([2000])
        tryCompare(usedBy, "itemId", 2000)
        usedBy.refresh()
        var camera = String(ProjectData.getScenePartDataValue(true, 1, 5, "name"))
        var rows = []
        for (var row = 0; row < usedBy.model.rowCount(); row++)
            rows.push(String(usedBy.model.data(usedBy.model.index(row, 0), 0)))
        var words = [qsTranslate("ReferrerListModel", "Scene"), qsTranslate("ReferrerListModel", "Others"), camera]
        verify(rows.some(function(name) {
            var at = -1
            return words.every(function(word) { at = name.indexOf(word, at + 1); return at >= 0 })
        }), "no row names the camera under its scene: " + JSON.stringify(rows))
        shell.setRegion(Gui.RegionScene)
    }

    // The jump targets of the switch's "used by" rows.
    function jumpsUsedByTargets(switchId) {
        var switches = materialPage(Gui.SubRegionSwitch, "switchList")
        var usedBy = testFiles.visibleObject(shell, "switchReferrers")
        switches.setSelectedIdList([switchId])
        tryCompare(usedBy, "itemId", switchId)
        usedBy.refresh()
        var targets = []
        for (var row = 0; row < usedBy.model.rowCount(); row++)
            targets.push(JSON.parse(usedBy.model.data(usedBy.model.index(row, 0), usedBy.model.RoleReference)))
        return targets
    }

    // On the reopened sample: "Move" on the switch's rows lands on the goal's command, chosen in
    // its action's list, and on the flow link whose condition names the switch.
    function test_8bb_jumps_aUsedByRowLandsOnTheCommandAndTheFlowLink() {
        var targets = jumpsUsedByTargets(2000)
        var command = targets.filter(function(t) { return t.region === Gui.RegionObject && t.commandId !== undefined })[0]
        verify(command !== undefined, "no row names the command: " + JSON.stringify(targets))
        shell.jumpLinkJson(JSON.stringify(command))
        var graph = null
        tryVerify(function() { graph = testFiles.visibleObject(shell, "objectActionGraph"); return graph !== null },
                  jobTimeout, "the jump did not show the action program")
        tryCompare(graph, "objectId", command.objectId, jobTimeout)
        tryCompare(graph, "actionId", command.actionId, jobTimeout)
        var lists = actionCommands(command.actionId)
        tryVerify(function() {
            return lists.model.actionId === command.actionId
                   && lists.model.selectedIdList.indexOf(command.commandId) >= 0
        }, jobTimeout, "the command is not chosen in its action's list")

        var link = targets.filter(function(t) { return t.transitionFlowLinkId !== undefined })[0]
        verify(link !== undefined, "no row names the flow link: " + JSON.stringify(targets))
        shell.jumpLinkJson(JSON.stringify(link))
        var flow = null
        tryVerify(function() { flow = testFiles.visibleObject(shell, "transitionFlowView"); return flow !== null },
                  jobTimeout, "the jump did not show the flow")
        tryCompare(flow, "linkId", link.transitionFlowLinkId, jobTimeout)

        shell.setRegion(Gui.RegionScene)
    }

    // --- the action program page and the jump into an object setting

    // On the reopened sample: "Move" on the switch's row of a viewport light lands on the light's
    // tab with that light chosen, not the first of the list.
    function test_8bc_jumps_aUsedByRowLandsOnTheObjectSetting() {
        var objectId = objectPage().objectId
        var switchId = ProjectData.getSwitchIdList().filter(function(id) { return id >= 2000 })[0]
        verify(switchId !== undefined, "the project has no switch of its own")
        var lights = ProjectData.getObjectViewportLightIdList(objectId).length
        UndoRedo.beginSequence("test.addObjectViewportLight")
        ProjectData.setObjectDataValue(objectId, "viewportLightSettingFlag", true)
        ProjectData.addObjectViewportLight(objectId)
        var lightId = ProjectData.addObjectViewportLight(objectId)
        ProjectData.setObjectViewportLightValue(objectId, lightId, "objectSwitch", false)
        ProjectData.setObjectViewportLightValue(objectId, lightId, "systemSwitchId", switchId)
        UndoRedo.endSequence()
        var row = jumpsUsedByTargets(switchId).filter(function(t) { return t.viewportLightId === lightId })[0]
        verify(row !== undefined, "no row names the light")
        compare(row.subRegion, Gui.SubRegionViewportLight)
        shell.jumpLinkJson(JSON.stringify(row))
        var page = objsettingsPage("objectViewportLightSetting")
        tryCompare(page, "objectId", objectId, jobTimeout)
        tryCompare(page, "focusId", lightId, jobTimeout, "the named light is not chosen")
        objsettingsUndo()
        tryVerify(function() { return ProjectData.getObjectViewportLightIdList(objectId).length === lights }, jobTimeout)
        objsettingsTab("actionProgramTab")
        shell.setRegion(Gui.RegionScene)
    }

    // Another object opens on its initial action; the Edit menu's Delete acts on the graph while
    // it has the keyboard; F6 plays the chosen action's motion, and "Edit motion" opens the
    // motion on the animation page.
    function test_8bd_actionprogram_initialActionEditMenuAndMotionPreview() {
        var graph = objectPage()
        var objectId = graph.objectId
        var list = testFiles.visibleObject(shell, "objectList")
        var other = ProjectData.getObjectIdList().filter(function(id) { return id !== objectId && list.isObject(id) })[0]
        list.setSelectedIdList([other])
        tryCompare(graph, "objectId", other, jobTimeout)
        list.setSelectedIdList([objectId])
        tryCompare(graph, "objectId", objectId, jobTimeout)
        var initial = ProjectData.getObjectDataValue(objectId, "initialActionId")
        tryCompare(graph, "actionId", initial, jobTimeout, "the object did not open on its initial action")

        var area = findChild(graph, "objectActionGraphMouseArea")
        var box = graph.actions.filter(function(action) { return action.id === initial })[0]
        objcanvasShow(graph, [box])
        waitForRendering(graph)
        mouseClick(area, box.x - graph.originX + 10, box.y - graph.originY + 10)
        tryCompare(shell.activeMenu, "objectName", "objectActionGraphEditMenu")
        verify(shell.activeMenuItemEnabled("copyMi"), "Copy is not offered for the chosen action")
        var count = graph.actions.length
        shell.triggerActiveMenuItem("deleteMi")
        tryVerify(function() { return graph.actions.length === count - 1 }, jobTimeout, "Delete left the action")
        UndoRedo.undo()
        tryVerify(function() { return graph.actions.length === count }, jobTimeout, "the undo did not bring the action back")

        // A double click on the empty canvas cancels linking as a right press does.
        graph.graph.startLinking(Gui.TypeAction, initial, -1, box.x, box.y)
        verify(graph.graph.linking)
        graph.doubleClickAt(graph.originX + 2, graph.originY + 2)
        verify(!graph.graph.linking, "a double click on the empty canvas left linking on")
        // Read again with nothing chosen, the page chooses the initial action.
        graph.graph.setFocusGraphItem(-1, -1, -1)
        graph.readFocus()
        compare(graph.actionId, -1)
        shell.mainWindow.object.updateSettings()
        compare(graph.actionId, initial, "updateSettings did not choose the initial action")

        graph.actionId = initial
        var motion = null
        tryVerify(function() { motion = testFiles.visibleObject(shell, "objectMotionPreview"); return motion !== null },
                  jobTimeout, "the action shows no motion preview")
        var motionId = ProjectData.getObjectActionValue(objectId, initial, "animMotionId")
        tryCompare(motion, "motionId", motionId)
        verify(motion.cellCount > 1, "the sample's motion is a single cell")
        verify(testFiles.keyClick(shell, Qt.Key_F6, Qt.NoModifier))
        tryVerify(function() { return motion.cellIndex > 0 }, jobTimeout, "F6 did not play the motion")
        verify(testFiles.keyClick(shell, Qt.Key_F6, Qt.NoModifier))
        verify(!motion.playing, "a second F6 did not pause")
        // The pane scrolls to the button, sideways too where the pane is narrower than the preview.
        verify(motion.width >= 300, "the motion preview is " + motion.width + " wide")
        var stop = findChild(motion, "objectMotionStopButton")
        var pane = testFiles.visibleObject(shell, "actionSettingPane").flickableItem
        var at = stop.mapToItem(pane.contentItem, 0, 0)
        pane.contentY = Math.max(0, Math.min(at.y, pane.contentHeight - pane.height))
        pane.contentX = Math.max(0, Math.min(at.x, pane.contentWidth - pane.width))
        waitForRendering(stop)
        verify(stop.enabled, "Stop is not offered for the paused motion")
        mouseClick(stop)
        compare(motion.cellIndex, 0)
        pane.contentX = 0

        findChild(motion, "editMotionMenuItem").trigger()
        var animation = null
        tryVerify(function() { animation = testFiles.visibleObject(shell, "animationPage"); return animation !== null },
                  jobTimeout, "Edit motion did not show the animation page")
        tryCompare(animation, "animationId", motion.animationId, jobTimeout)
        tryCompare(animation, "motionId", motionId, jobTimeout, "the motion is not chosen")
        shell.setRegion(Gui.RegionScene)
    }

    // What the running game reports as its object's action, in order.
    property var reportedActions: []
    Connections {
        target: ProjectData
        function onPlayerActionIdChanged() { testCase.reportedActions.push(ProjectData.playerActionId) }
    }

    // A double click on an action puts the previewed object into it in the running game.
    function test_8be_actionprogram_aDoubleClickSetsTheRunningGamesAction() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        var graph = objectPage()
        waitForJobEnd()
        var objectId = graph.objectId
        mouseClick(testFiles.visibleObject(shell, "objectToolbarPreviewButton"))
        tryVerify(function() { return ProjectData.playerObjectId === objectId && ProjectData.playerInstanceId >= 0 },
                  jobTimeout, "the game did not take the object")
        waitForJobEnd()
        var initial = ProjectData.getObjectDataValue(objectId, "initialActionId")
        var box = graph.actions.filter(function(action) { return action.id !== initial })[0]
        graph.actionId = box.id
        objcanvasShow(graph, [box])
        waitForRendering(graph)
        reportedActions = []
        var area = findChild(graph, "objectActionGraphMouseArea")
        mouseDoubleClickSequence(area, box.x - graph.originX + 10, box.y - graph.originY + 10)
        tryVerify(function() { return reportedActions.indexOf(box.id) >= 0 }, jobTimeout,
                  "the game never ran the double-clicked action: " + JSON.stringify(reportedActions))
        objsettingsEndPreview()
        shell.setRegion(Gui.RegionScene)
    }

    // The command picker's page of a kind: the kind checked on its tab, its page shown.
    function commandsCheckKind(picker, type) {
        var tab = picker.tabTypes.findIndex(function(types, index) { return picker.typesOfTab(index).indexOf(type) >= 0 })
        verify(tab >= 0, "the picker lists no kind " + type)
        picker.tabIndex = tab
        var kinds = findChild(picker.contentItem, "actionCommandKindList")
        tryCompare(kinds, "count", picker.typesOfTab(tab).length)
        kinds.positionViewAtIndex(picker.typesOfTab(tab).indexOf(type), ListView.Contain)
        waitForRendering(picker.contentItem)
        var check = null
        tryVerify(function() { check = visualChild(picker.contentItem, "kind" + type); return check !== null }, jobTimeout)
        verify(!check.checked, "a new pick shows kind " + type + " checked")
        mouseClick(check)
        tryVerify(function() { return picker.checked[type] === true }, jobTimeout, "kind " + type + " was not checked")
        tryVerify(function() { return picker.pages[type] && picker.pages[type].visible }, jobTimeout, "kind " + type + " shows no page")
        return picker.pages[type]
    }

    // The picker opens small; the user widens it to see a kind's settings whole, and it keeps
    // that size.
    function commandsOpenPicker(lists, why) {
        var picker = null
        tryVerify(function() {
            picker = testFiles.visibleObject(lists, "ObjectActionOtherExecutionCommandDialog"); return picker !== null
        }, jobTimeout, "the command picker did not open on " + why)
        picker.width = Math.max(picker.width, 760)
        picker.height = Math.max(picker.height, 600)
        return picker
    }

    function commandsSetSeconds(page, seconds) {
        var field = findChild(page, "commandField_duration300")
        verify(field !== null, "the page shows no time")
        field.value = seconds
        field.editingFinished()
    }

    function commandsRowOf(model, id) {
        return model.getIndexById(id)
    }

    // A compiler standing in for the companion while it answers that it is not there.
    property QtObject commandsCompiler: QtObject {
        signal coffeeJsReceived(int key, string result)
        function requestCoffeeJs(key, source) {
            var text = JSON.parse(source)
            coffeeJsReceived(key, JSON.stringify({ "javascript": "var a;\n\na = " + text.replace(/^a = /, "") + ";\n",
                                                   "error": "", "line": 0 }))
        }
    }

    // On the sample game: the walker's first action gets a wait of 1.5 s and a CoffeeScript
    // variable change through "+"; a script the compiler refuses opens the script error and
    // adds nothing; fixed, both come in one step. A double-click sets the wait to 2 s, it is
    // made configurable, and the placed walker's copy is set to 3 s on the Scene tab; the saved
    // project holds 600, 900 and the compiled JavaScript.
    // The command list of the object's first action on the object tab, scrolled into sight in a
    // tall window: {lists, actionId, shellHeight}.
    function commandsOfFirstAction(objectId) {
        var shellHeight = shell.height
        shell.height = 1000
        tryCompare(shell, "height", 1000)
        shell.setRegion(Gui.RegionObject)
        var graph = null
        tryVerify(function() { graph = testFiles.visibleObject(shell, "objectActionGraph"); return graph !== null },
                  jobTimeout, "the object tab shows no action program")
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([objectId])
        tryCompare(graph, "objectId", objectId, jobTimeout)
        tryVerify(function() { return graph.actions.length > 0 }, jobTimeout, "the object shows no actions")
        var actionId = graph.actions[0].id
        graph.actionId = actionId
        var lists = commandsInSight(actionId)
        // Choosing the object masks input until its lists have settled.
        waitForJobEnd()
        return { "lists": lists, "actionId": actionId, "shellHeight": shellHeight }
    }

    // The chosen action's commands, a section of its settings in the pane beside the canvas, once
    // they are the action's.
    function actionCommands(actionId) {
        var commands = null
        tryVerify(function() {
            var pane = testFiles.visibleObject(shell, "actionSettingPane")
            var setting = pane ? testFiles.visibleObject(pane, "objectActionSetting") : null
            commands = setting ? setting.commandList : null
            return commands !== null && commands.model.actionId === actionId
        }, jobTimeout, "the action's commands are not shown")
        return commands
    }

    // The chosen action's commands with the pane scrolled to show the whole list and its "+", as
    // the user scrolls to them.
    function commandsInSight(actionId) {
        var commands = actionCommands(actionId)
        var pane = testFiles.visibleObject(shell, "actionSettingPane")
        var flick = pane.flickableItem
        tryVerify(function() {
            var at = commands.mapToItem(flick.contentItem, 0, 0)
            flick.contentY = Math.max(0, Math.min(at.y, flick.contentHeight - flick.height))
            var top = commands.mapToItem(pane.viewport, 0, 0).y
            return top >= 0 && top + commands.height <= pane.viewport.height
        }, jobTimeout, "the action's commands do not come into the pane's sight")
        waitForRendering(shell.contentItem)
        return commands
    }

    // The command of the kind last in the list's rows, by id.
    function commandsLastOfKind(model, type) {
        var id = -1
        for (var row = 0; row < model.rowCount(); row++) {
            if (model.data(model.index(row, 0), ObjectActionCommandListModel.RoleType) === type)
                id = model.getIdByIndex(row)
        }
        return id
    }

    // The page of a placed object's configurable command on the Scene tab's object settings.
    function commandsCopyOnScene(sceneId, partId, commandId) {
        shell.setRegion(Gui.RegionScene)
        var scenes = null
        tryVerify(function() { scenes = testFiles.visibleObject(shell, "sceneList"); return scenes !== null }, jobTimeout)
        scenes.treeListView.focusOn(sceneId)
        testFiles.visibleObject(shell, "sceneTabView").currentIndex = 1
        var parts = null
        tryVerify(function() { parts = testFiles.visibleObject(shell, "scenePartList"); return parts !== null && parts.sceneId === sceneId },
                  jobTimeout, "the scene's objects are not listed")
        parts.treeListView.focusOn(partId)
        var copy = null
        tryVerify(function() {
            var view = testFiles.visibleObject(shell, "sceneObjectSetting")
            var loader = view ? findChild(view, "configurableCommand" + commandId) : null
            copy = loader ? loader.item : null
            return copy !== null
        }, jobTimeout, "the placed object shows no configurable command " + commandId)
        return copy
    }

    function test_8c_commands_addEditAndSetThemPerInstance() {
        verify(ProjectData.projectLoaded)
        var walker = 2, sceneId = 1, walkerPart = 2
        compare(ProjectData.getObjectDataValue(walker, "name"), "Walker")
        var first = commandsOfFirstAction(walker)
        var shellHeight = first.shellHeight
        var actionId = first.actionId
        var lists = first.lists
        var model = lists.model
        var rows = model.rowCount()

        // 1. "+", "Wait" and "Change switch/variable", 1.5 s and a CoffeeScript assignment.
        mouseClick(findChild(lists, "appendCommandButton"))
        var picker = commandsOpenPicker(lists, "\"+\"")
        var wait = commandsCheckKind(picker, ProjectData.ActionCommandWait)
        commandsSetSeconds(wait, 1.5)
        var change = commandsCheckKind(picker, ProjectData.ActionCommandSwitchVariableChange)
        waitForRendering(picker.contentItem)
        mouseClick(findChild(change, "commandField_swtch"))
        tryCompare(change.values, "swtch", false)
        var valueType = findChild(change, "commandField_variableAssignValueType")
        valueType.currentIndex = 3
        valueType.activated(3)
        tryVerify(function() { return findChild(change, "commandRow_useCoffeeScript").visible })
        waitForRendering(picker.contentItem)
        mouseClick(findChild(change, "commandField_useCoffeeScript"))
        tryCompare(change.values, "useCoffeeScript", true)
        findChild(change, "commandField_assignScript").text = "a = ("
        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        var error = null
        tryVerify(function() { error = testFiles.visibleObject(shell, "PluginScriptErrorDialog"); return error !== null },
                  jobTimeout, "no script error was shown")
        verify(error.errorText !== "")
        verify(picker.visible, "the picker closed on a script error")
        compare(model.rowCount(), rows, "a refused script added commands")
        error.close()

        // 2. Fixed, both come in. While the companion cannot compile, a stand-in answers.
        var queue = findChild(shell, "coffeeScriptQueue")
        var realCompiler = queue.compiler
        if (error.errorText.indexOf("not available") >= 0)
            queue.compiler = commandsCompiler
        findChild(change, "commandField_assignScript").text = "a = 1"
        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        tryVerify(function() { return !picker.visible }, jobTimeout, "the picker stayed open")
        queue.compiler = realCompiler
        tryVerify(function() { return model.rowCount() === rows + 2 }, jobTimeout, "the two commands have no rows")
        compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.appendNew")
        var waitId = commandsLastOfKind(model, ProjectData.ActionCommandWait)
        verify(waitId >= 0)
        commandsWaitId = waitId
        compare(JSON.parse(model.getJson(waitId)).duration300, 450)

        // 3. A double-click on the wait opens it alone; 2 s is one step.
        var list = findChild(lists, "objectActionCommandList")
        list.positionViewAtIndex(commandsRowOf(model, waitId), ListView.Contain)
        waitForRendering(list)
        var waitRow = null
        tryVerify(function() { waitRow = list.itemAtIndex(commandsRowOf(model, waitId)); return waitRow !== null }, jobTimeout)
        mouseDoubleClickSequence(waitRow, waitRow.width / 2, waitRow.height / 2)
        picker = commandsOpenPicker(lists, "a double-click")
        compare(picker.checkedTypeList, [ProjectData.ActionCommandWait])
        tryVerify(function() { return picker.pages[ProjectData.ActionCommandWait].visible })
        commandsSetSeconds(picker.pages[ProjectData.ActionCommandWait], 2)
        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        tryVerify(function() { return !picker.visible }, jobTimeout, "the picker stayed open")
        compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.applyTo")
        compare(JSON.parse(model.getJson(waitId)).duration300, 600)

        // 4. Configurable, and the placed walker's copy set to 3 s on the Scene tab.
        tryVerify(function() { waitRow = list.itemAtIndex(commandsRowOf(model, waitId)); return waitRow !== null }, jobTimeout)
        mouseClick(findChild(waitRow, "commandConfigurableButton"))
        tryVerify(function() {
            return model.data(model.index(commandsRowOf(model, waitId), 0), ObjectActionCommandListModel.RoleInstanceConfigurable)
        }, jobTimeout, "the wait was not made configurable")
        var copy = commandsCopyOnScene(sceneId, walkerPart, waitId)
        compare(JSON.parse(copy.json).duration300, 600)
        commandsSetSeconds(copy, 3)
        compare(UndoRedo.lastTransactionName(), "setSceneObjectCommand update")
        compare(JSON.parse(model.getJson(waitId)).duration300, 600, "the object's wait changed with its copy")
        testFiles.visibleObject(shell, "sceneTabView").currentIndex = 0

        // 5. Saved and read back.
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var folder = ProjectData.getProjectPath()
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        verify(!ProjectData.projectLoaded)
        shell.loadProject(SystemService.getUrlFromLocalFile(folder + "/Game.tslproject"))
        tryVerify(function() { return ProjectData.projectLoaded }, jobTimeout, "the project did not open again")
        waitForJobEnd()
        var data = readJson(folder + "/data/project.json")
        var object = data.objectList.filter(function(item) { return item.id === walker })[0]
        var action = object.actionList.filter(function(item) { return item.id === actionId })[0]
        var saved = action.objCommandList.filter(function(item) { return item.id === waitId })[0]
        compare(saved.wait.duration300, 600)
        verify(saved.instanceConfigurable)
        var assign = action.objCommandList.filter(function(item) {
            return item.commandType === ProjectData.ActionCommandSwitchVariableChange && item.switchVariableChange.useCoffeeScript
        })[0]
        verify(assign.switchVariableChange.javaScript !== "", "the compiled JavaScript was not stored")
        compare(assign.switchVariableChange.assignScript, "a = 1")
        var scene = data.sceneList.filter(function(item) { return item.id === sceneId })[0]
        verify(JSON.stringify(scene).indexOf("\"duration300\":900") >= 0, "the walker's copy of 3 s is not on disk")
        shell.height = shellHeight
        shell.setRegion(Gui.RegionScene)
    }

    // "+" on the walker's first action and the reset command: the list's "+" opens the
    // selection dialog, a project switch ticked on its switch tab comes back as a labelled row,
    // and the picker's OK adds the command holding it in one step.
    function test_8cd_switchlist_aResetCommandTakesTheTickedSwitch() {
        verify(ProjectData.projectLoaded)
        var first = commandsOfFirstAction(2)
        var lists = first.lists
        var model = lists.model
        var rows = model.rowCount()
        mouseClick(findChild(lists, "appendCommandButton"))
        var picker = commandsOpenPicker(lists, "\"+\"")
        var reset = commandsCheckKind(picker, ProjectData.ActionCommandSwitchVariableReset)
        waitForRendering(picker.contentItem)
        var add = findChild(reset, "resetListAdd")
        mouseClick(add)
        var dialog = add.parent.selectDialog
        tryCompare(dialog, "visible", true)
        compare(dialog.variable, true, "the dialog opens on its variable tab")
        mouseClick(visualChild(dialog.contentItem, "switchVariableTab1"))
        tryCompare(dialog, "variable", false)
        var check = null
        tryVerify(function() { check = visualChild(dialog.switchList, "treeCheckBox"); return check !== null },
                  jobTimeout, "the switch tab shows no switch to tick")
        mouseClick(check)
        tryCompare(dialog.switchList.getCheckList(), "length", 1)
        var pair = dialog.switchList.getCheckList()[0]
        mouseClick(visualChild(dialog.contentItem, "okButton"))
        tryCompare(dialog, "visible", false)
        var row = null
        tryVerify(function() { row = findChild(reset, "resetEntry0"); return row !== null }, jobTimeout, "the pick shows no row")
        var separator = qsTranslate("SwitchVariableSelectListModel", "%1/Switch:%2").split("%2")[0].split("%1")[1]
        verify(row.children[1].text.indexOf(separator) > 0, row.children[1].text)

        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        tryVerify(function() { return !picker.visible }, jobTimeout, "the picker stayed open")
        tryVerify(function() { return model.rowCount() === rows + 1 }, jobTimeout, "the reset command has no row")
        compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.appendNew")
        var id = commandsLastOfKind(model, ProjectData.ActionCommandSwitchVariableReset)
        compare(JSON.parse(model.getJson(id)), [{ "swtch": true, "objectId": pair[0], "itemId": pair[1] }])
        UndoRedo.undo()
        tryVerify(function() { return model.rowCount() === rows }, jobTimeout, "the undo left the reset command")
        shell.height = first.shellHeight
    }

    // The wait that the road made configurable on the walker.
    property int commandsWaitId: -1

    function commandsFlickableOf(item) {
        for (var up = item.parent; up; up = up.parent) {
            if (up.contentY !== undefined && up.contentItem !== undefined)
                return up
        }
        return null
    }

    function commandsInView(flickable, item) {
        var top = item.mapToItem(flickable.contentItem, 0, 0).y - flickable.contentY
        return top >= 0 && top < flickable.height
    }

    // The placed walker's wait set to 4 s and undone: the undo's jump shows that copy on the
    // Scene tab again, scrolled into view and back at 3 s.
    function test_8ca_commands_anUndoneCopyIsScrolledIntoView() {
        verify(commandsWaitId >= 0, "the road made no configurable wait")
        var sceneId = 1, walkerPart = 2
        var copy = commandsCopyOnScene(sceneId, walkerPart, commandsWaitId)
        compare(JSON.parse(copy.json).duration300, 900)
        commandsSetSeconds(copy, 4)
        compare(UndoRedo.lastTransactionName(), "setSceneObjectCommand update")
        var flickable = commandsFlickableOf(copy)
        verify(flickable !== null, "the object settings do not scroll")
        flickable.contentY = 0
        verify(!commandsInView(flickable, copy), "the copy shows without scrolling; the jump proves nothing")
        UndoRedo.undo()
        var view = testFiles.visibleObject(shell, "sceneObjectSetting")
        tryVerify(function() {
            var loader = findChild(view, "configurableCommand" + commandsWaitId)
            return loader && loader.item && JSON.parse(loader.item.json).duration300 === 900
                    && commandsInView(flickable, loader)
        }, jobTimeout, "the undone copy is not shown at 3 s")
        testFiles.visibleObject(shell, "sceneTabView").currentIndex = 0
    }

    // The activated entry of a picker row, as a user's choice.
    function commandsChoose(page, key, value) {
        var field = findChild(page, "commandField_" + key)
        verify(field !== null, "the page shows no " + key)
        var index = -1
        tryVerify(function() { index = field.list.ids.indexOf(value); return index >= 0 }, jobTimeout,
                  key + " offers no " + value)
        field.currentIndex = index
        field.activated(index)
        tryCompare(page.values, key, value)
        return field
    }

    // The sound page plays the picked sound at the sound's own volume, and nothing plays once
    // the picker is closed; the action and direction rows list the walker's own actions and
    // directions.
    function test_8cb_commands_aSoundPlaysAndPickersListTheObjectsItems() {
        var walker = 2
        var first = commandsOfFirstAction(walker)
        var model = first.lists.model
        mouseClick(findChild(first.lists, "appendCommandButton"))
        var picker = commandsOpenPicker(first.lists, "\"+\"")

        var sound = commandsCheckKind(picker, ProjectData.ActionCommandSoundPlay)
        var jump = 1
        commandsChoose(sound, "seId", jump)
        compare(sound.values.volume, ProjectData.getSeDataValue(jump, "volume"))
        var preview = findChild(sound, "soundPreview")
        waitForRendering(picker.contentItem)
        mouseClick(findChild(preview, "playButton"))
        var player = findChild(preview, "mediaPlayer")
        // The short sample may be over before the test looks.
        tryVerify(function() { return player.state === player.Playing || player.state === player.Ended }, jobTimeout,
                  "the sound did not play")
        compare(player.volume, sound.values.volume)

        var exec = commandsCheckKind(picker, ProjectData.ActionCommandActionExec)
        commandsChoose(exec, "objectId", -2)
        var actionIds = ProjectData.getObjectActionIdList(walker)
        var actions = findChild(exec, "commandField_actionId")
        tryCompare(actions.list.ids, "length", actionIds.length + 1)
        var last = actionIds[actionIds.length - 1]
        commandsChoose(exec, "actionId", last)
        compare(actions.currentText, String(ProjectData.getObjectActionValue(walker, last, "name")))

        var move = commandsCheckKind(picker, ProjectData.ActionCommandDirectionMove)
        var directions = findChild(move, "commandField_directionId")
        compare(directions.list.ids[0], -2)
        compare(directions.currentIndex, 0, "a new move does not take the move direction")

        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        tryVerify(function() { return !picker.visible }, jobTimeout, "the picker stayed open")
        tryVerify(function() { return player.state !== player.Playing }, jobTimeout, "the sound plays on")
        var execId = commandsLastOfKind(model, ProjectData.ActionCommandActionExec)
        verify(execId >= 0, "the action command was not added")
        compare(JSON.parse(model.getJson(execId)).actionId, last)
        compare(JSON.parse(model.getJson(commandsLastOfKind(model, ProjectData.ActionCommandSoundPlay))).seId, jump)
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        shell.height = first.shellHeight
        shell.setRegion(Gui.RegionScene)
        // The picker was a window of its own: the editor's window takes the input again.
        shell.requestActivate()
        tryVerify(function() { return shell.active })
    }

    // "Create an empty project" makes a project without a template, through the same job and
    // progress dialog, and opens it.
    // The object an export carries from the sample to the empty project, and its archive.
    property string exchangeObjectName: ""
    property string exchangeArchive: ""

    // Clicks the progress dialog's Cancel as soon as the job reports progress, before its end
    // is taken up; once.
    function cancelAtFirstProgress(exchange) {
        var cancelled = { done: false }
        var cancelOnce = function() {
            exchange.progressChanged.disconnect(cancelOnce)
            var progress = testFiles.visibleObject(shell, "ProgressBarDialog")
            verify(progress !== null, "no progress dialog shows the job")
            mouseClick(findChild(progress, "progressCancelButton"))
            cancelled.done = true
        }
        exchange.progressChanged.connect(cancelOnce)
        return cancelled
    }

    // A command row of the walker's first action dragged with the mouse below the next row goes
    // there in one undo step, and the undo puts it back.
    // The toolbar offers Preview for the chosen object and Stop only while the game holds it.
    function test_8c_objcanvas2_theToolbarOffersPreviewForTheChosenObject() {
        var walker = 2
        shell.setRegion(Gui.RegionObject)
        var graph = null
        tryVerify(function() { graph = testFiles.visibleObject(shell, "objectActionGraph"); return graph !== null },
                  jobTimeout, "the object tab shows no action program")
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([walker])
        tryCompare(graph, "objectId", walker, jobTimeout)
        tryVerify(function() { return graph.actions.length > 0 }, jobTimeout, "the walker shows no actions")
        var preview = testFiles.visibleObject(shell, "objectToolbarPreviewButton")
        verify(preview !== null && preview.enabled, "the toolbar offers no Preview")
        compare(preview.text, "Preview")
        compare(testFiles.visibleObject(shell, "objectToolbarStopButton").enabled, ProjectData.playerInstanceId >= 0)

        shell.setRegion(Gui.RegionScene)
    }

    function test_8c_objcanvas_aCommandRowIsDraggedBelowTheNext() {
        var walker = 2
        var shellHeight = shell.height
        shell.height = 1000
        tryCompare(shell, "height", 1000)
        shell.setRegion(Gui.RegionObject)
        var graph = null
        tryVerify(function() { graph = testFiles.visibleObject(shell, "objectActionGraph"); return graph !== null },
                  jobTimeout, "the object tab shows no action program")
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([walker])
        tryCompare(graph, "objectId", walker, jobTimeout)
        tryVerify(function() { return graph.actions.length > 0 }, jobTimeout, "the walker shows no actions")
        graph.actionId = graph.actions[0].id
        var lists = commandsInSight(graph.actionId)
        waitForJobEnd()
        var model = lists.model
        verify(model.rowCount() >= 2, "the walker's first action has fewer than two commands")
        var idAt = function(row) { return model.data(model.index(row, 0), ObjectActionCommandListModel.RoleId) }
        var first = idAt(0), second = idAt(1)
        var list = findChild(lists, "objectActionCommandList")
        waitForRendering(list)
        // The first row, held and pulled down until its middle lies on the second row. The
        // pointer moves in the list's frame: the row follows the mouse once it has gone the drag
        // threshold, so positions in the row's own frame would shift with it.
        var start = listRow(list, 0).mapToItem(list, 60, 16)
        mousePress(list, start.x, start.y)
        for (var y = 4; y <= 48; y += 4)
            mouseMove(list, start.x, start.y + y, 5, Qt.LeftButton)
        mouseRelease(list, start.x, start.y + 48)
        tryVerify(function() { return idAt(1) === first }, jobTimeout, "the dragged row did not go below the next")
        compare(idAt(0), second)
        compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.applyMove")
        UndoRedo.undo()
        tryVerify(function() { model.refresh(); return idAt(0) === first }, jobTimeout, "the undo did not put the row back")
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        shell.height = shellHeight
        shell.setRegion(Gui.RegionScene)
    }

    // On the sample game: an object is exported from its list's menu behind the progress
    // dialog; a first try cancelled there writes nothing.
    function test_8c_exchange_anObjectIsExportedBehindTheProgressDialog() {
        verify(ProjectData.projectLoaded)
        objectPage()
        var list = testFiles.visibleObject(shell, "objectList")
        verify(list.exportable, "the chosen object cannot be exported")
        exchangeObjectName = ProjectData.getObjectDataValue(list.itemId, "name")
        list.contextMenu.exportMi.trigger()
        var dialog = list.exportDialog
        tryCompare(dialog, "visible", true)
        verify(dialog.rows.length >= 2, "the dialog lists nothing to export")
        exchangeArchive = testFiles.makeFolder("exchange") + "/road.tslexport"
        dialog.archiveTitle = "Road pack"
        var ok = findChild(dialog.contentItem, "exportOkButton")
        // OK asks where to save the archive; the export starts when a file is chosen.
        var save = function() {
            mouseClick(ok)
            tryVerify(function() { return dialog.fileDialog.visible }, jobTimeout, "OK asked for no file")
            compare(dialog.fileDialog.title, "Select a exported file to be saved")
            verify(!dialog.exchange.busy, "the export started before a file was chosen")
            dialog.fileDialog.close()
            dialog.fileDialog.fileUrl = SystemService.getUrlFromLocalFile(exchangeArchive)
            dialog.fileDialog.accepted()
        }

        var cancelled = cancelAtFirstProgress(dialog.exchange)
        save()
        tryVerify(function() { return cancelled.done }, jobTimeout, "the job never reported progress")
        tryVerify(function() { return !dialog.exchange.busy }, jobTimeout)
        waitForJobEnd()
        verify(shownAlert() === null, "a cancel is no failure to tell")
        verify(dialog.visible, "a cancelled export leaves the dialog open")
        verify(!SystemService.fileExists(exchangeArchive), "a cancelled export wrote the archive")

        save()
        tryCompare(dialog, "visible", false, jobTimeout, "the export did not end")
        closeMessage("Export finished.", "the export's end was not told")
        waitForJobEnd()
        verify(SystemService.fileExists(exchangeArchive))
        verify(testFiles.zipEntries(exchangeArchive).indexOf("data/asset.json") >= 0)
    }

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
        // Jobs of the project just left may still mask the input; a click before the mask lifts is lost.
        waitForJobEnd()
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

    // The empty project takes the sample's object behind the progress dialog; the object is
    // found in the list under "Imported assets", and one undo takes the import back.
    function test_9a_exchange_theObjectIsImportedIntoAnotherProject() {
        verify(exchangeArchive !== "" && ProjectData.projectName === "EmptyGame")
        shell.setRegion(Gui.RegionObject)
        var list = null
        tryVerify(function() { list = testFiles.visibleObject(shell, "objectList"); return list !== null }, jobTimeout)
        var before = ProjectData.getObjectIdList().length
        var dialog = list.importDialog
        // The list's Import asks for the file; the picked file is read as the picker hands it on.
        list.contextMenu.importMi.trigger()
        var picker = findChild(dialog, "ImportFileDialog")
        tryCompare(picker, "visible", true, jobTimeout, "Import asked for no file")
        picker.close()
        tryCompare(picker, "visible", false)
        dialog.openArchive(exchangeArchive)
        tryCompare(dialog, "visible", true, jobTimeout, "the archive was not shown")
        waitForJobEnd()
        verify(dialog.rows.some(function(row) { return row.name === exchangeObjectName }),
               "the archive does not list " + exchangeObjectName)

        var cancelled = cancelAtFirstProgress(dialog.exchange)
        mouseClick(findChild(dialog.contentItem, "importOkButton"))
        tryVerify(function() { return cancelled.done }, jobTimeout, "the import never reported progress")
        tryVerify(function() { return !dialog.exchange.busy }, jobTimeout)
        waitForJobEnd()
        compare(ProjectData.getObjectIdList().length, before, "a cancelled import added objects")
        verify(dialog.visible, "a cancelled import leaves the dialog open")

        mouseClick(findChild(dialog.contentItem, "importOkButton"))
        tryCompare(dialog, "visible", false, jobTimeout, "the import did not end")
        waitForJobEnd()
        verify(shownAlert() === null, "the import told a failure")
        closeMessage("Import finished.", "the import did not tell that it finished")
        tryVerify(function() { return list.selectedIdList.length === 1 }, jobTimeout, "the new object is not chosen")
        var imported = list.selectedIdList[0]
        verify(ProjectData.getObjectDataValue(imported, "name").indexOf(exchangeObjectName) === 0,
               "the import chose another object")
        verify(ProjectData.getObjectIdList().length > before)
        compare(UndoRedo.lastTransactionName(), "import")
        UndoRedo.undo()
        compare(ProjectData.getObjectIdList().length, before, "one undo takes the import back")
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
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
        // The list's window goes with the press, so the release must not be sent to it.
        verify(testFiles.keyClick(null, Qt.Key_Escape))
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

    // A closed file dialog leaves no platform dialog behind: a live one keeps watching its
    // last folder and its file-information thread wakes at every change there.
    function test_9zs_companion_aClosedFileDialogLeavesNothingAlive() {
        waitForJobEnd()
        tryVerify(function() { return testFiles.fileDialogCount() === 0 }, jobTimeout, "a file dialog outlived its use")
        shell.saveProjectAs()
        tryVerify(function() { return testFiles.fileDialogCount(true) > 0 }, jobTimeout, "Save as showed no dialog")
        verify(testFiles.cancelShownFileDialogs() > 0)
        tryVerify(function() { return testFiles.fileDialogCount() === 0 }, jobTimeout, "the cancelled dialog stayed")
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

    // ---- Fits and reads: every tab at the two window sizes, in each language.
    function fitsUseLanguage(locale) {
        SystemService.displayLocale = locale
        testFiles.installEditorTranslation()
    }

    // A copy of the sample under a short name of its own (the name shows in the window).
    function fitsOpenStarter(name) {
        var folder = testFiles.makeFolder(name)
        verify(testFiles.copyFolder(SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../../../samples/Starter")), folder))
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        shell.loadProject(SystemService.getUrlFromLocalFile(folder + "/Game.tslproject"))
        tryVerify(function() { return ProjectData.projectLoaded }, jobTimeout, "the sample did not open")
        waitForJobEnd()
    }

    function fitsShownFaults(language, where) {
        waitForRendering(shell.contentItem)
        return testFiles.shownTextFaults(shell, language).map(function(fault) { return where + " " + fault })
    }

    function fitsWalk(language, size) {
        var faults = []
        for (var region = Gui.RegionScene; region <= Gui.RegionPlugin; region++) {
            shell.setRegion(region)
            tryCompare(testFiles.visibleObject(shell, "MainWindow"), "currentIndex", region)
            faults = faults.concat(fitsShownFaults(language, size + " region " + region))
        }
        // The object's setting tabs, for the sample's first object.
        shell.setRegion(Gui.RegionObject)
        var page = shell.mainWindow.object
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([ProjectData.getObjectIdList()[0]])
        tryVerify(function() { return page.objectId >= 0 })
        // The action panel and its commands, for the object's first action.
        var graph = null
        tryVerify(function() { graph = testFiles.visibleObject(shell, "objectActionGraph"); return graph !== null && graph.actions.length > 0 },
                  jobTimeout, "the sample's object shows no actions")
        graph.actionId = graph.actions[0].id
        faults = faults.concat(fitsShownFaults(language, size + " object action"))
        for (var t = 0; t < page.tabs.length; t++) {
            var tab = page.tabs[t]
            if (tab.flag !== undefined || tab.button !== undefined)
                continue
            page.currentTab = tab.name
            faults = faults.concat(fitsShownFaults(language, size + " object tab " + tab.name))
        }
        page.currentTab = "actionProgram"
        return faults.concat(fitsAnimationMotion(language, size))
    }

    // The animation page's motion settings show only while a motion is chosen, below the lists
    // and the timeline: they are read with the first motion chosen, scrolled into view.
    function fitsAnimationMotion(language, size) {
        shell.setRegion(Gui.RegionAnimation)
        var list = null
        tryVerify(function() { list = testFiles.visibleObject(shell, "animationList"); return list !== null })
        var animationId = ProjectData.getAnimationIdList()[0]
        list.setSelectedIdList([animationId])
        var page = animationPage()
        tryCompare(page, "animationId", animationId)
        listRow(testFiles.visibleObject(shell, "motionListView"), 0)
        page.motionModel.setSelected(page.motionModel.getIdByIndex(0), true, true)
        page.selectMotions(page.motionModel.getSelectedIdList())
        var motion = null
        tryVerify(function() { motion = testFiles.visibleObject(shell, "motionSettings"); return motion !== null })
        var settings = testFiles.visibleObject(shell, "animationSettings")
        function shown() {
            var top = settings.mapFromItem(motion, 0, 0).y
            return top >= 0 && top + motion.height <= settings.height
        }
        // The page is laid out over a few frames after the choice, and moves as pictures load:
        // read again until the section was in view when read.
        var faults = []
        tryVerify(function() {
            var at = settings.contentItem.mapFromItem(motion, 0, 0).y
            settings.contentY = Math.min(at, Math.max(0, settings.contentHeight - settings.height))
            faults = fitsShownFaults(language, size + " animation motion")
            return shown()
        }, jobTimeout, "the motion settings do not scroll into view")
        settings.contentY = 0
        return faults
    }

    function test_9zwa_fits_everyTabFitsAndReadsInEachLanguage() {
        var width = shell.width, height = shell.height
        var faults = []
        var languages = [["en_US", "en"], ["ja_JP", "ja"]]
        var sizes = [[1280, 800], [1920, 1080]]
        // The later tests read English in a window of the size they had.
        try {
        for (var l = 0; l < languages.length; l++) {
            // The language takes effect as after a restart: the project is read in it.
            fitsUseLanguage(languages[l][0])
            fitsOpenStarter("FitsTab" + l)
            for (var s = 0; s < sizes.length; s++) {
                shell.width = sizes[s][0]
                shell.height = sizes[s][1]
                tryCompare(shell.contentItem, "width", sizes[s][0])
                faults = faults.concat(fitsWalk(languages[l][1], sizes[s].join("x")))
            }
        }
        } finally {
            fitsUseLanguage("en_US")
            shell.width = width
            shell.height = height
            shell.setRegion(Gui.RegionScene)
        }
        for (var f = 0; f < Math.min(faults.length, 40); f++)
            console.warn("fits: " + faults[f])
        verify(faults.length === 0, faults.length + " texts do not fit or read, the first: " + faults[0])
    }

    // A shown dialog stands centred over the window, moved onto the screen where it would leave it.
    function fitsPlacementFaults(dialog, name) {
        var screen = dialog.screen
        function onScreen(at, size, start, length) { return Math.max(start, Math.min(at, start + length - size)) }
        var x = onScreen(shell.x + (shell.width - dialog.width) / 2, dialog.width, screen.virtualX, screen.width)
        var y = onScreen(shell.y + (shell.height - dialog.height) / 2, dialog.height, screen.virtualY, screen.height)
        tryVerify(function() { return Math.abs(dialog.x - x) <= 16 && Math.abs(dialog.y - y) <= 16 }, 5000,
                  name + " opens at " + dialog.x + "," + dialog.y + ", not over the window at " + x + "," + y)
        return dialog.transientParent === shell ? [] : [name + " does not belong to the window"]
    }

    // Each main dialog opens centred over the window, and its texts fit and read.
    function fitsDialog(open, name, language) {
        open()
        var dialog = null
        tryVerify(function() { dialog = testFiles.visibleObject(shell, name); return dialog !== null }, jobTimeout,
                  name + " did not open")
        waitForRendering(dialog.contentItem)
        var faults = fitsPlacementFaults(dialog, name)
        faults = faults.concat(testFiles.shownTextFaults(dialog, language).map(function(f) { return name + " " + f }))
        dialog.visible = false
        tryVerify(function() { return testFiles.visibleObject(shell, name) === null })
        return faults
    }

    function test_9zwb_fits_theMainDialogsOpenOverTheWindowAndFitInEachLanguage() {
        var width = shell.width, height = shell.height
        shell.width = 1280
        shell.height = 800
        var faults = []
        var languages = [["en_US", "en"], ["ja_JP", "ja"]]
        try {
        for (var l = 0; l < languages.length; l++) {
            fitsUseLanguage(languages[l][0])
            fitsOpenStarter("FitsDlg" + l)
            var language = languages[l][1]
            shell.setRegion(Gui.RegionScene)
            var scenes = null
            tryVerify(function() { scenes = testFiles.visibleObject(shell, "sceneList"); return scenes !== null })
            scenes.treeListView.focusOn(1)
            tryCompare(scenes, "focusId", 1)
            // The layout navigator keeps off the middle of the canvas (shown for this, as it was before).
            var canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas")
            var navigatorWasShown = canvas.navigatorVisible
            canvas.navigatorVisible = true
            var navigator = null
            tryVerify(function() { navigator = testFiles.visibleObject(shell, "layoutNavigator"); return navigator !== null })
            var middle = Qt.point(shell.x + shell.width / 2, shell.y + shell.height / 2)
            if (middle.x >= navigator.x && middle.x < navigator.x + navigator.width
                    && middle.y >= navigator.y && middle.y < navigator.y + navigator.height)
                faults.push("the layout navigator covers the middle of the window at " + navigator.x + "," + navigator.y)
            canvas.navigatorVisible = navigatorWasShown
            faults = faults.concat(fitsDialog(function() { scenes.addUpdateScene(null, 1) }, "sceneListSettingsDialog", language))
            faults = faults.concat(fitsDialog(function() { scenes.exportItems() }, "ExportDialog", language))
            shell.setRegion(Gui.RegionAnimation)
            var animations = null
            tryVerify(function() { animations = testFiles.visibleObject(shell, "animationList"); return animations !== null })
            faults = faults.concat(fitsDialog(function() { animations.openDialog(true, -1, null) }, "AnimationSettingDialog", language))
            shell.setRegion(Gui.RegionTileset)
            var tilesets = null
            tryVerify(function() { tilesets = testFiles.visibleObject(shell, "tilesetList"); return tilesets !== null })
            faults = faults.concat(fitsDialog(function() { tilesets.createHandler() }, "tilesetSettingsDialog", language))
        }
        } finally {
            fitsUseLanguage("en_US")
            shell.width = width
            shell.height = height
            shell.setRegion(Gui.RegionScene)
        }
        for (var f = 0; f < Math.min(faults.length, 40); f++)
            console.warn("fits: " + faults[f])
        verify(faults.length === 0, faults.length + " dialog faults, the first: " + faults[0])
    }

    // ---- Fits and reads, issue 61's second round.

    // Every other dialog of the editor is built on the editor's window and opens centred over the
    // window it belongs to, as the main ones do: each is made as the window makes its dialogs,
    // shown as it is and put away again.
    function test_9zwd_fits61_everyDialogOpensOverTheWindow() {
        var dialogs = [
            "Controls/PlayerWaitingDialog.qml", "Controls/ProcessingDialog.qml", "Controls/ProgressBarDialog.qml",
            "Dialog/AlertDialog.qml", "Dialog/BuildGameDialog.qml", "Dialog/ColorDialog.qml", "Dialog/ConfirmDialog.qml",
            "Dialog/FilterEffectDialog.qml", "Dialog/NameChangeDialog.qml", "Dialog/PluginTrustDialog.qml",
            "Dialog/SaveChangeDialog.qml", "Dialog/SceneFilterEffectDialog.qml", "Dialog/SwitchSelectDialog.qml",
            "Dialog/SwitchVariableSelectDialog.qml", "Dialog/TextDialog.qml", "Dialog/TutorialSelectDialog.qml",
            "MainWindow/Object/LinkInputConditionDialog.qml",
            "MainWindow/Object/ObjectActionLinkOtherConditionDialog.qml",
            "MainWindow/Object/ObjectActionOtherExecutionCommandDialog.qml",
            "MainWindow/Object/ObjectAdditionalDisplaySettingDialog.qml", "MainWindow/Object/ObjectAdditionalDisplayVariableDialog.qml",
            "MainWindow/Object/ObjectGroupActionSettingDialog.qml",
            "MainWindow/Object/ObjectSettingDialog.qml", "MainWindow/Plugin/PluginLogDialog.qml",
            "MainWindow/Plugin/PluginScriptErrorDialog.qml", "MainWindow/Transition/FlowGroupScreenSettingDialog.qml",
            "MainWindow/Transition/LinkInputConditionDialog.qml", "MainWindow/Transition/ObjectActionDialog.qml",
            "MainWindow/Transition/SwitchVariableAssignDialog.qml",
            "MainWindow/Transition/SwitchVariableConditionDialog.qml", "Settings/OptionDialog.qml",
            "Settings/ProjectSettingsDialog.qml"]
        var faults = []
        dialogs.forEach(function(file) {
            var dialog = shell.makeDialog(file, shell)
            verify(dialog !== null, file + " was not made")
            // As on a first start: a place kept from the steps before is no place of its own.
            dialog.x = 0
            dialog.y = 0
            dialog.visible = true
            tryVerify(function() { return dialog.visible }, jobTimeout, file + " did not show")
            faults = faults.concat(fitsPlacementFaults(dialog, file))
            dialog.visible = false
            dialog.destroy()
            tryVerify(function() { return shell.menuEnabled }, 5000, file + " left the input masked")
        })
        verify(faults.length === 0, faults.length + " dialogs do not belong to the window, the first: " + faults[0])
    }

    // The scene's corner at the view's corner once the view has laid itself out for the scene,
    // at its full size, and drawn: a later layout pass must not scroll it back.
    function fits61SceneAtTheCorner(canvas, sceneId, what) {
        var view = findChild(canvas, "sceneLayoutView")
        var flick = view.flickableItem
        tryVerify(function() {
            return canvas.sceneId === sceneId && view.viewport.width > 0 && view.viewport.height > 0
                    && flick.contentWidth === (canvas.sceneWidth + 2 * canvas.horzMargin) * canvas.scaling
                    && flick.contentHeight === (canvas.sceneHeight + 2 * canvas.vertMargin) * canvas.scaling
        }, jobTimeout, what + ": the view did not take the scene's size")
        waitForRendering(canvas)
        var settled = false
        Qt.callLater(function() { settled = true })
        tryVerify(function() { return settled })
        waitForRendering(canvas)
        compare([canvas.contentX, canvas.contentY], [0, 0], what + ": the view is not at the scene's corner")
    }

    function fits61SceneCanvas(sceneId) {
        shell.setRegion(Gui.RegionScene)
        var scenes = null
        tryVerify(function() { scenes = testFiles.visibleObject(shell, "sceneList"); return scenes !== null })
        scenes.treeListView.focusOn(sceneId)
        findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
        var canvas = null
        tryVerify(function() { canvas = testFiles.visibleObject(shell, "sceneLayoutCanvas"); return canvas !== null })
        return canvas
    }

    // The scene view opens with the scene's corner at its corner: on a project's first scene,
    // on a scene just made, and again after the project is opened once more.
    // In Japanese, a command page and a condition page name their rows and choices in Japanese:
    // the "Wait" command and the "Another object is in the field of view" condition of the
    // first object's first action and link, each picked and cancelled again.
    // What does not read in Japanese on the pages of every kind of the picker's given tabs.
    function fits61KindPageFaults(picker, tabs, what) {
        var faults = []
        tabs.forEach(function(tab) {
            picker.typesOfTab(tab).forEach(function(type) {
                picker.show(type)
                waitForRendering(picker.contentItem)
                faults = faults.concat(testFiles.shownTextFaults(picker.pages[type], "ja").map(function(f) {
                    return what + type + " " + f
                }))
            })
        })
        return faults
    }

    function test_9zwd_fits61_theCommandAndConditionPagesReadInJapanese() {
        var faults = []
        var shellHeight = shell.height
        fitsUseLanguage("ja_JP")
        try {
            fitsOpenStarter("FitsPages")
            var objectId = ProjectData.getObjectIdList()[0]
            var first = commandsOfFirstAction(objectId)
            shellHeight = first.shellHeight
            mouseClick(findChild(first.lists, "appendCommandButton"))
            var picker = commandsOpenPicker(first.lists, "\"+\"")
            var page = commandsCheckKind(picker, ProjectData.ActionCommandWait)
            waitForRendering(picker.contentItem)
            faults = faults.concat(testFiles.shownTextFaults(page, "ja").map(function(f) { return "wait command " + f }))
            // Every other built-in kind's page reads in Japanese as well.
            faults = faults.concat(fits61KindPageFaults(picker, [0, 1, 2], "command kind "))
            mouseClick(visualChild(picker.contentItem, "commandPickerCancel"))
            tryVerify(function() { return !picker.visible }, jobTimeout, "the command picker stayed open")

            var graph = testFiles.visibleObject(shell, "objectActionGraph")
            var links = graph.links.filter(function(link) { return link.linkType === Gui.LinkTypeNormal })
            verify(links.length > 0, "the first object has no link")
            graph.linkId = links[0].id
            var linkPage = null
            tryVerify(function() { linkPage = testFiles.visibleObject(shell, "objectActionLinkSetting"); return linkPage !== null },
                      jobTimeout, "no link settings are shown")
            tryCompare(linkPage, "linkId", links[0].id)
            waitForJobEnd()
            var plus = null
            tryVerify(function() { plus = visualChild(linkPage, "addLinkConditionButton"); return plus !== null && plus.enabled })
            // The pane, scrolled down to the commands before, scrolled to the button.
            objsettingsShow(plus)
            waitForRendering(shell.contentItem)
            mouseClick(plus)
            picker = linkpluginOpenPicker(linkPage, "\"+\"")
            page = commandsCheckKind(picker, ProjectData.LinkConditionObjectFound)
            waitForRendering(picker.contentItem)
            faults = faults.concat(testFiles.shownTextFaults(page, "ja").map(function(f) { return "found condition " + f }))
            faults = faults.concat(fits61KindPageFaults(picker, [0, 1], "condition kind "))
            mouseClick(visualChild(picker.contentItem, "commandPickerCancel"))
            tryVerify(function() { return !picker.visible }, jobTimeout, "the condition picker stayed open")
        } finally {
            fitsUseLanguage("en_US")
            shell.height = shellHeight
            shell.setRegion(Gui.RegionScene)
        }
        verify(faults.length === 0, faults.length + " texts of the pages do not read in Japanese: " + faults.join("; "))
    }

    // ---- Fits and reads, issue 73: the kind pickers and the link panel at the smallest window.

    // What does not fit on the picker: its tab buttons, every kind's name of every tab (the list
    // scrolled through) and the first kind's page of each tab.
    function fits73PickerFaults(picker, what) {
        var faults = []
        for (var tab = 0; tab < picker.tabTypes.length; tab++) {
            var types = picker.typesOfTab(tab)
            picker.tabIndex = tab
            if (types.length > 0)
                picker.show(types[0])
            var kinds = findChild(picker.contentItem, "actionCommandKindList")
            tryCompare(kinds, "count", types.length)
            for (var i = 0; i < Math.max(1, types.length); i += 6) {
                kinds.positionViewAtIndex(i, ListView.Beginning)
                waitForRendering(picker.contentItem)
                testFiles.shownTextFaults(picker, "en").forEach(function(fault) {
                    if (faults.indexOf(what + fault) < 0)
                        faults.push(what + fault)
                })
            }
        }
        return faults
    }

    function test_9zwd_fits73_theKindPickersAndTheLinkPanelFitTheSmallestWindow() {
        var width = shell.width, height = shell.height
        var faults = []
        try {
            fitsOpenStarter("FitsPickers")
            var objectId = ProjectData.getObjectIdList()[0]
            var first = commandsOfFirstAction(objectId)
            shell.width = 1280
            shell.height = 800
            tryCompare(shell.contentItem, "height", 800)
            mouseClick(findChild(first.lists, "appendCommandButton"))
            var picker = commandsOpenPicker(first.lists, "\"+\"")
            faults = faults.concat(fits73PickerFaults(picker, "command picker "))
            mouseClick(visualChild(picker.contentItem, "commandPickerCancel"))
            tryVerify(function() { return !picker.visible }, jobTimeout, "the command picker stayed open")

            var graph = testFiles.visibleObject(shell, "objectActionGraph")
            var links = graph.links.filter(function(link) { return link.linkType === Gui.LinkTypeNormal })
            verify(links.length > 0, "the first object has no link")
            graph.linkId = links[0].id
            var linkPage = null
            tryVerify(function() { linkPage = testFiles.visibleObject(shell, "objectActionLinkSetting"); return linkPage !== null },
                      jobTimeout, "no link settings are shown")
            tryCompare(linkPage, "linkId", links[0].id)
            waitForJobEnd()
            faults = faults.concat(fitsShownFaults("en", "link panel"))
            // The condition list's plus lies below the smallest window's edge; the picker is a
            // window of its own.
            shell.height = first.shellHeight > 800 ? first.shellHeight : 1000
            tryCompare(shell.contentItem, "height", shell.height)
            waitForRendering(shell.contentItem)
            waitForJobEnd()
            var plus = null
            tryVerify(function() { plus = visualChild(linkPage, "addLinkConditionButton"); return plus !== null && plus.enabled })
            // The pane scrolled to the button, as the user scrolls to it.
            var flick = testFiles.visibleObject(shell, "actionSettingPane").flickableItem
            flick.contentY = Math.max(0, Math.min(flick.contentItem.mapFromItem(plus, 0, 0).y,
                                                  flick.contentHeight - flick.height))
            waitForRendering(shell.contentItem)
            mouseClick(plus)
            picker = linkpluginOpenPicker(linkPage, "\"+\"")
            // The condition picker opens at its own small size, where its longest kind names are
            // cut; widened as the command picker was, they read whole.
            var opened = [picker.width, picker.height]
            picker.width = 760
            picker.height = 600
            faults = faults.concat(fits73PickerFaults(picker, "condition picker "))
            picker.width = opened[0]
            picker.height = opened[1]
            mouseClick(visualChild(picker.contentItem, "commandPickerCancel"))
            tryVerify(function() { return !picker.visible }, jobTimeout, "the condition picker stayed open")
        } finally {
            shell.width = width
            shell.height = height
            shell.setRegion(Gui.RegionScene)
        }
        for (var f = 0; f < Math.min(faults.length, 40); f++)
            console.warn("fits: " + faults[f])
        verify(faults.length === 0, faults.length + " texts do not fit, the first: " + faults[0])
    }

    // A link chosen in the flow's tree goes with Edit > Delete while the tree has the keyboard, in
    // one undo step; its "Fixed time elapsed" seconds show whole with their unit and step by the
    // arrows.
    function test_9zwe_flow73_aLinkChosenInTheTreeIsDeletedAndItsSecondsRead() {
        var width = shell.width, height = shell.height
        shell.width = 1280
        shell.height = 800
        tryCompare(shell.contentItem, "width", 1280)
        try {
            flow73TreeAndSeconds()
        } finally {
            shell.width = width
            shell.height = height
        }
    }

    function flow73TreeAndSeconds() {
        fitsOpenStarter("FlowTree")
        shell.setRegion(Gui.RegionTransition)
        // The flow's tab, whichever tab of the page an earlier step left shown.
        findChild(shell.mainWindow, "TransitionFlowPortal").currentIndex = 0
        var canvas = null
        var view = null
        tryVerify(function() { view = testFiles.visibleObject(shell, "transitionFlowView"); return view !== null },
                  jobTimeout, "the flow page shows no flow")
        // The flow page read again for the project just opened.
        view.refresh()
        tryVerify(function() { canvas = testFiles.visibleObject(shell, "transitionFlowCanvas"); return canvas !== null && canvas.links.length > 0 },
                  jobTimeout, "the flow shows no link")
        var tree = findChild(view, "transitionFlowItemList")
        // A link between two scenes: the start node's link has no conditions.
        var setting = null, linkId = -1
        for (var l = 0; l < canvas.links.length && linkId < 0; l++) {
            view.select(tree.model.TypeLink, canvas.links[l].id)
            tryVerify(function() { setting = testFiles.visibleObject(view, "TransitionFlowLinkConditionPrePost"); return setting !== null },
                      jobTimeout, "the link's settings are not shown")
            if (setting.enabled)
                linkId = canvas.links[l].id
        }
        verify(linkId >= 0, "the sample's flow has no link between scenes")

        setting.currentIndex = 0
        var flag = null, seconds = null
        tryVerify(function() {
            flag = visualChild(setting, "timeElapsed")
            seconds = visualChild(setting, "timeElapsed300")
            return flag !== null && seconds !== null
        }, jobTimeout, "the link shows no time condition")
        // The conditions scrolled to the time, as the user scrolls to it.
        var pane = flag.parent
        while (pane && pane.flickableItem === undefined)
            pane = pane.parent
        var flick = pane.flickableItem
        flick.contentY = Math.max(0, Math.min(flick.contentItem.mapFromItem(flag, 0, 0).y - 40,
                                              flick.contentHeight - flick.height))
        waitForRendering(pane)
        if (!flag.checked)
            mouseClick(flag)
        tryVerify(function() { return seconds.enabled })
        compare(testFiles.shownTextFaults(seconds, "en"), [], "the seconds do not read whole")
        verify(seconds.__text.indexOf(" s") > 0, "the seconds show no unit: " + seconds.__text)
        function textInputOf(item) {
            if (item.displayText !== undefined && item.contentWidth !== undefined)
                return item
            for (var i = 0; i < item.children.length; i++) {
                var found = textInputOf(item.children[i])
                if (found)
                    return found
            }
            return null
        }
        var input = textInputOf(seconds)
        verify(input.contentWidth <= input.width + 1, "the seconds \"" + input.displayText + "\" are cut to "
               + input.width + " of " + input.contentWidth)
        var before = ProjectData.getTransitionFlowLinkValue(linkId, "timeElapsed300")
        mouseClick(seconds, seconds.width - seconds.height / 2, seconds.height / 2)
        tryVerify(function() { return ProjectData.getTransitionFlowLinkValue(linkId, "timeElapsed300") === before + 300 },
                  jobTimeout, "the arrow did not add a second")
        UndoRedo.undo()
        if (!flag.checked)
            UndoRedo.undo()

        // The tree takes the keyboard with a press on it; the Edit menu's Delete then removes the
        // chosen link.
        mouseClick(tree, tree.width / 2, tree.height - 8)
        tryVerify(function() { return tree.activeFocus }, jobTimeout, "the tree did not take the keyboard")
        view.select(tree.model.TypeLink, linkId)
        var remove = menuEntries(shell.menuBar.menus[1]).filter(function(entry) { return entry.text === qsTr("Delete") })[0]
        verify(remove !== undefined, "the Edit menu has no Delete")
        tryVerify(function() { return remove.enabled }, jobTimeout, "Edit > Delete stays grey for the tree's link")
        remove.trigger()
        tryVerify(function() { return !canvas.links.some(function(link) { return link.id === linkId }) }, jobTimeout,
                  "the tree's link was not deleted")
        compare(UndoRedo.lastTransactionName(), "removeTransitionFlowLink")
        compare(view.linkId, -1)
        UndoRedo.undo()
        canvas.refresh()
        tryVerify(function() { return canvas.links.some(function(link) { return link.id === linkId }) }, jobTimeout,
                  "one undo did not bring the link back")
        shell.setRegion(Gui.RegionScene)
    }

    function test_9zwd_fits61_theSceneViewOpensAtTheScenesCorner() {
        var width = shell.width, height = shell.height
        shell.width = 1280
        shell.height = 800
        try {
            fitsOpenStarter("Fits61Scene")
            var first = ProjectData.getSceneIdList()[0]
            fits61SceneAtTheCorner(fits61SceneCanvas(first), first, "the first scene")
            var scenes = testFiles.visibleObject(shell, "sceneList")
            var made = scenes.addItem()
            verify(made >= 0)
            tryCompare(scenes.treeListView, "focusId", made)
            fits61SceneAtTheCorner(testFiles.visibleObject(shell, "sceneLayoutCanvas"), made, "a new scene")
            fitsOpenStarter("Fits61Scene2")
            fits61SceneAtTheCorner(fits61SceneCanvas(first), first, "the reopened project")
        } finally {
            shell.width = width
            shell.height = height
        }
    }

    // The tileset, flow link and portal panels write their labels in the theme's colours, on
    // the theme's ground, as the other panels do: none is hard to read.
    function test_9zwd_fits61_theTilesetLinkAndPortalPanelsRead() {
        var width = shell.width, height = shell.height
        shell.width = 1920
        shell.height = 1080
        var faults = []
        function faint(where, name) {
            var panel = null
            tryVerify(function() { panel = testFiles.visibleObject(shell, name); return panel !== null && panel.width > 0 },
                      jobTimeout, where + " shows no panel " + name)
            waitForRendering(shell.contentItem)
            var picture = testFiles.makeFolder("Fits61Shown") + "/window.png"
            var saved = false
            shell.contentItem.grabToImage(function(result) { saved = result.saveToFile(picture) })
            tryVerify(function() { return saved })
            // Selected tabs and rows are written in the palette's own colours for them, lighter in some themes.
            faults = faults.concat(testFiles.faintTextFaults(panel, picture, [Theme.disabledText, Theme.selectedText])
                                   .map(function(f) { return where + " " + f }))
        }
        try {
            fitsOpenStarter("Fits61Panels")
            shell.setRegion(Gui.RegionTileset)
            var tilesets = null
            tryVerify(function() { tilesets = testFiles.visibleObject(shell, "tilesetList"); return tilesets !== null })
            tilesets.treeListView.focusOn(ProjectData.getTilesetIdList().filter(function(id) {
                return !ProjectData.isTilesetFolder(id) })[0])
            faint("tileset", "tilesetDetails")
            shell.setRegion(Gui.RegionTransition)
            var canvas = null
            tryVerify(function() { canvas = testFiles.visibleObject(shell, "transitionFlowCanvas"); return canvas !== null && canvas.links.length > 0 },
                      jobTimeout, "the flow shows no link")
            // A link past the start, whose settings can be edited.
            var flow = testFiles.visibleObject(shell, "transitionFlowView")
            var linkSetting = findChild(flow, "TransitionFlowLinkConditionPrePost")
            verify(canvas.links.some(function(link) { flow.linkId = link.id; return linkSetting.enabled }),
                   "the flow has no link past the start")
            faint("flow link", "TransitionFlowLinkConditionPrePost")
            shell.jumpLinkJson(JSON.stringify({ "region": Gui.RegionTransition, "subRegion": Gui.SubRegionPortal }))
            var portals = null
            tryVerify(function() { portals = testFiles.visibleObject(shell, "transitionPortalList"); return portals !== null })
            portals.treeListView.focusOn(portals.addItem())
            faint("portal", "TransitionPortalPositionAB")
        } finally {
            shell.width = width
            shell.height = height
            shell.setRegion(Gui.RegionScene)
        }
        for (var f = 0; f < Math.min(faults.length, 40); f++)
            console.warn("fits: " + faults[f])
        verify(faults.length === 0, faults.length + " texts are hard to read, the first: " + faults[0])
    }

    // The tutorial picker shows the companion's group and tutorial titles whole.
    function test_9zwd_fits61_theTutorialPickerShowsItsTitlesWhole() {
        var dialog = shell.makeDialog("Dialog/TutorialSelectDialog.qml", shell)
        try {
            dialog.visible = true
            dialog.readList(JSON.stringify(CompanionTutorials.list))
            var entries = findChild(dialog, "TutorialEntryList")
            var faults = []
            for (var group = 0; group < dialog.groups.length; group++) {
                findChild(dialog, "TutorialGroupList").currentIndex = group
                tryCompare(entries, "count", dialog.groups[group].contents.length)
                waitForRendering(dialog.contentItem)
                // In the language the list was read in: only the fit is checked here.
                faults = faults.concat(testFiles.shownTextFaults(dialog, ""))
            }
            verify(faults.length === 0, faults.length + " titles do not fit, the first: " + faults[0])
        } finally {
            dialog.visible = false
            dialog.destroy()
        }
    }

    // The animation page's preview shows one cell of the sheet, the frame's, and its Play
    // button plays the direction cell by cell until Stop gives back the timeline's frame.
    function test_9zwd_fits61_theAnimationPreviewPlaysOneCellAtATime() {
        fitsOpenStarter("Fits61Preview")
        shell.setRegion(Gui.RegionAnimation)
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "animationList"); return pane !== null })
        var hero = ProjectData.getAnimationIdList().filter(function(id) {
            return ProjectData.getAnimationDataValue(id, "name") === "Hero" })[0]
        pane.treeListView.focusOn(hero)
        var page = animationPage()
        tryVerify(function() { return page.animationId === hero && page.motionModel.getIdByIndex(0) >= 0 })
        page.motionModel.setSelected(page.motionModel.getIdByIndex(0), true, true)
        page.selectMotions(page.motionModel.getSelectedIdList())
        tryVerify(function() { return page.directionId >= 0 && page.frameModel.getIdByIndex(1) >= 0 }, jobTimeout,
                  "the motion's direction shows fewer than two frames")
        var preview = findChild(page, "framePreview")
        var picture = preview.frameImage
        var cell = function() { return [picture.trimX0, picture.trimY0, picture.trimX1, picture.trimY1] }
        // The second frame draws the sheet's second cell, and that one alone.
        page.timeline.selectFrameIndex(page.frameModel.data(page.frameModel.index(1, 0), page.frameModel.RoleCellIndex))
        tryCompare(picture, "trimX0", 1, jobTimeout, "the preview does not show the second frame")
        compare(cell(), [1, 0, 1, 0], "the preview shows more than the frame's cell")

        var settings = testFiles.visibleObject(shell, "animationSettings")
        var play = findChild(page, "framePreviewPlay")
        settings.contentY = Math.max(0, play.mapToItem(settings.contentItem, 0, 0).y - 40)
        waitForRendering(settings)
        mouseClick(play)
        tryVerify(function() { return preview.playing }, jobTimeout, "Play did not play the preview")
        var shown = {}
        var split = false
        tryVerify(function() {
            shown[picture.trimX0] = true
            split = split || picture.trimX1 !== picture.trimX0
            return shown[0] && shown[1]
        }, jobTimeout, "the playing preview did not show both frames: " + JSON.stringify(shown))
        verify(!split, "the playing preview showed more than one cell")
        mouseClick(findChild(page, "framePreviewStop"))
        tryVerify(function() { return !preview.playing }, jobTimeout, "Stop did not stop the preview")
        tryCompare(picture, "trimX0", 1, jobTimeout, "the stopped preview does not show the timeline's frame")
        shell.setRegion(Gui.RegionScene)
    }

    // The contrast of two colours as readers of text see it: 1 (none) to 21 (black on white).
    function fitsContrast(a, b) {
        function channel(c) { return c <= 0.03928 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4) }
        function luminance(c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b) }
        var la = luminance(a), lb = luminance(b)
        return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05)
    }

    function test_9zwc_fits_thePluginQuestionIsWrittenInTheThemesColours() {
        var dialog = createTemporaryObject(Qt.createComponent("../../qml/Dialog/PluginTrustDialog.qml"), shell)
        verify(dialog !== null)
        dialog.ask(["Greeter"])
        tryVerify(function() { return dialog.visible })
        var text = findChild(dialog.contentItem, "pluginTrustText")
        var ratio = fitsContrast(text.color, dialog.color)
        dialog.answer(false)
        verify(ratio >= 4.5, "the question is hard to read: contrast " + ratio.toFixed(2))
    }

    // A game left running while another project opens goes with its project: the new project's
    // play test starts a game of its own on the new project's data.
    function test_9zwz_projects_openingAnotherProjectEndsTheGameOfTheOld() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        if (ProjectData.modified) {
            shell.saveProject()
            tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
            waitForJobEnd()
        }
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_F5))
        tryVerify(function() { return ProjectData.isPlayerProjectLoaded() }, jobTimeout, "the game never loaded")
        waitForJobEnd()

        var file = testFiles.makeProject("SwitchGame")
        verify(file !== "")
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout,
                  "the old project's game is still linked")
        verify(!ProjectData.isPlayerProjectLoaded(), "the old project's game counts as loaded")
        shell.loadProject(SystemService.getUrlFromLocalFile(file))
        tryVerify(function() { return ProjectData.projectLoaded }, jobTimeout, "the other project did not open")
        waitForJobEnd()
        verify(!ProjectData.isPlayerProjectLoaded(), "the old project's game counts as the new one's")

        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_F5))
        tryVerify(function() { return ProjectData.isPlayerProjectLoaded() }, jobTimeout, "the new project did not load")
        compare(ProjectData.getPlayerProjectFilename(), ProjectData.getProjectPath() + "/data/test.json")
        ProjectData.sendMessageToPlayer('{"system": [{"bye": null}]}')
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout, "the game did not end")
        waitForJobEnd()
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

    // The preview has shown the object (no waiting dialog, no input mask); then the game leaves.
    function objsettingsEndPreview() {
        waitForJobEnd()
        tryVerify(function() { return testFiles.visibleObject(shell, "PlayerWaitingDialog") === null }, jobTimeout,
                  "the preview kept waiting")
        ProjectData.sendMessageToPlayer('{"system": [{"bye": null}]}')
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout, "the game did not end")
        waitForJobEnd()
    }

    // "Preview" on the basic page plays the object in the runtime.
    function test_8ab_objsettings_previewPlaysTheObjectInTheRuntime() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        objectPage()
        objsettingsTab("basicTab")
        var page = objsettingsPage("objectBasicSetting")
        var preview = null
        tryVerify(function() { preview = visualChild(page, "previewButton"); return preview !== null && preview.enabled })
        mouseClick(preview)
        tryVerify(function() { return ProjectData.getConnectionCount() === 1 }, jobTimeout, "the preview never linked")
        objsettingsEndPreview()

        objsettingsTab("actionProgramTab")
        shell.setRegion(Gui.RegionScene)
    }

    // The action program's Preview puts the object into the running game and Stop takes it out;
    // the command picker's Preview plays the shown command as an action of its own.
    function test_8ac_objselect_previewPutsTheObjectAndThePickedCommandInTheRuntime() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        var graph = objectPage()
        waitForJobEnd()
        var objectId = graph.objectId
        var preview = testFiles.visibleObject(shell, "objectToolbarPreviewButton")
        mouseClick(preview)
        tryVerify(function() { return ProjectData.playerObjectId === objectId && ProjectData.playerInstanceId >= 0 },
                  jobTimeout, "the game did not take the object")
        waitForJobEnd()
        tryCompare(preview, "text", "Pause", jobTimeout)
        mouseClick(testFiles.visibleObject(shell, "objectToolbarStopButton"))
        tryVerify(function() { return ProjectData.playerInstanceId < 0 }, jobTimeout, "Stop left the object in the game")

        graph.actionId = graph.actions[0].id
        var lists = commandsInSight(graph.actionId)
        mouseClick(findChild(lists, "appendCommandButton"))
        var picker = commandsOpenPicker(lists, "\"+\"")
        commandsCheckKind(picker, ProjectData.ActionCommandWait)
        tryCompare(picker, "commandType", ProjectData.ActionCommandWait, jobTimeout)
        var previewActionId = ProjectData.getObjectDataValue(objectId, "setPreviewCommand")
        verify(previewActionId > 0)
        var pickerPreview = null
        tryVerify(function() {
            pickerPreview = visualChild(picker.contentItem, "commandPickerPreview"); return pickerPreview !== null && pickerPreview.enabled
        }, jobTimeout, "the picker offers no Preview")
        mouseClick(pickerPreview)
        tryVerify(function() { return ProjectData.playerObjectId === objectId && ProjectData.playerInstanceId >= 0 },
                  jobTimeout, "the picker's Preview did not put the object into the game")
        tryCompare(ProjectData, "playerActionId", previewActionId, jobTimeout, "the game does not run the previewed command")
        waitForJobEnd()
        mouseClick(visualChild(picker.contentItem, "commandPickerCancel"))
        tryVerify(function() { return !picker.visible })
        objsettingsEndPreview()
        shell.setRegion(Gui.RegionScene)
    }

    // F6 on the window, as a user presses it after the whole road, plays the object as the
    // basic page's "Preview" does.
    function test_8ac_objsettings3_f6PreviewsTheObjectInTheRuntime() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        objectPage()
        objsettingsTab("basicTab")
        var page = objsettingsPage("objectBasicSetting")
        tryVerify(function() { var preview = visualChild(page, "previewButton"); return preview !== null && preview.enabled })
        verify(testFiles.keyClick(shell, Qt.Key_F6, Qt.NoModifier))
        tryVerify(function() { return ProjectData.getConnectionCount() === 1 }, jobTimeout, "F6 started no preview")
        objsettingsEndPreview()

        objsettingsTab("actionProgramTab")
        shell.setRegion(Gui.RegionScene)
    }

    // The game leaves as soon as it has linked, while the preview's start still waits on it
    // (when the start has not ended first): no waiting dialog or input mask stays behind.
    function test_8ad_objsettings3_aGameLeavingDuringThePreviewsStartLiftsTheMask() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        objectPage()
        objsettingsTab("basicTab")
        var page = objsettingsPage("objectBasicSetting")
        var preview = null
        tryVerify(function() { preview = visualChild(page, "previewButton"); return preview !== null && preview.enabled })
        mouseClick(preview)
        tryVerify(function() { return ProjectData.getConnectionCount() === 1 }, jobTimeout, "the preview never linked")
        ProjectData.sendMessageToPlayer('{"system": [{"bye": null}]}')
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout, "the game did not end")
        waitForJobEnd()
        tryVerify(function() { return testFiles.visibleObject(shell, "PlayerWaitingDialog") === null }, jobTimeout,
                  "the waiting dialog outlived the game")

        objsettingsTab("actionProgramTab")
        shell.setRegion(Gui.RegionScene)
    }

    SignalSpy { id: previewLinks; target: ProjectData; signalName: "connectionCountChanged" }

    // F6 on the object tab with an action chosen whose motion is not set starts the object
    // preview in the real runtime, which reports the empty project it starts on before the
    // editor's data: one runtime links, the object runs in the game, and no waiting dialog stays.
    function test_8ae_objpreview_f6OnTheObjectTabPreviewsTheObjectInTheRuntime() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        var graph = objectPage()
        var objectId = graph.objectId
        var actionId = graph.actions[0].id
        UndoRedo.beginSequence("previewWithoutMotion")
        ProjectData.setObjectActionValue(objectId, actionId, "animMotionId", -1)
        UndoRedo.endSequence()
        graph.actionId = actionId
        var motion = null
        tryVerify(function() { motion = testFiles.visibleObject(shell, "objectMotionPreview"); return motion !== null },
                  jobTimeout, "the action shows no motion preview")
        tryCompare(motion, "cellCount", 0, jobTimeout)
        waitForJobEnd()
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        previewLinks.clear()
        verify(testFiles.keyClick(shell, Qt.Key_F6, Qt.NoModifier))
        tryVerify(function() { return ProjectData.playerObjectId === objectId && ProjectData.playerInstanceId >= 0 },
                  jobTimeout, "F6 did not put the object into the game")
        verify(ProjectData.isPlayerProjectLoaded(), "the preview ran on the runtime's start-up project")
        tryCompare(testFiles.visibleObject(shell, "objectToolbarPreviewButton"), "text", "Pause", jobTimeout)
        waitForJobEnd()
        tryVerify(function() { return testFiles.visibleObject(shell, "PlayerWaitingDialog") === null }, jobTimeout,
                  "a waiting dialog stayed open")
        compare(previewLinks.count, 1, "more than one runtime linked")
        verify(!motion.playing, "F6 played the motion preview too")

        ProjectData.sendMessageToPlayer('{"system": [{"bye": null}]}')
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout, "the game did not end")
        waitForJobEnd()
        UndoRedo.undo()
        shell.setRegion(Gui.RegionScene)
    }

    SignalSpy { id: playedScenes; target: ProjectData; signalName: "playerSceneIdChanged" }
    SignalSpy { id: projectReports; target: ProjectData; signalName: "playerProjectFilenameChanged" }

    // F6 previews the object, Stop takes it out, and F5 then plays the game from its start scene as
    // a game, not as the preview. Back on the object tab from another, the next F6 loads what
    // changed meanwhile into the same game, and the preview runs without a waiting dialog left.
    function test_8af_objpreview_f5AfterAPreviewPlaysTheGameAndTheObjectTabReloadsIt() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        var graph = objectPage()
        var objectId = graph.objectId
        var actionId = graph.actions[0].id
        UndoRedo.beginSequence("previewWithoutMotion")
        ProjectData.setObjectActionValue(objectId, actionId, "animMotionId", -1)
        UndoRedo.endSequence()
        graph.actionId = actionId
        var motion = null
        tryVerify(function() { motion = testFiles.visibleObject(shell, "objectMotionPreview"); return motion !== null },
                  jobTimeout, "the action shows no motion preview")
        tryCompare(motion, "cellCount", 0, jobTimeout)
        waitForJobEnd()
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_F6, Qt.NoModifier))
        tryVerify(function() { return ProjectData.playerObjectId === objectId && ProjectData.playerInstanceId >= 0 },
                  jobTimeout, "F6 did not put the object into the game")
        compare(ProjectData.getPlayerPreviewMode(), "object")
        waitForJobEnd()
        mouseClick(testFiles.visibleObject(shell, "objectToolbarStopButton"))
        tryVerify(function() { return ProjectData.playerInstanceId < 0 }, jobTimeout, "Stop left the object in the game")

        playedScenes.clear()
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_F5))
        tryVerify(function() { return playedScenes.count >= 2 && ProjectData.getPlayerSceneId() >= 0 }, jobTimeout,
                  "F5 did not start the game again")
        tryVerify(function() { return ProjectData.getPlayerPreviewMode() === "scene" }, jobTimeout,
                  "F5 plays the game as the object preview")
        waitForJobEnd()
        tryVerify(function() { return testFiles.visibleObject(shell, "PlayerWaitingDialog") === null }, jobTimeout,
                  "the play test's waiting dialog stayed open")

        shell.setRegion(Gui.RegionScene)
        objectPage()
        compare(ProjectData.getPlayerProjectFilename(), "", "the object tab kept the game's project as current")
        graph.actionId = actionId
        waitForJobEnd()
        projectReports.clear()
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        verify(testFiles.keyClick(shell, Qt.Key_F6, Qt.NoModifier))
        tryVerify(function() { return ProjectData.playerObjectId === objectId && ProjectData.playerInstanceId >= 0 },
                  jobTimeout, "the preview after the reload did not put the object into the game")
        verify(ProjectData.isPlayerProjectLoaded())
        verify(projectReports.count > 0, "the preview did not load the project again")
        compare(ProjectData.getConnectionCount(), 1, "the preview started another game")
        waitForJobEnd()
        tryVerify(function() { return testFiles.visibleObject(shell, "PlayerWaitingDialog") === null }, jobTimeout,
                  "a waiting dialog stayed open")

        ProjectData.sendMessageToPlayer('{"system": [{"bye": null}]}')
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout, "the game did not end")
        waitForJobEnd()
        UndoRedo.undo()
        shell.setRegion(Gui.RegionScene)
    }

    SignalSpy { id: particleFrames; target: ProjectData; signalName: "particleFeedbackCaptureReceived" }

    // The animation page's preview plays a new particle animation in the runtime: the preview
    // scene runs, its frames come back one after another while it plays, and Stop ends the loop.
    function test_8c_runtimefx_theParticlePreviewPlaysInTheRuntime() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionAnimation
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "animationList"); return pane !== null },
                  jobTimeout, "the animation tab shows no animation tree")
        tryVerify(function() { return pane.treeListModel.exists(-1) })
        var id = pane.addItem()
        verify(id >= 0)
        tryCompare(pane.treeListView, "focusId", id)
        waitForJobEnd()
        var type = null
        tryVerify(function() { type = testFiles.visibleObject(shell, "typeComboBox"); return type !== null }, jobTimeout)
        type.activated(ProjectData.AnimationParticle)
        var add = null
        tryVerify(function() { add = testFiles.visibleObject(shell, "addParticleLayerButton"); return add !== null },
                  jobTimeout, "a particle animation shows no emitters")
        var emitters = ProjectData.getAnimParticleValue(id, "layerIdList").length
        add.clicked()
        tryVerify(function() { return ProjectData.getAnimParticleValue(id, "layerIdList").length === emitters + 1 },
                  jobTimeout, "no emitter was added")

        var play = null
        tryVerify(function() { play = testFiles.visibleObject(shell, "particlePreviewPlay"); return play !== null && play.enabled },
                  jobTimeout, "the preview offers no Play")
        particleFrames.clear()
        play.clicked()
        tryVerify(function() { return ProjectData.getPlayerSceneId() === 99999998 }, jobTimeout, "the preview scene did not run")
        tryVerify(function() { return particleFrames.count >= 3 }, jobTimeout, "the preview's frames did not come back")
        tryVerify(function() { return testFiles.visibleObject(shell, "PlayerWaitingDialog") === null },
                  jobTimeout, "the waiting dialog stayed open")
        // The particles' boxes are asked for while it plays, and the frames go on.
        testFiles.visibleObject(shell, "particlePreviewShowBox").checked = true
        var framesBefore = particleFrames.count
        tryVerify(function() { return particleFrames.count > framesBefore + 2 }, jobTimeout, "the frames stopped with the boxes")
        var stop = testFiles.visibleObject(shell, "particlePreviewStop")
        verify(stop !== null && stop.enabled)
        stop.clicked()
        verify(play.enabled, "Play is not offered again after Stop")

        ProjectData.sendMessageToPlayer('{"system": [{"bye": null}]}')
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout, "the game did not end")
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionScene
        // The waiting dialogs were windows of their own: the editor's window takes the input again.
        shell.requestActivate()
        tryVerify(function() { return shell.active })
    }

    // ---- previews: the particle preview in a scene the user picks

    function test_8c_runtimefxb_previews_theParticlePreviewPlaysInAChosenScene() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionAnimation
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "animationList"); return pane !== null },
                  jobTimeout, "the animation tab shows no animation tree")
        var particles = ProjectData.getAnimationIdList().filter(function(id) {
            return ProjectData.getAnimationDataValue(id, "type") === ProjectData.AnimationParticle })
        verify(particles.length > 0, "the road made no particle animation")
        pane.treeListView.focusOn(particles[particles.length - 1])
        waitForJobEnd()
        var chooser = null
        tryVerify(function() { chooser = testFiles.visibleObject(shell, "particlePreviewScene"); return chooser !== null },
                  jobTimeout, "the preview offers no choice of scene")
        verify(chooser.idList.length > 1, "the project's scenes are not offered")
        var sceneId = chooser.idList[1]
        chooser.itemId = sceneId
        var play = testFiles.visibleObject(shell, "particlePreviewPlay")
        tryVerify(function() { return play.enabled }, jobTimeout, "the preview offers no Play")
        particleFrames.clear()
        play.clicked()
        tryVerify(function() { return ProjectData.getPlayerSceneId() === sceneId }, jobTimeout, "the chosen scene did not run")
        tryVerify(function() { return particleFrames.count >= 3 }, jobTimeout, "the preview's frames did not come back")
        tryVerify(function() { return testFiles.visibleObject(shell, "PlayerWaitingDialog") === null },
                  jobTimeout, "the waiting dialog stayed open")
        testFiles.visibleObject(shell, "particlePreviewStop").clicked()
        chooser.itemId = -1
        ProjectData.sendMessageToPlayer('{"system": [{"bye": null}]}')
        tryVerify(function() { return ProjectData.getConnectionCount() === 0 }, jobTimeout, "the game did not end")
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionScene
        shell.requestActivate()
        tryVerify(function() { return shell.active })
    }

    // ---- Plug-ins: the trust question, the plug-in page, loading with undo, script errors

    function pluginScript(description, parameterLine) {
        return "(function () {\n"
             + "    return {\n"
             + "        getInfo: function (name) {\n"
             + "            if (name === 'parameter')\n"
             + "                " + parameterLine + "\n"
             + "            if (name === 'actionCommand') return [{ id: 4, name: 'Wave', parameter: [] }];\n"
             + "            var texts = { name: 'Greeter', description: '" + description + "', author: 'Road tester', help: 'Greeter help' };\n"
             + "            return name in texts ? texts[name] : null;\n"
             + "        },\n"
             + "        initialize: function () { console.log('Greeter ready'); },\n"
             + "        finalize: function () {}, setLocale: function () {}, call: function () { return null; }\n"
             + "    };\n"
             + "})()\n"
    }
    readonly property string numberParameterLine:
        "return [{ id: 1, name: 'Times', type: 'Number', defaultValue: 2, minimumValue: 0, maximumValue: 10 }];"

    // A project of its own whose one plug-in is enabled.
    function pluginProjectFile() {
        var file = testFiles.makeProject("PluginGame")
        verify(file !== "")
        var folder = SystemService.getPath(file)
        verify(testFiles.writeFile(folder + "/plugins/001.js", pluginScript("Says hello", numberParameterLine)))
        var data = readJson(folder + "/data/project.json")
        data.pluginList = [{ "id": 1, "name": "Greeter", "filename": "plugins/001.js", "enabled": true }]
        verify(testFiles.writeFile(folder + "/data/project.json", JSON.stringify(data)))
        return file
    }

    // Opens the project and answers the plug-in question with the named button.
    function openAnswering(file, buttonName) {
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        shell.loadProject(SystemService.getUrlFromLocalFile(file))
        var question = null
        tryVerify(function() {
            question = testFiles.visibleObject(shell, "PluginTrustDialog")
            return question !== null
        }, jobTimeout, "no question whether the plug-ins may run")
        mouseClick(findChild(question, buttonName))
        tryVerify(function() { return !question.visible })
        waitForJobEnd()
        verify(ProjectData.projectLoaded)
    }

    function pluginPage() {
        shell.setRegion(Gui.RegionPlugin)
        var page = shell.mainWindow.plugin
        tryVerify(function() { return page.visible })
        findChild(page, "pluginList").treeListView.focusOn(1)
        tryCompare(page, "pluginId", 1)
        waitForJobEnd()
        return page
    }

    property string pluginGameFile: ""

    function test_9zx_plugins_declinedPluginsStayIdleAndEnabled() {
        pluginGameFile = pluginProjectFile()
        openAnswering(pluginGameFile, "openWithoutPluginsButton")
        verify(ProjectData.pluginsIdle)
        verify(!ProjectData.isPluginLoaded(1))
        compare(ProjectData.getPluginDataValue(1, "enabled"), true)
        var setting = findChild(pluginPage(), "pluginSetting")
        tryCompare(setting, "pluginName", "(Unloaded)")
    }

    function test_9zy_plugins_trustedPluginsRunAndAreEditedWithUndo() {
        openAnswering(pluginGameFile, "runPluginsButton")
        verify(ProjectData.isPluginLoaded(1))
        verify(!ProjectData.pluginsIdle)
        var page = pluginPage()
        var setting = findChild(page, "pluginSetting")
        tryCompare(setting, "description", "Says hello")
        compare(setting.author, "Road tester")
        compare(setting.help, "Greeter help")
        var preview = findChild(page, "pluginPreview")
        tryCompare(preview.actionCommandList, "length", 1)
        compare(preview.actionCommandList[0].type, ProjectData.ActionCommandCustomHead + 100)
        var commandPanel = null
        tryVerify(function() { commandPanel = findChild(preview, "pluginCommandPreview"); return commandPanel.count === 1 })
        compare(commandPanel.itemAt(0).title, "Wave")
        // Each command stands under a header with its name, which folds it away, as the list's
        // header folds the list.
        var entryHeader = findChild(commandPanel.itemAt(0), "pluginEntryHeader")
        compare(entryHeader.headerName, "Wave")
        var entry = findChild(commandPanel.itemAt(0), "pluginEntryPanel")
        verify(entry !== null && entry.visible)
        mouseClick(entryHeader)
        verify(!entry.visible, "the header did not fold its command")
        mouseClick(entryHeader)
        mouseClick(findChild(preview, "pluginCommandListHeader"))
        verify(!commandPanel.itemAt(0).visible, "the list header did not fold its list")
        mouseClick(findChild(preview, "pluginCommandListHeader"))
        mouseClick(findChild(setting, "pluginShowLogButton"))
        tryVerify(function() { return page.logDialog.visible })
        page.logDialog.hide()

        // A Number parameter in its row.
        var number = null
        tryVerify(function() { number = findChild(page, "pluginParamNumber"); return number !== null })
        compare(number.value, 2)
        number.value = 7
        number.editingFinished()
        tryVerify(function() { return JSON.parse(ProjectData.getPluginDataValue(1, "paramValueJson"))[0].value === 7 })
        compare(UndoRedo.lastTransactionName(), "setPlugin paramValueJson")

        // Load through the file dialog, then undo.
        var source = testFiles.makeFolder("pluginSources") + "/goodbye.js"
        verify(testFiles.writeFile(source, pluginScript("Says goodbye", numberParameterLine)))
        waitForJobEnd()
        mouseClick(findChild(setting, "pluginLoadButton"))
        var picker = findChild(setting, "pluginFileSelect")
        var fileDialog = findChild(picker, "FileDialog")
        tryVerify(function() { return fileDialog.visible })
        compare(fileDialog.title, "Load plugin")
        fileDialog.close()
        picker.callback(source)
        tryCompare(setting, "description", "Says goodbye")
        compare(ProjectData.getPluginDataValue(1, "srcFilename"), source)
        compare(UndoRedo.lastTransactionName(), "setPlugin updatePlugin")
        UndoRedo.undo()
        tryCompare(setting, "description", "Says hello")
        compare(ProjectData.getPluginDataValue(1, "srcFilename"), "")

        // A plug-in whose getInfo throws: the error dialog names its line.
        var broken = SystemService.getPath(source) + "/broken.js"
        verify(testFiles.writeFile(broken, pluginScript("Broken", "throw new Error('no parameters here');")))
        setting.checkAndSetSrcFilename(broken)
        var errorDialog = null
        tryVerify(function() {
            errorDialog = testFiles.visibleObject(shell, "PluginScriptErrorDialog")
            return errorDialog !== null
        }, jobTimeout, "no script error dialog")
        compare(errorDialog.errorLine, 5)
        verify(errorDialog.errorText.indexOf("no parameters here") >= 0, errorDialog.errorText)
        verify(errorDialog.errorText.indexOf("Greeter") >= 0, errorDialog.errorText)
        mouseClick(findChild(errorDialog, "scriptErrorCloseButton"))
        tryVerify(function() { return !errorDialog.visible })
        UndoRedo.undo()
        tryCompare(setting, "description", "Says hello")

        // Plug-ins that break the contract are refused at once, the dialog saying what to mend:
        // one whose getInfo throws, one that lacks several functions (the first is named).
        var refused = [
            { file: "throwing.js", expected: 'Error at calling "name": no name',
              script: "({ getInfo: function () { throw 'no name'; },\n"
                      + "   initialize: function () {}, finalize: function () {}, setLocale: function () {}, call: function () {} })\n" },
            { file: "partial.js", expected: 'The plugin does not have "initialize".',
              script: "({ getInfo: function (name) { return name; }, setLocale: function () {} })\n" },
        ]
        refused.forEach(function(plugin) {
            var file = SystemService.getPath(source) + "/" + plugin.file
            verify(testFiles.writeFile(file, plugin.script))
            var steps = UndoRedo.lastTransactionName()
            setting.checkAndSetSrcFilename(file)
            tryVerify(function() {
                errorDialog = testFiles.visibleObject(shell, "PluginScriptErrorDialog")
                return errorDialog !== null
            }, jobTimeout, "no script error dialog for " + plugin.file)
            verify(errorDialog.errorText.indexOf(plugin.expected) >= 0, errorDialog.errorText)
            mouseClick(findChild(errorDialog, "scriptErrorCloseButton"))
            tryVerify(function() { return !errorDialog.visible })
            compare(UndoRedo.lastTransactionName(), steps, plugin.file + " was loaded")
            compare(setting.description, "Says hello")
            compare(ProjectData.getPluginDataValue(1, "srcFilename"), "")
        })

        // A plug-in keeps the name it has, also the one it was added under, whatever name its
        // script declares.
        var list = findChild(page, "pluginList")
        var newName = ProjectData.getVacantPluginName("plugin_", 3)
        mouseClick(findChild(list, "treeAddButton"))
        tryVerify(function() { return page.pluginId > 1 }, jobTimeout, "the added plug-in is not chosen")
        var added = page.pluginId
        compare(ProjectData.getPluginDataValue(added, "name"), newName)
        var waver = SystemService.getPath(source) + "/waver.js"
        verify(testFiles.writeFile(waver, pluginScript("Waves", numberParameterLine).replace("name: 'Greeter'", "name: 'Waver'")))
        setting.checkAndSetSrcFilename(waver)
        tryCompare(setting, "description", "Waves")
        compare(ProjectData.getPluginDataValue(added, "name"), newName)
        compare(list.treeListModel.getItemName(list.treeListModel.getModelIndexById(added)), newName)
        compare(UndoRedo.lastTransactionName(), "setPlugin updatePlugin")
        UndoRedo.undo()
        tryCompare(setting, "description", "(Unloaded)")
        compare(ProjectData.getPluginDataValue(added, "name"), newName)
        UndoRedo.undo()
        tryVerify(function() { return !list.treeListModel.exists(added) }, jobTimeout, "the added plug-in stayed")
        list.treeListView.focusOn(1)
        tryCompare(page, "pluginId", 1)
        setting.checkAndSetSrcFilename(waver)
        tryCompare(setting, "description", "Waves")
        compare(ProjectData.getPluginDataValue(1, "name"), "Greeter")
        UndoRedo.undo()
        tryCompare(setting, "description", "Says hello")
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        compare(JSON.parse(SystemService.loadFile(SystemService.getPath(pluginGameFile) + "/data/project.json"))
                .pluginList[0].enabled, true)
    }

    // A plug-in's command comes from the picker's "Plugin1" tab with its parameter row, a
    // double-click edits it there, and its values are saved.
    function test_9zya_commands_aPluginCommandIsAddedFromItsTab() {
        var folder = testFiles.makeFolder("PluginStarter")
        verify(testFiles.copyFolder(SystemService.getLocalFileFromUrl(Qt.resolvedUrl("../../../samples/Starter")), folder))
        var script = pluginScript("Says hello", numberParameterLine).replace("parameter: [] }",
                "parameter: [{ id: 1, name: 'Times', type: 'Number', defaultValue: 3, minimumValue: 0, maximumValue: 10 }] }")
        verify(testFiles.writeFile(folder + "/plugins/001.js", script))
        var data = readJson(folder + "/data/project.json")
        data.pluginList = [{ "id": 1, "name": "Greeter", "filename": "plugins/001.js", "enabled": true }]
        verify(testFiles.writeFile(folder + "/data/project.json", JSON.stringify(data)))
        openAnswering(folder + "/Game.tslproject", "runPluginsButton")
        verify(ProjectData.isPluginLoaded(1))

        var walker = 2
        var first = commandsOfFirstAction(walker)
        var shellHeight = first.shellHeight
        var model = first.lists.model
        var rows = model.rowCount()
        mouseClick(findChild(first.lists, "appendCommandButton"))
        var picker = commandsOpenPicker(first.lists, "\"+\"")
        var type = ProjectData.ActionCommandCustomHead + ProjectData.ActionCommandPluginCustomMax
        compare(picker.tabTitles[3], "Plugin1")
        compare(picker.typesOfTab(3), [type])
        var page = commandsCheckKind(picker, type)
        compare(page.title, "Wave")
        var number = null
        tryVerify(function() { number = findChild(page, "pluginParamNumber"); return number !== null }, jobTimeout,
                  "the plug-in command shows no parameter")
        compare(number.value, 3)
        number.value = 5
        number.editingFinished()
        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        tryVerify(function() { return !picker.visible }, jobTimeout, "the picker stayed open")
        tryVerify(function() { return model.rowCount() === rows + 1 }, jobTimeout, "the plug-in command has no row")
        var id = commandsLastOfKind(model, type)
        var added = JSON.parse(model.getJson(id))
        compare(added.customId, 4)
        compare(JSON.parse(added.valueJson)[0].value, 5)

        var list = findChild(first.lists, "objectActionCommandList")
        list.positionViewAtIndex(commandsRowOf(model, id), ListView.Contain)
        waitForRendering(list)
        var row = null
        tryVerify(function() { row = list.itemAtIndex(commandsRowOf(model, id)); return row !== null }, jobTimeout)
        mouseDoubleClickSequence(row, row.width / 2, row.height / 2)
        picker = commandsOpenPicker(first.lists, "a double-click")
        compare(picker.tabIndex, 3)
        tryVerify(function() { return picker.pages[type].visible })
        tryVerify(function() { number = findChild(picker.pages[type], "pluginParamNumber"); return number !== null && number.value === 5 },
                  jobTimeout, "the edited command does not show its value")
        number.value = 6
        number.editingFinished()
        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        tryVerify(function() { return !picker.visible }, jobTimeout, "the picker stayed open")
        compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.applyTo")

        // Run from a script that declares another default, the plug-in's command offers it next.
        var source = testFiles.makeFolder("pluginSources") + "/wave4.js"
        verify(testFiles.writeFile(source, script.replace("defaultValue: 3", "defaultValue: 4")))
        findChild(pluginPage(), "pluginSetting").checkAndSetSrcFilename(source)
        tryVerify(function() { return ProjectData.getPluginDeclarations(1, "actionCommand")[0].parameter[0].defaultValue === 4 },
                  jobTimeout, "the plug-in did not run from the new script")
        first = commandsOfFirstAction(walker)
        mouseClick(findChild(first.lists, "appendCommandButton"))
        picker = commandsOpenPicker(first.lists, "\"+\" after the new script")
        page = commandsCheckKind(picker, type)
        tryVerify(function() { number = findChild(page, "pluginParamNumber"); return number !== null && number.value === 4 },
                  jobTimeout, "the command kept the old declaration")
        mouseClick(visualChild(picker.contentItem, "commandPickerCancel"))
        tryVerify(function() { return !picker.visible })

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var object = readJson(folder + "/data/project.json").objectList.filter(function(item) { return item.id === walker })[0]
        var action = object.actionList.filter(function(item) { return item.id === first.actionId })[0]
        var saved = action.objCommandList.filter(function(item) { return item.id === id })[0]
        compare(saved.commandType, type)
        compare(JSON.parse(saved.custom.valueJson)[0].value, 6)
        shell.height = shellHeight
        shell.setRegion(Gui.RegionScene)
        shell.requestActivate()
        tryVerify(function() { return shell.active })
    }

    // The link condition picker's page of a kind, opened from under the link page.
    function linkpluginOpenPicker(linkPage, why) {
        var picker = null
        tryVerify(function() {
            picker = testFiles.visibleObject(linkPage, "ObjectActionLinkOtherConditionDialog"); return picker !== null
        }, jobTimeout, "the condition picker did not open on " + why)
        return picker
    }

    // On the plug-in game of the test before: a plug-in run from a script that declares a link
    // condition offers it on the condition picker's "Plugin1" tab with its parameter row; it is
    // added to a link, edited by a double-click, undone and redone, and saved.
    function test_9zyb_linkplugin_aPluginConditionIsAddedToALinkFromItsTab() {
        verify(ProjectData.isPluginLoaded(1))
        var script = pluginScript("Says hello", numberParameterLine).replace("if (name === 'actionCommand')",
                "if (name === 'linkCondition') return [{ id: 9, name: 'Is windy', description: 'Wind blows', parameter: "
                + "[{ id: 1, name: 'Strength', type: 'Number', defaultValue: 3, minimumValue: 0, maximumValue: 10 }] }];\n"
                + "            if (name === 'actionCommand')")
        var source = testFiles.makeFolder("pluginSources") + "/windy.js"
        verify(testFiles.writeFile(source, script))
        findChild(pluginPage(), "pluginSetting").checkAndSetSrcFilename(source)
        tryVerify(function() { return ProjectData.getPluginDeclarations(1, "linkCondition").length === 1 },
                  jobTimeout, "the plug-in did not run from the script with a condition")

        var shellHeight = shell.height
        shell.height = 1000
        tryCompare(shell, "height", 1000)
        shell.setRegion(Gui.RegionObject)
        var graph = null
        tryVerify(function() { graph = testFiles.visibleObject(shell, "objectActionGraph"); return graph !== null },
                  jobTimeout, "the object tab shows no action program")
        var walker = 2
        testFiles.visibleObject(shell, "objectList").setSelectedIdList([walker])
        tryCompare(graph, "objectId", walker, jobTimeout)
        var links = graph.links.filter(function(link) { return link.linkType === Gui.LinkTypeNormal })
        verify(links.length > 0, "the walker has no link")
        var linkId = links[0].id
        graph.linkId = linkId
        var linkPage = null
        tryVerify(function() { linkPage = testFiles.visibleObject(shell, "objectActionLinkSetting"); return linkPage !== null },
                  jobTimeout, "no link settings are shown")
        tryCompare(linkPage, "linkId", linkId)
        waitForJobEnd()
        if (linkPage.values.changeConditionType !== 0 && linkPage.values.changeConditionType !== 1) {
            mouseClick(visualChild(linkPage, "changeConditionType0"))
            tryCompare(linkPage.values, "changeConditionType", 0, jobTimeout, "\"All conditions\" was not taken")
        }
        var model = findChild(linkPage, "linkConditionModel")
        var rows = model.rowCount()
        var plus = null
        tryVerify(function() { plus = visualChild(linkPage, "addLinkConditionButton"); return plus !== null && plus.enabled })
        mouseClick(plus)
        var picker = linkpluginOpenPicker(linkPage, "\"+\"")
        var type = ProjectData.LinkConditionCustomHead + ProjectData.LinkConditionPluginCustomMax
        compare(picker.tabTitles[2], "Plugin1")
        compare(picker.typesOfTab(2), [type])
        var page = commandsCheckKind(picker, type)
        compare(page.title, "Is windy")
        compare(page.description, "Wind blows")
        var number = null
        tryVerify(function() { number = findChild(page, "pluginParamNumber"); return number !== null }, jobTimeout,
                  "the plug-in condition shows no parameter")
        compare(number.value, 3)
        number.value = 5
        number.editingFinished()
        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        tryVerify(function() { return !picker.visible }, jobTimeout, "the picker stayed open")
        tryVerify(function() { return model.rowCount() === rows + 1 }, jobTimeout, "the plug-in condition has no row")
        compare(UndoRedo.lastTransactionName(), "objectActionLinkConditionListModel.appendNew")
        var id = model.data(model.index(rows, 0), ObjectActionLinkConditionListModel.RoleId)
        compare(model.data(model.index(rows, 0), ObjectActionLinkConditionListModel.RoleType), type)
        var value = function() { return JSON.parse(JSON.parse(model.getJson(id)).valueJson)[0].value }
        compare(JSON.parse(model.getJson(id)).customId, 9)
        compare(value(), 5)

        var label = null
        tryVerify(function() { label = visualChild(linkPage, "linkCondition" + id); return label !== null }, jobTimeout)
        compare(label.text, "Is windy")
        mouseDoubleClickSequence(label, 20, label.height / 2)
        picker = linkpluginOpenPicker(linkPage, "a double-click")
        compare(picker.tabIndex, 2)
        tryVerify(function() { return picker.pages[type].visible })
        tryVerify(function() { number = findChild(picker.pages[type], "pluginParamNumber"); return number !== null && number.value === 5 },
                  jobTimeout, "the edited condition does not show its value")
        number.value = 6
        number.editingFinished()
        mouseClick(visualChild(picker.contentItem, "commandPickerOk"))
        tryVerify(function() { return !picker.visible }, jobTimeout, "the picker stayed open")
        compare(UndoRedo.lastTransactionName(), "objectActionLinkConditionListModel.applyTo")
        compare(value(), 6)

        UndoRedo.undo()
        compare(value(), 5)
        UndoRedo.undo()
        tryVerify(function() { return model.rowCount() === rows }, jobTimeout, "undo left the condition")
        UndoRedo.redo()
        UndoRedo.redo()
        tryVerify(function() { return model.rowCount() === rows + 1 }, jobTimeout, "redo did not bring the condition back")
        compare(value(), 6)

        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
        var object = readJson(ProjectData.getProjectPath() + "/data/project.json").objectList.filter(function(item) { return item.id === walker })[0]
        var link = object.actionLinkList.filter(function(item) { return item.id === linkId })[0]
        var saved = link.linkConditionList.filter(function(item) { return item.id === id })[0]
        compare(saved.type, type)
        compare(saved.custom.customId, 9)
        compare(JSON.parse(saved.custom.valueJson)[0].value, 6)
        shell.height = shellHeight
        shell.setRegion(Gui.RegionScene)
        shell.requestActivate()
        tryVerify(function() { return shell.active })
    }

    // A project made on the start screen carries the editor's auto-tile plug-in; an auto
    // tileset picks its layout from the plug-in's list.
    function test_9zz_plugins_aNewProjectsAutoTileLayoutIsChosenFromAList() {
        shell.replaceProject(function() { shell.setRegion(Gui.RegionProjectSelect) })
        findChild(shell.projectSelect, "ProjectSelect").currentIndex = 1
        tryVerify(function() { return shell.projectSelect.createProject !== null })
        var create = shell.projectSelect.createProject
        tryVerify(function() { return create.visible })
        findChild(create, "projectBasePathField").text = baseFolder
        findChild(create, "projectNameField").text = "AutoTileGame"
        findChild(create, "gameTitleField").text = "Auto tiles"
        findChild(create, "gameTypeComboBox").currentIndex = 0
        mouseClick(findChild(create, "createProjectButton"))
        tryCompare(shell, "lastRegion", Gui.RegionScene, jobTimeout)
        waitForJobEnd()
        verify(testFiles.visibleObject(shell, "PluginTrustDialog") === null, "the built-in plug-in asked to run")
        verify(ProjectData.isPluginLoaded(1))
        compare(ProjectData.getPluginDataValue(1, "name"), "AutoTile(Mirelo)")
        var setting = findChild(pluginPage(), "pluginSetting")
        tryVerify(function() { return setting.pluginName === ProjectData.getPluginText(1, "name") })
        verify(setting.pluginName !== "(Unloaded)")

        shell.setRegion(Gui.RegionTileset)
        var tilesetPage = shell.mainWindow.tileset
        tryVerify(function() { return tilesetPage.visible })
        var tilesetList = findChild(tilesetPage, "tilesetList")
        var tilesetId = ProjectData.getTilesetIdList()[0]
        tilesetList.treeListView.focusOn(tilesetId)
        tryCompare(tilesetPage, "tilesetId", tilesetId)
        var dialog = findChild(tilesetPage, "tilesetSettingsDialog")
        dialog.open(tilesetId)
        findChild(dialog, "tilesetTypeBox").currentIndex = 2
        findChild(dialog, "tilesetPluginField").value = 1
        var block = findChild(dialog, "tilesetAutoTileSetting")
        tryVerify(function() { return block.visible })
        var typeParam = null
        tryVerify(function() { typeParam = findChild(block, "customParam_1"); return typeParam !== null })
        tryVerify(function() { return typeParam.control !== null })
        typeParam.control.itemId = 2
        tryVerify(function() { return block.valueString.indexOf("2") >= 0 })
        dialog.accept()
        var image = findChild(tilesetPage, "tilesetImageItem")
        tryCompare(image, "horzTileCount", 8, jobTimeout)
        tryCompare(image, "vertTileCount", 4, jobTimeout)
        compare(image.backTileList.length, 32)
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
    }

    // The wall settings show the clicked tile of the auto tileset as its layout's front tile.
    function test_9zza_trim_theWallTileIsDrawnThroughTheAutoTileLayout() {
        var tilesetPage = shell.mainWindow.tileset
        shell.setRegion(Gui.RegionTileset)
        tryVerify(function() { return tilesetPage.visible })
        var image = findChild(tilesetPage, "tilesetImageItem")
        tryCompare(image, "horzTileCount", 8, jobTimeout)
        var tileWidth = ProjectData.tileWidth * image.scaling, tileHeight = ProjectData.tileHeight * image.scaling
        mouseClick(image, tileWidth * 2.5, tileHeight * 1.5)
        var wall = findChild(tilesetPage, "wallTile").trimItem
        tryCompare(wall, "trimX0", 2)
        compare([wall.trimY0, wall.trimX1, wall.trimY1], [1, 2, 1])
        var front = image.getPluginFrontTileList()[1 * 8 + 2]
        var shown = wall.sourceTile(2, 1)
        compare([shown.x, shown.y], [front[0], front[1]], "the tile is remapped through the front list")
        tryVerify(function() { return wall.imageWidth > 16 }, jobTimeout, "the tileset's image is not drawn")
    }

    // The auto tileset's image pane zoomed past its height: the wheel scrolls it to its last
    // row, where a click picks the tile; the grid and wall buttons toggle their marks.
    function test_9zzab_sceneparts_theTilesetPaneScrollsToItsLastRowAndZooms() {
        shell.setRegion(Gui.RegionTileset)
        var tilesetPage = shell.mainWindow.tileset
        tryVerify(function() { return tilesetPage.visible })
        var image = findChild(tilesetPage, "tilesetImageItem")
        tryVerify(function() { return image.vertTileCount > 0 }, jobTimeout, "the pane shows no tiles")
        var view = findChild(tilesetPage, "tilesetImageScrollView")
        var pane = view.parent
        var flick = view.flickableItem
        for (var i = 0; i < 12 && pane.contentHeight <= view.viewport.height + 40; i++)
            mouseWheel(view, 40, 40, 0, 120, Qt.NoButton, Qt.ControlModifier)
        tryVerify(function() { return pane.contentHeight > view.viewport.height + 40 }, jobTimeout,
                  "Ctrl with the wheel does not zoom the pane")
        var zoom = findChild(pane, "tilesetImageZoom")
        tryVerify(function() { return image.scaling === zoom.value / 100 }, jobTimeout, "the zoom does not settle")
        var atEnd = function() { return flick.contentY >= pane.contentHeight - view.viewport.height - 1 }
        for (i = 0; i < 200 && !atEnd(); i++)
            mouseWheel(view, 40, 40, 0, -120)
        tryVerify(atEnd, jobTimeout, "the wheel does not reach the last row")
        var settled = flick.contentY
        tryVerify(function() { var was = settled; settled = flick.contentY; return was === settled }, jobTimeout)
        var picked = null
        var pick = function(tiles) { picked = tiles }
        pane.selectionEdited.connect(pick)
        var last = image.mapFromItem(view.viewport, 10, view.viewport.height - image.scaling * ProjectData.tileHeight / 2)
        mouseClick(image, last.x, last.y)
        pane.selectionEdited.disconnect(pick)
        verify(picked !== null, "the click reached no tile")
        compare(picked[0][1], image.vertTileCount - 1, "the last row cannot be picked")
        var gridding = image.gridding, walls = image.wallVisible
        mouseClick(findChild(pane, "gridButton"))
        mouseClick(findChild(pane, "wallButton"))
        compare([image.gridding, image.wallVisible], [!gridding, !walls])
        mouseClick(findChild(pane, "gridButton"))
        mouseClick(findChild(pane, "wallButton"))
        findChild(pane, "tilesetImageZoom").setScaling(1)
        waitForJobEnd()
    }

    // At the smallest window the tileset's settings lie beside its sheet, inside the window, with
    // room for their rows: the wall preview of the chosen tile shows.
    function test_9zzac_tileset73_theSettingsBesideTheSheetLieInTheSmallestWindow() {
        var width = shell.width, height = shell.height
        try {
            shell.width = 1280
            shell.height = 800
            tryCompare(shell.contentItem, "width", 1280)
            shell.setRegion(Gui.RegionTileset)
            var tilesetPage = shell.mainWindow.tileset
            tryVerify(function() { return tilesetPage.visible })
            if (tilesetPage.tilesetId < 0) {
                var tilesetId = ProjectData.getTilesetIdList().filter(function(id) { return !ProjectData.isTilesetFolder(id) })[0]
                findChild(tilesetPage, "tilesetList").treeListView.focusOn(tilesetId)
                tryCompare(tilesetPage, "tilesetId", tilesetId)
            }
            var details = findChild(tilesetPage, "tilesetDetails")
            tryVerify(function() { return details.visible && details.width > 0 }, jobTimeout, "no settings beside the sheet")
            var right = details.mapToItem(shell.contentItem, details.width, 0).x
            verify(right <= shell.contentItem.width + 1, "the settings end at " + right + ", past the window's edge")
            verify(details.width >= 300, "the settings are " + details.width + " wide")
            var sheet = findChild(tilesetPage, "tilesetImageScrollView")
            verify(sheet.width >= 300, "the sheet is " + sheet.width + " wide")
        } finally {
            shell.width = width
            shell.height = height
        }
    }

    // The scene palette shows the auto tileset as its layout: the cell picked there is the cell
    // painted, stored as the layout's front tile, with its quarters laid out by the plug-in.
    function test_9zzb_sceneparts_anAutoTilesetsPaletteShowsTheLayoutItPaints() {
        scenepartsRun(0, scenepartsPaintAutoTiles)
    }

    function scenepartsPaintAutoTiles(canvas) {
        var palette = sceneTilesetTab()
        var tiles = findChild(palette, "sceneTilesetImageItem")
        verify(tiles !== null, "the palette shows no tileset")
        compare(tiles.pluginId, ProjectData.getTilesetDataValue(tiles.tilesetId, "pluginId"), "the palette shows the raw image")
        tryCompare(tiles, "horzTileCount", 8, jobTimeout, "the palette does not show the auto-tile layout")
        compare(tiles.vertTileCount, 4)
        mouseClick(tiles, 2.5 * canvas.tileWidth * palette.scaling, 1.5 * canvas.tileHeight * palette.scaling)
        compare(palette.brushSelection().x, 2)
        compare(palette.brushSelection().y, 1)
        var area = canvasPointer(canvas)
        var cell = canvasCellCentre(canvas, 3, 3)
        waitForJobEnd()
        mouseClick(area, cell[0], cell[1])
        compare(canvas.layerItem(0).getTileInfo(3, 3), [tiles.tilesetId, 2, 1], "the painted cell is not the picked one")
        UndoRedo.undo()
        waitForUndoLinks()
    }

    // ---- Guided tutorials and CoffeeScript through the companion the editor started

    function companionMenuEntry(text) {
        for (var m = 0; m < shell.menuBar.menus.length; m++) {
            var entries = menuEntries(shell.menuBar.menus[m])
            for (var e = 0; e < entries.length; e++) {
                if (entries[e].text === text)
                    return entries[e]
            }
        }
        return null
    }

    // The header of a main window tab in the tab bar (the tab page carries the same name).
    function companionTabHeader(name) {
        function walk(item) {
            if (item.objectName === name && item.tab !== undefined)
                return item
            for (var i = 0; i < item.children.length; i++) {
                var found = walk(item.children[i])
                if (found)
                    return found
            }
            return null
        }
        return walk(shell.mainWindow)
    }

    // A click on the tab's header, as the user makes it; the page it opens may load first.
    function clickTab(name, region) {
        mouseClick(companionTabHeader(name))
        tryCompare(shell, "lastRegion", region)
        waitForJobEnd()
    }

    // The companion lists a side-view and a top-view tutorial; the one started runs step by
    // step, each pointing at its window, as the companion's Next moves it on.
    function test_9zzc_companion_theListedTutorialRunsStepByStep() {
        verify(ProjectData.projectLoaded)
        clickTab("SceneTab", Gui.RegionScene)
        companionMenuEntry("Tutorial...").trigger()
        var dialog = null
        tryVerify(function() {
            dialog = testFiles.visibleObject(shell, "TutorialSelectDialog")
            return dialog !== null && dialog.groups.length > 0
        }, jobTimeout, "the companion sent no tutorial list")
        compare(dialog.groups.map(function(group) {
            return group.contents.map(function(entry) { return entry.filename }).join()
        }), ["TutorialSideViewStep1", "TutorialTopViewStep1"])
        compare(dialog.entries[0].filename, "TutorialSideViewStep1")
        mouseClick(findChild(dialog, "Start"))
        tryCompare(tutorialSteps, "currentStepId", 1, jobTimeout, "the companion sent no scenario")
        verify(TutorialManager.running)
        compare(TutorialManager.trackingControlName, "MainWindow")

        clickTab("AnimationTab", Gui.RegionAnimation)
        compare(tutorialSteps.currentStepId, 1, "a tab moved on a step that waits for Next")
        // What the companion sends when its Next is pressed.
        TutorialManager.onReceived("next")
        compare(tutorialSteps.currentStepId, 2)
        compare(TutorialManager.trackingControlName, "ApplicationWindow")

        companionMenuEntry("Stop tutorial").trigger()
        tryCompare(TutorialManager, "running", false)
        verify(!TutorialManager.isTutorialRunning())
        verify(companionMenuEntry("Tutorial...") !== null)
        clickTab("SceneTab", Gui.RegionScene)
    }

    readonly property string coffeePluginSource:
        "do ->\n"
        + "  getInfo: (name) ->\n"
        + "    return [] if name in ['parameter', 'actionCommand']\n"
        + "    texts = name: 'Squarer', description: 'Squares by CoffeeScript', author: 'Road tester', help: 'Help'\n"
        + "    if name of texts then texts[name] else null\n"
        + "  initialize: -> console.log 'Squarer ready'\n"
        + "  finalize: ->\n"
        + "  setLocale: ->\n"
        + "  call: -> null\n"

    function test_9zzd_companion_aCoffeeScriptPluginIsCompiledOrShowsItsErrorLine() {
        var setting = findChild(pluginPage(), "pluginSetting")
        var before = setting.description
        var folder = testFiles.makeFolder("coffeeSources")
        var source = folder + "/square.coffee"
        verify(testFiles.writeFile(source, coffeePluginSource))
        setting.checkAndSetSrcFilename(source)
        tryCompare(setting, "description", "Squares by CoffeeScript", jobTimeout)
        compare(ProjectData.getPluginDataValue(1, "srcFilename"), source)

        var broken = folder + "/broken.coffee"
        verify(testFiles.writeFile(broken, "a = 1\nb = (\n"))
        setting.checkAndSetSrcFilename(broken)
        var errorDialog = null
        tryVerify(function() {
            errorDialog = testFiles.visibleObject(shell, "PluginScriptErrorDialog")
            return errorDialog !== null
        }, jobTimeout, "no script error dialog")
        verify(errorDialog.errorText.indexOf("Error at line ") === 0, errorDialog.errorText)
        verify(errorDialog.errorLine >= 2, "line " + errorDialog.errorLine)
        mouseClick(findChild(errorDialog, "scriptErrorCloseButton"))
        tryVerify(function() { return !errorDialog.visible })
        UndoRedo.undo()
        tryCompare(setting, "description", before)
    }

    // ---- Mends of the window's faults a new user met (switch page, previews, dialogs, ...)

    // What a test changed is saved: the road goes on from a saved project.
    function fixes61Save() {
        waitForJobEnd()
        shell.saveProject()
        tryVerify(function() { return !ProjectData.modified }, jobTimeout, "the save did not end")
        waitForJobEnd()
    }

    // The switch page's list takes the column's height with its buttons under it, and the
    // "Used by" pane stays below the list.
    function test_8e_fixes61_theSwitchPageShowsItsListAndButtons() {
        var switches = materialPage(Gui.SubRegionSwitch, "switchList")
        var usedBy = testFiles.visibleObject(shell, "switchReferrers")
        var add = visualChild(switches, "treeAddButton")
        verify(add !== null, "the switch list offers no Add")
        verify(switches.height > 200, "the switch list is " + switches.height + " px high")
        verify(add.height >= 16, "the Add button is " + add.height + " px high")
        var listBottom = switches.mapToItem(null, 0, switches.height).y
        verify(usedBy.mapToItem(null, 0, 0).y >= listBottom - 1, "the Used by pane lies over the list")
        var view = visualChild(switches, "treeListView")
        verify(view.height > 100, "the switch tree is " + view.height + " px high")
        shell.setRegion(Gui.RegionScene)
    }

    // A name typed into a new object's settings stays when an animation is chosen next; the
    // question about a name another object holds belongs to the dialog, which "No" leaves open.
    function test_8e_fixes61_theObjectSettingsKeepTheTypedNameAndStayInFront() {
        objectPage()
        var list = testFiles.visibleObject(shell, "objectList")
        waitForJobEnd()
        var animation = ProjectData.getAnimationIdList().filter(function(id) {
            return ProjectData.getAnimationDataValue(id, "folder") !== true })[0]
        verify(animation !== undefined, "the project has no animation")
        list.createItem(null)
        var dialog = list.settingsDialog
        tryCompare(dialog, "visible", true)
        var field = findChild(dialog.contentItem, "objName")
        field.text = ""
        mouseClick(field)
        tryVerify(function() { return field.input.activeFocus }, jobTimeout, "the name field took no focus")
        ;[Qt.Key_Z, Qt.Key_E, Qt.Key_D].forEach(function(key) { verify(testFiles.keyClick(dialog, key)) })
        compare(dialog.objName, "zed")
        findChild(dialog.contentItem, "animationBox").itemId = animation
        tryCompare(dialog, "animationId", animation)
        compare(dialog.objName, "zed", "choosing the animation overwrote the typed name")

        var taken = ProjectData.getObjectDataValue(ProjectData.getObjectIdList()[0], "name")
        field.text = taken
        mouseClick(findChild(dialog.contentItem, "okButton"))
        var question = objsettingsQuestion(dialog.contentItem)
        compare(question.transientParent, dialog, "the question does not belong to the settings dialog")
        question.answerNo()
        tryVerify(function() { return testFiles.visibleObject(dialog.contentItem, "ConfirmDialog") === null })
        verify(dialog.visible, "No closed the settings dialog")
        mouseClick(findChild(dialog.contentItem, "cancelButton"))
        tryCompare(dialog, "visible", false, jobTimeout)
        shell.setRegion(Gui.RegionScene)
    }

    // The action program's Preview plays a new project's object in the runtime: the object comes
    // into the game and the waiting ends.
    function test_8e_fixes61_thePreviewPlaysTheObjectOfANewProject() {
        if (!SystemService.fileExists(SystemService.getPlayerPathname()))
            skip("the runtime is not built")
        var graph = objectPage()
        waitForJobEnd()
        var objectId = graph.objectId
        mouseClick(testFiles.visibleObject(shell, "objectToolbarPreviewButton"))
        tryVerify(function() { return ProjectData.playerObjectId === objectId && ProjectData.playerInstanceId >= 0 },
                  jobTimeout, "the preview did not put the object into the game")
        objsettingsEndPreview()
        shell.setRegion(Gui.RegionScene)
    }

    // A chosen flow link goes with the Delete key and with Edit > Delete, one undo step each, as
    // every other item does.
    function test_8e_fixes61_aFlowLinkIsDeletedWithTheKeyAndTheEditMenu() {
        shell.setRegion(Gui.RegionTransition)
        var canvas = null
        tryVerify(function() { canvas = testFiles.visibleObject(shell, "transitionFlowCanvas"); return canvas !== null },
                  jobTimeout, "the flow page shows no canvas")
        tryVerify(function() { return canvas.links.length > 0 }, jobTimeout, "the flow has no link")
        var link = canvas.links[0]
        // Chosen as a press on it chooses it: the flow takes the keyboard and focuses the link.
        var select = function() {
            canvas.graph.setFocusGraphItem(Gui.TypeActionLink, link.id, -1)
            canvas.graph.forceActiveFocus()
            var focus = canvas.graph.focusGraphItem()
            return canvas.graph.activeFocus && focus[0] === Gui.TypeActionLink && focus[1] === link.id
        }
        shell.requestActivate()
        tryVerify(function() { return shell.active })
        waitForJobEnd()
        verify(select(), "the link could not be chosen")
        var linkShown = function() { return canvas.links.some(function(l) { return l.id === link.id }) }
        verify(shell.activeMenuItemEnabled("deleteMi"), "Edit > Delete is off for the chosen link")
        verify(testFiles.keyClick(shell, Qt.Key_Delete))
        tryVerify(function() { return !linkShown() }, jobTimeout, "Delete left the link")
        compare(UndoRedo.lastTransactionName(), "removeTransitionFlowLink")
        UndoRedo.undo()
        waitForUndoLinks()
        shell.setRegion(Gui.RegionTransition)
        tryVerify(linkShown, jobTimeout, "undo did not bring the link back")

        canvas.refresh()
        verify(select(), "the link could not be chosen again")
        shell.triggerActiveMenuItem("deleteMi")
        tryVerify(function() { return !linkShown() }, jobTimeout, "Edit > Delete left the link")
        UndoRedo.undo()
        waitForUndoLinks()
        shell.setRegion(Gui.RegionScene)
        fixes61Save()
    }

    // Edit > Export stays on for the chosen object when the keyboard moves from the list to the
    // action program, and goes with the list when another tab is shown.
    function test_8e_fixes61_exportStaysOnForTheChosenObject() {
        var graph = objectPage()
        var list = testFiles.visibleObject(shell, "objectList")
        waitForJobEnd()
        list.treeListView.forceActiveFocus()
        tryVerify(function() { return shell.activeMenuItemEnabled("exportMi") }, jobTimeout,
                  "Export is off for the chosen object")
        graph.forceActiveFocus()
        tryVerify(function() { return !list.treeListView.activeFocus })
        verify(shell.activeMenuItemEnabled("exportMi"), "Export went off when the keyboard left the list")
        verify(shell.activeMenuItemEnabled("importMi"), "Import went off when the keyboard left the list")
        shell.setRegion(Gui.RegionScene)
        tryVerify(function() { return shell.exchangeMenu !== list.contextMenu }, jobTimeout,
                  "the hidden object list keeps Export")
    }

    // The new animation's dialog cuts a chosen image into the cells its image page gives.
    function test_8e_fixes61_theAnimationDialogCutsTheImageAsItsPageSays() {
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionAnimation
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "animationList"); return pane !== null },
                  jobTimeout, "the animation tab shows no animation tree")
        var image = ProjectData.getImageIdList().filter(function(id) {
            return ProjectData.getImageDataValue(id, "folder") !== true
                    && ProjectData.getImageDataValue(id, "horzDivCount") * ProjectData.getImageDataValue(id, "vertDivCount") > 1
        })[0]
        verify(image !== undefined, "the project has no image cut into cells")
        pane.createItem(null)
        var dialog = pane.settingDialog
        tryCompare(dialog, "visible", true)
        findChild(dialog.contentItem, "animationImageBox").itemId = image
        tryVerify(function() { return dialog.resourceInfoList.length > 0 })
        var sheet = dialog.resourceInfoList[0]
        compare([sheet[2], sheet[3], sheet[4]], [image, ProjectData.getImageDataValue(image, "horzDivCount"),
                                                 ProjectData.getImageDataValue(image, "vertDivCount")],
                "the chosen image is not cut as its page says")
        dialog.cancel()
        tryCompare(dialog, "visible", false)
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionScene
    }

    // The font page's two kinds: a click on either ticks exactly the one the font has.
    function test_8e_fixes61_theFontKindRadiosShowTheFontsKind() {
        var page = materialPage(Gui.SubRegionFont, "materialFont")
        var fontId = testFiles.visibleObject(shell, "fontList").addItem()
        verify(fontId >= 0, "no font was added")
        tryCompare(page, "itemId", fontId)
        waitForJobEnd()
        var trueType = findChild(page, "trueTypeFontButton"), imageFont = findChild(page, "imageFontButton")
        ;[imageFont, trueType, trueType].forEach(function(button) {
            mouseClick(button)
            var image = ProjectData.getFontDataValue(fontId, "imageFontFlag") === true
            compare([trueType.checked, imageFont.checked], [!image, image],
                    "the radios do not show the font's kind after a click on " + button.objectName)
        })
        shell.setRegion(Gui.RegionScene)
        fixes61Save()
    }

    // The text page names the font a text was made with.
    function test_8e_fixes61_theTextPageShowsTheTextsFont() {
        var fontId = ProjectData.getFontIdList().filter(function(id) { return ProjectData.getFontDataValue(id, "folder") !== true })[0]
        verify(fontId !== undefined, "the project has no font")
        var page = materialPage(Gui.SubRegionText, "materialText")
        var list = testFiles.visibleObject(shell, "textList")
        var id = list.addItem()
        verify(id >= 0, "no text was added")
        UndoRedo.beginSequence("fixes61.textFont")
        ProjectData.setTextDataValue(id, "fontId", fontId)
        UndoRedo.endSequence()
        shell.setRegion(Gui.RegionScene)
        page = materialPage(Gui.SubRegionText, "materialText")
        list = testFiles.visibleObject(shell, "textList")
        list.setSelectedIdList([id])
        tryCompare(page, "itemId", id)
        var box = findChild(page, "textFontInput")
        tryCompare(box, "currentText", String(ProjectData.getFontDataValue(fontId, "name")), jobTimeout,
                   "the text page does not name the text's font")
        shell.setRegion(Gui.RegionScene)
        fixes61Save()
    }

    // A placed object dragged and sized on the canvas shows its new place and scale in its
    // settings at once, without being chosen again.
    function test_8e_fixes61_theObjectsSettingsFollowTheCanvas() {
        var shellWidth = shell.width, shellHeight = shell.height
        shell.width = 1600
        shell.height = Math.max(shell.height, 700)
        try {
            var canvas = canvas2Open(Gui.ItemTypeSceneObject)
            var area = canvasPointer(canvas)
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling
            var objectId = ProjectData.getObjectIdList().filter(function(id) {
                return ProjectData.getObjectDataValue(id, "folder") !== true
            })[0]
            var id = canvas2Place(canvas, palette, objectId, [160 * s, 128 * s])
            verify(id >= 0, "the new object is not focused")
            var setting = findChild(shell.mainWindow, "objectSetting")
            tryVerify(function() { return setting.item !== null && setting.item.scenePartId === id }, jobTimeout,
                      "the settings do not show the placed object")
            var shown = function(key) { return findChild(findChild(setting.item, key), "spin").value }
            canvas.focusHandle.setFocusIdList([id])
            var middle = canvas2Middle(canvas)
            canvas2Drag(area, middle, [middle[0] + 32 * s, middle[1] + 16 * s])
            tryVerify(function() { return shown("x") === canvas2Value(id, "x") && shown("y") === canvas2Value(id, "y") },
                      jobTimeout, "the settings keep the place from before the drag")
            var frame = canvas.focusHandle.focusFrames[0]
            canvas2Drag(area, [frame.handles[4], frame.handles[5]], [frame.handles[4] + 16 * s, frame.handles[5] + 16 * s])
            tryVerify(function() { return Math.abs(shown("scalingX") - canvas2Value(id, "scalingX")) < 0.01 }, jobTimeout,
                      "the settings keep the scale from before the resize")
            waitForJobEnd()
            UndoRedo.undo()
            UndoRedo.undo()
            UndoRedo.undo()
            waitForUndoLinks()
            fixes61Save()
        } finally {
            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            shell.width = shellWidth
            shell.height = shellHeight
        }
    }

    // The motion list's names read light on its dark ground; the chosen row black on its colour.
    function test_8e_fixes61_theMotionNamesReadOnTheirGround() {
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionAnimation
        var pane = null
        tryVerify(function() { pane = testFiles.visibleObject(shell, "animationList"); return pane !== null },
                  jobTimeout, "the animation tab shows no animation tree")
        var animation = ProjectData.getAnimationIdList().filter(function(id) {
            return ProjectData.getAnimationDataValue(id, "folder") !== true
                    && ProjectData.getAnimationDataValue(id, "type") === ProjectData.AnimationMotion
        })[0]
        verify(animation !== undefined, "the project has no motion animation")
        pane.treeListView.focusOn(animation)
        var motions = null
        tryVerify(function() { motions = testFiles.visibleObject(shell, "motionListView"); return motions !== null && motions.count > 0 },
                  jobTimeout, "the animation shows no motions")
        waitForRendering(motions)
        var names = []
        var collect = function(item) {
            for (var i = 0; i < item.children.length; i++) {
                if (item.children[i].objectName === "rowName" && item.children[i].visible)
                    names.push(item.children[i])
                collect(item.children[i])
            }
        }
        collect(motions)
        verify(names.length > 0, "the motion list draws no names")
        names.forEach(function(name) {
            var fill = name.parent
            var light = (name.color.r + name.color.g + name.color.b) / 3
            if (fill.chosen)
                verify(light < 0.3, "a chosen motion's name is not dark on its colour")
            else
                verify(light > 0.7, "the motion name " + name.text + " is dark on the dark list")
        })
        testFiles.visibleObject(shell, "MainWindow").currentIndex = Gui.RegionScene
    }

    // --- the pick the user sees, the live settings, the kept camera

    function pickedObjectId() {
        return ProjectData.getObjectIdList().filter(function(id) {
            return ProjectData.getObjectDataValue(id, "folder") !== true
        })[0]
    }

    // The settings of a placed object follow a drag and a resize while the button is held, not
    // only at the release.
    function test_8f_pick_theSettingsFollowADragAsItGoes() {
        scenepartsRun(Gui.ItemTypeSceneObject, function(canvas) {
            var area = canvasPointer(canvas)
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling
            var id = canvas2Place(canvas, palette, pickedObjectId(), [160 * s, 128 * s])
            var setting = findChild(shell.mainWindow, "objectSetting")
            tryVerify(function() { return setting.item !== null && setting.item.scenePartId === id }, jobTimeout,
                      "the settings do not show the placed object")
            var shown = function(key) { return findChild(findChild(setting.item, key), "spin").value }
            canvas.focusHandle.setFocusIdList([id])
            var middle = canvas2Middle(canvas)
            waitForJobEnd()
            mousePress(area, middle[0], middle[1])
            mouseMove(area, middle[0] + 16 * s, middle[1] + 8 * s)
            mouseMove(area, middle[0] + 32 * s, middle[1] + 16 * s)
            tryVerify(function() { return shown("x") === canvas2Value(id, "x") && shown("y") === canvas2Value(id, "y") },
                      jobTimeout, "mid-drag the settings keep the place from before the drag")
            mouseRelease(area, middle[0] + 32 * s, middle[1] + 16 * s)
            var frame = canvas.focusHandle.focusFrames[0]
            var corner = [frame.handles[4], frame.handles[5]]
            waitForJobEnd()
            mousePress(area, corner[0], corner[1])
            mouseMove(area, corner[0] + 8 * s, corner[1] + 8 * s)
            mouseMove(area, corner[0] + 16 * s, corner[1] + 16 * s)
            verify(canvas2Value(id, "scalingX") !== 100, "the corner handle did not size the object")
            tryVerify(function() { return Math.abs(shown("scalingX") - canvas2Value(id, "scalingX")) < 0.01 }, jobTimeout,
                      "mid-resize the settings keep the scale from before the resize")
            mouseRelease(area, corner[0] + 16 * s, corner[1] + 16 * s)
            canvaslastUndoUntil(function() { return canvas2Parts(-1).indexOf(id) < 0 }, "the placement was not taken back")
        })
    }

    // While a pick waits for its press the canvas shows its ghost, on the Scene tab too, and
    // neither the tile tool's cursor nor the cell frame. The object placed there has its own
    // size, also after a resize that an Escape cut short, whose release never reached the
    // canvas's handles.
    function test_8f_pick_aPickShowsItsGhostOnTheSceneTabAndPlacesAtTheObjectsSize() {
        scenepartsRun(Gui.ItemTypeSceneObject, function(canvas) {
            var area = canvasPointer(canvas)
            var palette = findChild(shell.mainWindow, "ScenePartsTilesetObjectPhysicsOthers")
            var s = canvas.scaling, tw = canvas.tileWidth, th = canvas.tileHeight
            var objectId = pickedObjectId()
            var parts = canvas.partItem(0)
            var first = canvas2Place(canvas, palette, objectId, [10.5 * tw * s, 12.5 * th * s])
            canvas.focusHandle.setFocusIdList([first])
            // Handle 2, the middle of the bottom side.
            var frame = canvas.focusHandle.focusFrames[0]
            shell.requestActivate()
            tryVerify(function() { return shell.active })
            waitForJobEnd()
            mousePress(area, frame.handles[2], frame.handles[3])
            mouseMove(area, frame.handles[2], frame.handles[3] + 8 * s)
            // The part list follows the drag for a tick, masking the keys meanwhile.
            waitForJobEnd()
            verify(testFiles.keyClick(shell, Qt.Key_Escape))
            mouseRelease(area, frame.handles[2], frame.handles[3] + 8 * s)
            compare(canvas2Value(first, "scalingY"), 100, "the cut resize stayed")

            findChild(shell.mainWindow, "sceneTabView").currentIndex = 0
            sceneTilesetTab().setMode(Gui.DrawModeRectangle)
            tryCompare(canvas, "partTab", 0)
            scenePickObject(palette, objectId)
            tryCompare(palette, "pickedId", objectId)
            var front = findChild(canvas, "sceneFrontItem")
            var at = [16.5 * tw * s, 12.5 * th * s]
            waitForJobEnd()
            // What the pointer's leaving put off the scene is no frame of the hover.
            front.setSelection("")
            mouseMove(area, at[0] - 4, at[1])
            mouseMove(area, at[0], at[1])
            tryCompare(parts, "hoverFocusId", objectId, jobTimeout, "the Scene tab shows no ghost of the pick")
            compare(parts.hoverItemType, Gui.ItemTypeSceneObject)
            verify(!front.drawModeVisible, "the tile tool's cursor shows over the pending placement")
            compare(front.selectionCount, 0, "the cell frame shows over the pending placement")
            var before = canvas2Parts(-1).length
            mouseClick(area, at[0], at[1])
            compare(canvas2Parts(-1).length, before + 1, "the click placed nothing")
            var placed = canvas.focusHandle.focusId
            verify(placed >= 0 && placed !== first)
            compare([canvas2Value(placed, "scalingX"), canvas2Value(placed, "scalingY")], [100, 100],
                    "the placed object came out of its own size")
            tryCompare(canvas, "partTab", Gui.ItemTypeSceneObject)
            waitForJobEnd()
            mouseClick(area, at[0], at[1], Qt.RightButton)
            compare(palette.pickedId, -1, "the right press did not end placing")
            tryCompare(parts, "hoverFocusId", -1, jobTimeout, "the ghost stays without a pick")
            canvaslastUndoUntil(function() { return canvas2Parts(-1).indexOf(first) < 0 }, "the placements were not taken back")
        })
    }

    // Delete on the canvas takes the other cameras and keeps the scene's last one, with its
    // notice; the kept camera stays focused.
    function test_8f_pick_aRefusedCameraDeleteKeepsTheCameraFocused() {
        scenepartsRun(Gui.ItemTypeSceneOthers, function(canvas) {
            var cameras = canvas2Parts(Gui.PartTypeOthers).filter(function(id) {
                return canvas2Value(id, "othersType") === Gui.OthersTypeCamera && canvas2Value(id, "folder") !== true
            })
            verify(cameras.length > 0, "the scene has no camera")
            canvas.focusHandle.setFocusIdList(cameras)
            shell.requestActivate()
            tryVerify(function() { return shell.active })
            waitForJobEnd()
            canvas.forceActiveFocus()
            verify(testFiles.keyClick(shell, Qt.Key_Delete))
            dismissAlert()
            var kept = canvas2Parts(Gui.PartTypeOthers).filter(function(id) { return cameras.indexOf(id) >= 0 })
            compare(kept.length, 1, "the last camera went, or another stayed")
            compare(canvas.focusHandle.getFocusIdList(), kept, "the kept camera lost its focus")
            if (cameras.length > 1)
                canvaslastUndoUntil(function() { return canvas2Parts(Gui.PartTypeOthers).length >= cameras.length },
                                    "the deletion was not taken back")
        })
    }
}
