import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0

// The scene's own settings beside its canvas: the way to the settings dialog and the scene's
// screen counts, whose change the canvas shows at once.
Column {
    id: root
    property int sceneId: -1
    // The canvas that draws the scene.
    property var canvas: null
    spacing: 6

    function reload() {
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

    C.Button {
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
        C.SpinBox {
            id: horzCount
            objectName: "horzScreenCount"
            width: 100
            minimumValue: 1
            maximumValue: ProjectData.getMaxSceneScreenCount(true, vertCount.value)
            onEditingFinished: root.setCount("horzScreenCount", value)
        }
        C.SpinBox {
            id: vertCount
            objectName: "vertScreenCount"
            width: 100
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
}
