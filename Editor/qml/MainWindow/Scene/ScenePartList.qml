import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"

// The parts of one scene of one part type, or the physics parts of an object. A scene keeps
// its last camera: a deletion passes over it with a notice and takes the other parts.
TreeListPane {
    id: partList
    objectName: "scenePartList"
    property int sceneId: -1
    property int objectId: -1
    property int partType: -1
    layerSceneId: sceneId
    readonly property var nonFolderIdList: selectedIdList.filter(function(id) {
        return treeListModel.data(treeListModel.getModelIndexById(id), treeListModel.RoleFolder) !== true
    })
    // The jump link the main window hands over, and the settings panels the host gives; a
    // link first selects its part, then reaches the panel its flag names.
    property var linkInfo: null
    property var sceneObjectSetting: null
    property var scenePhysicsDiskSetting: null
    property var scenePhysicsPinSetting: null
    property var scenePhysicsRopeSetting: null
    property var scenePhysicsSpringSetting: null
    property var scenePhysicsAxisSetting: null
    property var scenePhysicsExplosionSetting: null
    property var scenePhysicsForceSetting: null
    property var sceneCourseSetting: null
    property var sceneCameraSetting: null
    dataType: ProjectData.DataTypeScenePart
    kindOverrides: ({ "validName": function(text) {
        return ProjectData.getValidScenePartName(sceneId >= 0, sceneId >= 0 ? sceneId : objectId, text)
    } })
    title: qsTr("Scene object list")
    treeListModel.sceneId: sceneId
    treeListModel.objectId: sceneId >= 0 ? -1 : objectId
    treeListModel.partType: partType
    treeListModel.layerIndex: layerIndex
    deleteHandler: function(ids, confirm) {
        if (confirm)
            return deleteItemMulti(ids, false)
        runDeletion(ids, "setObjectPartMulti(4)")
        return ids.length > 0
    }

    function settingPanelOf(flag) {
        var panels = {
            "sceneObject": sceneObjectSetting, "disk": scenePhysicsDiskSetting, "rectangle": scenePhysicsDiskSetting,
            "pin": scenePhysicsPinSetting, "rope": scenePhysicsRopeSetting, "spring": scenePhysicsSpringSetting,
            "axis": scenePhysicsAxisSetting, "explosion": scenePhysicsExplosionSetting, "force": scenePhysicsForceSetting,
            "course": sceneCourseSetting, "camera": sceneCameraSetting
        }
        return panels.hasOwnProperty(flag) ? panels[flag] : null
    }

    function followLink() {
        var link = linkInfo
        if (!link || link.scenePartId === undefined || link.scenePartId < 0)
            return
        if (link.scenePartId !== focusId) {
            treeListView.focusOn(link.scenePartId)
            return
        }
        var panel = settingPanelOf(link.flag)
        if (panel)
            panel.linkInfo = link
    }

    onLinkInfoChanged: followLink()
    // Once the link's part is chosen the link goes on to its panel; choosing another part
    // afterwards must not pull the choice back to the linked one.
    onFocusIdChanged: if (linkInfo && linkInfo.scenePartId === focusId) followLink()

    function isInitialCameraRemoving(id) {
        if (!treeListModel.isLastCamera(id))
            return false
        if (hasWindow())
            applicationWindow.alert(qsTr("An initial camera cannot be removed."), null, partList)
        return true
    }

    // The count of cameras is taken again before each part, after the deletions before it.
    function runDeletion(ids, sequence) {
        UndoRedo.beginSequence(sequence)
        ids.forEach(function(id) {
            if (!isInitialCameraRemoving(id))
                treeListView.deleteId(id)
        })
        UndoRedo.endSequence()
    }

    // With force (the scene canvas) nothing is asked.
    function deleteItemMulti(ids, force) {
        if (ids.length === 0)
            return false
        if (force || !hasWindow()) {
            runDeletion(ids, "setObjectPartMulti")
            return true
        }
        var folder = ids.some(function(id) {
            return treeListModel.data(treeListModel.getModelIndexById(id), treeListModel.RoleFolder) === true
        })
        var names = ids.map(nameOf).join(", ")
        var answer = function(sequence) {
            return function(result) { if (result === 1) runDeletion(ids, sequence) }
        }
        if (folder)
            applicationWindow.confirmFolderDelete(names, answer("setObjectPartMulti(2)"), partList)
        else
            applicationWindow.confirmDataDelete(names, answer("setObjectPartMulti(3)"), partList)
        return true
    }
}
