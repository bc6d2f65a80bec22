.pragma library
.import Brask.qel 1.0 as Brask

// What the loaded plug-ins declare of one category ("actionCommand", "linkCondition"), by kind
// code: head + the plug-in's id × max + the entry's place in the plug-in's list. Each plug-in
// answers afresh (its getInfo runs checked in the plug-in engine), so a plug-in run again from a
// new script offers its new declarations.

// The kinds of every loaded plug-in's well-formed entries, plug-in by plug-in in the order they
// were loaded (that of Vexa.plugins, which the plug-in tree's order does not change).
function kinds(category, head, max) {
    var project = Brask.ProjectData
    var ids = project.getLoadedPluginIds()
    var found = []
    for (var i = 0; i < ids.length; i++) {
        var list = project.getPluginDeclarations(ids[i], category)
        for (var j = 0; j < list.length && j < max; j++) {
            if (list[j])
                found.push(head + ids[i] * max + j)
        }
    }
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
