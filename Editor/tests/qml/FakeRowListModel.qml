import QtQuick 2.15

// Rows of icons and names with the selection and move operations of the animation lists.
ListModel {
    id: rows
    property var selectedIdList: []
    property var moves: []

    function indexOfId(id) {
        for (var i = 0; i < count; i++) {
            if (get(i).id === id)
                return i
        }
        return -1
    }

    function refreshSelectedIdList() {
        var ids = []
        for (var i = 0; i < count; i++) {
            if (get(i).selected)
                ids.push(get(i).id)
        }
        selectedIdList = ids
    }

    function setSelected(id, selected, exclusive) {
        for (var i = 0; i < count; i++) {
            if (get(i).id === id)
                setProperty(i, "selected", selected)
            else if (exclusive)
                setProperty(i, "selected", false)
        }
        refreshSelectedIdList()
    }

    function setSelectedBetween(fromId, toId) {
        var from = indexOfId(fromId)
        var to = indexOfId(toId)
        for (var i = Math.min(from, to); i <= Math.max(from, to); i++)
            setProperty(i, "selected", true)
        refreshSelectedIdList()
    }

    function getSelectedIdList() {
        return selectedIdList
    }

    function applyMultiMove(src, dst, ids) {
        moves.push([src, dst, ids])
    }
}
