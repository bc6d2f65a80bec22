import QtQuick 2.15
import QtTest 1.2
import Brask.qel 1.0
import "../../qml/MainWindow/Object"

// The command list beside the action program waits for an action and takes its commands.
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
    }
}
