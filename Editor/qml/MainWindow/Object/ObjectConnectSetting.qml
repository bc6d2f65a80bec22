import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// The objects connected to an object, with the switch that enables them.
ObjectSettingListPage {
    id: page
    objectName: "objectConnectSetting"
    showsFocusedRow: true
    choiceWidth: 160
    previewable: true
    jumpKey: "connectSettingId"
    listModel: ObjectConnectListModel {}
    modelName: "objectConnectListModel"
    listTitle: qsTr("Connect list")
    settingsCategory: "ObjectConnectSetting.leftViewItem"
    getter: function(objectId, id, key) { return ProjectData.getObjectConnectValue(objectId, id, key) }
    setter: function(objectId, id, key, value) { ProjectData.setObjectConnectValue(objectId, id, key, value) }
    fields: [
        { "section": qsTr("Basic settings") },
        { "key": "name", "kind": "text" },
        // An object connected to itself would make itself again without end.
        { "key": "objectId", "label": qsTr("Connected object:"), "kind": "menu",
          "tree": function() { return ProjectData.getObjectTreeJson() }, "disabled": function() { return page.objectId } }]
        .concat(Choices.switchRows(page, qsTr("Connect"), { "own": "addCommonSwitch", "common": "addCommonSwitch" },
            { "label": qsTr("Switch to enable a connected object:") }))
        .concat([{ "section": qsTr("Display settings") }])
        .concat(Choices.positionRows(page, qsTr("None", "ConnectionPoint")))
        .concat([
        { "section": qsTr("Option") },
        { "key": "childObject", "text": qsTr("Make a connected object be an child object"), "kind": "bool" },
        { "key": "setDirectionToConnectObjectDirection",
          "text": qsTr("Set the direction of a connected object to the direction of this object when the connected object is created"),
          "kind": "bool" },
        { "key": "lowerPriority", "text": qsTr("Make display prority of a connected object be lower than this object"),
          "kind": "bool" },
        { "note": qsTr("* This option takes precedence over the priority setting of a connection point") }])
}
