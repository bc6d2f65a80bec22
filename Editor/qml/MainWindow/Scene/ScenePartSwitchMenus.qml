import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"

// A switch of a part chosen from three menus: its owner, which instances of an owning object,
// and the switch itself; each choice is one step named by its key. A new owner takes the first
// qualifier and switch it offers; no owner leaves no qualifier.
Column {
    id: menus
    property var view
    // The keys are prefix + "ObjectId", "QualifierId" and "Id".
    property string prefix: "switch"
    property bool updating: false
    spacing: 4

    function key(name) { return prefix + name }

    function reload() {
        updating = true
        owner.itemTreeJson = ProjectData.getSwitchObjectTreeJson(true)
        owner.itemId = view.value(key("ObjectId"))
        fillChoices(owner.itemId)
        updating = false
    }

    function fillChoices(objectId) {
        qualifier.itemTreeJson = objectId < 0 ? ""
                : ProjectData.getSwitchQualifierTreeJson(view.sceneId, objectId, ProjectData.VariableReferenceConditionSecond)
        qualifier.itemId = objectId < 0 ? -1 : view.value(key("QualifierId"))
        item.itemTreeJson = objectId < 0 ? "" : ProjectData.getSwitchTreeJson(objectId, true)
        item.itemId = view.value(key("Id"))
    }

    function chooseOwner(objectId) {
        view.write(key("ObjectId"), objectId, false)
        updating = true
        fillChoices(objectId)
        updating = false
        if (objectId < 0) {
            qualifier.itemId = -1
            choose("QualifierId", -1)
            return
        }
        if (!qualifier.exists(qualifier.itemId))
            qualifier.setFirstItemId()
        if (!item.exists(item.itemId))
            item.setFirstItemId()
    }

    function choose(name, id) {
        if (!updating && !view.updating)
            view.write(key(name), id, false)
    }

    Connections {
        target: menus.view
        function onLoaded() { menus.reload() }
    }
    Component.onCompleted: if (view && view.ready) reload()

    Row {
        spacing: 4
        PopupMenuButton {
            id: owner
            objectName: menus.prefix + "ObjectId"
            width: 160
            onItemIdChanged: if (!menus.updating && !menus.view.updating) menus.chooseOwner(itemId)
        }
        PopupMenuButton {
            id: qualifier
            objectName: menus.prefix + "QualifierId"
            width: 200
            // Only a choice of two or more is offered.
            enabled: buttonEnabled && Object.keys(idNameHash).length >= 2
            onItemIdChanged: menus.choose("QualifierId", itemId)
        }
    }
    Row {
        spacing: 4
        Text { text: "L"; color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        PopupMenuButton {
            id: item
            objectName: menus.prefix + "Id"
            width: 160
            onItemIdChanged: menus.choose("Id", itemId)
        }
    }
}
