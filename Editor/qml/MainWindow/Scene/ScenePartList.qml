import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../Js/ObjectIcons.js" as ObjectIcons
import "../../Js/ListIcons.js" as ListIcons

// The parts of one scene of one part type, or the physics parts of an object. A scene keeps
// its last camera: a deletion passes over it with a notice and takes the other parts.
TreeListPane {
    id: partList
    objectName: "scenePartList"
    property int sceneId: -1
    property int objectId: -1
    property int partType: -1
    layerSceneId: sceneId
    addFolderEnabled: selectedIdList.length < 2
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
    // The scene canvas, when the host has one: a paste whose place lies out of its sight
    // lands in the middle of what it shows.
    property var layoutScreen: null
    readonly property bool isScene: sceneId >= 0
    readonly property int ownerId: sceneId >= 0 ? sceneId : objectId
    kindOverrides: ({
        "validName": function(text) { return ProjectData.getValidScenePartName(isScene, ownerId, text) },
        "clipboard": clipboardKind(partType),
        "copy": copyWithPosition,
        "paste": pasteAtPosition
    })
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

    // Each part list pastes only parts of its own type.
    function clipboardKind(type) {
        switch (type) {
        case Gui.PartTypeObject: return "ScenePartObject/ItemList"
        case Gui.PartTypePhysics: return "ScenePartPhysics/ItemList"
        case Gui.PartTypeOthers: return "ScenePartOthers/ItemList"
        default: return "null"
        }
    }

    // The copied parts' top-left corner is where the next paste starts, 16 further each time.
    function copyWithPosition(ids) {
        var corner = ProjectData.copyScenePartList(isScene, ownerId, ids)
        ProjectData.setScenePartPasteInfo(corner[0], corner[1], 16)
    }

    // Pasted parts go onto the layer given (the canvas's edit layer), or keep their own layers;
    // cameras and courses stay on no layer.
    function pasteAtPosition(target, layerIndex) {
        var info = ProjectData.getScenePartPasteInfo()
        var x = info[0]
        var y = info[1]
        if (layoutScreen && typeof layoutScreen.isPointInViewport === "function"
                && !layoutScreen.isPointInViewport(x, y)) {
            var centre = layoutScreen.getViewportCenter()
            x = Math.floor(centre.x)
            y = Math.floor(centre.y)
        }
        var layer = layerIndex !== undefined ? layerIndex : -1
        var ids = ProjectData.pasteScenePartList(isScene, ownerId, layer, x, y, info[2], target)
        ProjectData.setScenePartPasteInfo(x, y, info[2] + 16)
        return ids
    }

    readonly property bool iconDisplay: hasWindow() && applicationWindow.iconDisplay === true
    onIconDisplayChanged: refreshIcons()

    // A placed object shows the motion it starts with while the object list shows icons.
    function iconOf(id, folder) {
        if (folder)
            return ListIcons.folder
        var picture = pictureOf(id)
        if (picture !== "")
            return picture
        // Each kind of part is asked only for the value it has: the others would log unknown names.
        var value = function(type, name) {
            return partType === type ? ProjectData.getScenePartDataValue(isScene, ownerId, id, name) : -1
        }
        return ListIcons.partIcon(partType, value(Gui.PartTypeObject, "objectId"), value(Gui.PartTypePhysics, "type"),
                                  value(Gui.PartTypeOthers, "othersType"), Gui.StartPointObjectId)
    }

    // The motion a placed object starts with, while icons are on; "" otherwise.
    function pictureOf(id) {
        if (partType !== Gui.PartTypeObject || !iconDisplay)
            return ""
        var objectId = ProjectData.getScenePartDataValue(isScene, ownerId, id, "objectId")
        if (objectId === undefined || objectId === null || objectId < 0 || objectId === Gui.StartPointObjectId)
            return ""
        var own = ProjectData.getScenePartDataValue(isScene, ownerId, id, "initialActionId")
        var motionId = ObjectIcons.startMotionId(ProjectData, objectId, own === undefined || own === null ? -1 : own)
        if (motionId < 0)
            return ""
        return "image://animation/%1/%2?%3".arg(ProjectData.getObjectDataValue(objectId, "animationId")).arg(motionId).arg(ObjectIcons.nextSerial())
    }

    function refreshIcons() { treeListView.refreshIcons() }
    // The rows rebuilt from the project, then the view.
    function refreshModel() {
        treeListModel.refresh()
        refresh()
    }

    treeListView.getIconFilename: iconOf

    Connections {
        target: ProjectData
        function onMotionIconChanged(animationId, motionId) {
            if (partList.iconDisplay && partList.partType === Gui.PartTypeObject)
                partList.refreshIcons()
        }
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
        var deleted = []
        ids.forEach(function(id) {
            if (isInitialCameraRemoving(id))
                return
            treeListView.deleteId(id)
            deleted.push(id)
        })
        UndoRedo.endSequence()
        // The canvas beside the list stops drawing them; a camera kept keeps its focus there.
        if (layoutScreen && typeof layoutScreen.itemDeleted === "function")
            layoutScreen.itemDeleted(deleted)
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
