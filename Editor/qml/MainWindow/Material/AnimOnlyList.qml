import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Dialog"

// The animation-only resources of the project. A new resource is named after the file the
// user picks, and is added and loaded in one undo step; a failed load leaves nothing behind.
TreeListPane {
    id: animOnlyList
    objectName: "animOnlyList"
    dataType: ProjectData.DataTypeAnimOnly
    title: qsTr("Animation only list")
    newItemName: function() { return ProjectData.getVacantAnimOnlyName("animation", 3) }
    createHandler: function() { animOnlyFiles.selectAnimOnly("", addAnimOnly) }
    kindOverrides: ({ "item": "AnimOnly", "valueGetter": "getAnimOnlyDataValue", "validName": "getValidAnimOnlyName",
                      "addText": qsTr("Add animation only"), "menuTitle": qsTr("Animation only menu"),
                      "renameTitle": qsTr("Animation only name change"),
                      "renameText": qsTr("There is the same animation only name.\nChange %2 to %1 ?") })

    readonly property int itemId: selectedIdList.length === 1 && !treeListView.selectedIsFolder ? selectedIdList[0] : -1

    // The new id, or -1 after the error was shown.
    function addAnimOnly(path) {
        var place = treeListModel.getModelIndexById(treeListView.focusId)
        var name = ProjectData.getVacantAnimOnlyName(SystemService.getFilenameBase(path), -1)
        UndoRedo.beginSequence("addAnimOnly")
        var id = treeListModel.addItem(place, name)
        var result = id >= 0 ? ProjectData.updateAnimOnly(id, path) : qsTr("Failed to add an item.")
        UndoRedo.endSequence()
        if (result !== true) {
            UndoRedo.rollBackLastSequence()
            treeListView.refreshPartial()
            if (hasWindow())
                applicationWindow.alert(result, null, animOnlyList)
            return -1
        }
        treeListView.refreshPartial()
        treeListView.autoActiveFocusOneShot = true
        treeListView.focusOn(id)
        return id
    }

    FileSelectDialog { id: animOnlyFiles }
}
