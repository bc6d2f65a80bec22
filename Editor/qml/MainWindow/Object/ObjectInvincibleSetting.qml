import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// An object's invincibility phases.
ObjectSettingListPage {
    id: page
    objectName: "objectInvincibleSetting"
    previewable: true
    showsFocusedRow: true
    jumpKey: "invincibleId"
    listModel: ObjectInvincibleListModel {}
    modelName: "objectInvincibleListModel"
    listTitle: qsTr("Invincible list")
    settingsCategory: "ObjectInvincibleSetting.leftViewItem"
    choiceWidth: 160
    getter: function(objectId, id, key) { return ProjectData.getObjectInvincibleValue(objectId, id, key) }
    setter: function(objectId, id, key, value) { ProjectData.setObjectInvincibleValue(objectId, id, key, value) }
    fields: [
        { "section": qsTr("Basic settings") },
        { "key": "name", "kind": "text" },
        { "key": "duration300", "label": qsTr("Duration(in seconds):"), "kind": "seconds300" },
        { "key": "infinite", "text": qsTr("Inifite"), "kind": "bool" },
        { "section": qsTr("Display settings") },
        { "key": "filterEffectFlag", "text": qsTr("Filter effect"), "kind": "bool" },
        { "key": "filterEffect", "label": "", "kind": "filter", "enabledBy": { "key": "filterEffectFlag" } },
        { "key": "wink", "text": qsTr("Winks while invincible"), "kind": "bool" },
        { "key": "winkInterval300", "label": qsTr("Interval to wink(in seconds):"), "kind": "seconds300",
          "branch": "L", "enabledBy": { "key": "wink" } },
        { "key": "finishWink", "text": qsTr("Winks before losing invincible"), "kind": "bool" },
        { "key": "finishWinkDuration300", "label": qsTr("Duration to wink(in seconds):"), "kind": "seconds300",
          "branch": "+", "enabledBy": { "key": "finishWink" } },
        { "key": "finishWinkInterval300", "label": qsTr("Interval to wink(in seconds):"), "kind": "seconds300",
          "branch": "L", "enabledBy": { "key": "finishWink" } },
        { "section": qsTr("Other settings") },
        { "key": "wallAreaAttack", "text": qsTr("Treat wall area as attack area"), "kind": "bool" },
        { "key": "playBgm", "text": qsTr("Change BGM while invincible"), "kind": "bool" },
        { "key": "bgmId", "label": "", "kind": "pick", "tree": function() { return ProjectData.getBgmTreeJson() },
          "enabledBy": { "key": "playBgm" } }]
        .concat(Choices.switchRows(page, qsTr("Invincible"), Choices.kSwitchSteps,
            { "label": qsTr("Switch to enable invincible:") }))
}
