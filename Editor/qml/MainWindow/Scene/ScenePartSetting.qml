import QtQuick 2.15
import Brask.qel 1.0

// The frame of a scene part's settings view: loads the part's values into the controls that
// name a key, and writes their edits, numbers as single transactions (like edits merge) and
// choices as sequences, named by the view's prefix and the key.
Column {
    id: view
    property int sceneId: -1
    property int scenePartId: -1
    property string prefix: ""
    property bool updating: false
    property bool locked: false
    readonly property bool ready: sceneId >= 0 && scenePartId >= 0
    signal loaded()
    spacing: 4
    enabled: ready

    function value(key) {
        return ProjectData.getScenePartDataValue(true, sceneId, scenePartId, key)
    }

    function write(key, newValue, single) {
        if (updating || !ready || locked || value(key) === newValue)
            return
        if (single)
            UndoRedo.beginSingle(prefix + " " + key)
        else
            UndoRedo.beginSequence(prefix + " " + key)
        ProjectData.setScenePartDataValue(true, sceneId, scenePartId, key, newValue)
        if (single)
            UndoRedo.endSingle()
        else
            UndoRedo.endSequence()
    }

    // The ids are read directly: the change handlers may run before "ready" follows them.
    function reload() {
        if (sceneId < 0 || scenePartId < 0)
            return
        updating = true
        locked = value("locked") === true
        loaded()
        updating = false
    }

    onSceneIdChanged: reload()
    onScenePartIdChanged: reload()
    onVisibleChanged: if (visible) reload()
}
