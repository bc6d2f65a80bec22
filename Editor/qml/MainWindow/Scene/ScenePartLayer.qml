import QtQuick 2.15
import Brask.qel 1.0

// The layer a part of a scene lies on, read only; hidden where there are no layers (an
// object's layout).
Row {
    id: layerRow
    property var view
    property var names: []
    readonly property string layerName: {
        var index = view ? view.value("layerIndex") : -1
        return index >= 0 && index < names.length ? names[index] : ""
    }
    spacing: 4
    visible: names.length > 0

    Text { text: qsTr("Layer:"); color: "#e0e0e0" }
    Text { objectName: "layerName"; text: layerRow.layerName; color: "#ffffff" }

    Connections {
        target: layerRow.view
        function onLoaded() { layerRow.names = ProjectData.getSceneLayerNameList(layerRow.view.sceneId) }
    }
}
