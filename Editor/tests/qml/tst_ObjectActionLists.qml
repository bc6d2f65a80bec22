import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Object"

// The common action list beside the action program: rows chosen with the mouse are copied,
// pasted and cut through the list's menu, each paste and each cut one undo step.
Item {
    id: area
    width: 300
    height: 600

    TestCase {
        id: testCase
        name: "ObjectActionLists"
        when: windowShown

        Component { id: listsComponent; ObjectActionLists { width: 300; height: 600 } }
        Component { id: objectModelComponent; TreeListModel { dataType: ProjectData.DataTypeObject } }

        property var lists
        property int objectId: -1

        function init() {
            UndoRedo.clear()
            var model = createTemporaryObject(objectModelComponent, area)
            UndoRedo.beginSequence("addObject")
            objectId = model.addItem(model.getRootIndex(), ProjectData.getVacantObjectName("lists", 3))
            UndoRedo.endSequence()
            verify(objectId >= 0)
            lists = createTemporaryObject(listsComponent, area, { "objectId": objectId })
        }

        function cleanup() {
            UndoRedo.clear()
        }

        function rowIds() {
            var ids = []
            for (var i = 0; i < lists.commonActionModel.rowCount(); i++)
                ids.push(lists.commonActionModel.getIdByIndex(i))
            return ids
        }

        // The rows are built again, as after an undo; clicks then go to the new rows.
        function refreshLists() {
            var list = lists.commonActionList
            var old = list.itemAt(100, 16)
            lists.refresh()
            tryVerify(function() { var row = list.itemAt(100, 16); return row === null || row !== old })
        }

        function clickRow(row, modifiers) {
            var list = lists.commonActionList
            // Rows get their delegates when the view lays itself out.
            tryVerify(function() { return list.itemAt(100, row * 32 + 16) !== null })
            mouseClick(list, 100, row * 32 + 16, Qt.LeftButton, modifiers || Qt.NoModifier)
        }

        function test_copiedRowsPasteAsNewRowsAndCutRowsComeBackWithOneUndo() {
            compare(lists.appendCommonAction(), 1)
            compare(lists.appendCommonAction(), 2)
            compare(rowIds(), [1, 2])
            UndoRedo.clear()

            clickRow(0)
            compare(lists.commonActionModel.selectedIdList, [1])
            clickRow(1, Qt.ControlModifier)
            compare(lists.commonActionModel.selectedIdList, [1, 2])
            var menu = lists.commonActionList.contextMenu
            verify(menu.copyMi.enabled)
            menu.copyMi.trigger()
            compare(ProjectData.mimeType, "ObjectCommonAction/ItemList")
            verify(menu.pasteMi.enabled)
            menu.pasteMi.trigger()
            compare(rowIds(), [1, 2, 3, 4])
            compare(lists.commonActionModel.selectedIdList, [3, 4], "the pasted rows are chosen")
            verify(UndoRedo.canUndo)
            UndoRedo.undo()
            verify(!UndoRedo.canUndo, "the paste took more than one step")
            refreshLists()
            compare(rowIds(), [1, 2])

            clickRow(0)
            clickRow(1, Qt.ShiftModifier)
            compare(lists.commonActionModel.selectedIdList, [1, 2])
            menu.cutMi.trigger()
            compare(rowIds(), [])
            UndoRedo.undo()
            verify(!UndoRedo.canUndo, "the cut took more than one step")
            refreshLists()
            compare(rowIds(), [1, 2])
        }

        function test_theCommandListOffersNoAppendAndWaitsForAnAction() {
            var menu = lists.commandList.contextMenu
            verify(!menu.addItemMi.visible)
            verify(!lists.commandList.enabled)
            var actionId = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
            verify(actionId >= 0)
            lists.actionId = actionId
            verify(lists.commandList.enabled)
            compare(lists.commandModel.containerType, Gui.CommandContainerAction)
        }

        function test_aCommonActionChosenInItsListShowsItsCommandsUntilAnActionIsChosen() {
            var actionId = ProjectData.appendNewObjAction(objectId, 0, 0, -1)
            lists.actionId = actionId
            var commonId = lists.appendCommonAction()
            clickRow(0)
            compare(lists.commonActionId, commonId)
            compare(lists.commandModel.containerType, Gui.CommandContainerCommonAction)
            compare(lists.commandModel.actionId, commonId)
            verify(lists.commandList.enabled)
            lists.actionId = -1
            lists.actionId = actionId
            compare(lists.commandModel.containerType, Gui.CommandContainerAction)
            compare(lists.commandModel.actionId, actionId)
        }
    }
}
