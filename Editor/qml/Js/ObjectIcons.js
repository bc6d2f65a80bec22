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

// An object's row icon: the picture of the motion it starts with while icons are on (a new
// address for every serial, so that the view loads it again), the object mark otherwise.
function objectIcon(project, objectId, iconDisplay, serial) {
    var motionId = iconDisplay ? startMotionId(project, objectId, -1) : -1
    if (motionId < 0)
        return "../../icon/object.png"
    return "image://animation/" + project.getObjectDataValue(objectId, "animationId") + "/" + motionId + "?" + serial
}

// A new serial for each picture address; kept here, not in a property, so that the bindings
// that ask for addresses do not depend on it.
var serial = 0
function nextSerial() {
    serial++
    return serial
}
