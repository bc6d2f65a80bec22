import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Js/ObjectIcons.js" as ObjectIcons
import "../../Js/ListIcons.js" as ListIcons

// The player start point and the project's objects to place in the scene. It only offers them:
// nothing is dragged, renamed or added here, and one row is chosen at a time.
TreeListPane {
    id: objectList
    objectName: "partsObjectList"
    dataType: ProjectData.DataTypeObject
    title: qsTr("Object list")
    editable: false
    renamable: false
    // The chosen object's id (99999999 the start point), -1 for none or a folder.
    readonly property int objectId: focusId >= 0 && !treeListView.selectedIsFolder ? focusId : -1
    // The view's chosen row; made in sight, the page starts from the first row of the tree.
    property int itemId: -1
    Connections {
        target: objectList.treeListView
        function onItemIdChanged() { objectList.itemId = objectList.treeListView.itemId }
    }
    readonly property int selectedIndex: treeListView.selectedIndex
    readonly property var selectedItem: treeListView.selectedItem
    readonly property bool selectedIsFolder: treeListView.selectedIsFolder
    readonly property Item selectedMouseArea: treeListView.selectedMouseArea
    // The rows switched between the object mark and the picture of the first motion.
    signal iconTypeChanged()

    Component.onCompleted: {
        treeListModel.startPoint = true
        // Only the user picks what the next click places: shown again, the list chooses
        // no row of its own.
        treeListView.visibleAutoFocusEnabled = false
        treeListView.multiple = false
        treeListView.dragAndDropEnabled = false
        treeListView.contextMenu = objectMenu
        treeListView.getIconFilename = objectList.objectIconOf
        if (!visible)
            return
        treeListView.refreshPartial()
        itemId = treeListView.firstFolder
        treeListView.focusOn()
    }
    // Objects made or renamed elsewhere while the list was hidden show when it comes back.
    onVisibleChanged: {
        if (!visible)
            return
        treeListView.refresh()
        treeListView.refreshPartial()
    }

    readonly property bool iconDisplay: typeof applicationWindow !== "undefined" && applicationWindow.iconDisplay === true
    onIconDisplayChanged: treeListView.refreshIcons()
    // A motion's picture drawn since its row asked shows under a new address.
    Connections {
        target: ProjectData
        function onMotionIconChanged(animationId, motionId) {
            if (objectList.iconDisplay)
                objectList.treeListView.refreshIcons()
        }
    }
    // The info bit of the row of the id: 4 marks the start point.
    function rowInfoBit(id) {
        return treeListModel.data(treeListModel.getModelIndexById(id), treeListModel.RoleInfoBit)
    }
    // The start point's mark, folders, and each object as the object list shows it.
    function objectIconOf(id, folder) {
        if (id === Gui.StartPointObjectId)
            return "../../icon/start_point.png"
        if (id < 0)
            return ""
        return folder ? ListIcons.folder : ObjectIcons.objectIcon(ProjectData, id, iconDisplay, ObjectIcons.nextSerial())
    }
    Q.Menu {
        id: objectMenu
        objectName: "objectPartListPopup"
        title: qsTr("Object Menu")
        Q.MenuItem {
            objectName: "changeDisplayMi"
            text: qsTr("Change display")
            onTriggered: {
                TutorialManager.onActionTriggered("ChangeDisplay")
                if (typeof applicationWindow !== "undefined")
                    applicationWindow.iconDisplay = !applicationWindow.iconDisplay
                objectList.treeListView.refreshIcons()
                objectList.iconTypeChanged()
            }
        }
        Q.MenuItem {
            objectName: "jumpToEditMi"
            text: qsTr("Jump to edit")
            // Any row chosen but the start point's, which has no object to edit: the object page
            // shows the row, a folder too.
            enabled: objectList.focusId >= 0 && objectList.rowInfoBit(objectList.focusId) !== 4
            onTriggered: {
                TutorialManager.onActionTriggered("JumpToEdit")
                if (typeof applicationWindow !== "undefined")
                    applicationWindow.jumpLink({ "region": Gui.RegionObject, "objectId": objectList.focusId })
            }
        }
    }
}
