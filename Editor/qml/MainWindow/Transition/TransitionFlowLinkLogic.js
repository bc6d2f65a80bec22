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
