import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"
import "../Object"
import "../../Js/ObjectIcons.js" as ObjectIcons
import "../../Js/ListIcons.js" as ListIcons

// What can be placed in the chosen scene, by the part tab in use: the player start point and the
// project's objects, the eight physics kinds, or the cameras, courses and slopes. A pick
// is placed by the next press on the canvas. It only offers them; it never changes the objects.
Item {
    id: palette
    objectName: "partsPalette"
    // Gui.ItemTypeSceneObject, ItemTypeScenePhysics or ItemTypeSceneOthers; others offer nothing.
    property int itemType: Gui.ItemTypeSceneObject
    // The object id (99999999 the start point) or the kind picked; -1 for none.
    readonly property int pickedId: itemType === Gui.ItemTypeSceneObject ? objectPick : kindPick
    readonly property int objectPick: objectTree.focusId >= 0 && !objectTree.treeListView.selectedIsFolder
                                      ? objectTree.focusId : -1
    property int kindPick: -1
    // The scene edited: the physics simulation runs it in the test play.
    property int sceneId: -1
    // A physics report of the test play was written into the scene.
    signal physicsUpdated()
    // The user clicked a row of the list of that item type: the host shows its tab.
    signal kindListClicked(int itemType)
    readonly property alias objectTree: objectTree
    readonly property alias treeListModel: objectTree.treeListModel

    function clearPick() {
        // A pick still on its way to the list would come back after it was taken back.
        objectTree.treeListView.dropFocusRequests()
        objectTree.setSelectedIdList([])
        kindPick = -1
    }
    // A kind from the fixed catalogue of the tab, as the canvas's test hooks pick it.
    function pickKind(kind) { kindPick = kind }

    onItemTypeChanged: kindPick = -1
    // Escape in the lists takes the pick back before the canvas places it.
    Keys.onEscapePressed: escapePick(event)
    function escapePick(event) {
        event.accepted = pickedId >= 0
        if (event.accepted)
            clearPick()
    }
    // The simulation runs only while the physics kinds are shown.
    readonly property bool physicsShown: visible && itemType === Gui.ItemTypeScenePhysics
    onPhysicsShownChanged: if (!physicsShown) simulation.stop()

    ObjectPhysicsSimulation {
        id: simulation
        link: PlayerPhysicsLink { container: palette }
        sceneId: palette.sceneId
        onApplied: palette.physicsUpdated()
    }

    TreeListPane {
        id: objectTree
        anchors.fill: parent
        visible: palette.itemType === Gui.ItemTypeSceneObject
        dataType: ProjectData.DataTypeObject
        title: qsTr("Object list")
        editable: false
        renamable: false
        Component.onCompleted: {
            treeListModel.startPoint = true
            // Only the user picks what the next click places: shown again, the list chooses
            // no row of its own.
            treeListView.visibleAutoFocusEnabled = false
            treeListView.contextMenu = objectMenu
            treeListView.getIconFilename = palette.objectIconOf
        }
        Connections {
            target: objectTree.treeListView
            function onItemClicked(itemId) { palette.kindListClicked(Gui.ItemTypeSceneObject) }
        }
    }
    readonly property bool iconDisplay: typeof applicationWindow !== "undefined" && applicationWindow.iconDisplay === true
    onIconDisplayChanged: objectTree.treeListView.refreshIcons()
    // A motion's picture drawn since its row asked shows under a new address.
    Connections {
        target: ProjectData
        function onMotionIconChanged(animationId, motionId) {
            if (palette.iconDisplay)
                objectTree.treeListView.refreshIcons()
        }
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
            }
        }
        Q.MenuItem {
            objectName: "jumpToEditMi"
            text: qsTr("Jump to edit")
            // The start point has no object to edit.
            enabled: palette.objectPick >= 0 && palette.objectPick !== Gui.StartPointObjectId
            onTriggered: {
                TutorialManager.onActionTriggered("JumpToEdit")
                if (typeof applicationWindow !== "undefined")
                    applicationWindow.jumpLink({ "region": Gui.RegionObject, "objectId": palette.objectPick })
            }
        }
    }
    // The physics kinds in their two folders, or the cameras, courses and slopes; a folder
    // row picks nothing.
    PartsPhysicsList {
        id: physicsKinds
        anchors { fill: parent; bottomMargin: simulationBar.height }
        visible: palette.itemType === Gui.ItemTypeScenePhysics
        onItemClicked: {
            palette.kindPick = physicsTypeId
            palette.kindListClicked(Gui.ItemTypeScenePhysics)
        }
    }
    PartsOthersList {
        id: othersKinds
        anchors.fill: parent
        visible: palette.itemType === Gui.ItemTypeSceneOthers
        onItemClicked: {
            palette.kindPick = othersTypeId
            palette.kindListClicked(Gui.ItemTypeSceneOthers)
        }
    }
    // A pick made elsewhere (cleared after placing) shows as no selection.
    onKindPickChanged: {
        if (kindPick >= 0)
            return
        if (itemType === Gui.ItemTypeScenePhysics)
            physicsKinds.clearSelection()
        else if (itemType === Gui.ItemTypeSceneOthers)
            othersKinds.clearSelection()
    }

    // Under the physics kinds: the switch that runs the scene's physics in the test play.
    Row {
        id: simulationBar
        anchors { left: parent.left; leftMargin: 4; bottom: parent.bottom }
        height: 32
        spacing: 6
        visible: palette.itemType === Gui.ItemTypeScenePhysics
        Text {
            text: qsTr("Physics simulation:")
            color: Theme.normalText
            anchors.verticalCenter: parent.verticalCenter
        }
        Rectangle {
            objectName: "simulationButton"
            width: 48
            height: 24
            radius: 4
            border { color: "black"; width: 1 }
            color: simulation.running ? "#40c040" : "#808080"
            anchors.verticalCenter: parent.verticalCenter
            Text {
                anchors.centerIn: parent
                text: simulation.running ? qsTr("ON") : qsTr("OFF")
                color: "black"
            }
            MouseArea {
                anchors.fill: parent
                enabled: palette.sceneId >= 0
                onClicked: {
                    TutorialManager.onButtonClicked("Simulation")
                    if (simulation.running)
                        simulation.stop()
                    else
                        simulation.start()
                }
            }
        }
    }
}
