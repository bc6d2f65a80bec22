import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// The bullets an object fires: one list of settings beside the chosen bullet's form.
ObjectSettingListPage {
    id: page
    objectName: "objectFireBulletSetting"
    showsFocusedRow: true
    idleWhileDisabled: true
    choiceWidth: 160
    jumpKey: "fireBulletId"
    listModel: ObjectBulletListModel {}
    modelName: "objectBulletListModel"
    listTitle: qsTr("Bullet list")
    settingsCategory: "ObjectFireBulletSetting.leftViewItem"
    getter: function(objectId, id, key) { return ProjectData.getObjectFireBulletValue(objectId, id, key) }
    setter: function(objectId, id, key, value) { ProjectData.setObjectFireBulletValue(objectId, id, key, value) }
    fields: [
        { "section": qsTr("Basic settings") },
        { "key": "name", "kind": "text" },
        { "key": "bulletObjectId", "label": qsTr("Object used as a bullet:"), "kind": "menu",
          "tree": function() { return ProjectData.getObjectTreeJson() }, "none": qsTr("None", "Object") },
        { "key": "bulletChild", "text": qsTr("Make bullet be a child"), "kind": "bool" },
        { "key": "fireBulletCount", "label": qsTr("Bullet count per fire:"), "kind": "number", "min": 1 },
        { "key": "bulletInterval300", "label": qsTr("Bullet interval:"), "kind": "seconds300" },
        { "key": "dispBulletCount", "label": qsTr("Bullet count on screen"), "kind": "number", "min": 1 },
        { "key": "dispBulletUnlimited", "text": qsTr("Unlimited"), "kind": "bool" },
        { "section": qsTr("Initial moving type") },
        // Each radio button has the rows it enables under it.
        { "key": "initialBulletLocus", "kind": "radio", "choices": [[0, qsTr("None"), "None"]] },
        { "note": qsTr("* The bullet starts with the initial action") },
        { "key": "setActionDirectionToFireObjectDirection", "text": qsTr("Take over the direction of this object"),
          "kind": "bool", "enabledBy": { "key": "initialBulletLocus", "value": 0 } },
        { "key": "initialBulletLocus", "kind": "radio",
          "choices": [[1, qsTr("Direction"), "Direction", { "covers": [1, 2, 3] }],
                      [1, qsTr("Move toward the display direction of this object"), "MoveTowardDisplayDirection", { "branch": "+" }],
                      [2, qsTr("Move to an object on the screen"), "MoveToObjectOfTheScene", { "branch": "+" }]] },
        { "key": "towardPlayer", "label": "", "text": qsTr("Player"), "kind": "bool", "branch": "|",
          "enabledBy": { "key": "initialBulletLocus", "value": 2 },
          "more": [{ "key": "towardEnemy", "text": qsTr("Enemy"), "kind": "bool" }] },
        { "key": "initialBulletLocus", "kind": "radio",
          "choices": [[3, qsTr("Fixed direction"), "FixedDirection", { "branch": "L" }]] },
        // The record keeps whole degrees.
        { "key": "oneDirectionAngle", "label": qsTr("Direction:"), "kind": "dial", "live": true,
          "min": 0, "max": 99999999, "decimals": 0, "enabledBy": { "key": "initialBulletLocus", "value": 3 } },
        { "key": "oneDirectionSpreadRange", "label": qsTr("Direction range:"), "kind": "number", "min": 0 },
        { "key": "oneDirectionSpreadType", "label": qsTr("Spread type:"), "kind": "choice",
          "choices": [[0, qsTr("Fixed")], [1, qsTr("Wiper")], [2, qsTr("Random")]] },
        { "section": qsTr("Next moving type") },
        { "key": "nextBulletLocus", "kind": "radio", "choices": [[0, qsTr("None"), "None"]] },
        { "note": qsTr("* Initial move only") },
        { "key": "nextBulletLocus", "kind": "radio",
          "choices": [[1, qsTr("Follow an object locked by this object"), "FollowObjectLockedByThisObject"]] },
        { "key": "followLockedObjectPerformance", "label": qsTr("Following performance:"), "kind": "number", "min": 0,
          "max": 100, "slider": "black", "sliderSize": [140, 24], "branch": "+", "enabledBy": { "key": "nextBulletLocus", "value": 1 } },
        { "key": "followLockedObjectStartDelayStart300", "label": qsTr("Delay to start following:"),
          "kind": "seconds300", "branch": "L", "enabledBy": { "key": "nextBulletLocus", "value": 1 },
          "more": [{ "key": "followLockedObjectStartDelayEnd300", "sideLabel": "-", "kind": "seconds300" }] },
        { "key": "nextBulletLocus", "kind": "radio",
          "choices": [[2, qsTr("Follow an object on the screen"), "FollowObjectOnTheScreen"]] },
        { "key": "followObjectInsideCameraPerformance", "label": qsTr("Following performance:"), "kind": "number",
          "min": 0, "max": 100, "slider": "black", "sliderSize": [140, 24], "branch": "+", "enabledBy": { "key": "nextBulletLocus", "value": 2 } },
        { "key": "followObjectInsideCameraStartDelayStart300", "label": qsTr("Delay to start following:"),
          "kind": "seconds300", "branch": "+", "enabledBy": { "key": "nextBulletLocus", "value": 2 },
          "more": [{ "key": "followObjectInsideCameraStartDelayEnd300", "sideLabel": "-", "kind": "seconds300" }] },
        { "key": "followObjectInsideCameraTargetPlayer", "label": qsTr("Target"), "text": qsTr("Player"), "kind": "bool",
          "branch": "L", "enabledBy": { "key": "nextBulletLocus", "value": 2 },
          "more": [{ "key": "followObjectInsideCameraTargetEnemy", "text": qsTr("Enemy"), "kind": "bool" }] },
        { "key": "nextBulletLocus", "kind": "radio", "choices": [[3, qsTr("Boomerang-like"), "BoomerangLike"]] },
        { "key": "boomerangTurnDuration300", "label": qsTr("Duration to turn:"), "kind": "seconds300",
          "branch": "+", "enabledBy": { "key": "nextBulletLocus", "value": 3 },
          "more": [{ "key": "boomerangDecelBeforeTurn", "kind": "bool", "text": qsTr("Decel before turning") }] },
        { "key": "boomerangComebackPerformance", "label": qsTr("Performance to come back:"), "kind": "number",
          "min": 0, "max": 100, "slider": "black", "sliderSize": [140, 24], "branch": "+", "enabledBy": { "key": "nextBulletLocus", "value": 3 } },
        { "key": "boomerangTurnWhenTouchingWall", "label": "", "text": qsTr("Turn when touching a wall or hit area"),
          "kind": "bool", "branch": "L", "enabledBy": { "key": "nextBulletLocus", "value": 3 } },
        { "section": qsTr("Other bullet settings") },
        { "key": "freeBulletGravityFlag", "kind": "bool", "text": qsTr("Ignore gravity(%)"),
          "more": [{ "key": "freeBulletGravity", "kind": "number", "min": 0, "max": 100 }] },
        { "key": "freeBulletMoveSpeedFlag", "kind": "bool", "text": qsTr("Change moving speed"),
          "more": [{ "key": "freeBulletMoveSpeed", "kind": "number", "min": 0, "decimals": 2 }] }]
}
