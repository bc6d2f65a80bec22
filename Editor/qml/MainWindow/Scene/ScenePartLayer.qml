import QtQuick 2.15
import Brask.qel 1.0

// The layer a part of a scene lies on, read only; parts of an object's layout have none.
Row {
    id: layerRow
    property var view
    property string layerName: ""
    spacing: 4
    visible: view.isScene

    Text { text: qsTr("Layer:"); color: "#e0e0e0" }
    Text { text: layerRow.layerName; color: "#ffffff" }

    Connections {
        target: layerRow.view
        function onLoaded() {
            layerRow.layerName = layerRow.view.isScene
                    ? ProjectData.getSceneLayerName(layerRow.view.sceneId, layerRow.view.value("layerIndex")) : ""
        }
    }
}
