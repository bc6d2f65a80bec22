import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"

// One fixed catalogue of part kinds to place, in its folders: a row picks its kind, a folder
// row none. Nothing is dragged or renamed, and one row is chosen at a time.
TreeListView {
    id: kinds
    // PartsListModel's PartCategoryPhysics 0 or PartCategoryOthers 1.
    property alias partCategory: catalogue.partCategory
    // The chosen row's kind (a Gui constant of the catalogue's kinds), -1 for none or a folder.
    readonly property int kindId: focusId >= 0 && !selectedIsFolder ? focusId : -1

    // No kind is chosen any more.
    function clearSelection() { setSelectedIdList([]) }

    treeListModel: PartsListModel { id: catalogue }
    nameChangeable: false
    dragAndDropEnabled: false
    multiple: false
    // The catalogue keeps no row of its own to come back to.
    visibleAutoFocusEnabled: false
    getIconFilename: function(id, folder) {
        var icon = treeListModel.data(treeListModel.getModelIndexById(id), treeListModel.RoleIcon)
        return icon ? "../../icon/" + icon : ""
    }
    // Shown again, the rows are laid out afresh.
    onVisibleChanged: if (visible) refresh()
    // Every kind in sight: the folders open.
    Component.onCompleted: {
        for (var i = 0; i < treeListModel.rowCount(); i++)
            expand(treeListModel.index(i, 0))
    }
}
