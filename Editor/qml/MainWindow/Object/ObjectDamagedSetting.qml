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
        { "key": "damagedRateFlag", "kind": "radio",
          "choices": [[true, qsTr("Damage ratio(%)"), "DamageRatio", { "beside": { "key": "damagedRate", "kind": "number" } }],
                      [false, qsTr("Calculate damage by script"), "CalculateDamageByScript"]] },
        { "key": "damagedScript", "kind": "script" },
        { "key": "useCoffeeScript", "text": qsTr("Use CoffeeScript"), "kind": "coffee", "source": "damagedScript" },
        { "key": "critical", "text": qsTr("Critical(%)"), "kind": "bool", "more": [{ "key": "criticalRate", "kind": "number" }] },
        { "note": qsTr("You can set the factor of damaged rate or damage itself when this object touches the attack judgment specified in \"basic setting of target attack\" or \"attribute setting of target attack\".") },
        { "section": qsTr("Target attribute") },
        { "key": "attributeType", "kind": "radio",
          "choices": [[0, qsTranslate("Attribute", "None"), "NoneAttribute"],
                      [1, qsTr("Preset"), "Preset", { "beside": { "key": "attributePresetId", "kind": "choice",
                          "choices": function() { return ProjectData.getDamageAttributeList() }, "firstWhenUnlisted": true } }],
                      [2, qsTr("Attribute value"), "AttributeValue", { "beside": { "key": "attributeEqual", "kind": "choice",
                          "choices": [[true, "="], [false, "!="]], "label": qsTr("Constant"),
                          "more": [{ "key": "attributeValue", "kind": "number" }] } }]] },
        { "section": qsTr("Display settings when getting damage") },
        { "key": "duration300", "label": qsTr("Duration(in seconds):"), "kind": "seconds300" },
        { "key": "filterEffectFlag", "text": qsTr("Filter effect"), "kind": "bool" },
        { "key": "filterEffect", "label": "", "kind": "filter" },
        { "key": "wink", "text": qsTr("Winks while getting damage"), "kind": "bool" },
        { "key": "winkInterval300", "label": qsTr("Duration to wink(in seconds):"), "kind": "seconds300",
          "branch": "L" },
        { "section": qsTr("Other settings") },
        { "key": "playSe", "text": qsTr("Play SE when getting damage"), "kind": "bool",
          "more": [{ "key": "seId", "kind": "pick", "tree": function() { return ProjectData.getSeTreeJson() } }] }]
        .concat(Choices.switchRows(page, qsTr("Damaged"), Choices.kSwitchSteps,
            { "label": qsTr("Switch to enable damage settings:"), "globalReport": "GlobalObjectname" }))
}
