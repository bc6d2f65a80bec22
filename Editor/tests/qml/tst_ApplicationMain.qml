import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0

// The application window as the editor builds it, in a fresh account without projects.
TestCase {
    id: testCase
    name: "ApplicationMain"
    when: windowShown

    property var shell: null

    function initTestCase() {
        var component = Qt.createComponent("../../qml/ApplicationMain.qml")
        compare(component.status, Component.Ready, component.errorString())
        shell = component.createObject(null)
        verify(shell !== null)
    }

    function cleanupTestCase() {
        shell.destroy()
    }

    // Lets the delay queue run two ticks (a jump link needs both): a marker added to the
    // queue runs after everything queued before it.
    function settle() {
        for (var tick = 0; tick < 2; ++tick) {
            var done = false
            shell.addDelayCallback(function() { done = true })
            tryVerify(function() { return done }, 5000, "the delay queue did not run")
        }
    }

    function test_1_startsOnTheCreationScreenWithoutRecentProjects() {
        compare(shell.lastRegion, Gui.RegionProjectCreate)
        verify(shell.projectSelect.visible)
        // The main window is built behind the start screen once that has drawn, and stays hidden.
        verify(shell.mainWindow === null || !shell.mainWindow.visible)
    }

    function test_2_regionShowsTheMainWindowOnItsTab() {
        shell.setRegion(Gui.RegionObject)
        compare(shell.lastRegion, Gui.RegionObject)
        verify(shell.mainWindow.visible)
        verify(!shell.projectSelect.visible)
        compare(shell.mainWindow.region, Gui.RegionObject)
        settle()
        compare(shell.lastRegion, Gui.RegionObject)
    }

    function test_3_jumpLinkReachesThePageOfItsRegion() {
        shell.jumpLinkJson('{"region": 4, "subRegion": 1, "imageId": 12}')
        settle()
        compare(shell.mainWindow.region, Gui.RegionMaterial)
        compare(shell.lastRegion, Gui.RegionMaterial, "the tab change did not set the last region")
        verify(shell.mainWindow.material !== null)
        compare(shell.mainWindow.material.linkInfo.imageId, 12)
    }

    function test_4_jumpLinkThatIsNoJsonIsIgnored() {
        var region = shell.lastRegion
        shell.jumpLinkJson("{region")
        settle()
        compare(shell.lastRegion, region)
    }

    function test_5_menusFollowTheInputMask() {
        verify(shell.menuEnabled)
        shell.disableInput()
        shell.disableInput()
        verify(!shell.menuEnabled)
        shell.enableInput()
        verify(!shell.menuEnabled, "one enable lifted two disables")
        shell.enableInput()
        verify(shell.menuEnabled)
    }

    // Edit > Import and Export run the focused menu's entries, and only while input is open.
    function test_5b_importAndExportFollowTheInputMask() {
        shell.menuBar.addEntries()
        tryVerify(function() { return shell.menuBar.menus.length > 0 })
        var edit = shell.menuBar.menus.filter(function(menu) { return menu.objectName === "Edit" })[0]
        var entries = Array.prototype.slice.call(edit.items).filter(function(entry) { return entry.text === "&Import" || entry.text === "&Export" })
        compare(entries.length, 2)
        var before = shell.activeMenu
        shell.activeMenu = { importMi: { enabled: true }, exportMi: { enabled: true } }
        entries.forEach(function(entry) { verify(entry.enabled, entry.text) })
        shell.disableInput()
        entries.forEach(function(entry) { verify(!entry.enabled, entry.text + " while input is masked") })
        shell.enableInput()
        entries.forEach(function(entry) { verify(entry.enabled, entry.text) })
        shell.activeMenu = before
    }

    function test_6_backToTheProjectScreen() {
        shell.setRegion(Gui.RegionProjectSelect)
        verify(shell.projectSelect.visible)
        verify(!shell.mainWindow.visible)
        compare(shell.projectSelect.region, 0)
    }

    // A deletion that clears places says how many; one that clears none asks as before.
    function test_6b_theDeleteQuestionNamesWhatGoes() {
        var answer = -1
        shell.confirmDataDelete("tiles", function(result) { answer = result }, null)
        var question = null
        tryVerify(function() { question = testFiles.visibleObject(shell, "ConfirmDialog"); return question !== null })
        compare(question.title, qsTr("Delete data"))
        compare(question.text, qsTr("Delete %1. Are you sure?").arg("tiles"))
        question.answerWith("No", 0)
        question.close()
        compare(answer, 0)
        tryVerify(function() { return testFiles.visibleObject(shell, "ConfirmDialog") === null })
    }

    function test_7_validProjectNameCallsBack() {
        var called = false
        shell.checkValidProjectName(null, "Project name", "MyGame", false, function() { called = true })
        verify(called)
    }

    // A failed add must take back only what it recorded, never the user's previous edit.
    function test_8_failedAddLeavesThePreviousEditAlone() {
        var before = ProjectData.getTextIdList().length
        var added = shell.createResource("addText()", function() { return ProjectData.addText() }, null)
        verify(typeof added !== "string")
        compare(ProjectData.getTextIdList().length, before + 1)
        compare(shell.createResource("addText()", function() { return "no room for it" }, null), -1)
        compare(ProjectData.getTextIdList().length, before + 1, "the failed add undid the previous one")
    }

    // A motion picture the editor cannot draw ends the request at once, without an error.
    function test_9_animationCaptureEndsWithoutAPicture() {
        var answered = []
        compare(shell.captureAnimationImage2(404, 1, 1, 0, 1, 1, 1, function(arg) { answered.push(arg) }, "icon"), false)
        compare(answered, ["icon"])
        compare(shell.captureAnimationImage2(404, 1, 1, 0, 1, 1, 1, undefined, 0), false)
    }

    function menuEntry(menuIndex, text) {
        shell.menuBar.addEntries()
        var items = shell.menuBar.menus[menuIndex].items
        for (var i = 0; i < items.length; i++) {
            if (items[i].text === text)
                return items[i]
        }
        return null
    }

    // File > Open project asks to save and closes the project before the file is picked; a
    // cancelled pick leaves the project screen.
    function test_9b_openProjectClosesTheChangedProjectBeforeThePick() {
        UndoRedo.beginSequence("addText()")
        ProjectData.addText()
        UndoRedo.endSequence()
        verify(ProjectData.modified)
        shell.setRegion(Gui.RegionMaterial)
        menuEntry(0, qsTr("&Open project")).trigger()
        var question = null
        tryVerify(function() { question = testFiles.visibleObject(shell, "SaveChangeDialog"); return question !== null },
                  5000, "the project was not asked about first")
        verify(testFiles.visibleObject(shell, "ProjectSelectDialog") === null, "the file was picked before the question")
        question.answer(0)
        verify(!ProjectData.modified, "the changed project was not closed")
        compare(shell.lastRegion, Gui.RegionProjectSelect)
        var picker = null
        tryVerify(function() { picker = testFiles.visibleObject(shell, "ProjectSelectDialog"); return picker !== null },
                  5000, "no project file was asked for")
        picker.rejected()
        tryVerify(function() { return testFiles.visibleObject(shell, "ProjectSelectDialog") === null })
        compare(shell.lastRegion, Gui.RegionProjectSelect)
        verify(shell.projectSelect.visible)
    }

    function test_10_theSettingsMenuOpensTheProjectSettingsOnItsPage() {
        // The dialog is made when it is first shown.
        shell.showProjectSettings(3)
        var dialog = shell.projectSettingsDialog
        verify(dialog !== null)
        tryCompare(dialog, "visible", true)
        compare(dialog.pages[dialog.currentPage].objectName, "gameInformationPage")
        dialog.close()
        shell.showProjectSettings(2)
        tryCompare(dialog, "visible", true)
        compare(dialog.pages[dialog.currentPage].objectName, "soundSettingPage")
        dialog.close()
        shell.showProjectSettings(4)
        tryCompare(dialog, "visible", true)
        compare(dialog.pages[dialog.currentPage].objectName, "playerCharactersPage")
        dialog.close()
    }
}
