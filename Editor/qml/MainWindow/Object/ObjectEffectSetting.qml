import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// The effects and particles an object shows, with the switch that shows them.
ObjectSettingListPage {
    id: page
    objectName: "objectEffectSetting"
    showsFocusedRow: true
    choiceWidth: 160
    previewable: true
    jumpKey: "effectSettingId"
    listModel: ObjectEffectListModel {}
    modelName: "objectEffectListModel"
    listTitle: qsTr("Effect list")
    settingsCategory: "ObjectEffectSetting.leftViewItem"
    getter: function(objectId, id, key) { return ProjectData.getObjectEffectValue(objectId, id, key) }
    setter: function(objectId, id, key, value) { ProjectData.setObjectEffectValue(objectId, id, key, value) }
    fields: [
        { "section": qsTr("Basic settings") },
        { "key": "name", "kind": "text" },
        // Each radio button has its pick-list beside it, in use while the button is checked.
        { "key": "animationType", "kind": "radio",
          "choices": [[0, qsTr("Effect"), "Effect", { "beside": { "key": "effectId", "kind": "pick",
                          "tree": function() { return ProjectData.getEffectTreeJson() }, "none": qsTr("None", "EffectId"),
                          "enabledBy": { "key": "animationType", "value": 0 } } }],
                      [1, qsTr("Particle"), "Particle", { "beside": { "key": "particleId", "kind": "pick",
                          "tree": function() { return ProjectData.getParticleTreeJson() }, "none": qsTr("None", "EffectId"),
                          "enabledBy": { "key": "animationType", "value": 1 } } }]] }]
        .concat(Choices.switchRows(page, qsTr("EffectDisplay"), Choices.kSwitchSteps,
            { "label": qsTr("Switch to show effect:") }))
        .concat([{ "section": qsTr("Display settings") }])
        .concat(Choices.positionRows(page, qsTr("None", "ConnectionPoint")))
        .concat([
        { "key": "dispDuration300", "label": qsTr("Displaying duration:"), "kind": "seconds300",
          "more": [{ "key": "dispDurationUnlimited", "text": qsTr("Unlimited"), "kind": "bool" }] }])
}
