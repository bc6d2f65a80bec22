.pragma library

// Where dropped rows go in a tree list: before a row, at the end of a folder, or nowhere.
// model: a TreeListModel; movedIds: the rows carried; target: the row under the pointer;
// upperHalf: the pointer lies in the row's upper half.
// A folder never goes into itself or below itself, and no row is dropped onto itself.
function dropTarget(model, movedIds, target, upperHalf) {
    var none = { "kind": "none", "index": null }
    if (!target || !target.valid || movedIds.length === 0)
        return none
    var targetId = model.data(target, model.RoleId)
    for (var i = 0; i < movedIds.length; i++) {
        var moved = model.getModelIndexById(movedIds[i])
        if (movedIds[i] < 0 || !moved.valid || movedIds[i] === targetId || model.isAncestor(moved, target))
            return none
    }
    if (targetId === -1)
        return { "kind": "into", "index": target }
    if (targetId < 0 || !target.parent.valid)
        return none
    if (model.data(target, model.RoleFolder) && !upperHalf)
        return { "kind": "into", "index": target }
    if (upperHalf)
        return { "kind": "before", "index": target }
    // Below a plain row: before its next sibling, else at the end of its folder.
    var parent = target.parent
    if (target.row + 1 < model.rowCount(parent))
        return dropTarget(model, movedIds, model.index(target.row + 1, 0, parent), true)
    if (!parent.valid)
        return none
    return { "kind": "into", "index": parent }
}
