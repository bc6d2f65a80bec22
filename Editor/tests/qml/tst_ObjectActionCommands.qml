import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Object"

// The action's commands, a section of its settings, wait for an action and take its commands.
Item {
    id: area
    width: 300
    height: 600

    TestCase {
        id: testCase
        name: "ObjectActionCommands"
        when: windowShown

        Component { id: settingComponent; ObjectActionSetting { width: 300 } }
        Component { id: objectModelComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }
        Component { id: switchSpyComponent; SignalSpy { signalName: "settingsSwitched" } }

        property var page: null
        readonly property var commands: page ? page.commandList : null
        property int objectId: -1

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(objectModelComponent, area)
            UndoRedo.beginSequence("addObject")
            objectId = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("lists", 3))
            UndoRedo.endSequence()
            verify(objectId >= 0)
            page = createTemporaryObject(settingComponent, area, { "objectId": objectId })
        }

        function cleanup() {
            UndoRedo.clear()
        }

        function test_theCommandListOffersNoAppendAndWaitsForAnAction() {
            var menu = commands.list.contextMenu
            // As the main window's Edit menu it offers no adding, export or import.
            compare([menu.addItemMi, menu.exportMi, menu.importMi], [null, null, null])
            verify(!commands.list.enabled)
            var actionId = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
            verify(actionId >= 0)
            page.actionId = actionId
            verify(commands.list.enabled)
            compare(commands.model.containerType, Gui.CommandContainerAction)
        }
        // The ways the first command row goes: the list's Delete and Cut of the chosen row, and
        // the row's own minus button.
        function test_deletingTheLastBulletFiringLeavesTheBulletSettingsOn_data() {
            return [
                { "tag": "Delete", "remove": function() { commands.list.deleteSelectedRequested() } },
                { "tag": "Cut", "remove": function() { commands.list.cutRequested() } },
                { "tag": "-", "remove": function() {
                    // The rows laid out anew, not one that went and waits to be destroyed.
                    waitForRendering(commands.list)
                    var row = null
                    tryVerify(function() { row = commands.list.itemAtIndex(0); return row !== null })
                    mouseClick(findChild(row, "commandDeleteButton"))
                } }
            ]
        }

        // A bullet firing switches the bullet settings on and the tabs are told; deleting it is
        // one step that takes the command alone.
        function test_deletingTheLastBulletFiringLeavesTheBulletSettingsOn(data) {
            var actionId = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
            page.actionId = actionId
            var spy = createTemporaryObject(switchSpyComponent, testCase, { "target": commands })
            var picked = {}
            picked[ProjectData.ActionCommandBulletFire] = commands.model.getNewJson(ProjectData.ActionCommandBulletFire)
            commands.appendCommands(picked)
            compare(ProjectData.getObjectDataValue(objectId, "fireBulletSettingFlag"), true)
            compare(spy.count, 1, "the tabs were not told of the switched-on settings")
            var model = commands.model
            compare(model.rowCount(), 1)
            UndoRedo.clear()
            model.setSelected(model.getIdByIndex(0), true, true)
            data.remove()
            compare(model.rowCount(), 0)
            compare(ProjectData.getObjectDataValue(objectId, "fireBulletSettingFlag"), true)
            compare(spy.count, 1, "the tabs were told of a switch")
            UndoRedo.undo()
            model.refresh()
            compare(model.rowCount(), 1)
            verify(!UndoRedo.canUndo, "the delete took more than one step")
        }
    }
}
