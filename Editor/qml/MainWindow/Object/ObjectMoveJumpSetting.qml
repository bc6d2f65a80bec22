import QtQuick 2.15
import Brask.qel 1.0
import "ObjectSettingChoices.js" as Choices

// How an object moves and jumps, and the keys that move it.
ObjectSettingRecordPage {
    id: page
    objectName: "objectMoveJumpSetting"
    getter: function(objectId, key) { return ProjectData.getObjectDataValue(objectId, key) }
    setter: function(objectId, key, value) { ProjectData.setObjectDataValue(objectId, key, value) }
    fields: [
        { "section": qsTr("Move parameter settings") },
        { "key": "moveType", "label": qsTr("Move type:"), "kind": "radio", "reportsChecked": true,
          "choices": [[0, qsTr("Normal move"), "NormalMove", { "beside": { "key": "normalAccelMove", "label": qsTr("Acceleration move") } }],
                      [1, qsTr("Tank-type move"), "TankTypeMove", { "beside": { "key": "tankAccelMove", "label": qsTr("Acceleration move") } }],
                      [2, qsTr("Car-type move"), "CarTypeMove", { "beside": { "key": "carAccelMove", "label": qsTr("Acceleration move") } }]] },
        { "key": "slipOnSlope", "label": qsTr("Affected by slopes"), "kind": "bool" },
        { "key": "diagonalMoveWithPolar", "label": qsTr("Calculate diagonal movement with polar coordinates"), "kind": "bool" },
        { "key": "moveAroundWithinDots", "label": qsTr("Move around walls within a specified dots"), "kind": "bool",
          "more": [{ "key": "dotsToMoveAround", "kind": "number", "min": 0 }] },
        { "kind": "frames", "frames": [[
        { "subheading": qsTr("Operation key settings") },
        { "key": "upMoveKeyId", "name": "upwardMove", "width": 160, "label": qsTr("Upward move"), "kind": "choice", "choices": function() { return Choices.operationKeys() }, "shownBy": { "key": "moveType", "value": 0 } },
        { "key": "downMoveKeyId", "name": "downwardMove", "width": 160, "label": qsTr("Downward move"), "kind": "choice", "choices": function() { return Choices.operationKeys() }, "shownBy": { "key": "moveType", "value": 0 } },
        { "key": "leftMoveKeyId", "name": "leftwardMove", "width": 160, "label": qsTr("Leftward move"), "kind": "choice", "choices": function() { return Choices.operationKeys() }, "shownBy": { "key": "moveType", "value": 0 } },
        { "key": "rightMoveKeyId", "name": "rightwardMove", "width": 160, "label": qsTr("Rightward move"), "kind": "choice", "choices": function() { return Choices.operationKeys() }, "shownBy": { "key": "moveType", "value": 0 } },
        { "key": "forwardMoveKeyId", "name": "forwardMove", "width": 200, "label": qsTr("Forward move"), "kind": "choice", "choices": function() { return Choices.operationKeys() }, "shownBy": { "key": "moveType", "values": [1, 2] } },
        { "key": "backwardMoveKeyId", "name": "backwardMove", "width": 200, "label": qsTr("Backward move"), "kind": "choice", "choices": function() { return Choices.operationKeys() }, "shownBy": { "key": "moveType", "values": [1, 2] } },
        { "key": "leftTurnKeyId", "name": "leftTurn", "width": 200, "label": qsTr("Left turning move"), "kind": "choice", "choices": function() { return Choices.operationKeys() }, "shownBy": { "key": "moveType", "values": [1, 2] } },
        { "key": "rightTurnKeyId", "name": "rightTurn", "width": 200, "label": qsTr("Right turning move"), "kind": "choice", "choices": function() { return Choices.operationKeys() }, "shownBy": { "key": "moveType", "values": [1, 2] } }]] },
        { "note": qsTr("Normal movement: The character moves in the direction specified by the operation key input.\nTank Type Movement: You can move forwards and backwards and turn on the spot with the operation key input.\nCar Type Movement: You can turn forward and backward with the operation key input, turn around while moving forward and backward.\n* Tank type movement, car type movement is recommended for use in top view type games.") },
        { "section": qsTr("Normal move parameters") },
        { "subheading": qsTr("Basic move parameters:") },
        { "key": "horizontalMove", "label": qsTr("Horizontal move amount:"), "kind": "number", "decimals": 2 },
        { "key": "verticalMove", "label": qsTr("Vertical move amount:"), "kind": "number", "decimals": 2 },
        { "note": qsTr("By enlarging move amount, an object moves faster") },
        { "subheading": qsTr("Acceleration move parameters:") },
        { "key": "horizontalAccel", "label": qsTr("Horizontal acceleration amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "verticalAccel", "label": qsTr("Vertical acceleration amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "horizontalMaxMove", "label": qsTr("Horizontal maximum move amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "verticalMaxMove", "label": qsTr("Vertical maxinum move amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "horizontalDecel", "label": qsTr("Horizontal deceleration amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "verticalDecel", "label": qsTr("Vertical deceleration amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "note": qsTr("* By enlarging acceleration amount, an object reaches maximum move speed at shorter time.\n  By enlarging deceleration amount, an object stops moving at shorter time after stopping input.") },
        { "section": qsTr("Forward/backward move and turning parameters") },
        { "subheading": qsTr("Basic move parameters:") },
        // The key drop-downs carry the keys' own names; these fields are named after their amounts.
        { "key": "forwardMove", "name": "forwardMoveAmount", "label": qsTr("Forward move amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "backwardMove", "name": "backwardMoveAmount", "label": qsTr("Backward move amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "note": qsTr("By enlarging move amount, an object moves faster") },
        { "subheading": qsTr("Acceleration move parameters:") },
        { "key": "forwardAccel", "label": qsTr("Forward acceleration amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "backwardAccel", "label": qsTr("Backward acceleration amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "forwardMaxMove", "label": qsTr("Forward maximum move amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "backwardMaxMove", "label": qsTr("Backward maxinum move amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "forwardDecel", "label": qsTr("Forward deceleration amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "backwardDecel", "label": qsTr("Backward deceleration amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "note": qsTr("* By enlarging acceleration amount, an object reaches maximum move speed at shorter time.\n  By enlarging deceleration amount, an object stops moving at shorter time after stopping input.") },
        { "subheading": qsTr("Turning parameters:") },
        { "key": "leftTurn", "name": "leftTurnAmount", "label": qsTr("Left turning amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "rightTurn", "name": "rightTurnAmount", "label": qsTr("Right turning amount:"), "kind": "number", "decimals": 2, "min": 0 },
        { "note": qsTr("By enlarging turning amount, an object turns faster") },
        { "section": qsTr("Jump and falldown parameters") },
        { "key": "jumpInitialSpeed", "label": qsTr("Initial jump speed:"), "kind": "number", "decimals": 2, "min": 0 },
        { "key": "gravity", "label": qsTr("Gravity effect:"), "kind": "number", "decimals": 2, "min": 0 },
        { "note": qsTr("* By enlarging initial jupmp speed, an object jumps faster.\n  By enlarging gravity effect, an object falls to the ground at shorter time.\n  0 means weightless.") },
        { "key": "movableWhenJumping", "label": qsTr("Movable while jumping:"), "kind": "bool" },
        { "key": "movableWhenFalling", "label": qsTr("Movable while falling down:"), "kind": "bool" },
        { "key": "limitFalldownAmount", "label": qsTr("Limit falldown amount"), "kind": "bool",
          "more": [{ "key": "maxFalldownAmount", "kind": "number", "decimals": 2 }] },
        { "subheading": qsTr("Jump length settings:") },
        { "key": "jumpInputOperationKeyId", "label": qsTr("Input operation key:"), "kind": "choice", "width": 160, "choices": function() { return Choices.operationKeys() } },
        { "key": "affectInputDuration300", "label": qsTr("Acceptable input duration:"), "kind": "seconds300" },
        { "note": qsTr("* 0 means all input duration is acceptable especially.") }]
}
