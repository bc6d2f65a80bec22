import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Singletons"

// What can be placed in the chosen scene, by the part tab in use: the player start point and the
// project's objects, the eight physics kinds, or the cameras, courses, slopes and loops. A pick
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
    readonly property alias objectTree: objectTree
    readonly property alias treeListModel: objectTree.treeListModel

    function clearPick() {
        objectTree.setSelectedIdList([])
        kindPick = -1
    }
    // A kind from the fixed catalogue of the tab, as the canvas's test hooks pick it.
    function pickKind(kind) { kindPick = kind }

    onItemTypeChanged: kindPick = -1

    ScenePartPhysics { id: physics }

    TreeListPane {
        id: objectTree
        anchors.fill: parent
        visible: palette.itemType === Gui.ItemTypeSceneObject
        dataType: ProjectData.DataTypeObject
        title: qsTr("Parts")
        editable: false
        renamable: false
        Component.onCompleted: treeListModel.startPoint = true
    }
    ListView {
        id: catalogue
        objectName: "partKindCatalogue"
        anchors.fill: parent
        visible: palette.itemType === Gui.ItemTypeScenePhysics || palette.itemType === Gui.ItemTypeSceneOthers
        clip: true
        model: palette.itemType === Gui.ItemTypeScenePhysics ? 8 : palette.itemType === Gui.ItemTypeSceneOthers ? 6 : 0
        delegate: Rectangle {
            objectName: "partKindRow"
            width: catalogue.width
            height: 24
            color: palette.kindPick === index ? Theme.selectedBack : "transparent"
            Text {
                anchors { left: parent.left; leftMargin: 8; verticalCenter: parent.verticalCenter }
                text: palette.itemType === Gui.ItemTypeScenePhysics ? physics.getPhysicsTypeName(index)
                                                                   : physics.getOthersTypeName(index)
                color: Theme.normalText
            }
            MouseArea {
                anchors.fill: parent
                onClicked: palette.kindPick = palette.kindPick === index ? -1 : index
            }
        }
    }
}
