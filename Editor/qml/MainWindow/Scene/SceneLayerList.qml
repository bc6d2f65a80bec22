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
            text: "+"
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
                var layerId = root.layerIndex + 1
                UndoRedo.beginSequence("Delete sceneLayer")
                UndoRedo.requestRefreshScene(root.sceneId, layerId, false)
                ProjectData.removeSceneLayer(root.sceneId, ProjectData.getSceneLayerId(root.sceneId, root.layerIndex))
                UndoRedo.requestRefreshScene(root.sceneId, layerId, true)
                UndoRedo.endSequence()
                root.reload()
            }
        }
    }
    ListView {
        id: layers
        width: root.width
        height: Math.min(240, root.layerCount * 24)
        model: root.layerCount
        delegate: Rectangle {
            width: layers.width
            height: 24
            color: index === root.layerIndex ? "#3d6a99" : "transparent"
            MouseArea {
                anchors.fill: parent
                onClicked: root.layerIndex = index
            }
            // The eye: a hidden layer is not drawn, and edits to it are refused.
            Q.CheckBox {
                id: eye
                objectName: "layerEyeButton"
                x: 4
                anchors.verticalCenter: parent.verticalCenter
                visible: root.sceneId !== Gui.MenuSceneId
                checked: !root.canvas || root.canvas.hiddenLayers.indexOf(index) < 0
                onClicked: if (root.canvas) root.canvas.setLayerShown(index, checked)
            }
            Text {
                x: eye.x + eye.width + 4
                anchors.verticalCenter: parent.verticalCenter
                text: ProjectData.getSceneLayerName(root.sceneId, index)
                color: "#e0e0e0"
            }
        }
    }
}
