.pragma library

var emptyTree = '{"id":-1,"name":"root","folder":true,"children":[]}'

// Walks the items (not folders, not separators) below the root, depth first, in tree order.
function forEachItem(node, visit) {
    (node.children || []).forEach(function(child) {
        if (child.separator)
            return
        if (child.folder)
            forEachItem(child, visit)
        else
            visit(child)
    })
}

// The names and enabled ids of a tree, and its first enabled item (-1 when none).
function indexTree(tree) {
    var result = { "names": {}, "enabled": {}, "firstEnabledId": -1 }
    forEachItem(tree, function(item) {
        result.names[item.id] = item.name
        if (item.enabled === false)
            return
        result.enabled[item.id] = true
        if (result.firstEnabledId === -1)
            result.firstEnabledId = item.id
    })
    return result
}

// A resource tree's text with an entry "None" (id -1) and a separator before its items. A text
// that does not parse is logged under the caller's name and used as it comes.
function withNone(json, noneName, caller) {
    try {
        var tree = JSON.parse(json)
        tree.children = [{ "id": -1, "name": noneName }, { "separator": true }].concat(tree.children || [])
        return JSON.stringify(tree)
    } catch (e) {
        console.log(caller + ": json error: " + json + " " + e)
        return json
    }
}
