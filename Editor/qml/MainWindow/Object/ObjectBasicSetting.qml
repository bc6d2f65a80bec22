import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// An object's initial state, parameters, flags and memo.
ObjectSettingRecordPage {
    id: page
    objectName: "objectBasicSetting"
    previewable: true
    getter: function(objectId, key) { return ProjectData.getObjectDataValue(objectId, key) }
    setter: function(objectId, key, value) { ProjectData.setObjectDataValue(objectId, key, value) }
    fields: [
        { "section": qsTr("Initial state and placement settings") },
        { "key": "testplayOnly", "label": qsTr("Effective on a test play only"), "kind": "bool" },
        { "note": qsTr("* By checking, this object is disabled in a builded game.") },
        { "key": "initialActionId", "label": qsTr("Initial action:"), "kind": "choice",
          "choices": function() { return Choices.objectActions(page.objectId) } },
        { "key": "initialDisplayDirectionFlag", "label": qsTr("Initial display direction"), "kind": "bool" },
        { "key": "initialDisplayDirection", "label": "", "kind": "dial",
          "enabledBy": { "key": "initialDisplayDirectionFlag" } },
        { "key": "appearCondition", "label": qsTr("Appearance condition:"), "kind": "radio",
          "choices": [[0, qsTr("Camera comes near"), "CameraComesNear"], [1, qsTr("Always"), "Always"]] },
        { "key": "appearConditionTileCount", "label": qsTr("* Tile count"), "kind": "number", "min": 0 },
        { "key": "reappearCondition", "label": qsTr("Re-instantiation condition after disappeared:"), "kind": "radio",
          "choices": [[0, qsTr("Out of camera"), "OutOfCamera"], [1, qsTr("Scene change time"), "SceneChangeTime"],
                      [2, qsTr("By an \"Recreate object\" command")], [3, qsTr("None")]] },
        { "key": "reappearConditionTileCount", "label": qsTr("* Tile count"), "kind": "number", "min": 0 },
        { "section": qsTr("Basic parameter settings") },
        { "kind": "frames", "frames": [
            [{ "key": "hp", "label": qsTr("HP:"), "kind": "number", "min": 0 },
             { "key": "maxHp", "label": qsTr("Max HP:"), "kind": "number", "min": 0 }],
            [{ "key": "minAttack", "label": qsTr("Min attack:"), "kind": "number", "min": 0 },
             { "key": "maxAttack", "label": qsTr("Max attack:"), "kind": "number", "min": 0 },
             { "note": qsTr("* The damage that this object gives varies between the minimum and maximum.") }],
            [{ "key": "initialDamageRate", "label": qsTr("Damage ratio(%):"), "kind": "number", "min": 0 }]] },
        { "key": "critical", "label": qsTr("Enable critical on attack"), "kind": "bool" },
        { "key": "criticalRatio", "label": qsTr("Critical ratio(%):"), "kind": "number", "min": 0,
          "enabledBy": { "key": "critical" } },
        { "key": "criticalIncidence", "label": qsTr("Critical incidence(%):"), "kind": "number", "min": 0, "max": 100,
          "enabledBy": { "key": "critical" } },
        { "section": qsTr("Invincibility setting") },
        { "key": "invincibleOnDamaged", "label": qsTr("Make invincible when damaged"), "kind": "bool" },
        { "key": "invincibleDuration300", "label": qsTr("Invincible duration(in seconds):"), "kind": "seconds300",
          "branch": "L" },
        { "key": "winkWhenInvincible", "label": qsTr("Winks while invincible"), "kind": "bool" },
        { "key": "winkInterval300", "label": qsTr("Interval to wink(in seconds):"), "kind": "seconds300",
          "branch": "L" },
        { "section": qsTr("Others") },
        { "key": "disappearWhenHp0", "label": qsTr("Disappear forcefully when HP is 0"), "kind": "bool" },
        { "key": "disappearWhenOutOfCamera", "label": qsTr("Disappear forcefully when out of camera"), "kind": "bool" },
        { "key": "disappearCameraMarginTileCount", "label": qsTr("* Tile count for camera margins"), "kind": "number",
          "min": 0, "enabledBy": { "key": "disappearWhenOutOfCamera" } },
        { "key": "fixedInCamera", "label": qsTr("Fix position in camera"), "kind": "bool" },
        { "key": "pushedbackByObject", "label": qsTr("Not pushed back by other objects"), "kind": "bool", "inverse": true },
        { "key": "takeoverStatesAtSceneEnd", "label": qsTr("Take over states at a scene end"), "kind": "bool" },
        { "section": qsTr("Memo") },
        { "key": "memo", "label": "", "kind": "memo" }]
}
