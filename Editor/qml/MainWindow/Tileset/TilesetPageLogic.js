.pragma library

// The selection as corner lists: [[x0, y0, x1, y1], ...].
function isSingleTile(selection) {
    return selection.length === 1 && selection[0][0] === selection[0][2] && selection[0][1] === selection[0][3]
}

// One tile edit runs in a transaction that lets quick changes of one tile merge into one step.
function edit(undoRedo, selection, name, apply) {
    if (!selection || selection.length === 0)
        return false
    var single = isSingleTile(selection)
    if (single)
        undoRedo.beginSingle(name)
    else
        undoRedo.beginSequence(name)
    apply()
    if (single)
        undoRedo.endSingle()
    else
        undoRedo.endSequence()
    return true
}

// [state, value] answers: state 2 means the selected tiles differ.
function valueOf(answer) {
    return answer && answer.length > 1 ? answer[1] : 0
}

function isMixed(answer) {
    return answer === 2 || (answer && answer.length > 0 && answer[0] === 2)
}

// The detail tab a jump link asks for: 0 basic, 1 animation, 2 gimmick, -1 none.
function linkedTab(link) {
    if (!link)
        return -1
    if (link.basic === true)
        return 0
    if (link.animation === true)
        return 1
    if (link.gimmick === true)
        return 2
    return -1
}

// Applies the settings dialog's [name, value] pairs in their order as one undo step; unchanged
// values and an empty name are left alone. With a plug-in chosen, notify(previous) then tells it
// of its parameters: previous is the parameter text held before, empty when the type or the
// plug-in changed.
function applySettings(undoRedo, setValue, getValue, pairs, notify) {
    var before = {}
    var chosen = {}
    for (var i = 0; i < pairs.length; i++) {
        before[pairs[i][0]] = getValue(pairs[i][0])
        chosen[pairs[i][0]] = pairs[i][1]
    }
    undoRedo.beginSequence("changeTilesetSettings")
    for (i = 0; i < pairs.length; i++) {
        var name = pairs[i][0], value = pairs[i][1]
        if ((name === "name" && value === "") || value === before[name])
            continue
        setValue(name, value)
    }
    if (notify && chosen.pluginId !== undefined && chosen.pluginId >= 0) {
        var kept = chosen.tilesetType === before.tilesetType && chosen.pluginId === before.pluginId
        notify(kept ? before.pluginParam : "")
    }
    undoRedo.endSequence()
}

// The tiles a jump link asks to select, as corner lists: its "selectionList" rectangles
// ([x, y, width, height] in tiles), or its "coordList" tiles one by one; null when it names none.
function linkedSelection(link) {
    if (!link)
        return null
    var rects = []
    if (link.selectionList !== undefined && link.selectionList !== null) {
        for (var i = 0; i < link.selectionList.length; i++) {
            var r = link.selectionList[i]
            if (r && r.length >= 4)
                rects.push([r[0], r[1], r[0] + r[2] - 1, r[1] + r[3] - 1])
        }
        return rects
    }
    if (link.coordList !== undefined && link.coordList !== null) {
        for (var j = 0; j < link.coordList.length; j++) {
            var c = link.coordList[j]
            if (c && c.length >= 2)
                rects.push([c[0], c[1], c[0], c[1]])
        }
        return rects
    }
    return null
}

// A block of width × height tiles with its corner at the tile, as [[x0, y0, x1, y1]], moved
// back inside an image of horzCount × vertCount tiles where it would leave it; a count of 0
// (an image not shown yet) holds it anywhere on that axis.
function blockAt(tileX, tileY, width, height, horzCount, vertCount) {
    var x = Math.max(0, horzCount > 0 ? Math.min(tileX, horzCount - width) : tileX)
    var y = Math.max(0, vertCount > 0 ? Math.min(tileY, vertCount - height) : tileY)
    return [[x, y, x + width - 1, y + height - 1]]
}
