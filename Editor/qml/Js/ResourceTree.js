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
