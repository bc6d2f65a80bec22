import QtQuick 2.15
import Brask.qel 1.0
import "../../Controls"
import "../../QtControls" as C

// One side of a portal: the scene and layer it lies on, its place and size, and which of its
// coordinates a player keeps on arriving. Every edit is an undo step.
Column {
    id: root
    property int portalId: -1
    property int index: 0
    property int revision: 0
    property string sceneTreeJson: ""
    signal areaChanged()
    spacing: 4

    function value(name) {
        return revision >= 0 && portalId >= 0 ? ProjectData.getTransitionPortalAreaValue(portalId, index, name) : undefined
    }

    function write(name, newValue) {
        if (portalId < 0 || value(name) === newValue)
            return
        UndoRedo.beginSequence("setTransitionPortalArea " + name)
        ProjectData.setTransitionPortalAreaValue(portalId, index, name, newValue)
        UndoRedo.endSequence()
        revision++
        areaChanged()
    }

    function updateSettings() {
        sceneTreeJson = ProjectData.getSceneTreeJson()
        revision++
    }

    C.Label { text: root.index === 0 ? "A" : "B" }
    Row {
        spacing: 4
        C.Label { text: qsTr("Scene:"); anchors.verticalCenter: parent.verticalCenter }
        SettingPicker { view: root; name: "sceneId"; itemTreeJson: root.sceneTreeJson }
    }
    Repeater {
        model: [{ "name": "layerIndex", "text": qsTr("Layer:"), "decimals": 0 },
                { "name": "x", "text": qsTr("x:"), "decimals": 0 }, { "name": "y", "text": qsTr("y:"), "decimals": 0 },
                { "name": "width", "text": qsTr("Width:"), "decimals": 0 },
                { "name": "height", "text": qsTr("Height:"), "decimals": 0 }]
        Row {
            spacing: 4
            C.Label { width: 60; text: modelData.text; anchors.verticalCenter: parent.verticalCenter }
            C.SpinBox {
                objectName: modelData.name + root.index
                minimumValue: 0
                maximumValue: 999999
                decimals: modelData.decimals
                value: root.value(modelData.name) || 0
                onEditingFinished: root.write(modelData.name, value)
            }
        }
    }
    SettingFlag { view: root; name: "keepHorzPosition"; text: qsTr("Keep the horizontal position") }
    SettingFlag { view: root; name: "keepVertPosition"; text: qsTr("Keep the vertical position") }
}
