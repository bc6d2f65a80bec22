.pragma library
.import Brask.qel 1.0 as Brask
.import "../../Js/ResourceTree.js" as ResourceTree

// What the loaded plug-ins declare of one category ("actionCommand", "linkCondition"), by kind
// code: head + the plug-in's id × max + the entry's place in the plug-in's list. Each plug-in
// answers afresh (its getInfo runs checked in the plug-in engine), so a plug-in run again from a
// new script offers its new declarations.

// The kinds of every loaded plug-in's well-formed entries, plug-in by plug-in in the tree's order.
function kinds(category, head, max) {
    var project = Brask.ProjectData
    var found = []
    ResourceTree.forEachItem(JSON.parse(project.getPluginTreeJson(0)), function(plugin) {
        if (!project.isPluginLoaded(plugin.id))
            return
        var list = project.getPluginDeclarations(plugin.id, category)
        for (var j = 0; j < list.length && j < max; j++) {
            if (list[j])
                found.push(head + plugin.id * max + j)
        }
    })
    return found
}

// The entry of a kind: {"id", "name", "description", "parameter"}; null while its plug-in is
// not loaded or no longer declares it.
function declaration(category, head, max, kind) {
    var offset = kind - head
    if (offset < 0 || max <= 0)
        return null
    var entry = Brask.ProjectData.getPluginDeclarations(Math.floor(offset / max), category)[offset % max]
    return entry ? entry : null
}
