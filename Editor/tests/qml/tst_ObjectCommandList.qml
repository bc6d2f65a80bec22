import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Object"
import "../../qml/MainWindow/Object/Command"
import "../../qml/MainWindow/Object/SelectedRows.js" as Rows

// An action's command list: rows chosen with the mouse (Ctrl toggles, Shift takes the rows from
// the last clicked one), cut in one undo step, and rows that show whether their command is
// switched off, set per placed object or lost with its plug-in.
Item {
    id: area
    width: 300
    height: 400

    TestCase {
        id: testCase
        name: "ObjectCommandList"
        when: windowShown

        Component { id: listComponent; ObjectCommandList { width: 300; height: 400 } }
        Component { id: disappearComponent; ObjectCommandList { width: 300; height: 400; actionRequired: false; selectable: false } }
        Component { id: waitComponent; ObjectActionCommandWaitSetting {} }
        Component { id: objectModelComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }

        property var commands
        property int objectId: -1
        property int actionId: -1

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(objectModelComponent, area)
            UndoRedo.beginSequence("addObject")
            objectId = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("commands", 3))
            UndoRedo.endSequence()
            actionId = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
            verify(objectId >= 0 && actionId >= 0)
            commands = createTemporaryObject(listComponent, area, { "objectId": objectId, "actionId": actionId })
            var wait = createTemporaryObject(waitComponent, area)
            wait.reset()
            wait.updateJson()
            for (var i = 0; i < 4; i++) {
                var picked = {}
                picked[ProjectData.ActionCommandWait] = wait.json
                commands.appendCommands(picked)
            }
            compare(rowIds(), [1, 2, 3, 4])
            UndoRedo.clear()
        }

        function cleanup() {
            UndoRedo.clear()
        }

        function rowIds() {
            var ids = []
            for (var i = 0; i < commands.model.rowCount(); i++)
                ids.push(commands.model.getIdByIndex(i))
            return ids
        }

        function clickRow(row, modifiers, button) {
            var list = commands.list
            tryVerify(function() { return list.itemAt(100, row * 32 + 16) !== null })
            mouseClick(list, 100, row * 32 + 16, button || Qt.LeftButton, modifiers || Qt.NoModifier)
        }

        function test_aRightClickBelowTheRowsClearsTheSelectionAndOpensTheMenu() {
            clickRow(1)
            clickRow(2, Qt.ControlModifier)
            compare(commands.model.selectedIdList, [2, 3])
            // The tutorials know the menu by its name.
            var menu = findChild(commands, "actionCommandListPopup")
            compare(menu, commands.list.contextMenu)
            mouseClick(commands.list, 100, 4 * 32 + 40, Qt.RightButton)
            compare(commands.model.selectedIdList, [], "the empty field kept the selection")
            tryVerify(function() { return menu.__popupVisible }, 1000, "no menu below the rows")
            verify(!menu.copyMi.enabled && menu.pasteMi.visible)
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible })
            clickRow(3, Qt.NoModifier, Qt.RightButton)
            compare(commands.model.selectedIdList, [4], "a right click on a row chooses it")
            tryVerify(function() { return menu.__popupVisible })
            menu.__dismissMenu()
            tryVerify(function() { return !menu.__popupVisible })
        }

        // The disappear setting's list: one current row, no selection, no menu.
        function test_theDisappearListChoosesOneCurrentRow() {
            // The disappear list is shown, and its rows move, while the setting is switched on.
            ProjectData.setObjectDataValue(objectId, "disappearSettingFlag", true)
            var wait = createTemporaryObject(waitComponent, area)
            wait.reset()
            wait.updateJson()
            commands.visible = false
            commands = createTemporaryObject(disappearComponent, area, { "objectId": objectId })
            for (var i = 0; i < 3; i++) {
                var picked = {}
                picked[ProjectData.ActionCommandWait] = wait.json
                commands.appendCommands(picked)
            }
            compare(commands.model.rowCount(), 3)
            UndoRedo.clear()
            var ids = rowIds()
            clickRow(2)
            compare(commands.list.currentIndex, 2)
            compare(commands.model.selectedIdList, [])
            var fill = findChild(rowItem(ids[2]), "rowFill")
            tryVerify(function() { return Qt.colorEqual(fill.color, "lime") }, 1000, "the current row with the focus")
            verify(Qt.colorEqual(findChild(rowItem(ids[0]), "rowFill").color, "transparent"))
            clickRow(1, Qt.NoModifier, Qt.RightButton)
            compare(commands.list.currentIndex, 2, "a right click chose a row")
            verify(!commands.list.contextMenu.__popupVisible, "the list offered a menu")
            mouseClick(commands.list, 100, 3 * 32 + 40, Qt.RightButton)
            verify(!commands.list.contextMenu.__popupVisible, "the empty field offered a menu")

            mouseClick(findChild(rowItem(ids[2]), "commandIgnoredButton"))
            verify(commands.model.data(commands.model.index(2, 0), ObjectActionCommandListModel.RoleIgnored))
            verify(!commands.model.data(commands.model.index(1, 0), ObjectActionCommandListModel.RoleIgnored))
            compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.setIgnored")

            commands.list.forceActiveFocus()
            keyClick(Qt.Key_Up)
            compare(commands.list.currentIndex, 1)
            compare(commands.model.selectedIdList, [])
            tryVerify(function() { return Qt.colorEqual(fill.color, "transparent") })
            commands.list.focus = false
            area.forceActiveFocus()
            var current = findChild(rowItem(ids[1]), "rowFill")
            tryVerify(function() { return Qt.colorEqual(current.color, "gray") }, 1000, "the current row without the focus")

            // The first row pulled onto the second goes there and is the current row.
            clickRow(2)
            compare(commands.list.currentIndex, 2)
            // Pointer positions in the list's own frame: the held row moves under the pointer.
            var list = commands.list
            var start = rowItem(ids[0]).mapToItem(list, 60, 16)
            mousePress(list, start.x, start.y)
            for (var y = 4; y <= 48; y += 4)
                mouseMove(list, start.x, start.y + y, 5, Qt.LeftButton)
            mouseRelease(list, start.x, start.y + 48)
            tryVerify(function() { return commands.model.getIdByIndex(1) === ids[0] }, 1000, "the row did not move")
            compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.applyMove")
            tryCompare(commands.list, "currentIndex", 1)
            compare(commands.model.selectedIdList, [])
        }

        function test_chosenRowsAreCutInOneStep() {
            clickRow(3)
            clickRow(1, Qt.ShiftModifier)
            compare(commands.model.selectedIdList, [2, 3, 4], "Shift takes the rows up to the last clicked one")
            clickRow(2, Qt.ControlModifier)
            compare(commands.model.selectedIdList, [2, 4])
            commands.list.contextMenu.cutMi.trigger()
            compare(ProjectData.mimeType, "ObjectActionCommand/ItemList")
            compare(rowIds(), [1, 3])
            compare(UndoRedo.lastTransactionName(), "objectActionCommandList.cutIdList")
            UndoRedo.undo()
            verify(!UndoRedo.canUndo, "the cut took more than one step")
            commands.model.refresh()
            compare(rowIds(), [1, 2, 3, 4])
        }

        // A drag takes the pressed row alone, chosen alone, whatever was chosen before; it moves
        // the row in one step, and a drag that never reaches another row changes nothing.
        function test_aDragMovesThePressedRowAlone_data() {
            return [
                { tag: "one of several chosen rows", chosen: [0, 1], by: 48, order: [2, 1, 3, 4] },
                { tag: "a row beside the chosen ones", chosen: [2, 3], by: 48, order: [2, 1, 3, 4] },
                { tag: "a drag within its own row", chosen: [0, 1], by: 8, order: [1, 2, 3, 4] }
            ]
        }
        function test_aDragMovesThePressedRowAlone(data) {
            clickRow(data.chosen[0])
            clickRow(data.chosen[1], Qt.ControlModifier)
            compare(commands.model.selectedIdList.length, 2)
            var list = commands.list
            var start = rowItem(1).mapToItem(list, 60, 16)
            mousePress(list, start.x, start.y)
            for (var y = 4; y <= data.by; y += 4)
                mouseMove(list, start.x, start.y + y, 5, Qt.LeftButton)
            mouseRelease(list, start.x, start.y + data.by)
            tryVerify(function() { return JSON.stringify(rowIds()) === JSON.stringify(data.order) }, 1000,
                      "the rows are " + JSON.stringify(rowIds()))
            tryCompare(commands.model, "selectedIdList", [1])
            if (data.by < 32) {
                verify(!UndoRedo.canUndo, "a drag that moved nothing was an edit")
                return
            }
            compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.applyMove")
            UndoRedo.undo()
            verify(!UndoRedo.canUndo, "the move took more than one step")
            commands.model.refresh()
            compare(rowIds(), [1, 2, 3, 4])
        }

        // A row's own toggles act on that row whatever is chosen, each click one undo step.
        function test_aRowsTogglesSwitchItsCommandAlone_data() {
            return [
                { tag: "prohibited", button: "commandIgnoredButton", role: ObjectActionCommandListModel.RoleIgnored,
                  sequence: "objectActionCommandListModel.setIgnored" },
                { tag: "configurable", button: "commandConfigurableButton", role: ObjectActionCommandListModel.RoleInstanceConfigurable,
                  sequence: "objectActionCommandListModel.setInstanceConfigurable" },
            ]
        }

        function test_aRowsTogglesSwitchItsCommandAlone(data) {
            var on = function(id) {
                return commands.model.data(commands.model.index(commands.model.getIndexById(id), 0), data.role) === true
            }
            clickRow(0)
            mouseClick(findChild(rowItem(3), data.button))
            verify(on(3))
            verify(!on(1), "the chosen row was switched")
            compare(UndoRedo.lastTransactionName(), data.sequence)
            tryCompare(findChild(rowItem(3), data.button), "opacity", 1)
            mouseClick(findChild(rowItem(3), data.button))
            verify(!on(3), "a second click did not switch back")
            UndoRedo.undo()
            commands.model.refresh()
            verify(on(3), "the undo did not take back one click")
        }

        function test_aRowsMinusDeletesItsCommandAlone() {
            clickRow(0)
            mouseClick(findChild(rowItem(3), "commandDeleteButton"))
            compare(rowIds(), [1, 2, 4])
            compare(UndoRedo.lastTransactionName(), "objectActionCommandListModel.deleteById")
            UndoRedo.undo()
            verify(!UndoRedo.canUndo, "the deletion took more than one step")
            commands.model.refresh()
            compare(rowIds(), [1, 2, 3, 4])
        }

        // Enter edits the row last clicked, also when Ctrl or Shift chose more rows with it.
        function test_enterEditsTheCurrentRowInThePicker_data() {
            return [
                { tag: "one row", clicks: [[2, Qt.NoModifier]] },
                { tag: "Ctrl", clicks: [[0, Qt.NoModifier], [2, Qt.ControlModifier]] },
                { tag: "Shift", clicks: [[0, Qt.NoModifier], [2, Qt.ShiftModifier]] }
            ]
        }
        function test_enterEditsTheCurrentRowInThePicker(data) {
            data.clicks.forEach(function(click) { clickRow(click[0], click[1]) })
            compare(commands.model.selectedIdList.indexOf(3) >= 0, true)
            keyClick(Qt.Key_Return)
            var picker = findChild(commands, "ObjectActionOtherExecutionCommandDialog")
            tryVerify(function() { return picker.visible }, 1000, "Enter did not open the picker")
            compare(picker.checkedTypeList, [ProjectData.ActionCommandWait])
            verify(!picker.checkChangable)
            picker.pages[ProjectData.ActionCommandWait].setValue("duration300", 900)
            picker.accept()
            tryVerify(function() { return !picker.visible })
            verify(commands.model.getJson(3).indexOf("900") >= 0, "the edit went to another command")
            verify(commands.model.getJson(1).indexOf("900") < 0)
        }

        // Rows of the given kind appended in one step each; gives their ids.
        function appendKind(type, count) {
            var before = rowIds()
            for (var i = 0; i < count; i++) {
                var picked = {}
                picked[type] = commands.model.getNewJson(type)
                commands.appendCommands(picked)
            }
            return rowIds().filter(function(id) { return before.indexOf(id) < 0 })
        }

        function bulletsOn() {
            return ProjectData.getObjectDataValue(objectId, "fireBulletSettingFlag") === true
        }

        // The bullet settings stay as they are whatever is deleted: the last firing, a Wait
        // beside it, or nothing chosen.
        function test_deletionsLeaveTheBulletSettingsOn_data() {
            return [
                { tag: "a Wait deleted, settings switched on by hand", firings: 0, chosen: "wait" },
                { tag: "Delete with nothing chosen", firings: 0, chosen: "none" },
                { tag: "Delete with nothing chosen beside a firing", firings: 1, chosen: "none" },
                { tag: "a Wait deleted beside a firing", firings: 1, chosen: "wait" },
                { tag: "one of two firings deleted", firings: 2, chosen: "firing" },
                { tag: "the last firing deleted", firings: 1, chosen: "firing" },
                { tag: "the last firing deleted with a Wait", firings: 1, chosen: "both" },
            ]
        }

        function test_deletionsLeaveTheBulletSettingsOn(data) {
            UndoRedo.beginSequence("setObject fireBulletSettingFlag")
            ProjectData.setObjectDataValue(objectId, "fireBulletSettingFlag", true)
            UndoRedo.endSequence()
            var firings = appendKind(ProjectData.ActionCommandBulletFire, data.firings)
            var chosen = { "wait": [2], "none": [], "firing": firings.slice(0, 1), "both": [2, firings[0]] }[data.chosen]
            Rows.select(commands.model, chosen)
            compare(Array.from(commands.model.selectedIdList).sort(), chosen.sort())
            var rows = commands.model.rowCount()
            var settings = 0
            commands.settingsSwitched.connect(function() { settings++ })
            commands.list.deleteSelectedRequested()
            compare(commands.model.rowCount(), rows - chosen.length)
            verify(bulletsOn(), "the bullet settings went off")
            compare(settings, 0, "the setting tabs were told of a switch")
        }

        // The row of a command in the list view.
        function rowItem(id) {
            var list = commands.list
            var found = null
            tryVerify(function() { found = list.itemAtIndex(commands.model.getIndexById(id)); return found !== null })
            return found
        }

        function test_rowsShowTheirCommandsStateAndChoice() {
            commands.model.setIgnored(2, true)
            commands.model.setInstanceConfigurable(3, true)
            var off = findChild(rowItem(2), "commandIgnoredButton")
            var perInstance = findChild(rowItem(3), "commandConfigurableButton")
            verify(off !== null && perInstance !== null)
            tryVerify(function() { return off.opacity === 1 && perInstance.opacity === 1 })
            compare(findChild(rowItem(1), "commandIgnoredButton").opacity, 0.5)
            compare(findChild(rowItem(1), "commandConfigurableButton").opacity, 0.5)
            var icon = createTemporaryQmlObject("import QtQuick 2.0; Image {}", perInstance)
            icon.source = perInstance.iconSource
            tryCompare(icon, "status", Image.Ready, 5000, "the per-object toggle shows its icon")
            verify(findChild(rowItem(2), "rowName").opacity < 1, "a switched-off command is faded")

            // A plug-in command of a plug-in the project does not have.
            var picked = {}
            picked[ProjectData.ActionCommandCustomHead + 9 * ProjectData.ActionCommandPluginCustomMax] =
                    JSON.stringify({ "customId": 1, "valueJson": "[]" })
            commands.model.appendNew(JSON.stringify(picked))
            compare(rowIds(), [1, 2, 3, 4, 5])
            compare(findChild(rowItem(5), "rowName").text, "Lost plugin command")
            // Command names sit in frames.
            verify(findChild(rowItem(1), "rowNameFrame").border.color.a > 0, "a command's name has no frame")

            clickRow(0)
            var fill = findChild(rowItem(1), "rowFill")
            tryVerify(function() { return Qt.colorEqual(fill.color, "lime") }, 1000, "a chosen row in a list with the focus")
            commands.list.focus = false
            area.forceActiveFocus()
            tryVerify(function() { return Qt.colorEqual(fill.color, "lightseagreen") }, 1000,
                      "a chosen row in a list without the focus")
        }
    }
}
