import QtQuick 2.15
import QtQml.Models 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../Js/TreeDragRules.js" as TreeDragRules

// The tree of one project collection: selection with Shift and Ctrl, renaming in place,
// moving rows by dragging them, and the folder, delete and refresh wrappers the panes use.
Q.TreeView {
    id: treeView
    property var treeListModel: null
    property string treeListViewTitle: ""
    property bool dragAndDropEnabled: true
    property bool nameChangeable: true
    property bool multiple: true
    property int focusId: -1
    property var textChangedCallback: null
    // The window whose input the view masks while it brings a row into sight.
    property var inputMask: typeof applicationWindow !== "undefined" ? applicationWindow : null
    readonly property alias selectionModel: selectionModel
    readonly property int rowHeight: 24
    property int renamingId: -1
    property var dragIds: []
    property var dropTarget: ({ "kind": "none", "index": null })

    signal itemClicked(int itemId)
    signal treeItemMoved()

    model: treeListModel
    headerVisible: treeListViewTitle !== ""
    selectionMode: multiple ? Q.SelectionMode.ExtendedSelection : Q.SelectionMode.SingleSelection
    selection: TreeListItemSelectionModel {
        id: selectionModel
        model: treeView.treeListModel
        onSelectedIdListChanged: {
            var ids = getTreeSelectedIdList()
            treeView.focusId = ids.length > 0 ? ids[0] : -1
        }
    }

    rowDelegate: Rectangle {
        height: treeView.rowHeight
        color: styleData.selected ? "#cfe0f5" : (styleData.alternate ? "#f7f7f7" : "white")
    }

    Q.TableViewColumn {
        role: "name"
        title: treeView.treeListViewTitle
        width: treeView.viewport.width
    }

    itemDelegate: Item {
        id: cell
        readonly property int rowId: treeView.treeListModel && styleData.index.valid
                                      ? treeView.treeListModel.data(styleData.index, treeView.treeListModel.RoleId) : -1
        readonly property bool renaming: treeView.renamingId === rowId && rowId >= 0

        Text {
            anchors.verticalCenter: parent.verticalCenter
            visible: !cell.renaming
            text: styleData.value !== undefined ? styleData.value : ""
            color: treeView.treeListModel && styleData.index.valid
                   ? (treeView.treeListModel.data(styleData.index, treeView.treeListModel.RoleColor) || "black") : "black"
            elide: Text.ElideRight
        }
        TextInput {
            id: nameInput
            objectName: "treeNameInput"
            anchors.fill: parent
            verticalAlignment: TextInput.AlignVCenter
            visible: cell.renaming
            selectByMouse: true
            onVisibleChanged: if (visible) { text = styleData.value; selectAll(); forceActiveFocus() }
            onAccepted: treeView.finishRename(styleData.index, text)
            Keys.onEscapePressed: treeView.renamingId = -1
        }
        MouseArea {
            anchors.fill: parent
            enabled: !cell.renaming
            acceptedButtons: Qt.LeftButton
            property point pressPoint
            property bool dragging: false
            onPressed: {
                pressPoint = Qt.point(mouse.x, mouse.y)
                dragging = false
                treeView.clickRow(styleData.index, mouse.modifiers)
            }
            onDoubleClicked: treeView.startRename(cell.rowId)
            onPositionChanged: {
                if (!treeView.dragAndDropEnabled || cell.rowId < 0)
                    return
                if (!dragging && Math.abs(mouse.y - pressPoint.y) > 6) {
                    dragging = true
                    treeView.beginDrag()
                }
                if (dragging) {
                    var p = mapToItem(treeView, mouse.x, mouse.y)
                    treeView.updateDrag(p.x, p.y)
                }
            }
            onReleased: {
                if (!dragging)
                    return
                dragging = false
                var p = mapToItem(treeView, mouse.x, mouse.y)
                treeView.endDrag(p.x, p.y)
            }
        }
    }

    // The marker of the place where dropped rows go.
    Rectangle {
        id: moveMarker
        objectName: "moveMarker"
        visible: false
        height: 3
        color: "black"
        width: treeView.viewport.width
    }

    function clickRow(index, modifiers) {
        if (!index.valid)
            return
        if (modifiers & Qt.ShiftModifier && multiple)
            selectionModel.setSelectedBetweenCurrentAnd(index)
        else if (modifiers & Qt.ControlModifier && multiple)
            selectionModel.select(index, ItemSelectionModel.Toggle)
        else
            selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        itemClicked(treeListModel.data(index, treeListModel.RoleId))
    }

    function startRename(id) {
        if (nameChangeable && id >= 0)
            renamingId = id
    }

    function finishRename(index, text) {
        renamingId = -1
        if (text === "" || text === treeListModel.data(index, treeListModel.RoleName))
            return
        var id = treeListModel.data(index, treeListModel.RoleId)
        if (textChangedCallback) {
            textChangedCallback(index, text)
        } else {
            UndoRedo.beginSequence("changeItemName")
            treeListModel.changeItemName(index, text)
            UndoRedo.endSequence()
        }
        treeListModel.updateName(id, text)
    }

    // Drags

    function beginDrag() {
        var ids = selectionModel.getTreeSelectedIdList().filter(function(id) { return id >= 0 })
        dragIds = ids
        dropTarget = { "kind": "none", "index": null }
    }

    function rowAt(x, y) {
        return indexAt(x, y)
    }

    function updateDrag(x, y) {
        moveMarker.visible = false
        dropTarget = { "kind": "none", "index": null }
        if (x < 0 || y < 0 || x > width || y > height)
            return
        var index = rowAt(x, y)
        if (!index.valid)
            return
        // The upper half of a row: half a row higher the pointer lies on another row.
        var above = rowAt(x, y - rowHeight / 2)
        var upper = !above.valid || treeListModel.data(above, treeListModel.RoleId) !== treeListModel.data(index, treeListModel.RoleId)
        dropTarget = TreeDragRules.dropTarget(treeListModel, dragIds, index, upper)
        if (dropTarget.kind !== "none") {
            moveMarker.y = y - 2
            moveMarker.visible = true
        }
    }

    // Only a drop inside the view moves: a drag carried out of it ends with nothing moved.
    function endDrag(x, y) {
        updateDrag(x, y)
        moveMarker.visible = false
        var target = dropTarget
        var ids = dragIds
        dragIds = []
        dropTarget = { "kind": "none", "index": null }
        if (target.kind === "none" || ids.length === 0)
            return false
        if (target.kind === "before") {
            UndoRedo.beginSequence("moveTreeItem(1)")
            treeListModel.moveIdListBeforeIndex(target.index, ids)
        } else {
            UndoRedo.beginSequence("moveTreeItem(2)")
            treeListModel.moveIdListIntoIndex(target.index, ids)
        }
        UndoRedo.endSequence()
        refreshPartial()
        focusOn(ids[0])
        selectionModel.setSelectedIdList(ids)
        treeItemMoved()
        return true
    }

    // Wrappers the panes use

    function refresh() {
        treeListModel.refresh()
        expand(treeListModel.getRootIndex())
    }

    function refreshPartial() {
        treeListModel.refreshPartial()
        expand(treeListModel.getRootIndex())
    }

    function addFolder(index) {
        UndoRedo.beginSequence("addFolder")
        var id = treeListModel.addFolder(index)
        UndoRedo.endSequence()
        refreshPartial()
        if (id >= 0)
            focusOn(id)
        return id
    }

    function deleteIdList(idList) {
        UndoRedo.beginSequence("deleteTreeItem")
        treeListModel.deleteIdList(idList)
        UndoRedo.endSequence()
        selectionModel.clearSelection()
        focusId = -1
        refreshPartial()
    }

    function selectedIdList() {
        return selectionModel.getTreeSelectedIdList()
    }

    // Opens the folders above the row, selects it and scrolls it into sight. Input stays
    // masked until the view has made the rows it scrolls to.
    function focusOn(id) {
        var path = treeListModel.getFocusIdList(id)
        for (var i = 0; i < path.length - 1; i++)
            expand(treeListModel.getModelIndexById(path[i]))
        var index = treeListModel.getModelIndexById(id)
        if (!index.valid)
            return
        selectionModel.setCurrentIndex(index, ItemSelectionModel.ClearAndSelect)
        if (inputMask)
            inputMask.disableInput()
        Qt.callLater(function() {
            if (treeView.__listView)
                treeView.__listView.positionViewAtIndex(treeView.__listView.currentIndex, ListView.Contain)
            if (inputMask)
                inputMask.enableInput()
        })
    }

    Component.onCompleted: if (treeListModel) expand(treeListModel.getRootIndex())
}
