import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// How an object takes damage.
ObjectSettingListPage {
    id: page
    objectName: "objectDamagedSetting"
    previewable: true
    jumpKey: "damageId"
    listModel: ObjectDamagedListModel {}
    modelName: "objectDamagedListModel"
    listTitle: qsTr("Damage list")
    settingsCategory: "ObjectDamagedSetting.leftViewItem"
    choiceWidth: 160
    getter: function(objectId, id, key) { return ProjectData.getObjectDamagedValue(objectId, id, key) }
    setter: function(objectId, id, key, value) { ProjectData.setObjectDamagedValue(objectId, id, key, value) }
    fields: [
        { "section": qsTr("Basic settings") },
        { "key": "name", "kind": "text" },
        { "key": "damagedRateFlag", "label": qsTr("Damage:"), "kind": "radio",
          "choices": [[true, qsTr("Damage ratio(%)"), "DamageRatio"], [false, qsTr("Calculate damage by script"), "CalculateDamageByScript"]] },
        { "key": "damagedRate", "label": qsTr("Damage ratio(%)"), "kind": "number" },
        { "key": "damagedScript", "label": qsTr("Calculate damage by script"), "kind": "script" },
        { "key": "useCoffeeScript", "label": qsTr("Use CoffeeScript"), "kind": "coffee", "source": "damagedScript" },
        { "key": "critical", "label": qsTr("Critical(%)"), "kind": "bool" },
        { "key": "criticalRate", "label": "", "kind": "number", "enabledBy": { "key": "critical" } },
        { "note": qsTr("You can set the factor of damaged rate or damage itself when this object touches the attack judgment specified in \"basic setting of target attack\" or \"attribute setting of target attack\".") },
        { "section": qsTr("Target attribute") },
        { "key": "attributeType", "label": qsTr("Attribute:"), "kind": "radio",
          "choices": [[0, qsTr("None"), "NoneAttribute"], [1, qsTr("Preset"), "Preset"], [2, qsTr("Attribute value"), "AttributeValue"]] },
        { "key": "attributePresetId", "label": qsTr("Preset"), "kind": "choice",
          "choices": function() { return ProjectData.getDamageAttributeList() }, "firstWhenUnlisted": true,
          "enabledBy": { "key": "attributeType", "value": 1 } },
        { "key": "attributeEqual", "label": qsTr("Attribute value"), "kind": "choice", "choices": [[true, "="], [false, "!="]],
          "enabledBy": { "key": "attributeType", "value": 2 } },
        { "key": "attributeValue", "label": qsTr("Constant"), "kind": "number", "enabledBy": { "key": "attributeType", "value": 2 } },
        { "section": qsTr("Display settings when getting damage") },
        { "key": "duration300", "label": qsTr("Duration(in seconds):"), "kind": "seconds300" },
        { "key": "filterEffectFlag", "label": qsTr("Filter effect"), "kind": "bool" },
        { "key": "filterEffect", "label": "", "kind": "filter" },
        { "key": "wink", "label": qsTr("Winks while getting damage"), "kind": "bool" },
        { "key": "winkInterval300", "label": qsTr("Duration to wink(in seconds):"), "kind": "seconds300",
          "branch": "L", "enabledBy": { "key": "wink" } },
        { "section": qsTr("Other settings") },
        { "key": "playSe", "label": qsTr("Play SE when getting damage"), "kind": "bool" },
        { "key": "seId", "label": qsTr("Sound effect"), "kind": "pick", "tree": function() { return ProjectData.getSeTreeJson() } }]
        .concat(Choices.switchRows(page, qsTr("Damaged"), Choices.kSwitchSteps,
            { "label": qsTr("Switch to enable damage settings:"), "globalReport": "GlobalObjectname" }))
}
