.pragma library

// The link settings' rules that need no view.

// Typed edits and repeated text edits merge into one undo step; every other edit is its own.
var singleEdits = ["priority", "timeElapsed", "timeElapsed300", "memo", "preMoveDuration300", "postMoveDuration300"]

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

// The members of a post-move object action that a flow link's list keeps; a portal's list
// keeps them without the qualifier.
var linkObjectActionKeys = ["objectId", "qualifierId", "actionBox", "actionId", "commonActionId"]
var portalObjectActionKeys = ["objectId", "actionBox", "actionId", "commonActionId"]

// Opens the object action dialog over an entry (or, with rowId -1, a new one) and writes the
// choice back into the list as one undo step; appendName names the step of a new entry.
function editObjectAction(undoRedo, dialog, model, sceneId, rowId, keys, appendName) {
    var fresh = { "objectId": -1, "qualifierId": -1, "actionBox": true, "actionId": -1, "commonActionId": -1 }
    dialog.qualifierId = -1
    keys.forEach(function(key) {
        dialog[key] = rowId >= 0 ? model.getValue(key, rowId) : fresh[key]
    })
    dialog.sceneId = sceneId
    dialog.callback = function() {
        undoRedo.beginSequence(rowId >= 0 ? "feedbackObjectActionSetting" : appendName)
        var id = rowId >= 0 ? rowId : model.appendNew()
        keys.forEach(function(key) { model.setValue(key, id, dialog[key]) })
        undoRedo.endSequence()
    }
    dialog.show()
}
