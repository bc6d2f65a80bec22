import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0
import "../../Controls"
import "../../Js/Tutorial.js" as Tutorial

// The portals that lead into or out of one scene, by layer and name. Portals are made and
// deleted in the transition page; here they are renamed, and "Edit" opens that page.
TreeListPane {
    id: portalList
    objectName: "scenePortalList"
    property int sceneId: -1
    layerSceneId: sceneId
    layerChoiceShown: true
    readonly property var portalIdList: selectedIdList.filter(function(id) {
        return treeListModel.data(treeListModel.getModelIndexById(id), treeListModel.RoleFolder) !== true
    })
    dataType: ProjectData.DataTypeTransitionPortal
    title: qsTr("Scene portal list")
    editable: false
    kindOverrides: ({ "renameItem": "ScenePortal", "menuTitle": qsTr("Scene portal Menu"),
                      "renameTitle": qsTr("Scene portal name change") })
    treeListModel.partType: Gui.PartTypePortal
    treeListModel.sceneId: sceneId
    treeListModel.layerIndex: layerIndex

    function editPortal() {
        if (portalIdList.length !== 1 || selectedIdList.length !== 1 || !hasWindow())
            return false
        applicationWindow.jumpLink({ "region": Gui.RegionTransition, "subRegion": Gui.SubRegionPortal, "portalId": -1 })
        return true
    }

    Q.MenuItem {
        id: editItem
        objectName: "editPortalItem"
        text: qsTr("Edit")
        enabled: portalList.portalIdList.length === 1 && portalList.selectedIdList.length === 1
        onTriggered: {
            Tutorial.report("onActionTriggered", "Edit")
            portalList.editPortal()
        }
    }

    Component.onCompleted: contextMenu.insertItem(0, editItem)
}
