.pragma library

// The link settings' rules that need no view.

// Typed edits and repeated text edits merge into one undo step; every other edit is its own.
var singleEdits = ["priority", "timeElapsed", "memo", "preMoveDuration300", "postMoveDuration300"]

function write(undoRedo, name, edit) {
    var single = singleEdits.indexOf(name) >= 0
    if (single)
        undoRedo.beginSingle("setTransitionFlowLink " + name)
    else
        undoRedo.beginSequence("setTransitionFlowLink " + name)
    edit()
    if (single)
        undoRedo.endSingle()
    else
        undoRedo.endSequence()
}

// Four digits with zeros in front; of a longer id the last four.
function linkIdText(id) {
    if (id < 0)
        return ""
    var text = "0000" + id
    return text.substring(text.length - 4)
}

function groupNames() {
    var names = []
    for (var i = 0; i < 26; i++)
        names.push(String.fromCharCode(65 + i))
    return names
}

// The name of a link end: a screen's or a group box's, by the end's type.
function endName(project, linkId, end, revision) {
    if (linkId < 0 || revision < 0)
        return ""
    var pair = project.getTransitionFlowLinkValue(linkId, "typeIdPair")
    if (!pair || pair.length < 4)
        return ""
    var type = pair[end * 2], id = pair[end * 2 + 1]
    if (type === 0)
        return project.getTransitionFlowScreenValue(id, "name")
    if (type === 2)
        return project.getTransitionFlowGroupValue(id, "name")
    return ""
}

// The link that leaves the start node has no settings.
function isStartLink(project, linkId) {
    var pair = project.getTransitionFlowLinkValue(linkId, "typeIdPair")
    return !!pair && pair.length >= 4 && pair[0] === 0 && project.getTransitionFlowScreenValue(pair[1], "sceneMenuId") < 0
}

// A resource tree with one more item put first, such as "Scene BGM" or "None"; a text that is
// no tree is logged and kept as it is.
function treeWithFirst(json, id, name) {
    try {
        var tree = JSON.parse(json)
        tree.children = [{ "id": id, "name": name }].concat(tree.children || [])
        return JSON.stringify(tree)
    } catch (e) {
        console.log("TransitionFlowLinkSetting: " + e + " " + json)
        return json
    }
}

// The scene a link end shows, -1 when the end is no scene screen.
function endSceneId(project, linkId, end) {
    var pair = linkId >= 0 ? project.getTransitionFlowLinkValue(linkId, "typeIdPair") : null
    if (!pair || pair.length < 4 || pair[end * 2] !== 0)
        return -1
    var screenId = pair[end * 2 + 1]
    return project.getTransitionFlowScreenValue(screenId, "scene") === true
            ? project.getTransitionFlowScreenValue(screenId, "sceneMenuId") : -1
}

// The members of the list entries, in the order they are written, and those of a new entry
// (ids not named are -1). A portal's lists keep no qualifiers.
var linkObjectActionKeys = ["objectId", "qualifierId", "actionBox", "actionId", "commonActionId"]
var linkConditionKeys = ["swtch", "switchObjectId", "switchQualifierId", "switchId", "switchValue", "variableObjectId",
                         "variableQualifierId", "variableId", "compareOperator", "compareValueType", "comparedValue",
                         "comparedVariableObjectId", "comparedVariableQualifierId", "comparedVariableId"]
var linkAssignKeys = ["swtch", "switchObjectId", "switchQualifierId", "switchId", "switchValue", "variableObjectId",
                      "variableQualifierId", "variableId", "variableAssignOperator", "variableAssignValueType",
                      "assignValue", "assignVariableObjectId", "assignVariableQualifierId", "assignVariableId",
                      "randomMin", "randomMax", "assignScript", "useCoffeeScript", "javaScript"]
var portalObjectActionKeys = withoutQualifiers(linkObjectActionKeys)
var portalConditionKeys = withoutQualifiers(linkConditionKeys)
var portalAssignKeys = withoutQualifiers(linkAssignKeys)
var newEntry = { "actionBox": true, "swtch": true, "switchValue": 0, "compareOperator": 0, "compareValueType": 0,
                 "comparedValue": 0, "variableAssignOperator": 0, "variableAssignValueType": 0, "assignValue": 0,
                 "randomMin": 1, "randomMax": 10, "assignScript": "", "useCoffeeScript": false, "javaScript": "" }
// A list whose new condition is the record as it is made, compared by "=".
var newCondition = { "compareOperator": 2 }

function withoutQualifiers(keys) {
    return keys.filter(function(key) { return !/[qQ]ualifierId$/.test(key) })
}

// Opens a dialog over a list entry (or, with rowId -1, a new one) and writes the dialog's
// values back as one undo step. The list gives read (key, id), write (key, id, value),
// append () -> id, the keys, the step names appendName and editName, and may give newEntry,
// values of a new entry that differ from those above.
function editEntry(undoRedo, dialog, list, sceneId, rowId) {
    list.keys.forEach(function(key) {
        dialog[key] = rowId >= 0 ? list.read(key, rowId) : newValue(list, key)
    })
    dialog.sceneId = sceneId
    dialog.callback = function() {
        undoRedo.beginSequence(rowId >= 0 ? list.editName : list.appendName)
        var id = rowId >= 0 ? rowId : list.append()
        list.keys.forEach(function(key) { list.write(key, id, dialog[key]) })
        undoRedo.endSequence()
    }
    dialog.show()
}

function newValue(list, key) {
    if (list.newEntry && list.newEntry.hasOwnProperty(key))
        return list.newEntry[key]
    return newEntry.hasOwnProperty(key) ? newEntry[key] : -1
}

function objectActionList(model, keys, appendName) {
    return { "keys": keys, "appendName": appendName, "editName": "feedbackObjectActionSetting",
             "read": function(key, id) { return model.getValue(key, id) },
             "write": function(key, id, value) { model.setValue(key, id, value) },
             "append": function() { return model.appendNew() } }
}

function conditionList(model, keys, appendName, editName) {
    return { "keys": keys, "appendName": appendName, "editName": editName,
             "read": function(key, id) { return model.getConditionValue(key, id) },
             "write": function(key, id, value) { model.setConditionValue(key, id, value) },
             "append": function() { return model.appendNew() } }
}

function assignList(model, keys, appendName, editName) {
    return { "keys": keys, "appendName": appendName, "editName": editName,
             "read": function(key, id) { return model.getAssignValue(key, id) },
             "write": function(key, id, value) { model.setAssignValue(key, id, value) },
             "append": function() { return model.appendNew() } }
}
