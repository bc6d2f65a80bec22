import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import Brask.qel 1.0

// "Layer:" and the scene's layers by name, for the "layerIndex" of the part shown in view.
Row {
    id: row
    property var view
    // A part joined to physics parts keeps its layer.
    property bool held: false
    spacing: 8

    function reload() {
        var names = []
        var count = ProjectData.getSceneDataValue(view.sceneId, "layerCount") || 0
        for (var i = 0; i < count; i++)
            names.push(ProjectData.getSceneLayerName(view.sceneId, i))
        choice.model = names
        choice.currentIndex = view.value("layerIndex")
    }

    Text { text: qsTr("Layer:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
    Q.ComboBox {
        id: choice
        objectName: "layerChoice"
        width: 100
        enabled: !row.view.locked && !row.held
        onActivated: row.view.write("layerIndex", index, false)
    }
}
