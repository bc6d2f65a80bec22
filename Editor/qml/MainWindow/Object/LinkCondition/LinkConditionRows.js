.pragma library
.import Brask.qel 1.0 as Brask
.import "../Command/CommandRows.js" as Rows

// The options the condition pages share on top of the command pages' rows: the other object
// (a group or one object), the directions and distance it is looked for in, the walls touched
// and the attack attribute.

var kOneObject = 1

function objectGroups() {
    return Brask.ProjectData.getObjectActionLinkConditionParameterObjectTypeByTypeNameList()
}

// objectType, objectTypeByType and objectId under the given keys.
function objectOptions(typeKey, groupKey, objectKey) {
    var options = {}
    options[typeKey] = { "label": qsTr("Other object"), "choices": [qsTr("An object group"), qsTr("One object")] }
    options[groupKey] = { "label": qsTr("Object group"), "choices": objectGroups,
                          "when": function(values) { return values[typeKey] !== kOneObject } }
    options[objectKey] = { "label": qsTr("Object"), "when": Rows.whenEquals(typeKey, kOneObject),
                           "specials": [[Rows.kNone, qsTr("(None)")], [Rows.kOtherThanSelfObject, qsTr("Any other object")]] }
    return options
}

function otherObjectOptions() {
    return objectOptions("objectType", "objectTypeByType", "objectId")
}

// What touching another object needs: the pair rule of the object walls.
function touchNote() {
    return qsTr("Two objects touch only when the walls of each collide with the other's group (each object's collision settings for the player and enemy groups) and both have wall areas.")
}

// What the direction test near another object reads.
function nearNote() {
    return qsTr("When relative to the object's direction, the other object must lie in this object's display direction; the chosen directions are then not used.")
}

// The sides of the object a tile or object touches: bit 0 top, 1 left, 2 right, 3 bottom.
function wallOptions() {
    return { "wallBit": { "label": qsTr("Touched sides"), "row": "walls" } }
}

// The eight directions laid out as on a numeric keypad, bit n for key n.
function keypadDirections() {
    return [[7, qsTr("Up left")], [8, qsTr("Up")], [9, qsTr("Up right")],
            [4, qsTr("Left")], null, [6, qsTr("Right")],
            [1, qsTr("Down left")], [2, qsTr("Down")], [3, qsTr("Down right")]]
}

function directionOptions() {
    return {
        "otherDirections": { "label": qsTr("Directions other than the chosen ones") },
        "objectDirection": { "label": qsTr("Relative to the object's direction") },
        "directionBit": { "label": qsTr("Directions"), "bits": keypadDirections(), "columns": 3 }
    }
}

function distanceOptions() {
    return {
        "distanceType": { "label": qsTr("Distance"),
                          "choices": [qsTr("Not checked"), qsTr("At least the distance"), qsTr("At most the distance")] },
        "distance": { "label": qsTr("Distance (dots)"), "minimum": 0, "maximum": 99999 }
    }
}

// No attribute (0), a preset attribute (1) or an attribute value (2) compared equal or not.
function attributeOptions() {
    var presets = function() {
        var list = Brask.ProjectData.getDamageAttributeList() || []
        return list.map(function(entry) { return [entry[0], String(entry[1])] })
    }
    return {
        "attributeType": { "label": qsTr("Attribute"), "choices": [qsTr("None"), qsTr("Preset"), qsTr("Attribute value")] },
        "attributePresetId": { "label": qsTr("Preset"), "choices": presets, "when": Rows.whenEquals("attributeType", 1) },
        "attributeValue": { "label": qsTr("Attribute value"), "when": Rows.whenEquals("attributeType", 2) },
        "attributeEqual": { "label": qsTr("Equal (off: not equal)"), "when": Rows.whenEquals("attributeType", 2) }
    }
}

// The one object a condition is about: this object by default.
function subjectOptions(key) {
    var options = {}
    options[key] = { "label": qsTr("Object"), "row": "object",
                     "specials": [[Rows.kNone, qsTr("(None)")], [Rows.kSelfObject, qsTr("This object")]] }
    return options
}

// Only a variable compared with another variable names the compared one.
function comparesVariable(values) {
    return values.swtch !== true && values.compareValueType === 1
}
