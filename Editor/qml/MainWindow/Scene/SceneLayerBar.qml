import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0
import "../../Singletons"

// The strip over the scene canvas: the layer tabs, and at its right end the buttons that add a
// layer and go to the layer before and after.
Rectangle {
    id: bar
    property int sceneId: -1
    // Called after the layers changed: their order, names or number.
    property var refreshCallback: null
    readonly property alias view: layerView
    readonly property int layerCount: layerView.layerCount
    readonly property bool canAddLayer: sceneId >= 0 && sceneId !== Gui.MenuSceneId
                                        && layerCount < layerView.layerModel.maxLayerCount
    height: 24
    color: "gray"
    clip: true

    // One undo step, after whose undo and redo the page shows the layers again. The new layer
    // is shown and becomes the edit layer.
    function addLayer() {
        if (!canAddLayer)
            return
        layerView.editLayers("Add sceneLayer", function() { ProjectData.addSceneLayer(bar.sceneId) })
        var last = (ProjectData.getSceneDataValue(sceneId, "layerCount") || 0) - 1
        layerView.setLayerShown(last, true)
        layerView.refreshModel()
        layerView.setCurrentIndex(last)
        if (refreshCallback)
            refreshCallback()
    }
    // The arrow buttons stop at the ends.
    function selectStep(step) {
        if (layerCount > 0)
            layerView.setCurrentIndex(Math.max(0, Math.min(layerCount - 1, layerView.currentIndex + step)))
    }

    SceneLayerListView {
        id: layerView
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; right: buttons.left }
        sceneId: bar.sceneId
        refreshCallback: bar.refreshCallback
    }
    // Undo and redo of an edit of every layer list the layers anew.
    Connections {
        target: ProjectData
        function onSceneLayerRefreshRequested(changedSceneId, layerId) {
            if (changedSceneId !== bar.sceneId || layerId >= 0)
                return
            layerView.refreshModel()
            // The edit layer stays the layer it was while it is there.
            var index = layerView.layerModel.getIndexById(layerView.layerId)
            layerView.setCurrentIndex(index >= 0 ? index : Math.max(0, Math.min(layerView.currentIndex, layerView.count - 1)))
            // The parts' layer indexes went back with the layers: what shows them reads them again.
            if (bar.refreshCallback)
                bar.refreshCallback()
        }
    }

    // Clicks between the buttons go nowhere.
    MouseArea {
        anchors.fill: buttons
        acceptedButtons: Qt.AllButtons
    }
    Row {
        id: buttons
        anchors.right: parent.right
        height: parent.height
        C.Button {
            objectName: "addLayerButton"
            width: 24
            height: 24
            iconSource: "../../../icon/plus.png"
            tooltip: qsTr("Add a layer")
            enabled: bar.canAddLayer
            onClicked: {
                TutorialManager.onButtonClicked("Plus")
                bar.addLayer()
            }
        }
        C.Button {
            objectName: "layerLeftButton"
            width: 24
            height: 24
            iconSource: "../../../icon/left_arrow.png"
            tooltip: qsTr("Previous layer")
            enabled: layerView.currentIndex > 0
            onClicked: {
                TutorialManager.onButtonClicked("Left")
                bar.selectStep(-1)
            }
        }
        C.Button {
            objectName: "layerRightButton"
            width: 24
            height: 24
            iconSource: "../../../icon/right_arrow.png"
            tooltip: qsTr("Next layer")
            enabled: layerView.currentIndex >= 0 && layerView.currentIndex < bar.layerCount - 1
            onClicked: {
                TutorialManager.onButtonClicked("Right")
                bar.selectStep(1)
            }
        }
    }
}
