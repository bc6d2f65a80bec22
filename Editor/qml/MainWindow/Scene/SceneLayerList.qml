import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// The layers of one scene with the buttons that add a layer and delete the chosen one, the
// scene's screen counts, and the way to the scene's own settings.
Column {
    id: root
    property int sceneId: -1
    property int layerIndex: -1
    property int layerCount: 0
    // The canvas that draws the layers: it shows, hides and repaints them.
    property var canvas: null
    spacing: 6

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
        Q.SpinBox {
            id: horzCount
            minimumValue: 1
            maximumValue: 1024
            onEditingFinished: root.setCount("horzScreenCount", value)
        }
        Q.SpinBox {
            id: vertCount
            minimumValue: 1
            maximumValue: 1024
            onEditingFinished: root.setCount("vertScreenCount", value)
        }
    }
    Row {
        spacing: 4
        Q.Button {
            objectName: "addLayerButton"
            iconSource: "../../../icon/plus.png"
            tooltip: qsTr("Add a layer")
            enabled: root.sceneId >= 0 && root.sceneId !== Gui.MenuSceneId
            onClicked: {
                ProjectData.addSceneLayer(root.sceneId)
                root.reload()
                root.layerIndex = root.layerCount - 1
            }
        }
        Q.Button {
            text: qsTr("Delete")
            enabled: root.sceneId >= 0 && root.layerIndex >= 0
            onClicked: {
                UndoRedo.beginSequence("Delete sceneLayer")
                UndoRedo.requestRefreshScene(root.sceneId, -1, false)
                ProjectData.removeSceneLayer(root.sceneId, ProjectData.getSceneLayerId(root.sceneId, root.layerIndex))
                UndoRedo.requestRefreshScene(root.sceneId, -1, true)
                UndoRedo.endSequence()
                root.reload()
            }
        }
    }
    // Moves the chosen layer one place.
    function moveLayer(step) {
        moveLayerTo(layerIndex, layerIndex + step)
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

    // One undo step; every index the scene holds follows the layer, and the layers the canvas
    // hides stay hidden. A move back to where it began changes nothing.
    function moveLayerTo(from, to) {
        if (sceneId < 0 || from < 0 || from >= layerCount || to < 0 || to >= layerCount || from === to)
            return
        UndoRedo.beginSequence("Arrange sceneLayer order")
        UndoRedo.requestRefreshScene(sceneId, -1, false)
        layerModel.applyMove([[from, to]])
        UndoRedo.requestRefreshScene(sceneId, -1, true)
        UndoRedo.endSequence()
        if (canvas)
            canvas.hiddenLayers = canvas.hiddenLayers.map(function(i) { return movedIndex(i, from, to) })
        layerIndex = movedIndex(layerIndex, from, to)
        reload()
    }

    // A row dragged onto another row (inside its middle, 6 pixels from either edge) takes its place
    // on release.
    readonly property int rowHeight: 24
    property int dragFrom: -1
    property int dragTo: -1
    function dragOver(y) {
        var row = Math.floor(y / rowHeight), inside = y - row * rowHeight
        if (dragFrom >= 0 && row >= 0 && row < layerCount && inside >= 6 && inside <= rowHeight - 6)
            dragTo = row
    }
    function endDrag() {
        var from = dragFrom, to = dragTo
        dragFrom = -1
        dragTo = -1
        moveLayerTo(from, to)
    }

    // A rename to the same name opens no undo step.
    function rename(index, name) {
        var layerId = layerModel.getIdByIndex(index)
        if (layerId < 0 || name === "" || name === ProjectData.getSceneLayerName(sceneId, index))
            return
        UndoRedo.beginSequence("change sceneLayerName")
        UndoRedo.requestRefreshScene(sceneId, -1, false)
        layerModel.updateName(layerId, name)
        UndoRedo.requestRefreshScene(sceneId, -1, true)
        UndoRedo.endSequence()
        reload()
    }

    SceneLayerListModel {
        id: layerModel
        itemId: root.sceneId
    }
    Connections {
        target: ProjectData
        function onSceneLayerRefreshRequested(changedSceneId, layerId) {
            if (changedSceneId === root.sceneId)
                layerModel.refresh()
        }
    }
    onLayerCountChanged: layerModel.refresh()

    Row {
        spacing: 4
        Q.Button {
            objectName: "layerLeftButton"
            iconSource: "../../../icon/left_arrow.png"
            tooltip: qsTr("Move the layer forward")
            enabled: root.layerIndex > 0
            onClicked: root.moveLayer(-1)
        }
        Q.Button {
            objectName: "layerRightButton"
            iconSource: "../../../icon/right_arrow.png"
            tooltip: qsTr("Move the layer back")
            enabled: root.layerIndex >= 0 && root.layerIndex < root.layerCount - 1
            onClicked: root.moveLayer(1)
        }
    }
    ListView {
        id: layers
        objectName: "sceneLayerListView"
        width: root.width
        height: Math.min(10 * root.rowHeight, count * root.rowHeight)
        model: layerModel
        delegate: Rectangle {
            width: layers.width
            height: root.rowHeight
            color: index === root.dragTo && root.dragTo !== root.dragFrom ? "#6a8fb5"
                 : index === root.layerIndex ? "#3d6a99" : "transparent"
            MouseArea {
                objectName: "layerRowMouseArea"
                anchors.fill: parent
                // The list does not scroll away under a dragged row.
                preventStealing: true
                onPressed: {
                    root.layerIndex = index
                    root.dragFrom = index
                    root.dragTo = index
                }
                onPositionChanged: if (pressed) root.dragOver(mapToItem(layers.contentItem, mouse.x, mouse.y).y)
                onReleased: root.endDrag()
                onCanceled: { root.dragFrom = -1; root.dragTo = -1 }
                // A second click on the chosen layer names it anew.
                onDoubleClicked: renameField.start()
            }
            // The eye: a hidden layer is not drawn, and edits to it are refused.
            Q.Button {
                id: eye
                objectName: "layerEyeButton"
                x: 4
                width: 20
                height: 20
                anchors.verticalCenter: parent.verticalCenter
                checkable: true
                iconSource: checked ? "../../../icon/visible.png" : "../../../icon/invisible.png"
                visible: root.sceneId !== Gui.MenuSceneId
                readonly property bool shown: !root.canvas || root.canvas.hiddenLayers.indexOf(index) < 0
                checked: shown
                // The click's own toggle gives way to the canvas's list, which a moved layer changes.
                onClicked: {
                    if (root.canvas)
                        root.canvas.setLayerShown(index, checked)
                    checked = Qt.binding(function() { return shown })
                }
            }
            Text {
                objectName: "layerNameText"
                x: eye.x + eye.width + 4
                anchors.verticalCenter: parent.verticalCenter
                text: model.name
                color: "#e0e0e0"
                visible: !renameField.visible
            }
            Q.TextField {
                id: renameField
                objectName: "layerRenameField"
                x: eye.x + eye.width + 4
                width: parent.width - x - 4
                anchors.verticalCenter: parent.verticalCenter
                visible: false
                function start() {
                    text = model.name
                    visible = true
                    selectAll()
                    forceActiveFocus()
                }
                onEditingFinished: {
                    if (!visible)
                        return
                    visible = false
                    root.rename(index, text)
                }
            }
            Keys.onPressed: if (event.key === Qt.Key_F2) renameField.start()
        }
    }
}
