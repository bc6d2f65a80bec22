import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"

// Picks a switch or a variable: first its owner (the project or an object), then the item.
Row {
    id: picker
    property bool isSwitch: true
    property int objectId: -1
    property int itemId: -1
    property bool updating: false
    spacing: 4

    function refresh() {
        updating = true
        owner.itemTreeJson = isSwitch ? ProjectData.getSwitchObjectTreeJson(false) : ProjectData.getVariableObjectTreeJson(false)
        owner.itemId = objectId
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
            picker.itemId = -1
            picker.refresh()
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
