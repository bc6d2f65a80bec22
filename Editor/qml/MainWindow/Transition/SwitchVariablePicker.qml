import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"

// Picks a switch or a variable: first its owner (the project or an object), then which
// instances of an owning object ("Single", "Whole" or one placed in the scene), then the item.
Row {
    id: picker
    property bool isSwitch: true
    property int objectId: -1
    property int qualifierId: -1
    property int itemId: -1
    // The scene whose instances are offered, and how the value is used (a
    // ProjectData.VariableReference).
    property int sceneId: -1
    property int referenceType: ProjectData.VariableReferenceConditionBase
    // Offers the object that touches a tile as an owner, after the project's own entry.
    property bool offerTouchedObject: false
    // The project's own switches and variables (owner 0) belong to no instance; the touched
    // object is one or all of the objects on the tile.
    readonly property bool hasQualifier: objectId > 0 || objectId === Gui.TouchedObject
    property bool updating: false
    spacing: 4

    function ownerTreeJson() {
        var json = isSwitch ? ProjectData.getSwitchObjectTreeJson(false) : ProjectData.getVariableObjectTreeJson(false)
        if (!offerTouchedObject)
            return json
        var tree = JSON.parse(json)
        tree.children.splice(Math.min(1, tree.children.length), 0,
                             { "id": Gui.TouchedObject, "name": String(ProjectData.getObjectDataValue(Gui.TouchedObject, "name")) })
        return JSON.stringify(tree)
    }

    // The touched object may be of any kind: every object's own switches or variables.
    function itemTreeJson() {
        if (objectId === Gui.TouchedObject)
            return isSwitch ? ProjectData.getObjectSwitchTreeJson() : ProjectData.getObjectVariableTreeJson()
        if (objectId < 0)
            return ""
        return isSwitch ? ProjectData.getSwitchTreeJson(objectId, true) : ProjectData.getVariableTreeJson(objectId, true)
    }

    // The owner's first switch or variable, -1 without one (or for an owner that is no object).
    function firstItemId() {
        if (objectId < 0)
            return -1
        return isSwitch ? ProjectData.getFirstSwitchId(objectId) : ProjectData.getFirstVariableId(objectId)
    }

    function refresh() {
        updating = true
        owner.itemTreeJson = ownerTreeJson()
        owner.itemId = objectId
        qualifier.itemTreeJson = !hasQualifier ? ""
            : isSwitch ? ProjectData.getSwitchQualifierTreeJson(sceneId, objectId, referenceType)
                       : ProjectData.getVariableQualifierTreeJson(sceneId, objectId, referenceType)
        if (hasQualifier) {
            qualifier.itemId = qualifierId
            if (!qualifier.exists(qualifierId))
                qualifier.setFirstItemId()
            qualifierId = qualifier.itemId
        }
        item.itemTreeJson = itemTreeJson()
        item.itemId = itemId
        updating = false
    }

    PopupMenuButton {
        id: owner
        objectName: picker.isSwitch ? "switchObjectId" : "variableObjectId"
        width: 160
        onItemIdChanged: {
            if (picker.updating || itemId === picker.objectId)
                return
            picker.objectId = itemId
            picker.qualifierId = -1
            picker.itemId = picker.firstItemId()
            picker.refresh()
        }
    }
    PopupMenuButton {
        id: qualifier
        objectName: picker.isSwitch ? "switchQualifierId" : "variableQualifierId"
        width: 120
        visible: picker.hasQualifier
        onItemIdChanged: {
            if (!picker.updating)
                picker.qualifierId = itemId
        }
    }
    PopupMenuButton {
        id: item
        objectName: picker.isSwitch ? "switchId" : "variableId"
        width: 160
        onItemIdChanged: {
            if (!picker.updating)
                picker.itemId = itemId
        }
    }
}
