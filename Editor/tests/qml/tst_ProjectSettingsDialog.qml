import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/Settings"

// The project settings dialog: each page shows the project's values, OK writes what changed
// as one undo step, Cancel writes nothing.
Item {
    id: area
    width: 800
    height: 600

    TestCase {
        id: testCase
        name: "ProjectSettingsDialog"
        when: windowShown

        Component { id: dialogComponent; ProjectSettingsDialog {} }

        property var dialog

        function init() {
            UndoRedo.clear()
            dialog = createTemporaryObject(dialogComponent, testCase)
            verify(dialog !== null)
        }

        function cleanup() {
            dialog.close()
            while (UndoRedo.canUndo)
                UndoRedo.undo()
            UndoRedo.clear()
        }

        function open(focusId) {
            dialog.focusId = focusId
            dialog.show()
            tryCompare(dialog, "visible", true)
            return dialog.pages[dialog.currentPage]
        }

        function test_theMenuChoosesThePage() {
            compare(open(2).objectName, "soundSettingPage")
            dialog.close()
            compare(open(3).objectName, "gameInformationPage")
            dialog.close()
            compare(open(1).objectName, "operationKeysPage")
            dialog.close()
            compare(open(4).objectName, "playerCharactersPage")
            dialog.close()
            compare(open(0).objectName, "generalSettingsPage")
            dialog.close()
            compare(open(5).objectName, "generalSettingsPage", "a page the dialog lacks opens the first")
        }

        // Every value the general page shows comes from a getter of its own.
        function test_theGeneralPageReadsTheLoadingSceneTheWindowAndThePlayers() {
            UndoRedo.beginSequence("test")
            ProjectData.setLoadingSceneId(5)
            ProjectData.setMagnifyWindow(true)
            ProjectData.setWindowMagnification(3)
            ProjectData.setPlayerCount(2)
            UndoRedo.endSequence()
            var values = open(0).values
            compare(values.loadingSceneId, 5)
            compare(values.magnifyWindow, true)
            compare(values.windowMagnification, 3)
            compare(values.playerCount, 2)
            compare(values.screenWidth, ProjectData.screenWidth)
            compare(values.screenSettings, ProjectData.screenSettings)
            compare(values.gameType, ProjectData.gameType)
        }

        // The size boxes show their largest values whole beside their arrows.
        function test_theSizeBoxesShowTheirLargestValuesWhole() {
            var page = open(0)
            var names = ["tileWidthInput", "tileHeightInput", "screenWidthInput", "screenHeightInput"]
            names.forEach(function(name) {
                var box = findChild(page, name)
                box.value = box.maximumValue
                var input = null
                for (var i = 0; i < box.children.length; i++) {
                    if (box.children[i].cursorPosition !== undefined)
                        input = box.children[i]
                }
                verify(input !== null, name + " shows no text")
                verify(input.contentWidth <= input.width, name + " cuts " + box.maximumValue + " off")
            })
        }

        function test_volumesAreWrittenOnOkAsOneStepAndNotOnCancel() {
            var before = ProjectData.getSoundSettingDataValue("seVolume")
            var page = open(2)
            page.setVolume("seVolume", 37)
            dialog.close()
            compare(ProjectData.getSoundSettingDataValue("seVolume"), before, "Cancel writes nothing")
            verify(!UndoRedo.canUndo)

            page = open(2)
            compare(page.volumes.seVolume, before, "the page reads the project again")
            page.setVolume("seVolume", 37)
            page.setVolume("bgmVolume", 12)
            dialog.accept()
            compare(ProjectData.getSoundSettingDataValue("seVolume"), 37)
            compare(ProjectData.getSoundSettingDataValue("bgmVolume"), 12)
            compare(UndoRedo.lastTransactionName(), "changeProjectSetting")
            UndoRedo.undo()
            compare(ProjectData.getSoundSettingDataValue("seVolume"), before)
            verify(!UndoRedo.canUndo, "one step")
        }

        // The icon file was deleted outside the editor: the picture chosen on the page still
        // becomes the icon, and the undo brings back the former settings.
        function test_aPickedIconReplacesAMissingOne() {
            var picked = SystemService.getLocalFileFromUrl(Qt.resolvedUrl("data/spin.png"))
            var missing = testFiles.makeFolder("missingIcon") + "/gone.png"
            ProjectData.gameIcon = missing
            var formerSource = ProjectData.getGameIconSrcFilename()
            open(0).pickedIcon = picked
            dialog.accept()
            verify(ProjectData.gameIcon !== missing, "the new picture is the icon")
            verify(SystemService.fileExists(ProjectData.gameIcon))
            compare(ProjectData.getGameIconSrcFilename(), picked)
            UndoRedo.undo()
            compare(ProjectData.gameIcon, missing)
            compare(ProjectData.getGameIconSrcFilename(), formerSource)
            ProjectData.gameIcon = ""
        }

        // A picture that cannot be taken in leaves the icon and its source as they were.
        function test_anIconThatCannotBeCopiedIsNotNamedTheSource() {
            var formerIcon = ProjectData.gameIcon
            var formerSource = ProjectData.getGameIconSrcFilename()
            open(0).pickedIcon = testFiles.makeFolder("notAPicture")
            dialog.accept()
            compare(ProjectData.gameIcon, formerIcon)
            compare(ProjectData.getGameIconSrcFilename(), formerSource)
        }

        function test_gameInformationKeepsTheMainLanguageAmongTheChecked() {
            var page = open(3)
            var title = ProjectData.getGameInformationDataValue("title")
            page.setText("title", "Night \"run\"")
            page.setLanguageChecked("ja_JP", true)
            page.setMainLanguage("ja_JP")
            page.setLanguageChecked(page.checkedCodes[0] === "ja_JP" ? page.checkedCodes[1] : page.checkedCodes[0], false)
            compare(page.checkedCodes, ["ja_JP"])
            page.setLanguageChecked("ja_JP", true)
            page.setLanguageChecked("en_US", true)
            compare(page.checkedCodes, ["en_US", "ja_JP"], "the table's order")
            compare(findChild(page, "mainLanguageCombo").model, ["en_US", "ja_JP"], "the combo offers the checked only")
            page.setLanguageChecked("ja_JP", false)
            compare(page.mainLanguage, "en_US", "an unchecked main language moves to a checked one")
            compare(findChild(page, "mainLanguageCombo").model, ["en_US"])
            page.setMainLanguage("ja_JP")
            dialog.accept()
            compare(ProjectData.getGameInformationDataValue("title"), "Night \"run\"")
            compare(ProjectData.getGameInformationDataValue("mainLanguage"), "ja_JP")
            var languages = ProjectData.getGameInformationDataValue("language")
            verify(languages.indexOf("ja_JP") >= 0 && languages.indexOf("en_US") >= 0)
            UndoRedo.undo()
            compare(ProjectData.getGameInformationDataValue("title"), title)
            verify(!UndoRedo.canUndo, "one step")
        }

        // A box or button the user clicked still shows the project when the dialog opens again,
        // after Cancel as after OK; a radio button is left by a click on its partner.
        function test_clickedBoxesShowTheProjectWhenTheDialogOpensAgain_data() {
            return [
                { tag: "menu bar", page: 0, name: "displayMenuBarInput" },
                { tag: "mouse pointer", page: 0, name: "displayMousePointerInput" },
                { tag: "magnify", page: 0, name: "magnifyWindowInput" },
                { tag: "screen effect", page: 0, name: "screenEffectFlagInput1" },
                { tag: "screen mode", page: 0, name: "fullScreenModeInput", partner: "windowModeInput" },
                { tag: "language", page: 3, name: "language_ja_JP" },
            ]
        }

        function test_clickedBoxesShowTheProjectWhenTheDialogOpensAgain(data) {
            var control = function() { return findChild(open(data.page), data.name) }
            var click = function(name) {
                var item = findChild(dialog.pages[dialog.currentPage], name)
                verify(item !== null, name)
                waitForRendering(item); mouseClick(item)
            }
            var before = control().checked
            if (data.partner) {
                click(data.partner)
                dialog.accept()
                before = control().checked
            }
            click(data.name)
            verify(control().checked !== before, "the click shows")
            dialog.close()
            compare(control().checked, before, "Cancel leaves the project's state")
            click(data.name)
            dialog.accept()
            var after = control().checked
            verify(after !== before, "OK writes the clicked state")
            click(data.partner || data.name)
            dialog.close()
            compare(control().checked, after, "Cancel leaves the project's state")
            dialog.close()
        }

        // No language's label runs under the box beside it.
        function test_everyLanguageLabelEndsBeforeTheNextBox() {
            var page = open(3)
            var codes = page.languageCodes
            for (var i = 0; i + 1 < codes.length; i++) {
                var box = findChild(page, "language_" + codes[i])
                var next = findChild(page, "language_" + codes[i + 1])
                if (next.y === box.y)
                    verify(box.x + box.implicitWidth <= next.x, codes[i] + " runs under " + codes[i + 1])
            }
        }

        function test_aNewMappingWithANewKeyAndChosenInputsIsWrittenOnOk() {
            var page = open(1)
            var model = page.model
            var mappings = ProjectData.getInputMappingIdList().length
            compare(model.rowCount(), mappings)
            model.appendNew()
            var row = model.rowCount() - 1
            var index = model.index(row, 0)
            var mappingId = model.data(index, model.RoleId)

            var keyPanel = findChild(page, "operationKeyNamePanel")
            page.editName(mappingId, model.data(index, model.RoleKeyId))
            verify(keyPanel.visible)
            findChild(keyPanel, "newKeyName").text = String(model.data(model.index(0, 0), model.RoleName))
            keyPanel.finish(true)
            verify(keyPanel.visible, "a name the rows use is refused")
            findChild(keyPanel, "newKeyName").text = "Dash"
            keyPanel.finish(true)
            verify(!keyPanel.visible)
            compare(model.data(index, model.RoleName), "Dash")
            var keyId = model.data(index, model.RoleKeyId)
            verify(keyId >= 1000)

            // A template input for the first pad, a captured mouse click for the keyboard column.
            var inputPanel = findChild(page, "inputSelectPanel")
            page.editInput(mappingId, 0, model.data(index, model.RoleValue))
            compare(inputPanel.choice, 2, "no input yet")
            var templateIds = ProjectData.getInputMappingControllerTemplateInputIdList(ProjectData.ControllerXbox360)
            inputPanel.choice = 0
            findChild(inputPanel, "templateCombo").currentIndex = 1
            inputPanel.finish(true)
            compare(model.data(index, model.RoleValue)[3], templateIds[1])
            compare(findChild(inputPanel, "joystickProbe").controller, ProjectData.ControllerXbox360,
                    "the pad is still probed once the panel has closed")
            verify(model.data(index, model.RoleXbox360) !== "")

            // The choices show one at a time, however often they are clicked.
            page.editInput(mappingId, 0, model.data(index, model.RoleValue))
            var choices = [0, 1, 2].map(function(i) { return findChild(inputPanel, "choice" + i) })
            var shown = function() { return choices.map(function(c) { return c.checked }) }
            compare(shown(), [true, false, false], "the pad's template input")
            mouseClick(choices[1])
            compare(shown(), [false, true, false])
            mouseClick(choices[0])
            compare(shown(), [true, false, false])
            mouseClick(choices[0])
            compare(shown(), [true, false, false], "a click on the chosen one keeps it")
            inputPanel.finish(false)

            page.editInput(mappingId, 3, model.data(index, model.RoleValue))
            var field = findChild(inputPanel, "captureField")
            mouseClick(field)
            verify(inputPanel.capturing)
            mouseClick(field, 5, 5, Qt.RightButton)
            verify(!inputPanel.capturing)
            compare(inputPanel.capturedId, Gui.PcRightClick)
            inputPanel.finish(true)
            compare(model.data(index, model.RoleValue)[6], Gui.PcRightClick)

            // Moving the pointer away from the click that cleared the field captures the pointer.
            page.editInput(mappingId, 3, model.data(index, model.RoleValue))
            mouseClick(field, 100, 12)
            verify(inputPanel.capturing)
            mouseMove(field, 110, 20)
            verify(inputPanel.capturing, "a move of under 16 pixels is no input")
            mouseMove(field, 113, 23)
            verify(!inputPanel.capturing)
            compare(inputPanel.capturedId, Gui.PcMousePointer)
            inputPanel.finish(false)

            compare(ProjectData.getInputMappingIdList().length, mappings, "nothing reaches the project before OK")
            dialog.accept()
            compare(ProjectData.getInputMappingIdList().length, mappings + 1)
            compare(ProjectData.getOperationKeyValue(keyId, "name"), "Dash")
            compare(ProjectData.getInputMappingDataValue(mappingId, "pc"), Gui.PcRightClick)
            UndoRedo.undo()
            compare(ProjectData.getInputMappingIdList().length, mappings)
            verify(!UndoRedo.canUndo, "one step")
        }
    }
}
