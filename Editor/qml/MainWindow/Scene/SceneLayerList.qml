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

    // The layer edited in each scene seen, by id, while the page lives; a scene seen first
    // starts on its first layer.
    property var layerIdByScene: ({})
    property int shownSceneId: -1
    onSceneIdChanged: {
        if (shownSceneId >= 0)
            layerIdByScene[shownSceneId] = ProjectData.getSceneLayerId(shownSceneId, layerIndex)
        shownSceneId = sceneId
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
            enabled: root.sceneId >= 0 && root.sceneId !== Gui.MenuSceneId && root.layerCount < layerModel.maxLayerCount
            // One undo step, after whose undo and redo the page shows the layers again.
            onClicked: {
                TutorialManager.onButtonClicked("Plus")
                UndoRedo.beginSequence("Add sceneLayer")
                UndoRedo.requestRefreshScene(root.sceneId, -1, false)
                ProjectData.addSceneLayer(root.sceneId)
                UndoRedo.requestRefreshScene(root.sceneId, -1, true)
                UndoRedo.endSequence()
                root.reload()
                root.layerIndex = root.layerCount - 1
                // A new layer may take the id of a deleted hidden one: it shows.
                if (root.canvas)
                    root.canvas.setLayerShown(root.layerIndex, true)
            }
        }
        Q.Button {
            text: qsTr("Delete")
            enabled: root.sceneId >= 0 && root.layerIndex >= 0
            onClicked: root.deleteLayer()
        }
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
    // The menu of a right-clicked row; while the list has the keyboard the Edit menu's Delete
    // reaches it too.
    Q.Menu {
        id: layerMenu
        objectName: "sceneLayerListPopup"
        readonly property alias deleteMi: deleteMi
        Q.MenuItem {
            id: deleteMi
            text: qsTr("Delete")
            enabled: root.sceneId >= 0 && root.layerIndex >= 0
            onTriggered: root.deleteLayer()
        }
        Q.MenuItem {
            objectName: "sceneLayerRenameMi"
            text: qsTr("Change name")
            enabled: root.sceneId >= 0 && root.layerIndex >= 0
            onTriggered: {
                TutorialManager.onActionTriggered("ChangeName")
                root.startRename()
            }
        }
    }
    function startRename() {
        var row = layerIndex >= 0 ? layers.itemAtIndex(layerIndex) : null
        if (row && !row.renaming)
            row.startRename()
    }
    // Left and Right go round the ends.
    function selectNext(step) {
        if (layerCount > 0)
            layerIndex = (layerIndex + layerCount + step) % layerCount
    }

    ListView {
        id: layers
        objectName: "sceneLayerListView"
        width: root.width
        height: Math.min(10 * root.rowHeight, count * root.rowHeight)
        model: layerModel
        keyNavigationEnabled: false
        onActiveFocusChanged: {
            if (typeof applicationWindow === "undefined")
                return
            if (activeFocus)
                applicationWindow.activeMenu = layerMenu
            else if (applicationWindow.activeMenu === layerMenu)
                applicationWindow.activeMenu = null
        }
        Keys.onPressed: {
            var names = {}
            names[Qt.Key_F2] = "F2"
            names[Qt.Key_Left] = "Left"
            names[Qt.Key_Right] = "Right"
            var name = names[event.key]
            if (name === undefined || (event.modifiers & (Qt.ShiftModifier | Qt.ControlModifier | Qt.AltModifier | Qt.MetaModifier)))
                return
            TutorialManager.onShortcutPressed(name)
            if (event.key === Qt.Key_F2)
                root.startRename()
            else
                root.selectNext(event.key === Qt.Key_Left ? -1 : 1)
            event.accepted = true
        }
        delegate: Rectangle {
            id: row
            readonly property bool renaming: renameField.visible
            function startRename() { renameField.start() }
            width: layers.width
            height: root.rowHeight
            color: index === root.dragTo && root.dragTo !== root.dragFrom ? "#6a8fb5"
                 : index === root.layerIndex ? "#3d6a99" : "transparent"
            MouseArea {
                objectName: "layerRowMouseArea"
                anchors.fill: parent
                acceptedButtons: Qt.LeftButton | Qt.RightButton
                // The list does not scroll away under a dragged row.
                preventStealing: true
                onPressed: {
                    TutorialManager.onListSelected(index)
                    root.layerIndex = index
                    layers.forceActiveFocus()
                    if (mouse.button === Qt.LeftButton) {
                        root.dragFrom = index
                        root.dragTo = index
                    }
                }
                onPositionChanged: if (pressed) root.dragOver(mapToItem(layers.contentItem, mouse.x, mouse.y).y)
                // The menu opens once the right button is up, so that the row keeps no press.
                onReleased: {
                    if (mouse.button === Qt.RightButton)
                        layerMenu.popup()
                    else
                        root.endDrag()
                }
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
                    TutorialManager.onButtonClicked("Visible")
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
                // Enter gives the keyboard back to the list; a click elsewhere keeps it there.
                onEditingFinished: {
                    if (!visible)
                        return
                    var typed = activeFocus
                    // The list is a focus scope: the field's focus would come back with it.
                    focus = false
                    visible = false
                    root.rename(index, text)
                    if (typed)
                        layers.forceActiveFocus()
                }
            }
        }
    }
}
