.pragma library

// The motion an object starts with: that of its initial action, or of the placed instance's own
// initial action when it has one (ownActionId 0 or more); -1 for none.
function startMotionId(project, objectId, ownActionId) {
    var actionId = ownActionId >= 0 ? ownActionId : project.getObjectDataValue(objectId, "initialActionId")
    if (actionId === undefined || actionId === null || actionId < 0)
        return -1
    var motionId = project.getObjectActionValue(objectId, actionId, "animMotionId")
    return motionId === undefined || motionId === null ? -1 : motionId
}
