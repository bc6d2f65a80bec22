.pragma library
.import Brask.qel 1.0 as Brask

// Rows and choices that several object setting pages share.

function project() { return Brask.ProjectData }

// Which switch enables a record: one of the object's own or a common one, each radio button with
// its pick-list beside it. "New" beside each makes a switch named base (a common one
// "<object name>_<base>") in the step of steps.own or steps.common. options.label heads the rows
// ("Switch to enable:" by default); the common radio reports options.globalReport
// ("GlobalObjectName" by default).
function switchRows(page, base, steps, options) {
    options = options || {}
    var newText = qsTr("New")
    var own = { "key": "objectSwitchId", "kind": "pick",
                "tree": function() { return project().getSwitchTreeJson(page.objectId, true) },
                "enabledBy": { "key": "objectSwitch" },
                "newSwitch": { "owner": function() { return page.objectId }, "name": function() { return base },
                               "step": steps.own, "text": newText } }
    var common = { "key": "systemSwitchId", "kind": "pick",
                   "tree": function() { return project().getSwitchTreeJson(0, true) },
                   "enabledBy": { "key": "objectSwitch", "value": false },
                   "newSwitch": { "owner": function() { return 0 },
                                  "name": function() { return project().getObjectDataValue(page.objectId, "name") + "_" + base },
                                  "step": steps.common, "text": newText } }
    return [
        { "note": options.label || qsTr("Switch to enable:") },
        { "key": "objectSwitch", "kind": "radio",
          "choices": [[true, qsTr("Switch of this object"), "SwitchOfThisObject", { "beside": own }],
                      [false, project().getGlobalObjectName(), options.globalReport || "GlobalObjectName", { "beside": common }]] }]
}

// The steps of the "New" switch buttons on most pages.
var kSwitchSteps = { "own": "addObjectSwitch", "common": "addCommonSwitch" }

// The connection points of the first direction of the object's first motion, none (see below) first.
function connectionPoints(objectId, none) {
    return animationConnectionPoints(project().getObjectDataValue(objectId, "animationId"), -1, none)
}

// The connection points of the first direction of the motion (the first motion for -1) of the
// animation, by their tracks' names, with none first: the text of the entry -1, by default
// "None" translated in the context "ConnectionPoint".
function animationConnectionPoints(animationId, motionId, none) {
    var choices = [[-1, none || qsTranslate("ConnectionPoint", "None")]]
    if (animationId === undefined || animationId === null || animationId < 0)
        return choices
    if (motionId === undefined || motionId < 0)
        motionId = project().getAnimationDataValue(animationId, "firstMotionId")
    var directionId = project().getAnimationMotionDataValue(animationId, motionId, "firstDirectionId")
    var ids = project().getAnimationDirectionConnectionIdList(animationId, motionId, directionId) || []
    ids.forEach(function(id) {
        var name = project().getTimelineInfoValue(animationId, motionId, directionId, id, "name")
        choices.push([id, name ? String(name) : qsTr("Connection point %1").arg(id)])
    })
    return choices
}

// Where a record is placed on the object, the connection point chosen beside its button (none:
// the text of its entry -1, as for animationConnectionPoints).
function positionRows(page, none) {
    return [
        { "key": "positionType", "kind": "radio",
          "choices": [[0, qsTr("Center of this object"), "CenterOfThisObject"], [1, qsTr("Foot of this object"), "FootOfThisObject"],
                      [2, qsTr("Connection point"), "ConnectionPoint", { "beside": { "key": "connectionId", "kind": "choice",
                          "choices": function() { return connectionPoints(page.objectId, none) },
                          "enabledBy": { "key": "positionType", "value": 2 } } }]] },
        { "key": "adjustX", "label": qsTr("Adjust position:"), "sideLabel": "X", "kind": "number",
          "more": [{ "key": "adjustY", "sideLabel": "Y", "kind": "number" }] }]
}

// The object's actions by name.
function objectActions(objectId) {
    return (project().getObjectActionIdList(objectId) || []).map(function(id) {
        return [id, String(project().getObjectActionValue(objectId, id, "name"))]
    })
}

// The object's actions by name, "None" first.
function actions(objectId) {
    return [[-1, qsTr("None")]].concat(objectActions(objectId))
}

// The project's operation keys, "None" first.
function operationKeys() {
    var choices = [[-1, qsTr("None")]]
    ;(project().getOperationKeyIdList() || []).forEach(function(id) {
        choices.push([id, String(project().getOperationKeyValue(id, "name"))])
    })
    return choices
}
