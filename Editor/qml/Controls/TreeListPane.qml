import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import QtQuick.Layouts 1.15
import Brask.qel 1.0

// One collection of the open project as a tree with its toolbar: add, add folder, rename,
// delete with undo, and a filter. The tree follows the project after every edit, undo and load.
Item {
    id: pane
    property alias dataType: treeModel.dataType
    property alias treeListModel: treeModel
    property alias treeListView: treeView
    property string title: ""
    // A vacant name for a new item; null: the pane offers no "Add".
    property var newItemName: null
    readonly property int focusId: treeView.focusId

    function refresh() { treeView.refresh() }

    function addItem() {
        var place = treeModel.getModelIndexById(treeView.focusId)
        UndoRedo.beginSequence("addItem")
        var id = treeModel.addItem(place, newItemName())
        UndoRedo.endSequence()
        treeView.refreshPartial()
        if (id >= 0)
            treeView.focusOn(id)
        return id
    }

    function addFolder() {
        return treeView.addFolder(treeModel.getModelIndexById(treeView.focusId))
    }

    function deleteSelected() {
        var ids = treeView.selectedIdList().filter(function(id) { return id >= 0 })
        if (ids.length === 0 || !treeModel.isDeleteable(ids))
            return false
        treeView.deleteIdList(ids)
        return true
    }

    function renameSelected() {
        treeView.startRename(treeView.focusId)
    }

    TreeListModel { id: treeModel }

    Connections {
        target: ProjectData
        function onProjectLoadedChanged() { treeView.refresh() }
    }
    Connections {
        target: UndoRedo
        function onCanUndoChanged() { treeView.refreshPartial() }
        function onCanRedoChanged() { treeView.refreshPartial() }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 2

        TreeListView {
            id: treeView
            objectName: "treeListView"
            Layout.fillWidth: true
            Layout.fillHeight: true
            treeListModel: treeModel
            treeListViewTitle: pane.title
            Keys.onDeletePressed: pane.deleteSelected()
            Keys.onPressed: if (event.key === Qt.Key_F2) pane.renameSelected()
        }

        RowLayout {
            Layout.fillWidth: true
            Q.TextField {
                id: filterInput
                objectName: "treeFilterInput"
                Layout.fillWidth: true
                placeholderText: qsTr("Input filtering text")
                // Names filter the switch, variable, scene part and portal trees.
                visible: [9, 10, 14, 15].indexOf(pane.dataType) >= 0
                onTextChanged: treeModel.filterText = text
            }
            Q.Button {
                objectName: "treeAddButton"
                text: qsTr("Add")
                visible: pane.newItemName !== null
                onClicked: pane.addItem()
            }
            Q.Button {
                objectName: "treeAddFolderButton"
                text: qsTr("Folder")
                onClicked: pane.addFolder()
            }
            Q.Button {
                objectName: "treeDeleteButton"
                text: qsTr("Delete")
                enabled: treeView.focusId >= 0
                onClicked: pane.deleteSelected()
            }
        }
    }

    Component.onCompleted: treeView.refresh()
}
