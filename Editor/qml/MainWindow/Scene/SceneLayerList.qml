import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// The layers of one scene, the edit layer and their undoable edits, which the layer bar over the
// canvas shows and drives; beside them the scene's screen counts and the way to its own settings.
Column {
    id: root
    property int sceneId: -1
    property int layerIndex: -1
    property int layerCount: 0
    // The canvas that draws the layers: it shows, hides and repaints them.
    property var canvas: null
    // The layers changed their order: every index the scene's parts hold may be another.
    signal layersMoved()
    spacing: 6

    // The layer edited in each scene seen, by id, while the page lives; a scene seen first
    // starts on its first layer.
    property var layerIdByScene: ({})
    property int shownSceneId: -1
    onSceneIdChanged: {
        if (shownSceneId >= 0)
            layerIdByScene[shownSceneId] = ProjectData.getSceneLayerId(shownSceneId, layerIndex)
        shownSceneId = sceneId
        // The tabs of another scene are made anew.
        layerModel.clear()
        layerModel.itemId = sceneId
        layerCount = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "layerCount") || 0 : 0
        layerIndex = layerCount > 0 ? Math.max(0, ProjectData.getSceneLayerIdList(sceneId).indexOf(layerIdByScene[sceneId])) : -1
    }
    function unload() {
        layerIdByScene = {}
        if (canvas)
            canvas.forgetHiddenLayers()
    }

    function reload() {
        layerCount = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "layerCount") || 0 : 0
        if (layerIndex >= layerCount || layerIndex < 0)
            layerIndex = layerCount > 0 ? Math.max(0, Math.min(layerIndex, layerCount - 1)) : -1
        if (canvas)
            canvas.reload()
        horzCount.value = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "horzScreenCount") || 1 : 1
        vertCount.value = sceneId >= 0 ? ProjectData.getSceneDataValue(sceneId, "vertScreenCount") || 1 : 1
    }

    function setCount(name, value) {
        if (sceneId < 0 || ProjectData.getSceneDataValue(sceneId, name) === value)
            return
        UndoRedo.beginSequence("updateScene")
        ProjectData.setSceneDataValue(sceneId, name, value)
        UndoRedo.endSequence()
        reload()
    }

    Q.Button {
        objectName: "sceneSettingsButton"
        text: qsTr("Scene settings...")
        enabled: root.sceneId >= 0
        onClicked: settingsDialog.open(root.sceneId)
    }
    SceneSettingsDialog {
        id: settingsDialog
        objectName: "sceneSettingsDialog"
        onApplied: root.reload()
    }
    Row {
        spacing: 4
        Text { text: qsTr("Screens:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
        // The layers' grids must fit in memory: each count is bounded by the other.
        Q.SpinBox {
            id: horzCount
            objectName: "horzScreenCount"
            minimumValue: 1
            maximumValue: ProjectData.getMaxSceneScreenCount(true, vertCount.value)
            onEditingFinished: root.setCount("horzScreenCount", value)
        }
        Q.SpinBox {
            id: vertCount
            objectName: "vertScreenCount"
            minimumValue: 1
            maximumValue: ProjectData.getMaxSceneScreenCount(false, horzCount.value)
            onEditingFinished: root.setCount("vertScreenCount", value)
        }
    }
    Text {
        objectName: "screenCountLimit"
        visible: horzCount.value >= horzCount.maximumValue && horzCount.maximumValue < 1024
                 || vertCount.value >= vertCount.maximumValue && vertCount.maximumValue < 1024
        width: root.width
        wrapMode: Text.WordWrap
        text: qsTr("A scene this large is the most its layers can hold at this tile size.")
        color: "#ffc060"
    }
    // One undo step, after whose undo and redo the page shows the layers again. The new layer
    // becomes the edit layer.
    readonly property bool canAddLayer: sceneId >= 0 && sceneId !== Gui.MenuSceneId && layerCount < layerModel.maxLayerCount
    function addLayer() {
        if (!canAddLayer)
            return
        UndoRedo.beginSequence("Add sceneLayer")
        UndoRedo.requestRefreshScene(sceneId, -1, false)
        ProjectData.addSceneLayer(sceneId)
        UndoRedo.requestRefreshScene(sceneId, -1, true)
        UndoRedo.endSequence()
        reload()
        layerIndex = layerCount - 1
        // A new layer may take the id of a deleted hidden one: it shows.
        if (canvas)
            canvas.setLayerShown(layerIndex, true)
    }
    // One undo step.
    function deleteLayer() {
        var layerId = layerModel.getIdByIndex(layerIndex)
        if (sceneId < 0 || layerId < 0)
            return
        UndoRedo.beginSequence("Delete sceneLayer")
        UndoRedo.requestRefreshScene(sceneId, -1, false)
        ProjectData.removeSceneLayer(sceneId, layerId)
        UndoRedo.requestRefreshScene(sceneId, -1, true)
        UndoRedo.endSequence()
        reload()
    }
    // Where a layer's index goes when the layer at from moves to to.
    function movedIndex(index, from, to) {
        if (index === from)
            return to
        if (from < to && index > from && index <= to)
            return index - 1
        if (from > to && index >= to && index < from)
            return index + 1
        return index
    }

    // One undo step; every index the scene holds follows the layer, and the edit layer stays
    // the one it was. A move back to where it began changes nothing.
    function moveLayerTo(from, to) {
        if (sceneId < 0 || from < 0 || from >= layerCount || to < 0 || to >= layerCount || from === to)
            return
        UndoRedo.beginSequence("Arrange sceneLayer order")
        UndoRedo.requestRefreshScene(sceneId, -1, false)
        layerModel.applyMove([[from, to]])
        UndoRedo.requestRefreshScene(sceneId, -1, true)
        UndoRedo.endSequence()
        layerIndex = movedIndex(layerIndex, from, to)
        reload()
        layersMoved()
    }

    // A rename to the same name opens no undo step.
    function rename(index, name) {
        var layerId = layerModel.getIdByIndex(index)
        if (layerId < 0 || name === ProjectData.getSceneLayerName(sceneId, index))
            return
        UndoRedo.beginSequence("change sceneLayerName")
        UndoRedo.requestRefreshScene(sceneId, -1, false)
        layerModel.updateName(layerId, name)
        UndoRedo.requestRefreshScene(sceneId, -1, true)
        UndoRedo.endSequence()
        reload()
    }

    // The rows the layer bar shows, one per layer in layer order.
    readonly property alias model: layerModel
    SceneLayerListModel {
        id: layerModel
    }
    Connections {
        target: ProjectData
        function onSceneLayerRefreshRequested(changedSceneId, layerId) {
            if (changedSceneId === root.sceneId)
                layerModel.refresh()
        }
    }
    onLayerCountChanged: layerModel.refresh()

    // Left and Right go round the ends.
    function selectNext(step) {
        if (layerCount > 0)
            layerIndex = (layerIndex + layerCount + step) % layerCount
    }
    // The bar's arrow buttons stop at the ends.
    function selectStep(step) {
        if (layerCount > 0)
            layerIndex = Math.max(0, Math.min(layerCount - 1, layerIndex + step))
    }
}
