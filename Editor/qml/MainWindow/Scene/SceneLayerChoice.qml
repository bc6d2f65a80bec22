import QtQuick 2.15
import QtQuick.Controls 1.4 as Q
import "../../QtControls" as C
import Brask.qel 1.0

// "Layer:" and the scene's layers by name, for the "layerIndex" of the part shown in view;
// hidden where there are no layers (an object's layout).
Row {
    id: row
    property var view
    // A part joined to physics parts keeps its layer.
    property bool held: false
    property var names: []
    spacing: 8
    visible: names.length > 0

    function reload() {
        names = ProjectData.getSceneLayerNameList(view.sceneId)
        choice.model = names
        choice.currentIndex = view.value("layerIndex")
    }

    Text { text: qsTr("Layer:"); color: "#e0e0e0"; anchors.verticalCenter: parent.verticalCenter }
    C.ComboBox {
        id: choice
        objectName: "layerChoice"
        width: 100
        enabled: row.view && !row.view.locked && !row.held
        onActivated: row.view.write("layerIndex", index, false)
    }
}
