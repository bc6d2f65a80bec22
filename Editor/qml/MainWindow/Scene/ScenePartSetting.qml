import QtQuick 2.15
import Brask.qel 1.0

// The frame of a scene part's settings view: loads the part's values into the controls that
// name a key, and writes their edits, numbers as single transactions (like edits merge) and
// choices as sequences, named by the view's prefix and the key. A part of an object's physics
// layout is named by objectId with sceneId -1.
Column {
    id: view
    property int sceneId: -1
    property int objectId: -1
    property int scenePartId: -1
    property string prefix: ""
    property bool updating: false
    property bool locked: false
    readonly property bool isScene: sceneId >= 0
    readonly property int itemId: sceneId >= 0 ? sceneId : objectId
    readonly property bool ready: itemId >= 0 && scenePartId >= 0
    signal loaded()
    // After every edit the host redraws the part and re-reads its row; name is the edit's.
    signal edited(string name)
    // A page inside the view asks the host for a service by name.
    signal requested(string command, var callback)
    spacing: 4
    enabled: ready

    function value(key) {
        return ProjectData.getScenePartDataValue(isScene, itemId, scenePartId, key)
    }

    // Runs the edit in one transaction named by the prefix and the name.
    function transaction(name, single, edit) {
        if (updating || !ready || locked)
            return
        if (single)
            UndoRedo.beginSingle(prefix + " " + name)
        else
            UndoRedo.beginSequence(prefix + " " + name)
        edit()
        if (single)
            UndoRedo.endSingle()
        else
            UndoRedo.endSequence()
        edited(name)
    }

    // The key may carry a prefix ("#width", "*x") that the name of the transaction leaves out;
    // label names the transaction where it differs from the value's name.
    function write(key, newValue, single, name, label) {
        var plain = name !== undefined ? name : key
        if (value(plain) === newValue)
            return
        transaction(label ? label : plain, single, function() {
            ProjectData.setScenePartDataValue(isScene, itemId, scenePartId, key, newValue)
        })
        // A "#" edit changed mass or density as well.
        if (key.charAt(0) === "#")
            reload()
    }

    // The ids are read directly: the change handlers may run before "ready" follows them.
    function reload() {
        if ((sceneId < 0 && objectId < 0) || scenePartId < 0)
            return
        updating = true
        locked = value("locked") === true
        loaded()
        updating = false
    }

    // The nearest enclosing flickable shows the item at its top.
    function scrollTo(item) {
        forceLayout()
        for (var flickable = view.parent; flickable; flickable = flickable.parent) {
            if (flickable.contentY !== undefined && flickable.contentItem !== undefined) {
                var maxY = Math.max(0, flickable.contentHeight - flickable.height)
                flickable.contentY = Math.min(maxY, Math.max(0, item.mapToItem(flickable.contentItem, 0, 0).y))
                return
            }
        }
    }

    onSceneIdChanged: reload()
    onObjectIdChanged: reload()
    onScenePartIdChanged: reload()
    onVisibleChanged: if (visible) reload()
}
