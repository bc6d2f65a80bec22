.pragma library
.import Brask.qel 1.0 as Brask

// The selection of the object editor's lists, kept across a rebuild of their rows.

// The ids alone, in their order: the first alone, the others added.
function select(model, ids) {
    model.setSelected(-1, false, true)
    ids.forEach(function(id) { model.setSelected(id, true, false) })
}

// Rows are read again; the selection stays on the ids kept.
function reload(model) {
    var kept = Array.from(model.selectedIdList)
    model.refresh()
    select(model, kept)
}

// Rows are deleted last selected first, all in one step.
function deleteSelected(model, sequence) {
    deleteIds(model, Array.from(model.selectedIdList), sequence)
}

function deleteIds(model, ids, sequence) {
    if (ids.length === 0)
        return
    Brask.UndoRedo.beginSequence(sequence)
    for (var i = ids.length - 1; i >= 0; i--)
        model.deleteById(ids[i])
    Brask.UndoRedo.endSequence()
}
