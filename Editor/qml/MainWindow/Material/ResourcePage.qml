import QtQuick 2.15
import Brask.qel 1.0

// What the material pages share: the record they show, read again after every edit, undo,
// redo and load, and edits made as one undo step each.
Item {
    id: page
    property int itemId: -1
    // The ProjectData getter and setter of the record's values ("getBgmDataValue", ...).
    property string getter: ""
    property string setter: ""
    // An item, not a folder, that exists.
    property bool valid: false
    // Filled by refresh(); pages bind their fields to it.
    property var values: ({})
    property var names: []
    // Reads what the page shows beyond the values; called after them.
    property var refreshExtra: null

    function hasWindow() { return typeof applicationWindow !== "undefined" && applicationWindow !== null }
    function alert(message) {
        if (hasWindow())
            applicationWindow.alert(message, null, page)
    }

    function value(name) { return ProjectData[getter](itemId, name) }

    function refresh() {
        var ok = itemId >= 0 && value("folder") !== true && value("id") === itemId
        var read = {}
        names.forEach(function(name) { read[name] = ok ? value(name) : undefined })
        // Bindings read the values only while the flag is set: the flag goes first when it
        // clears and last when it sets.
        if (!ok)
            valid = false
        values = read
        valid = ok
        if (refreshExtra)
            refreshExtra()
    }

    // One value as one undo step; an unchanged value records nothing.
    function setValue(name, newValue, sequence) {
        if (!valid || values[name] === newValue)
            return
        UndoRedo.beginSequence(sequence || ("change" + name.charAt(0).toUpperCase() + name.slice(1)))
        ProjectData[setter](itemId, name, newValue)
        UndoRedo.endSequence()
        refresh()
    }

    // A replacement of the file as one undo step: true, or false after the message was shown
    // and the step taken back.
    function replaceFile(sequence, replace) {
        if (!valid)
            return false
        UndoRedo.beginSequence(sequence)
        var result = replace()
        UndoRedo.endSequence()
        if (result !== true) {
            UndoRedo.rollBackLastSequence()
            refresh()
            alert(result)
            return false
        }
        refresh()
        return true
    }

    onItemIdChanged: refresh()
    Component.onCompleted: refresh()

    Connections {
        target: UndoRedo
        function onCanUndoChanged() { page.refresh() }
        function onCanRedoChanged() { page.refresh() }
    }
    Connections {
        target: ProjectData
        function onProjectLoadedChanged() { page.refresh() }
    }
}
