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
        mouseClick(findChild(preview, "playButton"))
        var player = findChild(preview, "mediaPlayer")
        tryCompare(player, "state", player.Playing, jobTimeout)
        page.setValue("volume", 50)
        compare(ProjectData.getBgmDataValue(materialSoundId, "volume"), 50)
        compare(player.volume, 50, "the preview does not play at the page's volume")
        preview.stop()
        tryVerify(function() { return !preview.playing }, jobTimeout)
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
        shell.showProjectSettings(0)
        tryCompare(dialog, "visible", true)
        tryCompare(page.values, "screenWidth", oldWidth)
        compare(findChild(page, "screenWidthInput").value, oldWidth)
        dialog.close()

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
