.pragma library

// Where dropped rows go in a tree list. The gap under the pointer lies between an upper row
// and a lower row (none below the last row); the pointer's x picks the folder level, so that
// below the last row of a folder the rows can go to the end of that folder or of any folder
// around it. A folder never goes into itself or below itself, and no row is put back where
// it already lies.

var levelIndent = 20
var levelOffset = 41

function levelAt(x) {
    return Math.floor((x - levelOffset) / levelIndent)
}

function markerX(level) {
    return levelOffset + levelIndent * level
}

// One moved row at the gap between upper and lower (null: none). Returns null when refused,
// else { kind: "before" | "into" | "none", index, level, highlight }: "before" puts the rows
// before index, "into" at the end of the folder index, "none" shows the marker but moves
// nothing; highlight is the id of the folder that takes the rows.
function evaluate(model, moved, upper, lower, x) {
    var idOf = function(index) { return index ? model.data(index, model.RoleId) : -1 }
    var inside = function(index) { return index !== null && model.isAncestor(moved, index) }
    var movedId = idOf(moved)
    var upperId = idOf(upper)
    var lowerId = idOf(lower)
    var movedDepth = model.getDepth(moved)
    var upperDepth = model.getDepth(upper)
    var lowerDepth = lower ? model.getDepth(lower) : 0
    var lowerParent = lower ? model.getParentId(lower) : -1
    var upperFolder = model.data(upper, model.RoleFolder) === true
    var result = function(kind, index, level, highlight) {
        return { "kind": kind, "index": index, "level": level, "highlight": highlight }
    }
    var beforeLower = function(level) { return result("before", lower, level, lowerParent) }
    var endOf = function(folder, level) {
        return result("into", folder, level, model.data(folder, model.RoleId))
    }

    // The row would stay where it is.
    if (upperId === movedId && lowerDepth === movedDepth)
        return null
    if (lower && lowerId === movedId && upperDepth === movedDepth && !upperFolder)
        return null

    if (!upperFolder && upperDepth === lowerDepth) {
        if (!lower)
            return endOf(model.getRootIndex(), 0)
        return inside(lower) ? null : beforeLower(lowerDepth)
    }

    var lowerBranch = lower ? model.getAncestorId(lower) : -1
    if (model.getAncestorId(upper) === lowerBranch && upperDepth < lowerDepth) {
        if (model.getParentId(moved) === upperId && lowerId === movedId)
            return null
        if (inside(lower))
            return null
        return lower ? beforeLower(lowerDepth) : result("none", null, lowerDepth, lowerParent)
    }

    var deepest = upperFolder ? upperDepth + 1 : upperDepth
    var level = Math.min(deepest, Math.max(lowerDepth, levelAt(x)))
    var folder = model.getAncestor(upper, upperDepth - level + 1)
    if (!upperFolder) {
        if (upperId === movedId && level >= upperDepth)
            return null
        if (inside(lower) || inside(upper))
            return null
        if (level === lowerDepth)
            return lower ? beforeLower(level) : endOf(model.getRootIndex(), level)
        return endOf(folder, level)
    }
    if (inside(folder) || model.data(folder, model.RoleId) === movedId)
        return null
    if (upperId === movedId && level > 0)
        return null
    if (level === lowerDepth) {
        if (!lower)
            return endOf(folder, level)
        if (lowerId === movedId || inside(upper))
            return null
        return beforeLower(level)
    }
    return inside(lower) ? null : endOf(folder, level)
}

// Every moved row must accept the gap; each accepted row passes its marker's x on to the
// next, so that all of them are judged at one level. Returns the last result, or null.
function evaluateAll(model, movedIds, upper, lower, x) {
    if (movedIds.length === 0)
        return null
    var last = null
    for (var i = 0; i < movedIds.length; i++) {
        var moved = model.getModelIndexById(movedIds[i])
        if (!moved.valid)
            return null
        last = evaluate(model, moved, upper, lower, x)
        if (last === null)
            return null
        x = markerX(last.level)
    }
    return last
}
