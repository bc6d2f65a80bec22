import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"

// A list of resources that own a file: "Add" picks the file, and the new item is named after
// it and takes it in one undo step; a failed file leaves nothing behind.
TreeListPane {
    id: list
    // Starts the file picker: pick(startFile, callback(path, facts)); facts are what the
    // picker learnt of the file, handed on to takeFile.
    property var pickFile: null
    // Gives the new item its file inside the step, takeFile(id, path, facts): true, or a
    // message for the user.
    property var takeFile: null
    // A vacant name from the file's base name.
    property var nameFromFile: null
    property string addSequence: "add" + kind.item

    // A new item took its file.
    signal added(int id, string path)

    readonly property int itemId: selectedIdList.length === 1 && !treeListView.selectedIsFolder ? selectedIdList[0] : -1

    createHandler: pickFile !== null ? function() { list.pickFile("", list.addFromFile) } : null

    // The new id, or -1 after the error was shown.
    function addFromFile(path, facts) {
        var place = treeListModel.getModelIndexById(treeListView.focusId)
        UndoRedo.beginSequence(addSequence)
        var id = treeListModel.addItem(place, nameFromFile(SystemService.getFilenameBase(path)))
        var result = id >= 0 ? takeFile(id, path, facts) : qsTr("Failed to add an item.")
        UndoRedo.endSequence()
        if (result !== true) {
            UndoRedo.rollBackLastSequence()
            treeListView.refreshPartial()
            if (hasWindow())
                applicationWindow.alert(result, null, list)
            return -1
        }
        treeListView.refreshPartial()
        treeListView.autoActiveFocusOneShot = true
        treeListView.focusOn(id)
        added(id, path)
        return id
    }
}
