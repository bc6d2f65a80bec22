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
    // The project's own switches and variables (owner 0) belong to no instance.
    readonly property bool hasQualifier: objectId > 0
    property bool updating: false
    spacing: 4

    function refresh() {
        updating = true
        owner.itemTreeJson = isSwitch ? ProjectData.getSwitchObjectTreeJson(false) : ProjectData.getVariableObjectTreeJson(false)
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
        item.itemTreeJson = objectId < 0 ? ""
            : isSwitch ? ProjectData.getSwitchTreeJson(objectId, true) : ProjectData.getVariableTreeJson(objectId, true)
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
            picker.itemId = -1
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
